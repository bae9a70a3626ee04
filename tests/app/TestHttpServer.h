/*
 * Listens on a loopback port, reads each accepted request up to its blank line, logs it and passes
 * it to the handler. The constructor finishes the socket setup before it starts the thread, and
 * the destructor sets m_stop and joins the thread before it closes the listener. Waits are cut
 * into polls of 50 ms so that the stop flag is noticed soon.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A one-connection-at-a-time HTTP server on 127.0.0.1 with a port of its
// own, run on a thread of the test. The handler gets the connected socket and
// the request head and answers as the test wants; the socket is closed after it.
class CTestHttpServer {
public:
    using THandler = std::function<void(CTestHttpServer& server, int socket, const std::string& request)>;

    explicit CTestHttpServer(THandler handler) : m_handler(std::move(handler)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname then reads back.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 8) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            // After a failed setup no thread runs and GetPort stays 0, which a test can check.
            return;
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }

    ~CTestHttpServer() {
        m_stop = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        if (m_listener >= 0) {
            ::close(m_listener);
        }
    }

    // The thread holds a pointer to this object, so the object must stay where it was built.
    CTestHttpServer(const CTestHttpServer&) = delete;
    CTestHttpServer& operator=(const CTestHttpServer&) = delete;

    unsigned short GetPort() const { return m_port; }
    std::string GetUrl(const std::string& path = "/versions/versions.txt") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // A handler that waits has to poll this, because the destructor joins the thread and would
    // hang on a handler that never returns.
    bool Stopping() const { return m_stop; }

    // Hands out a copy made under the lock, so the caller can read it while the server thread goes
    // on logging.
    std::vector<std::string> GetRequests() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

    static void SendAll(int socket, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // connection closed by the client into an error instead of a SIGPIPE that would end
            // the test process.
            const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return;
            }
            sent += static_cast<std::size_t>(n);
        }
    }

    // A complete answer with the given status line and body.
    static std::string Reply(const std::string& body, const std::string& status = "200 OK",
                             const std::string& headers = "") {
        // Extra headers must bring their own "\r\n", since the blank line that ends the head
        // follows them directly.
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + headers + "\r\n" + body;
    }

private:
    void Run() {
        while (!m_stop) {
            pollfd wait{m_listener, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) {
                continue;
            }
            const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0) {
                continue;
            }
            const std::string request = ReadHead(socket);
            {
                // Logged before the handler answers, so a client that has its reply also finds its
                // request in GetRequests.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(request);
            }
            m_handler(*this, socket, request);
            ::close(socket);
        }
    }

    std::string ReadHead(int socket) const {
        std::string head;
        char chunk[1024];
        // The end mark is searched for in all the text so far because it may be split between two
        // reads. If the client closes early, the part received is returned.
        while (head.find("\r\n\r\n") == std::string::npos && !m_stop) {
            pollfd wait{socket, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) {
                continue;
            }
            const ssize_t n = ::recv(socket, chunk, sizeof chunk, 0);
            if (n <= 0) {
                break;
            }
            head.append(chunk, static_cast<std::size_t>(n));
        }
        return head;
    }

    THandler m_handler;
    int m_listener = -1;
    unsigned short m_port = 0;
    std::atomic<bool> m_stop{false};
    // Assigned in the constructor's body, when the mutex and the log declared below already exist.
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};
