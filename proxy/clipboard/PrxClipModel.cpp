/*
 * Copies a complete fixture type and writes the macro items that rebuild it inside a newly created
 * model. Assignment refills the four child lists through one shared helper and then reads the
 * plain settings. SetCommands reuses a single item for everything addressed to the model, so an
 * argument stays in force until it is set again. Children come first, each add directly followed
 * by the child's own items, then the change log, then the settings.
 */
#include "proxy/clipboard/PrxClipModel.h"

#include "app/CmdItem.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersWheel.h"

namespace {

// Assigning default elements first discards the old list and fixes its size, so each slot is then
// overwritten in place. The callback must return something that can be dereferenced for every
// index below count.
template <class TClip, class TItem> void PrxClipModelRefill(std::vector<TClip>& list, unsigned count, TItem item) {
    list.assign(count, TClip());
    for (unsigned i = 0; i < count; ++i) {
        list[i] = *item(i);
    }
}

template <class TClip> TClip PrxClipModelAt(const std::vector<TClip>& list, unsigned index) {
    return index < list.size() ? list[index] : TClip();
}

} // namespace

CPrxClipModel& CPrxClipModel::operator=(const CPrxPersModel& model) {
    PrxClipModelRefill<CPrxClipMode>(m_modes, model.GetCountMode(), [&](unsigned i) { return model.GetItemMode(i); });
    PrxClipModelRefill<CPrxClipWheel>(m_wheels, model.GetCountWheel(),
                                      [&](unsigned i) { return model.GetItemWheel(i); });
    PrxClipModelRefill<CPrxClipSub>(m_subs, model.GetCountSub(), [&](unsigned i) { return model.GetItemSub(i); });
    PrxClipModelRefill<CPrxClipPersChange>(m_changes, model.GetCountChange(),
                                           [&](unsigned i) { return model.GetItemChange(i); });
    m_label = model.GetLabel();
    m_settings.pan = model.GetAnglePan();
    m_settings.tilt = model.GetAngleTilt();
    m_settings.force = model.GetClassForce();
    // Zero keeps the automatic state: a mirror showing 12 while automatic is stored as 0, but a
    // fixed width of 12 is stored as 12. Storing 12 in both cases would paste an automatic model
    // with a fixed width.
    m_settings.width = model.MatrixWidthIsAutomatic() ? 0u : model.GetMatrixWidth();
    m_settings.mapping = model.GetMatrixMapping();
    m_settings.alias = model.GetAlias();
    return *this;
}

CPrxClipMode CPrxClipModel::GetItemMode(unsigned index) const {
    return PrxClipModelAt(m_modes, index);
}

CPrxClipWheel CPrxClipModel::GetItemWheel(unsigned index) const {
    return PrxClipModelAt(m_wheels, index);
}

CPrxClipSub CPrxClipModel::GetItemSub(unsigned index) const {
    return PrxClipModelAt(m_subs, index);
}

CPrxClipPersChange CPrxClipModel::GetItemChange(unsigned index) const {
    return PrxClipModelAt(m_changes, index);
}

void CPrxClipModel::SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model) const {
    CCmdItem item(TCmdRecepient::PersModel, TCmdCommand::ccAddMode);
    item.SetIndex(0, static_cast<int>(manufacturer));
    item.SetIndex(1, static_cast<int>(model));
    // Each child is appended to the empty model, so its place is its copy's.
    for (unsigned i = 0; i < m_modes.size(); ++i) {
        item.SetArgument1(CArg(m_modes[i].GetLabel()));
        macro.Add(item);
        m_modes[i].SetCommands(macro, manufacturer, model, i);
    }
    item.SetCommand(TCmdCommand::AddSub);
    item.SetArgument1(CArg(1u));
    for (unsigned i = 0; i < m_subs.size(); ++i) {
        macro.Add(item);
        m_subs[i].SetCommands(macro, manufacturer, model, i);
    }
    item.SetCommand(TCmdCommand::ccAddWheel);
    // Stays set for every wheel, as the loop replaces only argument 1.
    item.SetArgument2(CArg(false));
    for (unsigned i = 0; i < m_wheels.size(); ++i) {
        item.SetArgument1(CArg(static_cast<unsigned>(m_wheels[i].GetPart())));
        macro.Add(item);
        m_wheels[i].SetCommands(macro, manufacturer, model, i);
    }
    // Hands over the shared item, which may come back with another command and other arguments.
    // The angle step therefore sets all three again.
    AppendChanges(item, macro, manufacturer, model);
    item.SetCommand(TCmdCommand::ccSetAngle);
    item.SetArgument1(CArg(m_settings.pan));
    item.SetArgument2(CArg(m_settings.tilt));
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccSetClass);
    item.SetArgument1(CArg(static_cast<unsigned>(m_settings.force)));
    // Clears the tilt angle left in argument 2. The width, mapping and alias items below rely on
    // this too, since they set only argument 1.
    item.SetArgument2(CArg());
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccSetMatrixWidth);
    item.SetArgument1(CArg(m_settings.width));
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccSetMatrixMapping);
    item.SetArgument1(CArg(static_cast<unsigned>(m_settings.mapping)));
    macro.Add(item);
    // An empty alias sends no item at all, so the new model keeps the alias state it was created
    // with.
    if (!m_settings.alias.empty()) {
        item.SetCommand(TCmdCommand::ccSetAlias);
        item.SetArgument1(CArg(m_settings.alias));
        macro.Add(item);
    }
}

void CPrxClipModel::AppendChanges(CCmdItem& item, CCmdMacro& macro, unsigned manufacturer, unsigned model) const {
    // Without copied entries the removal is skipped as well, so the new model keeps the entry it
    // came with.
    if (m_changes.empty()) {
        return;
    }
    // The copied log replaces the "Initial version" entry the new model
    // came with; the engine's add reads the user and notes.
    item.SetCommand(TCmdCommand::ccRemoveChange);
    // Entry 0 has to go before the first add. The copied entries then start at place 0, which is
    // the i their own items use below; with the old entry still there, the first copy would land
    // at 1.
    item.SetArgument1(CArg(0u));
    item.SetArgument2(CArg());
    macro.Add(item);
    item.SetCommand(TCmdCommand::ccAddChange);
    for (unsigned i = 0; i < m_changes.size(); ++i) {
        item.SetArgument1(CArg(m_changes[i].GetUserName()));
        item.SetArgument2(CArg(m_changes[i].GetNotes()));
        macro.Add(item);
        m_changes[i].SetCommands(macro, manufacturer, model, i);
    }
}
