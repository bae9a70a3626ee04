#pragma once

#include "base/OrvelImage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CGlyphPage;

// The pictures of the widgets' look. The skin folder is page 0 and holds the
// default images; each sub-folder is a further page, one per skin. An image
// the current skin lacks comes from page 0.
class CSkinManager {
public:
    CSkinManager();
    ~CSkinManager();
    CSkinManager(const CSkinManager&) = delete;
    CSkinManager& operator=(const CSkinManager&) = delete;

    // The "skin" folder of the application's own resources.
    void Load();
    // Appends the folder as a page, even when it is missing (a folder loaded
    // before is read again into its own page), then its sub-folders; a
    // sub-folder named like an existing page, ignoring case,
    // reads that page again and lists it once more.
    void Load(const std::filesystem::path& folder);
    void PrintLog() const;
    // No pages any more, as before the first Load.
    void Clear();
    // The skin searched first; not checked against the pages.
    void SetSkin(const std::string& name) { m_skin = name; }
    const std::string& GetSkin() const { return m_skin; }

    // Entries of the page list.
    unsigned GetCount() const { return static_cast<unsigned>(m_pages.size()); }
    CGlyphPage* GetItem(unsigned index) const { return index < m_pages.size() ? m_pages[index] : nullptr; }
    // The first page of that name, ignoring case.
    CGlyphPage* GetItem(const std::string& name) const;

    // The image of the variant nearest in width to the size, copied or
    // pointed to; false, the argument unchanged, when found nowhere. The
    // pointer lives as long as the page.
    bool Get(COrvelImage& image, const std::string& name, unsigned size) const;
    bool Get(const COrvelImage** image, const std::string& name, unsigned size) const;
    // A copy; 0 by 0 when found nowhere.
    COrvelImage Get(const std::string& name, unsigned size) const;

    static char UnderscoreToSpace(char c);
    static char SpaceToUnderscore(char c);

private:
    // The page that holds the name: the current skin's, else page 0.
    const CGlyphPage* FindPage(const std::string& name) const;

    std::vector<std::unique_ptr<CGlyphPage>> m_owned;
    std::vector<CGlyphPage*> m_pages;
    std::string m_skin = "lantara";
};
