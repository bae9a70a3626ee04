#include "gui/toolkit/GlyphManager.h"

#include "app/App.h"
#include "base/Tvar.h"

#include <system_error>

namespace fs = std::filesystem;

void CGlyphManager::Load() {
    Load(CApp::GetPathResourcesShared() / "glyphs");
}

void CGlyphManager::Load(const fs::path& folder) {
    try {
        m_folder = folder;
        std::vector<fs::path> entries;
        tvar::GetFilenames(folder, "*.*", entries, false);
        std::error_code ec;
        for (const fs::path& entry : entries) {
            if (fs::is_directory(entry, ec)) {
                m_pages.push_back(entry);
            }
        }
    } catch (...) {
    }
}

fs::path CGlyphManager::GetPageFolder(unsigned index) const {
    return index < m_pages.size() ? m_pages[index] : fs::path();
}
