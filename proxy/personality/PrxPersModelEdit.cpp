// The model mirror's editing, its undo items for a removed model, and its
// subject lists. Each operation sends one macro with its undo items; the
// mirror follows the engine's reports.

#include "proxy/SubjectList.h"
#include "proxy/clipboard/PrxClipMode.h"
#include "proxy/personality/PrxPersChange.h"
#include "proxy/personality/PrxPersEditPick.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"

CCmdItem CPrxPersModel::MakeModelItem(TCmdCommand command) const {
    CCmdItem item(TCmdRecepient::PersModel, command);
    SetIndex(item);
    return item;
}

void CPrxPersModel::SendSet(TCmdCommand command, const CArg& value, const CArg& held, const CArg& second,
                            const CArg& held_second) {
    CCmdItem item = MakeModelItem(command);
    item.SetArgument1(value);
    item.SetArgument2(second);
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(held);
    item.SetArgument2(held_second);
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersModel::SetLabel(const std::string& label) {
    if (label != m_label) {
        SendSet(TCmdCommand::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxPersModel::SetAlias(const std::string& alias) {
    if (alias != m_alias) {
        SendSet(TCmdCommand::ccSetAlias, CArg(alias), CArg(m_alias));
    }
}

// A NaN compares unequal to everything, so it is always sent.
void CPrxPersModel::SetAnglePan(float pan) {
    if (pan != m_angle_pan) {
        SendSet(TCmdCommand::ccSetAngle, CArg(pan), CArg(m_angle_pan), CArg(m_angle_tilt), CArg(m_angle_tilt));
    }
}

void CPrxPersModel::SetAngleTilt(float tilt) {
    if (tilt != m_angle_tilt) {
        SendSet(TCmdCommand::ccSetAngle, CArg(m_angle_pan), CArg(m_angle_pan), CArg(tilt), CArg(m_angle_tilt));
    }
}

void CPrxPersModel::SetClassForce(TFixtureClass force) {
    if (force != m_class_force) {
        SendSet(TCmdCommand::ccSetClass, CArg(static_cast<unsigned>(force)),
                CArg(static_cast<unsigned>(m_class_force)));
    }
}

void CPrxPersModel::SetMatrixWidth(unsigned width) {
    SendSet(TCmdCommand::ccSetMatrixWidth, CArg(width), CArg(static_cast<unsigned>(m_matrix_width)));
}

void CPrxPersModel::SetMatrixMapping(TMatrixMapping mapping) {
    SendSet(TCmdCommand::ccSetMatrixMapping, CArg(static_cast<unsigned>(mapping)),
            CArg(static_cast<unsigned>(m_matrix_mapping)));
}

// ---------------------------------------------------------------- lists

void CPrxPersModel::AddMode() {
    // The engine's 38 reads only a text; an empty one lets it choose.
    CCmdItem item = MakeModelItem(TCmdCommand::ccAddMode);
    item.SetArgument1(CArg(std::string()));
    CCmdMacro macro;
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccRemoveMode);
    item.SetArgument1(CArg(GetCountMode()));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersModel::AddMode(const CPrxClipMode& clip) {
    CCmdItem item = MakeModelItem(TCmdCommand::ccAddMode);
    item.SetArgument1(CArg(clip.GetLabel()));
    CCmdMacro macro;
    macro.Add(item);
    const unsigned count = GetCountMode();
    clip.SetCommands(macro, GetIndexManufacturer(), GetIndexModel(), count);
    item.SetCommand(TCmdCommand::ccRemoveMode);
    item.SetIndexSubSub(static_cast<int>(count));
    item.SetArgument1(CArg(count));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersModel::AddChange(const std::string& user, const std::string& notes) {
    CCmdItem item = MakeModelItem(TCmdCommand::ccAddChange);
    item.SetArgument1(CArg(user));
    item.SetArgument2(CArg(notes));
    CCmdMacro macro;
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccRemoveChange);
    item.SetArgument1(CArg(GetCountChange()));
    item.SetArgument2(CArg());
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersModel::Remove(const std::vector<CPrxPersMode*>& modes) {
    const std::vector<CPrxPersMode*> picked =
        PrxPersEditPick(modes, [this](const CPrxPersMode* mode) { return IndexOf(mode) >= 0; });
    if (picked.empty()) {
        return;
    }
    CCmdItem item = MakeModelItem(TCmdCommand::ccRemoveMode);
    CCmdMacro macro;
    // By position, highest first: two modes may share a label.
    for (auto mode = picked.rbegin(); mode != picked.rend(); ++mode) {
        item.SetArgument1(CArg(static_cast<unsigned>((*mode)->GetIndex())));
        macro.Add(item);
    }
    item.SetCommand(TCmdCommand::ccAddMode);
    for (const CPrxPersMode* mode : picked) {
        item.SetIndexSubSub(mode->GetIndex());
        item.SetArgument1(CArg(mode->GetLabel()));
        macro.AddUndo(item);
        mode->AddUndos(macro);
    }
    Send(macro);
}

void CPrxPersModel::ClearModes() {
    Remove(std::vector<CPrxPersMode*>(m_modes.begin(), m_modes.end()));
}

void CPrxPersModel::Move(const CPrxPersMode* mode, int delta) {
    const int position = IndexOf(mode);
    if (position < 0) {
        return;
    }
    CCmdItem item = MakeModelItem(TCmdCommand::ccMoveMode);
    item.SetArgument1(CArg(static_cast<float>(delta)));
    item.SetArgument2(CArg(static_cast<float>(position)));
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(CArg(static_cast<float>(-delta)));
    item.SetArgument2(CArg(static_cast<float>(position + delta)));
    macro.AddUndo(item);
    Send(macro);
}

// ---------------------------------------------------------------- undo

namespace {

// The number of undo items that AddUndos gives, walked as the AddUndos of
// each kind walk their content: a model's thousands of items are then
// written into one block reserved for them. A count gone stale costs speed
// only.
size_t PrxModelUndoCountRanges(unsigned count) {
    // 97 of the type, then the offset, the minimum and the maximum.
    return 4u * count;
}

size_t PrxModelUndoCountSlot(const CPrxPersSlot& slot) {
    size_t count = (slot.GetGobo() != nullptr ? 1u : 0u) + (slot.GetFacet() != 1 ? 1u : 0u);
    return count + slot.GetCountColour() + PrxModelUndoCountRanges(slot.GetCountRange());
}

size_t PrxModelUndoCountWheel(const CPrxPersWheel& wheel) {
    size_t count = 2u + PrxModelUndoCountRanges(wheel.GetCountRange());
    for (unsigned s = 0; s < wheel.GetCountSlot(); ++s) {
        count += 1u + PrxModelUndoCountSlot(*wheel.GetItemSlot(s));
    }
    return count;
}

size_t PrxModelUndoCountWheels(const CPrxPersSub& sub) {
    size_t count = 0;
    for (unsigned w = 0; w < sub.GetCountWheel(); ++w) {
        count += 1u + PrxModelUndoCountWheel(*sub.GetItemWheel(w));
    }
    return count;
}

size_t PrxModelUndoCountSubs(const CPrxPersMode& mode) {
    size_t count = 0;
    for (unsigned s = 0; s < mode.GetCountSub(); ++s) {
        count += 1u + PrxModelUndoCountWheels(*mode.GetItemSub(s));
    }
    return count;
}

size_t PrxModelUndoCount(const CPrxPersModel& model) {
    // The six settings, the drop of the "Initial version" entry, three per
    // change entry.
    size_t count = 7u + 3u * model.GetCountChange();
    for (unsigned m = 0; m < model.GetCountMode(); ++m) {
        const CPrxPersMode& mode = *model.GetItemMode(m);
        // 38, then the label, matrix mapping and width.
        count += 4u + PrxModelUndoCountSubs(mode) + PrxModelUndoCountWheels(mode);
    }
    return count + PrxModelUndoCountSubs(model) + PrxModelUndoCountWheels(model);
}

} // namespace

void CPrxPersModel::AddUndos(CCmdMacro& macro) const {
    macro.ReserveUndo(PrxModelUndoCount(*this));
    CCmdItem item = MakeModelItem(TCmdCommand::SetLabel);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccSetMatrixMapping);
    item.SetArgument1(CArg(static_cast<unsigned>(m_matrix_mapping)));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccSetMatrixWidth);
    item.SetArgument1(CArg(static_cast<unsigned>(m_matrix_width)));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccSetAngle);
    item.SetArgument1(CArg(m_angle_pan));
    item.SetArgument2(CArg(m_angle_tilt));
    macro.AddUndo(item);
    item.SetArgument2(CArg());
    item.SetCommand(TCmdCommand::ccSetAlias);
    item.SetArgument1(CArg(m_alias));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccSetClass);
    item.SetArgument1(CArg(static_cast<unsigned>(m_class_force)));
    macro.AddUndo(item);
    // Everything below is appended in order into the empty model.
    item.SetIndexSubSub(-1);
    item.SetCommand(TCmdCommand::ccAddMode);
    for (const CPrxPersMode* mode : m_modes) {
        item.SetArgument1(CArg(mode->GetLabel()));
        macro.AddUndo(item);
        mode->AddUndos(macro);
    }
    item.SetCommand(TCmdCommand::AddSub);
    item.SetArgument1(CArg(1u));
    for (unsigned s = 0; s < GetCountSub(); ++s) {
        macro.AddUndo(item);
        GetItemSub(s)->AddUndos(macro);
    }
    CPrxPersSub::AddUndos(macro);
    // A re-added model comes with an "Initial version" entry of its own.
    item.SetCommand(TCmdCommand::ccRemoveChange);
    item.SetArgument1(CArg(0u));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccAddChange);
    CCmdItem entry(TCmdRecepient::PersChange, TCmdCommand::ccSetDate);
    for (const CPrxPersChange* change : m_changes) {
        item.SetArgument1(CArg(change->GetUserName()));
        item.SetArgument2(CArg(change->GetNotes()));
        macro.AddUndo(item);
        change->SetIndex(entry);
        entry.SetCommand(TCmdCommand::ccSetDate);
        entry.SetArgument1(CArg(change->GetDate()));
        macro.AddUndo(entry);
        entry.SetCommand(TCmdCommand::ccSetTime);
        entry.SetArgument1(CArg(change->GetTime()));
        macro.AddUndo(entry);
    }
}

// ---------------------------------------------------------------- subject lists

template <class TVisit> void CPrxPersModel::ForEachWheel(TVisit visit) const {
    for (unsigned w = 0; w < GetCountWheel(); ++w) {
        visit(GetItemWheel(w));
    }
    for (unsigned s = 0; s < GetCountSub(); ++s) {
        const CPrxPersSub* sub = GetItemSub(s);
        for (unsigned w = 0; w < sub->GetCountWheel(); ++w) {
            visit(sub->GetItemWheel(w));
        }
    }
    for (const CPrxPersMode* mode : m_modes) {
        for (unsigned w = 0; w < mode->GetCountWheel(); ++w) {
            visit(mode->GetItemWheel(w));
        }
        for (unsigned s = 0; s < mode->GetCountSub(); ++s) {
            const CPrxPersSub* sub = mode->GetItemSub(s);
            for (unsigned w = 0; w < sub->GetCountWheel(); ++w) {
                visit(sub->GetItemWheel(w));
            }
        }
    }
}

void CPrxPersModel::SubjectListAddSub(CObserver* observer, CSubjectList<CPrxPersSub>* list) const {
    if (list == nullptr) {
        return;
    }
    for (unsigned s = 0; s < GetCountSub(); ++s) {
        list->Visit(observer, GetItemSub(s));
    }
    for (const CPrxPersMode* mode : m_modes) {
        for (unsigned s = 0; s < mode->GetCountSub(); ++s) {
            list->Visit(observer, mode->GetItemSub(s));
        }
    }
}

void CPrxPersModel::SubjectListAddWheel(CObserver* observer, CSubjectList<CPrxPersWheel>* list) const {
    if (list != nullptr) {
        ForEachWheel([&](CPrxPersWheel* wheel) { list->Visit(observer, wheel); });
    }
}

void CPrxPersModel::SubjectListAddSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list) const {
    if (list != nullptr) {
        ForEachWheel([&](const CPrxPersWheel* wheel) { wheel->SubjectListAddSlot(observer, list); });
    }
}

void CPrxPersModel::SubjectListAddRange(CObserver* observer, CSubjectList<CPrxPersRange>* list) const {
    if (list != nullptr) {
        ForEachWheel([&](const CPrxPersWheel* wheel) { wheel->SubjectListAddRange(observer, list); });
    }
}

void CPrxPersModel::SubjectListBuildSub(CObserver* observer, CSubjectList<CPrxPersSub>* list, CPrxPersModel* model) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    if (model != nullptr) {
        model->SubjectListAddSub(observer, list);
    }
}

void CPrxPersModel::SubjectListBuildWheel(CObserver* observer, CSubjectList<CPrxPersWheel>* list,
                                          CPrxPersModel* model) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    if (model != nullptr) {
        model->SubjectListAddWheel(observer, list);
    }
}

void CPrxPersModel::SubjectListBuildSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list, CPrxPersModel* model) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    if (model != nullptr) {
        model->SubjectListAddSlot(observer, list);
    }
}

void CPrxPersModel::SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list,
                                          CPrxPersModel* model) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    if (model != nullptr) {
        model->SubjectListAddRange(observer, list);
    }
}
