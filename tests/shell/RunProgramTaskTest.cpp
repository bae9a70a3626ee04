// The Run Program task through the real Linux platform and command runner:
// the file of exactly the name it holds starts, with no interpreter, and the
// engine thread goes on at once.

#include "TestSupport.h"
#include "app/App.h"
#include "app/Logger.h"
#include "base/Clock.h"
#include "engine/TestEngine.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTaskSpecial.h"
#include "engine/action/Actionlist.h"
#include "engine/core/ShowEndToEndSupport.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/OscManager.h"
#include "engine/network/UdpManager.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardTempo.h"
#include "shell/PlatformLinux.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <tinyxml.h>
#include <vector>

namespace fs = std::filesystem;

namespace run_program_task_test {

// With WNOHANG the call returns 0 while a child is still running, the pid of a child that has
// ended but was not reaped, and -1 with ECHILD when the process has no children. A true result
// therefore rules out running children and zombies alike.
bool NoChildLeft() {
    errno = 0;
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// A file that cannot be opened reads as an empty string, so a comparison with the expected text
// fails without an exception.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls up to 500 times at 20 ms, about ten seconds, and looks once more at the end. It waits for
// the file to exist, not for its content: a shell creates the target of `>>` before the command
// writes to it.
bool WaitForFile(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fs::exists(file);
}

// Each test hands a path to one special task of an engine that the test itself drives, then judges
// by marker files what was started. The scripts run as processes of their own, so their markers
// are the only trace the tests look at.
class RunProgramTask : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() replaces the six X in place, so it needs a writable string, and `pattern`
        // afterwards holds the real folder name. HOME must be set, as a string cannot be built
        // from a null pointer.
        std::string pattern = std::string(std::getenv("HOME")) + "/run-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        // The platform is global to the process, so the one before is kept and put back by
        // TearDown(). The engine is built after the swap and destroyed before the swap back, and
        // so sees this platform for its whole life.
        m_platform_before = std::move(CApp::i_platform);
        CApp::i_platform = std::make_unique<CPlatformLinux>("/opt/app/bin/LantaraPro", apLantaraPro, m_folder.string());
        m_engine = std::make_unique<CTestEngine>();
        CAction* action = m_engine->GetActionManager()->Add(asUdp, -1, true)->Add();
        m_task = static_cast<CActionTaskSpecial*>(action->Add(attSpecial));
    }
    void TearDown() override {
        m_engine.reset();
        CApp::i_platform = std::move(m_platform_before);
    }

    // A script that appends a line to `marker`, after a pause when asked.
    void Script(const fs::path& file, const fs::path& marker, int pause = 0, bool executable = true) {
        // Creating the parents lets a test put a script below folders that do not exist yet,
        // including ones with spaces and semicolons in their names.
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement. That matters because Linux
        // refuses to execute a file that is still open for writing. With a pause of 2 the text is
        // the `#!/bin/sh` line, `sleep 2` and the echo. Appending makes a second start visible as
        // a second line.
        std::ofstream(file) << "#!/bin/sh\n"
                            << (pause > 0 ? "sleep " + std::to_string(pause) + "\n" : std::string()) << "echo run >> '"
                            << marker.string() << "'\n";
        // Without the execute bit the script stays readable, so handing it to an interpreter would
        // still run it and leave a marker.
        fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    // Fires the task directly with an event of value 1, bypassing triggers and network. Nothing
    // here waits for the program, so a test must poll for what the program leaves behind.
    void Run(const fs::path& path) {
        m_task->SetParameter1(CArg(path));
        m_task->OnEvent(CArg(1.0f), 1);
    }

    fs::path m_folder;
    std::unique_ptr<CPlatform> m_platform_before;
    std::unique_ptr<CTestEngine> m_engine;
    CActionTaskSpecial* m_task = nullptr;
};

TEST_F(RunProgramTask, StartsTheFileOfThatExactNameOnceWithoutWaiting) {
    const fs::path marker = m_folder / "marker";
    // Both names hold spaces and a semicolon. A shell given this path unquoted would split it and
    // run `touch pwned`; taken as one exact file name, it starts the script.
    const fs::path script = m_folder / "show tools;touch pwned" / "go now;touch pwned";
    Script(script, marker, 2);
    Run(script);
    // The script is still asleep: the engine did not wait for it.
    EXPECT_FALSE(fs::exists(marker));
    // The script sleeps for two seconds, so it is still running here. Having no child at this
    // moment means that the program is detached from this process and cannot become its zombie
    // later.
    EXPECT_TRUE(NoChildLeft());
    ASSERT_TRUE(WaitForFile(marker));
    // The marker exists as soon as the shell opens it, before the echo has written. The pause lets
    // the line arrive and gives a second start the chance to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Read(marker), "run\n");
    EXPECT_FALSE(fs::exists(m_folder / "pwned"));
    // A relative `touch` would write to the working folder of whatever shell ran it, so the likely
    // places are checked: the test's folder, the current folder and the script's own.
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    EXPECT_FALSE(fs::exists(script.parent_path() / "pwned"));
}

TEST_F(RunProgramTask, ABareNameIsAFileOfTheWorkingFolderNeverOneOfPath) {
    const fs::path path_marker = m_folder / "from-path";
    const fs::path here_marker = m_folder / "from-here";
    Script(m_folder / "bin" / "lantara-test-prog", path_marker);
    Script(m_folder / "work" / "lantara-test-prog", here_marker);
    fs::create_directories(m_folder / "empty");
    // The value is copied because setenv() may invalidate the pointer that getenv() returned.
    const std::string path_before = std::getenv("PATH");
    const fs::path folder_before = fs::current_path();
    setenv("PATH", (m_folder / "bin").c_str(), 1);
    // The first run starts in a folder without the program while PATH offers one, so a search
    // along PATH would leave `from-path`. The second run finds the file in the working folder
    // itself.
    fs::current_path(m_folder / "empty");
    Run("lantara-test-prog");
    fs::current_path(m_folder / "work");
    Run("lantara-test-prog");
    // Folder and PATH belong to the whole process and are restored before the first assertion, as
    // a failing ASSERT leaves the test at once.
    fs::current_path(folder_before);
    setenv("PATH", path_before.c_str(), 1);
    ASSERT_TRUE(WaitForFile(here_marker));
    EXPECT_FALSE(fs::exists(path_marker));
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(RunProgramTask, WhatIsNoProgramStartsNothingAndTheEngineGoesOn) {
    const fs::path marker = m_folder / "marker";
    Script(m_folder / "plain", marker, 0, false);
    fs::create_directories(m_folder / "folder");
    fs::create_symlink(m_folder / "folder", m_folder / "link");
    Script(m_folder / "run", marker);
    // The string goes on after a zero byte. Code that passed it on as a C string would see just
    // the path of the executable `run`, start it and so create the marker.
    const std::string with_zero = (m_folder / "run").string() + std::string(1, '\0') + "x";
    // The names of 5000 characters exceed the Linux limits of 255 bytes for one name and 4096 for
    // a path, so they test that a failing system call is tolerated. The link leads to a folder,
    // and `plain` is a script without the execute bit.
    for (const fs::path& path :
         {m_folder / "missing", m_folder / "folder", m_folder / "folder/", m_folder / "link", m_folder / "plain",
          fs::path(), fs::path("missing/relative"), fs::path("folder/"), fs::path(with_zero),
          fs::path(std::string(5000, 'a')), m_folder / std::string(5000, 'a')}) {
        Run(path);
    }
    // Absence cannot be polled for, so a wrongly started script gets 300 ms to leave its marker.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_TRUE(NoChildLeft());
    // The engine's own cycle and a proper program still work afterwards.
    m_engine->OnClock(0.025f);
    Run(m_folder / "run");
    EXPECT_TRUE(WaitForFile(marker));
}

// The show's actions section: a UDP list whose "run" starts `program`, an
// OSC list whose "/tempo" sets the tempo from the event.
std::string ShowText(const fs::path& program) {
    // The section is written by a real manager's Save(), so the text follows the format the engine
    // writes and no XML is kept by hand.
    CActionManager manager;
    // Each call makes a new list of the given source with a single action. The label serves also
    // as the trigger's value, so the text "run" or the address "/tempo" is what fires it.
    const auto add = [&manager](TActionSource source, const std::string& label) {
        CAction* action = manager.Add(source, -1, true)->Add();
        action->SetLabel(label);
        CActionTrigger trigger(attString, afChange);
        trigger.SetValue(CArg(label));
        action->SetTrigger(trigger);
        return action;
    };
    add(asUdp, "run")->Add(attSpecial)->SetParameter1(CArg(program));
    CActionTask* tempo = add(asOsc, "/tempo")->Add(attTempo);
    tempo->SetFunction(atfuControl);
    TiXmlElement section("actions");
    manager.Save(&section);
    // The printer escapes characters that XML reserves, so a program path may contain them.
    TiXmlPrinter printer;
    section.Accept(&printer);
    return "<?xml version=\"1.0\" ?>\n<show application=\"LantaraPro\" version=\"1.0.0\">\n" +
           std::string(printer.CStr()) + "\n</show>\n";
}

// Hands the engine's reports to the root proxy and notes the end of loading.
class CLoadWatch : public CGuiHost {
public:
    explicit CLoadWatch(CProxyLantara& root) : m_root(root) {}
    void SendToProxy(const CCmdMacro& macro) override {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            // The flag stays set once a success beep has passed, so a later macro without one does
            // not clear it.
            loaded = loaded || macro.GetItem(i).GetCommand() == TCmdCommand::ccBeepSuccess;
        }
        // The macro is forwarded whatever it holds; without this the mirrors would never learn the
        // tempo the test waits for.
        m_root.SendToProxy(macro);
    }
    bool loaded = false;

private:
    CProxyLantara& m_root;
};

// The real engine thread with the servers on free loopback ports and the
// dashboard mirrors behind the root proxy; the test is the GUI's loop.
class RunProgramEndToEnd : public RunProgramTask {
protected:
    void SetUp() override {
        RunProgramTask::SetUp();
        // The running engine below takes the place of the one without a thread.
        m_task = nullptr;
        m_engine.reset();
        // Three steps up lead from the data folder to the one that holds `resources`:
        // /r/a/b/personalities gives /r.
        const fs::path repository = fs::path(TestDataPath("personalities")).parent_path().parent_path().parent_path();
        // The paths must be set before options.xml is written below, as its place comes from
        // GetPathApplicationData().
        CApp::i_platform->DeterminePaths(m_folder.string(), (repository / "resources" / "LantaraPro").string(),
                                         "LantaraPro");
        CApp::i_version = CVersion(1, 0, 0);
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
        CApp::i_logger = std::make_unique<CLogger>(3);
        m_udp_port = FreeUdpPort();
        m_osc_port = FreeUdpPort();
        std::ofstream(CApp::GetPathApplicationData() / "options.xml", std::ios::binary)
            << "<?xml version=\"1.0\" ?>\n<orvel><options><udp_port>" << m_udp_port << "</udp_port><osc_port>"
            << m_osc_port << "</osc_port></options></orvel>\n";
    }
    void TearDown() override {
        // The engine goes first because it reports to the watch, which passes on to the root.
        // Plain member destruction would run the other way round, with the engine last.
        m_running.reset();
        m_root.reset();
        m_watch.reset();
        CApp::i_version = CVersion();
        CApp::i_logger.reset();
        CApp::i_clock.reset();
        CApp::i_list_ip_address.clear();
        // The base comes last: it puts the former platform back, which must not happen while the
        // engine still runs.
        RunProgramTask::TearDown();
    }
    // Kept apart from SetUp() so that a test can write its show file before the engine exists.
    // Reports then run from the engine to the watch and on to the root proxy.
    void Start() {
        m_running = std::make_unique<CEngine>(0, nullptr);
        m_root = std::make_unique<CProxyLantara>(m_running.get());
        m_watch = std::make_unique<CLoadWatch>(*m_root);
        m_running->SetProxy(m_watch.get());
    }
    // Each round steps the GUI side of the engine before it asks done(), so the condition is
    // judged after the latest step. It gives up after 20 seconds by a clock that changes of the
    // system time do not move.
    bool WaitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            m_running->OnClockUi(0.04f);
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    static bool Running(CBaseUdpServer& server) {
        // The static switch is opened just around SetEnabled() and closed again, so no other
        // server can be enabled in between by later code. The server then has about two seconds to
        // reach its running state.
        CBaseUdpServer::i_servers_allowed = true;
        server.SetEnabled(true);
        CBaseUdpServer::i_servers_allowed = false;
        for (unsigned i = 0; i < 2000 && server.GetState() != udpRunning; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server.GetState() == udpRunning;
    }

    uint16_t m_udp_port = 0;
    uint16_t m_osc_port = 0;
    std::unique_ptr<CEngine> m_running;
    std::unique_ptr<CProxyLantara> m_root;
    std::unique_ptr<CLoadWatch> m_watch;
};

TEST_F(RunProgramEndToEnd, AUdpTextStartsTheProgramAndAnOscMessageSetsTheTempo) {
    if (std::system("command -v oscsend >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "oscsend is not installed";
    }
    const fs::path marker = m_folder / "marker";
    const fs::path script = m_folder / "show tools;touch pwned" / "go now";
    Script(script, marker);
    // Written and closed before Start(), as the engine is expected to load this show when it comes
    // up.
    std::ofstream(CApp::GetPathApplicationData() / "show01.xml", std::ios::binary) << ShowText(script);
    Start();
    ASSERT_TRUE(WaitFor([this] { return m_watch->loaded; }));
    ASSERT_TRUE(Running(*m_running->GetUdpManager()));
    ASSERT_TRUE(Running(*m_running->GetOscManager()));
    // Another program may have taken the chosen ports meanwhile.
    m_udp_port = m_running->GetUdpManager()->GetPort();
    m_osc_port = m_running->GetOscManager()->GetPort();

    // The /dev/udp redirection is a feature of bash, so bash is named instead of relying on the
    // shell that system() uses. printf adds no newline, and the datagram is exactly the trigger
    // text "run".
    const std::string udp = "bash -c 'printf run > /dev/udp/127.0.0.1/" + std::to_string(m_udp_port) + "'";
    ASSERT_EQ(std::system(udp.c_str()), 0);
    EXPECT_TRUE(WaitFor([&marker] { return fs::exists(marker); }));
    EXPECT_FALSE(fs::exists(m_folder / "pwned"));

    const std::string osc = "oscsend 127.0.0.1 " + std::to_string(m_osc_port) + " /tempo i 128";
    ASSERT_EQ(std::system(osc.c_str()), 0);
    // The value is read from the root proxy's mirror, so this covers the way back too: the engine
    // sets 128, reports it, and the watch forwards the report.
    EXPECT_TRUE(WaitFor([this] { return m_root->GetDashboardTempo()->GetBpm() == 128u; }))
        << m_root->GetDashboardTempo()->GetBpm();
    // One line after both messages shows that the OSC message did not start the program again.
    EXPECT_EQ(Read(marker), "run\n");
}

} // namespace run_program_task_test
