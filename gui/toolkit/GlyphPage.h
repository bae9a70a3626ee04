#pragma once

#include "gui/toolkit/BufferedGlyph.h"
#include "gui/toolkit/Glyph.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// One folder of glyph files: each file is a size variant of the glyph named
// by the file name up to its last '.', then up to its last '-' (arrow-32.png
// is a variant of "arrow"). Names are matched ignoring case, a blank in the
// name asked for also matching an underscore.
class CGlyphPage {
public:
    explicit CGlyphPage(const std::filesystem::path& folder) : m_folder(folder) {}
    CGlyphPage(const CGlyphPage&) = delete;
    CGlyphPage& operator=(const CGlyphPage&) = delete;

    // Notes every regular file of the folder; a second call notes them again.
    void Load();
    // Notes one file as a variant of its glyph; nothing is decoded.
    void LoadFile(const std::filesystem::path& file);

    // The folder's last component.
    std::string GetLabel() const { return m_folder.filename().string(); }
    const std::filesystem::path& GetPath() const { return m_folder; }
    // Files noted: a glyph of three variants counts three times.
    unsigned GetCount() const { return static_cast<unsigned>(m_list.size()); }
    // The glyph of the index-th file; null when out of range.
    CGlyph* GetItem(unsigned index) const { return index < m_list.size() ? m_list[index] : nullptr; }
    // The first glyph of that name; null when there is none.
    CGlyph* GetItem(const std::string& name) const;
    bool Contains(const std::string& name) const { return GetItem(name) != nullptr; }

    // False when no glyph has the name; otherwise true, with the variant
    // nearest in width to the size copied into out (out unchanged when no
    // variant qualifies) or pointed to (null then).
    bool Get(COrvelImage& out, const std::string& name, unsigned size) const;
    bool Get(const COrvelImage** out, const std::string& name, unsigned size) const;

    // The glyph scaled to width x height and tinted with the colour (the
    // all-zero colour: not tinted), from the buffer when made before. False,
    // out unchanged, when no glyph has the name.
    bool GenerateBuffered(COrvelImage& out, const std::string& name, unsigned width, unsigned height,
                          const CColour8& colour, unsigned size);
    unsigned GetCountBuffered() const { return static_cast<unsigned>(m_buffer.size()); }
    void FlushBuffer() { m_buffer.clear(); }

private:
    // The distinct glyphs; m_list names one per file.
    std::vector<std::unique_ptr<CGlyph>> m_glyphs;
    std::vector<CGlyph*> m_list;
    std::vector<CBufferedGlyph> m_buffer;
    std::filesystem::path m_folder;
};

// Logs the number of entries, then one line per entry with its label, files
// and folder; every line at most 255 characters.
void LogGlyphPages(const std::string& source, const std::vector<CGlyphPage*>& pages);

// The first page of that label, ignoring case; null when there is none.
CGlyphPage* FindGlyphPage(const std::vector<CGlyphPage*>& pages, const std::string& label);
// Reads every sub-folder of the folder as a page and lists it; a sub-folder
// named like a listed page, ignoring case, reads that page again and lists
// it once more.
void LoadGlyphPages(const std::filesystem::path& folder, std::vector<std::unique_ptr<CGlyphPage>>& owned,
                    std::vector<CGlyphPage*>& pages);
