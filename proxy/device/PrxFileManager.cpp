#include "proxy/device/PrxFileManager.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"

CPrxFileManager::CPrxFileManager(CProxy* root) : m_root(root) {}

bool CPrxFileManager::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::FileManager) {
        ++m_counters.unknown;
        return true;
    }
    if (item.GetCommand() == TCmdCommand::Notify) {
        // Whatever the engine reports, both values are asked for again.
        CCmdMacro requests;
        MirrorTable().AddRequests(ncAll, item, requests);
        Send(requests);
        return true;
    }
    if (item.GetCommand() == TCmdCommand::ccGetPath) {
        StorePath(item.GetArgument1());
        return true;
    }
    return MirrorTakeReported(ReportedTable(), *this, item, m_counters);
}

void CPrxFileManager::StorePath(const CArg& value) {
    // A path may also come as a path value; its text is what is mirrored.
    if (value.GetType() != arString && value.GetType() != arPath) {
        ++m_counters.wrong_kind;
        return;
    }
    const std::string text = value.GetType() == arPath ? value.GetPath().string() : value.GetString();
    if (MirrorStoreChanged(m_path, text)) {
        Notify(ncAll);
    }
}

void CPrxFileManager::New() {
    SendCommand(TCmdCommand::New, CArg());
}

void CPrxFileManager::Load(const std::filesystem::path& path) {
    SendCommand(TCmdCommand::Load, CArg(path.string()));
}

void CPrxFileManager::SaveAs(const std::filesystem::path& path) {
    SendCommand(TCmdCommand::SaveAs, CArg(path.string()));
}

void CPrxFileManager::Import(const std::filesystem::path& path) {
    SendCommand(TCmdCommand::ccImport, CArg(path.string()));
}

void CPrxFileManager::SetImportFilter(const std::string& filter) {
    SendCommand(TCmdCommand::ccSetFilter, CArg(filter));
}

void CPrxFileManager::SendCommand(TCmdCommand command, const CArg& argument) {
    CCmdItem item(TCmdRecepient::FileManager, command);
    item.SetArgument1(argument);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxFileManager::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}
