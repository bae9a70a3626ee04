/*
 * Times full repaints of the console with the colour picker or the gobo picker open, and one fan
 * calculation over a large selection. Each benchmark builds its own show, opens its dialog, checks
 * that the expected data has arrived and skips with an error if not, so setup stays outside the
 * timed loop. The repaint benchmarks share a fixture that writes its libraries to a temporary home
 * and loads them; the fan benchmark patches its fixtures in memory under a plain root area. Engine
 * and proxy exchange queued macros, so a change on one side has to be settled before the other
 * side is read.
 */
#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/ColourManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/programmer/DialogGobo.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/screens/programmer/DialogProgrammerFan.h"
#include "gui/toolkit/Area2.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxGoboManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxColourManager.h"
#include "shell/App2.h"
#include "shell/AreaMain.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The programmer dialogs over the whole console on a real engine root
// (without its thread) and root proxy, in a 1920 x 1080 window.
namespace {

constexpr unsigned c_prog_dialogs_width = 1920;
constexpr unsigned c_prog_dialogs_height = 1080;
// The colour benchmark expects exactly 12 rows, which is 48 swatches at four a row, so a new count
// here needs a new row count there.
constexpr unsigned c_prog_dialogs_colours = 48;
constexpr unsigned c_prog_dialogs_gobos = 48;
constexpr unsigned c_prog_dialogs_fixtures = 512;

class CProgDialogsBenchEngine : public CEngine {
public:
    CProgDialogsBenchEngine() = default;
};

// A 32 x 32 ring picture of its own grey.
void ProgDialogsGoboPicture(const std::filesystem::path& file, unsigned shade) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    // Without a surface no file is written and the caller is not told; the library is then one
    // picture short.
    if (surface == nullptr) {
        return;
    }
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Squared distance from the point (16, 16), which spares a square root. The ring
            // covers radii of about 7.8 to 14.1: at x = 26, y = 16, d is 100 and the pixel is
            // white, while at the centre d is 0 and it takes the shade.
            const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            // The modulo keeps the fill below 200, so it stays distinct from the ring's 255.
            // Shades rise by 23 a picture: picture 9 passes 207 and gets grey 7, and no two of the
            // 48 come out equal.
            const uint32_t grey = (d > 60 && d < 200) ? 255u : shade % 200u;
            // The pitch is in bytes and may include padding, so it is divided by the four bytes of
            // a pixel to step whole rows.
            pixels[y * (surface->pitch / 4) + x] = 0xFF000000u | grey << 16 | grey << 8 | grey;
        }
    }
    SDL_SaveBMP(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

// The console with a colour library of 48 colours and a gobo library of 48
// pictures of the benchmark's own making, the shipped fonts and skin, and
// SDL's software renderer under the dummy video driver.
struct SProgDialogsBench {
    SProgDialogsBench() {
        BenchScreenResources();
        CApp2::i_idevice = idDesktop;
        home = BenchScreenHome("prog-dialogs-bench");
        BenchLoopbackNetwork();
        // Needs the home folder set above, and has to run before the colour and gobo managers
        // load.
        WriteLibraries();
        engine = std::make_unique<CProgDialogsBenchEngine>();
        proxy = std::make_unique<CProxyLantara>(engine.get());
        engine->SetProxy(proxy.get());
        // Cleared first, so that the list holds the bench's own library and nothing loaded
        // earlier.
        engine->GetColourManager()->Clear();
        engine->GetColourManager()->LoadFile(home / "colours.xml");
        engine->GetColourManager()->Notify(ncList);
        proxy->GetGoboManager()->Load();
        Settle();

        root = std::make_unique<CAreaMain>(nullptr, c_prog_dialogs_width, c_prog_dialogs_height, proxy.get());
        root->UpdateResolution();
        Settle();
    }
    // Takes things down in reverse: the console uses the proxy and the proxy was built on the
    // engine. The engine lets go of the proxy before the proxy is destroyed.
    ~SProgDialogsBench() {
        root.reset();
        engine->SetProxy(nullptr);
        proxy.reset();
        engine.reset();
        CApp2::i_idevice = idUnknown;
        std::error_code ignored;
        // The error code overload does not throw on a file system error, which matters inside a
        // destructor.
        std::filesystem::remove_all(home, ignored);
    }
    void WriteLibraries() const {
        std::ofstream xml(home / "colours.xml");
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<show><libraries><library label=\"Bench\">\n";
        for (unsigned i = 0; i < c_prog_dialogs_colours; ++i) {
            char colour[16];
            // Each channel steps at its own rate and is masked to a byte. Colour 1 is 0x05FC0B;
            // for colour 47 the last channel is 517, which wraps to 5, giving 0xEB7205.
            std::snprintf(colour, sizeof colour, "0x%02X%02X%02X", (i * 5) & 0xFF, (255 - i * 3) & 0xFF,
                          (i * 11) & 0xFF);
            xml << "<colour label=\"Colour " << i << "\">" << colour << "</colour>\n";
        }
        xml << "</library></libraries></show>\n";
        const std::filesystem::path gobos = home / "bin" / "glyphs" / "gobo" / "Bench";
        std::filesystem::create_directories(gobos);
        // The temporary stream closes at the end of this statement, so the file is complete at
        // once.
        std::ofstream(gobos / "library.txt") << "prefix = \"BEN_\"\nnotes = \"bench\"\n";
        for (unsigned i = 0; i < c_prog_dialogs_gobos; ++i) {
            // Counting from 100 gives every name three digits, gobo100 to gobo147, so sorting by
            // name keeps the numeric order.
            ProgDialogsGoboPicture(gobos / ("gobo" + std::to_string(100 + i) + ".bmp"), i * 23);
        }
    }
    void Settle() { BenchSettle(*engine, *proxy); }
    // Opened full size over the whole window, as the programmer view does
    // over its own area.
    void Open(CArea2* dialog) {
        root->AddPopup(dialog, true);
        Settle();
        // A first repaint outside the timing, so that one-time painting work does not count.
        canvas.Repaint(*root);
    }
    void Repaint(benchmark::State& state) {
        for (auto _ : state) {
            // Marks the whole tree again before each pass; otherwise later passes could find
            // little left to paint.
            root->InvalidateRecursive();
            benchmark::DoNotOptimize(canvas.Repaint(*root));
        }
    }

    std::filesystem::path home;
    std::unique_ptr<CProgDialogsBenchEngine> engine;
    std::unique_ptr<CProxyLantara> proxy;
    CBenchSoftwareScreen canvas{c_prog_dialogs_width, c_prog_dialogs_height};
    std::unique_ptr<CAreaMain> root;
};

// A full software repaint of the console with the colour picker open at
// full size on a library of 48 colours: 12 rows of swatches. Budget: 10 ms.
void BM_ColourPickerFullRepaint(benchmark::State& state) {
    // Budgets are passed in seconds, so 10e-3 is 10 ms.
    SetBudget(state, 10e-3);
    SProgDialogsBench bench;
    auto* dialog = new CDialogProgrammerColour(bench.root.get(), bench.proxy.get());
    dialog->Set(CColour16(static_cast<unsigned char>(255), 128, 0, 255));
    bench.Open(dialog);
    // Checked before the timed loop, since a picker without its library would paint less and look
    // faster than it is.
    if (dialog->GetRows() != 12 || dialog->GetLibrary() == nullptr) {
        state.SkipWithError("the picker shows no 12 rows of a library");
        return;
    }
    bench.Repaint(state);
    state.counters["swatches"] = static_cast<double>(dialog->GetSwatches().size());
}
BENCHMARK(BM_ColourPickerFullRepaint)->Unit(benchmark::kMillisecond);

// The same with the gobo picker on a library of 48 pictures. Budget: 10 ms.
void BM_GoboPickerFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SProgDialogsBench bench;
    auto* dialog = new CDialogGobo(bench.root.get(), bench.proxy.get());
    // Names the second picture, gobo101.bmp, with the prefix written to library.txt.
    dialog->Set("BEN_GOBO101");
    bench.Open(dialog);
    if (dialog->GetGobo() == nullptr) {
        state.SkipWithError("no gobo library");
        return;
    }
    bench.Repaint(state);
}
BENCHMARK(BM_GoboPickerFullRepaint)->Unit(benchmark::kMillisecond);

// 512 selected fixtures with a programmed position each, mirrored.
struct SProgDialogsFanShow {
    // Declared before the engine and so destroyed after it, because the fixtures' personality
    // points to this manufacturer and its model.
    CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    CProgDialogsBenchEngine engine;
    std::unique_ptr<CProxyLantara> proxy;
    std::unique_ptr<CArea2> root;

    SProgDialogsFanShow() {
        CPersModel* model = manufacturer.Add("Mover", -1, true);
        CPersWheel* position = model->AddWheel(ptPosition, -1, true);
        position->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
        position->AddRange(CDmxRange(rtControl, 1, 0, 255), true);
        // Each fixture takes two channels, offsets 0 and 1, so 512 fixtures need 1,024 channels:
        // exactly two DMX universes of 512.
        for (unsigned u = 0; u < 2; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        CFixtureManager* fixtures = engine.GetFixtureManager();
        const CPersonality personality(&manufacturer, model, nullptr);
        std::vector<CFixtureSub*> all;
        for (unsigned f = 0; f < c_prog_dialogs_fixtures; ++f) {
            all.push_back(fixtures->Add(personality, "", -1, true));
        }
        proxy = std::make_unique<CProxyLantara>(&engine);
        engine.SetProxy(proxy.get());
        // The fixtures were added before the proxy existed, so the full notice and the settling
        // bring its mirror up to date before anything is selected.
        fixtures->Notify(ncAll);
        Settle();
        for (CFixtureSub* sub : all) {
            engine.GetProgrammer()->GetOrAdd(sub)->Add(atPosition, CArg(CCoordinate(0.1f, 0.2f)));
        }
        engine.GetSelectionFixture()->Set(all);
        Settle();
        // A bare area instead of the whole console: the calculation is timed here, not painting.
        root = std::make_unique<CArea2>(nullptr, false, 1920u, 1080u);
    }
    // The programmer's values go before the fixtures they belong to, and the fixtures are cleared
    // while their manufacturer still exists.
    ~SProgDialogsFanShow() {
        root.reset();
        engine.GetProgrammer()->Reset();
        engine.SetProxy(nullptr);
        proxy.reset();
        engine.GetFixtureManager()->Clear();
    }
    // Carries macros both ways and ticks both clocks until a round finds both queues empty. An
    // idle show still gets one tick of each clock.
    void Settle() {
        // The limit ends the loop even if the two sides keep answering each other.
        for (int i = 0; i < 400; ++i) {
            bool carried = false;
            engine.DrainToGui([&](const CCmdMacro& macro) {
                carried = true;
                proxy->SendToProxy(macro);
            });
            engine.DrainToEngine([&](const CCmdMacro& macro) {
                carried = true;
                // The drained macro is const, so the engine is given a copy of its own to handle.
                CCmdMacro copy(macro);
                engine.HandleCommand(copy);
            });
            engine.OnClock(0.025);
            proxy->OnClock(0.04f);
            if (!carried) {
                return;
            }
        }
    }
};

// One fan for 512 selected fixtures, from the pad's centre to the items in
// the GUI-to-engine queue (taken out unhandled each time, so the queue does
// not grow). Budget: 2 ms.
void BM_FanCalculate512(benchmark::State& state) {
    SetBudget(state, 2e-3);
    SProgDialogsFanShow show;
    auto* dialog = new CDialogProgrammerFan(show.root.get(), show.proxy.get());
    show.root->AddPopup(dialog, true);
    show.Settle();
    // The last item is checked as well as the count, because a count can arrive before the items
    // it announces.
    if (show.proxy->GetSelectionFixture()->GetCount() != c_prog_dialogs_fixtures ||
        show.proxy->GetSelectionFixture()->GetItem(c_prog_dialogs_fixtures - 1) == nullptr) {
        state.SkipWithError("the selection mirror holds no 512 fixtures");
        return;
    }
    size_t items = 0;
    for (auto _ : state) {
        dialog->Calculate();
        // The drain is part of the timed work. The count is overwritten, not summed, so the
        // counter shows the size of the last macro rather than a total over the iterations.
        show.engine.DrainToEngine([&](const CCmdMacro& macro) { items = macro.GetCount(); });
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_FanCalculate512)->Unit(benchmark::kMicrosecond);

} // namespace
