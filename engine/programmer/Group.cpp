/*
 * Keeps a group's members in order, together with a lookup from upper-cased label to member and
 * each member's own position; every edit has to leave the three in step. Additions pass through
 * AddMember and single removals through DestroyAt, neither of which announces anything, so that a
 * caller handling many members reports once through Notify. Commands enter at Receive, which hands
 * them to Process or to the member they address. Load and Save carry the label and the member
 * labels to and from the show file.
 */
#include "engine/programmer/Group.h"

#include "base/Tvar.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/GridPanel.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "engine/programmer/ListCommands.h"
#include "engine/programmer/ProgrammerContext.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>

// Without a context the group has neither fixtures nor a grid; adding by class then does nothing
// and Notify leaves out the redraw.
CGroup::CGroup(const SProgrammerContext* context, CGroupManager* manager, const std::string& label)
    : CEnginePart(manager, TCmdRecepient::Group), CBaseGroup(label), m_manager(manager),
      m_fixtures(context != nullptr ? context->fixtures : nullptr),
      m_dashboard(context != nullptr ? context->group_grid : nullptr) {}

CGroup::~CGroup() {
    // Sent first, while the member list is still whole.
    Notify(ncRelease);
    // Each member reports its own position while it goes.
    m_members.ClearReverse();
}

// ---------------------------------------------------------------- lookups

CGroupMember* CGroup::GetItem(unsigned index) const {
    return m_members.GetItem(index);
}

CGroupMember* CGroup::GetItem(const std::string& label) const {
    // Several members can share a key, and the lookup does not keep them in list order, so the
    // lowest position decides: with matches at 4 and 2, the member at 2 is returned. Null when
    // nothing matches.
    const auto range = m_index.equal_range(tvar::ToUpperAscii(label));
    CGroupMember* first = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
        if (first == nullptr || it->second->m_position < first->m_position) {
            first = it->second;
        }
    }
    return first;
}

int CGroup::IndexOfMember(const CGroupMember* member) const {
    return m_members.IndexOf(member);
}

int CGroup::IndexOfFixture(const CFixtureSub* sub) const {
    for (size_t i = 0; i < m_members.size(); ++i) {
        // A null sub finds the first member that is bound to none.
        if (m_members[i]->m_sub == sub) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CGroup::GetIndex() const {
    if (m_manager == nullptr) {
        return -1;
    }
    // Slots never move once the manager has placed them.
    if (m_slot < 0) {
        // A negative answer leaves the cache unset, so a group asked before it is placed looks
        // again next time.
        m_slot = m_manager->IndexOf(this);
    }
    return m_slot;
}

std::vector<CFixtureSub*> CGroup::GetList() const {
    std::vector<CFixtureSub*> list;
    list.reserve(m_members.size());
    for (const CGroupMember* member : m_members) {
        // Members without a sub add a null, which keeps the entries aligned with the member
        // positions.
        list.push_back(member->m_sub);
    }
    return list;
}

std::vector<std::string> CGroup::GetLabels() const {
    std::vector<std::string> labels;
    labels.reserve(m_members.size());
    for (const CGroupMember* member : m_members) {
        // The bound sub's current label goes before the stored one, which serves only unbound
        // members.
        labels.push_back(member->m_sub != nullptr ? member->m_sub->GetLabel() : member->m_label);
    }
    return labels;
}

// ---------------------------------------------------------------- state

void CGroup::SetSelected(bool selected) {
    // Selection is not written by Save, so changing it does not mark the group modified.
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    Notify(ncSelection);
}

void CGroup::ToggleSelected() {
    m_selected = !m_selected;
    Notify(ncSelection);
}

void CGroup::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    Notify(ncLabel);
    m_modified = true;
}

bool CGroup::HasContent() const {
    // A renamed group counts as content even without members.
    return m_label != c_default_name || !m_members.empty();
}

void CGroup::Notify(unsigned code) {
    const int slot = GetIndex();
    CCmdItem item(TCmdRecepient::Group, TCmdCommand::Notify);
    // The slot tells listeners which group spoke; it is -1 for a group without a manager, and the
    // grid is given the same number.
    item.SetIndex(slot);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
    if (m_dashboard != nullptr) {
        m_dashboard->UpdateBlockWithAbsoluteIndex(slot);
    }
}

// ---------------------------------------------------------------- members

bool CGroup::AddMember(const std::string& label, int position) {
    // A label already present, ignoring case, adds nothing: its member is refreshed where it
    // stands, whatever position was asked for, and false tells the caller that nothing was
    // created.
    if (CGroupMember* existing = GetItem(label)) {
        existing->Refresh();
        return false;
    }
    auto made = std::make_unique<CGroupMember>(this, m_fixtures);
    CGroupMember* member = made.get();
    member->SetLabel(label);
    member->Refresh();
    // 0 is the front: the undo of a removal puts a first member back first.
    // Files and the plain add give -1, which appends.
    const size_t count = m_members.size();
    const size_t at = position >= 0 && static_cast<size_t>(position) < count ? static_cast<size_t>(position) : count;
    m_members.Insert(at, std::move(made));
    // Keyed by the member's own label after the refresh, not by the argument, because Unkey later
    // builds the key from that same field.
    m_index.emplace(tvar::ToUpperAscii(member->m_label), member);
    Renumber(at);
    return true;
}

void CGroup::Add(const std::string& label, int position, bool quiet) {
    if (!AddMember(label, position)) {
        return;
    }
    // A quiet add still marks the pipes; it only leaves out the announcement and the modified
    // mark.
    Invalidate();
    if (!quiet) {
        Notify(ncList);
        m_modified = true;
    }
}

void CGroup::Add(const std::vector<CFixtureSub*>& subs) {
    if (subs.empty()) {
        return;
    }
    bool created = false;
    for (const CFixtureSub* sub : subs) {
        if (sub != nullptr) {
            // AddMember stands left of the ||: the other way round, short-circuiting would skip
            // every sub after the first new one.
            created = AddMember(sub->GetLabel(), -1) || created;
        }
    }
    // Marking a pipe twice is marking it once: one pass serves the whole list.
    if (created) {
        Invalidate();
    }
    m_modified = true;
    Notify(ncList);
}

void CGroup::Add(TFixtureClass fixture_class) {
    if (m_fixtures == nullptr) {
        return;
    }
    std::vector<CFixtureSub*> subs;
    const unsigned count = m_fixtures->GetCountAll();
    for (unsigned i = 0; i < count; ++i) {
        CFixtureSub* sub = m_fixtures->GetItemAll(i);
        if (sub != nullptr && sub->GetPersonality().GetClass() == fixture_class) {
            subs.push_back(sub);
        }
    }
    // When no fixture has the class the list is empty, and the call ends there without an
    // announcement.
    Add(subs);
}

void CGroup::Set(const std::vector<CFixtureSub*>& subs) {
    // Replacing a filled group announces the list twice, once emptied and once refilled; an empty
    // `subs` leaves it cleared.
    Clear();
    Add(subs);
}

void CGroup::SetLabels(const std::vector<std::string>& labels) {
    Clear();
    if (labels.empty()) {
        return;
    }
    bool created = false;
    for (const std::string& label : labels) {
        created = AddMember(label, -1) || created;
    }
    if (created) {
        Invalidate();
    }
    m_modified = true;
    Notify(ncList);
}

void CGroup::Remove(const std::string& label) {
    const auto range = m_index.equal_range(tvar::ToUpperAscii(label));
    // Positions are collected before anything is destroyed, since DestroyAt erases entries from
    // the very range being walked.
    std::vector<size_t> positions;
    for (auto it = range.first; it != range.second; ++it) {
        positions.push_back(static_cast<size_t>(it->second->m_position));
    }
    if (positions.empty()) {
        return;
    }
    // Highest first: with matches at 1 and 4, removing 1 first would shift the other match to 3
    // and make 4 name a different member.
    std::sort(positions.rbegin(), positions.rend());
    for (size_t position : positions) {
        DestroyAt(position);
    }
    Notify(ncList);
    m_modified = true;
}

void CGroup::Remove(const std::vector<CFixtureSub*>& subs) {
    for (const CFixtureSub* sub : subs) {
        if (sub == nullptr) {
            continue;
        }
        SetLabel(c_default_name);
        Remove(sub->GetLabel());
    }
    m_modified = true;
    Notify(ncList);
}

void CGroup::Remove(const CGroupMember* member) {
    const int position = IndexOfMember(member);
    if (member == nullptr || position < 0) {
        return;
    }
    DestroyAt(static_cast<size_t>(position));
    Notify(ncList);
    m_modified = true;
}

void CGroup::Move(const CGroupMember* member, int steps) {
    // Larger steps are refused outright, not clamped.
    if (member == nullptr || steps == 0 || steps < -511 || steps > 511) {
        return;
    }
    const int from = IndexOfMember(member);
    if (from < 0) {
        return;
    }
    // Steps past an end stop at it: from 2 by +5 in a list of four gives 3.
    const int to = std::clamp(from + steps, 0, static_cast<int>(m_members.size()) - 1);
    if (to == from) {
        return;
    }
    // Step-wise exchanges with the neighbours amount to one move.
    m_members.Move(static_cast<size_t>(from), static_cast<size_t>(to));
    // Positions below the lower end are unchanged. The label lookup needs no update, as it points
    // at members and not at places.
    Renumber(static_cast<size_t>(std::min(from, to)));
    m_modified = true;
    Notify(ncList);
}

void CGroup::Clear() {
    if (m_members.empty()) {
        return;
    }
    // Each member still names its position while it reports its going.
    m_members.ClearReverse();
    // Its entries point at members that are gone, so it is emptied before the announcement, when a
    // listener may look up a label.
    m_index.clear();
    Notify(ncList);
    m_modified = true;
}

void CGroup::New() {
    // Both calls are silent when they change nothing, so an untouched group announces nothing.
    SetLabel(c_default_name);
    Clear();
}

void CGroup::Release(const CFixtureSub* sub) {
    if (sub == nullptr) {
        return;
    }
    for (CGroupMember* member : m_members) {
        if (member->m_sub == sub) {
            // The member is not taken out of the list, so the group keeps its order and its label.
            member->Release();
        }
    }
}

void CGroup::Release(const std::unordered_set<const CFixtureSub*>& subs) {
    for (CGroupMember* member : m_members) {
        if (member->m_sub != nullptr && subs.count(member->m_sub) != 0) {
            member->Release();
        }
    }
}

void CGroup::Refresh(const CFixtureSub* sub) {
    for (CGroupMember* member : m_members) {
        // Unbound members are refreshed for any sub, since the one that changed may be the one
        // they name. A null `sub` refreshes all.
        if (sub == nullptr || member->m_sub == nullptr || member->m_sub == sub) {
            member->Refresh();
        }
    }
    RemoveDuplicates();
}

void CGroup::Invalidate() {
    for (CGroupMember* member : m_members) {
        if (member->m_sub != nullptr) {
            member->m_sub->InvalidatePipe(atDimmer);
        }
    }
}

void CGroup::RemoveDuplicates() {
    if (m_members.size() < 2) {
        return;
    }
    // The views point into members that stay.
    std::unordered_set<std::string_view> seen;
    seen.reserve(m_members.size());
    // Walking from the back keeps the last of equal labels: A, B, A becomes B, A. A removal shifts
    // only positions already visited. Labels are compared exactly here, whereas the lookup ignores
    // case.
    for (size_t i = m_members.size(); i-- > 0;) {
        if (!seen.insert(m_members[i]->m_label).second) {
            DestroyAt(i);
        }
    }
}

void CGroup::DestroyAt(size_t position) {
    // Needs the member's label, so it comes before the removal. Afterwards `position` holds the
    // former successor, from which the renumbering starts. Callers announce the change.
    Unkey(m_members[position]);
    m_members.RemoveAt(position);
    Renumber(position);
}

void CGroup::Renumber(size_t first) {
    for (size_t i = first; i < m_members.size(); ++i) {
        m_members[i]->m_position = static_cast<int>(i);
    }
}

void CGroup::Rekey(CGroupMember* member, const std::string& previous) {
    // A member joins the index when it joins the list.
    if (member->m_position < 0) {
        return;
    }
    // The member already carries its new label, so the old entry is found through the previous
    // one. The pointer is compared because other members may share that key.
    const auto range = m_index.equal_range(tvar::ToUpperAscii(previous));
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == member) {
            m_index.erase(it);
            break;
        }
    }
    m_index.emplace(tvar::ToUpperAscii(member->m_label), member);
}

void CGroup::Unkey(CGroupMember* member) {
    const auto range = m_index.equal_range(tvar::ToUpperAscii(member->m_label));
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == member) {
            m_index.erase(it);
            return;
        }
    }
}

// ---------------------------------------------------------------- show file

void CGroup::Load(TiXmlNode* node) {
    Clear();
    // A null node leaves the group empty under its present label.
    if (node == nullptr) {
        return;
    }
    const TiXmlElement* element = node->ToElement();
    const char* label = element != nullptr ? element->Attribute("label") : nullptr;
    // Stored directly and not through SetLabel, so the new label brings no announcement of its
    // own; one for everything follows at the end.
    if (label != nullptr && m_label != label) {
        // The first text no slot carries yet, ignoring case; this slot's own
        // label counts.
        m_label = tvar::MakeFreeLabel(label, "", [this](const std::string& candidate) {
            return m_manager == nullptr || m_manager->GetItem(candidate) == nullptr;
        });
    }
    bool created = false;
    for (const TiXmlElement* child = node->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const char* text = child->Attribute("label");
        // Save writes the label as the element's text; a label attribute, when present, goes
        // first.
        if (text == nullptr) {
            text = child->GetText();
        }
        // A bare element, as Save writes for a member with an empty label, has no text and is
        // dropped here.
        if (text != nullptr) {
            created = AddMember(text, -1) || created;
        }
    }
    if (created) {
        Invalidate();
    }
    RemoveDuplicates();
    Notify(ncAll);
}

void CGroup::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("label", m_label);
    element->SetAttribute("index", GetIndex());
    for (const CGroupMember* member : m_members) {
        TiXmlElement child("member");
        if (!member->m_label.empty()) {
            child.InsertEndChild(TiXmlText(member->m_label));
        }
        // TinyXML inserts a copy, so the local element may go out of scope.
        element->InsertEndChild(child);
    }
}

// ---------------------------------------------------------------- commands

void CGroup::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::Group) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::GroupMember && item.GetIndexSub() >= 0) {
        // The sub index is the member's position in the list; an item for a position without a
        // member is dropped.
        if (CGroupMember* member = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
            member->Receive(item);
        }
    }
}

void CGroup::Process(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::ccToggleSelected) {
        ToggleSelected();
        return;
    }
    if (item.GetCommand() == TCmdCommand::ccAddClass) {
        Add(static_cast<TFixtureClass>(static_cast<int>(item.GetArgument1().GetUnsigned())));
        return;
    }
    CCmdItem reply;
    // The order matters: the first stage that takes the command ends the call, so the switch below
    // sees only what neither the mirror rows nor the shared list commands took.
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    if (programmer::ReceiveLabelledList(*this, item, [&](const CArg& answer) { SendReply(item, answer); })) {
        return;
    }
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Remove:
        // Takes out every member whose label matches, ignoring case.
        Remove(argument.GetString());
        return;
    case TCmdCommand::Set:
        // For a group, Set carries the selection state, not a new member list.
        SetSelected(static_cast<bool>(argument));
        return;
    default:
        return;
    }
}
