/*
 * Runs a command as a child process and hands its standard output to the test through a pipe. A
 * long-running child is polled with Read() and ended with Stop(), while TestChildRun() collects
 * the whole output of one that ends by itself, ready for TestChildLines() to split.
 */
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// A child process (tshark in the capture tests) whose standard output the test reads; started without a
// shell, so no argument is ever interpreted.
class CTestChild {
public:
    // If the pipe or the spawn fails, m_pid is -1: Started() is then false and Stop() has nothing
    // to signal.
    explicit CTestChild(const std::vector<std::string>& arguments) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const std::string& a : arguments) {
            // The pointers lead into `arguments`, which outlives the spawn call; the cast is there
            // because the call takes char*.
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_out = out[0];
    }
    ~CTestChild() {
        Stop();
        if (m_out >= 0) {
            ::close(m_out);
        }
    }
    CTestChild(const CTestChild&) = delete;
    CTestChild& operator=(const CTestChild&) = delete;

    bool Started() const { return m_pid > 0; }
    // Whatever arrived within the time.
    std::string Read(int timeoutMs) {
        std::string text;
        pollfd fd{m_out, POLLIN, 0};
        char buffer[4096];
        while (::poll(&fd, 1, timeoutMs) > 0) {
            const ssize_t got = ::read(m_out, buffer, sizeof buffer);
            // 0 is the end of the output, which poll also reports as ready, so a finished child
            // ends the loop.
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<size_t>(got));
            timeoutMs = 0;
        }
        return text;
    }
    // Everything to the end, then the exit status.
    int Finish(std::string& text) {
        for (;;) {
            char buffer[4096];
            const ssize_t got = ::read(m_out, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<size_t>(got));
        }
        int status = -1;
        waitpid(m_pid, &status, 0);
        // The pid is reaped and may be given to another process, so it is forgotten before Stop()
        // could signal it.
        m_pid = -1;
        return status;
    }
    void Stop() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGINT);
            int status = 0;
            waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

// Empty both when the child could not start and when it printed nothing; the exit status is
// dropped.
inline std::string TestChildRun(const std::vector<std::string>& arguments) {
    CTestChild child(arguments);
    std::string text;
    if (child.Started()) {
        child.Finish(text);
    }
    return text;
}

inline std::vector<std::string> TestChildLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Blank lines are left out, so an empty result means that there was no text.
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}
