// The main of every benchmark program that has none of its own: the start
// every program makes, then the benchmarks.

#include "app/App.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    CApp::PrepareProcess();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
