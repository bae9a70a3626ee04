#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/personality/BasePersManufacturer.h"
#include "proxy/PrxMirrored.h"

#include <string>
#include <vector>

class CProxyPersonality;
class CObserver;
class CPrxClipModel;
class CPrxPersRange;
template <class T> class CSubjectList;
class CPrxPersManager;
class CPrxPersModel;

// The mirror of one manufacturer of the personality library (recipient 4):
// its label, flags and engine load state, and its models once the engine has
// loaded them. A failed digest check makes it poll the engine on a timer
// shared by all manufacturers until both digests agree; it then confirms
// with 469, on which the engine refreshes the fixtures that use it.
// GUI thread only.
class CPrxPersManufacturer : public CSubject, public CBasePersManufacturer, public CPrxMirrored<CPrxPersManufacturer> {
public:
    // The summed frame time of all dirty manufacturers; the one whose frame
    // takes it past one second polls. Tests reset it.
    static float i_poll_time;

    // Empty; `manager` is the library it is listed in (may be null).
    CPrxPersManufacturer(CProxyPersonality* root, CPrxPersManager* manager);
    // Deletes the models, the last first.
    ~CPrxPersManufacturer() override;

    bool GetModified() const { return m_modified; }
    bool GetDirty() const { return m_dirty; }
    // The engine's load state: 0 not loaded, 1 loaded.
    unsigned GetEngineState() const { return m_state; }
    // 1 once the model list has been mirrored, else 0.
    int GetState() const { return m_list_state; }

    unsigned GetCount() const { return m_models.GetCount(); }
    // Null out of range.
    CPrxPersModel* GetItem(unsigned index) const;
    // The first model of that label in any letter case; null when none.
    CPrxPersModel* GetItem(const std::string& name) const;
    // Type-ahead: the first model not below the text, else the last; null
    // without models.
    CPrxPersModel* GetItemFirst(const std::string& text) const;
    int IndexOf(const CPrxPersModel* model) const;
    // Position in the library, -1 without one.
    int GetIndex() const;
    // Writes level 0; returns 1, the level of the models.
    unsigned SetIndex(CCmdItem& item) const;

    // To the root, gathered with the other requests of a drain; nothing
    // without one.
    void Send(const CCmdMacro& macro);
    // Its own items beside the rows' requests and replies: the model count,
    // the digest checks and the codes that ask for no row; a reply of a row
    // in the digest invalidates it, and the load state asks for the models
    // or drops them. What it cannot use is counted. Recipients 6-18 and
    // 22-33 go to the model at level 1.
    bool TakeOwn(const CCmdItem& item);
    // The models' clocks, then the confirmation poll while dirty.
    void OnClock(float delta);
    // Forgets engine state, user flag and models and asks for the basics.
    void GetInitialInfo();
    // Its engine manufacturer moved one place (one was inserted before it):
    // the mirror and its models stay, as screens hold them, and a digest
    // check refreshes what a reply on its way for the old place put in the
    // wrong mirror; a count it awaited may have gone to a neighbour.
    void Shifted();

    void InvalidateDigest() override;
    // Label, user flag, then every model's digest: the engine's own fields.
    CDigest CalculateDigest() const override;

    // Edits: one macro each; the mirror changes only when the engine reports.
    void Load();
    void Save();
    void SetLabel(const std::string& text);
    void Add(const std::string& user);
    void Add(const CPrxClipModel& clip);
    void Add(const std::string& user, const CPrxClipModel& clip);
    void CopyFromFactory(const CPrxPersModel* model);
    void Remove(const std::vector<CPrxPersModel*>& list);
    void Clear();
    // Undo items only: what re-creates this manufacturer's content once the
    // library has re-added it.
    void AddUndos(CCmdMacro& macro) const;

    // Every range of the models, model by model in the model's order;
    // nothing for a null list. The rebuild detaches the observer from the
    // old members first.
    void SubjectListAddRange(CObserver* observer, CSubjectList<CPrxPersRange>* list) const;
    static void SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list,
                                      CPrxPersManufacturer* manufacturer);

    // Labels equal in any ASCII letter case.
    static bool SameLabel(const std::string& a, const std::string& b);

private:
    CCmdItem MakeItem(TCmdCommand command) const;
    void SendOne(TCmdCommand command, const CArg& argument = CArg());
    // A change report that asks for no row: false when it is for the rows.
    bool TakeReport(const CCmdItem& report);
    // A row's reply; false when it is no row's.
    bool TakeRow(const CCmdItem& reply);
    void AskForModels(const CCmdItem& report, CCmdMacro& requests);
    // After a load-state reply.
    void Loaded(const CCmdItem& reply, CCmdMacro& requests);
    void Resize(int count, const CCmdItem& report, CCmdMacro& requests);
    void Confirm(const CCmdItem& reply, CCmdMacro& requests);
    void AddClip(const CArg& user, const CPrxClipModel& clip);
    // The undo that re-creates a model, at its place when `placed`, and
    // refills it.
    void AddModelUndos(CCmdMacro& macro, const CPrxPersModel* model, bool placed) const;

    CProxyPersonality* m_root;
    CPrxPersManager* m_manager;
    COwningList<CPrxPersModel> m_models;
    int m_list_state = 0;
    bool m_dirty = false;
    // A model count asked and not answered yet. The engine answers in order,
    // so that reply also covers every change it told before it: a second
    // count in flight would only make every model mirror its tree twice.
    bool m_count_asked = false;
};
