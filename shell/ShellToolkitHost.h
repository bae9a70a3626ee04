#pragma once

#include "gui/toolkit/ToolkitHost.h"

// The shell's answers to the widgets: its sound player, fonts, display
// device, held keys, on-screen keyboard, window and drag, all read from
// CApp2's state, so one instance serves the whole process. GUI thread only.
class CShellToolkitHost : public CToolkitHost {
public:
    // Installs the process's one shell host; again changes nothing. Every
    // start that reaches the shell's state calls it before any widget exists.
    static void Install();

    void Play(const std::string& name) override;
    TTF_Font* Font(const std::string& name, unsigned size, unsigned style) override;
    bool StringIsProvided(const std::string& text, TTF_Font* font) override;
    int Device() const override;
    bool Shift() const override;
    bool Ctrl() const override;
    bool Alt() const override;
    void ShowKeyboard(bool show) override;
    const CArea2* Keyboard() const override;
    void StartTextInput() override;
    bool Accelerated() const override;
    bool Resizable() const override;
    CPoint MonitorSize() const override;
    bool RepaintScreen() const override;
    void DimBackground() override;
    void PaintRect(const CPoint& point, SDL_Texture* texture) override;
    void PaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture) override;
    void DragStart(CArea2* area) override;
    void ForgetDragSource(const CArea2* area) override;
    void QuitApplication() override;
    // A view of the root proxy's browser mirror.
    std::unique_ptr<CFileBrowserView> MakeFileBrowserView(CObserver* observer, CProxyLantara* proxy) override;
};
