#include "gui/toolkit/SkinManager.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/GlyphPage.h"

#include <system_error>

namespace fs = std::filesystem;

CSkinManager::CSkinManager() = default;
CSkinManager::~CSkinManager() = default;

void CSkinManager::Load() {
    Load(CApp::GetPathResourcesSpecific() / "skin");
}

void CSkinManager::Load(const fs::path& folder) {
    CApp::Log("SkinManager", "Loading from \"" + folder.string() + "\"", 1);
    m_owned.push_back(std::make_unique<CGlyphPage>(folder));
    m_owned.back()->Load();
    m_pages.push_back(m_owned.back().get());
    std::vector<fs::path> entries;
    tvar::GetFilenames(folder, "*.*", entries, false);
    for (const fs::path& entry : entries) {
        std::error_code ec;
        if (!fs::is_directory(entry, ec)) {
            continue;
        }
        CGlyphPage* page = GetItem(entry.filename().string());
        if (page == nullptr) {
            m_owned.push_back(std::make_unique<CGlyphPage>(entry));
            page = m_owned.back().get();
        }
        page->Load();
        m_pages.push_back(page);
    }
    PrintLog();
}

void CSkinManager::PrintLog() const {
    LogGlyphPages("SkinManager", m_pages);
}

CGlyphPage* CSkinManager::GetItem(const std::string& name) const {
    for (CGlyphPage* page : m_pages) {
        if (tvar::EqualsIC(page->GetLabel(), name)) {
            return page;
        }
    }
    return nullptr;
}

const CGlyphPage* CSkinManager::FindPage(const std::string& name) const {
    const CGlyphPage* skin = GetItem(m_skin);
    if (skin != nullptr && skin->Contains(name)) {
        return skin;
    }
    return m_pages.empty() ? nullptr : m_pages.front();
}

bool CSkinManager::Get(COrvelImage& image, const std::string& name, unsigned size) const {
    const CGlyphPage* page = FindPage(name);
    return page != nullptr && page->Get(image, name, size);
}

bool CSkinManager::Get(const COrvelImage** image, const std::string& name, unsigned size) const {
    const CGlyphPage* page = FindPage(name);
    return page != nullptr && page->Get(image, name, size);
}

COrvelImage CSkinManager::Get(const std::string& name, unsigned size) const {
    COrvelImage image;
    Get(image, name, size);
    return image;
}

char CSkinManager::UnderscoreToSpace(char c) {
    return ::UnderscoreToSpace(c);
}

char CSkinManager::SpaceToUnderscore(char c) {
    return ::SpaceToUnderscore(c);
}
