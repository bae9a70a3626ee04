#include "proxy/device/PrxMidiDevice.h"

#include "app/CmdMacro.h"
#include "proxy/device/PrxMidiManager.h"

bool CPrxMidiDevice::TakeOwn(const CCmdItem& item, CCmdMacro& /*requests*/) {
    return PrxIsReportOf(item, {ncModified, ncRelease});
}

int CPrxMidiDevice::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

void CPrxMidiDevice::Send(const CCmdMacro& macro) {
    if (m_manager != nullptr) {
        m_manager->Send(macro);
    }
}

void CPrxMidiDevice::SetInput(const std::string& name) {
    SendSet(TCmdCommand::SetInput, name, GetInput());
}

void CPrxMidiDevice::SetOutput(const std::string& name) {
    SendSet(TCmdCommand::SetOutput, name, GetOutput());
}

void CPrxMidiDevice::SetMap(const std::string& name) {
    SendSet(TCmdCommand::SetMap, name, GetMap());
}

void CPrxMidiDevice::SendSet(TCmdCommand command, const std::string& name, const std::string& held) {
    if (name == held || m_manager == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::MidiDevice, command);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(name));
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(CArg(held));
    macro.AddUndo(item);
    Send(macro);
}
