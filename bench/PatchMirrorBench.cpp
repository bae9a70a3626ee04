#include "BenchItem.h"

#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// The GUI's patch mirror of a full patch: 512 fixtures of a model with
// eight cells (the fixture and seven more), mirrored from the engine's
// replies as a show load brings them. The requests the mirrors send wait in
// the engine's queue and are dropped outside the timing.
namespace {

using R = TCmdRecepient;
using C = TCmdCommand;

constexpr unsigned c_patch_bench_fixtures = 512;
constexpr unsigned c_patch_bench_cells = 7;
// Values per fixture and per cell: 512 * 8 * 7 = 28,672 attribute replies.
constexpr int c_patch_bench_values = 7;
constexpr const char* c_patch_bench_personality = "\"Acme\" \"Bar\" \"Eight\" \"-1\"";

class CPatchBenchEngine : public CEngine {
public:
    CPatchBenchEngine() = default;
    void Drop() {
        DrainToEngine([](const CCmdMacro&) {});
    }
};

// The root with a library mirror holding the one model, filled by hand.
struct SPatchBenchShow {
    SPatchBenchShow() : root(&engine) {
        CPrxPersManager* library = root.GetPersonalityManager();
        library->Receive(BenchItem(R::PersManager, C::GetCount, {}, CArg(1u)));
        library->Receive(BenchItem(R::PersManufacturer, C::GetCount, {0}, CArg(1u)));
        library->Receive(BenchItem(R::PersManufacturer, C::GetLabel, {0}, CArg("Acme")));
        library->Receive(BenchItem(R::PersManufacturer, C::GetUser, {0}, CArg(true)));
        CPrxPersModel* model = library->GetItem(0u)->GetItem(0u);
        model->Receive(BenchItem(R::PersModel, C::GetLabel, {0, 0}, CArg("Bar")));
        CCmdMacro requests;
        model->SetCountMode(1, requests);
        model->GetItemMode(0)->Receive(BenchItem(R::PersMode, C::GetLabel, {0, 0, 0}, CArg("Eight")));
        model->GetItemMode(0)->SetCountSub(c_patch_bench_cells, requests);
        engine.Drop();
    }

    // The count reply, then every reply a fixture's requests bring.
    void Load() {
        CPrxFixtureManager* manager = root.GetFixtureManager();
        manager->Receive(BenchItem(R::FixtureManager, C::GetCount, {}, CArg(c_patch_bench_fixtures), CArg(0u)));
        for (int f = 0; f < static_cast<int>(c_patch_bench_fixtures); ++f) {
            manager->Receive(
                BenchItem(R::Fixture, C::ccGetPersonality, {f}, CArg(c_patch_bench_personality), CArg(true)));
            manager->Receive(BenchItem(R::Fixture, C::GetLabel, {f}, CArg("Bar" + std::to_string(f + 1))));
            manager->Receive(BenchItem(
                R::Fixture, C::GetAddress, {f},
                CArg(CDmxAddress(static_cast<unsigned char>(f / 8), static_cast<unsigned short>(1 + (f % 8) * 60)))));
            manager->Receive(BenchItem(R::Fixture, C::ccGetInvertPan, {f}, CArg(false)));
            manager->Receive(BenchItem(R::Fixture, C::ccGetInvertTilt, {f}, CArg(false)));
            manager->Receive(BenchItem(R::Fixture, C::ccGetSwapPanTilt, {f}, CArg(false)));
            manager->Receive(BenchItem(R::Fixture, C::ccGetVirtualDimmer, {f}, CArg(false)));
            for (int a = 0; a < c_patch_bench_values; ++a) {
                CCmdItem value = BenchItem(R::Fixture, C::GetAttribute, {f}, CArg(static_cast<float>(a) / 8.0f));
                value.SetIndexSubSub(a);
                manager->Receive(value);
                value.SetRecepient(R::FixtureSub);
                for (int c = 0; c < static_cast<int>(c_patch_bench_cells); ++c) {
                    value.SetIndexSub(c);
                    manager->Receive(value);
                }
            }
        }
    }
    void Unload() {
        root.GetFixtureManager()->Receive(BenchItem(R::FixtureManager, C::GetCount, {}, CArg(0u), CArg(0u)));
        engine.Drop();
    }

    CPatchBenchEngine engine;
    CProxyLantara root;
};

SPatchBenchShow& PatchBenchShow() {
    static auto* show = new SPatchBenchShow();
    return *show;
}

// A show load's worth of patch replies into an empty mirror.
void BM_PatchMirrorLoad512(benchmark::State& state) {
    SPatchBenchShow& show = PatchBenchShow();
    for (auto _ : state) {
        show.Load();
        state.PauseTiming();
        if (show.root.GetFixtureManager()->GetCountAll() != c_patch_bench_fixtures * (c_patch_bench_cells + 1)) {
            state.SkipWithError("the mirror did not build every cell");
        }
        show.Unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PatchMirrorLoad512)->Unit(benchmark::kMillisecond);

// A label the programmer streams send, among 4,096 fixtures and cells.
void BM_PatchMirrorLookUpLabel(benchmark::State& state) {
    SPatchBenchShow& show = PatchBenchShow();
    show.Load();
    show.engine.Drop();
    const CPrxFixtureManager* manager = show.root.GetFixtureManager();
    const std::string cell = "Bar300 - [05]";
    const std::string fixture = "Bar511";
    if (manager->GetItemAll(cell) == nullptr || manager->GetItemAll(fixture) == nullptr) {
        state.SkipWithError("the labels are not mapped");
    }
    bool odd = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->GetItemAll(odd ? cell : fixture));
        odd = !odd;
    }
    show.Unload();
}
BENCHMARK(BM_PatchMirrorLookUpLabel)->Unit(benchmark::kNanosecond);

} // namespace
