#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/personality/BasePersManager.h"
#include "proxy/PrxMirrored.h"

#include <string>
#include <vector>

class CProxyPersonality;
class CObserver;
class CPrxClipManufacturer;
class CPrxPersRange;
template <class T> class CSubjectList;
class CPrxPersManufacturer;

// The GUI-side mirror of the fixture-type library (recipient 3): one
// manufacturer mirror per engine manufacturer, in the engine's order (user
// manufacturers first, each part by label). It is the entry of the whole
// personality tree for the engine's items and routes each by its level 0.
// Edits go to the engine as macros; the list changes only on its reports.
// GUI thread only.
class CPrxPersManager : public CSubject, public CBasePersManager, public CPrxMirrored<CPrxPersManager> {
public:
    explicit CPrxPersManager(CProxyPersonality* root);
    // Tells the observers 6 first, then deletes the manufacturers last first.
    ~CPrxPersManager() override;

    // Moves whenever a manufacturer, model, mode or sub-fixture proxy of any
    // library is destroyed, so that references re-resolve before they read
    // a freed proxy (CPrxPersonality). Creation does not move it.
    static unsigned GetGeneration() { return i_generation; }
    static void NextGeneration() { ++i_generation; }
    // The library still exists: references keep a pointer to it.
    static bool IsLive(const CPrxPersManager* library);

    // Beside its rows (any code but 4, 6 and an insertion asks for the
    // count): a count reply brings the list in step and has every
    // manufacturer check its digest, an insertion re-creates everyone
    // behind it, and recipients 4, 6-18 and 22-33 go to the manufacturer at
    // level 0; anything else is dropped, a count of another type counted.
    bool TakeOwn(const CCmdItem& item);
    // The frame time, handed on to every manufacturer mirror in order.
    void OnClock(float delta);
    // To the root, gathered with the other requests of a drain; nothing
    // without one.
    void Send(const CCmdMacro& macro);

    unsigned GetCount() const { return m_manufacturers.GetCount(); }
    // Null beyond the count.
    CPrxPersManufacturer* GetItem(unsigned index) const;
    int IndexOf(const CPrxPersManufacturer* manufacturer) const;
    unsigned GetCountFactory() const;
    unsigned GetCountUser() const { return GetCount() - GetCountFactory(); }
    // Positions within each part; null beyond it.
    CPrxPersManufacturer* GetItemUser(unsigned index) const;
    CPrxPersManufacturer* GetItemFactory(unsigned index) const;
    // Position among the factory manufacturers; -1 for null.
    int IndexOfFactory(const CPrxPersManufacturer* manufacturer) const;
    // The first of that part whose label equals the name in any letter case.
    CPrxPersManufacturer* GetItemUser(const std::string& name) const;
    CPrxPersManufacturer* GetItemFactory(const std::string& name) const;
    CPrxPersManufacturer* GetItem(const std::string& name, bool user) const;
    // Type-ahead within a part: the first whose label is not below the text.
    CPrxPersManufacturer* GetItemFirstUser(const std::string& text) const;
    CPrxPersManufacturer* GetItemFirstFactory(const std::string& text) const;
    // Exact factory, exact user, then type-ahead factory, type-ahead user.
    CPrxPersManufacturer* GetItemFirst(const std::string& text) const;

    // Edits. Each undo names the manufacturer it concerns by label, since
    // the engine places a new one by its label, not where the GUI expects.
    void Add();
    void CopyFromFactory(const CPrxPersManufacturer* manufacturer);
    void Add(const CPrxClipManufacturer& clip);
    // User manufacturers only: the engine removes by label among them.
    void Remove(const std::vector<CPrxPersManufacturer*>& list);
    void Clear();
    void SaveIfModified();
    void ExportPossetUser();
    // Not undoable: the engine re-reads nothing on it.
    void Reload();

    // Rebuilds the list with every range of the library, manufacturer by
    // manufacturer; nothing for a null list.
    void SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list) const;

private:
    static unsigned i_generation;
    static std::vector<const CPrxPersManager*> i_live;

    CPrxPersManufacturer* Find(const std::string& name, unsigned from, unsigned to) const;
    CPrxPersManufacturer* FindFirst(const std::string& text, unsigned from, unsigned to) const;
    void Resize(int count, const CCmdItem& report, CCmdMacro& requests);
    void Inserted(unsigned position);
    // The label itself, or its first free " - Copy" form; "Manufacturer01"
    // and on for an empty one. Taken are the mirrored labels and those sent
    // but not mirrored yet, in any letter case.
    std::string FreeLabel(const std::string& label);
    bool LabelTaken(const std::string& label) const;
    // Where the engine's user order puts a new user manufacturer of that label.
    unsigned UserPosition(const std::string& label) const;
    void SendOne(TCmdCommand command);

    CProxyPersonality* m_root;
    COwningList<CPrxPersManufacturer> m_manufacturers;
    // Labels of additions sent and not seen in the mirror yet.
    std::vector<std::string> m_pending_labels;
};
