#include "DeviceSimulator.h"
#include "SimNetSettingsScope.h"

#include "base/Base64.h"
#include "engine/device/BaseCore.h"
#include "engine/device/BaseUpgradeThread.h"
#include "engine/device/Core.h"
#include "engine/device/DeviceContext.h"
#include "engine/device/Dumper.h"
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
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The longest engine-thread step of the device area under the situations
// that used to hold up a cycle: a link peer that does not answer its
// connect, a large firmware file, a show that dumps for a day, orders given
// before a device's link is open, and a device that goes silent during a
// firmware upload. Each iteration's time is its longest step; "longest_ms"
// is the longest of all. A cycle lasts 25 ms.

namespace {

using DeviceCycleClock = std::chrono::steady_clock;

double DeviceCycleMs(DeviceCycleClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Times one step and keeps the longest.
class CDeviceCycleSteps {
public:
    template <class TStep> void Step(TStep&& step) {
        const auto start = DeviceCycleClock::now();
        step();
        m_longest = std::max(m_longest, DeviceCycleMs(DeviceCycleClock::now() - start));
    }
    double Longest() const { return m_longest; }

private:
    double m_longest = 0.0;
};

// ---------------------------------------------------------------------------
// A connect nobody answers yet

// A listener on 127.0.0.1 whose backlog of 0 one connection fills: the
// system leaves further connects unanswered until that one is accepted.
class CDeviceCycleFullListener {
public:
    CDeviceCycleFullListener() : m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof local;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            ::listen(m_listener, 0) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&local), &size) != 0) {
            return;
        }
        m_port = ntohs(local.sin_port);
        m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(m_filler, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            m_port = 0;
        }
    }
    ~CDeviceCycleFullListener() {
        for (const int socket : m_accepted) {
            ::close(socket);
        }
        ::close(m_filler);
        ::close(m_listener);
    }
    CDeviceCycleFullListener(const CDeviceCycleFullListener&) = delete;
    CDeviceCycleFullListener& operator=(const CDeviceCycleFullListener&) = delete;

    uint16_t Port() const { return m_port; }
    // Takes what waits within the time, which makes room for the next one.
    void Drain(int timeoutMs) {
        pollfd wait{m_listener, POLLIN, 0};
        while (::poll(&wait, 1, timeoutMs) > 0) {
            m_accepted.push_back(::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC));
            timeoutMs = 0;
        }
    }

private:
    int m_listener;
    int m_filler = -1;
    uint16_t m_port = 0;
    std::vector<int> m_accepted;
};

// The step is the making of a connection to a peer that answers only once
// its backlog is taken, 200 ms later.
void DeviceCycleConnectUnanswered(benchmark::State& state) {
    double longest = 0.0;
    for (auto _ : state) {
        CDeviceCycleFullListener listener;
        if (listener.Port() == 0) {
            state.SkipWithError("no loopback listener");
            return;
        }
        std::thread drain([&listener] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            listener.Drain(0);
            // The connect's own, once the system answers it again.
            listener.Drain(5000);
        });
        CIpAddress peer = CIpAddress::c_local_host;
        peer.SetPort(listener.Port());
        CDeviceCycleSteps steps;
        std::unique_ptr<CTcpConnection> connection;
        steps.Step([&] { connection = std::make_unique<CTcpConnection>(peer); });
        drain.join();
        steps.Step([&] { connection.reset(); });
        state.SetIterationTime(steps.Longest() / 1000.0);
        longest = std::max(longest, steps.Longest());
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(DeviceCycleConnectUnanswered)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// A large firmware file

std::filesystem::path DeviceCycleFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/bench-cycle-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

// A descriptor of an image of the size given, without a digest.
std::filesystem::path DeviceCycleDescriptor(const std::filesystem::path& folder, std::size_t size) {
    std::vector<unsigned char> image(size);
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<unsigned char>(i * 131 + (i >> 8));
    }
    const std::filesystem::path path = folder / "descriptor.xml";
    std::ofstream(path, std::ios::binary)
        << "<?xml version=\"1.0\"?>\n<firmware format=\"1.0.0\">" << CBase64::Encode(image) << "</firmware>\n";
    return path;
}

CCoreCommand DeviceCycleReady() {
    CCoreCommand ready;
    ready.type = dcFirmwarePrepare;
    const float done = 1.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &done, sizeof bits);
    ready.SetUnsigned(bits);
    return ready;
}

// The steps are the upgrade order, the device's readiness and the cycles in
// between, until the image's blocks are queued.
void DeviceCycleFirmwareFile(benchmark::State& state) {
    const std::filesystem::path folder = DeviceCycleFolder();
    const std::filesystem::path path =
        folder.empty() ? folder : DeviceCycleDescriptor(folder, static_cast<std::size_t>(state.range(0)) << 20);
    double longest = 0.0;
    for (auto _ : state) {
        CCore core(nullptr, nullptr, CIpAddress("127.0.0.1:9"), dtVennix2);
        core.SetVersionProtocol(CVersion(0, 4, 0));
        CDeviceCycleSteps steps;
        const auto cycleUntil = [&](TCoreState wanted) {
            const auto end = DeviceCycleClock::now() + std::chrono::seconds(20);
            while (core.GetState() != wanted && DeviceCycleClock::now() < end) {
                steps.Step([&] { core.OnClock(0.025f); });
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return core.GetState() == wanted;
        };
        steps.Step([&] { core.Upgrade(path); });
        if (!cycleUntil(dsUpgradePrepare)) {
            state.SkipWithError("the upgrade did not start");
            break;
        }
        core.ClearOutgoingData();
        steps.Step([&] { core.ParseIncomingData(DeviceCycleReady()); });
        if (!cycleUntil(dsUpload)) {
            state.SkipWithError("the upload did not start");
            break;
        }
        state.SetIterationTime(steps.Longest() / 1000.0);
        longest = std::max(longest, steps.Longest());
        state.counters["blocks"] = static_cast<double>(core.GetNumberOfOutgoingCommands());
    }
    state.counters["longest_ms"] = longest;
    std::filesystem::remove_all(folder);
}
BENCHMARK(DeviceCycleFirmwareFile)->Arg(2)->Arg(16)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// A day of dumps

// A show that asks for a recording every cycle for 29 hours (4 Mi requests,
// refused, so that each only is kept); the step is one request.
void DeviceCycleDumperStarts(benchmark::State& state) {
    double longest = 0.0;
    for (auto _ : state) {
        const SDeviceContext context;
        auto dumper = std::make_unique<CDumper>(context);
        CDeviceCycleSteps steps;
        for (int64_t i = 0; i < state.range(0); ++i) {
            steps.Step([&] { dumper->Start(-1, static_cast<int>(i), TPlaybackType{}); });
        }
        state.counters["kept"] = static_cast<double>(dumper->GetStarts().size());
        steps.Step([&] { dumper.reset(); });
        state.SetIterationTime(steps.Longest() / 1000.0);
        longest = std::max(longest, steps.Longest());
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(DeviceCycleDumperStarts)->Arg(1 << 22)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// Orders before the link opens

// A device object whose link opens only when asked, as right after its making.
class CDeviceCycleLateLink : public CCore {
public:
    explicit CDeviceCycleLateLink(const CIpAddress& address) : CCore(nullptr, nullptr, address, dtVennix2) {}
    ~CDeviceCycleLateLink() override { StopLink(); }
    CDeviceCycleLateLink(const CDeviceCycleLateLink&) = delete;
    CDeviceCycleLateLink& operator=(const CDeviceCycleLateLink&) = delete;
    void Open() { StartLink("BenchCoreThread"); }
};

// Three address orders to a device that has not answered, then the link
// opens; the steps are the orders and the cycles until they arrived (or two
// seconds passed). "arrived" counts the orders the device received.
void DeviceCycleOrdersBeforeOpen(benchmark::State& state) {
    CDeviceSimulator simulator;
    CSimDevice* device = simulator.AddDevice(dtVennix2);
    CSimFaults silent;
    silent.silent = true;
    if (device == nullptr || !device->SetFaults(silent)) {
        state.SkipWithError("no simulated device");
        return;
    }
    const CSimNetSettingsScope scope(*device);
    constexpr int c_orders = 3;
    double longest = 0.0;
    std::size_t arrived = 0;
    for (auto _ : state) {
        device->ClearReceived();
        CDeviceCycleLateLink core(device->GetAddress());
        CDeviceCycleSteps steps;
        for (int i = 0; i < c_orders; ++i) {
            CIpAddress wanted("127.0.2." + std::to_string(i + 1));
            steps.Step([&] { core.AddSetIpCommand(wanted); });
        }
        core.Open();
        const auto count = [&] {
            const std::vector<CSimReceived> received = device->GetReceived();
            return static_cast<std::size_t>(std::count_if(received.begin(), received.end(), [](const CSimReceived& r) {
                return r.datagram.type == dcSetIpBroadcasted;
            }));
        };
        const auto end = DeviceCycleClock::now() + std::chrono::seconds(2);
        while (count() < c_orders && DeviceCycleClock::now() < end) {
            steps.Step([&] { core.OnClock(0.025f); });
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        arrived = count();
        state.SetIterationTime(steps.Longest() / 1000.0);
        longest = std::max(longest, steps.Longest());
    }
    state.counters["longest_ms"] = longest;
    state.counters["arrived"] = static_cast<double>(arrived);
}
BENCHMARK(DeviceCycleOrdersBeforeOpen)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// A device silent during an upload

class CDeviceCycleRecord : public CBaseCore {
public:
    CDeviceCycleRecord() : CBaseCore(dtVennix3) {}
};

// The upload starts and the device never answers; the steps are the start
// and the cycles' reading of the upload's state, up to 15 s. "ended_s" is
// when the upload gave up, 0 when it did not.
void DeviceCycleSilentUpload(benchmark::State& state) {
    const std::filesystem::path folder = DeviceCycleFolder();
    const std::filesystem::path path = folder.empty() ? folder : DeviceCycleDescriptor(folder, 64u << 10);
    CDeviceSimulator simulator;
    CSimDevice* device = simulator.AddDevice(dtVennix3);
    CSimFaults silent;
    silent.silent = true;
    if (path.empty() || device == nullptr || !device->SetFaults(silent)) {
        state.SkipWithError("no descriptor or simulated device");
        return;
    }
    const CDeviceCycleRecord record;
    double longest = 0.0;
    double ended = 0.0;
    for (auto _ : state) {
        CBaseUpgradeThread uploader(dtVennix3, device->GetAddress());
        CDeviceCycleSteps steps;
        const auto start = DeviceCycleClock::now();
        steps.Step([&] { uploader.Upgrade(path.string(), record); });
        TCoreState link = dsUpgradePrepare;
        ended = 0.0;
        while (DeviceCycleClock::now() - start < std::chrono::seconds(15)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            TFirmwareState upload = fsIdle;
            steps.Step([&] {
                upload = uploader.GetState();
                link = CBaseUpgradeThread::LinkStateFor(upload, link);
                benchmark::DoNotOptimize(uploader.GetProgress());
            });
            if (upload == fsIdle) {
                ended = DeviceCycleMs(DeviceCycleClock::now() - start) / 1000.0;
                break;
            }
        }
        uploader.SetState(fsIdle);
        state.SetIterationTime(steps.Longest() / 1000.0);
        longest = std::max(longest, steps.Longest());
    }
    state.counters["longest_ms"] = longest;
    state.counters["ended_s"] = ended;
    std::filesystem::remove_all(folder);
}
BENCHMARK(DeviceCycleSilentUpload)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
