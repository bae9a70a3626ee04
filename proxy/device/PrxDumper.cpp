#include "proxy/device/PrxDumper.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyLantara.h"

CPrxDumper::CPrxDumper(CProxyLantara* root) : m_root(root) {}

bool CPrxDumper::TakeOwn(const CCmdItem& item) {
    return MirrorTakeReported(ReportedTable(), *this, item, m_counters);
}

void CPrxDumper::Cancel() {
    SendCommand(c_cancel, nullptr);
}

void CPrxDumper::Continue() {
    SendCommand(c_continue, nullptr);
}

void CPrxDumper::SetSampleRate(unsigned rate) {
    const CArg argument(rate);
    SendCommand(c_set_sample_rate, &argument);
}

void CPrxDumper::SetIsolate(bool isolate) {
    const CArg argument(isolate);
    SendCommand(c_set_isolate, &argument);
}

void CPrxDumper::SendCommand(TCmdCommand command, const CArg* argument) const {
    CCmdItem item(TCmdRecepient::Dumper, command);
    if (argument != nullptr) {
        item.SetArgument1(*argument);
    }
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxDumper::Send(const CCmdMacro& macro) const {
    if (m_root != nullptr) {
        m_root->SendToEngine(macro);
    }
}
