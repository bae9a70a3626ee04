#include "base/Connection.h"
#include "base/IpAddress.h"

#include <benchmark/benchmark.h>

// Addresses are parsed from files, dialogs and device replies; this keeps the
// cost of the regular-expression check visible.
static void BM_IpAddressParse(benchmark::State& state) {
    CIpAddress address;
    for (auto _ : state) {
        benchmark::DoNotOptimize(address.Parse("192.168.100.200:16945"));
    }
}
BENCHMARK(BM_IpAddressParse);

static void BM_ConnectionParse(benchmark::State& state) {
    CConnection connection;
    for (auto _ : state) {
        benchmark::DoNotOptimize(connection.Parse("10.0.0.7:B"));
    }
}
BENCHMARK(BM_ConnectionParse);
