// The editing of a mode mirror's label and sub-fixtures, shared by the model
// mirror for its common sub-fixtures: each operation sends one macro with
// its undo items; the mirror follows the engine.

#include "proxy/clipboard/PrxClipSub.h"
#include "proxy/personality/PrxPersEditPick.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"

#include <algorithm>

void CPrxPersMode::SetLabel(const std::string& label) {
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::SetLabel, level);
    item.SetArgument1(CArg(label));
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersMode::AddSub(unsigned count) {
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::AddSub, level);
    item.SetIndex(level, -1);
    item.SetArgument1(CArg(count));
    CCmdMacro macro;
    macro.Add(item);
    // The engine adds at least one; each undo item takes the first new one.
    item.SetCommand(TCmdCommand::ccRemoveSub);
    item.SetArgument1(CArg(GetCountSub()));
    for (unsigned i = 0; i < std::max(count, 1u); ++i) {
        macro.AddUndo(item);
    }
    Send(macro);
}

void CPrxPersMode::AddSub(const CPrxClipSub& clip) {
    AddSub(std::vector<CPrxClipSub>{clip});
}

void CPrxPersMode::AddSub(const std::vector<CPrxClipSub>& clips) {
    unsigned level = 0;
    // The engine's 23 reads nothing but a count.
    CCmdItem add = MakeEditItem(TCmdCommand::AddSub, level);
    add.SetIndex(level, -1);
    add.SetArgument1(CArg(1u));
    const unsigned count = GetCountSub();
    CCmdItem undo = MakeEditItem(TCmdCommand::ccRemoveSub, level);
    undo.SetIndex(level, static_cast<int>(count));
    undo.SetArgument1(CArg(count));
    const unsigned manufacturer = GetIndexManufacturer();
    const unsigned model = GetIndexModel();
    CCmdMacro macro;
    for (unsigned i = 0; i < clips.size(); ++i) {
        macro.Add(add);
        if (m_recipient == TCmdRecepient::PersModel) {
            clips[i].SetCommands(macro, manufacturer, model, count + i);
        } else {
            clips[i].SetCommands(macro, manufacturer, model, static_cast<unsigned>(GetIndex()), count + i);
        }
        macro.AddUndo(undo);
    }
    Send(macro);
}

// The engine inserts a sub-fixture at the level below the owner when it is
// 0 or more, so each comes back where its refill addresses it.
void CPrxPersMode::RemoveSub(const std::vector<CPrxPersSub*>& subs) {
    const std::vector<CPrxPersSub*> picked =
        PrxPersEditPick(subs, [this](const CPrxPersSub* sub) { return IndexOfSub(sub) >= 0; });
    if (picked.empty()) {
        return;
    }
    unsigned level = 0;
    CCmdItem item = MakeEditItem(TCmdCommand::ccRemoveSub, level);
    CCmdMacro macro;
    for (auto sub = picked.rbegin(); sub != picked.rend(); ++sub) {
        item.SetArgument1(CArg(static_cast<unsigned>((*sub)->GetIndex())));
        macro.Add(item);
    }
    item.SetCommand(TCmdCommand::AddSub);
    item.SetArgument1(CArg(1u));
    for (const CPrxPersSub* sub : picked) {
        item.SetIndex(level, sub->GetIndex());
        macro.AddUndo(item);
        sub->AddUndos(macro);
    }
    Send(macro);
}

void CPrxPersMode::ClearSubs() {
    RemoveSub(std::vector<CPrxPersSub*>(m_subs.begin(), m_subs.end()));
}
