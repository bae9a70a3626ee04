/*
 * Keeps a list of fixture mirrors that follows the engine's, matrix layers first and patched
 * fixtures after them, and builds the undoable macros that add, remove or move entries. A count
 * reply resizes the list and makes each fixture ask for its data again; a filter reply rebuilds
 * the filtered list. The flat views are rebuilt on demand once marked stale, while the fixtures
 * themselves keep the label maps up to date. Filtered list, views and maps hold plain pointers
 * into the owning list, so they must not outlast a removed fixture or cell. Edits wait for the
 * engine's reply before they show here.
 */
#include "proxy/PrxFixtureManager.h"

#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "engine/matrix/BaseMatrix.h"
#include "proxy/ProxyCue.h"
#include "proxy/PrxClip.h"
#include "proxy/PrxClipboard.h"
#include "proxy/PrxPersManufacturer.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Counts arrive as unsigned; one that is negative as a signed number is a
// fault of the sender and reads as 0.
unsigned PrxFixtureManagerCount(const CArg& argument) {
    // 0xFFFFFFFF, which is -1 as a signed number, gives 0; 0x7FFFFFFF still passes and is capped
    // later.
    const unsigned count = argument.GetUnsigned();
    return count > 0x7FFFFFFFu ? 0u : count;
}

} // namespace

CPrxFixtureManager::CPrxFixtureManager(CProxyCue* root) : m_root(root) {}

// The fixtures' destructors call back into the maps and views, so the maps are cleared only after
// the list. The filtered list is emptied before it, so that it holds no freed pointers. The
// observers are walked on a copy, which stays intact if m_observers changes on the way.
CPrxFixtureManager::~CPrxFixtureManager() {
    // Told once, before the entries go: the base finds nobody left to tell.
    NotifyObservers(ncRelease);
    for (CObserver* observer : std::vector<CObserver*>(m_observers)) {
        observer->RemoveSubjectWithoutDetach(this);
    }
    m_observers.clear();
    m_filtered.clear();
    m_fixtures.ClearReverse();
    m_map_fixture.clear();
    m_map_sub.clear();
}

void CPrxFixtureManager::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::FixtureManager:
        Process(item);
        break;
    case TCmdRecepient::Fixture:
    case TCmdRecepient::FixtureSub:
        if (item.GetIndex() >= 0) {
            if (CPrxFixture* fixture = m_fixtures.GetItem(static_cast<unsigned>(item.GetIndex()))) {
                fixture->Receive(item);
            }
        }
        break;
    default:
        break;
    }
}

void CPrxFixtureManager::Process(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const unsigned code = item.GetArgument1().GetUnsigned();
        if (code == ncModified || code == ncRelease) {
            break;
        }
        CCmdItem request(item);
        request.ClearArguments();
        CCmdMacro requests;
        // A filter change asks only for the mask, ncList only for the count; other codes that get
        // here, such as ncAll, ask for both.
        if (code != c_code_filter) {
            request.SetCommand(TCmdCommand::GetCount);
            requests.Add(request);
        }
        if (code != ncList) {
            request.SetCommand(TCmdCommand::ccGetFilter);
            requests.Add(request);
        }
        Send(requests);
        break;
    }
    case TCmdCommand::GetCount: {
        // Argument 2 is the number of matrix layers and argument 1 the whole length, layers
        // included. With 10 entries, a change from 2 to 3 layers leaves the length alone but cuts
        // the patched fixtures from 8 to 7, so it is passed on as a change too. m_leading is set
        // before Resize, which filters by it.
        const unsigned leading = PrxFixtureManagerCount(item.GetArgument2());
        const bool leading_changed = leading != m_leading;
        m_leading = std::min(leading, CBaseMatrix::c_max_layers);
        Resize(PrxFixtureManagerCount(item.GetArgument1()), leading_changed);
        break;
    }
    case TCmdCommand::ccGetFilter: {
        const uint32_t mask = item.GetArgument1().GetUnsigned();
        if (mask != m_filter) {
            m_filter = mask;
            UpdateListFiltered();
            Notify(c_code_filter);
        }
        break;
    }
    default:
        break;
    }
}

// Mirrors are added and removed at the end only, whatever entry the engine changed. When the first
// of 5 goes there, the last mirror goes here, and the other 4 each stand for a new entry. That is
// why every remaining mirror asks for its data again, even when the count is the same.
void CPrxFixtureManager::Resize(unsigned count, bool leading_changed) {
    // The engine never holds more; a larger count is no reason to build
    // billions of mirrors.
    count = std::min(count, c_max_fixtures + CBaseMatrix::c_max_layers);
    const bool changed = count != m_fixtures.GetCount();
    while (m_fixtures.GetCount() > count) {
        const unsigned last = m_fixtures.GetCount() - 1;
        ForgetFiltered(m_fixtures[last]);
        m_fixtures.RemoveAt(last);
    }
    CPrxPersManager* library = m_root != nullptr ? m_root->GetPersonalityManager() : nullptr;
    while (m_fixtures.GetCount() < count) {
        m_fixtures.Add(std::make_unique<CPrxFixture>(this, library));
    }
    CCmdItem refresh(TCmdRecepient::Fixture, TCmdCommand::Notify);
    refresh.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    for (unsigned i = 0; i < m_fixtures.GetCount(); ++i) {
        // ProcessNotify copies the item into its requests, so each fixture needs its own index in
        // it.
        refresh.SetIndex(static_cast<int>(i));
        m_fixtures[i]->Receive(refresh);
    }
    if (changed || leading_changed) {
        InvalidateViews();
        Notify(ncList);
        UpdateListFiltered();
    }
}

void CPrxFixtureManager::Send(const CCmdMacro& macro) {
    // Inside a drain the mirrors' requests join larger macros (see the cue
    // manager's mirror).
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendGathered(macro);
    }
}

// ---------------------------------------------------------------- views

unsigned CPrxFixtureManager::GetCount(bool all) const {
    const unsigned count = m_fixtures.GetCount();
    if (all) {
        return count;
    }
    return count > m_leading ? count - m_leading : 0u;
}

CPrxFixture* CPrxFixtureManager::GetItem(unsigned index, bool all) const {
    if (all) {
        return m_fixtures.GetItem(index);
    }
    return index < GetCount(false) ? m_fixtures.GetItem(index + m_leading) : nullptr;
}

CPrxFixture* CPrxFixtureManager::GetItemFiltered(unsigned index) const {
    return index < m_filtered.size() ? m_filtered[index] : nullptr;
}

int CPrxFixtureManager::IndexOfFiltered(const CPrxFixture* fixture) const {
    const auto found = std::find(m_filtered.begin(), m_filtered.end(), fixture);
    return found != m_filtered.end() ? static_cast<int>(found - m_filtered.begin()) : -1;
}

// Both views come from one walk. Fixtures A with 2 cells, B with none and C with 1 give A, A0, A1,
// B, C, C0 in the first and A0, A1, C0 in the second; matrix layers are included. A change to the
// fixtures or their cells must mark the views stale, or the getters would return old pointers.
void CPrxFixtureManager::BuildViews() const {
    if (!m_views_stale) {
        return;
    }
    m_view_all.clear();
    m_view_subs.clear();
    for (CPrxFixture* fixture : m_fixtures) {
        m_view_all.push_back(fixture);
        for (unsigned i = 0; i < fixture->GetCount(); ++i) {
            m_view_all.push_back(fixture->GetItem(i));
            m_view_subs.push_back(fixture->GetItem(i));
        }
    }
    m_views_stale = false;
}

unsigned CPrxFixtureManager::GetCountAll() const {
    BuildViews();
    return static_cast<unsigned>(m_view_all.size());
}

CPrxFixtureSub* CPrxFixtureManager::GetItemAll(unsigned index) const {
    BuildViews();
    return index < m_view_all.size() ? m_view_all[index] : nullptr;
}

int CPrxFixtureManager::IndexOfAll(const CPrxFixtureSub* sub) const {
    BuildViews();
    const auto found = std::find(m_view_all.begin(), m_view_all.end(), sub);
    return found != m_view_all.end() ? static_cast<int>(found - m_view_all.begin()) : -1;
}

unsigned CPrxFixtureManager::GetCountSubOnly() const {
    BuildViews();
    return static_cast<unsigned>(m_view_subs.size());
}

CPrxFixtureSub* CPrxFixtureManager::GetItemSubOnly(unsigned index) const {
    BuildViews();
    return index < m_view_subs.size() ? m_view_subs[index] : nullptr;
}

int CPrxFixtureManager::IndexOfSubOnly(const CPrxFixtureSub* sub) const {
    BuildViews();
    const auto found = std::find(m_view_subs.begin(), m_view_subs.end(), sub);
    return found != m_view_subs.end() ? static_cast<int>(found - m_view_subs.begin()) : -1;
}

// ---------------------------------------------------------------- label maps

CPrxFixture* CPrxFixtureManager::GetItem(const std::string& label) const {
    if (label.empty()) {
        return nullptr;
    }
    const auto found = m_map_fixture.find(label);
    return found != m_map_fixture.end() ? found->second : nullptr;
}

CPrxFixtureSub* CPrxFixtureManager::GetItemAll(const std::string& label) const {
    if (CPrxFixture* fixture = GetItem(label)) {
        return fixture;
    }
    if (label.empty()) {
        return nullptr;
    }
    const auto found = m_map_sub.find(label);
    return found != m_map_sub.end() ? found->second : nullptr;
}

void CPrxFixtureManager::AddToMap(const std::string& label, CPrxFixture* fixture) {
    if (!label.empty() && fixture != nullptr) {
        // With a repeated label the latest caller takes the entry; RemoveFromMap therefore checks
        // who holds it before it erases anything.
        m_map_fixture[label] = fixture;
    }
}

void CPrxFixtureManager::AddToMap(const std::string& label, CPrxFixtureSub* sub) {
    if (!label.empty() && sub != nullptr) {
        m_map_sub[label] = sub;
    }
}

void CPrxFixtureManager::RemoveFromMap(const std::string& label, CPrxFixture* fixture) {
    const auto found = m_map_fixture.find(label);
    if (found == m_map_fixture.end() || found->second != fixture) {
        return;
    }
    m_map_fixture.erase(found);
    // Another fixture of the same label takes the place, as in the engine.
    for (CPrxFixture* other : m_fixtures) {
        // StoreLabel calls this while the leaving fixture still carries the old label, so it must
        // be passed over or it would be entered again.
        if (other != fixture && other->GetLabel() == label) {
            m_map_fixture.emplace(label, other);
            return;
        }
    }
}

void CPrxFixtureManager::RemoveFromMap(const std::string& label, CPrxFixtureSub* sub) {
    const auto found = m_map_sub.find(label);
    if (found == m_map_sub.end() || found->second != sub) {
        return;
    }
    m_map_sub.erase(found);
    // Another cell of the same label: only a fixture whose label begins the
    // text can hold one.
    for (CPrxFixture* other : m_fixtures) {
        const std::string& own = other->GetLabelRef();
        // The prefix test spares building cell labels for fixtures that cannot match. It is no
        // proof, as "Bar 1" also begins "Bar 10 - [01]", so the full label is compared below. An
        // empty label begins every text and is skipped.
        if (own.empty() || other->GetCount() == 0 || label.compare(0, own.size(), own) != 0) {
            continue;
        }
        for (unsigned i = 0; i < other->GetCount(); ++i) {
            CPrxFixtureSub* cell = other->GetItem(i);
            if (cell != sub && CPrxFixtureSub::CellLabel(own, static_cast<int>(i)) == label) {
                m_map_sub.emplace(label, cell);
                return;
            }
        }
    }
}

// ---------------------------------------------------------------- filter

void CPrxFixtureManager::UpdateListFiltered() {
    std::vector<CPrxFixture*> list;
    list.reserve(GetCount(false));
    for (unsigned i = m_leading; i < m_fixtures.GetCount(); ++i) {
        CPrxFixture* fixture = m_fixtures[i];
        if (GetFilterUniverse(fixture->GetAddress().universe)) {
            list.push_back(fixture);
        }
    }
    SetListFiltered(list);
}

void CPrxFixtureManager::SetListFiltered(const std::vector<CPrxFixture*>& list) {
    // Pruning hides a change from the comparison: when C is removed from A, B, C, the list is
    // already A, B, and the rebuilt one equals it. The flag makes sure observers are still told.
    if (list == m_filtered && !m_filtered_pruned) {
        return;
    }
    m_filtered = list;
    m_filtered_pruned = false;
    Notify(c_code_filtered);
}

void CPrxFixtureManager::ForgetFiltered(const CPrxFixture* fixture) {
    const auto found = std::find(m_filtered.begin(), m_filtered.end(), fixture);
    if (found != m_filtered.end()) {
        m_filtered.erase(found);
        m_filtered_pruned = true;
    }
}

void CPrxFixtureManager::SendFilter(TCmdCommand command, uint32_t value, uint32_t undo) {
    CCmdItem item(TCmdRecepient::FixtureManager, command);
    item.SetArgument1(CArg(static_cast<unsigned>(value)));
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(CArg(static_cast<unsigned>(undo)));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxFixtureManager::ToggleFilterUniverse(unsigned universe) {
    SendFilter(TCmdCommand::ccToggleFilter, universe, universe);
}

// Only a full mask is cleared; a partial or empty one is filled. The undo sets the previous mask,
// so a partial choice comes back.
void CPrxFixtureManager::ToggleAllFilterUniverse() {
    const uint32_t mask = m_filter != c_filter_contains_all_universes ? c_filter_contains_all_universes : 0u;
    SendFilter(TCmdCommand::ccSetFilter, mask, m_filter);
}

void CPrxFixtureManager::AllFilterUniverse() {
    if (m_filter != c_filter_contains_all_universes) {
        SendFilter(TCmdCommand::ccSetFilter, c_filter_contains_all_universes, m_filter);
    }
}

void CPrxFixtureManager::ClearFilterUniverse() {
    if (m_filter != 0u) {
        SendFilter(TCmdCommand::ccSetFilter, 0u, m_filter);
    }
}

// ---------------------------------------------------------------- operations

bool CPrxFixtureManager::IsUser(const CPrxPersonality& personality) {
    const CPrxPersManufacturer* manufacturer = personality.GetManufacturer();
    return manufacturer != nullptr && manufacturer->GetUser();
}

// Positions count patched fixtures, the result counts the whole list. With 2 layers and 5 patched
// fixtures, position 3 gives 5, position 9 is cut to the end and gives 7, and a negative one gives
// 7 as well.
unsigned CPrxFixtureManager::LandingIndex(int position) const {
    if (position < 0) {
        return GetCount(true);
    }
    return m_leading + std::min(static_cast<unsigned>(position), GetCount(false));
}

// Layers do not use up room, and a patch at or over the limit gives 0 rather than a wrapped
// number.
unsigned CPrxFixtureManager::GetRoom() const {
    const unsigned patched = GetCount(false);
    return patched < c_max_fixtures ? c_max_fixtures - patched : 0u;
}

void CPrxFixtureManager::Add(const CPrxPersonality& personality, unsigned count, int position) {
    // The engine refuses what does not fit or does not resolve; an undo
    // recorded for it would remove fixtures that were there before.
    count = std::min(count, GetRoom());
    if (count == 0 || !personality.IsValid()) {
        return;
    }
    CCmdItem item(TCmdRecepient::FixtureManager, TCmdCommand::Add);
    item.SetIndexSub(IsUser(personality) ? 1 : 0);
    item.SetArgument1(CArg(personality.ToString()));
    // The undo is the same Remove for every copy. Three copies at position 3 behind 2 layers land
    // at 5, 6 and 7; removing index 5 three times takes them all, as the next one moves up each
    // time.
    CCmdItem undo(TCmdRecepient::FixtureManager, TCmdCommand::Remove);
    undo.SetArgument1(CArg(LandingIndex(position)));
    CCmdMacro macro;
    for (unsigned k = 0; k < count; ++k) {
        item.SetIndex(position >= 0 ? position + static_cast<int>(k) : position);
        macro.Add(item);
        macro.AddUndo(undo);
    }
    Send(macro);
}

void CPrxFixtureManager::Add(const CPrxClipboard* clipboard, unsigned position) {
    if (clipboard == nullptr) {
        return;
    }
    // A position that does not fit an int, such as 0xFFFFFFFF, becomes -1 and means the end.
    const int at = position > 0x7FFFFFFFu ? -1 : static_cast<int>(position);
    CCmdItem undo(TCmdRecepient::FixtureManager, TCmdCommand::Remove);
    undo.SetArgument1(CArg(LandingIndex(at)));
    CCmdMacro macro;
    unsigned room = GetRoom();
    int k = 0;
    for (unsigned i = 0; i < clipboard->GetCount() && room != 0; ++i) {
        const CPrxClip clip = clipboard->GetItem(i);
        if (clip.GetType() != ctFixture) {
            continue;
        }
        const CPrxClipFixture fixture = clip.GetFixture();
        const CPrxPersonality& personality = fixture.GetPersonality();
        if (!personality.IsValid()) {
            continue;
        }
        // Each snapshot before the next position keeps the clipboard's order.
        CCmdItem item(TCmdRecepient::FixtureManager, TCmdCommand::Add);
        item.SetIndex(at >= 0 ? at + k : at);
        item.SetIndexSub(IsUser(personality) ? 1 : 0);
        item.SetArgument1(CArg(personality.ToString()));
        item.SetArgument2(CArg(fixture.GetPropertiesString()));
        macro.Add(item);
        macro.AddUndo(undo);
        // Only clips that are sent advance k and use up room: a fixture, a clip of another kind
        // and a second fixture, pasted at position 4, go to 4 and 5.
        ++k;
        --room;
    }
    Send(macro);
}

void CPrxFixtureManager::Remove(CPrxFixture* fixture) {
    if (fixture != nullptr) {
        Remove(std::vector<CPrxFixture*>{fixture});
    }
}

// With 2 layers, removing list entries 3 and 5 sends Remove 5, then Remove 3. The undo adds at 1
// and then at 3, since Remove counts the whole list and Add the patched fixtures only; with the
// first one back, the second stands at 5 again.
void CPrxFixtureManager::Remove(const std::vector<CPrxFixture*>& fixtures) {
    // Each patched fixture once, with its position before any removal.
    std::vector<std::pair<int, CPrxFixture*>> removed;
    for (CPrxFixture* fixture : fixtures) {
        const int at = IndexOf(fixture);
        const bool listed =
            std::any_of(removed.begin(), removed.end(), [&](const auto& entry) { return entry.second == fixture; });
        // The cast matters: an index of -1 compared as unsigned would pass. Matrix layers fail the
        // test, so they are not removed.
        if (at >= static_cast<int>(m_leading) && !listed) {
            removed.emplace_back(at, fixture);
        }
    }
    std::sort(removed.begin(), removed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    CCmdMacro macro;
    // By position, as labels may repeat; highest first, so that each
    // position still names its fixture.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
        CCmdItem item(TCmdRecepient::FixtureManager, TCmdCommand::Remove);
        item.SetArgument1(CArg(static_cast<unsigned>(it->first)));
        macro.Add(item);
    }
    // Re-added from the lowest old position up, each lands where it stood,
    // so that its patch data reaches it at its old index.
    for (const auto& [at, fixture] : removed) {
        const CPrxPersonality personality = fixture->GetPersonality();
        CCmdItem undo(TCmdRecepient::FixtureManager, TCmdCommand::Add);
        undo.SetIndex(at - static_cast<int>(m_leading));
        undo.SetIndexSub(IsUser(personality) ? 1 : 0);
        undo.SetArgument1(CArg(personality.ToString()));
        macro.AddUndo(undo);
        fixture->AddUndos(macro);
    }
    Send(macro);
}

// Goes through Remove as one macro, so the undo items for the whole patch stand together; matrix
// layers stay.
void CPrxFixtureManager::Clear() {
    std::vector<CPrxFixture*> fixtures;
    for (unsigned i = m_leading; i < m_fixtures.GetCount(); ++i) {
        fixtures.push_back(m_fixtures[i]);
    }
    Remove(fixtures);
}

// Moving entry 4 by 2 sends index 4 with 2; the undo names the place it went to, index 6 with -2.
// The index counts the whole list, unlike the position given to Add.
void CPrxFixtureManager::Move(const CPrxFixture* fixture, int offset) {
    const int at = IndexOf(fixture);
    if (at < 0) {
        return;
    }
    CCmdItem item(TCmdRecepient::FixtureManager, TCmdCommand::Move);
    item.SetIndex(at);
    item.SetArgument1(CArg(static_cast<float>(offset)));
    CCmdMacro macro;
    macro.Add(item);
    item.SetIndex(at + offset);
    item.SetArgument1(CArg(static_cast<float>(-offset)));
    macro.AddUndo(item);
    Send(macro);
}
