#include "gui/toolkit/SkinManager.h"

#include "app/App.h"
#include "base/Tvar.h"

#include <system_error>

namespace fs = std::filesystem;

void CSkinManager::Load() {
    Load(CApp::GetPathResourcesSpecific() / "skin");
}

void CSkinManager::Load(const fs::path& folder) {
    try {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            return;
        }
        m_pages.push_back(folder);
        std::vector<fs::path> entries;
        tvar::GetFilenames(folder, "*.*", entries, false);
        for (const fs::path& entry : entries) {
            if (fs::is_directory(entry, ec)) {
                m_pages.push_back(entry);
            }
        }
    } catch (...) {
    }
}

fs::path CSkinManager::GetPageFolder(unsigned index) const {
    return index < m_pages.size() ? m_pages[index] : fs::path();
}
