#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/fixture/BaseGroupManager.h"
#include "proxy/programmer/PrxGroup.h"

#include <string>
#include <vector>

class CCmdMacro;
class CProxy;
class CPrxClipGroup;

// The GUI-side mirror of the group manager: the engine's 256 group slots,
// each a group mirror from construction to destruction. It has nothing of
// its own to mirror; it routes the groups' and members' items and passes
// their macros to the root. GUI thread only.
class CPrxGroupManager : public CSubject, public CBaseGroupManager {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::GroupManager;

    // Makes the 256 slots; sends nothing.
    explicit CPrxGroupManager(CProxy* root);
    // The groups go last first.
    ~CPrxGroupManager() override;

    unsigned GetCount() const { return m_groups.GetCount(); }
    // Null from 256 on.
    CPrxGroup* GetItem(unsigned index) const { return m_groups.GetItem(index); }
    // The lowest slot whose label equals the text, ASCII case aside; null
    // when none does.
    CPrxGroup* GetItem(const std::string& label) const;
    int IndexOf(const CPrxGroup* group) const { return m_groups.IndexOf(group); }

    // Items of 42 and 43 go to the group at the first index; everything
    // else, the manager's own 41 included, is dropped.
    void Receive(const CCmdItem& item);
    // Pastes the snapshots in one macro: per snapshot an Add of 41 with its
    // label, then its members at the slot counted on from the group count,
    // undone by a Remove of that number. The engine's group manager gives
    // 41 no meaning and has no slot from 256 on, so this changes no engine
    // group yet. Nothing for no snapshots.
    void Add(const std::vector<CPrxClipGroup>& snapshots) const;
    // To the engine through the root; nothing without one.
    void Send(const CCmdMacro& macro) const;

private:
    CProxy* m_root;
    COwningList<CPrxGroup> m_groups;
};
