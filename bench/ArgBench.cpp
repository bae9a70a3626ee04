/*
 * Times copying, comparing, arithmetic, labels and text conversion of CArg. Each benchmark gets
 * its own list from ArgBenchValues() before the timer starts and goes through the whole list in
 * one iteration, so the reported time is for a full pass and SetItemsProcessed() adds the rate per
 * value. DoNotOptimize() and ClobberMemory() keep the compiler from dropping results that nothing
 * reads.
 */
#include "app/Arg.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

// The typed value's own operations over one value of every type, in type
// order, so that each operation goes through every type's code in turn.
namespace {

// Values that take more than one constructor call are prepared first, then all are listed in
// order. A type left out of this list is measured by none of the benchmarks, and a changed list
// makes their times incomparable with earlier ones.
std::vector<CArg> ArgBenchValues() {
    CArg colours;
    // The braces make the arguments 8-bit values rather than int, which decides the constructor
    // chosen. Two colours are added, so the value holds more than a single one.
    colours.AddColour(CColour16(uint8_t{255}, uint8_t{0}, uint8_t{128}));
    colours.AddColour(CColour16(uint8_t{10}, uint8_t{20}, uint8_t{30}));
    CArg percentage(0.25f);
    // Without the changed type this would be a second plain float beside the 0.5 at the head of
    // the list. The playback function below is made from an unsigned in the same way.
    percentage.SetType(arPercentage);
    CArg function(7u);
    function.SetType(arPlaybackFunction);
    CArg action(arAction);
    action.SetString("Show-1 - Go");
    CArg actionlist(arActionlist);
    actionlist.SetString("Show-1");
    CMidiAddress midi;
    midi.SetMessageType(mtNoteOn);
    midi.SetIndex(60);
    CFx fx;
    fx.SetShape(shSinus);
    fx.SetSize(0.5f);
    CFrame frame;
    frame.Set0(0.125f);
    CDateAndTime moment;
    moment.SetDate(CDate(2024, 2, 29));
    moment.SetTime(CTime(12, 30, 0));
    CWeekdayAndTime weekly;
    weekly.SetDay(dwMonday);
    weekly.SetTime(CTime(6, 30, 0));
    CDmxAddress dmx;
    dmx.universe = 2;
    dmx.address = 100;
    const unsigned char mac[6] = {0, 17, 34, 51, 68, 85};
    const unsigned words[5] = {1, 2, 3, 4, 5};
    return {
        CArg(0.5f),
        CArg(42u),
        CArg("some text"),
        colours,
        CArg(psReleasing),
        CArg(true),
        CArg(CCoordinate(0.5f, -0.25f)),
        CArg(CTime(1, 2, 3)),
        CArg(midi),
        CArg(pcFlash),
        CArg(ccFollow),
        CArg(csRunning),
        function,
        CArg(fx),
        CArg(frame),
        CArg(CDate(2024, 2, 29)),
        CArg(moment),
        CArg(weekly),
        CArg(td1_8),
        action,
        actionlist,
        CArg(CIpAddress("192.168.1.10:7000")),
        CArg(CVersion(1, 22, 333)),
        CArg(CDigest(words)),
        CArg(dmx),
        CArg(CDmxRange(rtLinear)),
        CArg(CMacAddress(mac)),
        CArg(std::filesystem::path("/a b/c.xml")),
        CArg(CMoney(2.5)),
        CArg(COrvelImage(4, 4, CColour8())),
        percentage,
        CArg(CPoint(1, 2)),
        CArg(CCueNumber(12, 5)),
        CArg(CUdpMessage()),
        CArg(CMidiMessage()),
        CArg(CConnection()),
        CArg(CTimecode(CTime(0, 1, 2))),
        CArg(),
    };
}

void BM_ArgCopy(benchmark::State& state) {
    const std::vector<CArg> values = ArgBenchValues();
    std::vector<CArg> copies(values.size());
    for (auto _ : state) {
        for (size_t i = 0; i < values.size(); ++i) {
            // The first pass gives the default-made targets their types; from the second on, each
            // assignment overwrites a value equal to its source.
            copies[i] = values[i];
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_ArgEquality(benchmark::State& state) {
    const std::vector<CArg> values = ArgBenchValues();
    // Equal pairs are the long case: no early difference lets a comparison stop before it has seen
    // the whole value.
    const std::vector<CArg> copies = values;
    for (auto _ : state) {
        unsigned equal = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            equal += values[i] == copies[i] ? 1u : 0u;
        }
        benchmark::DoNotOptimize(equal);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_ArgOrderAndArithmetic(benchmark::State& state) {
    const std::vector<CArg> values = ArgBenchValues();
    std::vector<CArg> sums = values;
    for (auto _ : state) {
        unsigned less = 0;
        for (size_t i = 0; i < values.size(); ++i) {
            less += values[i] < sums[i] ? 1u : 0u;
            less += values[i] > sums[i] ? 1u : 0u;
            // Adding, subtracting and multiplying by 1 brings a plain number back to its start, as
            // in 0.5 + 0.5 - 0.5 = 0.5, so such values do not grow with the number of iterations.
            sums[i] += values[i];
            sums[i] -= values[i];
            sums[i] *= 1.0f;
        }
        benchmark::DoNotOptimize(less);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void BM_ArgLabel(benchmark::State& state) {
    const std::vector<CArg> values = ArgBenchValues();
    for (auto _ : state) {
        for (const CArg& value : values) {
            // The string is made and destroyed inside the loop, so its allocation, if it needs
            // one, is part of the time.
            std::string label = value.GetLabel();
            benchmark::DoNotOptimize(label);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

// Storage text out and back in, as command items and the command log use it.
void BM_ArgTextRoundTrip(benchmark::State& state) {
    const std::vector<CArg> values = ArgBenchValues();
    std::vector<std::string> texts;
    for (const CArg& value : values) {
        texts.push_back(value.SaveToString());
    }
    // Starts as a copy, so each target already has the type of the text that is loaded into it.
    std::vector<CArg> read = values;
    for (auto _ : state) {
        for (size_t i = 0; i < values.size(); ++i) {
            std::string text = values[i].SaveToString();
            benchmark::DoNotOptimize(text);
            // Loads the text prepared before the loop, not the one just saved, so the text read is
            // the same in each iteration. One item in the reported rate is a save and a load
            // together.
            read[i].LoadFromString(texts[i]);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

} // namespace

// No unit is set, so the times are reported in nanoseconds, the library's default.
BENCHMARK(BM_ArgCopy);
BENCHMARK(BM_ArgEquality);
BENCHMARK(BM_ArgOrderAndArithmetic);
BENCHMARK(BM_ArgLabel);
BENCHMARK(BM_ArgTextRoundTrip);
