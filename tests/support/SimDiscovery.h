#pragma once

#include "DeviceSimulator.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// The identify responder of the simulated devices: a UDP port that answers
// each "orvel_identify" request with one XML reply per simulated device,
// each sent from that device's own address and command port, naming its
// "ip", "port", "version" and device-type label. Bound to 127.0.0.1, or to
// every address where a test sends to 255.255.255.255 (inside the test
// namespace only). Not part of the program.
class CSimDiscovery {
public:
    static constexpr const char* c_request = "orvel_identify";

    CSimDiscovery(CDeviceSimulator& simulator, bool allAddresses = false);
    // Stops the thread and closes the port.
    ~CSimDiscovery();
    CSimDiscovery(const CSimDiscovery&) = delete;
    CSimDiscovery& operator=(const CSimDiscovery&) = delete;

    bool IsOpen() const { return m_socket >= 0; }
    uint16_t GetPort() const { return m_port; }

    // The label and version a device announces; by default the first label
    // the program accepts for its type and "1.2.3".
    void SetReply(const CSimDevice* device, const std::string& label, const std::string& version);
    // Any text in place of the device's reply, sent as it is.
    void SetReplyText(const CSimDevice* device, const std::string& text);
    // The reply a device sends now.
    std::string GetReplyText(const CSimDevice* device) const;
    static std::string DefaultLabel(unsigned type);

    // Identify requests received (exact requests only), and other datagrams.
    size_t GetRequestCount() const;
    size_t GetOtherCount() const;
    bool WaitForRequests(size_t count, std::chrono::milliseconds timeout) const;

private:
    struct CReply {
        std::string label;
        std::string version = "1.2.3";
        std::string text;
    };

    void Run();
    void Answer(const CIpAddress& to);

    CDeviceSimulator& m_simulator;
    int m_socket = -1;
    uint16_t m_port = 0;
    mutable std::mutex m_lock;
    mutable std::condition_variable m_arrived;
    std::map<const CSimDevice*, CReply> m_replies;
    size_t m_requests = 0;
    size_t m_others = 0;
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};
