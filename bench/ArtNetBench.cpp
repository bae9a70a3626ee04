// The Art-Net node per packet and per cycle: one ArtDmx taken in, the engine
// step over 256 freshly received universes, one send pass of 64 ArtDmx to a
// loopback sink, and the own-output check of a pass's 64 frames come back
// and of another program's frame on the shared port.

#include "bench/AllocationCount.h"
#include "bench/BenchDrivenServer.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Engine.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/NetworkContext.h"
#include "engine/network/SentDatagrams.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <benchmark/benchmark.h>

#include <SDL_net.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kArtBenchUniverses = 64;

class CArtBenchEngine : public CEngine {
public:
    CArtBenchEngine() = default;
};

using CArtBenchNode = CBenchDrivenServer<CArtNetManager>;

// What the engine hands its Art-Net node.
SNetworkContext ArtBenchContext(CEngine& engine) {
    return {.root = &engine,
            .options = engine.GetOptions(),
            .events = engine.GetActionManager(),
            .universes = engine.GetUniverseManager(),
            .timecode = engine.GetTimecodeManager()};
}

// A full ArtDmx from 127.0.0.1 for the sub-uni, every channel at `level`.
UDPpacket* ArtBenchPacket(unsigned char subUni, unsigned char level) {
    UDPpacket* packet = SDLNet_AllocPacket(CArtNetManager::c_length_output);
    CArtNetManager::InitPacket(packet, CArtNetManager::c_opcode_output, CArtNetManager::c_default_port);
    packet->data[14] = subUni;
    packet->data[16] = 0x02;
    std::memset(packet->data + 18, level, 512);
    packet->address.host = htonl(INADDR_LOOPBACK);
    return packet;
}

void BM_ArtNetDmxIn(benchmark::State& state) {
    CArtBenchEngine engine;
    CArtNetManager& node = *engine.GetArtNetManager();
    UDPpacket* packet = ArtBenchPacket(0x12, 7);
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
        node.HandleDmxDataPacket(packet);
        ++packet->data[12];
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
    SDLNet_FreePacket(packet);
}
BENCHMARK(BM_ArtNetDmxIn);

// Without an action manager: the monitor items are the work.
void BM_ArtNetOnClock256Fresh(benchmark::State& state) {
    CArtBenchEngine engine;
    const SNetworkContext context = ArtBenchContext(engine);
    CArtNetManager node(context);
    UDPpacket* packets[CBaseArtNetManager::c_input_universes];
    for (unsigned n = 0; n < CBaseArtNetManager::c_input_universes; ++n) {
        packets[n] = ArtBenchPacket(static_cast<unsigned char>(n), static_cast<unsigned char>(n));
    }
    unsigned char level = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++level;
        for (UDPpacket* packet : packets) {
            std::memset(packet->data + 18, level, 512);
            node.HandleDmxDataPacket(packet);
        }
        engine.DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
        node.OnClock(0.025f);
    }
    for (UDPpacket* packet : packets) {
        SDLNet_FreePacket(packet);
    }
}
BENCHMARK(BM_ArtNetOnClock256Fresh)->Unit(benchmark::kMicrosecond);

// With the engine's action manager: 64 universes whose 510 channels all
// change every frame, as a chase looks when the node hears its own output.
void BM_ArtNetOnClock64ChangedWithActions(benchmark::State& state) {
    CArtBenchEngine engine;
    const SNetworkContext context = ArtBenchContext(engine);
    CArtNetManager node(context);
    // The server stays off in benchmarks; only the managers are taken.
    node.SetManagers();
    UDPpacket* packets[kArtBenchUniverses];
    for (unsigned n = 0; n < kArtBenchUniverses; ++n) {
        packets[n] = ArtBenchPacket(static_cast<unsigned char>(n), 0);
    }
    unsigned char level = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++level;
        for (UDPpacket* packet : packets) {
            for (unsigned c = 0; c < 510; ++c) {
                packet->data[18 + c] = static_cast<unsigned char>(level + c);
            }
            node.HandleDmxDataPacket(packet);
        }
        engine.DrainToGui([](const CCmdMacro&) {});
        state.ResumeTiming();
        node.OnClock(0.025f);
    }
    for (UDPpacket* packet : packets) {
        SDLNet_FreePacket(packet);
    }
}
BENCHMARK(BM_ArtNetOnClock64ChangedWithActions)->Unit(benchmark::kMicrosecond);

void BM_ArtNetPass64(benchmark::State& state) {
    CArtBenchEngine engine;
    CUniverseManager& universes = *engine.GetUniverseManager();
    for (unsigned u = 0; u < kArtBenchUniverses; ++u) {
        CUniverse* universe = universes.Add(false);
        universe->SetArtNetEnabled(true);
        universe->SetArtNetIP(CIpAddress("127.0.0.1"));
        universe->SetArtNetSubUni(static_cast<unsigned char>(u));
        for (unsigned i = 0; i < CUniverse::c_channels; ++i) {
            universe->SetChannel(i, static_cast<unsigned char>(u + i));
        }
    }
    universes.OnClock(0.025f);
    engine.DrainToGui([](const CCmdMacro&) {});
    // The sink is never read: once its buffer is full the kernel drops
    // what arrives, as it would for a slow receiver.
    const int sink = ::socket(AF_INET, SOCK_DGRAM, 0);
    const uint16_t sink_port = BenchBindLoopback(sink);
    const uint16_t node_port = BenchFreePort();

    CBaseUdpServer::i_servers_allowed = true;
    const SNetworkContext context = ArtBenchContext(engine);
    CArtBenchNode node(context);
    node.SetPort(node_port);
    node.SetDestinationPort(sink_port);
    node.SetManagers();
    for (int i = 0; i < 200 && node.GetState() != udpRunning; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
        node.Pass();
    }
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
    node.SetEnabled(false);
    CBaseUdpServer::i_servers_allowed = false;
    ::close(sink);
}
BENCHMARK(BM_ArtNetPass64)->Unit(benchmark::kMicrosecond);

// A pass of 64 frames remembered, every copy found again as it comes back,
// then a frame of another program's, which searches the last second: the
// memory holds a second of 64 universes at 40 passes.
void BM_ArtNetOwnCopiesOfAPass(benchmark::State& state) {
    CSentDatagrams sent;
    std::vector<CFrameHandOver::SFrame> frames(kArtBenchUniverses);
    for (unsigned u = 0; u < kArtBenchUniverses; ++u) {
        frames[u].length = static_cast<uint16_t>(CArtNetManager::c_length_output);
        std::memset(frames[u].data, static_cast<int>(u), frames[u].length);
    }
    unsigned char foreign[CArtNetManager::c_length_output] = {};
    uint64_t tick = 1000;
    for (unsigned pass = 0; pass < 40; ++pass, tick += 25) {
        sent.Record(frames, tick);
    }
    uint64_t found = 0;
    const uint64_t before = g_allocations.load();
    for (auto _ : state) {
        for (CFrameHandOver::SFrame& frame : frames) {
            ++frame.data[12];
        }
        sent.Record(frames, tick);
        for (const CFrameHandOver::SFrame& frame : frames) {
            found += sent.Matches(frame.data, frame.length, tick) ? 1 : 0;
        }
        found += sent.Matches(foreign, sizeof foreign, tick) ? 1 : 0;
        tick += 25;
    }
    benchmark::DoNotOptimize(found);
    state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
}
BENCHMARK(BM_ArtNetOwnCopiesOfAPass)->Unit(benchmark::kMicrosecond);

} // namespace
