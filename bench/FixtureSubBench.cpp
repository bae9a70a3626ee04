/*
 * Measures a sub-fixture in two ways on the same model: BM_SubLoadUnload builds and drops its
 * units, BM_SubRouteAttributes sends attribute calls through units that stay loaded. Both work on
 * a batch of heads from MakeSubBenchHeads, which come unloaded, so each benchmark does its own
 * Load. The library is declared before the heads in both, so the heads are destroyed first.
 */
#include "BenchShow.h"
#include "app/Arg.h"
#include "engine/fixture/FixtureSub.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// A sub-fixture of a head with most kinds of unit: building its units,
// links and pipe lists (a patch or a show load does it per fixture), and
// routing every attribute to its unit (each resolved value, every GUI
// question and every refresh of all goes that way).
namespace {

constexpr unsigned c_sub_bench_subs = 256;

// Uses 24 channels, offsets 0 to 23. Parts that share a channel keep to separate ranges: on offset
// 20, Display has 200 to 209, Reset 230 to 239, Lamp off 240 to 249 and Lamp on 250 to 255. A new
// range on a shared offset has to fit into a gap.
const char* const c_sub_bench_model = R"(<model label="Head" class="YokeSpot" angle_pan="540" angle_tilt="270">
    <part attribute="Position">
        <range function="Pan" offset="0">0,255</range>
        <range function="Pan LSB" offset="1">0,255</range>
        <range function="Tilt" offset="2">0,255</range>
        <range function="Tilt LSB" offset="3">0,255</range>
        <range function="Speed" offset="4">0,255</range>
    </part>
    <part attribute="Dimmer">
        <range function="Control" offset="5">0,255</range>
        <range function="Control LSB" offset="6">0,255</range>
    </part>
    <part attribute="Shutter">
        <range function="Closed" offset="7">0,9</range>
        <range function="On" offset="7">10,19</range>
        <range function="Linear" offset="7">20,255</range>
    </part>
    <part attribute="Colour RGB">
        <range function="Red" offset="8">0,255</range>
        <range function="Green" offset="9">0,255</range>
        <range function="Blue" offset="10">0,255</range>
    </part>
    <part attribute="Colour">
        <range function="Scroll" offset="11">200,255</range>
        <slot><colour>White</colour><range function="On" offset="11">0,9</range></slot>
        <slot><colour>Red</colour><range function="On" offset="11">10,19</range></slot>
        <slot><colour>Blue</colour><range function="On" offset="11">20,29</range></slot>
    </part>
    <part attribute="Prism">
        <slot><prism>1</prism><range function="On" offset="12">0,9</range></slot>
        <slot><prism>3</prism><range function="On" offset="12">10,19</range></slot>
    </part>
    <part attribute="Frost"><range function="Control" offset="13">0,255</range></part>
    <part attribute="Iris"><range function="Control" offset="14">0,255</range></part>
    <part attribute="Focus"><range function="Control" offset="15">0,255</range></part>
    <part attribute="Zoom"><range function="Control" offset="16">0,255</range></part>
    <part attribute="Ctc"><range function="Control" offset="17">0,255</range></part>
    <part attribute="Fog"><range function="Control" offset="18">0,255</range></part>
    <part attribute="Fan"><range function="Control" offset="19">0,255</range></part>
    <part attribute="Lamp">
        <range function="Off" offset="20">240,249</range>
        <range function="On" offset="20">250,255</range>
    </part>
    <part attribute="Reset"><range function="On" offset="20">230,239</range></part>
    <part attribute="Display"><range function="On" offset="20">200,209</range></part>
    <part attribute="Macro">
        <range function="On" offset="21">10,99</range>
        <range function="On" offset="21">100,199</range>
    </part>
    <part attribute="Custom"><range function="Control" offset="22">0,255</range></part>
    <part attribute="Parked"><range function="On" offset="23">100,110</range></part>
</model>)";

// A head whose attribute reports go nowhere.
class CSubBenchHead : public CBenchSub {
public:
    explicit CSubBenchHead(const CPersonality& personality) : CBenchSub(personality) {}
    // Left empty so that the timings hold the head's own work and not the delivery of its reports.
    void SendAttribute(TAttribute /*attribute*/, const CArg& /*value*/) override {}
};

std::vector<std::unique_ptr<CSubBenchHead>> MakeSubBenchHeads(const CPersonality& head) {
    std::vector<std::unique_ptr<CSubBenchHead>> heads;
    for (unsigned i = 0; i < c_sub_bench_subs; ++i) {
        heads.push_back(std::make_unique<CSubBenchHead>(head));
    }
    return heads;
}

// Units, links and pipe lists built and taken down again.
void BM_SubLoadUnload(benchmark::State& state) {
    const CBenchLibrary library(c_sub_bench_model);
    std::vector<std::unique_ptr<CSubBenchHead>> heads = MakeSubBenchHeads(library.Personality("Head"));
    // One head is loaded as a trial: without pipes the model was not found or not read, and the
    // loop would time empty heads.
    heads.front()->Load();
    if (heads.front()->GetCountPipe() == 0) {
        state.SkipWithError("model missing");
        return;
    }
    state.counters["pipes"] = heads.front()->GetCountPipe();
    // Back to unloaded, so that every head enters the loop in the same state; the Load and Unload
    // pairs below keep it so.
    heads.front()->Unload();
    for (auto _ : state) {
        for (auto& head : heads) {
            head->Load();
            head->Unload();
        }
        // Makes the compiler treat the memory written by the heads as read, so the work cannot be
        // optimised away.
        benchmark::ClobberMemory();
    }
    // One item is one head, loaded and unloaded, so an iteration counts 256.
    state.SetItemsProcessed(state.iterations() * c_sub_bench_subs);
}
BENCHMARK(BM_SubLoadUnload)->Unit(benchmark::kMicrosecond);

// Every attribute asked for, set to the value it holds and refreshed; then
// the refresh of all.
void BM_SubRouteAttributes(benchmark::State& state) {
    const CBenchLibrary library(c_sub_bench_model);
    std::vector<std::unique_ptr<CSubBenchHead>> heads = MakeSubBenchHeads(library.Personality("Head"));
    for (auto& head : heads) {
        head->Load();
        // One cycle of 0.025 s runs on each head before the timing, so the work of a first clock
        // after Load is not measured.
        head->OnClock(0.025);
    }
    unsigned supported = 0;
    for (auto _ : state) {
        for (auto& head : heads) {
            // Walks the enum by number, so it reaches just the attributes numbered from atPosition
            // to atParked; one added outside that span would go unmeasured.
            for (int a = atPosition; a <= atParked; ++a) {
                const TAttribute attribute = static_cast<TAttribute>(a);
                if (head->SupportsAttribute(attribute)) {
                    ++supported;
                    // Writing back the value just read keeps the heads at the same values, so
                    // later iterations do the same work as the first.
                    head->SetAttribute(attribute, head->GetAttribute(attribute));
                    head->Refresh(attribute);
                }
            }
            // The refresh of all, once per head and outside the support check.
            head->Refresh(atParked);
        }
        // The running count is used nowhere else; this keeps the compiler from dropping it and the
        // support checks behind it.
        benchmark::DoNotOptimize(supported);
        benchmark::ClobberMemory();
    }
    // An item is again one head with all its attributes, not one routed attribute.
    state.SetItemsProcessed(state.iterations() * c_sub_bench_subs);
}
BENCHMARK(BM_SubRouteAttributes)->Unit(benchmark::kMicrosecond);

} // namespace
