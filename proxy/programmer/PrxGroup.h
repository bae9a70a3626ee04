#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "engine/fixture/BaseGroup.h"
#include "proxy/PrxMirrored.h"
#include "proxy/programmer/PrxGroupMember.h"

#include <string>
#include <vector>

class CCmdMacro;
class CPrxFixtureSub;
class CPrxGroupManager;

// The GUI-side mirror of one of the engine's 256 group slots: its label,
// selected flag and members. It changes only when the engine reports; its
// edits send macros through the manager. GUI thread only.
class CPrxGroup : public CSubject, public CBaseGroup, public CPrxMirrored<CPrxGroup> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::Group;

    // Empty label, no members, not selected, until the engine reports.
    explicit CPrxGroup(CPrxGroupManager* manager);
    // The members go last first, each telling its observers 6.
    ~CPrxGroup() override;
    CPrxGroup(const CPrxGroup&) = delete;
    CPrxGroup& operator=(const CPrxGroup&) = delete;

    CPrxGroupManager* GetManager() const { return m_manager; }
    // The slot in the manager; -1 without one.
    int GetIndex() const;
    unsigned GetCount() const { return m_members.GetCount(); }
    // Null at or beyond the count.
    CPrxGroupMember* GetItem(unsigned index) const { return m_members.GetItem(index); }
    int IndexOf(const CPrxGroupMember* member) const { return m_members.IndexOf(member); }
    // No label and no members: a slot the engine has not reported yet.
    bool Empty() const { return m_label.empty() && m_members.empty(); }

    // Recipient 42 with the slot.
    void InitializeCommand(CCmdItem& item) const;
    // Through the manager; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Receive (CPrxMirrored): recipient 42 from the rows, 43 to the member
    // at the sub-index; anything else, and members outside the list, are
    // dropped. Change reports ask for what their code names (38 the flag,
    // 1100 the label, 3 the count, 4 and 6 nothing, any other all three); a
    // count reply resizes from the front and has every member ask for its
    // label; replies are stored and told when they differ, those of another
    // kind counted and dropped.
    // Members, reports and counts.
    bool TakeOwn(const CCmdItem& item);

    // Sent even when equal; undone to the mirrored label.
    void SetLabel(const std::string& label);
    // Only when it differs; not undoable.
    void SetSelected(bool selected);
    // Always sent; not undoable.
    void ToggleSelected();
    // The engine adds every cell of the class; not undoable.
    void Add(TFixtureClass fixture_class);
    // Appends members by label, each undone by its removal.
    void Add(const std::vector<std::string>& labels);
    // Appends the cells by label, each undone by its removal; null cells
    // are skipped, and nothing is sent when none is left.
    void Add(const std::vector<CPrxFixtureSub*>& subs);
    // Removes the members by label; undone by re-adding them at their
    // positions, lowest first, so each lands where it was.
    void Remove(const std::vector<CPrxGroupMember*>& members);
    // Sent even without members; undone by re-adding every member at its
    // position.
    void Clear();
    // Undo items that give a re-created group this label and these members.
    void AddUndos(CCmdMacro& macro) const;

private:
    void Resize(const CCmdItem& item, CCmdMacro& requests);
    // One item to this group; a member's position when `position` is set.
    CCmdItem MakeItem(TCmdCommand command, const CArg& argument, int position = -1) const;
    // Re-adds the member at its position, as an undo item.
    void AddMemberUndo(CCmdMacro& macro, const CPrxGroupMember* member) const;

    CPrxGroupManager* m_manager;
    COwningList<CPrxGroupMember> m_members;
};
