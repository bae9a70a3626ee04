#include "media/Font.h"

#include "media/FontManager.h"

#include <SDL_ttf.h>

#include <mutex>

CFont::CFont(const std::filesystem::path& path, unsigned size) : CFont(path, size, 0) {}

CFont::CFont(const std::filesystem::path& path, unsigned size, unsigned style)
    : m_path(path), m_size(size), m_style(style) {
    std::lock_guard<std::recursive_mutex> text(CFontManager::GetTextLock());
    m_handle = TTF_OpenFont(path.string().c_str(), static_cast<int>(size));
    if (m_handle != nullptr && style != 0) {
        TTF_SetFontStyle(m_handle, static_cast<int>(style));
    }
}

CFont::~CFont() {
    if (m_handle != nullptr) {
        std::lock_guard<std::recursive_mutex> text(CFontManager::GetTextLock());
        TTF_CloseFont(m_handle);
    }
}

bool CFont::operator==(const CFont& other) const {
    return m_path == other.m_path && m_size == other.m_size && m_style == other.m_style;
}

std::string CFont::GetLabel() const {
    const std::string name = m_path.filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
