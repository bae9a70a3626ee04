/*
 * Answers the toolkit's calls for the widget and screen tests from fields a test can set. Sounds
 * go to the trace and then to the player, painting goes to the renderer, and text questions go to
 * the shared font manager. A null trace, player, keyboard or renderer switches that path off, so a
 * test sets just what it looks at.
 */
#include "TestToolkitHost.h"

#include "base/Rect.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AudioOutManager.h"
#include "gui/toolkit/FileBrowserView.h"

#include <SDL.h>

#include <cstdlib>

CTestToolkitHost& TestHost() {
    // Never destroyed: areas that outlive main still ask it on their way out.
    static CTestToolkitHost& host = *new CTestToolkitHost();
    return host;
}

void CTestToolkitHost::LoadFonts() {
    // Set once per process, so repeated calls from several suites cost nothing.
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        fonts.Load(std::getenv("LANTARA_TEST_FONTS"));
    }
}

void CTestToolkitHost::Play(const std::string& name) {
    if (trace != nullptr) {
        trace(("play " + name).c_str());
    }
    if (player != nullptr) {
        player->Play(name, false);
    }
}

TTF_Font* CTestToolkitHost::Font(const std::string& name, unsigned size, unsigned style) {
    return fonts.GetFont(name, size, style);
}

bool CTestToolkitHost::StringIsProvided(const std::string& text, TTF_Font* font) {
    return fonts.StringIsProvided(text, font);
}

void CTestToolkitHost::ShowKeyboard(bool show) {
    if (show) {
        StartTextInput();
    }
    if (keyboard != nullptr) {
        keyboard->SetVisible(show);
    }
}

void CTestToolkitHost::PaintRect(const CPoint& point, SDL_Texture* texture) {
    if (renderer == nullptr || texture == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    // Without a size there is no target rectangle, so a failed query draws nothing.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
        return;
    }
    const SDL_Rect target{point.GetX(), point.GetY(), width, height};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
}

void CTestToolkitHost::PaintRect(const CRect& destination, const CRect& source, SDL_Texture* texture) {
    if (renderer == nullptr || texture == nullptr) {
        return;
    }
    const SDL_Rect target = destination.AsSDL_Rect();
    const SDL_Rect from = source.AsSDL_Rect();
    SDL_RenderCopy(renderer, texture, &from, &target);
}

void CTestToolkitHost::ForgetDragSource(const CArea2* area) {
    // An area that is not the current drag source leaves a drag in progress alone.
    if (drag_source == area) {
        drag_source = nullptr;
    }
}

void CTestToolkitHost::QuitApplication() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    // SDL copies the event into its queue, so a local one will do.
    SDL_PushEvent(&event);
}

std::unique_ptr<CFileBrowserView> CTestToolkitHost::MakeFileBrowserView(CObserver* observer, CProxyLantara* proxy) {
    if (make_file_browser_view) {
        return make_file_browser_view(observer, proxy);
    }
    return CToolkitHost::MakeFileBrowserView(observer, proxy);
}
