#pragma once

#include "base/IpAddress.h"
#include "engine/network/BaseUdpServer.h"

#include <functional>
#include <mutex>
#include <string>

// The UDP socket of the device-side link client (device/Client.h): a UDP
// server that hands every datagram as text to a callback and sends text
// datagrams with a terminating zero.
class CSocket : public CBaseUdpServer {
public:
    using TCallback = std::function<void(const std::string& text, const CIpAddress& from)>;

    // The bind address that stands for none.
    static constexpr const char* c_no_bind_address = "255.255.255.255";

    // Not enabled, no port, no callback.
    CSocket();
    // Enabled on the port.
    explicit CSocket(unsigned int port);
    ~CSocket() override;

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    // The address the server reports as its own; set before enabling.
    void Connect(const std::string& address) { m_bind_address = address; }
    void Disconnect() { m_bind_address = c_no_bind_address; }

    // The callback runs on the server's thread.
    void SetCallback(const TCallback& callback);

    // Sends the text and a terminating zero, only while running and only when
    // the datagram fits the server's packet; true when it was sent.
    virtual bool Transmit(const CIpAddress& to, const std::string& text);

protected:
    // The datagram's bytes as text, and the sender with its port in host order.
    void HandleIncomming(UDPpacket* packet) override;

private:
    // The server's thread calls it while the owner may replace it.
    std::mutex m_callback_lock;
    TCallback m_callback;
};
