// The wheel editing of a sub-fixture, mode or model mirror: each operation
// sends one macro with its undo items; the mirror follows the engine.

#include "engine/personality/PersSub.h"
#include "proxy/clipboard/PrxClipWheel.h"
#include "proxy/personality/PrxPersEditPick.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersSub.h"
#include "proxy/personality/PrxPersWheel.h"

#include <algorithm>
#include <vector>

// The returned level is the one for a wheel's position; nothing is written there yet, so callers
// that need a position set it themselves.
CCmdItem CPrxPersSub::MakeEditItem(TCmdCommand command, unsigned& level) const {
    CCmdItem item(m_recipient, command);
    level = SetIndex(item);
    return item;
}

unsigned CPrxPersSub::GetIndexManufacturer() const {
    const CPrxPersManufacturer* manufacturer = m_model != nullptr ? m_model->GetManufacturer() : nullptr;
    // Without a manufacturer the result is -1 as unsigned, the largest value, and not 0, which
    // would name the first one.
    return static_cast<unsigned>(manufacturer != nullptr ? manufacturer->GetIndex() : -1);
}

unsigned CPrxPersSub::GetIndexModel() const {
    return static_cast<unsigned>(m_model != nullptr ? m_model->GetIndex() : -1);
}

void CPrxPersSub::AddWheel(TPart part, bool flag) {
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccAddWheel, level);
    item.SetIndex(level, -1);
    item.SetArgument1(CArg(static_cast<unsigned>(part)));
    item.SetArgument2(CArg(flag));
    CCmdMacro macro;
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccRemoveWheel);
    // The new wheel lands behind the held ones: with 3 wheels at 0 to 2 it gets position 3, which
    // is what the undo removes. The count is read before the macro is sent.
    item.SetArgument1(CArg(GetCountWheel()));
    item.SetArgument2(CArg());
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersSub::AddWheel(const CPrxClipWheel& clip) {
    AddWheel(std::vector<CPrxClipWheel>{clip});
}

void CPrxPersSub::AddWheel(const std::vector<CPrxClipWheel>& clips) {
    unsigned level = 0;
    CCmdItem add = MakeEditItem(TCmdCommand::ccAddWheel, level);
    add.SetIndex(level, -1);
    add.SetArgument2(CArg(false));
    const unsigned count = GetCountWheel();
    CCmdItem undo = MakeEditItem(TCmdCommand::ccRemoveWheel, level);
    // The first position behind the held wheels, shared by the undo items of all clips. With 3
    // wheels held and two pasted, removing position 3 twice takes both, because the second moves
    // down after the first is gone.
    undo.SetIndex(level, static_cast<int>(count));
    undo.SetArgument1(CArg(count));
    // The clip's form and positions by the place of this owner.
    const unsigned manufacturer = GetIndexManufacturer();
    const unsigned model = GetIndexModel();
    const unsigned own = static_cast<unsigned>(GetIndex());
    const unsigned mode = static_cast<unsigned>(m_mode != nullptr ? m_mode->GetIndex() : -1);
    // Each clip is filled where it lands: behind the clips before it that
    // the engine takes. One it refuses is still asked for (the engine
    // decides); its filling then addresses a place that does not exist yet,
    // and its undo item finds nothing to remove.
    std::vector<TPart> landed;
    CCmdMacro macro;
    for (const CPrxClipWheel& clip : clips) {
        const TPart part = clip.GetPart();
        // With 3 wheels held, the first clip is filled at 3 and the second at 4, or again at 3
        // when the first is not expected to be admitted.
        const unsigned position = count + static_cast<unsigned>(landed.size());
        add.SetArgument1(CArg(static_cast<unsigned>(part)));
        macro.Add(add);
        // Each place has its own form because its items need other levels; for a mode, the own
        // position is the mode's, and a model needs none beyond its own.
        switch (m_recipient) {
        case TCmdRecepient::PersModeSub:
            clip.SetCommands(macro, manufacturer, model, mode, own, position);
            break;
        case TCmdRecepient::PersMode:
            clip.SetCommandsMode(macro, manufacturer, model, own, position);
            break;
        case TCmdRecepient::PersModelSub:
            clip.SetCommandsModelSub(macro, manufacturer, model, own, position);
            break;
        default:
            clip.SetCommands(macro, manufacturer, model, position);
            break;
        }
        macro.AddUndo(undo);
        // The mirror does not hold the pasted wheels yet, so earlier clips of the same part are
        // added to its count. With one held and one landed, the check sees 2.
        const auto held = static_cast<unsigned>(std::count(landed.begin(), landed.end(), part));
        if (CPersSub::AdmitsWheelBeside(part, GetCountWheel(part) + held)) {
            landed.push_back(part);
        }
    }
    Send(macro);
}

void CPrxPersSub::RemoveWheel(const std::vector<CPrxPersWheel*>& wheels) {
    const std::vector<CPrxPersWheel*> picked =
        PrxPersEditPick(wheels, [this](const CPrxPersWheel* wheel) { return IndexOfWheel(wheel) >= 0; });
    if (picked.empty()) {
        return;
    }
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccRemoveWheel, level);
    CCmdMacro macro;
    // Going down keeps the remaining positions valid. With wheels 1 and 4 picked, removing 1 first
    // would move the other to 3.
    for (auto wheel = picked.rbegin(); wheel != picked.rend(); ++wheel) {
        item.SetArgument1(CArg(static_cast<unsigned>((*wheel)->GetIndex())));
        macro.Add(item);
    }
    item.SetCommand(TCmdCommand::ccAddWheel);
    item.SetArgument2(CArg(false));
    // The undo goes up instead, so the wheels below are back before a position is used: 1 is
    // restored before 4. Each wheel is refilled right after its own add item.
    for (const CPrxPersWheel* wheel : picked) {
        item.SetIndex(level, wheel->GetIndex());
        item.SetArgument1(CArg(static_cast<unsigned>(wheel->GetPart())));
        macro.AddUndo(item);
        wheel->AddUndos(macro);
    }
    Send(macro);
}

void CPrxPersSub::ClearParts() {
    // Passes a copy of the pointers; the mirror's own list stays as it is until the engine reports
    // the new count.
    RemoveWheel(std::vector<CPrxPersWheel*>(m_wheels.begin(), m_wheels.end()));
}

void CPrxPersSub::Move(const CPrxPersWheel* wheel, int delta) {
    // A null or foreign wheel is not in the list and ends the call here.
    const int position = IndexOfWheel(wheel);
    if (position < 0) {
        return;
    }
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccMoveWheel, level);
    item.SetArgument1(CArg(static_cast<float>(delta)));
    item.SetArgument2(CArg(static_cast<float>(position)));
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(CArg(static_cast<float>(-delta)));
    // The undo starts where the wheel ended up. A wheel at 2 moved by 3 is at 5, so the undo moves
    // position 5 by -3.
    item.SetArgument2(CArg(static_cast<float>(position + delta)));
    macro.AddUndo(item);
    Send(macro);
}
