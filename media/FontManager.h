#pragma once

#include "base/OwningList.h"
#include "media/Font.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Surface;
class CColour8;

// The fonts of the "fonts" resource folder, handed out opened by name, point
// size and style. Each combination is opened once and kept for the life of
// the manager, so a handle stays valid as long as the manager lives.
//
// Both the GUI thread and the engine thread's text patterns use fonts, and
// the font library guards neither a font nor its own caches against two
// threads. Every call into it therefore runs under the one text lock of the
// process (GetTextLock), on every thread. The manager's own mutex guards
// its lists and is only ever taken after the text lock, never before it.
class CFontManager {
public:
    CFontManager();
    // Closes every cached font, the last opened first; an installed manager
    // is uninstalled first.
    ~CFontManager();
    CFontManager(const CFontManager&) = delete;
    CFontManager& operator=(const CFontManager&) = delete;

    // Lists the "fonts" folder of the shared resources.
    void Load();
    // Lists the folder's ".fon", ".ttf" and ".otf" files, in that order of
    // extensions, replacing the list; nothing is opened. A missing folder
    // gives an empty list.
    void Load(const std::filesystem::path& folder);

    unsigned GetCountAvailable() const;
    // The file name with its extension; empty when out of range.
    std::string GetItemAvailable(unsigned index) const;
    // The first file whose name without extension is the name, ignoring
    // case; -1 when there is none.
    int IndexOf(const std::string& name) const;
    // Fonts opened so far, also those that could not be opened.
    unsigned GetCountCached() const;

    // The opened font of that name (ignoring case), size and style; null
    // when no file has the name or the file is no font.
    TTF_Font* GetFont(const std::string& name, unsigned size, unsigned style);
    // Whether the font has a glyph for every character of the UTF-8 text;
    // true for an empty text, false without a font or for text that is not
    // valid UTF-8.
    bool StringIsProvided(const std::string& text, TTF_Font* font) const;

    // The manager that code below the GUI (the engine thread's text
    // patterns) takes its fonts from. The shell installs its own at
    // start-up; null until then, and such code then finds no font. Any
    // thread.
    static void Install(CFontManager* manager);
    static CFontManager* Installed();

    // The text lock; recursive, so a caller holding it may call the members
    // below and the manager.
    static std::recursive_mutex& GetTextLock();
    // The font library's measuring, line skip and rendering under the text
    // lock. SizeText is false on failure; RenderText gives a new surface the
    // caller frees, null on failure.
    static bool SizeText(TTF_Font* font, const std::string& text, int& width, int& height);
    static int GetLineSkip(TTF_Font* font);
    static SDL_Surface* RenderText(TTF_Font* font, const std::string& text, const CColour8& colour);
    // Whether the font has a glyph for the code point; false without a font.
    static bool GlyphIsProvided(TTF_Font* font, uint32_t code);
    // The bytes of the text's longest start of whole characters whose glyph
    // advances add up to at most the width; the walk stops before a sequence
    // that is not valid UTF-8, so no cut splits a character. 0 without a font.
    static std::size_t PrefixWithin(TTF_Font* font, const std::string& text, int width);

private:
    // With m_mutex held.
    int FindAvailable(const std::string& name) const;

    mutable std::mutex m_mutex;
    std::vector<std::filesystem::path> m_available;
    COwningList<CFont> m_cache;
    bool m_ttf = false;

    static std::atomic<CFontManager*> i_installed;
};
