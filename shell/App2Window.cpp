// The window, its renderer and the screen resolution: which size and flags
// the variant gets, how the window and renderer are made and destroyed, and
// the window-level services the toolkit reads.
#include "shell/App2.h"

#include "app/Platform.h"
#include "engine/core/Engine.h"
#include "gui/toolkit/Area2.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <vector>

// Set by CreateSDLWindow and reset to null by DestroySDLWindow. The other methods here test it for
// null before they use the window.
SDL_Window* CApp2::i_window = nullptr;
// The size the shell works with. It is recorded when the window is made, by
// RestartScreenResolution and by ResizeScreen, and GetWindowSize answers from it without asking
// SDL.
CApp2::SScreenResolution CApp2::i_screen_resolution;
CPoint CApp2::i_display_mode;
CArea2* CApp2::i_area = nullptr;
bool CApp2::i_resize_screen_resolution = false;

namespace {

const char* const c_app2_icon = "icon/icon_transparent_032.png";

void App2Log(const std::string& text) {
    CApp::Log("App", text, 1);
}

void App2Trace(const char* step) {
    if (CApp2::i_trace != nullptr) {
        CApp2::i_trace(step);
    }
}

// The first mode SDL lists for display 0, or the size left as it was.
void App2FirstDisplayMode(int& width, int& height) {
    SDL_DisplayMode mode{};
    // SDL sorts a display's modes from the largest down, so index 0 is the widest one. A failed
    // query or an empty size leaves the caller's values alone.
    if (SDL_GetDisplayMode(0, 0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        width = mode.w;
        height = mode.h;
    }
}

void App2OptionSize(TScreenSize size, int& width, int& height) {
    width = static_cast<int>(CApp::ScreenSizeToWidth(size));
    height = static_cast<int>(CApp::ScreenSizeToHeigth(size));
}

TScreenSize App2ScreenSizeOption() {
    const CEngine* engine = CApp2::GetEngine();
    // Without an engine there is no stored option, and ssWxga stands in. The callers then apply
    // their own rules to it: GetLantaraResolution, for one, does not list ssWxga and ends up with
    // the ssXga size.
    return engine != nullptr ? engine->GetScreenSize() : ssWxga;
}

// Both sides must be at least as large, so this is only a partial order. 1920 x 1080 covers 1280 x
// 1024, but neither of 1920 x 1080 and 1600 x 1200 covers the other. Equal modes cover each other.
bool App2Covers(const SDL_DisplayMode& a, const SDL_DisplayMode& b) {
    return a.w >= b.w && a.h >= b.h;
}

} // namespace

// Records the display size in i_display_mode. GetIosResolution takes its size from there, so this
// has to run before it. Only apProgrammer on several displays looks beyond display 0.
void CApp2::GetDisplayMode() {
    SDL_DisplayMode mode{};
    const int displays = SDL_GetNumVideoDisplays();
    if (displays > 1 && i_application == apProgrammer) {
        std::vector<SDL_DisplayMode> modes;
        for (int i = 0; i < displays; ++i) {
            SDL_DisplayMode current{};
            if (SDL_GetCurrentDisplayMode(i, &current) == 0) {
                // Displays that fail the query are left out, so positions in the vector need not
                // match SDL's display numbers.
                modes.push_back(current);
            }
        }
        // The reordering happens only when the first display is at most 1024 high; with a taller
        // one the first display is used as it is.
        if (!modes.empty() && modes.front().h <= 1024) {
            // The largest mode to the front, in the order the displays list them.
            for (size_t i = 1; i < modes.size(); ++i) {
                SDL_DisplayMode moving = modes[i];
                size_t at = i;
                // Compares with the front, which is the best so far. With 1280 x 1024, 1920 x 1080
                // and 1024 x 768, the second covers the first and moves to 0, the third covers
                // neither, and 1920 x 1080 is chosen. A mode that is wider but lower than the
                // front does not displace it.
                if (App2Covers(moving, modes.front())) {
                    at = 0;
                } else {
                    while (at > 1 && App2Covers(moving, modes[at - 1])) {
                        --at;
                    }
                }
                // Erasing before inserting keeps the target index right, because at is never
                // greater than i. The mode was copied to moving beforehand, since the erase
                // destroys the element.
                modes.erase(modes.begin() + static_cast<std::ptrdiff_t>(i));
                modes.insert(modes.begin() + static_cast<std::ptrdiff_t>(at), moving);
            }
        }
        if (!modes.empty()) {
            mode = modes.front();
        }
    } else if (SDL_GetCurrentDisplayMode(0, &mode) != 0) {
        // A failed query gives 0 x 0 rather than whatever SDL may have left in the structure.
        mode = SDL_DisplayMode{};
    }
    i_display_mode = CPoint(mode.w, mode.h);
}

// All three parameters go in and out: the caller fills in defaults first, and an operating system
// or variant without a rule of its own leaves them standing.
void CApp2::GetResolution(int& width, int& height, int& flags) {
    switch (GetOperatingSystem()) {
    case osWindows:
    case osMacOs:
    case osLinux:
    case osWindowsAlias:
        GetDeviceResolution(width, height, flags);
        break;
    case osIos:
        GetIosResolution(width, height, flags);
        break;
    case osAndroid:
        GetAndroidResolution(width, height, flags);
        break;
    default:
        break;
    }
}

void CApp2::GetDeviceResolution(int& width, int& height, int& flags) {
    // The variants without a flags argument cannot change the window flags; they choose a size
    // only.
    switch (i_application) {
    case apLantaraPro:
        GetLantaraProResolution(width, height, flags);
        break;
    case apLantara:
        GetLantaraResolution(width, height, flags);
        break;
    case apMBuilder:
        GetBuilderResolution(width, height);
        break;
    case apMManager:
        GetManagerResolution(width, height);
        break;
    case apPennant:
    case apPennantAlias:
    case apPennantEditor:
        GetResizeableResolution(width, height, flags);
        break;
    default:
        GetPossetResolution(width, height);
        break;
    }
}

void CApp2::GetLantaraProResolution(int& width, int& height, int& flags) {
    const TScreenSize size = App2ScreenSizeOption();
    if (size == ssFullScreen) {
        App2FirstDisplayMode(width, height);
        // Assigns the flags, so bits the caller had set are replaced here. The desktop kind of
        // full screen keeps the display's current mode instead of switching it.
        flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
        return;
    }
    App2OptionSize(size, width, height);
}

void CApp2::GetLantaraResolution(int& width, int& height, int& flags) {
    const TScreenSize size = App2ScreenSizeOption();
    // Only the sizes listed are taken from the option. Any other value falls back to ssXga, so an
    // option stored for another variant cannot give an unexpected layout size.
    switch (size) {
    case ssWsvga:
    case ssXga:
    case ssXgaPlus:
    case ssSxga:
    case ssFullHd:
        App2OptionSize(size, width, height);
        break;
    case ssFullScreen:
        App2FirstDisplayMode(width, height);
        // Adds to the caller's flags and asks for real full screen, which may switch the display
        // to the chosen mode.
        flags |= SDL_WINDOW_FULLSCREEN;
        break;
    default:
        App2OptionSize(ssXga, width, height);
        break;
    }
}

void CApp2::GetBuilderResolution(int& width, int& height) {
    const TScreenSize size = App2ScreenSizeOption();
    // Accepts three sizes and turns everything else, ssFullScreen included, into ssXga, so this
    // variant stays in a window.
    App2OptionSize(size == ssWsvga || size == ssXga || size == ssSxga ? size : ssXga, width, height);
}

void CApp2::GetManagerResolution(int& width, int& height) {
    width = 800;
    height = 600;
}

void CApp2::GetPossetResolution(int& width, int& height) {
    struct SSize {
        int width;
        int height;
    };
    // By display-device kind; 0 x 0 leaves the size as it was.
    static const std::array<SSize, 12> sizes = {{{320, 480},
                                                 {640, 960},
                                                 {640, 1136},
                                                 {750, 1334},
                                                 {1242, 2208},
                                                 {0, 0},
                                                 {0, 0},
                                                 {0, 0},
                                                 {768, 1024},
                                                 {1536, 2048},
                                                 {800, 600},
                                                 {768, 1024}}};
    const auto kind = static_cast<size_t>(i_idevice);
    // The sign is tested on the original value, because a negative kind turns into a huge number
    // when cast to size_t. Kind 3 gives 750 x 1334; kinds 5 to 7 and those from 12 up leave the
    // caller's size.
    if (i_idevice >= 0 && kind < sizes.size() && sizes[kind].width != 0) {
        width = sizes[kind].width;
        height = sizes[kind].height;
    }
}

void CApp2::GetIosResolution(int& width, int& height, int& flags) {
    // Starts from the size that GetDisplayMode recorded; the fixed sizes further down replace it
    // for apRemote only.
    width = i_display_mode.GetX();
    height = i_display_mode.GetY();
    flags |= SDL_WINDOW_FULLSCREEN;
    if (i_application == apMManager || i_application == apPennant) {
        flags = flags | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    if (i_application != apRemote) {
        return;
    }
    // The remote has fixed layouts, so the display's size is dropped in favour of the one for the
    // device kind. Unlisted kinds share 768 x 1024. The full-screen flag set above stays.
    switch (i_idevice) {
    case idIPhone3:
        width = 320;
        height = 480;
        break;
    case idIPhone4:
        width = 640;
        height = 960;
        break;
    case idIPhone5:
    case idIPhone6:
    case idIPhone6Plus:
        width = 640;
        height = 1136;
        break;
    case idPhoneXr5:
    case idPhoneXr6:
    case idPhoneXr7:
        width = 828;
        height = 1792;
        break;
    case idIPadRetina:
        width = 1536;
        height = 2048;
        break;
    default:
        width = 768;
        height = 1024;
        break;
    }
}

void CApp2::GetAndroidResolution(int& width, int& height, int& flags) {
    // The default for each Android variant, which also remains when the display query below fails.
    width = 1536;
    height = 2048;
    flags |= SDL_WINDOW_FULLSCREEN;
    if (i_application == apRemote && i_idevice == idIPhone5) {
        width = 640;
        height = 1136;
    } else if (i_application == apMManager || i_application == apPennant) {
        flags = flags | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_RESIZABLE;
        SDL_DisplayMode mode{};
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
            width = mode.w;
            height = mode.h;
        }
        // Clears i_retina for small displays and never sets it. Both limits must hold: 720 x 1280
        // clears it, while 1080 x 1920 does not, and neither does 1280 x 720, whose width is over
        // the limit.
        if (width <= 720 && height <= 1280) {
            i_retina = false;
        }
    }
}

// Deliberately empty: a resizeable window opens with the size and flags the caller passed in.
void CApp2::GetResizeableResolution(int& /*width*/, int& /*height*/, int& /*flags*/) {}

// Makes the window first and then its renderer, trying hardware before software unless software is
// forced. False means there is no renderer; a window may exist all the same, and DestroySDLWindow
// copes with that half-made state. SetResizable has to come earlier, since the minimum size
// depends on i_resizable.
bool CApp2::CreateSDLWindow(int width, int height, int flags) {
    i_window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                static_cast<Uint32>(flags));
    if (i_window != nullptr) {
        int w = 0;
        int h = 0;
        // Reads the size back, because the system may grant another one than was asked for, as
        // with full screen.
        SDL_GetWindowSize(i_window, &w, &h);
        i_screen_resolution = {static_cast<uint32_t>(w), static_cast<uint32_t>(h)};
        SDL_SetWindowTitle(i_window, ApplicationToTitle(i_application).c_str());
        if (i_force_software_renderer) {
            App2Log("Forcing software renderer");
            // Else SDL shows the software picture through an OpenGL texture
            // on a window system, which loads Mesa's drawing threads and
            // its compiler for one copy a frame.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            i_renderer = SDL_CreateRenderer(i_window, -1, SDL_RENDERER_SOFTWARE);
            i_accelerated = false;
        } else {
            i_renderer = SDL_CreateRenderer(i_window, -1, SDL_RENDERER_ACCELERATED);
            // Stays false when the software fallback below takes over, so GetAccelerated reports
            // the renderer really in use.
            i_accelerated = i_renderer != nullptr;
            if (i_renderer == nullptr) {
                App2Log(std::string("Failed to create a hardware renderer: '") + SDL_GetError() +
                        "' falling back to software renderer...");
                i_renderer = SDL_CreateRenderer(i_window, -1, SDL_RENDERER_SOFTWARE);
            }
        }
    }
    if (i_renderer != nullptr) {
        // For the log only: a renderer that cannot describe itself is still used.
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(i_renderer, &info) != 0) {
            App2Log(std::string("Error getting renderer info: ") + SDL_GetError());
        } else {
            App2Log(std::string("Renderer in use: ") + (info.name != nullptr ? info.name : ""));
            if (const char* driver = SDL_GetCurrentVideoDriver(); driver != nullptr) {
                App2Log(std::string("Video driver in use: ") + driver);
            }
        }
    }
    // Catches a failed window as well, since the renderer is then never created.
    if (i_renderer == nullptr) {
        // The caller ends the program in order: the engine thread still runs.
        App2Log(std::string("Failed to create any type of renderer: '") + SDL_GetError() + "' exiting now...");
        return false;
    }
    const std::filesystem::path icon = GetPathBinary() / c_app2_icon;
    // The icon is optional, and a missing file does not stop the start. SDL copies the pixels into
    // the window's icon, so the surface can be freed straight away.
    if (SDL_Surface* surface = IMG_Load(icon.string().c_str()); surface != nullptr) {
        SDL_SetWindowIcon(i_window, surface);
        SDL_FreeSurface(surface);
        App2Trace("window icon");
    }
    const bool mobile = GetOperatingSystem() == osIos || GetOperatingSystem() == osAndroid;
    // Phones and tablets fix the window's size themselves, so a minimum matters on desktops only.
    if (i_resizable && !mobile) {
        if (i_application == apPennant) {
            SDL_SetWindowMinimumSize(i_window, 320, 480);
        } else if (i_application == apPennantEditor) {
            SDL_SetWindowMinimumSize(i_window, 1300, 700);
        }
    }
    if (i_application == apPennantAlias) {
        SDL_ShowCursor(0);
    }
    return true;
}

// Gives a function that copies just the changed parts to the screen, or an empty function where
// that is not possible, so the caller must test it before calling. It needs the renderer to exist
// with its GL context current on this thread, because the display and drawable are taken from that
// context.
std::function<void(const std::vector<CRect>& parts, int height)> CApp2::GetShowParts() {
    // GLX's own calls, looked up as SDL looks up OpenGL's, so that the
    // program links no GLX; only where SDL draws through GLX.
    using TCurrentDisplay = void* (*)();
    using TCurrentDrawable = unsigned long (*)();
    using TExtensions = const char* (*)(void* display, int screen);
    using TCopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    SDL_RendererInfo info{};
    const char* driver = SDL_GetCurrentVideoDriver();
    // Each test rules out a set-up without GLX: another video driver, EGL in place of GLX, or a
    // renderer that is not SDL's "opengl" one. The null tests come before strcmp, which cannot
    // take a null pointer.
    if (i_renderer == nullptr || driver == nullptr || std::strcmp(driver, "x11") != 0 ||
        SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) || SDL_GetRendererInfo(i_renderer, &info) != 0 ||
        info.name == nullptr || std::strcmp(info.name, "opengl") != 0) {
        return {};
    }
    const auto current_display = reinterpret_cast<TCurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto current_drawable = reinterpret_cast<TCurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<TExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<TCopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (current_display == nullptr || current_drawable == nullptr || extensions == nullptr || copy == nullptr) {
        return {};
    }
    void* display = current_display();
    const unsigned long drawable = current_drawable();
    const char* names = display != nullptr && drawable != 0 ? extensions(display, 0) : nullptr;
    // A non-null address is no proof of support, since GLX may hand out an entry point for a call
    // that the server or driver lacks. The extension string decides.
    if (names == nullptr || std::strstr(names, "GLX_MESA_copy_sub_buffer") == nullptr) {
        return {};
    }
    App2Log("Changed parts shown through GLX_MESA_copy_sub_buffer");
    // GLX counts rows from the bottom.
    return [copy, display, drawable](const std::vector<CRect>& parts, int height) {
        for (const CRect& part : parts) {
            // The copy starts at the part's lower edge. With a height of 600 and a bottom of 150,
            // y becomes 450.
            copy(display, drawable, part.GetLeft(), height - part.GetBottom(), part.GetWidth(), part.GetHeight());
        }
    };
}

// The renderer goes before the window it draws to. Resetting both pointers makes a second call do
// nothing but trace, and lets the null tests elsewhere see that they are gone.
void CApp2::DestroySDLWindow() {
    if (i_renderer != nullptr) {
        SDL_DestroyRenderer(i_renderer);
        i_renderer = nullptr;
    }
    App2Trace("renderer destroyed");
    if (i_window != nullptr) {
        SDL_DestroyWindow(i_window);
        i_window = nullptr;
    }
    App2Trace("window destroyed");
}

std::string CApp2::ApplicationToTitle(TApplication application) {
    switch (application) {
    case apRemote:
        return "Posset Remote";
    case apProgrammer:
        return "Posset Programmer";
    default:
        return ApplicationToString(application);
    }
}

void CApp2::SetResizable(int flags) {
    // CreateSDLWindow and ResizeScreen read the result, so this belongs after the flags are
    // settled and before the window is made.
    i_resizable = (flags & SDL_WINDOW_RESIZABLE) != 0;
}

CPoint CApp2::GetWindowSize() {
    return CPoint(static_cast<int>(i_screen_resolution.width), static_cast<int>(i_screen_resolution.height));
}

void CApp2::SetWindowTitle(const std::string& title) {
    if (i_window != nullptr) {
        SDL_SetWindowTitle(i_window, title.c_str());
    }
}

void CApp2::RestartScreenResolution(unsigned width, unsigned height) {
    // Only notes the wanted size and raises the flag; the SDL window itself is not touched here.
    i_resize_screen_resolution = true;
    i_screen_resolution = {width, height};
}

// Brings the picture, the area tree and the recorded sizes in line with a new window size. Calls
// for a fixed window or an empty size are ignored, so a window that shrinks to nothing keeps its
// last picture.
void CApp2::ResizeScreen(int width, int height, COrvelImage& image) {
    if (!i_resizable || width <= 0 || height <= 0) {
        return;
    }
    image.Resize(static_cast<unsigned short>(width), static_cast<unsigned short>(height), false);
    if (i_area != nullptr) {
        i_area->SetWidthAndHeight(static_cast<unsigned>(width), static_cast<unsigned>(height), false);
        // Comes after the root area has its new size, so the popups are updated against the new
        // one.
        i_area->UpdatePopupAreas();
    }
    SDL_DisplayMode mode{};
    // When the query fails, the display mode recorded earlier stays.
    if (i_window != nullptr && SDL_GetWindowDisplayMode(i_window, &mode) == 0) {
        i_display_mode = CPoint(mode.w, mode.h);
    }
    i_screen_resolution = {static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
}
