#pragma once

#include "base/IpAddress.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One TCP connection of the device-side link with a thread of its own: the
// thread completes the connect, sends what Send queued (bytes queued before
// the connection opened go first, in order) and hands received bytes to
// on-receive, in chunks as they arrive (a consumer reassembles the stream).
// The end of the
// connection, by either side or by an error, is reported once through
// on-close; the object does not reconnect. Writes never block: a peer that
// stops reading holds bytes in the buffer until it is full, and then the
// connection is dropped (logged), so that neither Send nor the destructor
// ever waits for the peer.
class CTcpConnection {
public:
    using TOnClose = std::function<void()>;
    using TOnReceive = std::function<void(const std::vector<unsigned char>&)>;

    // Bytes that may wait to be sent, those the thread is sending included:
    // room for a firmware file (a few MiB), which the link sends in one
    // packet, many times over, yet freed within a cycle when dropped.
    static constexpr std::size_t c_max_buffered = 32u * 1024 * 1024;

    // Starts connecting to the peer and returns at once: the thread sees the
    // connect through, so that a peer that never answers holds up nobody but
    // it. A refused or unreachable peer leaves it unconnected, without
    // on-close. The thread runs either way.
    explicit CTcpConnection(const CIpAddress& peer);
    // Takes over an accepted socket's descriptor and sets the caller's to -1.
    explicit CTcpConnection(int* accepted);
    // Stops and joins the thread at once, which closes the socket without
    // on-close; bytes not yet sent are dropped.
    virtual ~CTcpConnection();
    CTcpConnection(const CTcpConnection&) = delete;
    CTcpConnection& operator=(const CTcpConnection&) = delete;

    virtual bool IsConnected() const { return m_socket.load() >= 0; }
    // Any thread: true while the connect waits for the peer's answer.
    bool IsConnecting() const { return m_connecting.load() >= 0; }
    // True while bytes the thread took from the queue wait for the peer.
    virtual bool IsTransmiting() const { return m_transmitting.load(); }
    // Any thread, never waiting for the peer: only queues the bytes. Bytes
    // that would take the buffer past c_max_buffered are not queued, and a
    // connected link is dropped by its thread.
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

    // Asks the thread to close the socket, a connect under way once it
    // opens; nothing when neither connected nor connecting.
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
    void Queue(const unsigned char* bytes, std::size_t count);
    // Connection thread: sends what the peer takes without waiting; false
    // when the send failed.
    bool Transmit();
    // One readiness wait, woken early by Stop or a full buffer, and one
    // read; false when the read ended the stream.
    bool ReceiveWaiting(std::vector<unsigned char>& chunk);
    // Connection thread: one wait for the pending connect, woken early by
    // Stop; the socket becomes the connection once the peer accepted it.
    void Complete();
    // Closes the socket and reports the end once.
    void Shutdown();
    void Wake();

    CIpAddress m_peer;
    std::atomic<int> m_socket{-1};
    // The socket while its connect is under way; the thread's from the
    // constructor on.
    std::atomic<int> m_connecting{-1};
    // Written by Stop and Send, read by the thread's wait.
    int m_wake = -1;
    // Guards both callbacks, which owners replace from their own threads.
    mutable std::mutex m_callback_lock;
    TOnClose m_on_close;
    TOnReceive m_on_receive;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_close_request{false};
    // Set by a Send that found the buffer full; the thread drops the link.
    std::atomic<bool> m_overflow{false};
    std::mutex m_queue_lock;
    // One piece a Send, so that queueing copies only its own bytes and never
    // moves the bytes already waiting.
    std::deque<std::vector<unsigned char>> m_queue;
    // Under m_queue_lock: the bytes of m_queue and of m_sending.
    std::size_t m_buffered = 0;
    // Connection thread: the piece being sent, and how many of its bytes went.
    std::vector<unsigned char> m_sending;
    std::size_t m_sent = 0;
    std::atomic<bool> m_transmitting{false};
    // Last, so that it starts after every other member exists.
    std::thread m_thread;
};
