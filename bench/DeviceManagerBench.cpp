#include "DeviceSimulator.h"

#include "app/App.h"
#include "base/Clock.h"
#include "engine/device/Core.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreNetSettings.h"
#include "engine/device/DeviceContext.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

// The device manager's share of an engine cycle (25 ms): 100 simulated
// devices answering their links' polls, and a silence check that drops 10
// devices at once, which must not wait for the links' 50 ms receive waits.

namespace {

constexpr unsigned c_device_manager_bench_devices = 100;
constexpr unsigned c_device_manager_bench_dropped = 10;
constexpr float c_device_manager_bench_delta = 0.025f;

void DeviceManagerBenchPrepare() {
    if (!CApp::i_clock) {
        CApp::i_clock = std::make_unique<CClock>();
        CApp::i_clock->SetDate(CDate(2024, 6, 1));
        CApp::i_clock->SetTime(CTime(12, 0, 0));
    }
    // The links' broadcasts stay on loopback, at a port nobody listens on.
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    net.broadcast_address = CIpAddress::c_local_host;
    net.broadcast_port = 9;
    net.discovery_destinations = {CIpAddress::c_local_host};
    net.discovery_port = 9;
    net.discovery_local_broadcasts = false;
}

// Runs cycles until `count` devices are listed.
void DeviceManagerBenchFill(CCoreManager& manager, unsigned count) {
    while (manager.GetCount() < count) {
        manager.OnClock(c_device_manager_bench_delta);
    }
}

void DeviceManagerBenchConnectedCycle(benchmark::State& state) {
    DeviceManagerBenchPrepare();
    CDeviceSimulator simulator;
    const SDeviceContext no_engine;
    CCoreManager manager(no_engine);
    for (unsigned i = 0; i < c_device_manager_bench_devices; ++i) {
        CSimDevice* device = simulator.AddDevice(7, "127.0.12." + std::to_string(i + 1));
        if (device == nullptr) {
            state.SkipWithError("no simulated device");
            return;
        }
        manager.QueueFoundDevice(CDevice{device->GetAddress(), CVersion(1, 2, 3), "Vennix2"});
    }
    // Time stamps on the wall clock, as the engine's scheduler keeps it.
    CApp::RefreshClock();
    DeviceManagerBenchFill(manager, c_device_manager_bench_devices);
    // Replies come and go between cycles, as on a live network.
    for (auto _ : state) {
        CApp::RefreshClock();
        manager.OnClock(c_device_manager_bench_delta);
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.ResumeTiming();
    }
    state.counters["devices"] = manager.GetCount();
}
BENCHMARK(DeviceManagerBenchConnectedCycle)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void DeviceManagerBenchDropTen(benchmark::State& state) {
    DeviceManagerBenchPrepare();
    const SDeviceContext no_engine;
    CCoreManager manager(no_engine);
    unsigned round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Devices nobody answers for: silent 30 seconds later.
        CApp::i_clock->SetTime(CTime(12, 0, 0));
        for (unsigned i = 0; i < c_device_manager_bench_dropped; ++i) {
            CIpAddress address("127.0.13." + std::to_string(i + 1));
            address.SetPort(static_cast<uint16_t>(7000 + round));
            manager.QueueFoundDevice(CDevice{address, CVersion(1, 2, 3), "Vennix2"});
        }
        DeviceManagerBenchFill(manager, c_device_manager_bench_dropped);
        // Every link is in its receive wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        CApp::i_clock->SetTime(CTime(12, 0, 30));
        state.ResumeTiming();
        manager.OnClock(1.25f);
        state.PauseTiming();
        if (manager.GetCount() != 0) {
            state.SkipWithError("devices not dropped");
            return;
        }
        while (manager.GetRetiredCount() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            manager.OnClock(c_device_manager_bench_delta);
        }
        ++round;
        state.ResumeTiming();
    }
}
BENCHMARK(DeviceManagerBenchDropTen)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace
