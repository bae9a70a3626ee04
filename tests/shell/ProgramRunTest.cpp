// The built program, started as a user starts it: a home folder of its own,
// inside the loopback-only namespace, ended by SIGTERM or SIGINT.

#include "engine/network/BasesAcnManager.h"
#include "engine/network/SacnTestSupport.h"
#include "shell/ProgramChild.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace program_run_test {

namespace fs = std::filesystem;

// Under the sanitizers the program starts in a few seconds; the limit only
// catches a start that hangs.
constexpr int c_run_start_ms = 30000;
// After the engine thread exists: time to load the show and send.
constexpr int c_run_settle_ms = 1000;
// The program ends within 2 s of the signal (the run benchmark measures it
// on the optimised build); the sanitizers' exit checks and a loaded machine
// take longer, so this limit only catches a shutdown that hangs.
constexpr int c_run_exit_ms = 20000;

std::string RunReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramRun : public testing::Test {
protected:
    void SetUp() override {
        if (!ProgramChildLoopbackOnly()) {
            GTEST_SKIP() << "the program is started only inside the loopback-only namespace";
        }
        const char* program = std::getenv("LANTARA_PROGRAM");
        ASSERT_NE(program, nullptr) << "LANTARA_PROGRAM names the built program";
        m_program = program;
        std::string pattern = std::string(std::getenv("HOME")) + "/run-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
    }

    fs::path Data() const { return m_home / "Marrowfield" / "LantaraPro"; }
    fs::path Show() const { return Data() / "show01.xml"; }

    // The settings of a user who switched the update check off, naming the show.
    void WriteOptions() const {
        fs::create_directories(Data());
        std::ofstream(Data() / "options.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<orvel><options>\n<show_file>"
            << Show().string() << "</show_file>\n<check_updates>off</check_updates>\n</options></orvel>\n";
    }

    std::unique_ptr<CProgramChild> Start(const std::vector<std::string>& variables = {}) const {
        auto child = std::make_unique<CProgramChild>(m_program, m_home, variables);
        EXPECT_TRUE(child->Started());
        EXPECT_TRUE(child->WaitForEngine(c_run_start_ms)) << child->Output();
        return child;
    }

    // The signal ends the program with status 0.
    static void ExpectCleanExit(CProgramChild& child, int signal) {
        child.Signal(signal);
        int status = -1;
        ASSERT_TRUE(child.WaitFor(c_run_exit_ms, status)) << "still running long after the signal";
        EXPECT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << child.Output();
        EXPECT_EQ(WEXITSTATUS(status), 0) << child.Output();
    }

    // Every log file of the run.
    std::string Log() const {
        std::string text;
        std::error_code error;
        for (const auto& file : fs::directory_iterator(Data() / "Logs", error)) {
            text += RunReadFile(file.path());
        }
        return text;
    }

    std::string m_program;
    fs::path m_home;
};

TEST_F(ProgramRun, AFirstStartMakesTheDataFoldersAndQuitsOnCtrlC) {
    // Nothing at all in the home; the update check asks a port that refuses.
    auto child = Start({"LANTARA_UPDATE_URL=http://127.0.0.1:9/versions.txt"});
    std::this_thread::sleep_for(std::chrono::milliseconds(c_run_settle_ms));
    ExpectCleanExit(*child, SIGINT);

    for (const fs::path& folder : {Data() / "Logs", m_home / "Marrowfield" / "Common" / "Languages" / "User",
                                   m_home / "Marrowfield" / "Common" / "Personalities" / "Factory"}) {
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    }
    const std::string log = Log();
    for (const char* line :
         {"[App] Platform: Linux",
          "[App] Number of logical CPU cores: ", "[App] 0 IP address found:", "[EngineThread] Open",
          "[FileManager] Showfile not found: ", "[App] debug counter = 0", "[EngineThread] Close", "[Logger] Close"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    EXPECT_FALSE(fs::exists(Show()));
    // The settings of the first start are kept for the next one.
    EXPECT_TRUE(fs::is_regular_file(Data() / "options.xml"));
}

// Killed, the program runs no shutdown and saves nothing: the log holds its
// entries all the same, the last of them the show's load.
TEST_F(ProgramRun, AKilledProgramLeavesItsLogWithItsLastEntries) {
    WriteOptions();
    auto child = Start();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(c_run_start_ms);
    while (Log().find("[FileManager] Showfile not found: ") == std::string::npos &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    child->Signal(SIGKILL);
    int status = -1;
    ASSERT_TRUE(child->WaitFor(c_run_exit_ms, status));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const std::string log = Log();
    for (const char* line :
         {"[Logger] Open", "[App] Platform: Linux", "[EngineThread] Open", "[FileManager] Showfile not found: "}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    EXPECT_EQ(log.find("[Logger] Close"), std::string::npos) << log;
    EXPECT_TRUE(!log.empty() && log.back() == '\n');
}

TEST_F(ProgramRun, WithNoVideoShownOpenCvsVideoInputStaysUnloaded) {
    // Its libraries are some 40 MB resident; a video pattern loads them.
    WriteOptions();
    auto child = Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(c_run_settle_ms));
    const std::string maps = RunReadFile("/proc/" + std::to_string(child->Pid()) + "/maps");
    EXPECT_NE(maps.find("libopencv_core"), std::string::npos) << maps;
    EXPECT_EQ(maps.find("libopencv_videoio"), std::string::npos);
    EXPECT_EQ(maps.find("liblantara_videoio"), std::string::npos);
    ExpectCleanExit(*child, SIGTERM);
}

// One network protocol the show sends: how its frames are received and
// which universe a frame carries (-1 for a datagram of another kind).
struct SRunProtocol {
    const char* name;
    std::function<bool(std::string& why)> open;
    std::function<bool(std::vector<unsigned char>& frame, int timeoutMs)> receive;
    std::function<int(const std::vector<unsigned char>& frame)> universe;
    // The show's universes as this protocol numbers them.
    std::vector<int> universes;
};

// sACN universes far from those other tests send to, so that a test running
// beside this one is not counted.
constexpr int c_run_sacn_first = 61001;
constexpr int c_run_sacn_second = 61002;
constexpr int c_run_sacn_elsewhere = 61011;

// Every section, as the program writes a show: loading it changes nothing,
// so nothing is saved at exit. The two universes go out as sACN universes
// `first` and the one after it, and as the Art-Net universes as far above 0
// as `first` is above c_run_sacn_first; each test that starts the program
// beside another one sends universes of its own.
std::string RunShowText(int first) {
    std::string text = "<?xml version=\"1.0\" ?>\n"
                       "<show application=\"LantaraPro\" version=\"1.6.16\">\n"
                       "    <universes>\n";
    for (int u = 0; u < 2; ++u) {
        text += std::string("        <universe label=\"") + (u == 0 ? "Stage" : "Hall") +
                "\" core=\"-\" artnet=\"true\" sacn=\"true\" sacn_universe=\"" + std::to_string(first + u) +
                "\" ip=\"127.255.255.255\" sub=\"" + std::to_string(first - c_run_sacn_first + u) + "\" />\n";
    }
    return text + "    </universes>\n"
                  "    <fixtures />\n"
                  "    <matrix />\n"
                  "    <palettes />\n"
                  "    <cuelists />\n"
                  "    <stacklists />\n"
                  "    <playbacks>\n"
                  "        <faders>\n"
                  "            <bank label=\"\" />\n"
                  "        </faders>\n"
                  "        <buttons>\n"
                  "            <bank label=\"\" />\n"
                  "        </buttons>\n"
                  "    </playbacks>\n"
                  "    <actions />\n"
                  "    <patterns />\n"
                  "    <groups />\n"
                  "</show>\n";
}

// Waits up to `ms` until a socket with address reuse can have the port: the
// program that another test runs beside this one holds the sACN port, without
// address reuse, for the seconds it runs.
bool RunWaitForPort(uint16_t port, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        local.sin_port = htons(port);
        const bool free = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        if (free) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

TEST_F(ProgramRun, AShowOfTwoUniversesGoesOutFortyTimesASecondAndIsLeftAsItWas) {
    std::string why;
    SACN_REQUIRE(SacnLoopbackMulticast(why), why);
    ASSERT_TRUE(RunWaitForPort(CBasesAcnManager::c_default_port, c_run_start_ms)) << "the sACN port stays taken";
    CSacnReceiver sacn(CBasesAcnManager::c_default_port);
    // Art-Net goes out as broadcast, so this socket shares 6454 with the
    // program's own node.
    CTestUdpSocket artnet(6454, true, INADDR_ANY);
    const std::vector<SRunProtocol> protocols = {
        {"sACN",
         [&sacn](std::string& reason) {
             const bool joined = sacn.Join("239.255.238.73") && sacn.Join("239.255.238.74");
             reason = "cannot join the sACN groups";
             return joined;
         },
         [&sacn](std::vector<unsigned char>& frame, int timeoutMs) {
             std::string group;
             return sacn.Receive(frame, group, timeoutMs);
         },
         [](const std::vector<unsigned char>& frame) {
             const bool data = frame.size() == 638 && std::string(frame.begin() + 4, frame.begin() + 13) == "ASC-E1.17";
             return data ? frame[113] << 8 | frame[114] : -1;
         },
         {c_run_sacn_first, c_run_sacn_second}},
        {"Art-Net",
         [&artnet](std::string& reason) {
             reason = "cannot bind port 6454";
             return artnet.Bound();
         },
         [&artnet](std::vector<unsigned char>& frame, int timeoutMs) { return artnet.Receive(frame, timeoutMs); },
         [](const std::vector<unsigned char>& frame) {
             const bool dmx = frame.size() >= 18 && std::memcmp(frame.data(), "Art-Net\0", 8) == 0 &&
                              frame[8] == 0x00 && frame[9] == 0x50;
             return dmx ? frame[15] << 8 | frame[14] : -1;
         },
         {0, 1}},
    };
    for (const SRunProtocol& protocol : protocols) {
        ASSERT_TRUE(protocol.open(why)) << protocol.name << ": " << why;
    }
    WriteOptions();
    const std::string show = RunShowText(c_run_sacn_first);
    std::ofstream(Show(), std::ios::binary) << show;

    auto child = Start();
    // Counting starts once every universe is on the air: a sanitized program
    // on a loaded machine can take seconds to start and load its show.
    std::vector<std::map<int, unsigned>> counts(protocols.size());
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto all_seen = [&] {
        for (size_t p = 0; p < protocols.size(); ++p) {
            for (int universe : protocols[p].universes) {
                if (counts[p][universe] == 0) {
                    return false;
                }
            }
        }
        return true;
    };
    while (!all_seen() && std::chrono::steady_clock::now() < give_up) {
        for (size_t p = 0; p < protocols.size(); ++p) {
            std::vector<unsigned char> frame;
            while (protocols[p].receive(frame, 1)) {
                ++counts[p][protocols[p].universe(frame)];
            }
        }
    }
    if (!all_seen()) {
        std::string seen;
        for (size_t p = 0; p < protocols.size(); ++p) {
            for (const auto& [universe, count] : counts[p]) {
                seen += std::string(protocols[p].name) + " " + std::to_string(universe) + ": " + std::to_string(count) +
                        "\n";
            }
        }
        FAIL() << "not every universe went out within 30 s; seen:\n" << seen << child->Output() << Log();
    }
    counts.assign(protocols.size(), {});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
        for (size_t p = 0; p < protocols.size(); ++p) {
            std::vector<unsigned char> frame;
            while (protocols[p].receive(frame, 1)) {
                ++counts[p][protocols[p].universe(frame)];
            }
        }
    }
    ExpectCleanExit(*child, SIGTERM);

    for (size_t p = 0; p < protocols.size(); ++p) {
        for (int universe : protocols[p].universes) {
            // 120 frames in 3 s. How close a loaded machine comes to that is
            // the program-run benchmark's measure; here the universe must keep
            // going out and never faster than its rate.
            EXPECT_GE(counts[p][universe], 30u) << protocols[p].name << " universe " << universe;
            EXPECT_LE(counts[p][universe], 130u) << protocols[p].name << " universe " << universe;
        }
    }
    EXPECT_EQ(RunReadFile(Show()), show);
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(Show().string().c_str()));
    const TiXmlElement* root = document.RootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Value(), "show");
    const std::string log = Log();
    EXPECT_EQ(log.find("Could not read showfile"), std::string::npos) << log;
}

TEST_F(ProgramRun, ASecondTerminationDoesNotCutTheShutdownShort) {
    WriteOptions();
    std::ofstream(Show(), std::ios::binary) << RunShowText(c_run_sacn_elsewhere);
    auto child = Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(c_run_settle_ms));
    child->Signal(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ExpectCleanExit(*child, SIGTERM);
    // The settings saved at exit and the log are whole.
    TiXmlDocument options;
    ASSERT_TRUE(options.LoadFile((Data() / "options.xml").string().c_str()));
    ASSERT_NE(options.FirstChild("orvel"), nullptr);
    EXPECT_NE(options.FirstChild("orvel")->FirstChild("options"), nullptr);
    const std::string log = Log();
    EXPECT_NE(log.find("[Logger] Close"), std::string::npos) << log;
}

// A show file that cannot be used, written into place.
struct SRunBrokenShow {
    const char* name;
    std::function<void(const fs::path& show)> write;
    // What the show loader logs for it.
    const char* logged;
};

class ProgramRunBrokenShow : public ProgramRun, public testing::WithParamInterface<SRunBrokenShow> {};

TEST_P(ProgramRunBrokenShow, IsLoggedAndTheProgramRunsOnWithNoShow) {
    WriteOptions();
    GetParam().write(Show());
    const bool folder = fs::is_directory(Show());
    const std::string before = folder ? std::string() : RunReadFile(Show());

    auto child = Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(c_run_settle_ms));
    ExpectCleanExit(*child, SIGTERM);

    const std::string log = Log();
    EXPECT_NE(log.find(GetParam().logged), std::string::npos) << log;
    EXPECT_NE(log.find("[Logger] Close"), std::string::npos) << log;
    // Nothing was written over it.
    if (folder) {
        EXPECT_TRUE(fs::is_directory(Show()));
    } else {
        EXPECT_EQ(RunReadFile(Show()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shows, ProgramRunBrokenShow,
    testing::Values(SRunBrokenShow{"Empty", [](const fs::path& show) { std::ofstream(show, std::ios::binary); },
                                   "Could not read showfile"},
                    SRunBrokenShow{"NotXml",
                                   [](const fs::path& show) {
                                       std::ofstream(show, std::ios::binary) << std::string("\0\x01\xff<<show", 10);
                                   },
                                   "Could not read showfile"},
                    SRunBrokenShow{"CutShort",
                                   [](const fs::path& show) {
                                       std::ofstream(show, std::ios::binary)
                                           << RunShowText(c_run_sacn_elsewhere).substr(0, 120);
                                   },
                                   "Could not read showfile"},
                    SRunBrokenShow{"NotAShow",
                                   [](const fs::path& show) {
                                       std::ofstream(show, std::ios::binary)
                                           << "<?xml version=\"1.0\" ?>\n<orvel><options/></orvel>\n";
                                   },
                                   "No show in file"},
                    SRunBrokenShow{"AFolder", [](const fs::path& show) { fs::create_directories(show); },
                                   "Could not read showfile"}),
    [](const testing::TestParamInfo<SRunBrokenShow>& info) { return std::string(info.param.name); });

TEST_F(ProgramRun, WithoutAnyDisplayTheProgramEndsInOrderWithExitCodeOne) {
    WriteOptions();
    CProgramChild child(m_program, m_home, {"SDL_VIDEODRIVER=none-such"});
    ASSERT_TRUE(child.Started());
    int status = -1;
    ASSERT_TRUE(child.WaitFor(c_run_start_ms + c_run_exit_ms, status)) << child.Output();
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status << "\n" << child.Output();
    EXPECT_EQ(WEXITSTATUS(status), 1) << child.Output();
    EXPECT_NE(child.Output().find("ERROR SDL_Init: "), std::string::npos) << child.Output();
    const std::string log = Log();
    const size_t failed = log.find("[App] Failed to create any type of renderer: '");
    ASSERT_NE(failed, std::string::npos) << log;
    EXPECT_NE(log.find("' exiting now...", failed), std::string::npos) << log;
    // The shutdown ran: the engine's thread ended and the log was closed.
    EXPECT_LT(failed, log.find("[EngineThread] Close")) << log;
    EXPECT_NE(log.find("[Logger] Close"), std::string::npos) << log;
}

// Start-up failures that the program reports on its standard output and
// then starts on: no sound device.
struct SRunMissingDevice {
    const char* name;
    const char* variable;
    const char* printed;
};

class ProgramRunMissingDevice : public ProgramRun, public testing::WithParamInterface<SRunMissingDevice> {};

TEST_P(ProgramRunMissingDevice, IsPrintedAndTheProgramStillQuitsCleanly) {
    WriteOptions();
    auto child = Start({GetParam().variable});
    std::this_thread::sleep_for(std::chrono::milliseconds(c_run_settle_ms));
    ExpectCleanExit(*child, SIGTERM);
    EXPECT_NE(child->Output().find(GetParam().printed), std::string::npos) << child->Output();
    EXPECT_NE(Log().find("[EngineThread] Close"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Devices, ProgramRunMissingDevice,
                         testing::Values(SRunMissingDevice{"Sound", "SDL_AUDIODRIVER=none-such", "Mix_OpenAudio: "}),
                         [](const testing::TestParamInfo<SRunMissingDevice>& info) {
                             return std::string(info.param.name);
                         });

} // namespace program_run_test
