#include "DeviceSimulator.h"

#include "base/Base64.h"
#include "engine/dashboard/DashboardDisplayStack.h"
#include "engine/device/BaseCore.h"
#include "engine/device/BaseUpgradeThread.h"
#include "engine/device/TcpConnection.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The longest piece of engine-thread work under three faults, each of which
// the engine meets inside one 25 ms cycle: a firmware upgrade asked for right
// after an aborted one, a link peer that stops reading, and a display window
// stack that a long show keeps pushing onto. Each iteration's time is its
// longest step; the counter "longest_ms" is the longest of all iterations.

namespace {

using DeviceStallClock = std::chrono::steady_clock;

double DeviceStallMs(DeviceStallClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// ---------------------------------------------------------------------------
// Upgrade after an abort

class CDeviceStallCore : public CBaseCore {
public:
    CDeviceStallCore() : CBaseCore(dtVennix3) {}
};

// A descriptor with an image of the size of a shipped firmware.
std::string DeviceStallDescriptor() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/bench-stall-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    std::vector<unsigned char> image(2u << 20);
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<unsigned char>(i * 131 + (i >> 8));
    }
    const std::string path = pattern + "/descriptor.xml";
    std::ofstream(path, std::ios::binary)
        << "<?xml version=\"1.0\"?>\n<firmware>" << CBase64::Encode(image) << "</firmware>\n";
    return path;
}

// The device stops answering during the upload, the user aborts and asks
// again: the step timed is the abort and the new Upgrade, as the engine runs
// them.
void DeviceStallUpgradeAfterAbort(benchmark::State& state) {
    const std::string path = DeviceStallDescriptor();
    CDeviceSimulator simulator;
    CSimDevice* device = simulator.AddDevice(dtVennix3);
    CSimFaults silent;
    silent.silent = true;
    if (path.empty() || device == nullptr || !device->SetFaults(silent)) {
        state.SkipWithError("no descriptor or simulated device");
        return;
    }
    const CDeviceStallCore core;
    double longest = 0.0;
    for (auto _ : state) {
        CBaseUpgradeThread uploader(dtVennix3, device->GetAddress());
        device->ClearReceived();
        uploader.Upgrade(path, core);
        // The thread waits for an answer that does not come.
        device->WaitForReceived(1, std::chrono::seconds(10));
        const auto start = DeviceStallClock::now();
        uploader.SetState(fsIdle);
        uploader.Upgrade(path, core);
        const double step = DeviceStallMs(DeviceStallClock::now() - start);
        state.SetIterationTime(step / 1000.0);
        longest = std::max(longest, step);
    }
    state.counters["longest_ms"] = longest;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(DeviceStallUpgradeAfterAbort)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// A link peer that stops reading

// A listener on 127.0.0.1 and the one connection it accepts, which never reads.
class CDeviceStallPeer {
public:
    CDeviceStallPeer() : m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof local;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
            ::listen(m_listener, 1) == 0 && getsockname(m_listener, reinterpret_cast<sockaddr*>(&local), &size) == 0) {
            m_port = ntohs(local.sin_port);
        }
    }
    ~CDeviceStallPeer() {
        Reset();
        ::close(m_listener);
    }
    CDeviceStallPeer(const CDeviceStallPeer&) = delete;
    CDeviceStallPeer& operator=(const CDeviceStallPeer&) = delete;

    uint16_t Port() const { return m_port; }
    bool Accept() {
        pollfd wait{m_listener, POLLIN, 0};
        if (::poll(&wait, 1, 5000) <= 0) {
            return false;
        }
        m_peer = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        return m_peer >= 0;
    }
    // Ends the connection with a reset, which ends any send blocked on it.
    void Reset() {
        if (const int peer = m_peer.exchange(-1); peer >= 0) {
            const linger hard{1, 0};
            setsockopt(peer, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            ::close(peer);
        }
    }

private:
    int m_listener;
    std::atomic<int> m_peer{-1};
    uint16_t m_port = 0;
};

// One 1 MiB send a cycle, as many as the argument says or until the link is
// dropped (at 32 MiB waiting), then the connection destroyed. A destructor
// still waiting after 2 s is let go by resetting the peer, so that 2000 ms
// stands for "blocked for good". "send_ms" and "destroy_ms" are the longest
// of each kind.
void DeviceStallTcpPeerStopsReading(benchmark::State& state) {
    const std::vector<unsigned char> piece(1u << 20, 0x5A);
    double longest = 0.0;
    double longestSend = 0.0;
    double longestDestroy = 0.0;
    for (auto _ : state) {
        CDeviceStallPeer peer;
        CIpAddress address = CIpAddress::c_local_host;
        address.SetPort(peer.Port());
        auto connection = std::make_unique<CTcpConnection>(address);
        // The connect completes on the connection's thread.
        const auto connectBy = DeviceStallClock::now() + std::chrono::seconds(5);
        while (connection->IsConnecting() && DeviceStallClock::now() < connectBy) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!connection->IsConnected() || !peer.Accept()) {
            state.SkipWithError("no loopback connection");
            return;
        }
        for (int64_t sent = 0; sent < state.range(0) && connection->IsConnected(); ++sent) {
            const auto start = DeviceStallClock::now();
            connection->Send(piece);
            longestSend = std::max(longestSend, DeviceStallMs(DeviceStallClock::now() - start));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::atomic<bool> destroyed{false};
        std::thread watchdog([&] {
            const auto end = DeviceStallClock::now() + std::chrono::seconds(2);
            while (!destroyed && DeviceStallClock::now() < end) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            peer.Reset();
        });
        const auto start = DeviceStallClock::now();
        connection.reset();
        const double destroy = DeviceStallMs(DeviceStallClock::now() - start);
        destroyed = true;
        watchdog.join();
        longestDestroy = std::max(longestDestroy, destroy);
        const double step = std::max(longestSend, destroy);
        state.SetIterationTime(step / 1000.0);
        longest = std::max(longest, step);
    }
    state.counters["longest_ms"] = longest;
    state.counters["send_ms"] = longestSend;
    state.counters["destroy_ms"] = longestDestroy;
}
BENCHMARK(DeviceStallTcpPeerStopsReading)
    ->Arg(24)
    ->Arg(48)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// A deep window stack

// A show that opens the group and palette windows in turn a million times,
// one a cycle, and then switches the view, which replaces the stack.
void DeviceStallDeepWindowStack(benchmark::State& state) {
    constexpr int c_opened = 1000000;
    double longest = 0.0;
    std::size_t depth = 0;
    for (auto _ : state) {
        auto stack = std::make_unique<CDashboardDisplayStack>();
        double step = 0.0;
        for (int i = 0; i < c_opened; ++i) {
            const auto start = DeviceStallClock::now();
            stack->Add(i % 2 == 0 ? ddwGroup : ddwPalette);
            step = std::max(step, DeviceStallMs(DeviceStallClock::now() - start));
        }
        depth = stack->GetCount();
        const auto start = DeviceStallClock::now();
        stack->Set(ddwOperatorView);
        step = std::max(step, DeviceStallMs(DeviceStallClock::now() - start));
        state.SetIterationTime(step / 1000.0);
        longest = std::max(longest, step);
    }
    state.counters["longest_ms"] = longest;
    state.counters["depth"] = static_cast<double>(depth);
}
BENCHMARK(DeviceStallDeepWindowStack)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
