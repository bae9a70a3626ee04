/*
 * Keeps the selection as two lists of items, direct ones and ones derived from selected groups,
 * each mirrored by a set of sub pointers for quick lookup. A typical change ends the group
 * selection, edits the direct list and calls Notify, which passes a report upwards, re-applies the
 * highlight and tells the panels. Group items are not edited singly: UpdateGroups rebuilds them
 * from the selected flags of the groups. SetManagers has to run before steps that need the patch
 * or the groups can take effect. Commands enter through Receive and reach the same public methods
 * by way of Process.
 */
#include "engine/programmer/SelectionFixture.h"

#include "base/Hash.h"
#include "engine/common/EngineRoot.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/GridPanel.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "engine/programmer/ProgrammerContext.h"
#include "engine/programmer/ProgrammerPanel.h"
#include "engine/programmer/SelectionFixtureItem.h"
#include "engine/programmer/SelectionPanel.h"

#include <algorithm>
#include <iterator>

namespace {

// A main fixture has no parent fixture: a patched fixture or a matrix layer.
bool IsCell(const CFixtureSub* sub) {
    // Null counts as not a cell, so a caller that needs a real sub has to test for null as well.
    return sub != nullptr && sub->GetParent() != nullptr;
}

} // namespace

// Only the root is read from the context here. The pointer is kept because SetManagers reads the
// rest later, so the context must still exist at that call.
CSelectionFixture::CSelectionFixture(const SProgrammerContext& context)
    : CEnginePart(context.root, TCmdRecepient::SelectionFixture), m_context(&context) {}

CSelectionFixture::~CSelectionFixture() {
    EndGroupSelection();
    // The items go without a word: nobody is left to hear it.
    m_group.clear();
    // The two sets are declared after the lists and would be destroyed before them; clearing here
    // lets the items go while all members still exist.
    m_direct.clear();
}

void CSelectionFixture::SetManagers() {
    m_dashboard_fixture = m_context->fixture_grid;
    m_dashboard_programmer = m_context->programmer_panel;
    m_dashboard_selection = m_context->selection_panel;
    m_fixtures = m_context->fixtures;
    m_groups = m_context->groups;
}

// With these null, Notify skips the panels, the walks over the patch return early, and the
// destructor no longer reaches the group manager.
void CSelectionFixture::ClearManagers() {
    m_dashboard_fixture = nullptr;
    m_dashboard_programmer = nullptr;
    m_dashboard_selection = nullptr;
    m_fixtures = nullptr;
    m_groups = nullptr;
}

// ---------------------------------------------------------------- queries

CSelectionFixtureItem* CSelectionFixture::GetItem(unsigned index) const {
    if (index < m_direct.size()) {
        return m_direct[index].get();
    }
    // Past the direct items the index is rebased onto the group list. With 3 direct and 2 group
    // items, index 4 becomes 1, the second group item, and index 5 becomes 2, which is out of
    // range and gives null.
    index -= static_cast<unsigned>(m_direct.size());
    return index < m_group.size() ? m_group[index].get() : nullptr;
}

CFixtureSub* CSelectionFixture::GetItemFixtureSub(unsigned index) const {
    const CSelectionFixtureItem* item = GetItem(index);
    return item != nullptr ? item->GetFixtureSub() : nullptr;
}

// Here n counts main fixtures only, so it is not the combined index. For a direct list of fixture,
// cell, fixture, n = 1 gives the item at combined index 2.
CFixture* CSelectionFixture::GetItemFixture(unsigned n) const {
    for (const TItems* list : {&m_direct, &m_group}) {
        for (const auto& item : *list) {
            CFixtureSub* sub = item->GetFixtureSub();
            if (sub == nullptr || IsCell(sub)) {
                continue;
            }
            auto* fixture = dynamic_cast<CFixture*>(sub);
            if (fixture == nullptr) {
                continue;
            }
            if (n == 0) {
                return fixture;
            }
            --n;
        }
    }
    return nullptr;
}

// Compares item addresses, not subs, and counts on through both lists, so the result fits GetItem.
int CSelectionFixture::IndexOf(const CSelectionFixtureItem* item) const {
    if (item == nullptr) {
        return -1;
    }
    int index = 0;
    for (const TItems* list : {&m_direct, &m_group}) {
        for (const auto& held : *list) {
            if (held.get() == item) {
                return index;
            }
            ++index;
        }
    }
    return -1;
}

int CSelectionFixture::IndexOfFixtureSub(const CFixtureSub* sub) const {
    // The set lookup rejects an unselected sub at once, so the walk over both lists is done only
    // when there is a match to find.
    if (sub == nullptr || !IsSelected(sub)) {
        return -1;
    }
    int index = 0;
    for (const TItems* list : {&m_direct, &m_group}) {
        for (const auto& held : *list) {
            if (held->GetFixtureSub() == sub) {
                return index;
            }
            ++index;
        }
    }
    return -1;
}

bool CSelectionFixture::IsSelectedGroup(const CFixtureSub* sub) const {
    return sub != nullptr && m_group_subs.count(sub) != 0;
}

std::vector<CFixtureSub*> CSelectionFixture::GetList() const {
    std::vector<CFixtureSub*> list;
    list.reserve(m_direct.size() + m_group.size());
    for (const TItems* items : {&m_direct, &m_group}) {
        for (const auto& item : *items) {
            list.push_back(item->GetFixtureSub());
        }
    }
    return list;
}

bool CSelectionFixture::IsSelected(const CFixtureSub* sub) const {
    return sub != nullptr && (m_direct_subs.count(sub) != 0 || m_group_subs.count(sub) != 0);
}

bool CSelectionFixture::GetEnabled(TAttribute attribute, TRangeType range) const {
    for (const TItems* items : {&m_direct, &m_group}) {
        for (const auto& item : *items) {
            const CFixtureSub* sub = item->GetFixtureSub();
            if (sub == nullptr) {
                continue;
            }
            const CPersonality personality = sub->GetPersonality();
            bool passes = false;
            // Colour is the one attribute for which the range matters; the other branches ignore
            // it.
            if (attribute == atColourRgb) {
                passes = personality.SupportsAttributeAndRange(attribute, range);
            } else if (attribute == atDimmer || attribute == atIntensityFx) {
                // A virtual dimmer lets a sub take intensity even when its personality lists no
                // such attribute.
                passes = sub->GetVirtualDimmer() || personality.SupportsAttribute(attribute);
            } else {
                passes = personality.SupportsAttribute(attribute);
            }
            if (passes) {
                return true;
            }
        }
    }
    return false;
}

std::string CSelectionFixture::GetCustomLabel(TAttribute attribute) const {
    std::string label;
    // The fallback numbers the custom attributes from 1, so atCustom1 gives "CUS1" and atCustom1 +
    // 2 gives "CUS3". Outside the range it stays empty.
    if (attribute >= atCustom1 && attribute <= atCustom8) {
        label = "CUS" + std::to_string(attribute - atCustom1 + 1);
    }
    for (const auto& item : m_direct) {
        const CFixtureSub* sub = item->GetFixtureSub();
        if (sub == nullptr) {
            continue;
        }
        const CPersWheel* wheel = sub->GetPersonality().GetItemWheelAttribute(attribute);
        if (wheel == nullptr) {
            continue;
        }
        // The first direct item that has a wheel for the attribute decides and ends the search. If
        // that wheel has an empty label, the fallback stands and later items are not asked.
        if (!wheel->GetLabel().empty()) {
            label = wheel->GetLabel();
        }
        break;
    }
    return label;
}

// ---------------------------------------------------------------- list upkeep

void CSelectionFixture::EndGroupSelection() {
    // Each group that was selected reports code 38, and the engine root
    // empties the group items before the call returns.
    if (m_groups != nullptr) {
        m_groups->ClearSelection();
    }
}

// Checks neither the limit nor for duplicates; that is left to the caller. With `quiet` set the
// caller also owes the report, so that a bulk change sends one instead of one per sub.
void CSelectionFixture::AddItem(CFixtureSub* sub, bool quiet) {
    if (sub == nullptr) {
        return;
    }
    auto item = std::make_unique<CSelectionFixtureItem>(this, m_fixtures);
    item->SetFixtureSub(sub, true);
    m_direct.push_back(std::move(item));
    m_direct_subs.insert(sub);
    if (!quiet) {
        Notify(ncList);
    }
}

void CSelectionFixture::DestroyDirect(size_t index) {
    // The set entry has to go first, because the sub pointer is read from the item that the next
    // line destroys.
    m_direct_subs.erase(m_direct[index]->GetFixtureSub());
    m_direct.erase(m_direct.begin() + static_cast<std::ptrdiff_t>(index));
}

void CSelectionFixture::DestroyDirectAll() {
    // From the last to the first, as each goes.
    while (!m_direct.empty()) {
        m_direct.pop_back();
    }
    m_direct_subs.clear();
}

void CSelectionFixture::AddMembersOfGroup(const CGroup* group) {
    for (unsigned m = 0; m < group->GetCount(); ++m) {
        const CGroupMember* member = group->GetItem(m);
        CFixtureSub* sub = member != nullptr ? member->GetFixtureSub() : nullptr;
        // The insert doubles as the duplicate test: a sub that belongs to two selected groups gets
        // one item, at the place of the first group that holds it.
        if (sub == nullptr || !m_group_subs.insert(sub).second) {
            continue;
        }
        auto item = std::make_unique<CSelectionFixtureItem>(this, m_fixtures);
        item->SetFixtureSub(sub, true);
        m_group.push_back(std::move(item));
    }
}

void CSelectionFixture::UpdateGroups() {
    // Having had group items before counts as a change, even if the rebuild yields the same ones.
    // The lists are not compared, so a report may follow without a visible difference.
    bool changed = !m_group.empty();
    m_group.clear();
    m_group_subs.clear();
    if (m_groups != nullptr) {
        for (unsigned g = 0; g < m_groups->GetCount(); ++g) {
            const CGroup* group = m_groups->GetItem(g);
            if (group != nullptr && group->GetSelected()) {
                AddMembersOfGroup(group);
            }
        }
    }
    changed = changed || !m_group.empty();
    // A sub selected through a group is no longer a direct one.
    for (size_t i = m_direct.size(); i-- > 0;) {
        // Walking from the end keeps the indexes still to be visited valid after an erase. This
        // step is what keeps a sub from being in both lists.
        if (m_group_subs.count(m_direct[i]->GetFixtureSub()) != 0) {
            DestroyDirect(i);
            changed = true;
        }
    }
    if (changed) {
        Notify(ncList);
    }
}

// ---------------------------------------------------------------- changes

void CSelectionFixture::Add(CFixtureSub* sub) {
    // This comes before the checks, so even a null, duplicate or surplus sub ends the group
    // selection. It also means that a sub which was selected through a group can now be added as a
    // direct one.
    EndGroupSelection();
    if (sub == nullptr || m_direct.size() >= c_max_items || m_direct_subs.count(sub) != 0) {
        return;
    }
    AddItem(sub, false);
}

void CSelectionFixture::Add(const std::vector<CFixtureSub*>& list) {
    EndGroupSelection();
    for (CFixtureSub* sub : list) {
        if (m_direct.size() >= c_max_items) {
            break;
        }
        // Since AddItem updates the set at once, a sub that occurs twice in the list is added only
        // the first time.
        if (sub != nullptr && m_direct_subs.count(sub) == 0) {
            AddItem(sub, true);
        }
    }
    // Sent once for the whole list, and also when nothing was added.
    Notify(ncList);
}

// A null sub leaves the selection empty, which First and Last rely on when there is no fixture to
// pick.
void CSelectionFixture::Set(CFixtureSub* sub) {
    Clear();
    Add(sub);
}

void CSelectionFixture::Set(const std::vector<CFixtureSub*>& list) {
    // The comparison runs over the combined numbering and minds the order: a, b against b, a
    // counts as different and is rebuilt. A list that equals the members of a selected group
    // leaves that group selected.
    if (list.size() == GetCount()) {
        bool same = true;
        for (unsigned i = 0; same && i < list.size(); ++i) {
            same = list[i] == GetItemFixtureSub(i);
        }
        if (same) {
            return;
        }
    }
    EndGroupSelection();
    if (!m_direct.empty()) {
        DestroyDirectAll();
        Notify(ncList);
    }
    Add(list);
}

void CSelectionFixture::Set(const std::vector<CFixture*>& fixtures) {
    // Vectors of different pointer types do not convert into each other, so the range constructor
    // converts each fixture pointer to its base.
    Set(std::vector<CFixtureSub*>(fixtures.begin(), fixtures.end()));
}

void CSelectionFixture::SetSubs(CFixture* fixture) {
    if (fixture == nullptr) {
        return;
    }
    Clear();
    for (unsigned i = 0; i < fixture->GetCount(); ++i) {
        Add(fixture->GetItem(i));
    }
}

void CSelectionFixture::Toggle(CFixtureSub* sub) {
    if (IsSelected(sub)) {
        Remove(sub);
    } else {
        Add(sub);
    }
}

void CSelectionFixture::ToggleSubs(CFixture* fixture) {
    if (fixture == nullptr) {
        return;
    }
    // The main fixture goes first, so that afterwards only its cells can be selected. That happens
    // even when it has no cells to toggle.
    Remove(fixture);
    if (fixture->GetCount() == 0) {
        return;
    }
    // The first cell decides for all of them, so a mixed state becomes uniform. If cell 0 is
    // selected and cell 1 is not, both end up unselected.
    const bool remove = IsSelected(fixture->GetItem(0));
    for (unsigned i = 0; i < fixture->GetCount(); ++i) {
        if (remove) {
            Remove(fixture->GetItem(i));
        } else {
            Add(fixture->GetItem(i));
        }
    }
}

// A direct item is simply dropped and the group selection stays. A sub held by a selected group
// cannot be taken out of that group, so the other members are turned into direct items instead.
void CSelectionFixture::Remove(const CFixtureSub* sub) {
    if (sub == nullptr) {
        return;
    }
    if (m_direct_subs.count(sub) != 0) {
        for (size_t i = 0; i < m_direct.size(); ++i) {
            if (m_direct[i]->GetFixtureSub() == sub) {
                DestroyDirect(i);
                break;
            }
        }
        Notify(ncList);
        return;
    }
    if (m_groups != nullptr) {
        for (unsigned g = 0; g < m_groups->GetCount(); ++g) {
            CGroup* group = m_groups->GetItem(g);
            if (group == nullptr || !group->GetSelected()) {
                continue;
            }
            bool holds = false;
            for (unsigned m = 0; !holds && m < group->GetCount(); ++m) {
                const CGroupMember* member = group->GetItem(m);
                holds = member != nullptr && member->GetFixtureSub() == sub;
            }
            if (holds) {
                // The first add ends the whole group selection; the members
                // stay where they are meanwhile.
                for (unsigned m = 0; m < group->GetCount(); ++m) {
                    const CGroupMember* member = group->GetItem(m);
                    CFixtureSub* other = member != nullptr ? member->GetFixtureSub() : nullptr;
                    // With a selected group of 1, 2 and 3 and `sub` being 2, Add(1) ends the group
                    // selection and makes 1 direct, 2 is passed over, and Add(3) appends 3. The
                    // result is the direct list 1, 3. A null member is harmless, as Add refuses
                    // it.
                    if (other != sub) {
                        Add(other);
                    }
                }
            }
            group->SetSelected(false);
        }
    }
    UpdateGroups();
}

void CSelectionFixture::Remove(const std::vector<CFixtureSub*>& list) {
    for (const CFixtureSub* sub : list) {
        Remove(sub);
    }
}

void CSelectionFixture::Remove(const std::unordered_set<const CFixtureSub*>& subs) {
    const size_t before = m_direct.size();
    // The predicate takes the sub out of the set while the item still exists, which keeps set and
    // list in step during the single pass.
    std::erase_if(m_direct, [this, &subs](const std::unique_ptr<CSelectionFixtureItem>& item) {
        if (subs.count(item->GetFixtureSub()) == 0) {
            return false;
        }
        m_direct_subs.erase(item->GetFixtureSub());
        return true;
    });
    // Through the smaller of the two sets.
    std::vector<const CFixtureSub*> grouped;
    if (m_group_subs.size() < subs.size()) {
        std::copy_if(m_group_subs.begin(), m_group_subs.end(), std::back_inserter(grouped),
                     [&subs](const CFixtureSub* sub) { return subs.count(sub) != 0; });
    } else {
        std::copy_if(subs.begin(), subs.end(), std::back_inserter(grouped),
                     [this](const CFixtureSub* sub) { return m_group_subs.count(sub) != 0; });
    }
    // The subs were copied beforehand because Remove alters the group set. For a group of 1, 2, 3
    // and a request for 1 and 2, the first call leaves 2 and 3 direct, and the second then finds 2
    // as a direct item.
    for (const CFixtureSub* sub : grouped) {
        Remove(sub);
    }
    if (m_direct.size() != before) {
        Notify(ncList);
    }
}

void CSelectionFixture::Clear() {
    EndGroupSelection();
    if (!m_direct.empty()) {
        DestroyDirectAll();
        Notify(ncList);
    }
}

void CSelectionFixture::ClearRange(int first) {
    EndGroupSelection();
    if (m_direct.empty()) {
        return;
    }
    // A negative position is raised to 0 and empties the list. With 5 items and `first` = 2, the
    // items at 4, 3 and 2 go and those at 0 and 1 stay.
    const size_t keep = static_cast<size_t>(std::max(first, 0));
    while (m_direct.size() > keep) {
        DestroyDirect(m_direct.size() - 1);
    }
    Notify(ncList);
}

void CSelectionFixture::ClearSubs() {
    bool removed = false;
    for (size_t i = m_direct.size(); i-- > 0;) {
        // A removal may have shortened the list by more than one.
        if (i < m_direct.size() && IsCell(m_direct[i]->GetFixtureSub())) {
            // The sub is a direct one, so Remove takes its short branch, sends a report for this
            // cell and leaves the groups alone.
            Remove(m_direct[i]->GetFixtureSub());
            removed = true;
        }
    }
    if (removed) {
        Notify(ncList);
    }
}

// The caller must have checked m_fixtures, which is used here without a test.
template <class TVisit> void CSelectionFixture::ForEachFlat(TVisit&& visit) const {
    // Matrix layers stand alone in the flat list; fixtures bring their cells.
    const unsigned count = m_fixtures->GetCount();
    // The layers are taken to come first in the manager's list. With 12 entries of which 10 are
    // patched, indexes 0 and 1 are layers and are visited without their cells.
    const unsigned layers = count - m_fixtures->GetCountPatched();
    for (unsigned i = 0; i < count; ++i) {
        CFixture* fixture = m_fixtures->GetItem(i);
        if (fixture == nullptr) {
            continue;
        }
        visit(static_cast<CFixtureSub*>(fixture));
        if (i < layers) {
            continue;
        }
        for (unsigned c = 0; c < fixture->GetCount(); ++c) {
            visit(fixture->GetItem(c));
        }
    }
}

void CSelectionFixture::All() {
    EndGroupSelection();
    if (m_fixtures == nullptr) {
        return;
    }
    // The old items go without a report of their own; the one at the end covers both the emptying
    // and the refill.
    DestroyDirectAll();
    ForEachFlat([this](CFixtureSub* sub) { AddItem(sub, true); });
    Notify(ncList);
}

void CSelectionFixture::AllFixtures() {
    EndGroupSelection();
    if (m_fixtures == nullptr) {
        return;
    }
    DestroyDirectAll();
    for (unsigned i = 0; i < m_fixtures->GetCount(); ++i) {
        AddItem(m_fixtures->GetItem(i), true);
    }
    Notify(ncList);
}

void CSelectionFixture::AllSubs() {
    EndGroupSelection();
    if (m_fixtures == nullptr) {
        return;
    }
    DestroyDirectAll();
    for (unsigned i = 0; i < m_fixtures->GetCount(); ++i) {
        const CFixture* fixture = m_fixtures->GetItem(i);
        for (unsigned c = 0; fixture != nullptr && c < fixture->GetCount(); ++c) {
            AddItem(fixture->GetItem(c), true);
        }
    }
    Notify(ncList);
}

void CSelectionFixture::First() {
    EndGroupSelection();
    Set(m_fixtures != nullptr ? m_fixtures->GetItem(0u) : nullptr);
}

void CSelectionFixture::Last() {
    EndGroupSelection();
    const unsigned count = m_fixtures != nullptr ? m_fixtures->GetCount() : 0;
    Set(count > 0 ? m_fixtures->GetItem(count - 1) : nullptr);
}

void CSelectionFixture::Step(bool forward) {
    // With the group items gone first, the count below covers direct items only, so a selection
    // made purely through groups steps as if nothing were selected.
    EndGroupSelection();
    if (m_fixtures == nullptr) {
        return;
    }
    const unsigned selected = GetCount();
    const int total = static_cast<int>(m_fixtures->GetCountAll());
    CFixtureSub* candidate = nullptr;
    if (selected == 0) {
        candidate = forward     ? m_fixtures->GetItemAll(0u)
                    : total > 0 ? m_fixtures->GetItemAll(static_cast<unsigned>(total - 1))
                                : nullptr;
    } else if (selected == 1) {
        const CFixtureSub* sub = GetItemFixtureSub(0);
        if (sub == nullptr) {
            return;
        }
        const int p = m_fixtures->IndexOfAll(sub);
        // Steps wrap at both ends. With 5 entries, going forward from 4 gives 5, which becomes 0,
        // and going back from 0 gives -1, which becomes 4.
        int at = forward ? p + 1 : p - 1;
        if (forward && at >= total) {
            at = 0;
        } else if (!forward && at < 0) {
            at = total - 1;
        }
        candidate = at >= 0 ? m_fixtures->GetItemAll(static_cast<unsigned>(at)) : nullptr;
    } else {
        // A multiple selection first collapses onto its own first or last item; only the next step
        // moves on from there.
        candidate = GetItemFixtureSub(forward ? 0 : selected - 1);
    }
    if (candidate != nullptr) {
        Set(candidate);
    }
}

void CSelectionFixture::Next() {
    Step(true);
}

void CSelectionFixture::Previous() {
    Step(false);
}

void CSelectionFixture::StepFixture(bool forward) {
    EndGroupSelection();
    if (m_fixtures == nullptr) {
        return;
    }
    const unsigned selected = GetCount();
    const int total = static_cast<int>(m_fixtures->GetCount());
    CFixture* candidate = nullptr;
    if (selected == 0) {
        candidate = forward     ? m_fixtures->GetItem(0u)
                    : total > 0 ? m_fixtures->GetItem(static_cast<unsigned>(total - 1))
                                : nullptr;
    } else if (selected == 1) {
        const CFixture* fixture = GetItemFixture(0);
        // A single selected cell is no main fixture, so the step ends here and the cell stays
        // selected.
        if (fixture == nullptr) {
            return;
        }
        const int p = m_fixtures->IndexOf(fixture);
        int at = forward ? p + 1 : p - 1;
        if (forward && at >= total) {
            at = 0;
        } else if (!forward && at < 0) {
            at = total - 1;
        }
        candidate = at >= 0 ? m_fixtures->GetItem(static_cast<unsigned>(at)) : nullptr;
    } else if (forward) {
        candidate = GetItemFixture(0);
    } else {
        // Looks backwards for the last main fixture, passing over cells. If only cells are
        // selected, no candidate is found and the selection stays as it is.
        for (unsigned i = selected; i-- > 0 && candidate == nullptr;) {
            CFixtureSub* sub = GetItemFixtureSub(i);
            if (sub != nullptr && !IsCell(sub)) {
                candidate = dynamic_cast<CFixture*>(sub);
            }
        }
    }
    if (candidate != nullptr) {
        Set(candidate);
    }
}

void CSelectionFixture::NextFixture() {
    StepFixture(true);
}

void CSelectionFixture::PreviousFixture() {
    StepFixture(false);
}

void CSelectionFixture::Odd() {
    // Ending the group selection before the list is read means that only direct items are thinned
    // out.
    EndGroupSelection();
    const std::vector<CFixtureSub*> list = GetList();
    std::vector<CFixtureSub*> kept;
    // Odd refers to places counted from 1: of a, b, c, d, e the indexes 0, 2 and 4 are kept, which
    // are a, c and e.
    for (size_t i = 0; i < list.size(); i += 2) {
        kept.push_back(list[i]);
    }
    Set(kept);
}

void CSelectionFixture::Even() {
    EndGroupSelection();
    const std::vector<CFixtureSub*> list = GetList();
    std::vector<CFixtureSub*> kept;
    // Of a, b, c, d, e this keeps b and d. A single item has no even place, so the selection ends
    // up empty.
    for (size_t i = 1; i < list.size(); i += 2) {
        kept.push_back(list[i]);
    }
    Set(kept);
}

void CSelectionFixture::KeepCells(const CFixtureSub* fixture) {
    m_kept.clear();
    for (size_t i = 0; i < m_direct.size(); ++i) {
        const CFixtureSub* sub = m_direct[i]->GetFixtureSub();
        if (sub != nullptr && sub != fixture && sub->GetParent() == fixture) {
            // The label is copied and the place is a plain index, so the entry stays usable after
            // the cell and its item are gone.
            m_kept.emplace_back(sub->GetLabel(), i);
        }
    }
}

void CSelectionFixture::EndKeep() {
    m_kept.clear();
}

void CSelectionFixture::Refresh(const CFixtureSub* sub) {
    if (!m_kept.empty() && sub != nullptr && m_fixtures != nullptr) {
        for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
            // The label is compared before the manager is asked, so a lookup is made only for a
            // matching entry. The found cell must then be this very sub.
            CFixtureSub* cell = kept->first == sub->GetLabel() ? m_fixtures->GetItemAll(kept->first) : nullptr;
            if (cell == sub && m_direct_subs.count(cell) == 0) {
                // The old place is capped at the present end of the list. If cells c1 and c2 were
                // at 1 and 2 in A, c1, c2, B and left A, B, restoring c1 and then c2 gives the old
                // order back.
                const size_t place = std::min(kept->second, m_direct.size());
                auto item = std::make_unique<CSelectionFixtureItem>(this, m_fixtures);
                item->SetFixtureSub(cell, true);
                m_direct.insert(m_direct.begin() + static_cast<std::ptrdiff_t>(place), std::move(item));
                m_direct_subs.insert(cell);
                // Erasing makes the iterator invalid, so the loop must be left right away. It also
                // limits each kept entry to one return.
                m_kept.erase(kept);
                Notify(ncList);
                return;
            }
        }
    }
    const bool direct = m_direct_subs.count(sub) != 0;
    // A sub selected through a group shows its label in the GUI as well.
    if (sub == nullptr || (!direct && m_group_subs.count(sub) == 0)) {
        return;
    }
    for (const auto& item : direct ? m_direct : m_group) {
        if (item->GetFixtureSub() == sub) {
            item->Refresh();
            return;
        }
    }
}

// ---------------------------------------------------------------- output

void CSelectionFixture::SetHighlight(bool highlight) {
    if (highlight == m_highlight) {
        return;
    }
    m_highlight = highlight;
    UpdateHighlight();
}

void CSelectionFixture::UpdateHighlight() {
    // Off and already dark everywhere: a select all reports each fixture it
    // adds, and a walk of the whole patch for each made it quadratic.
    if (m_fixtures == nullptr || (!m_highlight && !m_highlight_lit)) {
        return;
    }
    // Switching off still needs one walk to darken what was lit. That walk stores false here, and
    // later calls return at once until the highlight is switched on again.
    m_highlight_lit = m_highlight;
    // The patch list and every fixture's cells, layers' cells included.
    for (unsigned i = 0; i < m_fixtures->GetCount(); ++i) {
        CFixture* fixture = m_fixtures->GetItem(i);
        if (fixture == nullptr) {
            continue;
        }
        // Writes the state to unselected fixtures too, so one that has just left the selection
        // goes dark in the same walk.
        fixture->SetHighlight(m_highlight && IsSelected(fixture));
        for (unsigned c = 0; c < fixture->GetCount(); ++c) {
            CFixtureSub* cell = fixture->GetItem(c);
            cell->SetHighlight(m_highlight && IsSelected(cell));
        }
    }
}

void CSelectionFixture::SetWiggleDown(bool wiggle) {
    if (wiggle == m_wiggle) {
        return;
    }
    m_wiggle = wiggle;
    UpdateWiggle();
}

void CSelectionFixture::UpdateWiggle() {
    if (m_fixtures == nullptr) {
        return;
    }
    // This uses the flat walk, so the cells of matrix layers are not reached, unlike in the
    // highlight walk.
    ForEachFlat([this](CFixtureSub* sub) { sub->SetWiggle(m_wiggle && IsSelected(sub)); });
}

// ---------------------------------------------------------------- reports and commands

void CSelectionFixture::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::SelectionFixture, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    // Goes through the override below, so the highlight already fits the new selection when the
    // panels are told.
    NotifyUpwards(item);
    if (m_dashboard_fixture != nullptr) {
        m_dashboard_fixture->UpdateBlocks();
    }
    if (m_dashboard_programmer != nullptr) {
        m_dashboard_programmer->InvalidateProgrammer();
    }
    if (m_dashboard_selection != nullptr) {
        m_dashboard_selection->Update();
    }
}

void CSelectionFixture::NotifyUpwards(const CCmdItem& item) {
    CEnginePart::NotifyUpwards(item);
    UpdateHighlight();
}

CDigest CSelectionFixture::CalculateDigest() const {
    CHash hash;
    for (const auto& item : m_direct) {
        // Items are fed in list order, and group items are left out, so selecting a group adds
        // nothing to the digest by itself.
        hash.Input(item->GetDigest());
    }
    return hash.Get();
}

void CSelectionFixture::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::SelectionFixture) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::SelectionFixtureItem && item.GetIndex() >= 0) {
        // The index follows the combined numbering, so group items can be addressed too. An index
        // past the end gives null and the command is dropped.
        if (CSelectionFixtureItem* held = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            held->Receive(item);
        }
    }
}

void CSelectionFixture::Process(const CCmdItem& item) {
    const CArg& argument = item.GetArgument1();
    // The lookups are lambdas so that they run only for commands that carry a label or a position.
    // Both give null when the managers are not set.
    const auto by_label = [&]() -> CFixtureSub* {
        return m_fixtures != nullptr ? m_fixtures->GetItemAll(argument.GetString()) : nullptr;
    };
    const auto by_position = [&]() -> CFixture* {
        return m_fixtures != nullptr && item.GetIndex() >= 0
                   ? m_fixtures->GetItem(static_cast<unsigned>(item.GetIndex()))
                   : nullptr;
    };
    switch (item.GetCommand()) {
    case TCmdCommand::Clear:
        Clear();
        break;
    case TCmdCommand::GetCount:
        SendReply(item, CArg(GetCount()));
        break;
    case TCmdCommand::Add:
        Add(by_label());
        break;
    case TCmdCommand::Remove:
        Remove(by_label());
        break;
    case TCmdCommand::ccClearSubs:
        ClearSubs();
        break;
    case TCmdCommand::All:
        All();
        break;
    case TCmdCommand::AllFixtures:
        AllFixtures();
        break;
    case TCmdCommand::AllSubs:
        AllSubs();
        break;
    case TCmdCommand::Previous:
        Previous();
        break;
    case TCmdCommand::Next:
        Next();
        break;
    case TCmdCommand::ccPreviousFixture:
        PreviousFixture();
        break;
    case TCmdCommand::ccNextFixture:
        NextFixture();
        break;
    case TCmdCommand::Set:
        // An unknown label arrives as null and clears the selection, whereas an unknown position
        // leaves SetSubs and ToggleSubs without effect.
        Set(by_label());
        break;
    case TCmdCommand::ccSetSubs:
        SetSubs(by_position());
        break;
    case TCmdCommand::ccToggleSubs:
        ToggleSubs(by_position());
        break;
    case TCmdCommand::Toggle:
        Toggle(by_label());
        break;
    case TCmdCommand::ccClearRange:
        // The GUI sends the position unsigned; from 2^31 on it is negative.
        ClearRange(static_cast<int>(argument.GetUnsigned()));
        break;
    default:
        break;
    }
}
