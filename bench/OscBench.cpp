// The OSC server per message: decoding a three-message bundle as the receive
// thread does (queue included), encoding one message, and the engine step
// that reports and raises a message.

#include "bench/AllocationCount.h"
#include "engine/core/Engine.h"
#include "engine/network/OscManager.h"

#include <benchmark/benchmark.h>

#include <SDL_net.h>
#include <arpa/inet.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class COscBenchEngine : public CEngine {
public:
    COscBenchEngine() = default;
};

// The appended null byte is the string's own terminator, so even a text whose length is already a
// multiple of four grows. "/fader/1" has 8 characters, becomes 9 and is filled to 12; "#bundle"
// has 7, becomes 8 and needs no more.
std::string OscBenchPadded(const std::string& text) {
    std::string padded = text + std::string(1, '\0');
    padded.resize((padded.size() + 3) / 4 * 4, '\0');
    return padded;
}

// OSC numbers are big-endian, so the shifts put the highest byte first whatever the host's byte
// order: 1 gives 00 00 00 01.
std::string OscBenchInt(uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    return std::string(bytes, 4);
}

std::string OscBenchFloat(float value) {
    // The float's bits are copied, not converted, and then sent as an integer: 0.75f is 0x3F400000
    // and goes out as 3F 40 00 00.
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return OscBenchInt(bits);
}

// A fader, a button and a cue name, as a control surface bundles them.
std::string OscBenchBundle() {
    const std::string messages[] = {
        OscBenchPadded("/fader/1") + OscBenchPadded(",f") + OscBenchFloat(0.75f),
        OscBenchPadded("/button/12") + OscBenchPadded(",i") + OscBenchInt(1),
        OscBenchPadded("/cue/go") + OscBenchPadded(",s") + OscBenchPadded("main"),
    };
    // The two integers form one 64-bit time tag of value 1, which OSC defines as "immediately", so
    // the bundle names no later time to wait for.
    std::string bundle = OscBenchPadded("#bundle") + OscBenchInt(0) + OscBenchInt(1);
    for (const std::string& message : messages) {
        // Each element needs its byte count in front. The three messages come to 20 bytes each (12
        // + 4 + 4, 12 + 4 + 4, 8 + 4 + 8), so the bundle is 16 + 3 * 24 = 88 bytes.
        bundle += OscBenchInt(static_cast<uint32_t>(message.size())) + message;
    }
    return bundle;
}

// Time per message; the queue is emptied, untimed, before it would fill.
void BM_OscDecodeBundleOf3(benchmark::State& state) {
    COscBenchEngine engine;
    COscManager& osc = *engine.GetOscManager();
    osc.ClearManagers();
    std::string bytes = OscBenchBundle();
    UDPpacket packet{};
    // The packet points into the string without owning it, so the string must stay alive and
    // unchanged in size while the packet is in use.
    packet.data = reinterpret_cast<Uint8*>(bytes.data());
    packet.len = static_cast<int>(bytes.size());
    packet.maxlen = packet.len;
    packet.address.host = htonl(INADDR_LOOPBACK);
    packet.address.port = htons(9000);
    auto drain = [&] {
        // The clock step goes first because it takes the queued messages and reports them;
        // draining the GUI's queue afterwards removes those reports too.
        osc.OnClock(0.025f);
        engine.DrainToGui([](const CCmdMacro&) {});
    };
    // The queue's blocks exist from here on, as in a steady flow.
    for (size_t i = 0; i < COscManager::c_max_queued / 3; ++i) {
        osc.HandleIncomming(&packet);
    }
    drain();
    // Taken after the warm-up, so the first filling of the queue is not counted. Pausing the timer
    // does not pause this count, so the drains in the loop are included.
    const uint64_t before = g_allocations.load();
    size_t queued = 0;
    for (auto _ : state) {
        osc.HandleIncomming(&packet);
        queued += 3;
        // Tests whether the next bundle would still fit whole. With a limit of 10, the drain would
        // come at 9 queued, since 12 would be too many.
        if (queued + 3 > COscManager::c_max_queued) {
            state.PauseTiming();
            drain();
            queued = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 3);
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
    state.counters["dropped"] = static_cast<double>(osc.GetCountDropped());
}
BENCHMARK(BM_OscDecodeBundleOf3);

void BM_OscCreateMessage(benchmark::State& state) {
    COscBenchEngine engine;
    const COscManager& osc = *engine.GetOscManager();
    // Made once, before the count is taken, so its allocation stays out of the figure. The encoder
    // gets just a pointer and no length, hence the full packet size.
    std::vector<unsigned char> buffer(CBaseUdpServer::c_max_packet_size);
    const std::string address = state.range(0) == 0 ? "/fader/1" : "/cue/go";
    // Argument 0 encodes a float and argument 1 a string, so the two runs show the cost of each
    // type.
    const CArg value = state.range(0) == 0 ? CArg(0.75f) : CArg(std::string("main stack"));
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(osc.CreateMessage(buffer.data(), address, value));
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_OscCreateMessage)->Arg(0)->Arg(1);

// Report, action event and forwarding switch per message, 300 messages a step.
void BM_OscClockStepPerMessage(benchmark::State& state) {
    COscBenchEngine engine;
    COscManager& osc = *engine.GetOscManager();
    const COscItem item(CTime(12, 0, 0), CIpAddress("127.0.0.1:9000"), "/fader/1", 0, CArg(0.75f));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 300; ++i) {
            osc.AddToIncomingData(item);
        }
        // Clears what the previous pass's step reported, so that reports do not pile up from pass
        // to pass.
        engine.DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
        osc.OnClock(0.025f);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 300);
}
BENCHMARK(BM_OscClockStepPerMessage)->Unit(benchmark::kMicrosecond);

// An idle step: nothing queued, no lock taken.
void BM_OscClockStepIdle(benchmark::State& state) {
    COscBenchEngine engine;
    COscManager& osc = *engine.GetOscManager();
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
        osc.OnClock(0.025f);
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_OscClockStepIdle);

} // namespace
