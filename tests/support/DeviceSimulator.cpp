/*
 * Serves the simulated devices from one thread, which polls their sockets, passes arriving
 * datagrams to the device they were sent to and lets devices send replies that have come due.
 * Adding a device takes the lock only to append it, then wakes the thread through an eventfd.
 * Devices are removed only by the destructor, so the pointers handed out and those the thread uses
 * outside the lock stay valid until then.
 */
#include "DeviceSimulator.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// Loopback is 127.0.0.0/8.
constexpr uint32_t c_sim_loopback_net = 0x7F000000u;
constexpr uint32_t c_sim_loopback_mask = 0xFF000000u;
// Longest wait of the thread while a delayed reply is pending, and otherwise.
constexpr int c_sim_pending_wait_ms = 2;
constexpr int c_sim_idle_wait_ms = 100;

} // namespace

CDeviceSimulator::CDeviceSimulator() : m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    m_thread = std::thread([this] { Run(); });
}

CDeviceSimulator::~CDeviceSimulator() {
    // The order matters: the flag is set before the wake so the woken loop sees it, and the thread
    // has ended before its devices are destroyed.
    m_quit = true;
    Wake();
    m_thread.join();
    m_devices.clear();
    if (m_wake >= 0) {
        ::close(m_wake);
    }
}

CSimDevice* CDeviceSimulator::AddDevice(unsigned type, const std::string& address) {
    CIpAddress at;
    if (!at.Parse(address) || (at.GetIp() & c_sim_loopback_mask) != c_sim_loopback_net) {
        return nullptr;
    }
    const int fd = CSimDevice::BindFreePort(at);
    if (fd < 0) {
        return nullptr;
    }
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size);
    at.SetPort(ntohs(bound.sin_port));
    auto device = std::make_unique<CSimDevice>(type, fd, at);
    CSimDevice* added = device.get();
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_devices.push_back(std::move(device));
    }
    // Without this the new socket could go unwatched until the current poll times out, up to 100
    // ms.
    Wake();
    return added;
}

unsigned CDeviceSimulator::GetCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<unsigned>(m_devices.size());
}

CSimDevice* CDeviceSimulator::GetDevice(unsigned index) const {
    std::lock_guard<std::mutex> lock(m_lock);
    return index < m_devices.size() ? m_devices[index].get() : nullptr;
}

void CDeviceSimulator::Wake() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
}

void CDeviceSimulator::Run() {
    std::vector<uint8_t> buffer(65536);
    while (!m_quit) {
        std::vector<pollfd> fds{{m_wake, POLLIN, 0}};
        std::vector<CSimDevice*> devices;
        bool pending = false;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            for (const auto& device : m_devices) {
                fds.push_back({device->GetSocket(), POLLIN, 0});
                devices.push_back(device.get());
                pending = pending || device->HasPending();
            }
        }
        ::poll(fds.data(), fds.size(), pending ? c_sim_pending_wait_ms : c_sim_idle_wait_ms);
        if ((fds[0].revents & POLLIN) != 0) {
            // Reading resets the eventfd counter; left unread, it would make each later poll
            // return at once.
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = ::read(m_wake, &count, sizeof count);
        }
        for (std::size_t i = 0; i < devices.size(); ++i) {
            // Entry 0 is the wake descriptor, so device i has entry i + 1.
            if ((fds[i + 1].revents & POLLIN) == 0) {
                continue;
            }
            // Every datagram waiting on the socket, in arrival order.
            while (true) {
                sockaddr_in from{};
                socklen_t size = sizeof from;
                const ssize_t got = ::recvfrom(devices[i]->GetSocket(), buffer.data(), buffer.size(), 0,
                                               reinterpret_cast<sockaddr*>(&from), &size);
                // Only a negative result ends the loop, so the socket must not block; an empty
                // datagram gives 0 and is still delivered.
                if (got < 0) {
                    break;
                }
                devices[i]->OnDatagram(buffer.data(), static_cast<std::size_t>(got), from);
            }
        }
        const auto now = std::chrono::steady_clock::now();
        // Done every round, as a delayed reply falls due without any traffic.
        for (CSimDevice* device : devices) {
            device->SendDue(now);
        }
    }
}
