#include "shell/ShellToolkitHost.h"

#include "media/FontManager.h"
#include "shell/App2.h"
#include "shell/ProxyFileBrowserView.h"

void CShellToolkitHost::Install() {
    // Never destroyed: areas that outlive main still ask it on their way out.
    static CShellToolkitHost& host = *new CShellToolkitHost();
    CToolkitHost::Install(&host);
}

void CShellToolkitHost::Play(const std::string& name) {
    CApp2::Play(name, false);
}

TTF_Font* CShellToolkitHost::Font(const std::string& name, unsigned size, unsigned style) {
    return CApp2::i_font_man.GetFont(name, size, style);
}

bool CShellToolkitHost::StringIsProvided(const std::string& text, TTF_Font* font) {
    return CApp2::i_font_man.StringIsProvided(text, font);
}

int CShellToolkitHost::Device() const {
    return static_cast<int>(CApp2::i_idevice);
}

bool CShellToolkitHost::Shift() const {
    return CApp2::GetShift();
}

bool CShellToolkitHost::Ctrl() const {
    return CApp2::GetCtrl();
}

bool CShellToolkitHost::Alt() const {
    return CApp2::GetAlt();
}

void CShellToolkitHost::ShowKeyboard(bool show) {
    CApp2::ShowKeyboard(show);
}

const CArea2* CShellToolkitHost::Keyboard() const {
    return CApp2::HasKeyboard() ? CApp2::i_keyboard : nullptr;
}

void CShellToolkitHost::StartTextInput() {
    CApp2::StartTextInput();
}

bool CShellToolkitHost::Accelerated() const {
    return CApp2::GetAccelerated();
}

bool CShellToolkitHost::Resizable() const {
    return CApp2::IsResizable();
}

CPoint CShellToolkitHost::MonitorSize() const {
    return CApp2::GetMonitorSize();
}

bool CShellToolkitHost::RepaintScreen() const {
    return CApp2::i_repaint_screen;
}

void CShellToolkitHost::DimBackground() {
    CApp2::DimBackground();
}

void CShellToolkitHost::PaintRect(const CPoint& point, SDL_Texture* texture) {
    CApp2::PaintRect(point, texture);
}

void CShellToolkitHost::PaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture) {
    CApp2::PaintRect(destination, source, texture);
}

void CShellToolkitHost::DragStart(CArea2* area) {
    CApp2::DragStart(area);
}

void CShellToolkitHost::ForgetDragSource(const CArea2* area) {
    if (CApp2::i_drag_source == area) {
        CApp2::i_drag_source = nullptr;
    }
}

void CShellToolkitHost::QuitApplication() {
    CApp2::ExitApplication();
}

std::unique_ptr<CFileBrowserView> CShellToolkitHost::MakeFileBrowserView(CObserver* observer, CProxyLantara* proxy) {
    return std::make_unique<CProxyFileBrowserView>(observer, proxy);
}
