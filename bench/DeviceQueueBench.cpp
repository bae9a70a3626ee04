#include "engine/device/Core.h"

#include <benchmark/benchmark.h>

#include <vector>

// A restore or a firmware upload queues thousands of 1 KB commands at once,
// and the link removes them from the front one acknowledgement at a time.

namespace {

constexpr unsigned c_device_queue_bench_count = 20000;

void DeviceQueueBenchQueueAndAcknowledge(benchmark::State& state) {
    CCore core(nullptr, nullptr, CIpAddress("127.0.0.1:9"), dtVennix2);
    std::vector<CCoreCommand> list(c_device_queue_bench_count);
    for (unsigned i = 0; i < c_device_queue_bench_count; ++i) {
        list[i].type = dcSetLabel;
        list[i].index1 = static_cast<uint16_t>(i);
        const unsigned char payload[] = {'x', static_cast<unsigned char>(i), 0};
        list[i].SetData(payload, sizeof payload);
    }
    for (auto _ : state) {
        core.ClearOutgoingData();
        core.AddToOutgoingData(list);
        for (const CCoreCommand& reply : list) {
            core.RemoveFirstCommandIfMatchesReply(reply);
        }
        benchmark::DoNotOptimize(core.GetNumberOfOutgoingCommands());
    }
    state.SetItemsProcessed(state.iterations() * c_device_queue_bench_count);
}
BENCHMARK(DeviceQueueBenchQueueAndAcknowledge)->Unit(benchmark::kMillisecond);

} // namespace
