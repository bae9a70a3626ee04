/*
 * Keeps the process's one host pointer and the answers a host gives for whatever it does not
 * override. Callers go through Get, which falls back to a default host built on first use, so they
 * need no null test. The suffix functions need no host: they look the device kind up in one of two
 * tables.
 */
#include "gui/toolkit/ToolkitHost.h"

#include "gui/toolkit/Area2.h"
#include "gui/toolkit/FileBrowserView.h"

#include <SDL.h>

#include <array>

namespace {

CToolkitHost* g_toolkit_host = nullptr;

// Suffixes by display-device kind, 0 to 11.
const std::array<const char*, 12> c_toolkit_device_suffix = {"3",  "4",  "5", "5", "5", "xr",
                                                             "xr", "xr", "",  "r", "",  "0"};
// Differs from the table above for kinds 2 to 4, where buttons take "4" instead of "5".
const std::array<const char*, 12> c_toolkit_button_suffix = {"3",  "4",  "4", "4", "4", "xr",
                                                             "xr", "xr", "",  "r", "",  "0"};

std::string ToolkitSuffixed(const std::string& name, int device, const std::array<const char*, 12>& suffixes) {
    // A negative device becomes a huge index and fails the bound test, so the name comes back
    // unchanged, as for kinds above 11. Kind 5 turns "ok" into "okxr".
    const auto kind = static_cast<size_t>(device);
    return kind < suffixes.size() ? name + suffixes[kind] : name;
}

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

std::string CToolkitHost::SuffixedForDevice(const std::string& name, int device) {
    return ToolkitSuffixed(name, device, c_toolkit_device_suffix);
}

std::string CToolkitHost::SuffixedForButton(const std::string& name, int device) {
    return ToolkitSuffixed(name, device, c_toolkit_button_suffix);
}

void CToolkitHost::Play(const std::string& /*name*/) {}

TTF_Font* CToolkitHost::Font(const std::string& /*name*/, unsigned /*size*/, unsigned /*style*/) {
    return nullptr;
}

bool CToolkitHost::StringIsProvided(const std::string& /*text*/, TTF_Font* /*font*/) {
    return false;
}

void CToolkitHost::ShowKeyboard(bool show) {
    // Hiding does nothing here. StartTextInput is virtual, so a derived host's version is the one
    // that runs.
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
    // Asks for display 0, whichever display the window is on; SDL returns 0 on success.
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) {
        return CPoint();
    }
    return CPoint(mode.w, mode.h);
}

void CToolkitHost::PaintRect(const CPoint& /*point*/, SDL_Texture* /*texture*/) {}

void CToolkitHost::PaintRect(const CRect& /*destination*/, const CRect& /*source*/, SDL_Texture* /*texture*/) {}

void CToolkitHost::DragStart(CArea2* /*area*/) {}

void CToolkitHost::ForgetDragSource(const CArea2* /*area*/) {}

// The default view is given neither the observer nor the proxy; the caller owns it.
std::unique_ptr<CFileBrowserView> CToolkitHost::MakeFileBrowserView(CObserver* /*observer*/, CProxyLantara* /*proxy*/) {
    return std::make_unique<CFileBrowserView>();
}
