#pragma once

#include "SimDatagram.h"

#include "base/IpAddress.h"

#include <netinet/in.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// One datagram a simulated device received, with its sender.
struct CSimReceived {
    std::vector<uint8_t> bytes;
    CIpAddress source;
    // False for a datagram below 5 bytes, which carries nothing.
    bool valid = false;
    CSimDatagram datagram;
};

// What a simulated device does wrong, changed at any time by the test.
struct CSimFaults {
    // The next n requests get no reply (they are still logged).
    unsigned drop_next = 0;
    // No request gets a reply.
    bool silent = false;
    // Each reply leaves this much later.
    std::chrono::milliseconds delay{0};
    // From 0 to 255: the reply's length byte says this instead.
    int length_byte = -1;
    // From 0 up: the reply datagram is cut to this many bytes.
    int truncate_to = -1;
    // Above the reply's size: filler bytes up to this size (at most 2048).
    std::size_t oversize_to = 0;
    // Replies leave from a second port of the device's address.
    bool from_other_port = false;
    // Not empty: replies leave from this loopback address instead.
    std::string from_address;
};

// One simulated device: a command port on its own loopback address that
// answers each request to the request's sender. A get is answered with the
// value from the device's property table, a set stores its value and echoes
// its payload, anything else is echoed; 182 DMX datagrams are captured and
// never answered. A handler set for a command replaces that answer, which is
// how device behaviour beyond the property table is added.
class CSimDevice {
public:
    // Fills in the replies to one request; none is a valid answer.
    using THandler =
        std::function<void(CSimDevice& device, const CSimDatagram& request, std::vector<CSimDatagram>& replies)>;

    static constexpr std::size_t c_max_datagram = 2048;

    // A non-blocking UDP socket on a free port of that address; -1 when it
    // cannot be bound.
    static int BindFreePort(const CIpAddress& address);

    // Takes over the bound socket; the simulator builds devices.
    CSimDevice(unsigned type, int socket, const CIpAddress& address);
    ~CSimDevice();
    CSimDevice(const CSimDevice&) = delete;
    CSimDevice& operator=(const CSimDevice&) = delete;

    unsigned GetType() const { return m_type; }
    // Address and command port.
    CIpAddress GetAddress() const { return m_address; }

    // Property table: values by get command and first index. A set command
    // of a known pair stores under its get command.
    void SetProperty(uint16_t getCommand, uint16_t index1, const CSimPayload& value);
    bool GetProperty(uint16_t getCommand, uint16_t index1, CSimPayload& value) const;
    void AddPropertyPair(uint16_t getCommand, uint16_t setCommand);
    void SetHandler(uint16_t command, THandler handler);

    // Other sockets the faults need are opened here; false when one cannot be.
    bool SetFaults(const CSimFaults& faults);
    CSimFaults GetFaults() const;

    // Everything received, in arrival order.
    std::vector<CSimReceived> GetReceived() const;
    std::size_t GetReceivedCount() const;
    void ClearReceived();
    // Wait until at least count datagrams are logged; false after the time-out.
    bool WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const;
    // Wait until a logged datagram matches; the first match is copied out.
    bool WaitFor(const std::function<bool(const CSimReceived&)>& match, std::chrono::milliseconds timeout,
                 CSimReceived* found = nullptr) const;
    // The last levels captured for a DMX output.
    bool GetUniverse(uint16_t index, std::vector<uint8_t>& levels) const;
    // Replies sent so far (unsolicited ones included).
    std::size_t GetSentCount() const;

    // Sends any bytes from the command port: unsolicited replies, text datagrams.
    bool SendTo(const CIpAddress& to, const std::vector<uint8_t>& datagram);
    // An unsolicited reply to whoever sent the last request; false before any.
    bool Push(const CSimDatagram& reply);
    CIpAddress GetLastSender() const;

    // Answers 205 OrvelDiscover with that identity.
    void SetIdentity(const CSimIdentity& identity);
    // The master the device follows: 219 without payload makes the sender its
    // master, 219 with six zero bytes clears it, 218 answers it; both answer
    // with the master as a 6-byte address.
    void EnableMaster();
    CIpAddress GetMaster() const;

    // Simulator thread: one datagram arrived; and the delayed replies now due.
    void OnDatagram(const uint8_t* bytes, std::size_t size, const sockaddr_in& from);
    void SendDue(std::chrono::steady_clock::time_point now);
    bool HasPending() const;
    int GetSocket() const { return m_socket; }

private:
    struct CPending {
        std::chrono::steady_clock::time_point due;
        int socket;
        sockaddr_in to;
        std::vector<uint8_t> bytes;
    };

    void Answer(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    uint16_t GetFor(uint16_t command) const;
    bool IsSet(uint16_t command) const;
    std::vector<uint8_t> Distort(std::vector<uint8_t> bytes) const;
    int GetReplySocket() const;
    void SendDueLocked(std::chrono::steady_clock::time_point now);
    bool Send(int socket, const sockaddr_in& to, const std::vector<uint8_t>& bytes);

    const unsigned m_type;
    const int m_socket;
    const CIpAddress m_address;
    int m_other_port_socket = -1;
    int m_other_address_socket = -1;
    std::string m_other_address;

    // Recursive: handlers run under it and may use the device's own calls.
    mutable std::recursive_mutex m_lock;
    mutable std::condition_variable_any m_arrived;
    std::map<std::pair<uint16_t, uint16_t>, CSimPayload> m_properties;
    // Set command to get command.
    std::map<uint16_t, uint16_t> m_pairs;
    std::map<uint16_t, THandler> m_handlers;
    CSimFaults m_faults;
    std::vector<CSimReceived> m_received;
    std::map<uint16_t, std::vector<uint8_t>> m_universes;
    std::vector<CPending> m_pending;
    std::size_t m_sent = 0;
    CIpAddress m_last_sender;
    bool m_has_sender = false;
    CIpAddress m_master;
};
