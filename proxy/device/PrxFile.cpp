#include "proxy/device/PrxFile.h"

#include "app/CmdMacro.h"
#include "proxy/device/PrxFileBrowser.h"

CPrxFile::CPrxFile(CPrxFileBrowser* browser) : m_browser(browser) {}

int CPrxFile::GetIndex() const {
    return m_browser != nullptr ? m_browser->IndexOf(this) : -1;
}

bool CPrxFile::TakeOwn(const CCmdItem& item) {
    const CArg& code = item.GetArgument1();
    if (item.GetCommand() != TCmdCommand::Notify || code.GetType() != arUnsigned || code.GetUnsigned() == ncLabel) {
        return false;
    }
    // Passed on: the screens let go of the entry before the engine's goes.
    if (code.GetUnsigned() == ncRelease) {
        Notify(ncRelease);
        return true;
    }
    // The engine tells a new path or a whole new entry, never one value.
    CCmdMacro requests;
    MirrorTable().AddRequests(ncAll, item, requests);
    Send(requests);
    return true;
}

void CPrxFile::Send(const CCmdMacro& macro) const {
    if (m_browser != nullptr) {
        m_browser->Send(macro);
    }
}
