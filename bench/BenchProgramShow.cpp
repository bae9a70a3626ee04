/*
 * Makes the show that the program benchmarks play, and reads back what a running process costs.
 * The writer installs a platform and a clock, starts an engine and runs its cycles by hand; Write
 * then patches, programs and saves through that engine, and the destructor takes it all down. The
 * settings and the saved show meet only at one path, show01.xml in the data folder, so
 * BenchProgramWriteOptions and the writer must be given the same home. The remaining functions
 * find the program, make its home and read its figures from /proc.
 */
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

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The engine's constructor is for its root's makers.
class CBenchProgramEngine : public CEngine {
public:
    CBenchProgramEngine() = default;
};

// Offsets count channels from the start of the model, from zero: the green of the second cell is
// at 1 * 3 + 1 = 4.
std::string BenchProgramRange(const char* function, unsigned offset) {
    return "<range function=\"" + std::string(function) + "\" offset=\"" + std::to_string(offset) + "\">0,255</range>";
}

// The last cell takes offsets 507 to 509, so the bar has 510 channels and fits the 512 of one
// universe when patched at address 1.
std::string BenchProgramBarModel() {
    std::string xml = "<model label=\"Bar 170\" class=\"Led\">";
    for (unsigned c = 0; c < c_bench_program_cells; ++c) {
        xml += "<sub><part attribute=\"Colour RGB\">" + BenchProgramRange("Red", c * 3) +
               BenchProgramRange("Green", c * 3 + 1) + BenchProgramRange("Blue", c * 3 + 2) + "</part></sub>";
    }
    return xml + "</model>";
}

} // namespace

fs::path BenchProgramDataFolder(const fs::path& home) {
    return home / "Marrowfield" / "LantaraPro";
}

// Only the path of the show is written here, so the show itself may be saved before or after.
void BenchProgramWriteOptions(const fs::path& home) {
    const fs::path data = BenchProgramDataFolder(home);
    fs::create_directories(data);
    std::ofstream(data / "options.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                                           "<orvel><options><show_file>"
                                        << (data / "show01.xml").string()
                                        << "</show_file><check_updates>off</check_updates></options></orvel>\n";
}

// The scheduler gets empty callbacks, one to set the clock and one to sleep, so cycles run back to
// back without waiting.
CBenchProgramShowWriter::CBenchProgramShowWriter(const fs::path& home)
    : m_home(home), m_schedular(std::make_unique<CSchedular>(
                        static_cast<float>(g_hertz_engine), [] {}, [](uint32_t) {})) {
    auto platform = std::make_unique<CBenchPlatform>();
    platform->DeterminePaths(home.string(), "LantaraPro", "LantaraPro");
    CApp::i_platform = std::move(platform);
    CApp::i_clock = std::make_unique<CClock>();
    CApp::RefreshClock();
    // The library file is put in place before the engine starts. Write looks up "Bench" and "Bar
    // 170" by these labels, so a change here must be made there too.
    const fs::path user = CApp::GetPathCommonData() / "Personalities" / "User";
    fs::create_directories(user);
    std::ofstream(user / "Bench.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
           "<personalities><manufacturer label=\"Bench\" revision=\"1\">"
        << BenchProgramBarModel() << "</manufacturer></personalities>\n";
    m_engine = std::make_unique<CBenchProgramEngine>();
    m_engine->StartUp();
    m_engine->GetFileManager()->WaitForDocument();
    // Lets the engine work through what its start has queued before anyone builds on it.
    for (unsigned i = 0; i < 50; ++i) {
        Cycle();
    }
}

CBenchProgramShowWriter::~CBenchProgramShowWriter() {
    // The engine goes first, while the clock and platform it was started with still exist. Both
    // globals end up null; whatever was installed before the writer is not put back.
    m_engine.reset();
    CApp::i_clock.reset();
    CApp::i_platform.reset();
}

// A failure returns at once, with nothing saved and the parts made so far still in the engine.
// Fixtures and the chase are added, not replaced, so use one writer for one show.
bool CBenchProgramShowWriter::Write(const SBenchProgramShow& show) {
    CPersManufacturer* bench = m_engine->GetPersonalityManager()->GetItemUser("Bench");
    if (bench == nullptr) {
        return false;
    }
    bench->LoadBlocking();
    CPersModel* model = bench->GetItem("Bar 170");
    if (model == nullptr) {
        return false;
    }
    const CPersonality bar(bench, model, nullptr);
    CUniverseManager& universes = *m_engine->GetUniverseManager();
    // Universes the new show already has are counted in, and only the missing ones are added.
    while (universes.GetCount() < show.universes) {
        universes.Add(false);
    }
    CFixtureManager& fixtures = *m_engine->GetFixtureManager();
    std::vector<CFixture*> bars;
    for (unsigned u = 0; u < show.universes; ++u) {
        CUniverse* universe = universes.GetItem(u);
        universe->SetArtNetEnabled(show.artnet);
        // Art-Net numbers start at 0 and sACN numbers at 1: the universe with index 63 gets 63 and
        // 64.
        universe->SetArtNetSubUni(static_cast<unsigned char>(u));
        universe->SetsAcnEnabled(show.sacn);
        universe->SetsAcnUniverse(c_bench_program_sacn_first + u);
        CFixture* fixture = fixtures.Add(bar, std::string(), -1, true);
        // The loops below index the fixture's cells up to 169, so a bar with another count must
        // stop here.
        if (fixture == nullptr || fixture->GetCount() != c_bench_program_cells) {
            return false;
        }
        CDmxAddress address;
        address.universe = static_cast<uint8_t>(u);
        address.address = 1;
        fixture->SetAddress(address, true);
        bars.push_back(fixture);
    }
    // After the patch: every fixture added later would make the cue
    // manager check the list's targets again.
    CCuelist* chase = m_engine->GetCueManager()->Add("Chase", -1, true);
    chase->SetRepeat(rpLoop);
    // The order matters: target t becomes cell t % 170 of bar t / 170, and the colour loop below
    // counts its targets the same way.
    for (CFixture* fixture : bars) {
        for (unsigned c = 0; c < c_bench_program_cells; ++c) {
            chase->AddTarget(fixture->GetItem(c), true);
        }
    }
    for (unsigned step = 0; step < c_bench_program_steps; ++step) {
        // Every cue follows the one before as soon as its fade is done.
        CCue* cue = chase->AddCue(step, false, true);
        cue->SetCondition(ccFollow);
        // With no delay and fades of half a second, the four cues go round in about two seconds.
        cue->SetDelay(CTime(), true);
        cue->SetFadeIn(CTime(c_bench_program_fade), true);
        cue->SetFadeOut(CTime(c_bench_program_fade), true);
        for (unsigned t = 0; t < show.universes * c_bench_program_cells; ++t) {
            // Neighbouring cells differ by 7 and steps by 85, so every cell changes with every
            // cue, and all bars look alike. Step 1, cell 10 gives 85 + 70 = 155: red 155, green
            // 100 and blue 465 % 256 = 209.
            const auto v = static_cast<unsigned char>((step * 85 + t % c_bench_program_cells * 7) % 256);
            const CColour16 colour(
                CColour8(v, static_cast<unsigned char>(255 - v), static_cast<unsigned char>(v * 3 % 256), 255));
            cue->GetItem(t)->Add(atColourRgb, true)->SetArgument(CArg(colour));
        }
    }
    CPlaybackManager& playbacks = *m_engine->GetPlaybackManager();
    // The first fader is used if there is one, so a fader is added only when there is none.
    if (playbacks.GetCount(ptFader) == 0) {
        playbacks.Add(ptFader, -1, true);
    }
    CPlayback* playback = playbacks.GetItemPlayback(ptFader, 0);
    if (playback == nullptr) {
        return false;
    }
    playback->Assign(chase);
    if (show.playing) {
        playback->SetIntensity(1.0f);
        // Started when the show has loaded.
        playback->SetBackground(true);
    }
    if (show.options_view && !AddOptionsViewAtStart()) {
        return false;
    }
    Cycle();

    const fs::path file = BenchProgramDataFolder(m_home) / "show01.xml";
    // The save is asked for by command. The cycle between Receive and WaitForSave carries the
    // command out; without it the wait could end before any save had begun.
    CCmdItem item(TCmdRecepient::FileManager, TCmdCommand::SaveAs);
    item.SetArgument1(CArg(file));
    CCmdMacro macro;
    macro.Add(item);
    m_engine->Receive(macro);
    Cycle();
    // The show is written on the file manager's writer thread.
    m_engine->GetFileManager()->WaitForSave();
    std::error_code error;
    // On failure file_size returns the largest value, which is above 0, so the error code must be
    // tested as well, and after the call. An empty file counts as a failure too.
    return fs::file_size(file, error) > 0 && !error;
}

bool CBenchProgramShowWriter::AddOptionsViewAtStart() {
    CActionlist* list = m_engine->GetActionManager()->Add(asSystem, -1, true);
    // A null from any Add passes down the chain and ends as a null task, so one test covers all
    // three; a task that is not null also means that the action is not null. The start-up trigger
    // is not set here but expected of a new action, hence the check.
    CAction* action = list != nullptr ? list->Add(tstUnknown, -1, true) : nullptr;
    CActionTask* task = action != nullptr ? action->Add(attDashboardMenu, -1, true) : nullptr;
    if (task == nullptr || action->GetTrigger().GetType() != attStartup) {
        return false;
    }
    task->SetFeature(atfeOptions);
    task->SetFunction(atfuSet);
    task->SetParameter1(CArg(true));
    return true;
}

void CBenchProgramShowWriter::Cycle() {
    // The save timer is a member because the engine carries it on from cycle to cycle. What the
    // engine reports to the GUI is taken out and dropped, so the queue does not grow.
    m_engine->Cycle(*m_schedular, m_save_timer);
    m_engine->DrainToGui([](const CCmdMacro&) {});
}

double BenchProcessSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name stands in parentheses and may itself hold spaces or a ")", so the fields are
    // counted from the last one. A process that is gone gives an empty text and 0.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) {
        return 0.0;
    }
    // Fields after the name start with the third, the state; user and
    // system time are the 14th and 15th.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14) {
            user = std::stoull(field);
        } else if (n == 15) {
            system = std::stoull(field);
        }
    }
    // Both times are in clock ticks: at 100 ticks a second, 250 user and 50 system ticks make 3.0
    // seconds.
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The field is matched as a prefix of the line, so pass it with its colon. "VmRSS:   20480 kB"
// gives 20.0, as stod skips the blanks and stops at the unit; 0 means no such process or field.
double BenchStatusMb(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    const size_t length = std::strlen(field);
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, length, field) == 0) {
            return std::stod(line.substr(length)) / 1024.0;
        }
    }
    return 0.0;
}

std::string BenchProgramPath(const char* self) {
    // A variable that is set but empty counts as not set.
    if (const char* path = std::getenv("LANTARA_PROGRAM"); path != nullptr && *path != '\0') {
        return path;
    }
    std::error_code error;
    // The link gives the full path of this benchmark whatever the working directory; `self` serves
    // only when it cannot be read. From /b/bench/bench_x the result is /b/LantaraPro.
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    const fs::path bench = error ? fs::path(self) : exe;
    // bench/bench_NAME beside the build folder's program.
    return (bench.parent_path().parent_path() / "LantaraPro").string();
}

fs::path BenchTemporaryHome(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string("lantara-") + name + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's, so `pattern` is the real folder afterwards. The
    // caller has to remove it.
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

std::string BenchProgramStart(const char* self) {
    // Both checks come before the process is touched, so a refused start changes nothing.
    if (!ProgramChildLoopbackOnly()) {
        std::printf("FAILED: the program is started only inside the loopback-only namespace (isolated-net)\n");
        return {};
    }
    const std::string program = BenchProgramPath(self);
    if (!fs::is_regular_file(program)) {
        std::printf("FAILED: no program at %s\n", program.c_str());
        return {};
    }
    CApp::PrepareProcess();
    // Must be set before an engine is made in this process, such as the show writer's.
    CBaseUdpServer::i_servers_allowed = false;
    return program;
}
