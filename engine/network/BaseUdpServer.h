#pragma once

#include "engine/network/FrameHandOver.h"
#include "engine/network/SentDatagrams.h"

#include <SDL_net.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

class COptions;

enum TUdpState : uint8_t {
    udpOpening = 0,
    udpRunning = 1,
    udpStopping = 2,
    udpReopen = 3,
    udpClosed = 4,
    udpFailed = 5,
};

// Base of every UDP service of the engine: one socket bound to a port on all
// local interfaces, which it also sends from, and one thread that opens it,
// hands each datagram to HandleIncomming, calls OnTimer once per update period and closes it again.
// The hooks run on that thread only and see SDL_net's packet layout (address
// and port in network order).
class CBaseUdpServer {
public:
    // Capacity of the receive packet; a longer datagram is cut to it.
    static constexpr uint16_t c_max_packet_size = 2048;
    // At most this many datagrams per wake-up, so that a flood holds back
    // neither the timer nor a stop.
    static constexpr unsigned c_max_packets_per_wake = 100;
    // After a requested run the timer runs on its own only this many periods
    // later: a requester that keeps its pace is never doubled, one that
    // stalls is stood in for.
    static constexpr unsigned c_request_grace_periods = 2;

    // False keeps every server from opening: tests that build engine roots in
    // many places switch it off and turn it on around the servers they start.
    static std::atomic<bool> i_servers_allowed;

    CBaseUdpServer();
    // Stops the thread; a derived class stops it first in its own destructor.
    virtual ~CBaseUdpServer();
    CBaseUdpServer(const CBaseUdpServer&) = delete;
    CBaseUdpServer& operator=(const CBaseUdpServer&) = delete;

    // Ignored for 0 and the current port; a running server reopens on it.
    virtual void SetPort(unsigned short port);
    unsigned short GetPort() const { return m_port.load(); }

    // True starts the thread unless one exists; false stops it and waits.
    void SetEnabled(bool enabled);
    bool GetEnabled() const { return m_thread.joinable(); }

    // The period becomes 1000 / hertz ms; 0 and an unchanged result are ignored.
    void SetUpdateRate(unsigned short hertz);
    unsigned short GetUpdatePeriod() const { return m_update_period; }

    TUdpState GetState() const { return m_state.load(); }
    // Values above 5 and the current state are ignored; closed and failed
    // forget the own address.
    void SetState(TUdpState state);

    // The own address in host order; 0xFFFFFFFF while not running.
    uint32_t GetIP() const;
    // The bind address, or the first local address when none is set.
    std::string GetIpToBindTo() const;
    int GetSocket() const { return m_socket; }

    // Any thread: sends the packet's data from the server's port to the
    // address in the packet; the number of destinations reached (0 or 1).
    int SendPacket(UDPpacket* packet) const;
    // Server thread: sends the frames, in order, with as few system calls as
    // the system allows; a frame that cannot be sent is skipped as SendPacket
    // would fail it. The number sent.
    unsigned SendFrames(std::span<const CFrameHandOver::SFrame> frames) const;
    // Server thread. True, for a server that drops its own datagrams, for
    // one of them come back: from its port, from an address of this host
    // (one from elsewhere cannot carry a local address) and with the bytes
    // of one it sent in the last second, for another program sharing the
    // port sends from the same address and port. Public so that a sender the
    // test cannot be is asked about directly. Address and port in network
    // order.
    bool IsOwnDatagram(uint32_t host, uint16_t port, const unsigned char* data, size_t length);
    unsigned int SwapBytes(unsigned int value) const;

    static int ThreadHandler(void* server);

    // Any thread: ends the sleep of a server whose timer had nothing to do
    // (SetTimerIdle), so that the timer runs again.
    void WakeIdleTimer() const;
    bool GetTimerIdle() const { return m_timer_idle.load(); }
    // Any thread: the timer runs as soon as the server thread wakes, though
    // not closer than seven eighths of a period to its last run, so that a
    // burst of requests never sends faster than the update rate allows; the
    // newest request's work is what the run sees.
    void RequestTimer() const;

protected:
    // Hooks, on the server thread.
    virtual void HandleIncomming(UDPpacket* /*packet*/) {}
    virtual void OnCloseSocket() {}
    // A server without timer work sleeps until a datagram comes.
    virtual void OnTimer() { SetTimerIdle(true); }
    virtual void AfterInitialize() {}

    void Initialize();
    void Execute();
    void Close();

    // The options' bind address becomes the bind address when they force
    // one; nothing without options.
    void TakeForcedBindAddress(const COptions* options);

    // Server thread, from OnTimer: true when the timer found nothing to do;
    // the thread then sleeps past it until a datagram, a stop or
    // WakeIdleTimer.
    void SetTimerIdle(bool idle) { m_timer_idle = idle; }
    // Server thread, from OnTimer: the millisecond tick this run started at,
    // from which the schedule of the next run counts.
    uint64_t GetTimerTick() const { return m_last_timer; }

    // Asks for SO_REUSEADDR on the next opening.
    void SetReuseAddress(bool reuse) { m_reuse_address = reuse; }
    // Asks, for the next opening, that the socket hear only the multicast
    // groups it joined itself rather than every group any socket of the
    // host joined: a sender that drops what it receives is then not woken
    // by its own packets coming back to a receiver on the same host.
    void SetOwnGroupsOnly(bool own) { m_own_groups_only = own; }
    // Constructor of a derived class: what the server sends is remembered
    // for a second, and the copies that come back to its port are dropped
    // before HandleIncomming, while another program that shares the port is
    // still heard.
    void SetDropOwnDatagrams(bool drop);

    // Dotted IPv4 text; set before enabling.
    std::string m_bind_address;

private:
    // Returns the bound socket, or -1.
    int OpenSocket(unsigned short port) const;
    bool OpenWithFallback();
    // Loopback and the interfaces' addresses; these are read again, at most
    // once a second, for an address not among them, so that one the host
    // gained while the server runs counts too.
    bool IsLocalAddress(uint32_t host);
    void ReleaseSocket();
    // Handles up to c_max_packets_per_wake datagrams; false when the packet
    // is gone.
    void ReceiveWaiting();
    void RunOnce(uint64_t& nextTimer);
    // Brings the timer forward for a request made since the last look.
    void TakeRequest(uint64_t& nextTimer, uint64_t now);
    void Wake() const;

    std::atomic<unsigned short> m_port{0};
    std::atomic<uint32_t> m_own_address{0xFFFFFFFFu};
    UDPpacket* m_packet = nullptr;
    int m_socket = -1;
    // What the server sent lately, for a server that drops its own
    // datagrams; null otherwise. Filled by the senders, read by the server
    // thread.
    std::unique_ptr<CSentDatagrams> m_sent;
    // Server thread: the interfaces' addresses (network order) and the tick
    // they were read at.
    std::vector<uint32_t> m_local_addresses;
    uint64_t m_local_read_tick = 0;
    // Wakes the wait when the stop flag or the port changes.
    int m_wake = -1;
    std::atomic<TUdpState> m_state{udpClosed};
    mutable std::atomic<bool> m_timer_idle{false};
    mutable std::atomic<bool> m_timer_requested{false};
    // Server thread: the next run answers a request; the tick of the last run.
    bool m_request_due = false;
    uint64_t m_last_timer = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    // Set by the owner's thread while the server thread waits on it.
    std::atomic<unsigned short> m_update_period{1000};
    bool m_reuse_address = false;
    bool m_own_groups_only = false;
};
