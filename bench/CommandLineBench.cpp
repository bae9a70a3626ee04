/*
 * Measures CCommandLine in two ways: Tokenize alone on texts of about 64 KB, and Interpret against
 * an engine with 512 patched fixtures. The tokenizer runs need no show. The interpreter run builds
 * its show once and clears the selection and programmer between passes, so that one pass's result
 * does not carry into the next.
 */
#include "BenchShow.h"
#include "engine/core/Engine.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionFixture.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The command line's two costs: cutting a long line into tokens, and a line
// that selects and dims a full patch.
namespace {

constexpr unsigned c_fixtures = 512;
// The model below has its one part at offset 0, so a width of 1 covers it; further offsets need a
// larger width.
constexpr unsigned c_width = 1;

const char* const c_model = R"(<model label="Dim">
    <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
</model>)";

// 64 KB of a typical line's words, numbers and playback items, repeated.
std::string CommandLineBenchText() {
    std::string line = "> ";
    const std::string words = "1 thru 24 + 30 - 7 @ 50 PB2.3 pf12 gr4 pa2 ";
    // Tests the size before appending, so the text ends on a whole copy: 2 + 1524 * 43 = 65534
    // characters, within the 65536 allowed.
    while (line.size() + words.size() <= 64u * 1024u) {
        line += words;
    }
    return line;
}

void BM_CommandLineTokenize(benchmark::State& state) {
    const std::string line = CommandLineBenchText();
    std::vector<CToken> tokens;
    for (auto _ : state) {
        CCommandLine::Tokenize(line, tokens);
        benchmark::DoNotOptimize(tokens.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_CommandLineTokenize)->Unit(benchmark::kMicrosecond);

// A long line without blanks, which a copying pass would make quadratic.
void BM_CommandLineTokenizeUnbroken(benchmark::State& state) {
    const std::string line = "1" + std::string(64u * 1024u, '+');
    std::vector<CToken> tokens;
    for (auto _ : state) {
        CCommandLine::Tokenize(line, tokens);
        benchmark::DoNotOptimize(tokens.data());
    }
}
BENCHMARK(BM_CommandLineTokenizeUnbroken)->Unit(benchmark::kMicrosecond);

struct SCommandLineShow : SBenchShow {
    SCommandLineShow() : SBenchShow(c_model) {
        BenchAddUniverses(engine, c_fixtures, c_width);
        // Must match the label in c_model.
        const CPersonality dimmer = library.Personality("Dim");
        for (unsigned f = 0; f < c_fixtures; ++f) {
            BenchPatch(engine, dimmer, "D", f, c_width);
        }
        // Takes what patching queued for the GUI, so that the first timed pass does not start with
        // that backlog.
        DrainGui();
    }
};

void BM_CommandLineInterpretAll(benchmark::State& state) {
    SCommandLineShow show;
    CCommandLine& line = *show.engine.GetCommandLine();
    for (auto _ : state) {
        line.Interpret("1 thru all @ 50");
        state.PauseTiming();
        show.engine.GetSelectionFixture()->Clear();
        show.engine.GetProgrammer()->Clear();
        // Comes after both clears, so that anything they report is drained too.
        show.DrainGui();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CommandLineInterpretAll)->Unit(benchmark::kMicrosecond);

} // namespace
