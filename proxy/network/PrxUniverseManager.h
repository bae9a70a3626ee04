#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/universe/BaseUniverseManager.h"
#include "proxy/PrxMirrored.h"
#include "proxy/SubjectList.h"
#include "proxy/network/PrxUniverse.h"

#include <string>
#include <vector>

class CCmdMacro;
class CConnection;
class CObserver;
class CProxy;
class CPrxClipUniverse;

// The GUI-side mirror of the engine's universe list (recipient 39): the
// universe mirrors in engine order, found by position or label, the patch's
// legality check and the connection dialogs' in-use test, and the universe
// table's add, paste, remove, move and clear as macros. The list follows the
// engine's count replies; surplus universes go from the front. GUI thread
// only.
class CPrxUniverseManager : public CSubject, public CBaseUniverseManager, public CPrxMirrored<CPrxUniverseManager> {
public:
    // Sends nothing; the list stays empty until the engine's count comes.
    explicit CPrxUniverseManager(CProxy* root);
    // Tells the observers 6, then lets the universes go, last first.
    ~CPrxUniverseManager() override;
    CPrxUniverseManager(const CPrxUniverseManager&) = delete;
    CPrxUniverseManager& operator=(const CPrxUniverseManager&) = delete;

    // Receive (CPrxMirrored): the shared count's row, which a change report
    // of any code asks for.
    // Recipient 40 goes to the universe at the index; anything else but 39,
    // or an index outside the list, is dropped. A count reply resizes the
    // list and has every universe ask for all it mirrors (code 3 when the
    // list changed); one of another kind is counted and changes nothing.
    bool TakeOwn(const CCmdItem& item);

    unsigned GetCount() const { return m_universes.GetCount(); }
    // Null beyond the count.
    CPrxUniverse* GetItem(unsigned index) const { return m_universes.GetItem(index); }
    // The first whose label equals the text in upper case, character by
    // character; null when none.
    CPrxUniverse* GetItem(const std::string& label) const;
    // -1 when absent.
    int IndexOf(const CPrxUniverse* universe) const { return m_universes.IndexOf(universe); }
    // False for a universe number outside the list; else the universe's own
    // check of the channel range.
    bool IsAddressLegal(const CDmxAddress& address, unsigned count) const;
    // Some universe is sent to that device output.
    bool InUse(const CConnection& connection) const;
    // The observer observes exactly the universes, in order.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxUniverse>* list) const;

    // Appends a universe with the engine's default label. Not undoable: the
    // engine names the new universe and removes only by label.
    void Add();
    // Pastes the snapshots: an add of each, then its settings at the
    // position it takes. Not undoable, like Add().
    void Add(const std::vector<CPrxClipUniverse>& clips);
    // Removes by label. The undo re-adds each universe and restores its
    // settings at the position it lands on: the engine appends re-added
    // universes, so they come back at the end in the order removed.
    void Remove(CPrxUniverse* universe);
    void Remove(const std::vector<CPrxUniverse*>& universes);
    // Moves by `steps` positions; the undo moves back from where it lands.
    void Move(CPrxUniverse* universe, int steps);
    // Removes every universe; the undo re-adds them in order with their
    // settings.
    void Clear();

    // To the root, when there is one and the macro holds items.
    void Send(const CCmdMacro& macro);

private:
    void Resize(unsigned count);

    CProxy* m_root;
    COwningList<CPrxUniverse> m_universes;
};
