#include "BenchBudget.h"
#include "BenchItem.h"
#include "BenchScreenSetup.h"
#include "BenchSoftwareScreen.h"

#include "app/App.h"
#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/DmxRange.h"
#include "base/Fx.h"
#include "engine/core/Engine.h"
#include "gui/screens/programmer/AreaBelt.h"
#include "gui/screens/programmer/AttributePreview.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/personality/PrxPersonality.h"
#include "shell/App2.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The wheel belts of a programmer page and the attribute previews, on the
// root proxy of an engine without its thread, with a fixture type mirrored
// from hand-fed replies: colour wheels of 12 slots, gobo wheels of 40 slots
// (gobos of the shipped libraries), a prism and a macro wheel.
namespace {

constexpr unsigned c_belt_bench_width = 1920;
constexpr unsigned c_belt_bench_height = 1080;
constexpr unsigned c_belt_bench_gobo_slots = 40;
constexpr unsigned c_belt_bench_colour_slots = 12;

class CBeltBenchEngine : public CEngine {
public:
    CBeltBenchEngine() = default;
};

CRect BeltBenchRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

// A row of previews, one per attribute, painted afresh on every paint as
// the grids and tiles do.
class CBeltBenchPreviews : public CArea2 {
public:
    CBeltBenchPreviews(CArea2* parent, const CPrxPersonality& personality, CPrxGoboManager* gobos)
        : CArea2(parent, false), m_personality(personality), m_gobos(gobos), m_cell(64, 64, CColour8(0, 0, 0, 255)) {
        CFx fx;
        fx.SetShape(TShape(1));
        for (unsigned a = 0; a < 60; ++a) {
            const auto attribute = static_cast<TAttribute>(a);
            CArg value(0.5f);
            if (attribute == atPosition) {
                value = CArg(CCoordinate(0.25f, -0.5f));
            } else if (attribute == atShape || attribute == atIntensityFx || attribute == atIrisFx ||
                       attribute == atColourMixFx) {
                value = CArg(fx);
            } else if (attribute == atShutter || attribute == atLampOn || attribute == atLampOff ||
                       attribute == atReset) {
                value = CArg(true);
            } else if (attribute == atColourRgb) {
                value = CArg(CColour16(CColour8(255, 128, 0, 255)));
            } else if (attribute == atColour1 || attribute == atColour2 || attribute == atGobo1 ||
                       attribute == atGobo2 || attribute == atPrism || attribute == atMacro) {
                value = CArg(3u);
            }
            m_values.emplace_back(attribute, value);
        }
    }
    void OnPaint(CTexture& target) override {
        int x = 0;
        for (const auto& [attribute, value] : m_values) {
            m_cell.Fill(CColour8(0, 0, 0, 255), false);
            DrawAttribute(attribute, value, CColour8(230, 230, 230, 255), CColour8(0, 0, 0, 255), m_personality, m_cell,
                          m_gobos);
            target.Draw(CPoint(x % 1920, 66 * (x / 1920)), m_cell, false);
            x += 66 * 1;
            if (x % 1920 > 1920 - 66) {
                x += 1920 - x % 1920;
            }
        }
    }

private:
    CPrxPersonality m_personality;
    CPrxGoboManager* m_gobos;
    COrvelImage m_cell;
    std::vector<std::pair<TAttribute, CArg>> m_values;
};

// SDL's software renderer on a 1920 x 1080 surface, the shipped fonts,
// glyphs and gobo libraries (from the build folder when LANTARA_TEST_FONTS
// names it), the mirrored fixture type and a root area.
struct SBeltBench {
    SBeltBench() {
        BenchScreenResources();
        std::filesystem::path shared;
        if (const char* fonts = std::getenv("LANTARA_TEST_FONTS"); fonts != nullptr) {
            shared = std::filesystem::path(fonts).parent_path();
        }
        CApp2::i_idevice = idDesktop;
        // The gobo libraries come from the program's folder: the build's.
        home = BenchScreenHome("belt-bench", shared);
        BenchLoopbackNetwork();
        engine = std::make_unique<CBeltBenchEngine>();
        proxy = std::make_unique<CProxyLantara>(engine.get());
        BuildType();

        root = std::make_unique<CArea2>(nullptr, false, c_belt_bench_width, c_belt_bench_height);
        root->SetColourBrush(CColour8(48, 48, 48, 255));
        root->SetVisible(true);
    }
    ~SBeltBench() {
        root.reset();
        proxy.reset();
        engine.reset();
        CApp2::i_idevice = idUnknown;
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    // "Bench" / "Belt Spot": three colour wheels, three gobo wheels, prism
    // and macro; the mirrors' requests pile up undrained.
    void BuildType() {
        using R = TCmdRecepient;
        using C = TCmdCommand;
        CPrxPersManager* library = proxy->GetPersonalityManager();
        library->Receive(BenchItem(R::PersManager, C::GetCount, {}, CArg(1u)));
        library->Receive(BenchItem(R::PersManufacturer, C::GetLabel, {0}, CArg("Bench")));
        library->Receive(BenchItem(R::PersManufacturer, C::GetCount, {0}, CArg(1u)));
        library->Receive(BenchItem(R::PersModel, C::GetLabel, {0, 0}, CArg("Belt Spot")));
        CPrxPersManufacturer* maker = library->GetItem(0u);
        CPrxPersModel* model = maker->GetItem(0u);
        const struct {
            TPart part;
            unsigned slots;
        } wheels[] = {{ptColourFix, c_belt_bench_colour_slots},
                      {ptColourFix, c_belt_bench_colour_slots},
                      {ptColourFix, c_belt_bench_colour_slots},
                      {ptGobo, c_belt_bench_gobo_slots},
                      {ptGobo, c_belt_bench_gobo_slots},
                      {ptGobo, c_belt_bench_gobo_slots},
                      {ptPrism, 4},
                      {ptMacro, 0}};
        const char* const tags[] = {"STD_OPEN", "NO_01", "NO_02", "PAT_DOTS", "PAT_STAR", "NO_07", "UNKNOWN_1"};
        CCmdMacro requests;
        model->SetCountWheel(static_cast<unsigned>(std::size(wheels)), requests);
        for (unsigned w = 0; w < std::size(wheels); ++w) {
            CPrxPersWheel* wheel = model->GetItemWheel(w);
            wheel->Receive(BenchItem(wheel->GetRecepient(), C::ccGetPart, {},
                                     CArg(static_cast<unsigned>(wheels[w].part)), CArg(wheels[w].slots)));
            for (unsigned i = 0; i < wheel->GetCountSlot(); ++i) {
                CPrxPersSlot* slot = wheel->GetItemSlot(i);
                if (wheels[w].part == ptGobo) {
                    slot->Receive(BenchItem(slot->GetRecepient(), C::ccGetGobo, {},
                                            CArg(std::string(tags[(i + w) % std::size(tags)]))));
                } else if (wheels[w].part == ptPrism) {
                    slot->Receive(BenchItem(slot->GetRecepient(), C::ccGetFacet, {}, CArg(i + 1)));
                } else {
                    const unsigned colours = i % 3 == 2 ? 2 : 1;
                    slot->Receive(BenchItem(slot->GetRecepient(), C::GetCount, {}, CArg(colours)));
                    for (unsigned c = 0; c < slot->GetCountColour(); ++c) {
                        CPrxPersSlotColour* colour = slot->GetItemColour(c);
                        const auto level = static_cast<unsigned char>(20 * i + 40 * c);
                        colour->Receive(BenchItem(colour->GetRecepient(), C::GetColour, {},
                                                  CArg(CColour16(CColour8(level, 255 - level, 128, 255)))));
                    }
                }
            }
            if (wheels[w].part == ptMacro) {
                wheel->SetCountRange(9, requests);
                for (unsigned r = 0; r < wheel->GetCountRange(); ++r) {
                    CPrxPersRange* range = wheel->GetItemRange(r);
                    range->Receive(BenchItem(range->GetRecepient(), C::ccGetOffsetType, {}, CArg(20u),
                                             CArg(static_cast<unsigned>(rtOn))));
                }
            }
        }
        personality = CPrxPersonality(maker, model, nullptr);
    }

    // A belt of the attribute on the root at that rectangle, with the type.
    CAreaBelt* Belt(TAttribute attribute, const CRect& rect) {
        auto* belt = new CAreaBelt(root.get(), proxy.get(), attribute);
        root->AddArea(belt, false);
        belt->SetRect(rect);
        belt->SetPersonality(personality);
        belt->SetLabel(AttributeToString(attribute));
        belt->SetIndex(3, true);
        return belt;
    }
    bool Repaint() { return canvas.Repaint(*root); }

    std::filesystem::path home;
    std::unique_ptr<CBeltBenchEngine> engine;
    std::unique_ptr<CProxyLantara> proxy;
    CPrxPersonality personality;
    CBenchSoftwareScreen canvas{c_belt_bench_width, c_belt_bench_height};
    std::unique_ptr<CArea2> root;
};

// A full software repaint at 1920 x 1080 of a page of 12 belts of 150 x 679
// (the 1920 x 1080 console's Colour Fix cells are 209 x 679; twelve of those
// would not fit side by side) under a band of 60 previews.
// Budget: 10 ms a frame. "loads" counts belt reloads during the frames: 0.
void BM_BeltPageFullRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SetCounterBudget(state, "loads", 0.0);
    SBeltBench bench;
    const TAttribute attributes[] = {atColour1, atColour2, atColour3, atGobo1, atGobo2, atGobo3,
                                     atPrism,   atMacro,   atGobo1,   atGobo2, atGobo3, atColour1};
    std::vector<CAreaBelt*> belts;
    for (unsigned i = 0; i < std::size(attributes); ++i) {
        belts.push_back(bench.Belt(attributes[i], BeltBenchRect(static_cast<int>(i) * 154, 200, 150, 679)));
    }
    auto* previews = new CBeltBenchPreviews(bench.root.get(), bench.personality, bench.proxy->GetGoboManager());
    bench.root->AddArea(previews, false);
    previews->SetRect(BeltBenchRect(0, 0, 1920, 140));
    if (belts[3]->GetCountPicture() != c_belt_bench_gobo_slots || belts[7]->GetCountPicture() != 10) {
        state.SkipWithError("the belts did not load the wheels");
        return;
    }
    unsigned loads = 0;
    for (CAreaBelt* belt : belts) {
        loads += belt->GetCountLoad();
    }
    for (auto _ : state) {
        bench.root->InvalidateRecursive();
        benchmark::DoNotOptimize(bench.Repaint());
    }
    for (CAreaBelt* belt : belts) {
        loads -= belt->GetCountLoad();
    }
    state.counters["loads"] = static_cast<double>(0u - loads);
}
BENCHMARK(BM_BeltPageFullRepaint)->Unit(benchmark::kMillisecond);

// PaintGraph of 40 gobo slots at width 100 (runs on resize or a new fixture
// type only). Budget: 5 ms.
void BM_BeltPaintGraphFortyGobos(benchmark::State& state) {
    SetBudget(state, 5e-3);
    SBeltBench bench;
    CAreaBelt* belt = bench.Belt(atGobo1, BeltBenchRect(0, 0, 100, 600));
    if (belt->GetCountPicture() != c_belt_bench_gobo_slots) {
        state.SkipWithError("the belt did not load the wheel");
        return;
    }
    for (auto _ : state) {
        belt->PaintGraph();
        benchmark::DoNotOptimize(belt->GetGraph().GetPixel(10, 10));
    }
}
BENCHMARK(BM_BeltPaintGraphFortyGobos)->Unit(benchmark::kMillisecond);

// Load and PaintGraph together, as a resize or a new fixture type runs them.
void BM_BeltLoadFortyGobos(benchmark::State& state) {
    SBeltBench bench;
    CAreaBelt* belt = bench.Belt(atGobo1, BeltBenchRect(0, 0, 100, 600));
    for (auto _ : state) {
        belt->Load();
        benchmark::DoNotOptimize(belt->GetGraph().GetPixel(10, 10));
    }
}
BENCHMARK(BM_BeltLoadFortyGobos)->Unit(benchmark::kMillisecond);

// One belt's OnPaint while it scrolls: the frame, one clipped copy of the
// graph, the number, the label and the knob. Budget: 0.2 ms.
void BM_BeltOnPaint(benchmark::State& state) {
    SetBudget(state, 0.2e-3);
    SBeltBench bench;
    CAreaBelt* belt = bench.Belt(atGobo1, BeltBenchRect(0, 0, 100, 600));
    belt->SetActive(true);
    COrvelImage image(100, 600, CColour8(0, 0, 0, 255));
    CTextureAdapter target(image);
    int offset = 0;
    for (auto _ : state) {
        belt->SetScrollTarget(offset);
        belt->OnTimer(0.025f);
        belt->OnPaint(target);
        benchmark::DoNotOptimize(target.GetPixel(50, 300));
        offset = offset >= 3000 ? 0 : offset + 37;
    }
}
BENCHMARK(BM_BeltOnPaint)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The 60 previews of the repaint above alone, into 64 x 64 cells.
void BM_AttributePreviewsAll(benchmark::State& state) {
    SBeltBench bench;
    auto* previews = new CBeltBenchPreviews(bench.root.get(), bench.personality, bench.proxy->GetGoboManager());
    bench.root->AddArea(previews, false);
    previews->SetRect(BeltBenchRect(0, 0, 1920, 140));
    COrvelImage image(1920, 140, CColour8(0, 0, 0, 255));
    CTextureAdapter target(image);
    for (auto _ : state) {
        previews->OnPaint(target);
        benchmark::DoNotOptimize(target.GetPixel(10, 10));
    }
}
BENCHMARK(BM_AttributePreviewsAll)->Unit(benchmark::kMillisecond);

} // namespace
