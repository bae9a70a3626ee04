#pragma once

#include <filesystem>
#include <vector>

// The icon pages of the GUI: each sub-folder of the glyph folder is a page.
class CGlyphManager {
public:
    CGlyphManager() = default;

    // The "glyphs" folder of the shared resources.
    void Load();
    // Appends the folder's sub-folders as pages when the folder exists.
    void Load(const std::filesystem::path& folder);

    // The folder last loaded.
    const std::filesystem::path& GetPath() const { return m_folder; }
    unsigned GetCount() const { return static_cast<unsigned>(m_pages.size()); }
    // The page's folder; empty when the index is out of range.
    std::filesystem::path GetPageFolder(unsigned index) const;

private:
    std::vector<std::filesystem::path> m_pages;
    std::filesystem::path m_folder;
};
