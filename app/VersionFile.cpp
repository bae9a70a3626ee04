#include "app/VersionFile.h"

#include "app/App.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

CVersionFile::CVersionFile(const std::filesystem::path& folder) : m_path(folder / "version.txt") {}

void CVersionFile::Save() const {
    std::ofstream out(m_path, std::ios::out | std::ios::trunc);
    if (!out) {
        return;
    }
    const CVersion version = CApp::GetVersion();
    char text[48];
    std::snprintf(text, sizeof text, "%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());
    out << text;
}

void CVersionFile::Load() {
    std::ifstream in(m_path);
    if (!in) {
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m_version = CVersion(text);
}

bool CVersionFile::OutOfDate() {
    Load();
    return CApp::GetVersion() > m_version;
}
