#pragma once

// The screen test kit: a screen against the real engine root (drained by
// hand, no thread) and the real root proxy, in one thread, with the shipped
// skin and fonts under SDL's dummy video driver. Pump(n) runs the frame as
// the program does, a step at a time: what the GUI queued goes to the
// engine (recorded on the way), an engine cycle, the hand-over of the
// engine's answers to the proxies, the toolkit timer and a repaint. Input
// acts at a control's rectangle through the whole area tree.

#include "engine/core/DashboardBankTestSupport.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/MirrorTestSupport.h"

#include "app/App.h"
#include "base/OrvelImage.h"
#include "gui/TestToolkitHost.h"
#include "gui/screens/ScreenSkin.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/TextureAdapter.h"
#include "media/FontManager.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/dashboard/PrxDashboardSelection.h"
#include "proxy/dashboard/PrxDashboardTempo.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One command item as the GUI queued it for the engine.
struct SScreenSent {
    int recipient = 0;
    int command = 0;
    std::vector<int> indices;
    std::string argument1;
    std::string argument2;

    // "recipient command [indices] argument1 argument2", the indices up to
    // the last that is set.
    std::string Text() const {
        std::string text = std::to_string(recipient) + " " + std::to_string(command) + " [";
        for (size_t i = 0; i < indices.size(); ++i) {
            text += (i == 0 ? "" : ",") + std::to_string(indices[i]);
        }
        return text + "] " + argument1 + " " + argument2;
    }
};

class CScreenTest : public DashboardBankTest {
public:
    static constexpr float c_cycle = 0.025f;
    static constexpr const char* c_skin = "screentest";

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
        TestHost().LoadFonts();
        // The shipped skin under a name of its own, so that other skin
        // folders a test loaded cannot hide its images.
        const std::filesystem::path own = std::filesystem::path(std::getenv("HOME")) / "screen-skins";
        std::filesystem::create_directories(own);
        std::filesystem::copy(fonts.parent_path() / "skin", own / c_skin,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        CToolkitPages::i_skin_man.Load(own);
    }
    // With the shipped glyph pages, which some screens draw: a suite must
    // not rely on another suite having loaded them.
    static void SetUpTestSuiteWithGlyphs() {
        SetUpTestSuite();
        if (CToolkitPages::i_glyph_man.GetCount() == 0) {
            CToolkitPages::i_glyph_man.Load(std::filesystem::path(std::getenv("LANTARA_TEST_FONTS")).parent_path() /
                                            "glyphs");
        }
    }

protected:
    void SetUp() override {
        DashboardBankTest::SetUp();
        m_skin = CToolkitPages::i_skin_man.GetSkin();
        CToolkitPages::i_skin_man.SetSkin(c_skin);
        TestHost().device = CTestToolkitHost::dvDesktop;
        TestHost().shift = false;
        TestHost().ctrl = false;
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
        Settle();
        m_top = std::make_unique<CArea2>(nullptr, false, 1920u, 1080u);
        m_top->SetVisible(true);
        m_screen = COrvelImage(1920, 1080, CColour8(0, 0, 0, 255));
        CScreenSkin::SetListener([this](const std::string& name) { ++m_skin_asked[name]; });
    }
    void TearDown() override {
        CScreenSkin::SetListener({});
        m_top.reset();
        m_engine->SetProxy(nullptr);
        m_root.reset();
        TestHost().device = CTestToolkitHost::dvUnknown;
        TestHost().shift = false;
        TestHost().ctrl = false;
        CToolkitPages::i_skin_man.SetSkin(m_skin);
        DashboardBankTest::TearDown();
    }

    // Adds the area to the top area at that rectangle, shown.
    template <class TArea> TArea* Place(TArea* area, int left, int top, int width, int height) {
        m_top->AddArea(area, false);
        area->SetRect(RectOf(left, top, width, height));
        return area;
    }
    static CRect RectOf(int left, int top, int width, int height) {
        CRect rect;
        rect.Init(left, top, width, height);
        return rect;
    }

    // Both queues until nothing moves, recording what the GUI sent.
    void Settle() {
        for (int i = 0; i < 50; ++i) {
            bool carried = ToEngine();
            m_engine->DrainToGui([&](const CCmdMacro& macro) {
                carried = true;
                m_root->SendToProxy(macro);
            });
            if (!carried) {
                break;
            }
        }
    }

    // The mirrors of both banks, their strips, the tempo and the selection
    // ask for everything: test set-ups change the engine behind their back.
    void Refresh() {
        for (auto* bank : {m_root->GetDashboardBankFader(), m_root->GetDashboardBankButton()}) {
            for (const unsigned code :
                 {static_cast<unsigned>(ncAll), static_cast<unsigned>(ncPage), static_cast<unsigned>(ncLabel)}) {
                bank->Receive(KitReport(bank->GetRecipient(), {}, code));
            }
            for (unsigned i = 0; i < bank->GetCount(); ++i) {
                bank->Receive(KitReport(bank->GetRecipientStrip(), {static_cast<int>(i)}, ncAll));
            }
        }
        m_root->GetDashboardTempo()->Receive(KitReport(TCmdRecepient::DashboardTempo, {}, ncAll));
        m_root->GetDashboardSelection()->Receive(KitReport(TCmdRecepient::DashboardSelection, {}, ncAll));
        Settle();
        Sent();
    }

    // n frames: the GUI's queue to the engine (recorded), an engine cycle,
    // the engine's answers to the proxies, the toolkit timer, a repaint.
    void Pump(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ToEngine();
            m_engine->OnClock(c_cycle);
            Settle();
            m_top->Timer(c_cycle);
            Repaint();
        }
    }
    void Repaint() {
        CTextureAdapter view(m_screen);
        m_top->PaintRecursive(view, CPoint(), false);
    }

    // What the GUI queued since the last call, in order; clears the record.
    std::vector<SScreenSent> Sent() {
        ToEngine();
        std::vector<SScreenSent> sent;
        sent.swap(m_sent);
        return sent;
    }
    // Those of one command among them; clears the whole record.
    std::vector<SScreenSent> SentOf(TCmdCommand command) {
        std::vector<SScreenSent> found;
        for (const SScreenSent& item : Sent()) {
            if (item.command == static_cast<int>(command)) {
                found.push_back(item);
            }
        }
        return found;
    }
    // The texts of the operations the GUI sent (held-down states, levels,
    // tempos), without the questions the mirrors ask after a notification.
    std::vector<std::string> SentTexts() {
        std::vector<std::string> texts;
        for (const SScreenSent& item : Sent()) {
            if (IsOperation(item.command)) {
                texts.push_back(item.Text());
            }
        }
        return texts;
    }
    static bool IsOperation(int command) {
        for (const TCmdCommand operation : {TCmdCommand::ccSetDown, TCmdCommand::SetLevel, TCmdCommand::ccSetBpm}) {
            if (command == static_cast<int>(operation)) {
                return true;
            }
        }
        return false;
    }
    // The text of a held-down state sent to a recipient.
    static std::string Down(TCmdRecepient recipient, unsigned button, bool down, std::vector<int> indices = {}) {
        SScreenSent item;
        item.recipient = static_cast<int>(recipient);
        item.command = static_cast<int>(TCmdCommand::ccSetDown);
        item.indices = std::move(indices);
        item.argument1 = std::to_string(button);
        item.argument2 = down ? "On" : "Off";
        return item.Text();
    }

    // Mouse input at the middle of an area (or at a point of the screen),
    // through the tree.
    bool Press(CArea2* area, TMouseButton button = mbLeft) { return PressAt(Middle(area), button); }
    bool PressAt(const CPoint& point, TMouseButton button = mbLeft) {
        bool handled = false;
        m_top->MouseDown(0, point, button, handled);
        return handled;
    }
    bool Release(CArea2* area) { return ReleaseAt(Middle(area)); }
    bool ReleaseAt(const CPoint& point) {
        bool handled = false;
        m_top->MouseUp(0, point, handled);
        return handled;
    }
    // Press at `from`, moves in `steps` to `to`, release.
    void Drag(const CPoint& from, const CPoint& to, int steps = 4) {
        PressAt(from);
        for (int i = 1; i <= steps; ++i) {
            m_top->MouseMove(0, CPoint(from.GetX() + (to.GetX() - from.GetX()) * i / steps,
                                       from.GetY() + (to.GetY() - from.GetY()) * i / steps));
        }
        ReleaseAt(to);
    }
    bool Wheel(CArea2* area, int delta) {
        bool handled = false;
        m_top->MouseWheel(0, Middle(area), delta, handled);
        return handled;
    }
    bool KeyDown(int key) {
        bool handled = false;
        m_top->KeyDown(key, handled);
        return handled;
    }
    bool KeyUp(int key) {
        bool handled = false;
        m_top->KeyUp(key, handled);
        return handled;
    }
    static void SetShift(bool held) { TestHost().shift = held; }
    static void SetCtrl(bool held) { TestHost().ctrl = held; }
    static CPoint Middle(CArea2* area) {
        const CRect rect = area->GetRectAbsolute();
        return CPoint(rect.GetLeft() + static_cast<int>(rect.GetWidth()) / 2,
                      rect.GetTop() + static_cast<int>(rect.GetHeight()) / 2);
    }

    // How often the screens asked the skin for that name since SetUp (or
    // the last ForgetSkin).
    unsigned SkinAsked(const std::string& name) const {
        const auto found = m_skin_asked.find(name);
        return found == m_skin_asked.end() ? 0u : found->second;
    }
    void ForgetSkin() { m_skin_asked.clear(); }

    std::unique_ptr<CProxyLantara> m_root;
    std::unique_ptr<CArea2> m_top;
    COrvelImage m_screen;

private:
    bool ToEngine() {
        bool carried = false;
        m_engine->DrainToEngine([&](const CCmdMacro& macro) {
            carried = true;
            for (const CCmdItem& item : ItemsOf(macro)) {
                m_sent.push_back(Record(item));
            }
            CCmdMacro copy(macro);
            m_engine->HandleCommand(copy);
        });
        return carried;
    }
    static SScreenSent Record(const CCmdItem& item) {
        SScreenSent sent;
        sent.recipient = static_cast<int>(item.GetRecepient());
        sent.command = static_cast<int>(item.GetCommand());
        const int indices[] = {item.GetIndex(), item.GetIndexSub(), item.GetIndexSubSub()};
        int last = -1;
        for (int i = 0; i < 3; ++i) {
            if (indices[i] >= 0) {
                last = i;
            }
        }
        for (int i = 0; i <= last; ++i) {
            sent.indices.push_back(indices[i]);
        }
        sent.argument1 = item.GetArgument1().SaveToString();
        sent.argument2 = item.GetArgument2().SaveToString();
        return sent;
    }

    std::vector<SScreenSent> m_sent;
    std::map<std::string, unsigned> m_skin_asked;
    std::string m_skin;
};
