/*
 * Keeps a list of font files and a cache of opened fonts, and wraps the SDL_ttf calls that measure
 * and draw text. Load fills the list without opening anything; GetFont looks in the cache first,
 * then in the list, and returns a handle for the static members to work on. Those members need no
 * manager object and take the text lock themselves. The list and the cache share m_mutex, and
 * GetFont, which needs both locks, takes the text lock first.
 */
#include "media/FontManager.h"

#include "app/App.h"
#include "base/Colour8.h"
#include "base/Tvar.h"

#include <SDL_ttf.h>

#include <cstdint>

namespace fs = std::filesystem;

std::atomic<CFontManager*> CFontManager::i_installed{nullptr};

namespace {

// The code point starting at `at`, which then points past it; false for a
// sequence that is not valid UTF-8 (stray, truncated, overlong, surrogate or
// beyond U+10FFFF).
bool FontNextCodePoint(const std::string& text, std::size_t& at, uint32_t& code) {
    // Needs at < text.size(). For the bytes C3 A9 the lead leaves 3, the second byte adds its low
    // six bits 0x29, and 3 << 6 | 0x29 gives U+00E9.
    const auto lead = static_cast<unsigned char>(text[at]);
    unsigned length = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        ++at;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return false;
    }
    // Tested before the loop, so that a lead byte near the end of the text causes no read past it.
    if (text.size() - at < length) {
        return false;
    }
    for (unsigned i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The range tests need the finished value: C0 80 decodes to 0, which is below the minimum 0x80
    // and so overlong. Here at has already moved, so a caller must not go on from it after false.
    at += length;
    return code >= minimum && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// A font's name: its file name without the extension.
std::string FontFileLabel(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

CFontManager::CFontManager() {
    std::lock_guard<std::recursive_mutex> text(GetTextLock());
    // SDL_ttf counts its initialisations, so a successful one needs its own TTF_Quit; m_ttf
    // records whether this manager owes one.
    m_ttf = TTF_Init() == 0;
}

CFontManager::~CFontManager() {
    // Uninstalls only when this manager is the installed one, so another installed since then
    // stays. A failed exchange overwrites its first argument, hence the local copy of this.
    CFontManager* self = this;
    i_installed.compare_exchange_strong(self, nullptr);
    std::lock_guard<std::recursive_mutex> text(GetTextLock());
    // The fonts must be closed while the library is still initialised, so this comes before
    // TTF_Quit.
    m_cache.ClearReverse();
    if (m_ttf) {
        TTF_Quit();
    }
}

void CFontManager::Install(CFontManager* manager) {
    i_installed.store(manager);
}

CFontManager* CFontManager::Installed() {
    return i_installed.load();
}

std::recursive_mutex& CFontManager::GetTextLock() {
    // Built on first use, so that static managers of any order find it, and
    // never destroyed, so that it outlives every one of them.
    static auto* lock = new std::recursive_mutex;
    return *lock;
}

void CFontManager::Load() {
    Load(CApp::GetPathResourcesShared() / "fonts");
}

void CFontManager::Load(const fs::path& folder) {
    // The search fills a local list, so m_mutex is held only for the exchange and a reader sees
    // the old list or the new one, not a mixture. The cache is left alone: handles already given
    // out stay valid.
    std::vector<fs::path> found;
    if (!folder.empty()) {
        for (const char* pattern : {"*.fon", "*.ttf", "*.otf"}) {
            tvar::GetFilenames(folder, pattern, found, true);
        }
    }
    std::lock_guard<std::mutex> lists(m_mutex);
    m_available = std::move(found);
}

unsigned CFontManager::GetCountAvailable() const {
    std::lock_guard<std::mutex> lists(m_mutex);
    return static_cast<unsigned>(m_available.size());
}

std::string CFontManager::GetItemAvailable(unsigned index) const {
    std::lock_guard<std::mutex> lists(m_mutex);
    return index < m_available.size() ? m_available[index].filename().string() : std::string();
}

int CFontManager::IndexOf(const std::string& name) const {
    std::lock_guard<std::mutex> lists(m_mutex);
    return FindAvailable(name);
}

unsigned CFontManager::GetCountCached() const {
    std::lock_guard<std::mutex> lists(m_mutex);
    return m_cache.GetCount();
}

// Expects m_mutex to be held. That mutex is not recursive, so GetFont calls this and not IndexOf,
// which would lock it a second time.
int CFontManager::FindAvailable(const std::string& name) const {
    for (std::size_t i = 0; i < m_available.size(); ++i) {
        if (tvar::EqualsIC(FontFileLabel(m_available[i]), name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TTF_Font* CFontManager::GetFont(const std::string& name, unsigned size, unsigned style) {
    // Opening a file calls the font library: the text lock comes first.
    std::lock_guard<std::recursive_mutex> text(GetTextLock());
    std::lock_guard<std::mutex> lists(m_mutex);
    // An entry whose file could not be opened matches as well and gives its null handle at once,
    // without another attempt.
    for (const CFont* font : m_cache) {
        if (font->GetSize() == size && font->GetStyle() == style && tvar::EqualsIC(font->GetLabel(), name)) {
            return font->GetHandle();
        }
    }
    const int index = FindAvailable(name);
    // An unknown name leaves no cache entry, so it can still be found after a later Load lists
    // such a file.
    if (index < 0) {
        return nullptr;
    }
    return m_cache.Add(std::make_unique<CFont>(m_available[static_cast<std::size_t>(index)], size, style))->GetHandle();
}

bool CFontManager::StringIsProvided(const std::string& text, TTF_Font* font) const {
    if (font == nullptr) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(GetTextLock());
    // There is no step in the loop head because FontNextCodePoint moves at past each character it
    // accepts.
    for (std::size_t at = 0; at < text.size();) {
        uint32_t code = 0;
        if (!FontNextCodePoint(text, at, code) || TTF_GlyphIsProvided32(font, code) == 0) {
            return false;
        }
    }
    return true;
}

bool CFontManager::SizeText(TTF_Font* font, const std::string& text, int& width, int& height) {
    if (font == nullptr) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(GetTextLock());
    // The library sees the text only up to its first zero byte.
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0;
}

bool CFontManager::GlyphIsProvided(TTF_Font* font, uint32_t code) {
    if (font == nullptr) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(GetTextLock());
    return TTF_GlyphIsProvided32(font, code) != 0;
}

std::size_t CFontManager::PrefixWithin(TTF_Font* font, const std::string& text, int width) {
    if (font == nullptr) {
        return 0;
    }
    std::lock_guard<std::recursive_mutex> lock(GetTextLock());
    // With advances of 6, 7 and 8 and a width of 15, the sums are 6, 13 and 21: the walk stops
    // before the third character and returns the end of the second. Only advances are added,
    // without kerning.
    int used = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        // Decoding moves a copy, so end stays behind the last character that fitted when this one
        // is refused.
        std::size_t next = end;
        uint32_t code = 0;
        int advance = 0;
        if (!FontNextCodePoint(text, next, code) ||
            TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance) != 0 ||
            used + advance > width) {
            break;
        }
        used += advance;
        end = next;
    }
    return end;
}

int CFontManager::GetLineSkip(TTF_Font* font) {
    if (font == nullptr) {
        return 0;
    }
    std::lock_guard<std::recursive_mutex> lock(GetTextLock());
    return TTF_FontLineSkip(font);
}

SDL_Surface* CFontManager::RenderText(TTF_Font* font, const std::string& text, const CColour8& colour) {
    if (font == nullptr) {
        return nullptr;
    }
    const SDL_Color sdl{colour.GetRed(), colour.GetGreen(), colour.GetBlue(), colour.GetAlpha()};
    std::lock_guard<std::recursive_mutex> lock(GetTextLock());
    return TTF_RenderUTF8_Blended(font, text.c_str(), sdl);
}
