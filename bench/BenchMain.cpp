// The main of every benchmark program that has none of its own: the start
// every program makes, then the benchmarks.

#include "app/App.h"
#include "engine/network/BaseUdpServer.h"
#include "shell/ShellToolkitHost.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    CApp::PrepareProcess();
    // The engine roots built here open no network servers.
    CBaseUdpServer::i_servers_allowed = false;
    // The widgets built here answer as in the program.
    CShellToolkitHost::Install();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
