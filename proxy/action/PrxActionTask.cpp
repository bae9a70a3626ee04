/*
 * Turns edits of a mirrored task into command macros sent through its owning action, and change
 * reports into requests for fresh values. The setters leave the mirrored fields alone: a field
 * changes when a reply passes through Receive, and Tell then reaches TellWatched if the mirror has
 * observers. Execute, the setters and AddUndos take their path from InitializeCommand, which joins
 * the action's path with this task's position. The two GetValid checks read mirrored fields, so
 * they judge the last state stored, not an edit still on its way.
 */
#include "proxy/action/PrxActionTask.h"

#include "app/CmdMacro.h"
#include "base/DmxAddress.h"
#include "base/IpAddress.h"
#include "base/MidiAddress.h"
#include "engine/cue/BaseCuelist.h"
#include "engine/cue/BasePlaybackManager.h"
#include "engine/fixture/BaseFixtureManager.h"
#include "engine/input/BaseMidiManager.h"
#include "engine/universe/BaseUniverseManager.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxActionShared.h"
#include "proxy/action/PrxMirrorSpares.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"

#include <utility>

namespace {

// Both bounds are included: with 1 and 8, the numbers 1 and 8 pass while 0 and 9 fail.
bool PrxActionTaskBetween(const CArg& value, unsigned low, unsigned high) {
    const unsigned number = value.GetUnsigned();
    return number >= low && number <= high;
}

// Looks at the top byte of the address alone: 0x0A000001 gives 10 and passes, 0x00000001 gives 0
// and fails.
bool PrxActionTaskHasNetwork(const CArg& value) {
    return (value.GetIp().GetIp() >> 24) != 0;
}

} // namespace

// Paired with operator delete below: both use the spares of this same type, so a block goes back
// where it was taken from.
void* CPrxActionTask::operator new(size_t size) {
    return CPrxMirrorSpares::Of<CPrxActionTask>().Take(size);
}

void CPrxActionTask::operator delete(void* block, size_t size) {
    CPrxMirrorSpares::Of<CPrxActionTask>().Give(block, size);
}

CPrxActionTask::CPrxActionTask(CPrxAction* action, TCmdRecepient recipient)
    : CBaseActionTask(attUnknown), m_action(action), m_recipient(recipient) {}

// Runs in the destructor's body, while the members still exist, so an observer can still read this
// mirror when told.
CPrxActionTask::~CPrxActionTask() {
    if (!m_observers.empty()) {
        Notify(ncRelease);
    }
}

int CPrxActionTask::GetIndex() const {
    return m_action != nullptr ? m_action->IndexOf(this) : -1;
}

void CPrxActionTask::InitializeCommand(CCmdItem& item) const {
    if (m_action != nullptr) {
        m_action->InitializeCommand(item);
    }
    // Set after the action has filled in the item, so that the task's own recipient replaces
    // whatever the action wrote there.
    item.SetRecepient(m_recipient);
    item.SetIndexSubSub(GetIndex());
}

void CPrxActionTask::Send(const CCmdMacro& macro) const {
    if (m_action != nullptr) {
        m_action->Send(macro);
    }
}

void CPrxActionTask::Send(CCmdMacro&& macro) const {
    if (m_action != nullptr) {
        m_action->Send(std::move(macro));
    }
}

// Equals the number of requests AskForAll adds, as PrxActionAskAll writes one for each field of
// the table.
unsigned CPrxActionTask::AskedForAll() {
    return static_cast<unsigned>(MirrorTable().GetFields().size());
}

void CPrxActionTask::AskForAll(const CCmdItem& where, CCmdMacro& requests) {
    PrxActionAskAll(MirrorTable(), where, requests);
}

void CPrxActionTask::Ask(const CCmdItem& report, CCmdMacro& requests) const {
    PrxActionAsk(MirrorTable(), report, requests);
}

[[gnu::noinline]] void CPrxActionTask::TakeReport(const CCmdItem& report) {
    CCmdMacro requests;
    Ask(report, requests);
    // A report with code ncModified or ncRelease adds no request, and then no empty macro is sent.
    if (requests.GetCount() != 0) {
        Send(std::move(requests));
    }
}

// Without an action or a manager there is no wave to send, but the observers are still told.
void CPrxActionTask::TellWatched(unsigned code) {
    if (const CPrxActionManager* manager = m_action != nullptr ? m_action->GetManager() : nullptr) {
        manager->SendDeferred();
    }
    Notify(code);
}

void CPrxActionTask::Execute(float value) const {
    CCmdItem item(m_recipient, TCmdCommand::ccExecute);
    InitializeCommand(item);
    item.SetArgument1(CArg(value));
    CCmdMacro macro;
    macro.Add(item);
    Send(std::move(macro));
}

// `old` is the mirrored value, which stays until a reply replaces it: with 1 mirrored, setting 2
// and then 3 before any reply gives both macros an undo to 1.
void CPrxActionTask::SendSet(TCmdCommand command, const CArg& value, const CArg& old) const {
    if (m_action == nullptr || PrxActionSame(value, old)) {
        return;
    }
    CCmdItem where(m_recipient, command);
    InitializeCommand(where);
    CCmdMacro macro;
    PrxActionSet(where, command, value, old, macro);
    Send(std::move(macro));
}

void CPrxActionTask::SetIdentifier(const CArg& identifier) {
    SendSet(TCmdCommand::ccSetIdentifier, identifier, m_identifier);
}

void CPrxActionTask::SetParameter1(const CArg& parameter) {
    SendSet(TCmdCommand::ccSetParameter1, parameter, m_parameter1);
}

void CPrxActionTask::SetParameter2(const CArg& parameter) {
    SendSet(TCmdCommand::ccSetParameter2, parameter, m_parameter2);
}

void CPrxActionTask::SetFeature(TActionTaskFeature feature) {
    // Both sides are wrapped as unsigned, so PrxActionSame sees equal types and compares just the
    // numbers.
    SendSet(TCmdCommand::ccSetFeature, CArg(static_cast<unsigned>(feature)), CArg(static_cast<unsigned>(m_feature)));
}

void CPrxActionTask::SetFunction(TActionTaskFunction function) {
    SendSet(TCmdCommand::SetFunction, CArg(static_cast<unsigned>(function)), CArg(static_cast<unsigned>(m_function)));
}

void CPrxActionTask::AddUndos(CCmdMacro& macro) const {
    // Notify is a placeholder: PrxActionUndo copies the path and puts its own command in each undo
    // item.
    CCmdItem where(m_recipient, TCmdCommand::Notify);
    InitializeCommand(where);
    PrxActionUndo(where, TCmdCommand::ccSetType, CArg(static_cast<unsigned>(m_type)), macro);
    PrxActionUndo(where, TCmdCommand::ccSetIdentifier, m_identifier, macro);
    PrxActionUndo(where, TCmdCommand::ccSetFeature, CArg(static_cast<unsigned>(m_feature)), macro);
    PrxActionUndo(where, TCmdCommand::SetFunction, CArg(static_cast<unsigned>(m_function)), macro);
    PrxActionUndo(where, TCmdCommand::ccSetParameter1, m_parameter1, macro);
    PrxActionUndo(where, TCmdCommand::ccSetParameter2, m_parameter2, macro);
}

bool CPrxActionTask::GetValidIdentifier() const {
    switch (m_type) {
    case attMidi:
        // Devices count from 0, so c_max_devices itself is refused.
        return m_identifier.GetUnsigned() < CBaseMidiManager::c_max_devices;
    case attGpo:
    case attOsc:
    case attUdp:
    case attLed:
        return PrxActionTaskHasNetwork(m_identifier);
    default:
        return true;
    }
}

// A type without a case, or a feature that puts no demand on the parameter, counts as valid, so
// its cell stays unmarked.
bool CPrxActionTask::GetValidParameter1() const {
    const CArg& parameter = m_parameter1;
    switch (m_type) {
    case attGpo:
        if (m_feature == atfePort) {
            return PrxActionTaskBetween(parameter, 1, 8);
        }
        // Only the binary feature with the set function needs a text of exactly 8 characters;
        // other pairs pass.
        return m_feature != atfeBinary || m_function != atfuSet || parameter.GetString().size() == 8;
    case attDmx: {
        const auto address = static_cast<CDmxAddress>(parameter);
        // The address counts from 1 and includes 512, while the universe must stay below its
        // limit.
        return address.address >= 1 && address.address <= 512 &&
               static_cast<int32_t>(address.universe) < CBaseUniverseManager::c_max_universes;
    }
    case attMidi: {
        const auto type = static_cast<unsigned>(static_cast<CMidiAddress>(parameter).GetMessageType());
        return type >= 8 && type <= 15;
    }
    case attOsc:
        // The test for empty text must come first, as front() on an empty string is undefined.
        return !parameter.GetString().empty() && parameter.GetString().front() == '/';
    case attSelection:
        return (m_feature != atfeSet && m_feature != atfeToggle) ||
               PrxActionTaskBetween(parameter, 1, CBaseFixtureManager::c_max_fixtures);
    case attPlaybackFader:
    case attPlaybackButton:
        return m_feature != atfeJump || PrxActionTaskBetween(parameter, 1, CBaseCuelist::c_max_cues);
    case attLed:
        return PrxActionTaskBetween(parameter, 1, 6);
    case attDashboardBankFader:
    case attDashboardBankButton:
        return m_feature != atfePage || PrxActionTaskBetween(parameter, 1, CBasePlaybackManager::c_max_bank);
    case attDashboardProgrammer:
        // Unlike the ranges above, 0 passes here, and so does c_number_of_wheels itself.
        return (m_feature != atfeWheel && m_feature != atfeWheelOffset) ||
               parameter.GetUnsigned() <= CPrxDashboardProgrammer::c_number_of_wheels;
    default:
        return true;
    }
}
