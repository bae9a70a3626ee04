#include "proxy/device/PrxFileBrowser.h"

#include "app/CmdMacro.h"

CPrxFileBrowser::CPrxFileBrowser(CProxy* root)
    : CPrxListManager(root, TCmdRecepient::FileBrowser, TCmdRecepient::File) {}

std::filesystem::path CPrxFileBrowser::GetFilename() const {
    const int selected = GetSelected();
    const CPrxFile* entry = selected >= 0 ? GetItem(static_cast<unsigned>(selected)) : nullptr;
    return entry != nullptr ? entry->GetPath() : std::filesystem::path();
}

void CPrxFileBrowser::Click(int index) {
    SendCommand(TCmdCommand::Click, CArg(static_cast<float>(index)));
}

void CPrxFileBrowser::DblClick(int index) {
    SendCommand(TCmdCommand::DblClick, CArg(static_cast<float>(index)));
}

void CPrxFileBrowser::SetFilename(const std::filesystem::path& path) {
    SendCommand(TCmdCommand::SetFilename, CArg(path.string()));
}

void CPrxFileBrowser::SetFilterExtension(const std::string& extension) {
    SendCommand(TCmdCommand::ccSetFilter, CArg(extension));
}

void CPrxFileBrowser::Refresh() {
    SendCommand(TCmdCommand::Refresh, CArg());
}

void CPrxFileBrowser::SendCommand(TCmdCommand command, const CArg& argument) {
    CCmdItem item(TCmdRecepient::FileBrowser, command);
    item.SetArgument1(argument);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}
