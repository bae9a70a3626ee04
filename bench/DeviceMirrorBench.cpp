#include "BenchItem.h"

#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/device/BaseCore.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxCoreManager.h"

#include <benchmark/benchmark.h>

#include <string>

// The GUI's device mirrors: a count reply for many devices with the
// requests it makes and the engine's replies, a lookup by address, and a
// burst of serial lines. The requests wait in the engine's queue and are
// dropped outside the timing.
namespace {

using C = TCmdCommand;
using R = TCmdRecepient;

class CDeviceBenchEngine : public CEngine {
public:
    CDeviceBenchEngine() = default;
    // The requests waiting for the engine; the queue is left empty.
    unsigned Drop() {
        unsigned items = 0;
        DrainToEngine([&items](const CCmdMacro& macro) { items += macro.GetCount(); });
        return items;
    }
};

CIpAddress DeviceBenchAddress(unsigned n) {
    return CIpAddress("10.0." + std::to_string(n / 256) + "." + std::to_string(n % 256) + ":16945");
}

// A value of the kind, different from a new mirror's.
CArg DeviceBenchValue(TArgumentType kind, unsigned n) {
    switch (kind) {
    case arUnsigned:
        return CArg(1u);
    case arBool:
        return CArg(true);
    case arFloat:
        return CArg(1.5f);
    case arString:
        return CArg("Device " + std::to_string(n));
    case arIpAddress:
        return CArg(DeviceBenchAddress(n));
    case arVersion:
        return CArg(CVersion(1, 2, 0));
    case arMacAddress: {
        const unsigned char bytes[] = {0, 1, 2, 3, 4, static_cast<unsigned char>(n)};
        return CArg(CMacAddress(bytes));
    }
    case arDate:
        return CArg(CDate(2024, 6, 1));
    case arTime:
        return CArg(CTime(12, 0, 0));
    default:
        return {};
    }
}

// The engine's replies to the full request of `count` devices, in one
// macro as a frame's drain brings them.
CCmdMacro DeviceBenchReplies(unsigned count) {
    CCmdMacro replies;
    for (unsigned n = 0; n < count; ++n) {
        for (const SMirrorField<CBaseCore>& field : CBaseCore::MirrorTable().GetFields()) {
            replies.Add(BenchItem(R::Core, field.row.get, {static_cast<int>(n)}, DeviceBenchValue(field.row.kind, n)));
        }
    }
    return replies;
}

// The root with `count` devices, each told its address.
struct SDeviceBenchShow {
    explicit SDeviceBenchShow(unsigned count) : root(&engine), cores(*root.GetCoreManager()) {
        cores.Receive(BenchItem(R::CoreManager, C::GetCount, {}, CArg(count)));
        for (unsigned n = 0; n < count; ++n) {
            cores.Receive(BenchItem(R::Core, C::ccGetIp, {static_cast<int>(n)}, CArg(DeviceBenchAddress(n))));
        }
        engine.Drop();
    }

    CDeviceBenchEngine engine;
    CProxyLantara root;
    CPrxCoreManager& cores;
};

// A count reply that makes 64 new mirrors, their full requests, then the
// engine's replies, which fill every value and ask for the GPIs of the new
// type.
void BM_DeviceMirrorCountReplyAndReplies(benchmark::State& state) {
    constexpr unsigned c_devices = 64;
    SDeviceBenchShow show(0);
    const CCmdMacro replies = DeviceBenchReplies(c_devices);
    const CCmdMacro count = [] {
        CCmdMacro macro;
        macro.Add(BenchItem(R::CoreManager, C::GetCount, {}, CArg(c_devices)));
        return macro;
    }();
    unsigned asked = 0;
    for (auto _ : state) {
        show.root.SendToProxy(count);
        show.root.SendToProxy(replies);
        state.PauseTiming();
        asked = show.engine.Drop();
        show.cores.Receive(BenchItem(R::CoreManager, C::GetCount, {}, CArg(0u)));
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(asked + replies.GetCount() + 1);
}
BENCHMARK(BM_DeviceMirrorCountReplyAndReplies)->Unit(benchmark::kMillisecond);

// The last of 256 devices by its address, with another port.
void BM_DeviceMirrorFindByAddress(benchmark::State& state) {
    constexpr unsigned c_devices = 256;
    SDeviceBenchShow show(c_devices);
    CIpAddress wanted = DeviceBenchAddress(c_devices - 1);
    wanted.SetPort(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(show.cores.GetItem(wanted));
    }
}
BENCHMARK(BM_DeviceMirrorFindByAddress)->Unit(benchmark::kMicrosecond);

// 1,000 lines a device received on its serial port, in one drain.
void BM_DeviceMirrorSerialBurst(benchmark::State& state) {
    constexpr unsigned c_lines = 1000;
    SDeviceBenchShow show(1);
    CCmdMacro burst;
    for (unsigned n = 0; n < c_lines; ++n) {
        burst.Add(BenchItem(R::Core, C::ccMonitorIn, {0}, CArg("line " + std::to_string(n))));
    }
    for (auto _ : state) {
        show.root.SendToProxy(burst);
    }
}
BENCHMARK(BM_DeviceMirrorSerialBurst)->Unit(benchmark::kMillisecond);

} // namespace
