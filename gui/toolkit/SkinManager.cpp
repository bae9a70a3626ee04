#include "gui/toolkit/SkinManager.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/GlyphPage.h"

namespace fs = std::filesystem;

CSkinManager::CSkinManager() = default;
CSkinManager::~CSkinManager() = default;

void CSkinManager::Load() {
    Load(CApp::GetPathResourcesSpecific() / "skin");
}

void CSkinManager::Load(const fs::path& folder) {
    CApp::Log("SkinManager", "Loading from \"" + folder.string() + "\"", 1);
    // A folder loaded before (a second shell in one process) is read again
    // into its page, not added as a second page of the same name.
    CGlyphPage* own = nullptr;
    for (const std::unique_ptr<CGlyphPage>& page : m_owned) {
        if (page->GetPath() == folder) {
            own = page.get();
        }
    }
    if (own == nullptr) {
        m_owned.push_back(std::make_unique<CGlyphPage>(folder));
        own = m_owned.back().get();
        m_pages.push_back(own);
    }
    own->Load();
    LoadGlyphPages(folder, m_owned, m_pages);
    PrintLog();
}

void CSkinManager::Clear() {
    m_pages.clear();
    m_owned.clear();
}

void CSkinManager::PrintLog() const {
    LogGlyphPages("SkinManager", m_pages);
}

CGlyphPage* CSkinManager::GetItem(const std::string& name) const {
    return FindGlyphPage(m_pages, name);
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
