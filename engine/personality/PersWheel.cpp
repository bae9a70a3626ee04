/*
 * Keeps a wheel's own ranges and its slots in two owning lists and derives the used channel
 * offsets, the channel count and the unclaimed DMX values from them. The derived data is lazy: an
 * edit sets stale flags and passes the news up to the owner, and the next query rebuilds what it
 * needs. Commands enter through Receive, which handles those for the wheel in Process and hands
 * the others down to one slot or range. Edits that are not quiet also mark the wheel modified and
 * report to the mirror. Finalize comes after the layout is settled, because a later rebuild drops
 * the cuts it made.
 */
#include "engine/personality/PersWheel.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "base/Tvar.h"
#include "engine/personality/GoboManager.h"
#include "engine/personality/PersArgument.h"
#include "engine/personality/PersPath.h"
#include "engine/personality/PersRange.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersSub.h"
#include "engine/personality/PersXml.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>

namespace {

// Bounds a move in both directions; MoveItem ignores a larger request instead of shortening it to
// this many steps.
constexpr int c_max_steps = 511;
// Indices and steps arrive as floats; anything beyond this is no position.
constexpr int c_max_wheel_argument = 1 << 24;

// Without a manager the result is a null gobo, so a wheel can be built and edited with no gobo
// library behind it.
CGobo* DefaultGobo(const CGoboManager* manager) {
    return manager != nullptr ? manager->GetItemDefault() : nullptr;
}

CGobo* FindGobo(const CGoboManager* manager, const std::string& tag) {
    return manager != nullptr ? manager->GetItemGobo(tag) : nullptr;
}

// Types that continue the wheel's last channel when added from the editor.
bool InheritsOffset(TRangeType type) {
    switch (type) {
    case rtOn:
    case rtOff:
    case rtReserved:
    case rtClosed:
    case rtRandom:
    case rtLinear:
    case rtPulse:
    case rtIndexMsb:
    case rtRotateCw:
    case rtRotateCcw:
    case rtScroll:
        return true;
    default:
        return false;
    }
}

// How an idle range i lies against a range r on the same channel.
enum TRangeSituation { rsApart = 1, rsInside = 2, rsMinIn = 3, rsMaxIn = 4, rsCovered = 5, rsOtherChannel = 6 };

// The result is named from the side of i. With i as 0 to 255, an r of 10 to 19 gives rsInside, 0
// to 9 gives rsMinIn, and 200 to 255 gives rsMaxIn. Both ends are tested together first, since a
// covered range would otherwise pass for rsMinIn.
TRangeSituation GetRangeSituation(const CDmxRange& i, const CDmxRange& r) {
    if (r.GetOffset() != i.GetOffset()) {
        return rsOtherChannel;
    }
    const bool min_in = r.InRange(i.GetMin());
    const bool max_in = r.InRange(i.GetMax());
    if (min_in && max_in) {
        return rsCovered;
    }
    if (min_in) {
        return rsMinIn;
    }
    if (max_in) {
        return rsMaxIn;
    }
    // With neither end of i in r, the two can still overlap if r lies wholly between the ends of
    // i, which leaves a piece on both sides.
    if (i.GetMin() < r.GetSmallest() && i.GetMax() > r.GetBiggest()) {
        return rsInside;
    }
    return rsApart;
}

// Cuts r out of the idle ranges, visiting them from the last to the first;
// pieces split off during the pass are not visited.
void CutRange(std::vector<CDmxRange>& idle, const CDmxRange& r) {
    // Counting down lets pieces be appended and entries be erased without skipping one that still
    // has to be visited.
    for (size_t k = idle.size(); k-- > 0;) {
        CDmxRange& i = idle[k];
        switch (GetRangeSituation(i, r)) {
        case rsCovered: {
            // Every equal entry goes; those behind k were visited already.
            const CDmxRange gone = i;
            const size_t below =
                static_cast<size_t>(std::count(idle.begin(), idle.begin() + static_cast<std::ptrdiff_t>(k), gone));
            idle.erase(std::remove(idle.begin(), idle.end(), gone), idle.end());
            // Erasing equal entries in front of k shifts the rest down. For A, B, A with k at 2,
            // one A lies below, so k becomes 1 and the next pass visits B at index 0.
            k -= below;
            break;
        }
        case rsMinIn:
            // The maximum of i lies above r here, so the new minimum cannot pass it: 0 to 255 cut
            // by 0 to 127 leaves 128 to 255.
            i.SetMin(r.GetBiggest() + 1);
            break;
        case rsMaxIn:
            i.SetMax(r.GetSmallest() - 1);
            break;
        case rsInside: {
            // The upper piece is copied and i shortened before push_back, which may move the
            // elements and leave the reference i dangling. For 0 to 255 cut by 10 to 19, i becomes
            // 0 to 9 and 20 to 255 is appended. The new piece starts beyond r, so this pass need
            // not visit it.
            CDmxRange upper = i;
            upper.SetMin(r.GetBiggest() + 1);
            i.SetMax(r.GetSmallest() - 1);
            idle.push_back(upper);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

// The owner and both managers are borrowed pointers that the destructor leaves alone. The owner
// may be null, in which case the wheel has no index and passes nothing up.
CPersWheel::CPersWheel(CPersSub* owner, TPart part, TCmdRecepient kind, CColourManager* colour_manager,
                       CGoboManager* gobo_manager)
    : CEnginePart(owner, kind), CBasePersonalityWheel(part), m_gobo_manager(gobo_manager), m_owner(owner),
      m_colour_manager(colour_manager) {}

// The lists are emptied in the body, while the other members still exist. The offset set and its
// stale flags are declared after the lists and would otherwise be destroyed before the slots and
// ranges.
CPersWheel::~CPersWheel() {
    DeleteSlots();
    DeleteRanges();
}

void CPersWheel::DeleteSlots() {
    m_slots.ClearReverse();
}

// Unlike ClearRanges, this marks nothing stale and reports nothing, so a caller that goes on using
// the wheel must call MarkDerivedStale itself.
void CPersWheel::DeleteRanges() {
    m_ranges.ClearReverse();
}

CPersWheel& CPersWheel::operator=(const CPersWheel& other) {
    if (&other == this) {
        return *this;
    }
    DeleteSlots();
    for (const CPersSlot* source : other.m_slots) {
        // The slot is added without a range, gobo or facet of its own, because the assignment that
        // follows fills it from the source.
        CPersSlot* slot = AddSlot(true, -1, false);
        *slot = *source;
    }
    // Partners are not taken over from the source; they have to be registered again with AddCoop
    // after an assignment.
    m_coop.clear();
    // The part must be in place before the ranges are added, since AddRange chooses the kept type
    // by it.
    m_part = other.m_part;
    m_label = other.m_label;
    m_time = other.m_time;
    DeleteRanges();
    // Needed even though AddRange does the same: a source without ranges never enters the loop,
    // and the offsets of the deleted ranges would stay in the cache.
    MarkDerivedStale();
    for (const CPersRange* range : other.m_ranges) {
        AddRange(range->GetDmxRange(), true);
    }
    InvalidateDigest();
    Notify(ncAll);
    return *this;
}

// ---------------------------------------------------------------- queries

CPersRange* CPersWheel::GetItemRange(unsigned index) const {
    return m_ranges.GetItem(index);
}

CDmxRange CPersWheel::GetItemDmxRange(unsigned index) const {
    return index < m_ranges.size() ? m_ranges[index]->GetDmxRange() : CDmxRange();
}

CDmxRange CPersWheel::GetItemDmxRange(TRangeType type, unsigned n) const {
    // GetCountIdle rebuilds a stale list before it returns, so the index into m_idle is checked
    // against current data.
    if (type == rtIdle && n < GetCountIdle()) {
        return m_idle[n];
    }
    for (const CPersRange* range : m_ranges) {
        // The counter drops only on a range of the right type. With n at 1, the first match lowers
        // it to 0 and the second match is returned.
        if (range->GetType() == type && n-- == 0) {
            return range->GetDmxRange();
        }
    }
    return CDmxRange();
}

int CPersWheel::IndexOf(const CPersRange* range) const {
    return m_ranges.IndexOf(range);
}

CPersSlot* CPersWheel::GetItemSlot(unsigned index) const {
    return m_slots.GetItem(index);
}

int CPersWheel::IndexOf(const CPersSlot* slot) const {
    return m_slots.IndexOf(slot);
}

CPersSlot* CPersWheel::GetItemSlotArgument(const CArg& arg) const {
    for (CPersSlot* slot : m_slots) {
        if (slot->GetArgument() == arg) {
            return slot;
        }
    }
    return nullptr;
}

unsigned CPersWheel::GetCountSlotReported() const {
    return m_part == ptMacro ? GetCountRange(rtOn) : GetCountSlot();
}

unsigned CPersWheel::GetCountRange(TRangeType type) const {
    // Idle ranges are derived and live outside m_ranges, so they are counted from their own list.
    if (type == rtIdle) {
        return GetCountIdle();
    }
    return static_cast<unsigned>(
        std::count_if(m_ranges.begin(), m_ranges.end(), [type](const CPersRange* r) { return r->GetType() == type; }));
}

bool CPersWheel::GetSlotsHave(TRangeType type) const {
    return std::any_of(m_slots.begin(), m_slots.end(), [type](const CPersSlot* s) { return s->GetCount(type) != 0; });
}

// A change inside a slot or range counts as a change of the wheel, even while the wheel's own flag
// is clear.
bool CPersWheel::GetModified() const {
    return m_modified || std::any_of(m_slots.begin(), m_slots.end(), [](auto* s) { return s->GetModified(); }) ||
           std::any_of(m_ranges.begin(), m_ranges.end(), [](auto* r) { return r->GetModified(); });
}

int CPersWheel::GetIndex() const {
    return m_owner != nullptr ? m_owner->IndexOf(this) : -1;
}

// ---------------------------------------------------------------- derived data

void CPersWheel::RebuildOffsets() const {
    m_offsets.clear();
    for (const CPersSlot* slot : m_slots) {
        for (unsigned i = 0; i < slot->GetCountRange(); ++i) {
            m_offsets.insert(slot->GetItem(i)->GetOffset());
        }
    }
    for (const CPersRange* range : m_ranges) {
        m_offsets.insert(range->GetOffset());
    }
    m_offsets_stale = false;
}

// The offset queries share one cached set that is rebuilt on first use after a change. Code that
// moves a range to another channel must reach InvalidateCountChannel, or these queries go on
// answering from the old set.
bool CPersWheel::IsOffsetUsed(unsigned offset) const {
    if (m_offsets_stale) {
        RebuildOffsets();
    }
    return m_offsets.count(offset) != 0;
}

bool CPersWheel::IsOffsetUsed(const std::set<unsigned>& offsets) const {
    if (m_offsets_stale) {
        RebuildOffsets();
    }
    return std::any_of(offsets.begin(), offsets.end(), [this](unsigned o) { return m_offsets.count(o) != 0; });
}

void CPersWheel::GetOffsets(std::set<unsigned>& offsets) const {
    if (m_offsets_stale) {
        RebuildOffsets();
    }
    offsets = m_offsets;
}

int CPersWheel::GetMaxOffsets() const {
    if (m_offsets_stale) {
        RebuildOffsets();
    }
    // The set is sorted, so its last element is the highest offset.
    return m_offsets.empty() ? -1 : static_cast<int>(*m_offsets.rbegin());
}

void CPersWheel::CalculateCountChannel() {
    const int highest = GetMaxOffsets();
    m_count_stale = false;
    // The owner is told only when the highest offset differs from the stored one; a change that
    // leaves it alone, such as a second range on the same channel, stops here.
    if (highest != m_highest_offset) {
        m_highest_offset = highest;
        if (m_owner != nullptr) {
            m_owner->InvalidateCountChannel();
        }
    }
}

unsigned CPersWheel::GetCountChannel() {
    if (m_count_stale) {
        CalculateCountChannel();
    }
    // Offsets count from 0, so a highest offset of 3 means four channels, and -1, which stands for
    // no offset at all, gives 0.
    return static_cast<unsigned>(m_highest_offset + 1);
}

void CPersWheel::InvalidateCountChannel() {
    // These two flags are set on every call, because the offsets and idle ranges may have been
    // rebuilt while the count was still stale. The owner is told only on the change from fresh to
    // stale, which keeps a series of edits from sending the same notice again and again.
    m_offsets_stale = true;
    m_idle_stale = true;
    if (!m_count_stale) {
        m_count_stale = true;
        if (m_owner != nullptr) {
            m_owner->InvalidateCountChannel();
        }
    }
}

void CPersWheel::MarkDerivedStale() {
    InvalidateCountChannel();
    InvalidateDigest();
}

// Starts with the full span 0 to 255 for each used channel and cuts out what the own ranges and
// the slots' ranges claim. If a channel has an own range 0 to 9 and a slot range 20 to 255, the
// first cut leaves 10 to 255 and the second 10 to 19. Split pieces go to the end, so the list is
// not sorted by value.
void CPersWheel::CalculateIdleRanges() const {
    m_idle_stale = false;
    m_idle.clear();
    if (m_offsets_stale) {
        RebuildOffsets();
    }
    for (unsigned offset : m_offsets) {
        m_idle.emplace_back(rtIdle, offset, 0, 255);
    }
    for (const CPersRange* range : m_ranges) {
        CutRange(m_idle, range->GetDmxRange());
    }
    for (const CPersSlot* slot : m_slots) {
        for (unsigned i = 0; i < slot->GetCountRange(); ++i) {
            CutRange(m_idle, slot->GetItem(i)->GetDmxRange());
        }
    }
}

unsigned CPersWheel::GetCountIdle() const {
    if (m_idle_stale) {
        CalculateIdleRanges();
    }
    return static_cast<unsigned>(m_idle.size());
}

CDmxRange CPersWheel::GetItemIdle(unsigned index) const {
    return index < GetCountIdle() ? m_idle[index] : CDmxRange();
}

// A stale list is rebuilt before the cut, since a later rebuild would start from this wheel's own
// data and lose it. For the same reason the cut lasts only until this wheel's next layout change.
void CPersWheel::ProcessRange(const CDmxRange& range) {
    if (m_idle_stale) {
        CalculateIdleRanges();
    }
    CutRange(m_idle, range);
}

// Null, the wheel itself and a wheel already listed are ignored, so Finalize visits each partner
// once. The pointer is not owned and must be taken out with RemoveCoop or ClearCoop before that
// wheel is destroyed.
void CPersWheel::AddCoop(CPersWheel* wheel) {
    if (wheel == nullptr || wheel == this || std::find(m_coop.begin(), m_coop.end(), wheel) != m_coop.end()) {
        return;
    }
    m_coop.push_back(wheel);
}

// Works in one direction: the partners lose this wheel's ranges from their idle lists, while this
// wheel's own list is merely brought up to date. For a mutual effect both wheels must list each
// other and both must be finalized.
void CPersWheel::Finalize() {
    if (m_idle_stale) {
        CalculateIdleRanges();
    }
    for (CPersWheel* wheel : m_coop) {
        for (const CPersRange* range : m_ranges) {
            wheel->ProcessRange(range->GetDmxRange());
        }
    }
}

// ---------------------------------------------------------------- editing

unsigned CPersWheel::MaximumAllowed(TRangeType type) {
    switch (type) {
    case rtOn:
    case rtOff:
    case rtIdle:
    case rtReserved:
    case rtClosed:
        return 256;
    default:
        // Also beyond the table: such a number names no type.
        return type < rtUnknown ? 1 : 0;
    }
}

TRangeType CPersWheel::KeptRangeType(TPart part, TRangeType type) {
    if (part == ptShutter && type == rtControl) {
        return rtLinear;
    }
    if (part == ptShutter && type == rtOn) {
        return rtClosed;
    }
    return type;
}

// Returns null when the wheel already holds as many ranges of the type as MaximumAllowed permits.
// Otherwise the list owns the new range, and the returned pointer is good until that range is
// removed.
CPersRange* CPersWheel::AddRange(const CDmxRange& range, bool quiet) {
    CDmxRange copy = range;
    // Quiet adds (loads and copies) keep the channel a range comes with, a
    // Macro wheel's On ranges too; only edits follow the last range below.
    copy.SetType(KeptRangeType(m_part, copy.GetType()));
    // Judged by the type as asked for, before the shutter's renaming.
    if (GetCountRange(range.GetType()) >= MaximumAllowed(range.GetType())) {
        return nullptr;
    }
    if (InheritsOffset(copy.GetType()) && !m_ranges.empty() && !quiet) {
        // If the last range is on channel 5, a new rtRandom range goes to channel 5 whatever
        // offset came with it. Types that InheritsOffset does not name keep the offset they were
        // given.
        copy.SetOffset(static_cast<int>(m_ranges.back()->GetOffset()));
    }
    CPersRange* added = m_ranges.Add(std::make_unique<CPersRange>(this, GetRecepientRange(), copy));
    MarkDerivedStale();
    if (!quiet) {
        UpdateProxy(TCmdCommand::ccGetCountRange, CArg(GetCountRange()));
        SetModified(true);
    }
    return added;
}

// A pointer that is not in the list is ignored. After a successful call the range is destroyed, so
// the caller's pointer must not be used again.
void CPersWheel::RemoveRange(const CPersRange* range, bool quiet) {
    const int index = IndexOf(range);
    if (index < 0) {
        return;
    }
    // Out of the list before it goes, so that its release names no index.
    m_ranges.Take(static_cast<size_t>(index)).reset();
    MarkDerivedStale();
    if (!quiet) {
        UpdateProxy(TCmdCommand::ccGetCountRange, CArg(GetCountRange()));
        SetModified(true);
    }
}

void CPersWheel::ClearRanges(bool quiet) {
    if (m_ranges.empty()) {
        return;
    }
    while (!m_ranges.empty()) {
        // Each removal is quiet, so clearing many ranges sends one report with the final count
        // instead of one per range.
        RemoveRange(m_ranges.back(), true);
    }
    if (!quiet) {
        SetModified(true);
        UpdateProxy(TCmdCommand::ccGetCountRange, CArg(0u));
    }
}

CPersSlot* CPersWheel::AddSlot(bool quiet, int position, bool with_range) {
    auto made = std::make_unique<CPersSlot>(this, m_gobo_manager, m_colour_manager, GetRecepientSlot(), m_part);
    CPersSlot* slot = made.get();
    // A position inside the list inserts before the slot there; -1 or anything past the end
    // appends.
    if (position >= 0 && static_cast<size_t>(position) < m_slots.size()) {
        m_slots.Insert(static_cast<size_t>(position), std::move(made));
    } else {
        m_slots.Add(std::move(made));
    }
    MarkDerivedStale();
    if (!quiet) {
        UpdateProxy(TCmdCommand::ccGetCountSlot, CArg(GetCountSlotReported()));
        SetModified(true);
    }
    // Loading and copying leave here with an empty slot, which they fill themselves; the range,
    // gobo and facet defaults below are for new slots.
    if (!with_range) {
        return slot;
    }
    if (m_slots.size() == 1) {
        slot->AddRange(rtOn, -1, false);
    } else {
        // The stale mark set above makes this rebuild the idle list first. If the only other slot
        // claims 0 to 9 on its channel, the new one is offered 10 to 255.
        CDmxRange range = GetItemIdle(0);
        range.SetType(rtOn);
        const CPersRange* first = m_slots.front()->GetItem(0);
        range.SetOffset(first != nullptr ? static_cast<int>(first->GetOffset()) : 0);
        slot->AddRange(range, -1, false);
        // The idle range just handed out now belongs to the slot, so the next query must not offer
        // it again.
        m_idle_stale = true;
    }
    if (m_part == ptGobo) {
        if (m_slots.size() == 1) {
            slot->SetGobo(DefaultGobo(m_gobo_manager), false);
        } else {
            char tag[16];
            // The number follows the slot count, not the insert position: the second slot asks for
            // NO_01 and the twelfth for NO_11. The first slot took the default gobo above.
            std::snprintf(tag, sizeof tag, "NO_%02u", static_cast<unsigned>(m_slots.size() - 1));
            slot->SetGobo(FindGobo(m_gobo_manager, tag), false);
        }
    } else if (m_part == ptPrism && m_slots.size() >= 2) {
        // The count already includes the new slot, so the second slot gets 3 facets and the third
        // 4; the first is left as constructed.
        slot->SetFacet(static_cast<unsigned>(m_slots.size()) + 1, false);
    }
    return slot;
}

void CPersWheel::RemoveSlot(const CPersSlot* slot, bool quiet) {
    const int index = IndexOf(slot);
    if (index < 0) {
        return;
    }
    // Out of the list before it goes, so that its release names no index.
    m_slots.Take(static_cast<size_t>(index)).reset();
    MarkDerivedStale();
    if (!quiet) {
        UpdateProxy(TCmdCommand::ccGetCountSlot, CArg(GetCountSlotReported()));
    }
    SetModified(true);
}

void CPersWheel::ClearSlots(bool quiet) {
    if (m_slots.empty()) {
        return;
    }
    while (!m_slots.empty()) {
        RemoveSlot(m_slots.back(), true);
    }
    if (!quiet) {
        SetModified(true);
        UpdateProxy(TCmdCommand::ccGetCountSlot, CArg(GetCountSlotReported()));
    }
}

// Swaps the item with its neighbour once per step, so the others keep their order: A moved by 2 in
// A, B, C, D gives B, C, A, D. A move that runs into an end stops there and still counts. The
// result is false if nothing changed place, and then the callers neither mark nor report.
template <class T> bool CPersWheel::MoveItem(COwningList<T, olgNamed>& list, const T* item, int steps) {
    if (item == nullptr || steps == 0 || steps < -c_max_steps || steps > c_max_steps) {
        return false;
    }
    int position = list.IndexOf(item);
    if (position < 0) {
        return false;
    }
    bool moved = false;
    const int last = static_cast<int>(list.size()) - 1;
    for (int n = steps > 0 ? steps : -steps; n > 0; --n) {
        const int target = steps > 0 ? position + 1 : position - 1;
        if (target < 0 || target > last) {
            break;
        }
        list.Swap(static_cast<size_t>(position), static_cast<size_t>(target));
        position = target;
        moved = true;
    }
    if (moved) {
        // Order is part of the digest but not of the set of used offsets, so the channel data can
        // stay as it is.
        InvalidateDigest();
    }
    return moved;
}

void CPersWheel::Move(const CPersRange* range, int steps) {
    if (MoveItem(m_ranges, range, steps)) {
        SetModified(true);
        UpdateProxy(TCmdCommand::ccGetCountRange, CArg(GetCountRange()));
    }
}

void CPersWheel::Move(const CPersSlot* slot, int steps) {
    if (MoveItem(m_slots, slot, steps)) {
        SetModified(true);
        UpdateProxy(TCmdCommand::ccGetCountSlot, CArg(GetCountSlotReported()));
    }
}

// An equal label returns early, so setting it again neither marks the wheel modified nor reports
// to the mirror.
void CPersWheel::SetLabel(const std::string& label, bool quiet) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    InvalidateDigest();
    if (!quiet) {
        UpdateProxy(TCmdCommand::GetLabel, CArg(m_label));
        SetModified(true);
    }
}

void CPersWheel::SetTime(float seconds, bool quiet) {
    if (seconds == m_time) {
        return;
    }
    m_time = seconds;
    InvalidateDigest();
    if (!quiet) {
        UpdateProxy(TCmdCommand::ccGetTime, CArg(m_time));
        SetModified(true);
    }
}

void CPersWheel::SetModified(bool modified) {
    SetModifiedTree(m_modified, m_owner, modified, m_slots, m_ranges);
}

// ---------------------------------------------------------------- engine and mirror

TCmdRecepient CPersWheel::GetRecepientSlot() const {
    switch (GetRecipient()) {
    case TCmdRecepient::PersModeWheel:
        return TCmdRecepient::PersModeSlot;
    case TCmdRecepient::PersModelSubWheel:
        return TCmdRecepient::PersModelSubSlot;
    case TCmdRecepient::PersModeSubWheel:
        return TCmdRecepient::PersModeSubSlot;
    default:
        return TCmdRecepient::PersModelSlot;
    }
}

TCmdRecepient CPersWheel::GetRecepientRange() const {
    switch (GetRecipient()) {
    case TCmdRecepient::PersModeWheel:
        return TCmdRecepient::PersModeRange;
    case TCmdRecepient::PersModelSubWheel:
        return TCmdRecepient::PersModelSubRange;
    case TCmdRecepient::PersModeSubWheel:
        return TCmdRecepient::PersModeSubRange;
    default:
        return TCmdRecepient::PersModelRange;
    }
}

// The level rises by one for a mode and by one for a sub: 3 for a plain model wheel, 4 with one of
// them, 5 with both. The range cases in Receive read their position at matching depths, so a
// change here has to be made there too.
unsigned CPersWheel::GetSlotLevel() const {
    switch (GetRecipient()) {
    case TCmdRecepient::PersModeWheel:
    case TCmdRecepient::PersModelSubWheel:
        return 4;
    case TCmdRecepient::PersModeSubWheel:
        return 5;
    default:
        return 3;
    }
}

unsigned CPersWheel::SetIndex(CCmdItem& item) const {
    return SetPathBelow(m_owner, GetIndex(), item, 1);
}

void CPersWheel::UpdateProxy(TCmdCommand command, const CArg& arg) {
    ReportOnPath(*this, command, arg);
}

void CPersWheel::Notify(unsigned code) {
    if (m_owner != nullptr) {
        ReportOnPath(*this, TCmdCommand::Notify, CArg(code));
    }
}

// The digest depends on the order of slots and ranges as well as on their content. A setter for
// anything hashed here must call InvalidateDigest, as SetLabel and SetTime do.
CDigest CPersWheel::CalculateDigest() const {
    CHash hash;
    hash.Input(static_cast<int>(m_part));
    hash.Input(m_label);
    hash.Input(m_time);
    for (CPersSlot* slot : m_slots) {
        hash.Input(slot->GetDigest());
    }
    for (CPersRange* range : m_ranges) {
        hash.Input(range->GetDigest());
    }
    return hash.Get();
}

void CPersWheel::Receive(const CCmdItem& item) {
    int position = -1;
    switch (item.GetRecepient()) {
    case TCmdRecepient::PersModelWheel:
    case TCmdRecepient::PersModeWheel:
    case TCmdRecepient::PersModelSubWheel:
    case TCmdRecepient::PersModeSubWheel:
        Process(item);
        return;
    case TCmdRecepient::PersModelSlot:
    case TCmdRecepient::PersModeSlot:
    case TCmdRecepient::PersModelSubSlot:
    case TCmdRecepient::PersModeSubSlot:
    case TCmdRecepient::PersModelSlotRange:
    case TCmdRecepient::PersModeSlotRange:
    case TCmdRecepient::PersModelSubSlotRange:
    case TCmdRecepient::PersModeSubSlotRange:
    case TCmdRecepient::PersModelSlotColour:
    case TCmdRecepient::PersModeSlotColour:
    case TCmdRecepient::PersModelSubSlotColour:
    case TCmdRecepient::PersModeSubSlotColour:
        // Messages for a slot's ranges or colour also go to the slot, found by the slot's level; a
        // position outside the list drops the message.
        position = ReadIndex(item, GetSlotLevel());
        if (position >= 0 && static_cast<size_t>(position) < m_slots.size()) {
            m_slots[static_cast<size_t>(position)]->Receive(item);
        }
        return;
    case TCmdRecepient::PersModelRange:
        position = item.GetIndexSubSubSub();
        break;
    case TCmdRecepient::PersModeRange:
    case TCmdRecepient::PersModelSubRange:
        position = item.GetIndexSubSubSubSub();
        break;
    case TCmdRecepient::PersModeSubRange:
        position = item.GetIndexSubSubSubSubSub();
        break;
    default:
        return;
    }
    if (position >= 0 && static_cast<size_t>(position) < m_ranges.size()) {
        m_ranges[static_cast<size_t>(position)]->Receive(item);
    }
}

void CPersWheel::Process(const CCmdItem& item) {
    CCmdMacro replies;
    // The mirror tables get the first chance; the switch below sees only commands that they did
    // not take.
    if (MirrorAsks().AnswerOrRow(MirrorTable(), *this, item, replies)) {
        SendRepliesAndDigest(item, replies);
        return;
    }
    // Copying the item keeps its address and command for the answer; the arguments are cleared so
    // that the request's values are not echoed.
    CCmdItem reply(item);
    reply.ClearArguments();
    const CArg arg1 = item.GetArgument1();
    const CArg arg2 = item.GetArgument2();
    unsigned value = 0;
    int steps = 0;
    int index = 0;
    switch (item.GetCommand()) {
    case TCmdCommand::SetLabel: {
        std::string label;
        if (ReadArgString(arg1, label)) {
            SetLabel(label, false);
        }
        break;
    }
    case TCmdCommand::ccMoveRange:
        if (ReadArgInteger(arg1, c_max_wheel_argument, steps) && ReadArgInteger(arg2, c_max_wheel_argument, index) &&
            index >= 0) {
            Move(GetItemRange(static_cast<unsigned>(index)), steps);
        }
        break;
    case TCmdCommand::ccMoveSlot:
        if (ReadArgInteger(arg1, c_max_wheel_argument, steps) && ReadArgInteger(arg2, c_max_wheel_argument, index) &&
            index >= 0) {
            Move(GetItemSlot(static_cast<unsigned>(index)), steps);
        }
        break;
    case TCmdCommand::ccGetPart:
        reply.SetArgument1(CArg(static_cast<unsigned>(m_part)));
        reply.SetArgument2(CArg(GetCountSlotReported()));
        replies.Add(reply);
        break;
    case TCmdCommand::ccAddSlot: {
        switch (GetRecipient()) {
        case TCmdRecepient::PersModelWheel:
        case TCmdRecepient::PersModeWheel:
        case TCmdRecepient::PersModelSubWheel:
        case TCmdRecepient::PersModeSubWheel:
            break;
        default:
            return;
        }
        // The first argument has two uses: a bool says whether the slot gets a range, and a number
        // is the range's minimum. With 10 and 19 the slot is added with a range that is then set
        // to 10 to 19.
        const bool with_range = arg1.GetType() == arBool ? static_cast<bool>(arg1) : true;
        CPersSlot* slot = AddSlot(false, ReadIndex(item, GetSlotLevel()), with_range);
        CPersRange* range = slot->GetItem(0);
        unsigned max = 0;
        if (ReadArgUnsigned(arg1, value) && range != nullptr) {
            // Only the low eight bits are kept, so 300 becomes 44.
            range->SetMin(static_cast<unsigned char>(value & 0xFFu));
            if (ReadArgUnsigned(arg2, max)) {
                range->SetMax(static_cast<unsigned char>(max & 0xFFu));
            }
        }
        break;
    }
    case TCmdCommand::ccRemoveSlot:
        if (ReadArgUnsigned(arg1, value)) {
            RemoveSlot(GetItemSlot(value), false);
        }
        break;
    case TCmdCommand::ccClearSlots:
        ClearSlots(false);
        break;
    case TCmdCommand::ccClearRanges:
        ClearRanges(false);
        break;
    case TCmdCommand::ccAddRange:
        if (arg1.GetType() == arRange) {
            AddRange(static_cast<CDmxRange>(arg1), false);
        } else if (ReadArgUnsigned(arg1, value)) {
            // An unknown number is refused by AddRange.
            CDmxRange range(value <= rtUnknown ? static_cast<TRangeType>(value) : rtUnknown);
            // Suggests the first channel behind those in use: 5 if the highest is 4, and 0 on an
            // empty wheel, where GetMaxOffsets gives -1. AddRange replaces it with the last
            // range's channel for types that inherit their offset.
            range.SetOffset(GetMaxOffsets() + 1);
            if (m_part == ptShutter && range.GetType() == rtLinear) {
                // Keeps value 0 out of a linear shutter range.
                range.SetMin(1);
            }
            AddRange(range, false);
        }
        break;
    case TCmdCommand::ccRemoveRange:
        if (ReadArgUnsigned(arg1, value)) {
            RemoveRange(GetItemRange(value), false);
        }
        break;
    case TCmdCommand::ccGetCountRange:
        reply.SetArgument1(CArg(GetCountRange()));
        replies.Add(reply);
        break;
    case TCmdCommand::ccGetCountSlot:
        reply.SetArgument1(CArg(GetCountSlotReported()));
        replies.Add(reply);
        break;
    case TCmdCommand::ccSetTime: {
        float time = 0.0f;
        if (ReadArgFloat(arg1, time)) {
            SetTime(time, false);
        }
        break;
    }
    case TCmdCommand::ccSetOffsetAllSlots:
        if (ReadArgUnsigned(arg1, value)) {
            for (CPersSlot* slot : m_slots) {
                slot->SetOffsetAllRanges(value);
            }
        }
        break;
    case TCmdCommand::ccSetOffsetAllRanges:
        if (ReadArgUnsigned(arg1, value)) {
            for (CPersRange* range : m_ranges) {
                range->SetOffset(value, false);
            }
        }
        break;
    default:
        break;
    }
    // Commands that matched no case or had unreadable arguments also end here, with no replies
    // collected.
    SendRepliesAndDigest(item, replies);
}

// ---------------------------------------------------------------- file

void CPersWheel::Load(TiXmlNode* node) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* label = element->Attribute("label"); label != nullptr && m_part == ptCustom) {
        SetLabel(label, true);
    }
    switch (m_part) {
    case ptLamp:
    case ptReset:
    case ptLad:
    case ptStandAlone:
    case ptDisplay:
        // Starting from m_time gives the read a defined value, and the time is set only if the
        // attribute could be read.
        if (float time = m_time; ReadXmlFloat(element->Attribute("time"), time)) {
            SetTime(time, true);
        }
        break;
    default:
        break;
    }
    CDmxRange range;
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const std::string name = child->Value();
        if (name == "range") {
            if (ReadXmlRange(child, range)) {
                AddRange(range, true);
            } else {
                LogXmlRangeSkipped(child, m_owner);
            }
        } else if (name == "slot") {
            // AddSlot returns a slot on every path, so its result can be used without a null
            // check.
            AddSlot(true, -1, false)->Load(child);
        }
    }
}

void CPersWheel::Save(TiXmlElement* parent) {
    if (parent == nullptr) {
        return;
    }
    auto* element = new TiXmlElement("part");
    // LinkEndChild hands ownership to the parent, so the element is filled in afterwards through a
    // pointer this function must not delete.
    parent->LinkEndChild(element);
    element->SetAttribute("attribute", FunctionToString(PartToAttribute(m_part)));
    if (!m_label.empty()) {
        element->SetAttribute("label", m_label);
    }
    if (m_time != c_default_time) {
        char text[64];
        // One decimal is written, so a time of 1.26 comes back as 1.3 after a reload.
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(m_time));
        element->SetAttribute("time", text);
    }
    for (CPersRange* range : m_ranges) {
        range->Save(element);
    }
    for (const CPersSlot* slot : m_slots) {
        slot->Save(element);
    }
}
