#include "E2eMainThread.h"

bool CE2eMainThread::WaitFor(const std::string& what, std::function<bool()> probe, std::chrono::seconds limit) {
    // A road that failed runs on quickly to its end: its first failure is
    // what counts, and the rest would each wait out their whole time.
    if (m_failures > 0 && limit > std::chrono::seconds(5)) {
        limit = std::chrono::seconds(5);
    }
    bool held = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_probe = std::move(probe);
        m_held = false;
        held = m_changed.wait_for(lock, limit, [this] { return m_held || m_stopped; }) && m_held;
        m_probe = nullptr;
    }
    if (held) {
        std::printf("ok     %s\n", what.c_str());
        std::fflush(stdout);
    } else {
        Failed(what);
    }
    return held;
}

void CE2eMainThread::Answer() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_probe && !m_held && m_probe()) {
        m_held = true;
        m_changed.notify_all();
    }
}

void CE2eMainThread::Stop() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    m_changed.notify_all();
}

void CE2eMainThread::Fail(const std::string& what) {
    Failed(what);
}

void CE2eMainThread::SetFailed(FFailed failed) {
    m_failed = std::move(failed);
}

void CE2eMainThread::Failed(const std::string& what) {
    if (m_failures++ == 0) {
        m_first_failure = what;
    }
    std::printf("FAILED %s\n", what.c_str());
    std::fflush(stdout);
    bool stopped = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        stopped = m_stopped;
    }
    // Once the program is ending, the window a shot would show is gone.
    if (m_failed && !stopped) {
        m_failed(what);
    }
}
