#pragma once

// The console areas against the real engine root and root proxy: a patch
// of the test's own, the dashboards and command line of the engine, both
// queues drained by hand with the root proxy's routing in between, and the
// shipped skin and fonts under SDL's dummy video driver.

#include "engine/core/PatchTestSupport.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/MirrorTestSupport.h"

#include "app/App.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/SkinManager.h"
#include "media/FontManager.h"
#include "proxy/ProxyLantara.h"
#include "shell/App2.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CConsoleTest : public PatchTest {
public:
    static void SetUpTestSuite() {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        }
        static bool loaded = false;
        if (loaded) {
            return;
        }
        loaded = true;
        const std::filesystem::path fonts = std::getenv("LANTARA_TEST_FONTS");
        CApp2::i_font_man.Load(fonts.string());
        // The shipped skin under a name of its own: other tests of the
        // program may have loaded skin folders that lack its images.
        const std::filesystem::path own = std::filesystem::path(std::getenv("HOME")) / "console-skins";
        std::filesystem::create_directories(own);
        std::filesystem::copy(fonts.parent_path() / "skin", own / c_skin,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        CToolkitPages::i_skin_man.Load(own);
    }
    static constexpr const char* c_skin = "consoletest";

protected:
    void SetUp() override {
        PatchTest::SetUp();
        m_skin = CToolkitPages::i_skin_man.GetSkin();
        CToolkitPages::i_skin_man.SetSkin(c_skin);
        CApp2::i_idevice = idDesktop;
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
        Settle();
        m_top = std::make_unique<CArea2>(nullptr, false, 1920u, 1080u);
        m_top->SetVisible(true);
        UserEvents();
    }
    void TearDown() override {
        m_top.reset();
        m_engine->SetProxy(nullptr);
        m_root.reset();
        CApp2::i_idevice = idUnknown;
        CToolkitPages::i_skin_man.SetSkin(m_skin);
        UserEvents();
        PatchTest::TearDown();
    }

    // Adds the area to the top area at that rectangle, shown.
    template <class TArea> TArea* Place(TArea* area, int left, int top, int width, int height) {
        m_top->AddArea(area, false);
        CRect rect;
        rect.Init(left, top, width, height);
        area->SetRect(rect);
        return area;
    }

    // Both queues until nothing moves.
    void Settle() { SettleMirrors(*m_engine, *m_root, 50); }

    // What the GUI queued since the last call, one text per item ("down R B
    // D" for a held-down state, "level R L V" for a level, "item R C"
    // else), then handed to the engine and settled.
    std::vector<std::string> Sent() {
        std::vector<std::string> texts;
        m_engine->DrainToEngine([&](const CCmdMacro& macro) {
            for (const CCmdItem& item : ItemsOf(macro)) {
                texts.push_back(Describe(item));
            }
            CCmdMacro copy(macro);
            m_engine->HandleCommand(copy);
        });
        Settle();
        return texts;
    }
    static std::string Describe(const CCmdItem& item) {
        const std::string recipient = std::to_string(static_cast<int>(item.GetRecepient()));
        if (item.GetCommand() == TCmdCommand::ccSetDown) {
            return "down " + recipient + " " + std::to_string(item.GetArgument1().GetUnsigned()) + " " +
                   (static_cast<bool>(item.GetArgument2()) ? "1" : "0");
        }
        if (item.GetCommand() == TCmdCommand::SetLevel) {
            return "level " + recipient + " " + std::to_string(item.GetArgument1().GetUnsigned()) + " " +
                   std::to_string(static_cast<float>(item.GetArgument2()));
        }
        return "item " + recipient + " " + std::to_string(static_cast<int>(item.GetCommand()));
    }
    static std::string Down(TCmdRecepient recipient, unsigned button, bool down) {
        return "down " + std::to_string(static_cast<int>(recipient)) + " " + std::to_string(button) + " " +
               (down ? "1" : "0");
    }

    // A left press or release at the middle of the area, through the tree.
    bool Press(CArea2* area) {
        bool handled = false;
        m_top->MouseDown(0, Middle(area), mbLeft, handled);
        return handled;
    }
    bool Release(CArea2* area) {
        bool handled = false;
        m_top->MouseUp(0, Middle(area), handled);
        return handled;
    }
    static CPoint Middle(CArea2* area) {
        const CRect rect = area->GetRectAbsolute();
        return CPoint(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    }

    // The codes of the user events waiting in SDL's queue, which is emptied.
    static std::vector<int> UserEvents() {
        std::vector<int> codes;
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_USEREVENT, SDL_USEREVENT) == 1) {
            codes.push_back(event.user.code);
        }
        return codes;
    }

    static CRect RectOf(int left, int top, int width, int height) {
        CRect rect;
        rect.Init(left, top, width, height);
        return rect;
    }

    std::unique_ptr<CProxyLantara> m_root;
    std::unique_ptr<CArea2> m_top;
    std::string m_skin;
};
