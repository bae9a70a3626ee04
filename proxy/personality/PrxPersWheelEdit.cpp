// The editing operations of the wheel mirror: each builds one macro with its
// undo items and sends it; the mirror changes only when the engine reports.

#include "engine/personality/PersWheel.h"
#include "proxy/clipboard/PrxClipRange.h"
#include "proxy/clipboard/PrxClipSlot.h"
#include "proxy/personality/PrxPersEditPick.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersSub.h"
#include "proxy/personality/PrxPersWheel.h"

#include <algorithm>
#include <vector>

namespace {

// Turns a mirror index into the unsigned form that command arguments use. An index of -1, which
// stands for a missing parent, wraps to the largest unsigned value and so cannot be taken for item
// 0.
unsigned PrxWheelEditPosition(int index) {
    return static_cast<unsigned>(index);
}

// A clip's items for the new slot or range at that position of the wheel,
// with the form of the wheel's place. The mode's model stands for a wheel
// under a mode.
template <class TClip>
void PrxWheelEditClip(const CPrxPersWheel& wheel, CCmdMacro& macro, const TClip& clip, unsigned position) {
    const CPrxPersMode* mode = wheel.GetMode();
    const CPrxPersSub* sub = wheel.GetSub();
    const CPrxPersModel* model = wheel.GetModel() != nullptr ? wheel.GetModel()
                                 : mode != nullptr           ? mode->GetModel()
                                                             : nullptr;
    const CPrxPersManufacturer* manufacturer = model != nullptr ? model->GetManufacturer() : nullptr;
    // A missing manufacturer or model is still passed on, as the wrapped -1, so the calls below
    // keep the same arguments in every case.
    const unsigned a = PrxWheelEditPosition(manufacturer != nullptr ? manufacturer->GetIndex() : -1);
    const unsigned b = PrxWheelEditPosition(model != nullptr ? model->GetIndex() : -1);
    const unsigned w = PrxWheelEditPosition(wheel.GetIndex());
    // A sub can sit under a mode or directly under the model, so the test for both has to come
    // before the test for either alone. With a sub and no mode the second branch is taken; with
    // neither, the wheel is the model's own.
    if (sub != nullptr && mode != nullptr) {
        clip.SetCommandsModeSub(macro, a, b, PrxWheelEditPosition(mode->GetIndex()),
                                PrxWheelEditPosition(sub->GetIndex()), w, position);
    } else if (sub != nullptr) {
        clip.SetCommandsModelSub(macro, a, b, PrxWheelEditPosition(sub->GetIndex()), w, position);
    } else if (mode != nullptr) {
        clip.SetCommandsMode(macro, a, b, PrxWheelEditPosition(mode->GetIndex()), w, position);
    } else {
        clip.SetCommandsModel(macro, a, b, w, position);
    }
}

} // namespace

// Starts a command addressed to this wheel. SetIndex writes the wheel's own place into the item,
// and level receives the next index place, where callers put the position of a slot or range.
CCmdItem CPrxPersWheel::MakeEditItem(TCmdCommand command, unsigned& level) const {
    CCmdItem item(m_recipient, command);
    level = SetIndex(item);
    return item;
}

void CPrxPersWheel::SetLabel(const std::string& label) {
    // An unchanged label sends nothing, so no undo step without effect is left behind.
    if (label == m_label) {
        return;
    }
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::SetLabel, level);
    CCmdMacro macro;
    item.SetArgument1(CArg(label));
    macro.Add(item);
    // One item serves both directions: the new label is already in the macro, and now the argument
    // is swapped for m_label, which still holds the old text because nothing here assigns it.
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersWheel::SetTime(float time) {
    // The comparison is exact, so even the smallest difference between the two floats counts as a
    // change and is sent.
    if (time == m_time) {
        return;
    }
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccSetTime, level);
    CCmdMacro macro;
    item.SetArgument1(CArg(time));
    macro.Add(item);
    item.SetArgument1(CArg(m_time));
    macro.AddUndo(item);
    Send(macro);
}

// ---------------------------------------------------------------- slots

void CPrxPersWheel::AddSlot(bool defaults, int position) {
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccAddSlot, level);
    item.SetIndex(level, position);
    item.SetArgument1(CArg(defaults));
    CCmdMacro macro;
    macro.Add(item);
    // The engine appends for -1 and past the end, else inserts there.
    const unsigned count = GetCountSlot();
    // The undo has to name the place where the slot will land, not the position asked for. With 6
    // slots, position 2 is undone by removing 2, while -1 and 9 both land at the end and are
    // undone by removing 6.
    const bool inside = position >= 0 && static_cast<unsigned>(position) < count;
    item.SetCommand(TCmdCommand::ccRemoveSlot);
    item.SetArgument1(CArg(inside ? static_cast<unsigned>(position) : count));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersWheel::AddSlot(unsigned min, unsigned max, int position) {
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccAddSlot, level);
    item.SetIndex(level, position);
    // The command carries the two bounds here, in place of the single defaults flag that the
    // overload above sends.
    item.SetArgument1(CArg(min));
    item.SetArgument2(CArg(max));
    CCmdMacro macro;
    macro.Add(item);
    const unsigned count = GetCountSlot();
    const bool inside = position >= 0 && static_cast<unsigned>(position) < count;
    item.SetCommand(TCmdCommand::ccRemoveSlot);
    item.SetArgument1(CArg(inside ? static_cast<unsigned>(position) : count));
    // The removal names its slot in the first argument alone, so the max left over from the add is
    // emptied before the item is reused.
    item.SetArgument2(CArg());
    macro.AddUndo(item);
    Send(macro);
}

// Queues only the filling of a slot. The command that creates the slot at that position must
// already be in the macro, as AppendSlots arranges; nothing is sent here, so many clips can share
// one macro.
void CPrxPersWheel::AppendClip(CCmdMacro& macro, const CPrxClipSlot& clip, unsigned position) const {
    PrxWheelEditClip(*this, macro, clip, position);
}

// The position is the caller's forecast of where the new range will land, since the mirror does
// not hold that range yet.
void CPrxPersWheel::AppendClip(CCmdMacro& macro, const CPrxClipRange& clip, unsigned position) const {
    PrxWheelEditClip(*this, macro, clip, position);
}

// Each pasted slot is appended empty and filled at count + i; every undo
// item removes position count, once per pasted slot.
void CPrxPersWheel::AppendSlots(CCmdMacro& macro, const std::vector<CPrxClipSlot>& clips) const {
    unsigned level = 0;
    CCmdItem add = MakeEditItem(TCmdCommand::ccAddSlot, level);
    add.SetIndex(level, -1);
    add.SetArgument1(CArg(false));
    CCmdItem undo = MakeEditItem(TCmdCommand::ccRemoveSlot, level);
    // The count is read once because the mirror does not grow while the macro is built. With 5
    // slots and 3 clips the fills go to 5, 6 and 7, and the three undo items each remove 5,
    // because the slots behind slide down after each removal.
    const unsigned count = GetCountSlot();
    undo.SetArgument1(CArg(count));
    for (unsigned i = 0; i < clips.size(); ++i) {
        macro.Add(add);
        AppendClip(macro, clips[i], count + i);
        macro.AddUndo(undo);
    }
}

void CPrxPersWheel::AddSlot(const CPrxClipSlot& clip) {
    CCmdMacro macro;
    // A single clip takes the same path as a list, so both forms keep the same positions and undo
    // items.
    AppendSlots(macro, {clip});
    Send(macro);
}

void CPrxPersWheel::AddSlot(const std::vector<CPrxClipSlot>& clips) {
    CCmdMacro macro;
    AppendSlots(macro, clips);
    Send(macro);
}

void CPrxPersWheel::Remove(const std::vector<CPrxPersSlot*>& slots) {
    // Slots that do not belong to this wheel are dropped, since their indices would address other
    // slots here. The two loops below count on the picked slots being in rising index order.
    const std::vector<CPrxPersSlot*> picked =
        PrxPersEditPick(slots, [this](const CPrxPersSlot* slot) { return IndexOf(slot) >= 0; });
    if (picked.empty()) {
        return;
    }
    CCmdMacro macro;
    unsigned level = 0;
    CCmdItem remove = MakeEditItem(TCmdCommand::ccRemoveSlot, level);
    // Removal goes from the highest index down. For slots 1 and 3 it sends 3, then 1; the other
    // way round, removing 1 would shift the old slot 3 to 2 and the second command would miss it.
    for (auto slot = picked.rbegin(); slot != picked.rend(); ++slot) {
        remove.SetArgument1(CArg(PrxWheelEditPosition((*slot)->GetIndex())));
        macro.Add(remove);
    }
    CCmdItem add = MakeEditItem(TCmdCommand::ccAddSlot, level);
    add.SetArgument1(CArg(false));
    // Restoring goes from the lowest index up, so slot 1 is back before slot 3 is inserted and
    // each index is valid when it is used. A slot's own undo items follow its add, because they
    // fill the slot that the add creates.
    for (const CPrxPersSlot* slot : picked) {
        add.SetIndex(level, slot->GetIndex());
        macro.AddUndo(add);
        slot->AddUndos(macro);
    }
    Send(macro);
}

void CPrxPersWheel::Move(const CPrxPersSlot* slot, int step) {
    // A slot of another wheel is refused, because its index would move an unrelated slot of this
    // one.
    if (IndexOf(slot) < 0) {
        return;
    }
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccMoveSlot, level);
    const int position = slot->GetIndex();
    item.SetArgument1(CArg(static_cast<float>(step)));
    item.SetArgument2(CArg(static_cast<float>(position)));
    CCmdMacro macro;
    macro.Add(item);
    // The undo starts from where the slot landed: slot 2 moved by 3 ends at 5, so the way back is
    // a step of -3 from 5.
    item.SetArgument1(CArg(static_cast<float>(-step)));
    item.SetArgument2(CArg(static_cast<float>(position + step)));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersWheel::ClearSlots() {
    unsigned level = 0;
    CCmdMacro macro;
    macro.Add(MakeEditItem(TCmdCommand::ccClearSlots, level));
    CCmdItem add = MakeEditItem(TCmdCommand::ccAddSlot, level);
    add.SetArgument1(CArg(false));
    // The undo begins with an empty wheel, so adding the slots in list order brings each back to
    // its old index without naming a position. The filling of a slot has to come before the next
    // add.
    for (const CPrxPersSlot* slot : m_slots) {
        macro.AddUndo(add);
        slot->AddUndos(macro);
    }
    Send(macro);
}

void CPrxPersWheel::SetOffsetAllSlots(unsigned offset) {
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccSetOffsetAllSlots, level);
    item.SetArgument1(CArg(offset));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

// ---------------------------------------------------------------- ranges

void CPrxPersWheel::Add(const std::vector<TRangeType>& types) {
    if (types.empty()) {
        return;
    }
    unsigned level = 0;
    CCmdItem add = MakeEditItem(TCmdCommand::ccAddRange, level);
    CCmdItem undo = MakeEditItem(TCmdCommand::ccRemoveRange, level);
    // New ranges go behind the existing ones, so a single undo item can be repeated for each type.
    // With 4 ranges and 2 new types it removes index 4 twice, the second range having slid into
    // the place of the first.
    undo.SetArgument1(CArg(GetCountRange()));
    CCmdMacro macro;
    for (TRangeType type : types) {
        add.SetArgument1(CArg(static_cast<unsigned>(type)));
        macro.Add(add);
        macro.AddUndo(undo);
    }
    Send(macro);
}

void CPrxPersWheel::Add(const CDmxRange& range) {
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccAddRange, level);
    item.SetArgument1(CArg(range));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

// Each clip is filled where it lands: behind the clips before it that the
// engine takes, judged by the type asked for against the wheel's ranges of
// that type, as the engine does. One it refuses is still asked for; its
// filling then addresses a place that does not exist yet, and its undo item
// finds nothing to remove.
void CPrxPersWheel::AppendRanges(CCmdMacro& macro, const std::vector<CPrxClipRange>& clips) const {
    unsigned level = 0;
    CCmdItem add = MakeEditItem(TCmdCommand::ccAddRange, level);
    CCmdItem undo = MakeEditItem(TCmdCommand::ccRemoveRange, level);
    const unsigned count = GetCountRange();
    undo.SetArgument1(CArg(count));
    // The types the landed clips are kept as: a Shutter wheel renames two.
    std::vector<TRangeType> landed;
    for (const CPrxClipRange& clip : clips) {
        const TRangeType type = clip.GetType();
        add.SetArgument1(CArg(static_cast<unsigned>(type)));
        macro.Add(add);
        // Only landed clips push the next position on. Say the wheel has 4 ranges, one of them of
        // a type limited to 2, and two clips of that type are followed by one of another type: the
        // fills go to 4, 5 and 5, because the second clip is refused and the third takes its
        // place.
        AppendClip(macro, clip, count + static_cast<unsigned>(landed.size()));
        macro.AddUndo(undo);
        // GetCountRange knows only what the mirror held before this macro, so the clips of this
        // batch that already landed with that type are added to it. Without them a batch could be
        // counted past the limit.
        const auto held = static_cast<unsigned>(std::count(landed.begin(), landed.end(), type));
        if (GetCountRange(type) + held < CPersWheel::MaximumAllowed(type)) {
            // The kept type is stored, not the one asked for, so a renamed clip counts against the
            // type it has become when later clips are judged.
            landed.push_back(CPersWheel::KeptRangeType(GetPart(), type));
        }
    }
}

void CPrxPersWheel::AddRange(const CPrxClipRange& clip) {
    CCmdMacro macro;
    AppendRanges(macro, {clip});
    Send(macro);
}

void CPrxPersWheel::AddRange(const std::vector<CPrxClipRange>& clips) {
    CCmdMacro macro;
    AppendRanges(macro, clips);
    Send(macro);
}

void CPrxPersWheel::AddSlotAndRange(const std::vector<CPrxClipSlot>& slots, const std::vector<CPrxClipRange>& ranges) {
    CCmdMacro macro;
    // Slots and ranges share one macro so that they are pasted and undone together. Their
    // positions are counted in separate lists, so the slots queued first do not shift the places
    // worked out for the ranges.
    AppendSlots(macro, slots);
    AppendRanges(macro, ranges);
    Send(macro);
}

// The wheel's 97 carries no position: each range comes back at the end,
// lowest first, and 56 moves it to where it was before its values follow.
void CPrxPersWheel::Remove(const std::vector<CPrxPersRange*>& ranges) {
    const std::vector<CPrxPersRange*> picked =
        PrxPersEditPick(ranges, [this](const CPrxPersRange* range) { return IndexOf(range) >= 0; });
    if (picked.empty()) {
        return;
    }
    CCmdMacro macro;
    unsigned level = 0;
    CCmdItem remove = MakeEditItem(TCmdCommand::ccRemoveRange, level);
    // As with slots, the highest index goes first so that the lower ones still name the right
    // ranges.
    for (auto range = picked.rbegin(); range != picked.rend(); ++range) {
        remove.SetArgument1(CArg(PrxWheelEditPosition((*range)->GetIndex())));
        macro.Add(remove);
    }
    CCmdItem add = MakeEditItem(TCmdCommand::ccAddRange, level);
    CCmdItem move = MakeEditItem(TCmdCommand::ccMoveRange, level);
    // This is where the first returning range will land: the end of the list as it stands once all
    // picked ranges are gone.
    int appended = static_cast<int>(GetCountRange() - picked.size());
    for (const CPrxPersRange* range : picked) {
        add.SetArgument1(CArg(static_cast<unsigned>(range->GetType())));
        macro.AddUndo(add);
        // Take 5 ranges with 1 and 3 removed, which leaves 3. Range 1 comes back at 3 and needs a
        // step of -2; the list then has 4, so range 3 comes back at 4 and needs a step of -1.
        const int step = range->GetIndex() - appended;
        // A range that was at the end is already in place when added. Removing 3 and 4 out of 5
        // gives a step of 0 both times, and no move is queued.
        if (step != 0) {
            move.SetArgument1(CArg(static_cast<float>(step)));
            move.SetArgument2(CArg(static_cast<float>(appended)));
            macro.AddUndo(move);
        }
        range->AddUndos(macro);
        ++appended;
    }
    Send(macro);
}

void CPrxPersWheel::Move(const CPrxPersRange* range, int step) {
    // The index is meaningful only within the range's own wheel, so a range from elsewhere is
    // ignored.
    if (IndexOf(range) < 0) {
        return;
    }
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccMoveRange, level);
    const int position = range->GetIndex();
    item.SetArgument1(CArg(static_cast<float>(step)));
    item.SetArgument2(CArg(static_cast<float>(position)));
    CCmdMacro macro;
    macro.Add(item);
    // Range 4 moved by -3 ends at 1, so the undo is a step of 3 from 1.
    item.SetArgument1(CArg(static_cast<float>(-step)));
    item.SetArgument2(CArg(static_cast<float>(position + step)));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersWheel::Flip(const std::vector<CPrxPersRange*>& ranges) {
    const std::vector<CPrxPersRange*> picked =
        PrxPersEditPick(ranges, [this](const CPrxPersRange* range) { return IndexOf(range) >= 0; });
    if (picked.empty()) {
        return;
    }
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccFlip, level);
    // A flip acts on the range itself, so the item goes to the range recipient, and the range's
    // index is written right behind the wheel's own place.
    item.SetRecepient(GetRecepientRange());
    CCmdMacro macro;
    for (const CPrxPersRange* range : picked) {
        item.SetIndex(level, range->GetIndex());
        macro.Add(item);
        // Flipping twice restores the range, so the same item serves as its own undo. No index
        // shifts in between, so the order of the ranges does not matter.
        macro.AddUndo(item);
    }
    Send(macro);
}

void CPrxPersWheel::ClearRanges() {
    unsigned level = 0;
    CCmdMacro macro;
    macro.Add(MakeEditItem(TCmdCommand::ccClearRanges, level));
    CCmdItem add = MakeEditItem(TCmdCommand::ccAddRange, level);
    // Adding in list order to the emptied wheel restores the positions, so the moves that Remove
    // needs are not needed here.
    for (const CPrxPersRange* range : m_ranges) {
        add.SetArgument1(CArg(static_cast<unsigned>(range->GetType())));
        macro.AddUndo(add);
        range->AddUndos(macro);
    }
    Send(macro);
}

void CPrxPersWheel::SetOffsetAllRanges(unsigned offset) {
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccSetOffsetAllRanges, level);
    item.SetArgument1(CArg(offset));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

// ---------------------------------------------------------------- in slots

void CPrxPersWheel::RemoveInSlots(const std::vector<CPrxPersRange*>& ranges) {
    if (ranges.empty()) {
        return;
    }
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccRemoveRange, level);
    item.SetRecepient(GetRecepientSlot());
    CCmdMacro macro;
    // Range indices count within one slot, so the picked ranges are grouped slot by slot and
    // highest-first removal holds inside each group. A range that sits in none of this wheel's
    // slots matches no group and is ignored.
    for (const CPrxPersSlot* slot : m_slots) {
        const std::vector<CPrxPersRange*> picked =
            PrxPersEditPick(ranges, [slot](const CPrxPersRange* range) { return range->GetSlot() == slot; });
        if (picked.empty()) {
            continue;
        }
        item.SetIndex(level, slot->GetIndex());
        // The undo loop for the previous slot leaves a range index at level + 1. It goes back to
        // -1 for the removals, which name their range in the first argument instead.
        item.SetIndex(level + 1, -1);
        item.SetCommand(TCmdCommand::ccRemoveRange);
        for (auto range = picked.rbegin(); range != picked.rend(); ++range) {
            item.SetArgument1(CArg(PrxWheelEditPosition((*range)->GetIndex())));
            macro.Add(item);
        }
        item.SetCommand(TCmdCommand::ccAddRange);
        for (const CPrxPersRange* range : picked) {
            // A slot's add takes the position at level + 1, so each range returns straight to its
            // index without a move. Going from the lowest up keeps each position valid at that
            // moment.
            item.SetIndex(level + 1, range->GetIndex());
            item.SetArgument1(CArg(static_cast<unsigned>(range->GetType())));
            macro.AddUndo(item);
            range->AddUndos(macro);
        }
    }
    // When nothing matched a slot of this wheel, no empty macro is sent.
    if (macro.GetCount() != 0) {
        Send(macro);
    }
}

void CPrxPersWheel::RemoveInSlots(const std::vector<CPrxPersSlotColour*>& colours) {
    if (colours.empty()) {
        return;
    }
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccRemoveColour, level);
    item.SetRecepient(GetRecepientSlot());
    CCmdMacro macro;
    for (const CPrxPersSlot* slot : m_slots) {
        const std::vector<CPrxPersSlotColour*> picked =
            PrxPersEditPick(colours, [slot](const CPrxPersSlotColour* colour) { return colour->GetSlot() == slot; });
        if (picked.empty()) {
            continue;
        }
        item.SetIndex(level, slot->GetIndex());
        item.SetIndex(level + 1, -1);
        item.SetCommand(TCmdCommand::ccRemoveColour);
        // The undo loop for the previous slot leaves a label in the second argument, and it must
        // not travel with the removals of this slot.
        item.ClearArguments();
        for (auto colour = picked.rbegin(); colour != picked.rend(); ++colour) {
            item.SetArgument1(CArg(PrxWheelEditPosition((*colour)->GetIndex())));
            macro.Add(item);
        }
        item.SetCommand(TCmdCommand::ccAddColour);
        // The add carries both the value and the label, so a colour is restored by one item, where
        // a range needs its own undo items as well.
        for (const CPrxPersSlotColour* colour : picked) {
            item.SetIndex(level + 1, colour->GetIndex());
            item.SetArgument1(CArg(colour->GetColour()));
            item.SetArgument2(CArg(colour->GetLabel()));
            macro.AddUndo(item);
        }
    }
    if (macro.GetCount() != 0) {
        Send(macro);
    }
}
