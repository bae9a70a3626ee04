// The OSC remote: one OSC message through the action manager with the
// remote's incoming actions and 10 user OSC lists of 50 actions, a fader bank
// page change with its feedback to one forward address, and the builders
// every engine root runs as it wires its managers, and the remote's clock
// step in a cycle with no OSC traffic.

#include "BenchShow.h"
#include "bench/AllocationCount.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/action/OscRemote.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/network/OscManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A message the remote answers with its last list's last action, a palette
// page button, so that every address is compared first; the button ends
// released, so that each run leaves the grid as it found it.
void BM_OscMessageThroughTheRemoteAndTenUserLists(benchmark::State& state) {
    SBenchShow show("");
    CActionManager& actions = *show.engine.GetActionManager();
    for (unsigned l = 0; l < 10; ++l) {
        CActionlist* list = actions.Add(asOsc, -1, true);
        for (unsigned a = 0; a < 50; ++a) {
            CActionTrigger trigger(attString, afChange);
            trigger.SetValue(CArg("/user/list" + std::to_string(l) + "/fader/" + std::to_string(a)));
            list->Add(tstUnknown, -1, true)->SetTrigger(trigger);
        }
    }
    CActionTrigger event(attString, afUp);
    event.SetValue(CArg(std::string("/palettes/button72")));
    const CArg value(false);
    actions.OnEvent(asOsc, event, value, 0);
    show.DrainGui();
    const uint64_t before = Allocations();
    for (auto _ : state) {
        actions.OnEvent(asOsc, event, value, 0);
    }
    state.counters["allocations"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OscMessageThroughTheRemoteAndTenUserLists)->Unit(benchmark::kMicrosecond);

// The datagrams waiting at `fd`.
unsigned Drain(int fd) {
    char buffer[4096];
    unsigned count = 0;
    while (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        ++count;
    }
    return count;
}

// Two fader banks whose playbacks run cuelists at levels that differ from
// page to page; the OSC server runs and forwards to a loopback socket.
void BM_FaderBankPageWithFeedback(benchmark::State& state) {
    SBenchShow show("");
    CEngine& engine = show.engine;
    CPlaybackManager& playbacks = *engine.GetPlaybackManager();
    playbacks.Clear();
    playbacks.Add(ptFader, -1, false);
    for (unsigned n = 0; n < 16; ++n) {
        CCuelist* list = engine.GetCueManager()->Add("List " + std::to_string(n), -1, true);
        list->AddCue(0, false, true);
        CPlayback* playback = playbacks.GetItemPlayback(ptFader, n);
        playback->Assign(list);
        playback->SetIntensity(n < 8 ? 0.25f : 0.75f);
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size);
    int buffer = 1 << 22;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    COptions& options = *engine.GetOptions();
    options.AddForwardOsc();
    options.SetOutputIpOsc(options.GetCountForwardOsc() - 1,
                           CIpAddress("127.0.0.1:" + std::to_string(ntohs(local.sin_port))));
    COscManager& osc = *engine.GetOscManager();
    CBaseUdpServer::i_servers_allowed = true;
    {
        // A port free a moment ago.
        const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof any;
        ::bind(probe, reinterpret_cast<sockaddr*>(&any), sizeof any);
        getsockname(probe, reinterpret_cast<sockaddr*>(&any), &length);
        ::close(probe);
        osc.SetPort(ntohs(any.sin_port));
    }
    osc.SetEnabled(true);
    for (int i = 0; i < 400 && osc.GetState() != udpRunning; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    CBaseUdpServer::i_servers_allowed = false;
    CDashboardBank& bank = *engine.GetDashboardBankFader();
    bank.SetPage(0);
    show.DrainGui();
    Drain(fd);
    unsigned page = 0;
    unsigned datagrams = 0;
    for (auto _ : state) {
        page = 1 - page;
        bank.SetPage(page);
        state.PauseTiming();
        show.DrainGui();
        datagrams += Drain(fd);
        state.ResumeTiming();
    }
    state.counters["datagrams"] = static_cast<double>(datagrams) / static_cast<double>(state.iterations());
    osc.SetEnabled(false);
    ::close(fd);
}
BENCHMARK(BM_FaderBankPageWithFeedback)->Unit(benchmark::kMicrosecond);

// The engine root's remote after one message: its pulse is over before the
// timing starts, so each step is an idle cycle's.
void BM_RemoteIdleClock(benchmark::State& state) {
    SBenchShow show("");
    COscRemote& remote = *show.engine.GetOscRemote();
    CActionTrigger event(attString, afChange);
    event.SetValue(CArg(std::string("/dashboard/master/intensity")));
    remote.OnEvent(asOsc, event, CArg(1.0f));
    for (unsigned i = 0; i < 100; ++i) {
        remote.OnClock(0.025f);
    }
    show.DrainGui();
    for (auto _ : state) {
        remote.OnClock(0.025f);
    }
}
BENCHMARK(BM_RemoteIdleClock)->Unit(benchmark::kMicrosecond);

void BM_RemoteBuilders(benchmark::State& state) {
    SBenchShow show("");
    COscRemote remote(show.engine.GetActionContext());
    for (auto _ : state) {
        remote.SetManagers();
        state.PauseTiming();
        remote.ClearManagers();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoteBuilders)->Unit(benchmark::kMicrosecond);

} // namespace
