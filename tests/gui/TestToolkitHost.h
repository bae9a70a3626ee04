#pragma once

#include "gui/toolkit/ToolkitHost.h"
#include "media/FontManager.h"

#include <functional>
#include <memory>
#include <string>

class CAudioOutManager;
struct SDL_Renderer;

// The widget and screen tests' application: each answer comes from a public
// field the test sets, as the shell answers from its own state, so the tests
// steer held keys, display device, keyboard, paint path, sounds and fonts
// without a shell. One instance serves the whole test program.
class CTestToolkitHost : public CToolkitHost {
public:
    // The display-device kinds by number; each picks its skin suffixes.
    enum TDevice : int {
        dvIPhone3 = 0,
        dvIPhone4 = 1,
        dvIPhone5 = 2,
        dvIPhone6 = 3,
        dvIPhone6Plus = 4,
        dvPhoneXr5 = 5,
        dvPhoneXr6 = 6,
        dvPhoneXr7 = 7,
        dvIPad = 8,
        dvIPadRetina = 9,
        dvDesktop = 10,
        dvUnknown = 11,
    };

    // The shipped fonts of LANTARA_TEST_FONTS, loaded on the first call.
    void LoadFonts();

    void Play(const std::string& name) override;
    TTF_Font* Font(const std::string& name, unsigned size, unsigned style) override;
    bool StringIsProvided(const std::string& text, TTF_Font* font) override;
    int Device() const override { return device; }
    bool Shift() const override { return shift; }
    bool Ctrl() const override { return ctrl; }
    bool Alt() const override { return alt; }
    void ShowKeyboard(bool show) override;
    const CArea2* Keyboard() const override { return keyboard; }
    bool Accelerated() const override { return accelerated; }
    bool Resizable() const override { return resizable; }
    bool RepaintScreen() const override { return repaint; }
    // Counts in dims.
    void DimBackground() override { ++dims; }
    // Copies onto renderer, when there is one.
    void PaintRect(const CPoint& point, SDL_Texture* texture) override;
    void PaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture) override;
    void DragStart(CArea2* area) override { drag_source = area; }
    void ForgetDragSource(const CArea2* area) override;
    // Queues SDL's quit event, as a window's close does.
    void QuitApplication() override;
    // make_file_browser_view's view when set, else the default one.
    std::unique_ptr<CFileBrowserView> MakeFileBrowserView(CObserver* observer, CProxyLantara* proxy) override;

    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    int device = dvUnknown;
    // Not owned; shown and hidden by ShowKeyboard.
    CArea2* keyboard = nullptr;
    bool accelerated = false;
    bool resizable = false;
    bool repaint = false;
    CArea2* drag_source = nullptr;
    CFontManager fonts;
    // Not owned; Play passes each sound name on to it.
    CAudioOutManager* player = nullptr;
    // Told "play NAME" for every sound, before the player.
    void (*trace)(const char* step) = nullptr;
    // Not owned; PaintRect draws on it.
    SDL_Renderer* renderer = nullptr;
    // How often a popup asked to dim the screen behind it.
    int dims = 0;
    std::function<std::unique_ptr<CFileBrowserView>(CObserver*, CProxyLantara*)> make_file_browser_view;
};

// The program's one test host; the toolkit and screen test programs install
// it before main.
CTestToolkitHost& TestHost();
