#include "engine/device/FirmwareManager.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "base/Tvar.h"
#include "engine/device/Unzipper.h"

#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr TLogLevel c_firmware_log_level = 1;
constexpr const char* c_firmware_log_source = "FirmwareManager";

void FirmwareLog(const std::string& message) {
    CApp::Log(c_firmware_log_source, message, c_firmware_log_level);
}

// Creates the folder when it is not there; logs when that fails.
void FirmwareEnsureFolder(const fs::path& folder) {
    if (!tvar::EnsureFolder(folder)) {
        FirmwareLog("Failed to create directory: " + folder.string());
    }
}

// An absolute name or one with a ".." part would lead out of the folder the
// package is unpacked into.
bool FirmwareEntryLeavesFolder(const std::string& name) {
    if (!name.empty() && (name.front() == '/' || name.front() == '\\')) {
        return true;
    }
    size_t start = 0;
    for (;;) {
        const size_t stop = name.find_first_of("/\\", start);
        const size_t length = (stop == std::string::npos ? name.size() : stop) - start;
        if (name.compare(start, length, "..") == 0) {
            return true;
        }
        if (stop == std::string::npos) {
            return false;
        }
        start = stop + 1;
    }
}

// The library mirror's commands that the library acts on.
struct CFirmwareLibraryCommand {
    TCmdCommand command;
    void (*act)(CFirmwareManager& library, const CCmdItem& item, CCmdMacro& replies);
};

constexpr CFirmwareLibraryCommand c_firmware_library_commands[] = {
    {TCmdCommand::GetCount,
     [](CFirmwareManager& library, const CCmdItem& item, CCmdMacro& replies) {
         CCmdItem reply = item;
         reply.SetArgument1(CArg(library.GetCount()));
         replies.Add(reply);
     }},
    {TCmdCommand::Clear, [](CFirmwareManager& library, const CCmdItem&, CCmdMacro&) { library.Clear(); }},
    {TCmdCommand::Refresh, [](CFirmwareManager& library, const CCmdItem&, CCmdMacro&) { library.Load(); }},
};

} // namespace

CFirmwareManager::CFirmwareManager(const SDeviceContext& context, bool sandboxed)
    : m_context(&context), m_path_shared(CApp::GetPathResourcesShared() / "firmware"), m_version_file(GetPathLibrary()),
      m_sandboxed(sandboxed) {
    CopyToUserDir();
    Load();
}

CFirmwareManager::~CFirmwareManager() {
    Clear();
    Notify(ncRelease);
}

fs::path CFirmwareManager::GetPathLibrary() {
    return CApp::GetPathCommonData() / "Firmware";
}

CFirmware* CFirmwareManager::GetItem(const std::string& label) const {
    for (CFirmware* firmware : m_records) {
        if (tvar::EqualsIC(firmware->GetLabel(), label)) {
            return firmware;
        }
    }
    return nullptr;
}

void CFirmwareManager::Load() {
    if (!m_records.empty()) {
        Clear();
    }
    const fs::path base = m_sandboxed ? CApp::GetPathResourcesShared() : CApp::GetPathCommonData();
    FirmwareLog("Loading from \"" + base.string() + "\"");
    // Without a data folder the relative names would point into the working folder.
    if (!base.empty()) {
        if (m_sandboxed) {
            LoadSandbox(base);
        } else {
            LoadCommon(base);
        }
    }
    m_records.Sort(SortLT);
    char text[64];
    std::snprintf(text, sizeof text, "%u firmwares loaded", GetCount());
    FirmwareLog(text);
    Notify(ncList);
}

void CFirmwareManager::Clear() {
    if (m_records.empty()) {
        return;
    }
    m_records.Clear();
    Notify(ncList);
}

void CFirmwareManager::CopyToUserDir() {
    // Without a data folder nothing may be written: the names would be relative.
    if (CApp::GetPathCommonData().empty() || !m_version_file.OutOfDate()) {
        return;
    }
    CreateUserDirectory();
    CopyFiles();
}

void CFirmwareManager::CreateUserDirectory() {
    const fs::path library = GetPathLibrary();
    FirmwareEnsureFolder(library);
    const fs::path factory = library / "Factory";
    std::error_code ec;
    fs::remove_all(factory, ec);
    if (ec) {
        FirmwareLog("Failed to remove directory: " + factory.string());
    }
    FirmwareEnsureFolder(factory);
    FirmwareEnsureFolder(library / "User");
    if (!m_version_file.Save()) {
        FirmwareLog("Failed to save " + m_version_file.GetPath().string());
    }
}

void CFirmwareManager::CopyFiles() {
    const fs::path package = m_path_shared / "firmwares.zip";
    std::error_code ec;
    if (!fs::exists(package, ec)) {
        FirmwareLog("Could not find " + package.string());
        return;
    }
    CUnzipper unzipper;
    if (!unzipper.open(package.c_str())) {
        FirmwareLog("Could not open " + package.string());
        return;
    }
    const fs::path factory = GetPathLibrary() / "Factory";
    for (const std::string& name : unzipper.getFilenames()) {
        if (FirmwareEntryLeavesFolder(name)) {
            FirmwareLog("Skipped entry outside the folder: " + name);
            continue;
        }
        if (!CopyEntry(unzipper, name, factory)) {
            FirmwareLog("Could not unpack " + name);
        }
    }
}

bool CFirmwareManager::CopyEntry(CUnzipper& package, const std::string& name, const fs::path& factory) {
    if (!package.openEntry(name.c_str())) {
        return false;
    }
    const fs::path target = factory / name;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    // A name in a sub-folder cannot be written, as no folders are created:
    // such entries are left out without a word.
    if (!out) {
        package.closeEntry();
        return true;
    }
    package >> out;
    package.closeEntry();
    out.close();
    if (out.fail()) {
        std::error_code ignored;
        fs::remove(target, ignored);
        return false;
    }
    return true;
}

void CFirmwareManager::LoadCommon(const fs::path& base) {
    LoadFolder(base / "Firmware" / "Factory");
    LoadFolder(base / "Firmware" / "User");
}

void CFirmwareManager::LoadSandbox(const fs::path& base) {
    const fs::path shared = base / "firmware";
    LoadFolder(shared);
    LoadFolder(shared / "Factory");
    LoadFolder(shared / "User");
}

void CFirmwareManager::LoadFolder(const fs::path& folder) {
    for (const fs::path& file : tvar::GetSortedFilenames(folder, "*.xml")) {
        LoadFile(file);
    }
}

void CFirmwareManager::LoadFile(const fs::path& path) {
    m_records.Add(std::make_unique<CFirmware>(this, path));
}

void CFirmwareManager::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::FirmwareManager) {
        Process(item);
        return;
    }
    if (item.GetRecepient() == TCmdRecepient::Firmware && item.GetIndex() >= 0) {
        if (CFirmware* firmware = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            firmware->Receive(item);
        }
    }
}

void CFirmwareManager::Process(const CCmdItem& item) {
    CCmdItem copy = item;
    copy.ClearArguments();
    CCmdMacro replies;
    for (const CFirmwareLibraryCommand& row : c_firmware_library_commands) {
        if (row.command == item.GetCommand()) {
            row.act(*this, copy, replies);
        }
    }
    if (replies.GetCount() > 0) {
        Send(replies);
    }
}

void CFirmwareManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::FirmwareManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}
