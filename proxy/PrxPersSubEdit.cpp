// The wheel editing of a sub-fixture, mode or model mirror: each operation
// sends one macro with its undo items; the mirror follows the engine.

#include "proxy/PrxClipWheel.h"
#include "proxy/PrxPersEditPick.h"
#include "proxy/PrxPersManufacturer.h"
#include "proxy/PrxPersMode.h"
#include "proxy/PrxPersModel.h"
#include "proxy/PrxPersSub.h"
#include "proxy/PrxPersWheel.h"

CCmdItem CPrxPersSub::MakeEditItem(TCmdCommand command, unsigned& level) const {
    CCmdItem item(m_recipient, command);
    level = SetIndex(item);
    return item;
}

unsigned CPrxPersSub::GetIndexManufacturer() const {
    const CPrxPersManufacturer* manufacturer = m_model != nullptr ? m_model->GetManufacturer() : nullptr;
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
    undo.SetIndex(level, static_cast<int>(count));
    undo.SetArgument1(CArg(count));
    // The clip's form and positions by the place of this owner.
    const unsigned manufacturer = GetIndexManufacturer();
    const unsigned model = GetIndexModel();
    const unsigned own = static_cast<unsigned>(GetIndex());
    const unsigned mode = static_cast<unsigned>(m_mode != nullptr ? m_mode->GetIndex() : -1);
    CCmdMacro macro;
    for (unsigned i = 0; i < clips.size(); ++i) {
        add.SetArgument1(CArg(static_cast<unsigned>(clips[i].GetPart())));
        macro.Add(add);
        switch (m_recipient) {
        case TCmdRecepient::PersModeSub:
            clips[i].SetCommands(macro, manufacturer, model, mode, own, count + i);
            break;
        case TCmdRecepient::PersMode:
            clips[i].SetCommandsMode(macro, manufacturer, model, own, count + i);
            break;
        case TCmdRecepient::PersModelSub:
            clips[i].SetCommandsModelSub(macro, manufacturer, model, own, count + i);
            break;
        default:
            clips[i].SetCommands(macro, manufacturer, model, count + i);
            break;
        }
        macro.AddUndo(undo);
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
    for (auto wheel = picked.rbegin(); wheel != picked.rend(); ++wheel) {
        item.SetArgument1(CArg(static_cast<unsigned>((*wheel)->GetIndex())));
        macro.Add(item);
    }
    item.SetCommand(TCmdCommand::ccAddWheel);
    item.SetArgument2(CArg(false));
    for (const CPrxPersWheel* wheel : picked) {
        item.SetIndex(level, wheel->GetIndex());
        item.SetArgument1(CArg(static_cast<unsigned>(wheel->GetPart())));
        macro.AddUndo(item);
        wheel->AddUndos(macro);
    }
    Send(macro);
}

void CPrxPersSub::ClearParts() {
    RemoveWheel(std::vector<CPrxPersWheel*>(m_wheels.begin(), m_wheels.end()));
}

void CPrxPersSub::Move(const CPrxPersWheel* wheel, int delta) {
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
    item.SetArgument2(CArg(static_cast<float>(position + delta)));
    macro.AddUndo(item);
    Send(macro);
}
