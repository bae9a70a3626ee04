/*
 * Sets up a screen benchmark in layers: video, then fonts, then glyph pages and skin, each
 * function calling the one below it, so a caller names only the highest it needs. Fonts, pages and
 * skin load into static managers once, while each BenchScreenHome call installs a new platform.
 * BenchSettle stands in for the two threads that would empty the queues.
 */
#include "BenchScreenSetup.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/device/CoreNetSettings.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "media/FontManager.h"
#include "proxy/ProxyLantara.h"
#include "shell/App2.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

void BenchScreenVideo() {
    // The final 0 keeps a value that is already set.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
}

void BenchScreenFonts() {
    BenchScreenVideo();
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    if (const char* fonts = std::getenv("LANTARA_TEST_FONTS"); fonts != nullptr) {
        CApp2::i_font_man.Load(fonts);
    } else {
        CApp2::i_font_man.Load();
    }
}

void BenchScreenResources() {
    BenchScreenFonts();
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    // Glyphs and skin are siblings of the font folder: /x/fonts leads to /x/glyphs and /x/skin. A
    // trailing slash would make the parent /x/fonts itself.
    if (const char* fonts = std::getenv("LANTARA_TEST_FONTS"); fonts != nullptr) {
        const std::filesystem::path shared = std::filesystem::path(fonts).parent_path();
        CToolkitPages::i_glyph_man.Load(shared / "glyphs");
        CToolkitPages::i_skin_man.Load(shared / "skin");
    } else {
        CToolkitPages::i_glyph_man.Load();
        CToolkitPages::i_skin_man.Load();
    }
}

std::filesystem::path BenchScreenHome(const char* name, const std::filesystem::path& program) {
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    std::string pattern = (temporary / (std::string(name) + "-XXXXXX")).string();
    const std::filesystem::path home =
        mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : temporary / name;
    auto platform = std::make_unique<CBenchPlatform>();
    platform->DeterminePaths(home.string(), ((program.empty() ? home / "bin" : program) / "LantaraPro").string(),
                             "LantaraPro");
    // Replaces any platform installed before. Removing the folder is left to the caller.
    CApp::i_platform = std::move(platform);
    return home;
}

void BenchLoopbackNetwork() {
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    net.discovery_destinations = {CIpAddress::c_local_host};
    net.discovery_local_broadcasts = false;
    net.broadcast_address = CIpAddress::c_local_host;
}

// What the proxy sends in answer is taken in the same round, what the engine answers in the next,
// so a quiet round means both queues were empty. When the rounds run out, items may still be
// waiting.
void BenchSettle(CEngine& engine, CProxyLantara& proxy, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        bool carried = false;
        engine.DrainToGui([&](const CCmdMacro& macro) {
            carried = true;
            proxy.SendToProxy(macro);
        });
        engine.DrainToEngine([&](const CCmdMacro& macro) {
            carried = true;
            // HandleCommand is given a copy of its own, as the drained macro is const.
            CCmdMacro copy(macro);
            engine.HandleCommand(copy);
        });
        if (!carried) {
            return;
        }
    }
}
