#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardTempo.h"
#include "gui/screens/console/AreaMidSection.h"
#include "gui/screens/playback/AreaBankButton.h"
#include "gui/screens/playback/AreaBankFader.h"
#include "gui/screens/playback/AreaTempo.h"
#include "gui/screens/playback/DisplayBeat.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The playback banks and the tempo area in the whole 1920 x 1080 console on
// a real engine root (without its thread) and root proxy.
namespace {

constexpr unsigned c_banks_bench_width = 1920;
constexpr unsigned c_banks_bench_height = 1080;

class CBanksBenchEngine : public CEngine {
public:
    CBanksBenchEngine() = default;
};

// SDL's software renderer on a 1920 x 1080 surface under the dummy video
// driver, the shipped fonts and skin, the console's root area with two fader
// and two button banks of labelled playbacks.
struct SBanksBenchScreen {
    SBanksBenchScreen() {
        BenchScreenResources();
        CApp2::i_idevice = idDesktop;
        home = BenchScreenHome("banks-bench");
        BenchLoopbackNetwork();
        engine = std::make_unique<CBanksBenchEngine>();
        for (const TPlaybackType type : {ptFader, ptButton}) {
            CPlaybackManager* playbacks = engine->GetPlaybackManager();
            while (playbacks->GetCount(type) < 2) {
                playbacks->Add(type, -1, false);
            }
            playbacks->GetItem(type, 0)->SetLabel("Stage");
            playbacks->GetItem(type, 1)->SetLabel("House");
        }
        proxy = std::make_unique<CProxyLantara>(engine.get());
        engine->SetProxy(proxy.get());
        Settle();

        main = std::make_unique<CAreaMain>(nullptr, c_banks_bench_width, c_banks_bench_height, proxy.get());
        main->SetVisible(true);
        Settle();
        canvas.Repaint(*main);
    }
    ~SBanksBenchScreen() {
        main.reset();
        engine->SetProxy(nullptr);
        proxy.reset();
        engine.reset();
        CApp2::i_idevice = idUnknown;
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    void Settle() { BenchSettle(*engine, *proxy); }
    CAreaBankFader* Faders() const { return main->GetBankFader(); }

    std::filesystem::path home;
    std::unique_ptr<CBanksBenchEngine> engine;
    std::unique_ptr<CProxyLantara> proxy;
    CBenchSoftwareScreen canvas{c_banks_bench_width, c_banks_bench_height};
    std::unique_ptr<CAreaMain> main;
};

// The whole console repainted in software, both banks and the tempo area
// among it, every area invalid. Budget: 10 ms a frame.
void BM_ConsoleWithBanksFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SBanksBenchScreen screen;
    for (auto _ : state) {
        screen.main->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.main));
    }
}
BENCHMARK(BM_ConsoleWithBanksFullRepaint)->Unit(benchmark::kMillisecond);

// The same software repaint with only the two banks (and so the tempo area)
// invalid: their share of the frame above.
void BM_ConsoleBanksOnlyRepaint(benchmark::State& state) {
    SBanksBenchScreen screen;
    CArea2* buttons = screen.main->GetMidSection()->GetBankButton();
    for (auto _ : state) {
        screen.Faders()->InvalidateRecursive();
        buttons->InvalidateRecursive();
        benchmark::DoNotOptimize(screen.canvas.Repaint(*screen.main));
    }
}
BENCHMARK(BM_ConsoleBanksOnlyRepaint)->Unit(benchmark::kMillisecond);

// The engine shows the other fader page: its eight strips and the bank
// report, the mirrors' questions answered, the fader bank's controls and
// display strip refreshed and the fader bank painted again. Budget: 1 ms.
void BM_FaderBankPageChange(benchmark::State& state) {
    SetBudget(state, 1e-3);
    SBanksBenchScreen screen;
    CDashboardBank* bank = screen.engine->GetDashboardBankFader();
    CAreaBankFader* faders = screen.Faders();
    screen.canvas.GetTexture().Lock();
    CTextureAdapter whole(screen.canvas.GetTexture());
    int page = 0;
    for (auto _ : state) {
        page = 1 - page;
        bank->SetPage(page);
        screen.Settle();
        faders->PaintRecursive(whole, faders->GetParent()->GetTopLeftAbsolute(), false);
    }
    screen.canvas.GetTexture().Unlock();
    if (bank->GetPage() != static_cast<unsigned>(page)) {
        state.SkipWithError("the page did not change");
    }
}
BENCHMARK(BM_FaderBankPageChange)->Unit(benchmark::kMicrosecond);

// A beat step from the engine with the pulse on: the tempo mirror's report
// and answer, the lit lamp moved and the beat display painted again from
// its cached digit and lamp pictures. Budget: 50 us.
void BM_TempoBeatNotification(benchmark::State& state) {
    SetBudget(state, 50e-6);
    SBanksBenchScreen screen;
    CDashboardTempo* tempo = screen.engine->GetDashboardTempo();
    tempo->SetOn(dtbTap, true);
    tempo->SetBpm(128);
    screen.Settle();
    CDisplayBeat* display = screen.Faders()->GetTempo()->GetDisplay();
    screen.canvas.GetTexture().Lock();
    CTextureAdapter whole(screen.canvas.GetTexture());
    screen.Faders()->PaintRecursive(whole, screen.Faders()->GetParent()->GetTopLeftAbsolute(), true);
    uint32_t beat = 0;
    for (auto _ : state) {
        beat += 8;
        tempo->SetBeatNumber(beat);
        screen.Settle();
        CArea2* area = display->GetParent();
        area->PaintRecursive(whole, area->GetParent()->GetTopLeftAbsolute(), false);
    }
    screen.canvas.GetTexture().Unlock();
    if (display->GetDot() != (beat / 8) % 4) {
        state.SkipWithError("the lamp did not follow the beat");
    }
}
BENCHMARK(BM_TempoBeatNotification)->Unit(benchmark::kMicrosecond);

} // namespace
