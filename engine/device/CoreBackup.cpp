#include "engine/device/CoreBackup.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "base/XmlDepthScan.h"
#include "engine/device/Core.h"

#include <tinyxml.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

constexpr TLogLevel kCoreBackupLogError = 1;
// The device protocol version this program speaks, as backups record it.
constexpr const char* kCoreBackupProtocolVersion = "0.06";

std::string CoreBackupVersion(const CVersion& version, unsigned parts) {
    std::string text = std::to_string(version.GetMajor()) + "." + std::to_string(version.GetMinor());
    return parts == 3 ? text + "." + std::to_string(version.GetBuild()) : text;
}

} // namespace

bool CCoreBackup::Load(const std::filesystem::path& /*path*/, unsigned flags, TCoreType type) {
    m_loaded_type = type;
    m_loaded_flags = flags;
    return false;
}

std::vector<CCoreCommand> CCoreBackup::GetRestoreCommands(unsigned /*flags*/) {
    return {};
}

void CCoreBackup::Feed(const CCoreCommand& /*reply*/) {
    ++m_fed;
}

bool CCoreBackup::Save(const std::filesystem::path& /*path*/) {
    return false;
}

std::vector<CCoreCommand> CCoreBackup::GetInitialCommands(unsigned /*sections*/) {
    return {};
}

std::vector<CCoreCommand> CCoreBackup::GetFactoryDefaultsCommands() {
    return {};
}

unsigned CCoreBackup::LoadFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return 0;
    }
    std::vector<unsigned char> raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    bytes.clear();
    TiXmlDocument document;
    std::string reason;
    if (!CXmlDepthScan::LoadDocument(path, document, reason)) {
        CApp::Log("Core", "Backup " + path + " not read: " + reason, kCoreBackupLogError);
        return 0;
    }
    const TiXmlElement* core = document.FirstChildElement("core");
    const char* device = core != nullptr ? core->Attribute("device") : nullptr;
    if (device == nullptr || m_owner == nullptr) {
        return 0;
    }
    // Old Vennix3 firmware takes its own backups as they were written; the
    // other types' backups need a conversion that does not exist yet.
    if (m_owner->GetCoreType() == dtVennix3 && CCore::StringToType(device) == dtVennix3) {
        bytes = std::move(raw);
    }
    return static_cast<unsigned>(bytes.size());
}

bool CCoreBackup::ParseAndSaveStringData(std::string& text, const std::filesystem::path& path) {
    CXmlDepthScan::Prepare(text);
    if (!CXmlDepthScan::WithinDepth(text, CXmlDepthScan::c_max_nesting)) {
        CApp::Log("Core", "Backup text for " + path.string() + " nests too deep; not written", kCoreBackupLogError);
        return false;
    }
    TiXmlDocument document;
    document.Parse(text.c_str());
    TiXmlElement* core = document.Error() ? nullptr : document.FirstChildElement("core");
    if (core == nullptr || m_owner == nullptr) {
        CApp::Log("Core", "Backup text for " + path.string() + " is no backup; not written", kCoreBackupLogError);
        return false;
    }
    const CCore& owner = *m_owner;
    const CVersion pcb = owner.GetVersionPcb();
    const CVersion firmware = owner.GetVersionFirmware();
    const CVersion application = CApp::GetVersion();
    const CMacAddress mac = owner.GetMac();
    char mac_text[24];
    std::snprintf(mac_text, sizeof mac_text, "%02X:%02X:%02X:%02X:%02X:%02X", mac.GetByte(0), mac.GetByte(1),
                  mac.GetByte(2), mac.GetByte(3), mac.GetByte(4), mac.GetByte(5));
    const std::string firmware_text =
        owner.GetCoreType() == dtVennix3 ? CoreBackupVersion(firmware, 3) : CoreBackupVersion(firmware, 2);
    core->SetAttribute("device", CCore::TypeToString(owner.GetCoreType()));
    core->SetAttribute("version_pcb", CoreBackupVersion(pcb, 2));
    core->SetAttribute("version_firmware", firmware_text);
    core->SetAttribute("pcb_serial", std::to_string(owner.GetPcbSerial()));
    core->SetAttribute("mac_address", mac_text);
    core->SetAttribute("backup_utility", CApp::ApplicationToString());
    core->SetAttribute("utility_version", CoreBackupVersion(application, 3));
    core->SetAttribute("protocol_version", kCoreBackupProtocolVersion);
    TiXmlPrinter printer;
    document.Accept(&printer);
    // Through a temporary file and a rename: a failed write keeps the old file.
    if (!SaveToFile(path, std::vector<std::string>{printer.CStr()})) {
        CApp::Log("Core", "Backup " + path.string() + " could not be written", kCoreBackupLogError);
        return false;
    }
    return true;
}
