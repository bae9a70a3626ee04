#pragma once

#include <filesystem>
#include <string>

typedef struct _TTF_Font TTF_Font;

// One opened font file at one point size and style. Owned by the font
// manager's cache; a file that could not be opened keeps no handle, so that
// it is not tried again.
class CFont {
public:
    // Style 0, which is not passed to the font library.
    CFont(const std::filesystem::path& path, unsigned size);
    // The style bits (bold 1, italic 2, underline 4, strikethrough 8) are
    // applied once the file is open.
    CFont(const std::filesystem::path& path, unsigned size, unsigned style);
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // Equal when path, size and style are.
    bool operator==(const CFont& other) const;
    bool operator!=(const CFont& other) const { return !(*this == other); }

    // Null when the file could not be opened.
    TTF_Font* GetHandle() const { return m_handle; }
    const std::filesystem::path& GetPath() const { return m_path; }
    unsigned GetSize() const { return m_size; }
    unsigned GetStyle() const { return m_style; }
    // The file name up to its last '.', the whole name without one; empty
    // for a path ending in a separator.
    std::string GetLabel() const;

private:
    TTF_Font* m_handle = nullptr;
    std::filesystem::path m_path;
    unsigned m_size;
    unsigned m_style;
};
