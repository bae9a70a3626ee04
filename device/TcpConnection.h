#pragma once

#include "base/IpAddress.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// SDL_net's socket handle, named here so that its header stays out.
struct _TCPsocket;

// One TCP connection of the device-side link with a thread of its own: the
// thread sends what Send queued and hands received bytes to on-receive, in
// chunks as they arrive (a consumer reassembles the stream). The end of the
// connection, by either side or by an error, is reported once through
// on-close; the object does not reconnect.
class CTcpConnection {
public:
    using TOnClose = std::function<void()>;
    using TOnReceive = std::function<void(const std::vector<unsigned char>&)>;

    // Connects to the peer (blocking); stays unconnected when that fails. The
    // thread runs either way.
    explicit CTcpConnection(const CIpAddress& peer);
    // Takes over an accepted socket and nulls the caller's handle.
    explicit CTcpConnection(_TCPsocket** accepted);
    // Stops and joins the thread, which closes the socket without on-close.
    virtual ~CTcpConnection();
    CTcpConnection(const CTcpConnection&) = delete;
    CTcpConnection& operator=(const CTcpConnection&) = delete;

    virtual bool IsConnected() const { return m_socket.load() != nullptr; }
    // True while the thread is sending.
    virtual bool IsTransmiting() const { return m_transmitting.load(); }
    // Any thread: only queues the bytes.
    virtual void Send(const std::string& bytes);
    virtual void Send(const std::vector<unsigned char>& bytes);
    // Delivers received bytes to on-receive; a derived class may take them
    // itself.
    virtual void Receive(const std::vector<unsigned char>& bytes) const;

    // The callbacks run on the connection's thread.
    void SetOnClose(const TOnClose& onClose);
    void SetOnReceive(const TOnReceive& onReceive);

    // The peer's address and port, in host order.
    const CIpAddress& GetPearIp() const { return m_peer; }

    // Asks the thread to close the socket; nothing when not connected.
    void Close();

    // Starts SDL_net once per process; among others it ignores SIGPIPE, so
    // that a peer reset ends a send with an error instead of the process.
    static void StartNet();

protected:
    // Stops and joins the thread. A derived class that takes Receive calls
    // it first in its own destructor, so that no delivery meets it half gone.
    void Stop();

private:
    void Start();
    void Execute();
    // Sends the whole queue; false when the peer took less.
    bool Transmit();
    // One readiness wait and one read; false when the read ended the stream.
    bool ReceiveWaiting(void* set, std::vector<unsigned char>& chunk);
    // Closes the socket and reports the end once.
    void Shutdown(void* set);

    CIpAddress m_peer;
    std::atomic<_TCPsocket*> m_socket{nullptr};
    // Guards both callbacks, which owners replace from their own threads.
    mutable std::mutex m_callback_lock;
    TOnClose m_on_close;
    TOnReceive m_on_receive;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_close_request{false};
    std::mutex m_queue_lock;
    std::vector<unsigned char> m_queue;
    std::atomic<bool> m_transmitting{false};
    // Wakes the thread's idle wait when it is stopped.
    std::mutex m_idle_lock;
    std::condition_variable m_idle;
    // Last, so that it starts after every other member exists.
    std::thread m_thread;
};
