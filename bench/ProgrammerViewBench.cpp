#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "app/Platform.h"
#include "base/NotifyCode.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/GoboManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/console/AreaProgrammer.h"
#include "gui/screens/programmer/AreaBelt.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/SkinManager.h"
#include "media/FontManager.h"
#include "proxy/ProxyLantara.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxGoboManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The programmer panel over a real engine root (without its thread) and
// root proxy: 512 selected spots, each with a programmed dimmer, zoom,
// position and intensity FX.
namespace {

// Two fixture types for the colour, gobo, custom, misc and frame pages: a
// spot with three gobo and three colour wheels of 40 slots (numbered gobos,
// colours in steps), a colour mix, prism, custom, lamp, fog and frame
// channels, and a wash whose first slot holds the spot's second gobo.
std::string ProgViewGoboTypes() {
    constexpr unsigned slots = 40;
    const auto slot = [](unsigned gobo, unsigned offset, unsigned n) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "<slot><gobo>NO_%02u</gobo><range function=\"On\" offset=\"%u\">%u,%u</range></slot>", gobo,
                      offset, n * 6, n * 6 + 5);
        return std::string(text);
    };
    const auto colour_slot = [](unsigned colour, unsigned offset, unsigned n) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "<slot><colour>0x%06X</colour><range function=\"On\" offset=\"%u\">%u,%u</range></slot>",
                      colour & 0xFFFFFFu, offset, n * 6, n * 6 + 5);
        return std::string(text);
    };
    const auto control = [](const char* attribute, const char* function, unsigned offset) {
        return std::string("<part attribute=\"") + attribute + "\"><range function=\"" + function + "\" offset=\"" +
               std::to_string(offset) + "\">0,255</range></part>";
    };
    std::string spot;
    for (unsigned wheel = 0; wheel < 3; ++wheel) {
        spot += "<part attribute=\"Gobo\">";
        for (unsigned n = 0; n < slots; ++n) {
            spot += slot(4 + (n + wheel) % 29, 1 + wheel, n);
        }
        spot += "</part>";
    }
    for (unsigned wheel = 0; wheel < 3; ++wheel) {
        spot += "<part attribute=\"Colour\">";
        for (unsigned n = 0; n < slots; ++n) {
            spot += colour_slot((n * 0x0611E7u + wheel * 0x3F0000u) ^ 0x204080u, 4 + wheel, n);
        }
        spot += "</part>";
    }
    spot += "<part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"7\">0,255</range>"
            "<range function=\"Green\" offset=\"8\">0,255</range>"
            "<range function=\"Blue\" offset=\"9\">0,255</range></part>"
            "<part attribute=\"Prism\"><slot><prism>3</prism><range function=\"On\" offset=\"10\">10,255</range>"
            "</slot></part>" +
            control("Custom", "Control", 11) + control("Fog", "Control", 12) +
            "<part attribute=\"Lamp\"><range function=\"On\" offset=\"13\">200,255</range></part>"
            "<part attribute=\"Frame\"><range function=\"Blade 1A\" offset=\"14\">0,255</range>"
            "<range function=\"Blade 2A\" offset=\"15\">0,255</range>"
            "<range function=\"Rotation\" offset=\"16\">0,255</range></part>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><personalities>"
           "<manufacturer label=\"Wheelwright\" revision=\"1\">"
           "<model label=\"Twin Gobo\" class=\"Yoke spot\"><changelogs />"
           "<part attribute=\"Dimmer\"><range function=\"Control\" offset=\"0\">0,255</range></part>" +
           spot +
           "</model><model label=\"Gobo Wash\" class=\"Yoke spot\"><changelogs />"
           "<part attribute=\"Dimmer\"><range function=\"Control\" offset=\"0\">0,255</range></part>"
           "<part attribute=\"Gobo\">" +
           slot(5, 1, 0) + slot(4, 1, 1) + "</part></model></manufacturer></personalities>";
}

constexpr unsigned c_prog_view_width = 1920;
constexpr unsigned c_prog_view_height = 1080;
constexpr unsigned c_prog_view_fixtures = 512;

class CProgViewBenchEngine : public CEngine {
public:
    CProgViewBenchEngine() = default;
};

struct SProgViewBench {
    CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    std::filesystem::path home;
    std::unique_ptr<CProgViewBenchEngine> engine;
    std::unique_ptr<CProxyLantara> proxy;
    std::unique_ptr<CAreaMain> root;
    CAreaViewProgrammer* panel = nullptr;
    CBenchSoftwareScreen canvas{c_prog_view_width, c_prog_view_height};
    std::vector<CFixtureSub*> m_all;
    // Two library types with gobo wheels in place of the spots.
    bool gobos = false;
    std::filesystem::path shipped_gobos;

    explicit SProgViewBench(bool with_gobos = false) : gobos(with_gobos) {
        BenchScreenResources();
        shipped_gobos = ShippedGobos();
        CApp2::i_idevice = idDesktop;
        home = BenchScreenHome("prog-view-bench");
        BenchLoopbackNetwork();
        engine = std::make_unique<CProgViewBenchEngine>();
        proxy = std::make_unique<CProxyLantara>(engine.get());
        engine->SetProxy(proxy.get());
        Patch();
        root = std::make_unique<CAreaMain>(nullptr, c_prog_view_width, c_prog_view_height, proxy.get());
        root->UpdateResolution();
        panel = root->GetProgrammer()->GetView();
        // Selected only once the console's start-up has reached the engine:
        // the cleaner takes the patch mirror's first report as a list change
        // and sends a selection clear, which would land after the set.
        Settle();
        engine->GetSelectionFixture()->Set(m_all);
        // The mirrors ask for everything, as after a loaded show.
        CPrxDashboardProgrammer* dashboard = proxy->GetDashboardProgrammer();
        dashboard->Receive(Report(TCmdRecepient::DashboardProgrammer, -1));
        for (unsigned w = 0; w < dashboard->GetCount(); ++w) {
            dashboard->Receive(Report(TCmdRecepient::DashboardProgWheel, static_cast<int>(w)));
        }
        Settle();
    }
    ~SProgViewBench() {
        root.reset();
        engine->GetProgrammer()->Reset();
        engine->SetProxy(nullptr);
        proxy.reset();
        engine->GetFixtureManager()->Clear();
        engine.reset();
        CApp2::i_idevice = idUnknown;
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    static CCmdItem Report(TCmdRecepient recipient, int index) {
        CCmdItem item(recipient, TCmdCommand::Notify);
        item.SetIndex(index);
        item.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        return item;
    }
    void Patch() {
        CPersModel* model = manufacturer.Add("Spot", -1, true);
        CPersWheel* position = model->AddWheel(ptPosition, -1, true);
        position->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
        position->AddRange(CDmxRange(rtControl, 1, 0, 255), true);
        model->AddWheel(ptDimmer, -1, true)->AddRange(CDmxRange(rtControl, 2, 0, 255), true);
        model->AddWheel(ptZoom, -1, true)->AddRange(CDmxRange(rtControl, 3, 0, 255), true);
        for (unsigned u = 0; u < 4; ++u) {
            engine->GetUniverseManager()->Add(false);
        }
        const CPersonality personality(&manufacturer, model, nullptr);
        const std::vector<CPersonality> types = gobos ? GoboTypes() : std::vector<CPersonality>{personality};
        std::vector<CFixtureSub*>& all = m_all;
        for (unsigned f = 0; f < c_prog_view_fixtures; ++f) {
            all.push_back(engine->GetFixtureManager()->Add(types[f % types.size()], "", -1, true));
        }
        engine->GetFixtureManager()->Notify(ncAll);
        Settle();
        for (unsigned f = 0; f < c_prog_view_fixtures; ++f) {
            CProgrammerStream* stream = engine->GetProgrammer()->GetOrAdd(all[f]);
            stream->Add(atDimmer, CArg(static_cast<float>(f % 100) / 100.0f));
            stream->Add(atZoom, CArg(0.5f));
            stream->Add(atPosition, CArg(CCoordinate(0.1f, 0.2f)));
            CFx fx;
            fx.SetShape(shSinus);
            stream->Add(atIntensityFx, CArg(fx));
            if (gobos) {
                stream->Add(atGobo1, CArg(f % 2));
                stream->Add(atGoboScroll, CArg(static_cast<float>(f % 10) / 10.0f));
                if (f % 2 == 0) {
                    stream->Add(atColour1, CArg(30u + f % 4));
                }
            }
        }
        // Values added behind the programmer's back: it and its dashboard are told.
        engine->GetProgrammer()->Notify(ncList);
        engine->GetDashboardProgrammer()->InvalidateProgrammer();
        m_all = all;
    }
    void Settle() {
        for (int i = 0; i < 400; ++i) {
            bool carried = false;
            engine->DrainToGui([&](const CCmdMacro& macro) {
                carried = true;
                proxy->SendToProxy(macro);
            });
            engine->DrainToEngine([&](const CCmdMacro& macro) {
                carried = true;
                CCmdMacro copy(macro);
                engine->HandleCommand(copy);
            });
            engine->OnClock(0.025);
            // The engine thread's cycle clocks the dashboard; here it is done by hand.
            engine->GetDashboardProgrammer()->OnClock(0.0f);
            proxy->OnClock(0.04f);
            if (!carried) {
                return;
            }
        }
    }
    static std::filesystem::path ShippedGobos() {
        if (const char* fonts = std::getenv("LANTARA_TEST_FONTS"); fonts != nullptr) {
            return std::filesystem::path(fonts).parent_path() / "glyphs" / "gobo";
        }
        return CApp::GetPathResourcesShared() / "glyphs" / "gobo";
    }
    // "Twin Gobo" and "Gobo Wash" of a user library, with the shipped gobo
    // libraries, loaded in the engine and in the mirror.
    std::vector<CPersonality> GoboTypes() {
        std::error_code ignored;
        const std::filesystem::path gobo_folder = CApp::GetPathResourcesShared() / "glyphs" / "gobo";
        std::filesystem::create_directories(gobo_folder.parent_path(), ignored);
        std::filesystem::copy(shipped_gobos, gobo_folder, std::filesystem::copy_options::recursive, ignored);
        engine->GetGoboManager()->Load();
        proxy->GetGoboManager()->Load();
        CPersManager* library = engine->GetPersonalityManager();
        std::filesystem::create_directories(library->GetPath() / "User", ignored);
        std::ofstream(library->GetPath() / "User" / "Wheelwright.xml") << ProgViewGoboTypes();
        CPersManufacturer* maker = library->Add("Wheelwright", true, true);
        maker->LoadBlocking();
        CPrxPersManager* mirror = proxy->GetPersonalityManager();
        mirror->Receive(Report(TCmdRecepient::PersManager, -1));
        Settle();
        for (unsigned i = 0; i < mirror->GetCount(); ++i) {
            mirror->GetItem(i)->Load();
        }
        Settle();
        return {CPersonality(maker, maker->GetItem("Twin Gobo"), nullptr),
                CPersonality(maker, maker->GetItem("Gobo Wash"), nullptr)};
    }
    bool Ready(benchmark::State& state) const {
        const CPrxDashboardProgWheel* dimmer = proxy->GetDashboardProgrammer()->GetItem(atDimmer);
        if (proxy->GetSelectionFixture()->GetCount() != c_prog_view_fixtures || dimmer == nullptr ||
            dimmer->GetCount() != c_prog_view_fixtures) {
            const std::string why = "the mirrors hold no 512 selected fixtures: " +
                                    std::to_string(proxy->GetSelectionFixture()->GetCount()) + " " +
                                    std::to_string(dimmer != nullptr ? dimmer->GetCount() : 9999) + " engine " +
                                    std::to_string(engine->GetSelectionFixture()->GetCount()) + " " +
                                    std::to_string(engine->GetFixtureManager()->GetCount());
            state.SkipWithError(why.c_str());
            return false;
        }
        return true;
    }
};

// A full software repaint at 1920 x 1080 of the console with the Beam page
// shown. Budget: 10 ms per frame.
void BM_ProgrammerViewBeamFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SProgViewBench bench;
    if (!bench.Ready(state)) {
        return;
    }
    bench.canvas.Repaint(*bench.root);
    for (auto _ : state) {
        bench.root->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
}
BENCHMARK(BM_ProgrammerViewBeamFullRepaint)->Unit(benchmark::kMillisecond);

// The panel's whole answer to a page change (the new page button's on
// code): every page's controls, the Beam values over 512 fixtures and the
// layout. Budget: 2 ms.
void BM_ProgrammerViewPageChange512(benchmark::State& state) {
    SetBudget(state, 2e-3);
    SProgViewBench bench;
    if (!bench.Ready(state)) {
        return;
    }
    for (auto _ : state) {
        bench.panel->UpdateObserverDashboard(static_cast<unsigned>(ncButtonOnBase) + dpbPageBeam);
    }
}
BENCHMARK(BM_ProgrammerViewPageChange512)->Unit(benchmark::kMicrosecond);

// One notification of the dimmer wheel holding 512 values. Budget: 50 us.
void BM_ProgrammerViewWheelNotice512(benchmark::State& state) {
    SetBudget(state, 50e-6);
    SProgViewBench bench;
    if (!bench.Ready(state)) {
        return;
    }
    CPrxDashboardProgWheel* dimmer = bench.proxy->GetDashboardProgrammer()->GetItem(atDimmer);
    for (auto _ : state) {
        dimmer->Notify(ncValue);
    }
}
BENCHMARK(BM_ProgrammerViewWheelNotice512)->Unit(benchmark::kMicrosecond);

// A paste of 512 copied streams onto the 512 selected fixtures, into one
// macro (taken out of the queue unhandled each time). Budget: 5 ms.
void BM_ProgrammerViewPaste512(benchmark::State& state) {
    SetBudget(state, 5e-3);
    SProgViewBench bench;
    if (!bench.Ready(state)) {
        return;
    }
    bool handled = false;
    bench.panel->OnUserEvent(5, handled);
    if (g_clipboard == nullptr || g_clipboard->GetCount() != c_prog_view_fixtures) {
        state.SkipWithError("the copy took no 512 streams");
        return;
    }
    size_t items = 0;
    for (auto _ : state) {
        bench.panel->Paste();
        bench.engine->DrainToEngine([&](const CCmdMacro& macro) { items = macro.GetCount(); });
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_ProgrammerViewPaste512)->Unit(benchmark::kMicrosecond);

// --- the Gobo page: 512 selected fixtures of two types with gobo wheels ---

// The bench's panel on the Gobo page, its wheels mirrored; false (skipped)
// when the mirrors do not hold the 512 values or the belt no wheel.
bool ProgViewGoboReady(SProgViewBench& bench, benchmark::State& state) {
    if (!bench.Ready(state)) {
        return false;
    }
    bench.proxy->GetDashboardProgrammer()->SetPage(ppGobo);
    bench.Settle();
    const CPrxDashboardProgWheel* gobo1 = bench.proxy->GetDashboardProgrammer()->GetItem(atGobo1);
    const auto* belt = static_cast<const CAreaBelt*>(bench.panel->GetControl(ppGobo, atGobo1));
    if (bench.panel->GetPage() != ppGobo || gobo1 == nullptr || gobo1->GetCount() != c_prog_view_fixtures ||
        belt->GetNumberOfSlots() != 40) {
        state.SkipWithError("the Gobo page holds no 512 gobo values of the spot's wheel");
        return false;
    }
    return true;
}

// The panel's whole answer to a page change to Gobo: every page's
// controls, the Gobo values over 512 fixtures and the layout. Budget: 2 ms.
void BM_ProgrammerViewGoboPageChange512(benchmark::State& state) {
    SetBudget(state, 2e-3);
    SProgViewBench bench(true);
    if (!ProgViewGoboReady(bench, state)) {
        return;
    }
    for (auto _ : state) {
        bench.panel->UpdateObserverDashboard(static_cast<unsigned>(ncButtonOnBase) + dpbPageGobo);
    }
}
BENCHMARK(BM_ProgrammerViewGoboPageChange512)->Unit(benchmark::kMicrosecond);

// A pick on the Gobo 1 belt for 512 fixtures of two types: slot indexes
// and gobo tags, to the items in the GUI-to-engine queue (taken out
// unhandled each time). Budget: 1 ms.
void BM_ProgrammerViewGoboPick512(benchmark::State& state) {
    SetBudget(state, 1e-3);
    SProgViewBench bench(true);
    if (!ProgViewGoboReady(bench, state)) {
        return;
    }
    auto* belt = static_cast<CAreaBelt*>(bench.panel->GetControl(ppGobo, atGobo1));
    belt->SetIndex(1, true);
    size_t items = 0;
    for (auto _ : state) {
        CAreaViewProgrammer::WrapperChange(bench.panel, belt);
        bench.engine->DrainToEngine([&](const CCmdMacro& macro) { items = macro.GetCount(); });
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_ProgrammerViewGoboPick512)->Unit(benchmark::kMicrosecond);

// A full software repaint at 1920 x 1080 of the console with the page of
// the argument shown over the two gobo and colour types, the belts' graphs
// already painted. Budget: 10 ms per frame.
void BM_ProgrammerViewPageFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    const auto page = static_cast<TProgrammerPage>(state.range(0));
    SProgViewBench bench(true);
    if (!ProgViewGoboReady(bench, state)) {
        return;
    }
    bench.proxy->GetDashboardProgrammer()->SetPage(page);
    bench.Settle();
    // Belts fill only while their page shows.
    const auto* colour1 = static_cast<const CAreaBelt*>(bench.panel->GetControl(ppColourfix, atColour1));
    if (bench.panel->GetPage() != page || (page == ppColourfix && colour1->GetNumberOfSlots() != 40)) {
        state.SkipWithError("the panel shows another page, or the Colour 1 belt holds no 40 slots");
        return;
    }
    state.SetLabel(bench.panel->GetPageButton(page)->GetLabel());
    bench.canvas.Repaint(*bench.root);
    for (auto _ : state) {
        bench.root->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.canvas.Repaint(*bench.root));
    }
}
BENCHMARK(BM_ProgrammerViewPageFullRepaint)
    ->ArgName("page")
    ->DenseRange(ppColourmix, ppFrame)
    ->Unit(benchmark::kMillisecond);

} // namespace
