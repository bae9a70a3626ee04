#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class CTcpConnection;

// A TCP listener of the device-side link on all interfaces, with a thread of
// its own that accepts one pending connection per 25 ms pass and hands it
// to the accept callback with its ownership; without a callback an accepted
// connection is closed at once.
class CTcpSocket {
public:
    using TAccept = std::function<void(std::unique_ptr<CTcpConnection>)>;

    // Listens on the port when it can be opened; the thread runs either way.
    explicit CTcpSocket(unsigned short port);
    CTcpSocket(unsigned short port, const TAccept& accept);
    // Stops the thread, which closes the listener.
    ~CTcpSocket();
    CTcpSocket(const CTcpSocket&) = delete;
    CTcpSocket& operator=(const CTcpSocket&) = delete;

    // Moves the listener; it stays closed when the new port cannot be opened.
    void SetPort(unsigned short port);
    // Opens a listener unless one is open.
    void Open(unsigned short port);
    void Close();
    // The callback runs on the listener's thread while it holds the
    // listener's lock: it must not call back into the listener.
    void SetAccept(const TAccept& accept);

    bool IsOpen() const;

private:
    // Under m_lock.
    void OpenLocked(unsigned short port);
    void CloseLocked();
    void Execute();

    TAccept m_accept;
    // Guards the listener, the open flag and the accept callback.
    mutable std::mutex m_lock;
    bool m_open = false;
    // A non-blocking listening socket; -1 when closed.
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    // Wakes the pass wait when the thread is stopped.
    std::condition_variable m_wake;
    // Last, so that it starts after every other member exists.
    std::thread m_thread;
};
