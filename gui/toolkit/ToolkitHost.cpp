#include "gui/toolkit/ToolkitHost.h"

#include "gui/toolkit/Area2.h"
#include "gui/toolkit/FileBrowserView.h"

#include <SDL.h>

namespace {

CToolkitHost* g_toolkit_host = nullptr;

} // namespace

void CToolkitHost::Install(CToolkitHost* host) {
    g_toolkit_host = host;
}

CToolkitHost& CToolkitHost::Get() {
    if (g_toolkit_host != nullptr) {
        return *g_toolkit_host;
    }
    // Never destroyed: areas that outlive main still ask it on their way out.
    static CToolkitHost& defaults = *new CToolkitHost();
    return defaults;
}

void CToolkitHost::Play(const std::string& /*name*/) {}

TTF_Font* CToolkitHost::Font(const std::string& /*name*/, unsigned /*size*/, unsigned /*style*/) {
    return nullptr;
}

bool CToolkitHost::StringIsProvided(const std::string& /*text*/, TTF_Font* /*font*/) {
    return false;
}

void CToolkitHost::ShowKeyboard(bool show) {
    if (show) {
        StartTextInput();
    }
}

bool CToolkitHost::KeyboardContains(const CPoint& point) const {
    const CArea2* keyboard = Keyboard();
    return keyboard != nullptr && keyboard->GetRectAbsolute().Contains(point);
}

void CToolkitHost::StartTextInput() {
    SDL_StartTextInput();
}

CPoint CToolkitHost::MonitorSize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) {
        return CPoint();
    }
    return CPoint(mode.w, mode.h);
}

void CToolkitHost::PaintRect(const CPoint& /*point*/, SDL_Texture* /*texture*/) {}

void CToolkitHost::PaintRect(const CRect& /*destination*/, const CRect& /*source*/, SDL_Texture* /*texture*/) {}

void CToolkitHost::DragStart(CArea2* /*area*/) {}

void CToolkitHost::ForgetDragSource(const CArea2* /*area*/) {}

std::unique_ptr<CFileBrowserView> CToolkitHost::MakeFileBrowserView(CObserver* /*observer*/, CProxyLantara* /*proxy*/) {
    return std::make_unique<CFileBrowserView>();
}
