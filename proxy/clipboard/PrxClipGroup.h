#pragma once

#include <string>
#include <vector>

class CCmdMacro;
class CPrxGroup;

// A copied group: its label and its members' labels in the group's order.
// The group manager mirror pastes it. A plain value that keeps no pointer
// into the group mirrors.
class CPrxClipGroup {
public:
    // No label, no members.
    CPrxClipGroup() = default;
    // Replaces the member list with the mirror's, then takes its label;
    // nothing is sent.
    CPrxClipGroup& operator=(const CPrxGroup& group);

    const std::string& GetLabel() const { return m_label; }
    std::vector<std::string> GetList() const { return m_members; }

    // Appends, for the group at that slot, one Add of each member label, in
    // order; nothing for a group without members. The label travels with
    // the item that creates the group.
    void SetCommands(CCmdMacro& macro, unsigned index) const;

private:
    std::vector<std::string> m_members;
    std::string m_label;
};
