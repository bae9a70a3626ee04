// The built program running a large show, measured from outside as a user's
// machine would see it. A show of 64 universes, each holding one bar of 170
// red-green-blue cells (510 channels), with one looping chase over all cells
// (steps 500 ms apart, 500 ms fades) on a background playback at full and
// Art-Net on for every universe, is written into a temporary data folder;
// the program is started on it, and after a warm-up the processor time it
// uses (from /proc/PID/stat) as a share of one core, its resident memory
// (VmRSS) and the ArtDmx frames per second of every universe, counted by a
// receiver socket, are measured; then SIGTERM, and the time to the exit.
// The same program on an empty data folder gives the idle share.
//
// Own flags: --seconds=N measures for N seconds (30), --warm-up=N after N
// seconds (5); --universes=N builds the show on N universes (64; 16 has
// budgets of its own); --sacn switches sACN on for every universe as well and
// counts its frames too; --options-view opens the options view at the show's
// start (an actionlist of the system), a screen that shows no fixture, in
// place of the status view's fixture tiles. The show's own memory is the resident size with the
// show less the one without. Exits 1 when the program cannot be measured (no
// start, no clean exit) or the chase missed a budget.

#include "BenchBudget.h"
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

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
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
using TRunClock = std::chrono::steady_clock;

constexpr unsigned c_run_max_universes = 64;
constexpr uint16_t c_run_artnet_port = 6454;
constexpr uint16_t c_run_sacn_port = 5568;
constexpr unsigned c_run_groups_per_socket = 16;

// The budgets of a show by its universes: the whole process's share of one
// core and the show's own memory.
struct SRunBudget {
    unsigned universes;
    double core;
    double show_mb;
};
constexpr SRunBudget c_run_budgets[] = {{64, 0.20, 80.0}, {16, 0.06, 20.0}};
constexpr double c_run_target_fps = 39.0;
constexpr double c_run_target_idle_core = 0.005;
constexpr double c_run_target_idle_mb = 80.0;
constexpr double c_run_target_exit_s = 2.0;
// The highest resident size, during the load, against the settled one.
constexpr double c_run_peak_ratio = 1.5;

unsigned g_universes = c_run_max_universes;
int g_seconds = 30;
int g_warm_up = 5;
bool g_sacn = false;
bool g_options_view = false;

double RunResidentMb(pid_t pid) {
    return BenchStatusMb(pid, "VmRSS:");
}

class CRunSocket {
public:
    explicit CRunSocket(uint16_t port) {
        m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        const int buffer = 8 << 20;
        setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        local.sin_port = htons(port);
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0;
    }
    ~CRunSocket() { ::close(m_fd); }
    CRunSocket(const CRunSocket&) = delete;
    CRunSocket& operator=(const CRunSocket&) = delete;

    bool Bound() const { return m_bound; }
    // Only the groups this socket joined, not every group of the machine.
    void OwnGroupsOnly() const {
        const int off = 0;
        setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_ALL, &off, sizeof off);
    }
    bool Join(const std::string& group) const {
        ip_mreq request{};
        inet_pton(AF_INET, group.c_str(), &request.imr_multiaddr);
        request.imr_interface.s_addr = htonl(INADDR_LOOPBACK);
        return setsockopt(m_fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0;
    }
    // One datagram, or false when none is queued.
    bool Take(std::vector<unsigned char>& data) const {
        data.resize(2048);
        const ssize_t got = ::recv(m_fd, data.data(), data.size(), MSG_DONTWAIT);
        if (got < 0) {
            return false;
        }
        data.resize(static_cast<size_t>(got));
        return true;
    }
    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
    bool m_bound = false;
};

// Frames per universe of one protocol, and how many repeated the levels of
// the universe's frame before: with the chase fading all the time, a
// repeat means output that missed the current levels.
struct SRunCount {
    unsigned frames = 0;
    unsigned repeats = 0;
    std::vector<unsigned char> last;
};

// The universe an ArtDmx frame carries, its levels; -1 for anything else.
int RunArtDmx(const std::vector<unsigned char>& d, std::vector<unsigned char>& levels) {
    if (d.size() < 18 || std::memcmp(d.data(), "Art-Net\0", 8) != 0 || d[8] != 0x00 || d[9] != 0x50) {
        return -1;
    }
    const size_t length = static_cast<size_t>(d[16]) << 8 | d[17];
    levels.assign(d.begin() + 18, d.begin() + 18 + std::min(length, d.size() - 18));
    return d[15] << 8 | d[14];
}

int RunSacn(const std::vector<unsigned char>& d, std::vector<unsigned char>& levels) {
    if (d.size() != 638 || std::memcmp(d.data() + 4, "ASC-E1.17", 9) != 0) {
        return -1;
    }
    levels.assign(d.begin() + 126, d.end());
    return (d[113] << 8 | d[114]) - static_cast<int>(c_bench_program_sacn_first);
}

struct SRunFigures {
    bool measured = false;
    double core = 0.0;
    // The highest resident size sampled in the window, and the last.
    double rss_mb = 0.0;
    double rss_end_mb = 0.0;
    // The highest resident size since the start, the load included.
    double rss_start_peak_mb = 0.0;
    double exit_s = 0.0;
    bool clean_exit = false;
    std::map<int, SRunCount> artnet;
    std::map<int, SRunCount> sacn;
};

void RunTake(const CRunSocket& socket, int (*decode)(const std::vector<unsigned char>&, std::vector<unsigned char>&),
             std::map<int, SRunCount>* counts) {
    std::vector<unsigned char> data;
    std::vector<unsigned char> levels;
    while (socket.Take(data)) {
        const int universe = decode(data, levels);
        if (counts == nullptr || universe < 0 || universe >= static_cast<int>(g_universes)) {
            continue;
        }
        SRunCount& count = (*counts)[universe];
        ++count.frames;
        if (levels == count.last) {
            ++count.repeats;
        }
        count.last = levels;
    }
}

SRunFigures RunProgram(const std::string& program, const fs::path& home) {
    SRunFigures figures;
    CRunSocket artnet(c_run_artnet_port);
    // A socket may join at most 20 groups (igmp_max_memberships).
    std::vector<std::unique_ptr<CRunSocket>> sacn;
    for (unsigned u = 0; u < g_universes; ++u) {
        if (u % c_run_groups_per_socket == 0) {
            sacn.push_back(std::make_unique<CRunSocket>(c_run_sacn_port));
            sacn.back()->OwnGroupsOnly();
        }
        const unsigned number = c_bench_program_sacn_first + u;
        sacn.back()->Join("239.255." + std::to_string(number >> 8) + "." + std::to_string(number & 0xFF));
    }
    CProgramChild child(program, home);
    if (!child.Started() || !child.WaitForEngine(30000)) {
        std::printf("FAILED: the program did not start\n%s\n", child.Output().c_str());
        return figures;
    }
    const auto warm_end = TRunClock::now() + std::chrono::seconds(g_warm_up);
    while (TRunClock::now() < warm_end) {
        RunTake(artnet, RunArtDmx, nullptr);
        for (const auto& socket : sacn) {
            RunTake(*socket, RunSacn, nullptr);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double cpu_start = BenchProcessSeconds(child.Pid());
    const auto start = TRunClock::now();
    const auto end = start + std::chrono::seconds(g_seconds);
    auto next_sample = start;
    while (TRunClock::now() < end) {
        std::vector<pollfd> fds{{artnet.Fd(), POLLIN, 0}};
        for (const auto& socket : sacn) {
            fds.push_back({socket->Fd(), POLLIN, 0});
        }
        ::poll(fds.data(), fds.size(), 10);
        RunTake(artnet, RunArtDmx, &figures.artnet);
        for (const auto& socket : sacn) {
            RunTake(*socket, RunSacn, &figures.sacn);
        }
        if (TRunClock::now() >= next_sample) {
            figures.rss_mb = std::max(figures.rss_mb, RunResidentMb(child.Pid()));
            next_sample += std::chrono::seconds(1);
        }
    }
    const double wall = std::chrono::duration<double>(TRunClock::now() - start).count();
    figures.core = (BenchProcessSeconds(child.Pid()) - cpu_start) / wall;
    figures.rss_end_mb = RunResidentMb(child.Pid());
    figures.rss_start_peak_mb = BenchStatusMb(child.Pid(), "VmHWM:");
    figures.measured = true;

    const auto signalled = TRunClock::now();
    child.Signal(SIGTERM);
    int status = -1;
    const bool ended = child.WaitFor(20000, status);
    figures.exit_s = std::chrono::duration<double>(TRunClock::now() - signalled).count();
    figures.clean_exit = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!figures.clean_exit) {
        std::printf("FAILED: exit status %d\n%s\n", status, child.Output().c_str());
    }
    return figures;
}

// The program without a show against its budgets; false when any missed.
bool RunReportIdle(const SRunFigures& idle) {
    std::printf("ProgramRun idle (no show): exit %.2f s after SIGTERM\n", idle.exit_s);
    bool met = CheckBudget("ProgramRun idle (no show): share of one core", idle.core * 100.0,
                           c_run_target_idle_core * 100.0, "%");
    met &= CheckBudget("ProgramRun idle (no show): resident size", idle.rss_mb, c_run_target_idle_mb, "MB");
    return met;
}

// The chase's figures against the budgets of its universe count; false when
// any missed. The show's own memory is told as it stands at the end of the
// window: for some seconds after the load the queues still hold the blocks
// of the mirrors' first requests, given back once the flow is quiet. The
// highest resident size since the start, the load's included, may be half
// as much again as the settled one.
bool RunReportChase(const SRunFigures& chase, const SRunFigures& idle) {
    const SRunBudget* budget = nullptr;
    for (const SRunBudget& row : c_run_budgets) {
        budget = row.universes == g_universes ? &row : budget;
    }
    const double show_mb = chase.rss_end_mb - idle.rss_end_mb;
    std::printf("ProgramRun chase: resident %.1f MB (highest in the window %.1f MB, since the start %.1f MB), show "
                "memory %.1f MB (%.1f MB at the highest), exit %.2f s after SIGTERM\n",
                chase.rss_end_mb, chase.rss_mb, chase.rss_start_peak_mb, show_mb, chase.rss_mb - idle.rss_mb,
                chase.exit_s);
    bool met = CheckBudget("ProgramRun chase: highest resident size since the start against the settled one",
                           chase.rss_start_peak_mb / chase.rss_end_mb, c_run_peak_ratio, "x");
    met &=
        CheckBudget("ProgramRun chase: exit after SIGTERM", chase.exit_s, c_run_target_exit_s, "s") && chase.clean_exit;
    if (budget == nullptr) {
        std::printf("ProgramRun chase: %.1f %% of one core (no budget for %u universes)\n", chase.core * 100.0,
                    g_universes);
        return met;
    }
    const std::string name = "ProgramRun chase, " + std::to_string(g_universes) + " universes: ";
    met &= CheckBudget(name + "share of one core", chase.core * 100.0, budget->core * 100.0, "%");
    met &= CheckBudget(name + "show memory", show_mb, budget->show_mb, "MB");
    return met;
}

// False when a universe's frames missed their budget.
bool RunReportFrames(const char* protocol, const std::map<int, SRunCount>& counts) {
    double lowest = 0.0;
    double total = 0.0;
    unsigned frames = 0;
    unsigned repeats = 0;
    unsigned missing = 0;
    for (unsigned u = 0; u < g_universes; ++u) {
        const auto found = counts.find(static_cast<int>(u));
        const double fps = found == counts.end() ? 0.0 : found->second.frames / static_cast<double>(g_seconds);
        if (found == counts.end()) {
            ++missing;
        } else {
            frames += found->second.frames;
            repeats += found->second.repeats;
        }
        lowest = u == 0 ? fps : std::min(lowest, fps);
        total += fps;
    }
    std::printf("ProgramRun chase %s: mean %.1f frames/s per universe; %u universes without frames; %u of %u frames "
                "repeated the previous levels of their universe\n",
                protocol, total / g_universes, missing, repeats, frames);
    return CheckBudgetAtLeast(std::string("ProgramRun chase ") + protocol + ": lowest frames a second of a universe",
                              lowest, c_run_target_fps, "frames/s");
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag.rfind("--seconds=", 0) == 0) {
            g_seconds = std::max(1, std::atoi(flag.c_str() + 10));
        } else if (flag.rfind("--warm-up=", 0) == 0) {
            g_warm_up = std::max(0, std::atoi(flag.c_str() + 10));
        } else if (flag.rfind("--universes=", 0) == 0) {
            const int count = std::atoi(flag.c_str() + 12);
            if (count < 1 || count > static_cast<int>(c_run_max_universes)) {
                std::printf("FAILED: --universes takes 1 to %u\n", c_run_max_universes);
                return 1;
            }
            g_universes = static_cast<unsigned>(count);
        } else if (flag == "--sacn") {
            g_sacn = true;
        } else if (flag == "--options-view") {
            g_options_view = true;
        } else {
            std::printf("usage: %s [--seconds=N] [--warm-up=N] [--universes=N] [--sacn] [--options-view]\n", argv[0]);
            return 1;
        }
    }
    const std::string program = BenchProgramStart(argv[0]);
    if (program.empty()) {
        return 1;
    }

    const fs::path chase_home = BenchTemporaryHome("run-chase");
    const fs::path idle_home = BenchTemporaryHome("run-idle");
    bool failed = chase_home.empty() || idle_home.empty();
    if (!failed) {
        CBenchProgramShowWriter writer(chase_home);
        SBenchProgramShow show;
        show.universes = g_universes;
        show.sacn = g_sacn;
        show.options_view = g_options_view;
        failed = !writer.Write(show);
        if (failed) {
            std::printf("FAILED: the show could not be written\n");
        }
    }
    if (!failed) {
        BenchProgramWriteOptions(chase_home);
        BenchProgramWriteOptions(idle_home);
        std::error_code error;
        std::printf("ProgramRun show: %.2f MB, %u universes of %u cells, %u chase steps; measured %d s after %d s\n",
                    static_cast<double>(fs::file_size(BenchProgramDataFolder(chase_home) / "show01.xml", error)) /
                        1048576.0,
                    g_universes, c_bench_program_cells, c_bench_program_steps, g_seconds, g_warm_up);
        // Without the show first: the show's memory is told against it.
        const SRunFigures idle = RunProgram(program, idle_home);
        failed = !idle.measured || !idle.clean_exit;
        if (idle.measured) {
            failed |= !RunReportIdle(idle);
        }
        const SRunFigures chase = RunProgram(program, chase_home);
        failed = failed || !chase.measured || !chase.clean_exit;
        if (chase.measured) {
            failed |= !RunReportChase(chase, idle);
            failed |= !RunReportFrames("ArtDmx", chase.artnet);
            if (g_sacn) {
                failed |= !RunReportFrames("sACN", chase.sacn);
            }
        }
    }
    std::error_code ignored;
    fs::remove_all(chase_home, ignored);
    fs::remove_all(idle_home, ignored);
    return failed ? 1 : 0;
}
