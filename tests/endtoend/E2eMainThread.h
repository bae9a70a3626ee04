#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

// A question the road's driver thread asks the main thread, answered between
// frames: the checks read mirrors, areas and the engine only there.
class CE2eMainThread {
public:
    // Called on a failed step (driver thread), after it is printed: the road
    // keeps a screenshot of that moment.
    using FFailed = std::function<void(const std::string& what)>;

    // Driver thread: runs `probe` on the main thread every frame until it
    // holds or the time is up; false then, counted and printed as FAILED.
    bool WaitFor(const std::string& what, std::function<bool()> probe,
                 std::chrono::seconds limit = std::chrono::seconds(60));
    // Main thread, after each frame.
    void Answer();
    // Main thread: ends every wait at once (the program is ending).
    void Stop();
    int GetFailures() const { return m_failures; }
    // Driver thread: a failed check that needed no wait.
    void Fail(const std::string& what);
    // The first failed step, for the road's last line; empty when none.
    const std::string& GetFirstFailure() const { return m_first_failure; }
    // Before the driver starts: what a failure keeps.
    void SetFailed(FFailed failed);

private:
    void Failed(const std::string& what);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<bool()> m_probe;
    bool m_held = false;
    bool m_stopped = false;
    int m_failures = 0;
    std::string m_first_failure;
    FFailed m_failed;
};
