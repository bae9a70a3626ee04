#include "proxy/device/PrxFileManager.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"

#include <cmath>

CPrxFileManager::CPrxFileManager(CProxy* root) : m_root(root) {}

void CPrxFileManager::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::FileManager) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        CCmdItem request(item);
        request.ClearArguments();
        CCmdMacro requests;
        request.SetCommand(TCmdCommand::ccGetPath);
        requests.Add(request);
        request.SetCommand(TCmdCommand::ccGetFilter);
        requests.Add(request);
        Send(requests);
        break;
    }
    case TCmdCommand::ccGetPath:
        StoreText(m_path, item.GetArgument1(), ncAll);
        break;
    case TCmdCommand::ccGetFilter:
        StoreText(m_import_filter, item.GetArgument1(), ncImportFilter);
        break;
    case TCmdCommand::ccGetProgress:
        StoreProgress(item.GetArgument1());
        break;
    default:
        break;
    }
}

void CPrxFileManager::StoreText(std::string& field, const CArg& value, unsigned code) {
    // A path may also come as a path value; its text is what is mirrored.
    const std::string text = value.GetType() == arPath ? value.GetPath().string() : value.GetString();
    if (field != text) {
        field = text;
        Notify(code);
    }
}

void CPrxFileManager::StoreProgress(const CArg& value) {
    const float progress = value;
    if (std::isnan(progress) || progress != m_progress) {
        m_progress = progress;
        Notify(ncProgress);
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
