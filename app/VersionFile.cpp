#include "app/VersionFile.h"

#include "app/App.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// A version is a few characters; a bigger file is not one, and reading on would only cost memory.
constexpr std::streamsize c_max_read = 4096;

} // namespace

CVersionFile::CVersionFile(const std::filesystem::path& folder) : m_path(folder / "version.txt") {}

bool CVersionFile::Save() const {
    const CVersion version = CApp::GetVersion();
    char text[40];
    const int length =
        std::snprintf(text, sizeof text, "%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());

    // Written beside the file and renamed over it, so that a cut write never leaves half a version.
    std::filesystem::path temporary = m_path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(text, length);
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, m_path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

void CVersionFile::Load() {
    std::ifstream in(m_path, std::ios::binary);
    if (!in) {
        return;
    }
    std::string text(static_cast<std::size_t>(c_max_read), '\0');
    in.read(text.data(), c_max_read);
    text.resize(static_cast<std::size_t>(in.gcount()));
    m_version = CVersion(text);
}

bool CVersionFile::OutOfDate() {
    Load();
    return CApp::GetVersion() > m_version;
}
