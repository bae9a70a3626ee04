/*
 * Finds glyph pages and glyphs by name and hands out their images, while reading folders and
 * matching names is left to the page functions. A lookup goes in two steps, first the page and
 * then the glyph in it, and a missing page ends it early. Load, Clear and FlushBuffer move a
 * shared generation counter on, by which holders of finished images can tell that theirs are
 * stale.
 */
#include "gui/toolkit/GlyphManager.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "gui/toolkit/GlyphPage.h"

namespace fs = std::filesystem;

char SpaceToUnderscore(char c) {
    return c == ' ' ? '_' : c;
}

char UnderscoreToSpace(char c) {
    return c == '_' ? ' ' : c;
}

CGlyphManager::CGlyphManager() = default;
CGlyphManager::~CGlyphManager() = default;

void CGlyphManager::Load() {
    Load(CApp::GetPathResourcesShared() / "glyphs");
}

void CGlyphManager::Load(const fs::path& folder) {
    m_folder = folder;
    ++m_generation;
    CApp::Log("GlyphManager", "Loading from \"" + folder.string() + "\"", 1);
    LoadGlyphPages(folder, m_owned, m_pages);
    PrintLog();
}

void CGlyphManager::PrintLog() const {
    LogGlyphPages("GlyphManager", m_pages);
}

void CGlyphManager::Clear() {
    ++m_generation;
    // The list holds bare pointers to what m_owned owns, so it is emptied before the pages are
    // deleted.
    m_pages.clear();
    m_owned.clear();
}

CGlyphPage* CGlyphManager::GetItem(const std::string& page) const {
    return FindGlyphPage(m_pages, page);
}

CGlyph* CGlyphManager::GetItem(const std::string& page, const std::string& name) const {
    const CGlyphPage* found = GetItem(page);
    return found != nullptr ? found->GetItem(name) : nullptr;
}

unsigned CGlyphManager::GetCount(const std::string& page) const {
    const CGlyphPage* found = GetItem(page);
    return found != nullptr ? found->GetCount() : 0;
}

COrvelImage CGlyphManager::Get(const std::string& page, const std::string& name, unsigned size) const {
    COrvelImage out;
    // The size is doubled here and not in the overload called: a size of 16 looks for the variant
    // nearest to 32 wide.
    Get(out, page, name, size * 2);
    return out;
}

void CGlyphManager::Get(COrvelImage& out, const std::string& page, const std::string& name, unsigned size) const {
    const CGlyphPage* found = GetItem(page);
    if (found == nullptr) {
        CApp::Log("CGlyphManager", "Could not find \"" + page + "\" page", 1);
        return;
    }
    found->Get(out, name, size);
}

void CGlyphManager::GenerateBuffered(COrvelImage& out, const std::string& page, const std::string& name, unsigned width,
                                     unsigned height, const CColour8& colour, unsigned size) {
    CGlyphPage* found = GetItem(page);
    if (found != nullptr) {
        found->GenerateBuffered(out, name, width, height, colour, size);
    }
}

void CGlyphManager::GetZebra(COrvelImage& image) {
    for (const COrvelImage& zebra : m_zebra_cache) {
        if (zebra.GetWidth() == image.GetWidth() && zebra.GetHeight() == image.GetHeight()) {
            image = zebra;
            return;
        }
    }
    // On a miss the caller's own image is drawn on, and the cache keeps a copy.
    image.CreateGraphZebra();
    m_zebra_cache.push_back(image);
}

void CGlyphManager::FlushBuffer() {
    ++m_generation;
    m_frame_cache.clear();
    // The count is kept beside the list and has to go to 0 with it, or GetFrame would drop frames
    // too early.
    m_frame_count = 0;
    m_fill_cache.clear();
    m_zebra_cache.clear();
    for (const std::unique_ptr<CGlyphPage>& page : m_owned) {
        page->FlushBuffer();
    }
}
