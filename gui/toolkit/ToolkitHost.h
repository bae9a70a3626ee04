#pragma once

#include "base/Point.h"

#include <memory>
#include <string>

class CArea2;
class CFileBrowserView;
class CObserver;
class CProxyLantara;
class CRect;
struct SDL_Texture;
struct _TTF_Font;
using TTF_Font = struct _TTF_Font;

// What the widgets need of the application that shows them: sounds, fonts,
// the display device, held keys, the on-screen keyboard, the window's paint
// path, drags, quitting and the file browser. The toolkit lies below the
// shell, so the shell derives from this and installs its host at start-up.
// Without one every call gets the default: nothing happens, or the answer of
// a plain desktop window without fonts, sounds or keyboard. GUI thread only.
class CToolkitHost {
public:
    // The display-device kind of a desktop window (no image suffix).
    static constexpr int c_device_desktop = 10;

    CToolkitHost() = default;
    virtual ~CToolkitHost() = default;
    CToolkitHost(const CToolkitHost&) = delete;
    CToolkitHost& operator=(const CToolkitHost&) = delete;

    // The installed host, or null to go back to the defaults. Not owned: it
    // outlives every widget.
    static void Install(CToolkitHost* host);
    // The installed host, else one that gives the defaults.
    static CToolkitHost& Get();

    // Plays the named UI sound; nothing without a player.
    virtual void Play(const std::string& name);

    // The font of that name, size and style; null when there is none.
    virtual TTF_Font* Font(const std::string& name, unsigned size, unsigned style);
    // Whether the font has every character of the text; false without a font.
    virtual bool StringIsProvided(const std::string& text, TTF_Font* font);

    // The display-device kind, which chooses the suffix of skin images.
    virtual int Device() const { return c_device_desktop; }
    // The name with the display device's suffix of skin images, and of
    // button images; the desktop has none.
    std::string AppendDevice(const std::string& name) const { return SuffixedForDevice(name, Device()); }
    std::string AppendDeviceForButton(const std::string& name) const { return SuffixedForButton(name, Device()); }
    // The same for a given display-device kind; kinds above 11 have none.
    static std::string SuffixedForDevice(const std::string& name, int device);
    static std::string SuffixedForButton(const std::string& name, int device);

    // The held modifier keys.
    virtual bool Shift() const { return false; }
    virtual bool Ctrl() const { return false; }
    virtual bool Alt() const { return false; }

    // Starts text input, then shows or hides the on-screen keyboard.
    virtual void ShowKeyboard(bool show);
    // The on-screen keyboard; null while there is none.
    virtual const CArea2* Keyboard() const { return nullptr; }
    // Whether an on-screen keyboard exists and covers the screen point.
    bool KeyboardContains(const CPoint& point) const;
    virtual void StartTextInput();

    // The window is drawn by the graphics card: areas keep no copy of their
    // background.
    virtual bool Accelerated() const { return false; }
    // The window can be resized: popups are repainted with their owners.
    virtual bool Resizable() const { return false; }
    // The current display mode's size; (0, 0) when SDL cannot tell.
    virtual CPoint MonitorSize() const;
    // A full repaint is due in this frame.
    virtual bool RepaintScreen() const { return false; }
    // Darkens the screen copy under a new popup, for the variants that do.
    virtual void DimBackground() {}
    // Copies the texture to the window; nothing without a window.
    virtual void PaintRect(const CPoint& point, SDL_Texture* texture);
    virtual void PaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture);

    // The area becomes the source of a drag that has not moved yet.
    virtual void DragStart(CArea2* area);
    // An area going away stops being the drag's source.
    virtual void ForgetDragSource(const CArea2* area);

    // Asks the application to quit.
    virtual void QuitApplication() {}

    // The file dialogs' view of the root proxy's file browser; the default
    // view has no browser and answers "nothing".
    virtual std::unique_ptr<CFileBrowserView> MakeFileBrowserView(CObserver* observer, CProxyLantara* proxy);
};
