#pragma once

// What the benchmarks that run the built program share: the show they
// write into a temporary home (64 universes at most, each one bar of 170
// red-green-blue cells with a looping chase of four steps over all cells on
// a fader playback), the settings naming it, and the program's processor
// time and memory read from /proc.

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

class CEngine;
class CSchedular;

// The show's form.
struct SBenchProgramShow {
    unsigned universes = 64;
    // Art-Net on for every universe, and sACN too (universes from 1 on).
    bool artnet = true;
    bool sacn = false;
    // The chase at full on a background playback, started when the show
    // has loaded; else only assigned, so nothing plays.
    bool playing = true;
    // The show's start opens the options view, as a system actionlist's
    // start-up action does.
    bool options_view = false;
};

constexpr unsigned c_bench_program_cells = 170;
constexpr unsigned c_bench_program_steps = 4;
constexpr double c_bench_program_fade = 0.5;
constexpr unsigned c_bench_program_sacn_first = 1;

// The data folder of a first start in `home`.
std::filesystem::path BenchProgramDataFolder(const std::filesystem::path& home);
// The settings naming the show, with the update check off.
void BenchProgramWriteOptions(const std::filesystem::path& home);

// Builds the show with an engine of this process (no thread, no servers)
// and saves it through the show file manager into the home's data folder.
class CBenchProgramShowWriter {
public:
    explicit CBenchProgramShowWriter(const std::filesystem::path& home);
    ~CBenchProgramShowWriter();
    CBenchProgramShowWriter(const CBenchProgramShowWriter&) = delete;
    CBenchProgramShowWriter& operator=(const CBenchProgramShowWriter&) = delete;

    // False when the show could not be made or written.
    bool Write(const SBenchProgramShow& show);

private:
    bool AddOptionsViewAtStart();
    void Cycle();

    std::filesystem::path m_home;
    std::unique_ptr<CEngine> m_engine;
    std::unique_ptr<CSchedular> m_schedular;
    float m_save_timer = 0.0f;
};

// Processor seconds (user and system) the process has used so far.
double BenchProcessSeconds(pid_t pid);
// A field of /proc/PID/status in kB, as MB: "VmRSS:" now, "VmHWM:" the
// highest since the start.
double BenchStatusMb(pid_t pid, const char* field);
// The program beside the build folder's bench/, or LANTARA_PROGRAM.
std::string BenchProgramPath(const char* self);
// Inside the loopback-only namespace: the program's path, with this process
// prepared and its own servers off; else empty, with the reason printed.
std::string BenchProgramStart(const char* self);
// A fresh folder "lantara-NAME-XXXXXX" in the temporary folder; empty when
// none could be made.
std::filesystem::path BenchTemporaryHome(const char* name);
