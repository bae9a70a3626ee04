#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyCue.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/programmer/PrxProgrammer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// The GUI's programmer mirror filled from empty as the engine's replies fill
// it: a count reply of 3,500 streams, their count replies of ten changes each
// and the attribute and value replies of the 35,000 changes. The requests
// the mirrors send wait in the engine's queue and are dropped outside the
// timing.
namespace {

constexpr unsigned c_programmer_bench_streams = 3500;
constexpr unsigned c_programmer_bench_changes = 10;
// The patch holds at most 512 fixtures; the streams name them in turn.
constexpr unsigned c_programmer_bench_fixtures = 512;

class CProgrammerBenchEngine : public CEngine {
public:
    CProgrammerBenchEngine() = default;
    // The requests waiting for the engine; the queue is left empty.
    unsigned Drop() {
        unsigned items = 0;
        DrainToEngine([&items](const CCmdMacro& macro) { items += macro.GetCount(); });
        return items;
    }
};

// Counts the programmer's 500 notices, as a screen listing its attributes.
class CProgrammerBenchObserver : public CObserver {
public:
    void UpdateObserver(CSubject* /*subject*/, unsigned code) override {
        if (code == ncAttributeBase) {
            ++stale;
        }
    }
    unsigned stale = 0;
};

CCmdItem ProgrammerBenchItem(TCmdRecepient recipient, TCmdCommand command, int index, int sub, const CArg& value) {
    CCmdItem item(recipient, command);
    item.SetIndex(index);
    item.SetIndexSub(sub);
    item.SetArgument1(value);
    return item;
}

// Everything the engine answers when its programmer holds 3,500 streams of
// ten changes, in the order the mirrors ask for it.
void ProgrammerBenchFill(CPrxProgrammer& programmer) {
    using R = TCmdRecepient;
    using C = TCmdCommand;
    programmer.Receive(ProgrammerBenchItem(R::Programmer, C::GetCount, -1, -1, CArg(c_programmer_bench_streams)));
    for (int s = 0; s < static_cast<int>(c_programmer_bench_streams); ++s) {
        programmer.Receive(
            ProgrammerBenchItem(R::ProgrammerStream, C::GetCount, s, -1, CArg(c_programmer_bench_changes)));
    }
    for (int s = 0; s < static_cast<int>(c_programmer_bench_streams); ++s) {
        for (int c = 0; c < static_cast<int>(c_programmer_bench_changes); ++c) {
            programmer.Receive(
                ProgrammerBenchItem(R::ProgrammerChange, C::GetAttribute, s, c, CArg(static_cast<unsigned>(c))));
            programmer.Receive(ProgrammerBenchItem(R::ProgrammerChange, C::GetValue, s, c,
                                                   CArg(static_cast<float>(s % 256) / 255.0f)));
        }
    }
}

std::string ProgrammerBenchLabel(int fixture) {
    return "Spot " + std::to_string(fixture + 1);
}

// The cell replies of every stream, each naming a fixture of the patch.
void ProgrammerBenchCells(CPrxProgrammer& programmer) {
    for (int s = 0; s < static_cast<int>(c_programmer_bench_streams); ++s) {
        programmer.Receive(ProgrammerBenchItem(TCmdRecepient::ProgrammerStream, TCmdCommand::GetFixture, s, -1,
                                               CArg(ProgrammerBenchLabel(s % c_programmer_bench_fixtures))));
    }
}

// The root with a patch mirror of 512 labelled fixtures.
struct SProgrammerBenchShow {
    SProgrammerBenchShow() : root(&engine) {
        CPrxFixtureManager* patch = root.GetFixtureManager();
        CCmdItem count = ProgrammerBenchItem(TCmdRecepient::FixtureManager, TCmdCommand::GetCount, -1, -1,
                                             CArg(c_programmer_bench_fixtures));
        count.SetArgument2(CArg(0u));
        patch->Receive(count);
        for (int f = 0; f < static_cast<int>(c_programmer_bench_fixtures); ++f) {
            patch->Receive(ProgrammerBenchItem(TCmdRecepient::Fixture, TCmdCommand::GetLabel, f, -1,
                                               CArg(ProgrammerBenchLabel(f))));
        }
        engine.Drop();
    }
    CProgrammerBenchEngine engine;
    CProxyCue root;
};

SProgrammerBenchShow& ProgrammerBenchShow() {
    static auto* show = new SProgrammerBenchShow();
    return *show;
}

// The whole burst into an empty mirror whose attribute list a screen has
// read: one 500 notice, one computation of the list.
void BM_ProgrammerMirrorBurst(benchmark::State& state) {
    SProgrammerBenchShow& show = ProgrammerBenchShow();
    unsigned stale = 0;
    unsigned requests = 0;
    unsigned attributes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto programmer = std::make_unique<CPrxProgrammer>(&show.root);
        programmer->GetCountAttribute();
        CProgrammerBenchObserver observer;
        observer.AddSubject(programmer.get());
        state.ResumeTiming();

        ProgrammerBenchFill(*programmer);
        attributes = programmer->GetCountAttribute();

        state.PauseTiming();
        stale = observer.stale;
        requests = show.engine.Drop();
        programmer.reset();
        state.ResumeTiming();
    }
    state.counters["stale_notices"] = stale;
    state.counters["requests"] = requests;
    state.counters["attributes"] = attributes;
}
BENCHMARK(BM_ProgrammerMirrorBurst)->Unit(benchmark::kMillisecond);

// The same burst with every stream's cell reply resolved through the patch
// mirror's label map.
void BM_ProgrammerMirrorBurstWithCells(benchmark::State& state) {
    SProgrammerBenchShow& show = ProgrammerBenchShow();
    unsigned resolved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto programmer = std::make_unique<CPrxProgrammer>(&show.root);
        programmer->GetCountAttribute();
        state.ResumeTiming();

        ProgrammerBenchFill(*programmer);
        ProgrammerBenchCells(*programmer);
        benchmark::DoNotOptimize(programmer->GetCountAttribute());

        state.PauseTiming();
        resolved = 0;
        for (unsigned i = 0; i < programmer->GetCount(); ++i) {
            resolved += programmer->GetItem(i)->GetFixtureSub() != nullptr ? 1 : 0;
        }
        show.engine.Drop();
        programmer.reset();
        state.ResumeTiming();
    }
    state.counters["resolved"] = resolved;
}
BENCHMARK(BM_ProgrammerMirrorBurstWithCells)->Unit(benchmark::kMillisecond);

// A count reply equal to the list: every stream asks for its count and cell
// again, 7,000 requests in one macro.
void BM_ProgrammerMirrorEqualCountReply(benchmark::State& state) {
    SProgrammerBenchShow& show = ProgrammerBenchShow();
    CPrxProgrammer programmer(&show.root);
    ProgrammerBenchFill(programmer);
    show.engine.Drop();
    const CCmdItem reply =
        ProgrammerBenchItem(TCmdRecepient::Programmer, TCmdCommand::GetCount, -1, -1, CArg(c_programmer_bench_streams));
    unsigned requests = 0;
    for (auto _ : state) {
        programmer.Receive(reply);
        state.PauseTiming();
        requests = show.engine.Drop();
        state.ResumeTiming();
    }
    state.counters["requests"] = requests;
}
BENCHMARK(BM_ProgrammerMirrorEqualCountReply)->Unit(benchmark::kMillisecond);

} // namespace
