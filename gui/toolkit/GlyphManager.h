#pragma once

#include "base/Colour8.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/GlyphFrame.h"

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CGlyph;
class CGlyphPage;

// ' ' becomes '_', '_' becomes ' '; every other character stays.
char SpaceToUnderscore(char c);
char UnderscoreToSpace(char c);

// Outline frames built so far in the process.
extern uint32_t g_glyph_debug;

// The icon pages of the GUI, one per sub-folder of the glyph folder, and the
// frames, rounded rectangles and captions the widgets draw their outlines
// with, built from the pieces of the page "display". GUI thread only;
// lookups decode files and fill caches, so none is free of effects.
class CGlyphManager {
public:
    static constexpr unsigned c_frame_cache_size = 150;

    CGlyphManager();
    ~CGlyphManager();
    CGlyphManager(const CGlyphManager&) = delete;
    CGlyphManager& operator=(const CGlyphManager&) = delete;

    // The "glyphs" folder of the shared resources.
    void Load();
    // Appends the folder's sub-folders as pages; a sub-folder named like an
    // existing page, ignoring case, reads that page's folder again instead.
    void Load(const std::filesystem::path& folder);
    void PrintLog() const;
    // Deletes the pages; the caches stay.
    void Clear();

    // Entries of the page list.
    unsigned GetCount() const { return static_cast<unsigned>(m_pages.size()); }
    CGlyphPage* GetItem(unsigned index) const { return index < m_pages.size() ? m_pages[index] : nullptr; }
    // The first page of that name, ignoring case.
    CGlyphPage* GetItem(const std::string& page) const;
    // The glyph of that page and name; null when either is missing.
    CGlyph* GetItem(const std::string& page, const std::string& name) const;
    // Files of the page; 0 for an unknown page.
    unsigned GetCount(const std::string& page) const;
    const std::filesystem::path& GetPath() const { return m_folder; }
    // Moves on with every load, clear and flush: an image made from a page
    // and kept is stale once it differs from the one the image was made at.
    unsigned GetGeneration() const { return m_generation; }

    // A copy of the variant nearest in width to twice the size; empty when
    // none. An unknown page is logged.
    COrvelImage Get(const std::string& page, const std::string& name, unsigned size) const;
    // The variant nearest in width to the size itself into out; out stays
    // as it was when none. An unknown page is logged.
    void Get(COrvelImage& out, const std::string& page, const std::string& name, unsigned size) const;
    // The page's scaled and tinted glyph; nothing for an unknown page.
    void GenerateBuffered(COrvelImage& out, const std::string& page, const std::string& name, unsigned width,
                          unsigned height, const CColour8& colour, unsigned size);
    // The zebra pattern at the image's size, generated once per size.
    void GetZebra(COrvelImage& image);
    // Empties every cache and every page's buffer.
    void FlushBuffer();

    // Frames; each builder first gives the image the size, pixels discarded.

    // The outline frame of the style; the most recently used 150 are kept.
    void GetFrame(COrvelImage& image, unsigned width, unsigned height, bool on, bool down);
    void CreateFrame(COrvelImage& image, unsigned width, unsigned height, bool on, bool down);
    // The filled frame of the style; every size is kept.
    void GetFrameFill(COrvelImage& image, unsigned width, unsigned height, bool down);
    void CreateFrameFill(COrvelImage& image, unsigned width, unsigned height, bool down);
    // The colour with its corners rounded away; built every time.
    void GetRoundedRectangle(COrvelImage& image, unsigned width, unsigned height, CColour8 colour);
    void CreateRoundedRectangle(COrvelImage& image, unsigned width, unsigned height, CColour8 colour);
    // A caption bar with its two top corners rounded; built every time.
    void GetFrameCaption(COrvelImage& image, unsigned width, unsigned height);
    void CreateFrameCaption(COrvelImage& image, unsigned width, unsigned height);
    // A grid's frame: the top with the header's line, the left edge between
    // and the bottom; no right side. Sizes are kept where pixels are kept.
    void GetFrameGrid(COrvelImage& top, COrvelImage& middle, COrvelImage& bottom, unsigned width, unsigned height,
                      unsigned headerHeight);
    // The four edge strips of an off-and-up frame.
    void GetFrame(COrvelImage& top, COrvelImage& left, COrvelImage& bottom, COrvelImage& right, unsigned width,
                  unsigned height);
    // Logs the number of outline frames built.
    void Printdebug() const;
    unsigned GetCountFrameCache() const { return m_frame_count; }

private:
    // The pieces of one frame style.
    struct CFramePieces {
        COrvelImage corner;
        COrvelImage edge;
    };
    CFramePieces GetOutlinePieces(bool on, bool down) const;
    COrvelImage GetDisplayPiece(const std::string& name) const;
    // Puts the edge down along the four sides between the corners.
    static void DrawEdges(COrvelImage& image, COrvelImage edge, int fromX, int fromY, int cw, int ch);

    // The distinct pages; m_pages names one per loaded folder entry.
    std::vector<std::unique_ptr<CGlyphPage>> m_owned;
    std::vector<CGlyphPage*> m_pages;
    std::filesystem::path m_folder;
    std::list<CGlyphFrame> m_frame_cache;
    unsigned m_frame_count = 0;
    std::vector<CGlyphFrame> m_fill_cache;
    std::vector<COrvelImage> m_zebra_cache;
    unsigned m_generation = 0;
};
