// The built program at rest on a display, measured from outside as a
// desktop user's machine would see it: the show-scale show (64 universes,
// each one bar of 170 red-green-blue cells, and a chase over all cells on a
// playback that is not started; no output switched on, whose senders work
// at every cycle whatever plays) is written into a temporary data folder, an
// X server of the benchmark's own (Xvfb, its display number chosen by the
// server) is started, and the program runs on it on the OpenGL path (Mesa's
// llvmpipe there) and on the software path, and once more under SDL's
// offscreen driver; each with the status view shown and with the options
// view, and for comparison once without a display (SDL's dummy driver).
// After a warm-up the processor time it uses (from /proc/PID/stat) as
// a share of one core and its resident memory (VmRSS) are measured, and
// what the resident memory holds by its mappings (/proc/PID/smaps): the
// heap, other anonymous memory (thread arenas and stacks), shared memory
// (the X server's images), Mesa's libraries, the other libraries and the
// program.
//
// Own flags: --seconds=N measures for N seconds (20), --warm-up=N after N
// seconds (8). Exits 1 when the program cannot be measured (no X server, no
// start, no clean exit); missed budgets are printed, not failed.

#include "BenchProgramShow.h"
#include "BenchScreenSetup.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "base/ActionTypes.h"
#include "base/Clock.h"
#include "base/Colour16.h"
#include "base/Colour8.h"
#include "base/DmxAddress.h"
#include "base/Time.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/core/FileManager.h"
#include "engine/core/Schedular.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "shell/ProgramChild.h"

#include <poll.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TDisplayClock = std::chrono::steady_clock;

// At rest on a display: the whole process's share of one core and its
// resident memory.
constexpr double c_display_budget_core = 0.01;
constexpr double c_display_budget_mb = 110.0;
constexpr int c_display_start_ms = 60000;

int g_seconds = 20;
int g_warm_up = 8;

// An X server of the benchmark's own in this (loopback-only) namespace; the
// server picks a free display number and writes it to a pipe.
class CDisplayServer {
public:
    CDisplayServer() {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> words{"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        while (m_pid > 0 && ::poll(&wait, 1, 10000) == 1) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') {
                break;
            }
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty()) {
            m_display = ":" + number;
        }
    }
    ~CDisplayServer() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
    }
    CDisplayServer(const CDisplayServer&) = delete;
    CDisplayServer& operator=(const CDisplayServer&) = delete;

    // Empty when the server did not start.
    const std::string& GetDisplay() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

double DisplayResidentMb(pid_t pid) {
    return BenchStatusMb(pid, "VmRSS:");
}

// The kind of memory a mapping holds, by its name in smaps.
std::string DisplayMappingKind(const std::string& name, const std::string& program) {
    if (name == "[heap]") {
        return "heap";
    }
    if (name.empty() || name[0] == '[') {
        return "other anonymous";
    }
    if (name.rfind("/SYSV", 0) == 0) {
        return "shared images";
    }
    if (name.find("libLLVM") != std::string::npos || name.find("_dri.so") != std::string::npos ||
        name.find("libgallium") != std::string::npos || name.find("libGL") != std::string::npos ||
        name.find("libEGL") != std::string::npos || name.find("libglapi") != std::string::npos) {
        return "Mesa";
    }
    if (name == program) {
        return "program";
    }
    return "other libraries";
}

// Resident megabytes by kind, from the process's smaps.
std::map<std::string, double> DisplayResidentByKind(pid_t pid, const std::string& program) {
    std::map<std::string, double> kinds;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    std::string kind;
    std::error_code error;
    const std::string canonical = fs::weakly_canonical(program, error).string();
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            continue;
        }
        if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') != std::string::npos &&
            line.find(':') != 0) {
            // "start-end perms offset dev inode name": the name is the sixth field.
            std::istringstream fields(line);
            std::string skip;
            for (int n = 0; n < 5; ++n) {
                fields >> skip;
            }
            std::string name;
            std::getline(fields >> std::ws, name);
            kind = DisplayMappingKind(name, canonical);
        } else if (line.rfind("Rss:", 0) == 0) {
            kinds[kind] += std::stod(line.substr(4)) / 1024.0;
        }
    }
    return kinds;
}

struct SDisplayRun {
    const char* name;
    // SDL's video driver: "x11" on the benchmark's X server.
    const char* driver;
    bool software;
    bool options;
    // Without a budget: the dummy driver paints nowhere, so its figure
    // tells what the rest of the program takes.
    bool budget;
};

// clang-format off
constexpr SDisplayRun c_display_runs[] = {
    {"X server, OpenGL, status view", "x11", false, false, true},
    {"X server, OpenGL, options view", "x11", false, true, true},
    {"X server, software, status view", "x11", true, false, true},
    {"X server, software, options view", "x11", true, true, true},
    {"offscreen driver, status view", "offscreen", false, false, true},
    {"offscreen driver, options view", "offscreen", false, true, true},
    {"no display (dummy driver), status view", "dummy", false, false, false},
};
// clang-format on

const char* DisplayMet(bool met) {
    return met ? "met" : "MISSED";
}

double DisplayLoad() {
    std::ifstream in("/proc/loadavg");
    double load = 0.0;
    in >> load;
    return load;
}

// False when the program could not be measured.
bool DisplayMeasure(const std::string& program, const fs::path& home, const std::string& display,
                    const SDisplayRun& run) {
    std::vector<std::string> variables;
    const std::string driver = run.driver;
    if (driver == "x11") {
        variables = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11"};
    } else {
        variables = {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=" + driver};
    }
    std::vector<std::string> arguments;
    if (run.software) {
        arguments.emplace_back("--software_renderer");
    }
    CProgramChild child(program, home, variables, arguments);
    if (!child.Started() || !child.WaitForEngine(c_display_start_ms)) {
        std::printf("FAILED: the program did not start (%s)\n%s\n", run.name, child.Output().c_str());
        return false;
    }
    std::this_thread::sleep_for(std::chrono::seconds(g_warm_up));
    const double cpu_start = BenchProcessSeconds(child.Pid());
    const auto start = TDisplayClock::now();
    std::this_thread::sleep_for(std::chrono::seconds(g_seconds));
    const double wall = std::chrono::duration<double>(TDisplayClock::now() - start).count();
    const double core = (BenchProcessSeconds(child.Pid()) - cpu_start) / wall;
    const double resident = DisplayResidentMb(child.Pid());
    const std::map<std::string, double> kinds = DisplayResidentByKind(child.Pid(), program);
    child.Signal(SIGTERM);
    int status = -1;
    const bool ended = child.WaitFor(20000, status);
    const bool clean = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (run.budget) {
        std::printf("ProgramDisplay %s: %.2f %% of one core (budget <= %.1f %%) %s, resident %.1f MB (budget <= %.0f "
                    "MB) %s; load average %.1f\n",
                    run.name, core * 100.0, c_display_budget_core * 100.0, DisplayMet(core <= c_display_budget_core),
                    resident, c_display_budget_mb, DisplayMet(resident <= c_display_budget_mb), DisplayLoad());
    } else {
        std::printf("ProgramDisplay %s: %.2f %% of one core, resident %.1f MB (no budget); load average %.1f\n",
                    run.name, core * 100.0, resident, DisplayLoad());
    }
    std::string held = "  resident by kind:";
    for (const auto& [kind, mb] : kinds) {
        char text[96];
        std::snprintf(text, sizeof(text), " %s %.1f MB;", kind.c_str(), mb);
        held += text;
    }
    std::printf("%s\n", held.c_str());
    if (!clean) {
        std::printf("FAILED: exit status %d (%s)\n%s\n", status, run.name, child.Output().c_str());
    }
    return clean;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag.rfind("--seconds=", 0) == 0) {
            g_seconds = std::max(1, std::atoi(flag.c_str() + 10));
        } else if (flag.rfind("--warm-up=", 0) == 0) {
            g_warm_up = std::max(0, std::atoi(flag.c_str() + 10));
        } else {
            std::printf("usage: %s [--seconds=N] [--warm-up=N]\n", argv[0]);
            return 1;
        }
    }
    const std::string program = BenchProgramStart(argv[0]);
    if (program.empty()) {
        return 1;
    }
    const CDisplayServer server;
    if (server.GetDisplay().empty()) {
        std::printf("FAILED: no X server (Xvfb) started\n");
        return 1;
    }
    bool failed = false;
    for (const SDisplayRun& run : c_display_runs) {
        const fs::path home = BenchTemporaryHome("display");
        if (home.empty()) {
            std::printf("FAILED: no temporary home\n");
            return 1;
        }
        {
            CBenchProgramShowWriter writer(home);
            SBenchProgramShow show;
            // Assigned, not started, and no output on: nothing plays.
            show.artnet = false;
            show.playing = false;
            show.options_view = run.options;
            if (!writer.Write(show)) {
                std::printf("FAILED: the show could not be written\n");
                failed = true;
            }
        }
        BenchProgramWriteOptions(home);
        failed = failed || !DisplayMeasure(program, home, server.GetDisplay(), run);
        std::error_code ignored;
        fs::remove_all(home, ignored);
        if (failed) {
            break;
        }
    }
    return failed ? 1 : 0;
}
