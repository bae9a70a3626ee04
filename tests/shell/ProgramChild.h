#pragma once

// The built program as a child process: started without a shell in a home
// folder of the caller's, so that nothing of the real home is touched, and
// stopped with the signals a user's terminal would send.

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// True when every network interface is a loopback one, as inside the
// loopback-only namespace: only there may the program be started, since its
// output goes to broadcast and multicast addresses.
inline bool ProgramChildLoopbackOnly() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return false;
    }
    bool only = true;
    for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
        if ((i->ifa_flags & IFF_LOOPBACK) == 0) {
            only = false;
        }
    }
    freeifaddrs(list);
    return only;
}

class CProgramChild {
public:
    // `variables` ("NAME=value") replace inherited ones; `arguments` follow
    // the program's name. Without a display
    // SDL's dummy video driver stands in: the offscreen one of the
    // Makefile's run target loads the desktop's OpenGL libraries, whose own
    // leaks at exit the sanitized program would report. Standard output and
    // error go to "output.txt" in the home.
    CProgramChild(const std::string& program, const std::filesystem::path& home,
                  const std::vector<std::string>& variables = {}, const std::vector<std::string>& arguments = {})
        : m_output(home / "output.txt") {
        std::vector<std::string> own = variables;
        own.push_back("HOME=" + home.string());
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
            own.push_back("SDL_VIDEODRIVER=dummy");
        }
        std::vector<std::string> environment;
        for (const std::string& variable : own) {
            if (!Named(environment, variable)) {
                environment.push_back(variable);
            }
        }
        for (char** e = environ; *e != nullptr; ++e) {
            if (!Named(environment, *e)) {
                environment.emplace_back(*e);
            }
        }
        std::vector<char*> envp;
        for (std::string& variable : environment) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        std::string path = program;
        std::vector<std::string> words = arguments;
        std::vector<char*> argv{path.data()};
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        // As from a terminal: the quit signals at their defaults, whatever
        // this process did with them, and none blocked.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGTERM);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        if (posix_spawn(&m_pid, path.c_str(), &actions, &attributes, argv.data(), envp.data()) != 0) {
            m_pid = -1;
        }
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~CProgramChild() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
    }
    CProgramChild(const CProgramChild&) = delete;
    CProgramChild& operator=(const CProgramChild&) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    void Signal(int signal) const {
        if (m_pid > 0) {
            ::kill(m_pid, signal);
        }
    }

    // Waits up to `ms` for the end; true with the wait status once it ended.
    bool WaitFor(int ms, int& status) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (m_pid > 0) {
            const pid_t done = waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid) {
                m_pid = -1;
                return true;
            }
            if (done < 0 || std::chrono::steady_clock::now() >= end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Waits up to `ms` for the engine thread, which exists once SDL catches
    // the quit signals and the engine runs.
    bool WaitForEngine(int ms) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            std::error_code error;
            const std::filesystem::path tasks = "/proc/" + std::to_string(m_pid) + "/task";
            for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
                std::ifstream comm(task.path() / "comm");
                std::string name;
                std::getline(comm, name);
                if (name == "EngineThread") {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    std::string Output() const {
        std::ifstream in(m_output, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    // Whether the list already sets the variable that `variable` names.
    static bool Named(const std::vector<std::string>& list, const std::string& variable) {
        const std::string name = variable.substr(0, variable.find('=') + 1);
        for (const std::string& entry : list) {
            if (entry.compare(0, name.size(), name) == 0) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path m_output;
    pid_t m_pid = -1;
};
