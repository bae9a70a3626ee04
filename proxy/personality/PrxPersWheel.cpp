/*
 * Keeps a local copy of one wheel in step with the engine and answers questions about it from that
 * copy. Incoming items are routed by recipient kind to the wheel itself, to a slot or to a range;
 * a part or count reply changes the local state and gathers follow-up requests, which go up
 * through the parent in one macro. A part reply must be stored before slots are created, because
 * new slots are built with the part held then. Two marks, one for the digest and one for the used
 * channels, are set on change and passed on to the parents; the channel cache is rebuilt only when
 * it is next read.
 */
#include "proxy/personality/PrxPersWheel.h"

#include "base/Hash.h"
#include "engine/personality/PersArgument.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersRows.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSub.h"

#include <algorithm>

namespace {

// One row per wheel kind: the kinds of its slots and ranges.
struct SPrxWheelKind {
    TCmdRecepient wheel;
    TCmdRecepient slot;
    TCmdRecepient range;
};

// The mode sub-fixture row must stay at index 3, because PrxWheelKind falls back on it. Receive
// also searches the wheel column to tell items for the wheel itself from those for its children.
constexpr SPrxWheelKind c_prx_wheel_kinds[] = {
    {TCmdRecepient::PersModelWheel, TCmdRecepient::PersModelSlot, TCmdRecepient::PersModelRange},
    {TCmdRecepient::PersModeWheel, TCmdRecepient::PersModeSlot, TCmdRecepient::PersModeRange},
    {TCmdRecepient::PersModelSubWheel, TCmdRecepient::PersModelSubSlot, TCmdRecepient::PersModelSubRange},
    {TCmdRecepient::PersModeSubWheel, TCmdRecepient::PersModeSubSlot, TCmdRecepient::PersModeSubRange},
};

// A linear search is enough for four rows. The constructors pass only kinds from the wheel column,
// so a wheel's own recipient always finds its row and never needs the fallback.
const SPrxWheelKind& PrxWheelKind(TCmdRecepient wheel) {
    for (const SPrxWheelKind& kind : c_prx_wheel_kinds) {
        if (kind.wheel == wheel) {
            return kind;
        }
    }
    return c_prx_wheel_kinds[3];
}

// The level of a slot's or range's position in an item of that kind.
struct SPrxWheelChildLevel {
    TCmdRecepient kind;
    // Counted from 0, as in the level argument of CCmdItem::SetIndex.
    int level;
};

// A slot's kind and the kinds of its ranges and colours share one level: the wheel only needs the
// slot's position to pick the slot, which then receives the whole item. A mode, or a sub-fixture
// under a model, puts the slot one level deeper than a plain model does, and a sub-fixture under a
// mode puts it two deeper, hence 3, 4, 4 and 5.
constexpr SPrxWheelChildLevel c_prx_wheel_slot_levels[] = {
    {TCmdRecepient::PersModelSlot, 3},          {TCmdRecepient::PersModelSlotRange, 3},
    {TCmdRecepient::PersModelSlotColour, 3},    {TCmdRecepient::PersModeSlot, 4},
    {TCmdRecepient::PersModelSubSlot, 4},       {TCmdRecepient::PersModeSlotRange, 4},
    {TCmdRecepient::PersModelSubSlotRange, 4},  {TCmdRecepient::PersModeSlotColour, 4},
    {TCmdRecepient::PersModelSubSlotColour, 4}, {TCmdRecepient::PersModeSubSlot, 5},
    {TCmdRecepient::PersModeSubSlotRange, 5},   {TCmdRecepient::PersModeSubSlotColour, 5},
};

// Only the wheel's own ranges are here. The ranges inside slots have kinds of their own in the
// slot table, so a PersModeSlotRange item goes to a slot and not to m_ranges.
constexpr SPrxWheelChildLevel c_prx_wheel_range_levels[] = {
    {TCmdRecepient::PersModelRange, 3},
    {TCmdRecepient::PersModeRange, 4},
    {TCmdRecepient::PersModelSubRange, 4},
    {TCmdRecepient::PersModeSubRange, 5},
};

// The array size is deduced, so both tables can use the same search. A kind missing from the table
// gives -1, which callers must test before using the result as a level.
template <size_t N> int PrxWheelLevel(const SPrxWheelChildLevel (&table)[N], TCmdRecepient kind) {
    for (const SPrxWheelChildLevel& row : table) {
        if (row.kind == kind) {
            return row.level;
        }
    }
    return -1;
}

// Parts whose wheel holds slots, and those whose wheel keeps a time.
bool PrxWheelHasSlots(TPart part) {
    return part == ptColourFix || part == ptGobo || part == ptPrism;
}

bool PrxWheelHasTime(TPart part) {
    return part == ptLamp || part == ptReset || part == ptLad || part == ptStandAlone || part == ptDisplay;
}

// The part's name, and " Lsb" for the fine channel.
std::string PrxWheelPartText(TPart part, TRangeType type) {
    // Every type but rtControlLsb gives the bare part name, so ranges of different types can
    // produce the same text.
    return PartToString(part) + (type == rtControlLsb ? " Lsb" : "");
}

// A custom wheel names its channel by the range type and its own label.
std::string PrxWheelCustomText(TRangeType type, const std::string& label) {
    // With the label "Fan", rtControl gives "Custom (Fan)" and rtControlLsb gives "Custom Lsb
    // (Fan)". Without a label the brackets are left out.
    std::string text = type == rtControl ? "Custom" : type == rtControlLsb ? "Custom Lsb" : "";
    if (!label.empty()) {
        text += " (" + label + ")";
    }
    return text;
}

// A count that is negative as a signed number counts as none.
unsigned PrxWheelCount(unsigned count) {
    // A count of 0xFFFFFFFF reads as -1 and becomes 0. Without this the loops in SetCountSlot and
    // SetCountRange would try to create billions of children.
    return static_cast<int>(count) < 0 ? 0u : count;
}

} // namespace

// The public constructors all come through here and pass null for the places they don't use. The
// part starts as ptParked, which TakePart relies on to tell a fresh mirror from a reused one.
CPrxPersWheel::CPrxPersWheel(CPrxGoboManager* gobo_manager, CPrxPersModel* model, CPrxPersMode* mode, CPrxPersSub* sub,
                             TCmdRecepient recipient)
    : CBasePersonalityWheel(ptParked), m_gobo_manager(gobo_manager), m_model(model), m_mode(mode), m_sub(sub),
      m_recipient(recipient) {}

CPrxPersWheel::CPrxPersWheel(CPrxGoboManager* gobo_manager, CPrxPersModel* model)
    : CPrxPersWheel(gobo_manager, model, nullptr, nullptr, TCmdRecepient::PersModelWheel) {}

CPrxPersWheel::CPrxPersWheel(CPrxGoboManager* gobo_manager, CPrxPersMode* mode)
    : CPrxPersWheel(gobo_manager, nullptr, mode, nullptr, TCmdRecepient::PersModeWheel) {}

// The model is kept beside the sub-fixture: items are addressed through the sub-fixture, while a
// channel mark goes to both.
CPrxPersWheel::CPrxPersWheel(CPrxGoboManager* gobo_manager, CPrxPersModel* model, CPrxPersSub* sub)
    : CPrxPersWheel(gobo_manager, model, nullptr, sub, TCmdRecepient::PersModelSubWheel) {}

CPrxPersWheel::CPrxPersWheel(CPrxGoboManager* gobo_manager, CPrxPersMode* mode, CPrxPersSub* sub)
    : CPrxPersWheel(gobo_manager, nullptr, mode, sub, TCmdRecepient::PersModeSubWheel) {}

// The lists are emptied in the body while the whole wheel still exists, since each child was given
// a pointer to it. Left to the member destructors, the children would go after m_offsets and the
// other members declared behind the lists.
CPrxPersWheel::~CPrxPersWheel() {
    m_slots.ClearReverse();
    m_ranges.ClearReverse();
    m_offsets.clear();
}

TCmdRecepient CPrxPersWheel::GetRecepientSlot() const {
    return PrxWheelKind(m_recipient).slot;
}

TCmdRecepient CPrxPersWheel::GetRecepientRange() const {
    return PrxWheelKind(m_recipient).range;
}

// ---------------------------------------------------------------- the tree

// The parent is the sub-fixture when there is one, else the mode, else the
// model; all three hold their wheels through the sub-fixture base.
static CPrxPersSub* PrxWheelParent(CPrxPersModel* model, CPrxPersMode* mode, CPrxPersSub* sub) {
    // The sub-fixture has to be tested first: its wheel also carries a model or mode, and choosing
    // that one would search and address the wrong wheel list.
    if (sub != nullptr) {
        return sub;
    }
    if (mode != nullptr) {
        return mode;
    }
    return model;
}

// The position is looked up on each call and not stored, so it stays right when wheels before this
// one are added or removed.
int CPrxPersWheel::GetIndex() const {
    const CPrxPersSub* parent = PrxWheelParent(m_model, m_mode, m_sub);
    return parent != nullptr ? parent->IndexOfWheel(this) : -1;
}

// If the parent fills levels 0 and 1 and returns 2, the wheel's position goes to level 2 and 3 is
// returned. That is the level for a child's position, and it has to agree with the level tables
// used by Receive.
unsigned CPrxPersWheel::SetIndex(CCmdItem& item) const {
    const CPrxPersSub* parent = PrxWheelParent(m_model, m_mode, m_sub);
    if (parent == nullptr) {
        item.SetIndex(0, -1);
        return 1;
    }
    const unsigned level = parent->SetIndex(item);
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPrxPersWheel::Send(const CCmdMacro& macro) {
    if (CPrxPersSub* parent = PrxWheelParent(m_model, m_mode, m_sub)) {
        parent->Send(macro);
    }
}

void CPrxPersWheel::InvalidateDigest() {
    // A stale digest means the parents were told when the mark was first set, so a burst of
    // changes walks up the tree only once.
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (CPrxPersSub* parent = PrxWheelParent(m_model, m_mode, m_sub)) {
        parent->InvalidateDigest();
    }
}

// The order of the inputs is part of the result: swapping two of them gives another digest for the
// same content, and it would no longer match the engine's. The channel cache is left out because
// it follows from the ranges.
CDigest CPrxPersWheel::CalculateDigest() const {
    CHash hash;
    hash.Input(static_cast<int>(m_part));
    hash.Input(m_label);
    hash.Input(m_time);
    for (CPrxPersSlot* slot : m_slots) {
        hash.Input(slot->GetDigest());
    }
    for (CPrxPersRange* range : m_ranges) {
        hash.Input(range->GetDigest());
    }
    return hash.Get();
}

// One item is reused: its levels are filled once, and then only command and argument change. Each
// add comes before the child's own undo items, because those address a child that must exist by
// then. The part and the re-creation of the wheel itself are not covered here.
void CPrxPersWheel::AddUndos(CCmdMacro& macro) const {
    CCmdItem item(m_recipient, TCmdCommand::SetLabel);
    SetIndex(item);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccSetTime);
    item.SetArgument1(CArg(m_time));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccAddSlot);
    item.SetArgument1(CArg(false));
    for (const CPrxPersSlot* slot : m_slots) {
        macro.AddUndo(item);
        slot->AddUndos(macro);
    }
    item.SetCommand(TCmdCommand::ccAddRange);
    for (const CPrxPersRange* range : m_ranges) {
        // Unlike a slot, a range is re-added with its type, so the argument is set anew for each
        // one.
        item.SetArgument1(CArg(static_cast<unsigned>(range->GetType())));
        macro.AddUndo(item);
        range->AddUndos(macro);
    }
}

// ---------------------------------------------------------------- counts

void CPrxPersWheel::AskChildren(TCmdRecepient kind, unsigned count, CCmdMacro& macro) const {
    // The item is built for the wheel to get its levels and then turned to the child kind. A count
    // of 3 adds requests for positions 0, 1 and 2; a count of 0 adds none.
    CCmdItem request(m_recipient, TCmdCommand::ccDigest);
    const unsigned level = SetIndex(request);
    request.SetRecepient(kind);
    for (unsigned i = 0; i < count; ++i) {
        request.SetIndex(level, static_cast<int>(i));
        macro.Add(request);
    }
}

// Slots are dropped or added at the end only, so those that remain keep their positions and their
// observers. With 5 held and 3 reported, positions 4 and 3 go, and digests are asked for 0 to 2.
void CPrxPersWheel::SetCountSlot(unsigned count, CCmdMacro& macro) {
    count = PrxWheelCount(count);
    const bool changed = count != m_slots.GetCount();
    while (m_slots.GetCount() > count) {
        m_slots.RemoveAt(m_slots.GetCount() - 1);
    }
    while (m_slots.GetCount() < count) {
        // The new slot takes the part held now, which is why TakePart stores the part before it
        // gets here.
        m_slots.Add(std::make_unique<CPrxPersSlot>(m_gobo_manager, this, m_part, GetRecepientSlot()));
    }
    // The children are asked even when the count is unchanged, since an equal count says nothing
    // about their content.
    AskChildren(GetRecepientSlot(), count, macro);
    // Observers are told last, when the list has its final length and both marks are set, so what
    // they read back is current.
    if (changed) {
        InvalidateDigest();
        InvalidateCountChannel();
        Notify(ncListSlot);
    }
}

// Works as SetCountSlot does, except that a range is created without the part.
void CPrxPersWheel::SetCountRange(unsigned count, CCmdMacro& macro) {
    count = PrxWheelCount(count);
    const bool changed = count != m_ranges.GetCount();
    while (m_ranges.GetCount() > count) {
        m_ranges.RemoveAt(m_ranges.GetCount() - 1);
    }
    while (m_ranges.GetCount() < count) {
        m_ranges.Add(std::make_unique<CPrxPersRange>(this, GetRecepientRange()));
    }
    AskChildren(GetRecepientRange(), count, macro);
    if (changed) {
        InvalidateDigest();
        InvalidateCountChannel();
        Notify(ncListRange);
    }
}

// ---------------------------------------------------------------- messages

int CPrxPersWheel::SlotLevel(TCmdRecepient kind) {
    return PrxWheelLevel(c_prx_wheel_slot_levels, kind);
}

int CPrxPersWheel::RangeLevel(TCmdRecepient kind) {
    return PrxWheelLevel(c_prx_wheel_range_levels, kind);
}

void CPrxPersWheel::Receive(const CCmdItem& item) {
    const TCmdRecepient kind = item.GetRecepient();
    // Items for the wheel itself go to the mirror base, which hands them to TakeOwn. This test
    // accepts all four wheel kinds, not only the wheel's own.
    if (std::any_of(std::begin(c_prx_wheel_kinds), std::end(c_prx_wheel_kinds),
                    [kind](const SPrxWheelKind& row) { return row.wheel == kind; })) {
        CPrxMirrored::Receive(item);
        return;
    }
    if (const int level = SlotLevel(kind); level >= 0) {
        // The item may name a slot the mirror does not hold. A negative position is caught before
        // the cast to unsigned, and one past the end gives null; both drop the item.
        const int position = ReadIndex(item, static_cast<unsigned>(level));
        if (CPrxPersSlot* slot = position >= 0 ? m_slots.GetItem(static_cast<unsigned>(position)) : nullptr) {
            slot->Receive(item);
        }
    } else if (const int range_level = RangeLevel(kind); range_level >= 0) {
        const int position = ReadIndex(item, static_cast<unsigned>(range_level));
        if (CPrxPersRange* range = position >= 0 ? m_ranges.GetItem(static_cast<unsigned>(position)) : nullptr) {
            range->Receive(item);
        }
    }
}

// What the part holds beyond the ranges: slots, a time or a label. Any part
// may carry a label and a time (a pasted wheel brings its own), so a new
// part asks for both. A mirror whose wheel list shifted (a wheel before it
// was removed or inserted) stands for another wheel now: it also asks for
// the count of slots the new part has none of.
void CPrxPersWheel::AskForPart(const CCmdItem& copy, unsigned slots, CCmdMacro& requests, bool changed) {
    // The copy has no arguments but keeps the recipient and positions of the part reply, so the
    // requests address the same wheel. For a fresh mirror that becomes ptGobo with 6 slots, this
    // creates 6 slots, asks for their 6 digests, and then asks for time and label because the part
    // changed.
    CCmdItem request(copy);
    if (PrxWheelHasSlots(m_part)) {
        // Only for these parts is the slot number from the part reply used.
        SetCountSlot(slots, requests);
    } else if (GetCountSlot() != 0) {
        // Slots left on a part that normally has none are not dropped here; the engine's count
        // reply decides how many stay.
        request.SetCommand(TCmdCommand::ccGetCountSlot);
        requests.Add(request);
    }
    // The engine answers a time request only when its time differs.
    if (PrxWheelHasTime(m_part) || changed || m_time != c_default_time) {
        request.SetCommand(TCmdCommand::ccGetTime);
        request.SetArgument1(CArg(m_time));
        requests.Add(request);
    }
    if (m_part == ptCustom || changed || !m_label.empty()) {
        request.SetCommand(TCmdCommand::GetLabel);
        // The item may still carry the time set above, which must not travel with the label
        // request.
        request.ClearArguments();
        requests.Add(request);
    }
}

namespace {

// The count replies, each bringing its list to the engine's count.
struct SPrxWheelCount {
    // The command of the reply that brings the count in its first argument.
    TCmdCommand get;
    void (CPrxPersWheel::*set)(unsigned count, CCmdMacro& macro);
};

// TakeOwn searches this table, so another count reply needs only a row here and a setter of the
// same form.
constexpr SPrxWheelCount c_prx_wheel_counts[] = {
    {TCmdCommand::ccGetCountRange, &CPrxPersWheel::SetCountRange},
    {TCmdCommand::ccGetCountSlot, &CPrxPersWheel::SetCountSlot},
};

} // namespace

bool CPrxPersWheel::TakeOwn(const CCmdItem& item) {
    // Each handler adds its follow-up requests here, so one reply causes at most one macro to be
    // sent.
    CCmdMacro requests;
    const auto count = std::find_if(std::begin(c_prx_wheel_counts), std::end(c_prx_wheel_counts),
                                    [&item](const SPrxWheelCount& row) { return row.get == item.GetCommand(); });
    if (item.GetCommand() == TCmdCommand::ccGetPart) {
        TakePart(item, requests);
    } else if (count != std::end(c_prx_wheel_counts)) {
        (this->*count->set)(item.GetArgument1().GetUnsigned(), requests);
    } else if (!CPrxPersRows::Take(*this, MirrorTable(), MirrorAsks(), item, m_counters, requests)) {
        // No handler knew the item, so nothing is sent and the caller learns that it was not
        // taken.
        return false;
    }
    // Sent only after the local state has been updated; an empty macro is not sent.
    if (requests.GetCount() != 0) {
        Send(requests);
    }
    return true;
}

void CPrxPersWheel::TakePart(const CCmdItem& item, CCmdMacro& requests) {
    const TPart part = static_cast<TPart>(item.GetArgument1().GetUnsigned());
    // A new mirror starts Parked; another part before means reuse.
    const bool changed = part != m_part;
    if (changed) {
        // The part has to be stored before AskForPart, which reads it to choose the requests, and
        // before new slots are created with it.
        m_part = part;
        RowChanged(ncPart);
    }
    CCmdItem copy(item);
    // Only the copy is cleared; the slot count is still read from the second argument of the
    // original item below.
    copy.ClearArguments();
    AskForPart(copy, item.GetArgument2().GetUnsigned(), requests, changed);
}

void CPrxPersWheel::RowChanged(unsigned code) {
    // The digest is marked before the observers run, so one that reads it during the notification
    // does not get the old value.
    InvalidateDigest();
    Notify(code);
}

// ---------------------------------------------------------------- subject lists

void CPrxPersWheel::SubjectListAddSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list) const {
    if (list == nullptr) {
        return;
    }
    for (CPrxPersSlot* slot : m_slots) {
        list->Visit(observer, slot);
    }
}

void CPrxPersWheel::SubjectListAddRange(CObserver* observer, CSubjectList<CPrxPersRange>* list) const {
    if (list == nullptr) {
        return;
    }
    // Ranges inside slots come first, slot by slot, which sets the order in which the list is
    // offered them.
    for (const CPrxPersSlot* slot : m_slots) {
        for (unsigned i = 0; i < slot->GetCountRange(); ++i) {
            list->Visit(observer, slot->GetItemRange(i));
        }
    }
    for (CPrxPersRange* range : m_ranges) {
        list->Visit(observer, range);
    }
}

void CPrxPersWheel::SubjectListBuildSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list, CPrxPersWheel* wheel) {
    if (list == nullptr) {
        return;
    }
    // The list is emptied even when the wheel is null, so an observer that lost its wheel does not
    // keep the old slots.
    list->Restart(observer);
    if (wheel != nullptr) {
        wheel->SubjectListAddSlot(observer, list);
    }
}

void CPrxPersWheel::SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list,
                                          CPrxPersWheel* wheel) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    if (wheel != nullptr) {
        wheel->SubjectListAddRange(observer, list);
    }
}

// ---------------------------------------------------------------- channels

void CPrxPersWheel::InvalidateCountChannel() {
    m_count_dirty = true;
    // These tests are independent, so a wheel in a sub-fixture marks both the sub-fixture and the
    // model or mode above it.
    if (m_model != nullptr) {
        m_model->InvalidateCountChannel();
    }
    if (m_mode != nullptr) {
        m_mode->InvalidateCountChannel();
    }
    if (m_sub != nullptr) {
        m_sub->InvalidateCountChannel();
    }
}

void CPrxPersWheel::CalculateCountChannel() {
    // The slots' caches first: a slot whose set changes marks this wheel
    // again, which must not outlive the calculation.
    for (CPrxPersSlot* slot : m_slots) {
        slot->RefreshOffsets();
    }
    m_count_dirty = false;
    // The set is rebuilt from nothing, because an offset may be shared by several ranges and can't
    // simply be taken out when one of them changes.
    m_offsets.clear();
    for (const CPrxPersRange* range : m_ranges) {
        m_offsets.insert(range->GetOffset());
    }
    for (CPrxPersSlot* slot : m_slots) {
        // The first pass has already refreshed this slot, so the call mainly fetches its set.
        const std::set<unsigned>& offsets = slot->RefreshOffsets();
        m_offsets.insert(offsets.begin(), offsets.end());
    }
    // The set is sorted, so its last element is the highest offset. Own ranges at 0 and 3 with
    // slot ranges at 3 and 5 give {0, 3, 5} and a highest offset of 5.
    const unsigned highest = m_offsets.empty() ? 0u : *m_offsets.rbegin();
    // A change from {0, 2} to {1, 2} leaves the highest offset at 2, so the channel count is the
    // same and the parents are not marked again.
    if (highest == m_highest_offset) {
        return;
    }
    m_highest_offset = highest;
    if (m_model != nullptr) {
        m_model->InvalidateCountChannel();
    } else if (m_mode != nullptr) {
        m_mode->InvalidateCountChannel();
    } else if (m_sub != nullptr) {
        m_sub->InvalidateCountChannel();
    }
}

unsigned CPrxPersWheel::GetCountChannel() {
    if (m_count_dirty) {
        CalculateCountChannel();
    }
    // Offsets start at 0, so a highest offset of 5 means 6 channels, including those in between
    // that no range uses.
    return m_highest_offset + 1;
}

std::set<unsigned> CPrxPersWheel::GetOffsets() {
    if (m_count_dirty) {
        CalculateCountChannel();
    }
    // Returned by value, so the caller's set is not altered by a later recalculation.
    return m_offsets;
}

bool CPrxPersWheel::IsOffsetUsed(unsigned offset) {
    // Like the other channel reads, this one may rebuild the cache first and is therefore not
    // const.
    if (m_count_dirty) {
        CalculateCountChannel();
    }
    return m_offsets.count(offset) != 0;
}

unsigned CPrxPersWheel::GetCountRange(TRangeType type) const {
    return static_cast<unsigned>(std::count_if(m_ranges.begin(), m_ranges.end(),
                                               [type](const CPrxPersRange* r) { return r->GetType() == type; }));
}

bool CPrxPersWheel::GetSlotsHave(TRangeType type) const {
    return std::any_of(m_slots.begin(), m_slots.end(),
                       [type](const CPrxPersSlot* s) { return s->GetCount(type) != 0; });
}

// First means first in list order, not the range with the lowest DMX value.
const CPrxPersRange* CPrxPersWheel::FirstRangeAt(unsigned offset) const {
    const auto found = std::find_if(m_ranges.begin(), m_ranges.end(),
                                    [offset](const CPrxPersRange* r) { return r->GetOffset() == offset; });
    return found != m_ranges.end() ? *found : nullptr;
}

std::string CPrxPersWheel::GetStringParts(unsigned offset) const {
    // May be null when only slots use the offset, or nothing does. The cases below either return
    // an empty text then or fall back on the part's name.
    const CPrxPersRange* first = FirstRangeAt(offset);
    switch (m_part) {
    case ptPosition:
    case ptColourMix:
        return first != nullptr ? CDmxRange::TypeToString(first->GetType()) : std::string();
    case ptDimmer:
    case ptIris:
    case ptFocus:
    case ptZoom:
        // Without an own range there the coarse name is used, so these parts always have a text.
        return PrxWheelPartText(m_part, first != nullptr ? first->GetType() : rtControl);
    case ptCustom:
        return first != nullptr ? PrxWheelCustomText(first->GetType(), m_label) : std::string();
    case ptParked:
        // A parked channel is told apart by the start of its first range: a minimum of 128 gives
        // "P @ 128".
        return first != nullptr ? "P @ " + std::to_string(first->GetMin()) : std::string();
    default:
        return PartToString(m_part);
    }
}

void CPrxPersWheel::GetStringParts(std::vector<std::string>& texts, unsigned offset) const {
    // Collects texts that may repeat. Two rtControl ranges and one rtControlLsb range on a
    // dimmer's offset give two texts, in alphabetical order and not in list order.
    std::set<std::string> distinct;
    for (const CPrxPersRange* range : m_ranges) {
        if (range->GetOffset() != offset) {
            continue;
        }
        switch (m_part) {
        case ptPosition:
        case ptColourMix:
            // Added once for each range in list order, so equal types appear more than once.
            texts.push_back(CDmxRange::TypeToString(range->GetType()));
            break;
        case ptDimmer:
        case ptIris:
        case ptFocus:
        case ptZoom:
        case ptFrost:
        case ptCtc:
            distinct.insert(PrxWheelPartText(m_part, range->GetType()));
            break;
        case ptCustom:
            texts.push_back(PrxWheelCustomText(range->GetType(), m_label));
            break;
        case ptParked:
            // The first range there only.
            texts.push_back("P@" + std::to_string(range->GetMin()));
            // Leaves the whole method, so the second switch is not reached.
            return;
        default:
            break;
        }
    }
    // The texts that do not depend on a single range are added after the loop; the parts in the
    // first group have already added theirs inside it.
    switch (m_part) {
    case ptPosition:
    case ptColourMix:
    case ptCustom:
    case ptParked:
        break;
    case ptDimmer:
    case ptIris:
    case ptFocus:
    case ptZoom:
    case ptFrost:
    case ptCtc:
        texts.insert(texts.end(), distinct.begin(), distinct.end());
        break;
    default:
        // Added once and without looking at the ranges, so the part's name appears even when no
        // own range uses the offset.
        texts.push_back(PartToString(m_part));
        break;
    }
}
