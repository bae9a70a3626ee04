#include "device/CoreBackup.h"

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

unsigned CCoreBackup::LoadFile(const std::string& /*path*/, std::vector<unsigned char>& bytes) {
    bytes.clear();
    return 0;
}

bool CCoreBackup::ParseAndSaveStringData(std::string& /*text*/, const std::filesystem::path& /*path*/) {
    return false;
}
