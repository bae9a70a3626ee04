/*
 * Mirrors the engine's fixture selection as a list of entries, each standing for one fixture sub.
 * A notification makes Process ask for the count, the count reply sizes the list in Resize, and
 * Resize then asks for a digest per entry, whose replies Receive hands to the entry at that index.
 * The operations at the end only send requests and leave the entries alone. The one local change
 * is RemoveDirect, used when a watched sub reports its release.
 */
#include "proxy/PrxSelectionFixture.h"

#include "app/CmdMacro.h"
#include "engine/fixture/BaseGroup.h"
#include "engine/fixture/BaseGroupManager.h"
#include "engine/programmer/SelectionFixture.h"
#include "proxy/ProxyCue.h"
#include "proxy/PrxFixture.h"
#include "proxy/PrxFixtureManager.h"

#include <algorithm>
#include <memory>

namespace {

// Direct entries and every group's members: the longest list the engine
// can report. A larger count is a fault and builds no more entries.
constexpr unsigned c_prx_selection_fixture_most =
    CSelectionFixture::c_max_items + CBaseGroupManager::c_max_groups * CBaseGroup::c_max_members;

} // namespace

// A null root is accepted: there is then no fixture manager, and Send lets nothing out.
CPrxSelectionFixture::CPrxSelectionFixture(CProxyCue* root)
    : m_fixture_manager(root != nullptr ? root->GetFixtureManager() : nullptr), m_root(root), m_watch(this) {}

// The entries go first, so a release that still reaches the watch finds nothing selected and its
// loop ends at once.
CPrxSelectionFixture::~CPrxSelectionFixture() {
    m_entries.ClearReverse();
    m_watch.RemoveAllSubjects();
}

void CPrxSelectionFixture::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::SelectionFixture) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::SelectionFixtureItem && item.GetIndex() >= 0) {
        // The index is the entry's position in the list. A reply for a position that has no entry,
        // such as one cut by Resize in the meantime, is dropped.
        if (CPrxSelectionFixtureItem* entry = m_entries.GetItem(static_cast<unsigned>(item.GetIndex()))) {
            entry->Receive(item);
        }
    }
}

void CPrxSelectionFixture::Process(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        // A release is passed on to this object's own observers. Any other code, whatever it says,
        // leads to a new count request, and the count reply then renews the entries.
        if (item.GetArgument1().GetUnsigned() == ncRelease) {
            Notify(ncRelease);
        } else {
            CCmdItem request(item);
            request.ClearArguments();
            request.SetCommand(TCmdCommand::GetCount);
            CCmdMacro macro;
            macro.Add(request);
            Send(macro);
        }
        break;
    case TCmdCommand::GetCount: {
        const unsigned count = item.GetArgument1().GetUnsigned();
        // A count with the top bit set, such as 0xFFFFFFFF from a -1, empties the list instead of
        // being cut to the maximum; other counts above the maximum are cut to it.
        Resize(count > 0x7FFFFFFFu ? 0u : std::min(count, c_prx_selection_fixture_most));
        break;
    }
    default:
        break;
    }
}

// Cuts or appends at the end only, so the remaining entries keep their positions. Going from 3 to
// 1 removes entry 2, then entry 1, and asks for the digest of entry 0.
void CPrxSelectionFixture::Resize(unsigned count) {
    const bool changed = count != m_entries.GetCount();
    while (m_entries.GetCount() > count) {
        const unsigned last = m_entries.GetCount() - 1;
        // The sub is read before its entry goes, and Watch is called after, because Watch counts
        // the entries that still hold the sub; the removed one must not be among them.
        CPrxFixtureSub* sub = m_entries[last]->GetFixtureSub();
        m_entries.RemoveAt(last);
        Watch(sub, nullptr);
    }
    while (m_entries.GetCount() < count) {
        m_entries.Add(std::make_unique<CPrxSelectionFixtureItem>(m_root, this));
    }
    // Each entry is asked for its digest even when the count is unchanged, since a selection of
    // the same length can hold other fixtures.
    CCmdMacro checks;
    CCmdItem check(TCmdRecepient::SelectionFixtureItem, TCmdCommand::ccDigest);
    for (unsigned i = 0; i < m_entries.GetCount(); ++i) {
        check.SetIndex(static_cast<int>(i));
        checks.Add(check);
    }
    Send(checks);
    // Only a new length is told here, once the list has its final size.
    if (changed) {
        Notify(ncList);
    }
}

// Each request of this class leaves through here, so a caller may build a macro that ends up empty
// and need not check the root.
void CPrxSelectionFixture::Send(const CCmdMacro& macro) const {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

// ---------------------------------------------------------------- reading

CPrxFixtureSub* CPrxSelectionFixture::GetItem(unsigned index) const {
    const CPrxSelectionFixtureItem* entry = m_entries.GetItem(index);
    // Null means either that there is no such entry or that the entry has no sub.
    return entry != nullptr ? entry->GetFixtureSub() : nullptr;
}

// Entries without a sub stay in the result as null, so an index here matches GetItem; callers must
// check each pointer.
std::vector<CPrxFixtureSub*> CPrxSelectionFixture::GetList() const {
    std::vector<CPrxFixtureSub*> list;
    list.reserve(m_entries.GetCount());
    for (const CPrxSelectionFixtureItem* entry : m_entries) {
        list.push_back(entry->GetFixtureSub());
    }
    return list;
}

unsigned CPrxSelectionFixture::GetCountFixture() const {
    return static_cast<unsigned>(GetListFixture().size());
}

CPrxFixture* CPrxSelectionFixture::GetItemFixture(unsigned n) const {
    for (const CPrxSelectionFixtureItem* entry : m_entries) {
        CPrxFixtureSub* sub = entry->GetFixtureSub();
        // n is counted down only on entries whose sub has no parent. With top-level, child,
        // top-level and n = 1, the first lowers n to 0, the child is passed over and the third is
        // returned.
        if (sub != nullptr && sub->GetParent() == nullptr && n-- == 0) {
            return sub->GetFixtureHandle();
        }
    }
    return nullptr;
}

// Uses the same test as GetItemFixture, so both agree on order and count. Children and entries
// without a sub are left out, which can make this list shorter than GetList.
std::vector<CPrxFixture*> CPrxSelectionFixture::GetListFixture() const {
    std::vector<CPrxFixture*> list;
    for (const CPrxSelectionFixtureItem* entry : m_entries) {
        CPrxFixtureSub* sub = entry->GetFixtureSub();
        if (sub != nullptr && sub->GetParent() == nullptr) {
            list.push_back(sub->GetFixtureHandle());
        }
    }
    return list;
}

bool CPrxSelectionFixture::IsSelected(const CPrxFixtureSub* sub) const {
    return GetItemInternal(sub) != nullptr;
}

CPrxSelectionFixtureItem* CPrxSelectionFixture::GetItemInternal(const CPrxFixtureSub* sub) const {
    // Null is refused up front, because it would otherwise match an entry that has no sub yet.
    if (sub == nullptr) {
        return nullptr;
    }
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [sub](const CPrxSelectionFixtureItem* entry) { return entry->GetFixtureSub() == sub; });
    return found != m_entries.end() ? *found : nullptr;
}

// ---------------------------------------------------------------- upkeep

void CPrxSelectionFixture::Refresh() {
    for (unsigned i = 0; i < m_entries.GetCount(); ++i) {
        m_entries[i]->Refresh();
    }
}

// Drops the first entry holding the sub from this list alone; the engine is not told. The entry
// goes before Watch is called, so that it no longer counts as a holder.
void CPrxSelectionFixture::RemoveDirect(CPrxFixtureSub* sub) {
    CPrxSelectionFixtureItem* entry = GetItemInternal(sub);
    if (entry == nullptr) {
        return;
    }
    m_entries.Remove(entry);
    Watch(sub, nullptr);
    Notify(ncAll);
}

// Call this after the entries have changed, since it counts the holders left. If two entries hold
// one sub, removing the first leaves one holder and the attachment stays; removing the second
// leaves none and detaches it.
void CPrxSelectionFixture::Watch(CPrxFixtureSub* previous, CPrxFixtureSub* current) {
    // One attachment per mirror, however many entries stand for it.
    if (previous != nullptr && previous != current && m_watch.IsSubject(previous)) {
        const auto holders = std::count_if(m_entries.begin(), m_entries.end(), [previous](const auto* entry) {
            return entry->GetFixtureSub() == previous;
        });
        if (holders == 0) {
            m_watch.RemoveSubject(previous);
        }
    }
    if (current != nullptr && !m_watch.IsSubject(current)) {
        m_watch.AddSubject(current);
    }
}

void CPrxSelectionFixture::CWatch::UpdateObserver(CSubject* subject, unsigned code) {
    if (code != ncRelease) {
        return;
    }
    // The cast relies on Watch attaching nothing but fixture subs.
    auto* sub = static_cast<CPrxFixtureSub*>(subject);
    // Several entries may hold the same sub and RemoveDirect takes one at a time, so this repeats
    // until none points to the released object.
    while (m_selection->IsSelected(sub)) {
        m_selection->RemoveDirect(sub);
    }
}

// ---------------------------------------------------------------- operations

void CPrxSelectionFixture::SendOne(TCmdCommand command) const {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::SelectionFixture, command));
    Send(macro);
}

// Serves subs and fixtures alike, as both are named to the engine by label. Null pointers are
// skipped, and a list with nothing else in it sends nothing. The requests travel in one macro, in
// list order.
template <class T> void CPrxSelectionFixture::SendLabels(TCmdCommand command, const std::vector<T*>& subs) const {
    CCmdMacro macro;
    CCmdItem item(TCmdRecepient::SelectionFixture, command);
    for (T* sub : subs) {
        if (sub != nullptr) {
            item.SetArgument1(CArg(sub->GetLabel()));
            macro.Add(item);
        }
    }
    Send(macro);
}

// The entries stay as they are until the engine's new count arrives, so reading the list right
// after this call still gives the old selection.
void CPrxSelectionFixture::Clear() const {
    SendOne(TCmdCommand::Clear);
}
void CPrxSelectionFixture::ClearSubs() const {
    SendOne(TCmdCommand::ccClearSubs);
}
void CPrxSelectionFixture::All() const {
    SendOne(TCmdCommand::All);
}
void CPrxSelectionFixture::AllFixtures() const {
    SendOne(TCmdCommand::AllFixtures);
}
void CPrxSelectionFixture::AllSubs() const {
    SendOne(TCmdCommand::AllSubs);
}
void CPrxSelectionFixture::Next() const {
    SendOne(TCmdCommand::Next);
}
void CPrxSelectionFixture::Previous() const {
    SendOne(TCmdCommand::Previous);
}
void CPrxSelectionFixture::NextFixture() const {
    SendOne(TCmdCommand::ccNextFixture);
}
void CPrxSelectionFixture::PreviousFixture() const {
    SendOne(TCmdCommand::ccPreviousFixture);
}

// A null sub sends nothing at all, so Set with null does not clear the selection.
void CPrxSelectionFixture::Set(CPrxFixtureSub* sub) const {
    SendLabels(TCmdCommand::Set, std::vector<CPrxFixtureSub*>{sub});
}
void CPrxSelectionFixture::Add(CPrxFixtureSub* sub) const {
    SendLabels(TCmdCommand::Add, std::vector<CPrxFixtureSub*>{sub});
}
void CPrxSelectionFixture::Toggle(CPrxFixtureSub* sub) const {
    SendLabels(TCmdCommand::Toggle, std::vector<CPrxFixtureSub*>{sub});
}
void CPrxSelectionFixture::Remove(CPrxFixtureSub* sub) const {
    SendLabels(TCmdCommand::Remove, std::vector<CPrxFixtureSub*>{sub});
}

// The fixture is named by its index here, not by label as in Set and Add.
void CPrxSelectionFixture::SetSubs(CPrxFixture* fixture) const {
    if (fixture != nullptr) {
        CCmdItem item(TCmdRecepient::SelectionFixture, TCmdCommand::ccSetSubs);
        item.SetIndex(fixture->GetIndex());
        CCmdMacro macro;
        macro.Add(item);
        Send(macro);
    }
}

void CPrxSelectionFixture::ToggleSubs(CPrxFixture* fixture) const {
    if (fixture != nullptr) {
        CCmdItem item(TCmdRecepient::SelectionFixture, TCmdCommand::ccToggleSubs);
        item.SetIndex(fixture->GetIndex());
        CCmdMacro macro;
        macro.Add(item);
        Send(macro);
    }
}

void CPrxSelectionFixture::Add(const std::vector<CPrxFixtureSub*>& subs) const {
    SendLabels(TCmdCommand::Add, subs);
}
void CPrxSelectionFixture::Add(const std::vector<CPrxFixture*>& fixtures) const {
    SendLabels(TCmdCommand::Add, fixtures);
}
void CPrxSelectionFixture::Toggle(const std::vector<CPrxFixtureSub*>& subs) const {
    SendLabels(TCmdCommand::Toggle, subs);
}
void CPrxSelectionFixture::Toggle(const std::vector<CPrxFixture*>& fixtures) const {
    SendLabels(TCmdCommand::Toggle, fixtures);
}

// Replaces the selection with one Clear followed by an Add per fixture, all in one macro. The
// Clear is left out when the mirror holds no entries; an empty list sends the Clear alone.
void CPrxSelectionFixture::Set(const std::vector<CPrxFixture*>& fixtures) const {
    CCmdMacro macro;
    if (m_entries.GetCount() != 0) {
        macro.Add(CCmdItem(TCmdRecepient::SelectionFixture, TCmdCommand::Clear));
    }
    CCmdItem item(TCmdRecepient::SelectionFixture, TCmdCommand::Add);
    for (CPrxFixture* fixture : fixtures) {
        if (fixture != nullptr) {
            item.SetArgument1(CArg(fixture->GetLabel()));
            macro.Add(item);
        }
    }
    Send(macro);
}

// Keeps the leading part that already matches and sends only the difference. Holding A, B, C and
// asked for A, B, D, kept becomes 2: ccClearRange goes with 2, then an Add for D. Holding A and
// asked for A, B, only the Add for B goes, and an identical list sends nothing.
void CPrxSelectionFixture::Set(const std::vector<CPrxFixtureSub*>& subs) const {
    size_t kept = 0;
    while (kept < subs.size() && kept < m_entries.GetCount() && subs[kept] == m_entries[kept]->GetFixtureSub()) {
        ++kept;
    }
    CCmdMacro macro;
    // The clearing must precede the Adds in the macro, so that the new subs follow directly on the
    // kept ones.
    if (m_entries.GetCount() > kept) {
        CCmdItem item(TCmdRecepient::SelectionFixture, TCmdCommand::ccClearRange);
        item.SetArgument1(CArg(static_cast<unsigned>(kept)));
        macro.Add(item);
    }
    CCmdItem item(TCmdRecepient::SelectionFixture, TCmdCommand::Add);
    for (size_t i = kept; i < subs.size(); ++i) {
        if (subs[i] != nullptr) {
            item.SetArgument1(CArg(subs[i]->GetLabel()));
            macro.Add(item);
        }
    }
    Send(macro);
}
