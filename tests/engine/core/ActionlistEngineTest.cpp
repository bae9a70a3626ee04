#include "engine/action/ActionManager.h"

#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "engine/TestEngine.h"
#include "engine/action/Action.h"
#include "engine/action/Actionlist.h"
#include "engine/core/FakeTime.h"
#include "engine/core/FileManager.h"
#include "engine/core/Schedular.h"
#include "engine/core/ShowEndToEndSupport.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/UdpManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace actionlist_engine_test {

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A show whose only section is the actions section given.
std::string Show(const std::string& actions) {
    return "<?xml version=\"1.0\" ?>\n<show application=\"LantaraPro\" version=\"1.0.0\">\n<actions>" + actions +
           "</actions>\n</show>\n";
}

size_t CountLines(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// ------------------------------------------------------------- without thread

// An engine without its thread on a fresh data folder whose last-saved show
// is given, cycled by hand as the engine thread would.
class ActionlistSystemEvents : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_logger = std::make_unique<CLogger>(3);
        m_time = std::make_unique<CFakeTime>();
        m_schedular.reset(new CSchedular(m_time->Make()));
    }
    void TearDown() override {
        m_engine.reset();
        m_schedular.reset();
        CAppEnvironment::TearDown();
    }

    void Start() {
        m_engine = std::make_unique<CTestEngine>();
        m_engine->StartUp();
        for (unsigned i = 0; i < 100 && m_engine->GetFileManager()->IsLoading(); ++i) {
            m_engine->GetFileManager()->WaitForDocument();
            m_engine->Cycle(*m_schedular, m_save_timer);
            m_engine->GetFileManager()->WaitForSave();
            m_engine->DrainToGui([](const CCmdMacro&) {});
        }
        ASSERT_FALSE(m_engine->GetFileManager()->IsLoading());
    }
    CAction* Item(unsigned action) const { return m_engine->GetActionManager()->GetItem(0u)->GetItem(action); }
    std::vector<std::string> Log() const {
        CApp::i_logger->Save();
        return ReadLines(LogFolder() / CApp::i_logger->GetFileName());
    }

    std::unique_ptr<CFakeTime> m_time;
    std::unique_ptr<CSchedular> m_schedular;
    float m_save_timer = 0.0f;
    std::unique_ptr<CTestEngine> m_engine;
};

// The startup action runs once the show is read at start, the shutdown
// action at the end; the lists then go before the parts they leave.
TEST_F(ActionlistSystemEvents, StartupRunsAfterTheFirstLoadAndShutdownAtTheEnd) {
    WriteText(CApp::GetPathApplicationData() / "show01.xml",
              Show("<actionlist label=\"Sys\" source=\"System\">"
                   "<action label=\"Up\"><trigger type=\"Startup\"/><tasks/></action>"
                   "<action label=\"Down\"><trigger type=\"Shutdown\"/><tasks/></action></actionlist>"));
    Start();
    ASSERT_EQ(m_engine->GetActionManager()->GetCount(), 1u);
    ASSERT_EQ(m_engine->GetActionManager()->GetItem(0u)->GetCount(), 2u);
    EXPECT_TRUE(Item(0)->GetActivity());
    EXPECT_FALSE(Item(1)->GetActivity());
    EXPECT_EQ(CountLines(Log(), "Executing Action \"Up\" (#1) in actionlist \"Sys\""), 1u);
    EXPECT_EQ(CountLines(Log(), "Executing Action \"Down\""), 0u);

    m_engine->ShutDown();
    EXPECT_EQ(CountLines(Log(), "Executing Action \"Down\" (#2) in actionlist \"Sys\""), 1u);
    EXPECT_EQ(CountLines(Log(), "Executing Action \"Up\""), 1u);
    m_engine.reset();
}

// ---------------------------------------------------------------- with thread

// The real engine thread, paced by the real clock, with only the UDP text
// server open, on a free port; the test is the GUI.
class ActionlistEngineThread : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
        CApp::i_logger = std::make_unique<CLogger>(3);
        {
            const CTestUdpSocket probe;
            m_port = probe.Port();
        }
        WriteText(CApp::GetPathApplicationData() / "options.xml",
                  "<?xml version=\"1.0\" ?>\n<orvel><options><udp_port>" + std::to_string(m_port) +
                      "</udp_port></options></orvel>\n");
    }
    void TearDown() override {
        m_engine.reset();
        CAppEnvironment::TearDown();
    }

    void Start() {
        m_engine = std::make_unique<CEngine>(0, nullptr);
        m_engine->SetProxy(&m_gui);
        // The engine's other servers stay shut. The thread does not touch the
        // server before its shutdown.
        CBaseUdpServer::i_servers_allowed = true;
        m_engine->GetUdpManager()->SetEnabled(true);
        CBaseUdpServer::i_servers_allowed = false;
    }
    // Hands the GUI queue over until `done` holds for the items since `mark`,
    // for at most 20 s.
    bool WaitFor(size_t mark, const std::function<bool(const std::vector<CCmdItem>&)>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            m_engine->OnClockUi(0.04f);
            const std::vector<CCmdItem> since(m_gui.items.begin() + static_cast<long>(mark), m_gui.items.end());
            if (done(since)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void Datagram(const std::string& text) const {
        const std::string command = "bash -c 'printf " + text + " > /dev/udp/127.0.0.1/" + std::to_string(m_port) + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    static size_t CountOf(const std::vector<CCmdItem>& items, TCmdRecepient recipient, TCmdCommand command,
                          const CArg& argument = CArg()) {
        return static_cast<size_t>(std::count_if(items.begin(), items.end(), [&](const CCmdItem& item) {
            return item.GetRecepient() == recipient && item.GetCommand() == command &&
                   (argument.GetType() == arUnknown || item.GetArgument1() == argument);
        }));
    }
    static size_t Lit(const std::vector<CCmdItem>& items, TCmdRecepient recipient) {
        return CountOf(items, recipient, TCmdCommand::Notify, CArg(static_cast<unsigned>(ncActivity)));
    }
    size_t Executions() const {
        CApp::i_logger->Save();
        return CountLines(ReadLines(LogFolder() / CApp::i_logger->GetFileName()),
                          "[Action] Executing Action \"Go\" (#1) in actionlist \"Cues\"");
    }

    unsigned short m_port = 0;
    CGuiRecorder m_gui;
    std::unique_ptr<CEngine> m_engine;
};

// A datagram from bash runs the action of the show loaded at start, which
// logs and lights with its list for half a second; disabled through the
// queue, the list runs nothing on the next one.
TEST_F(ActionlistEngineThread, ADatagramRunsTheActionUntilItsListIsSwitchedOff) {
    WriteText(CApp::GetPathApplicationData() / "show01.xml",
              Show("<actionlist label=\"Cues\" source=\"UDP\">"
                   "<action label=\"Go\"><trigger type=\"String\" flank=\"Change\">go</trigger><tasks/></action>"
                   "</actionlist>"));
    Start();
    // The show loaded at start ends with the success sound.
    ASSERT_TRUE(WaitFor(0, [](const std::vector<CCmdItem>& items) {
        return std::any_of(items.begin(), items.end(),
                           [](const CCmdItem& item) { return item.GetCommand() == TCmdCommand::ccBeepSuccess; });
    }));
    for (unsigned i = 0; i < 2000 && m_engine->GetUdpManager()->GetState() != udpRunning; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(m_engine->GetUdpManager()->GetState(), udpRunning);
    // Another program may have taken the chosen port meanwhile.
    m_port = m_engine->GetUdpManager()->GetPort();

    size_t mark = m_gui.items.size();
    Datagram("go");
    std::vector<CCmdItem> seen;
    // On, then off when the pulse ends, for the action and for its list.
    EXPECT_TRUE(WaitFor(mark, [&seen](const std::vector<CCmdItem>& items) {
        seen = items;
        return Lit(items, TCmdRecepient::Action) >= 2 && Lit(items, TCmdRecepient::Actionlist) >= 2;
    }));
    EXPECT_EQ(Lit(seen, TCmdRecepient::Action), 2u);
    EXPECT_EQ(Lit(seen, TCmdRecepient::Actionlist), 2u);
    EXPECT_EQ(Executions(), 1u);

    CCmdItem off(TCmdRecepient::Actionlist, TCmdCommand::ccSetEnabled);
    off.SetIndex(0);
    off.SetArgument1(CArg(false));
    m_engine->Receive(MacroOf({off}));
    mark = m_gui.items.size();
    EXPECT_TRUE(WaitFor(mark, [](const std::vector<CCmdItem>& items) {
        return CountOf(items, TCmdRecepient::Actionlist, TCmdCommand::Notify, CArg(static_cast<unsigned>(ncEnabled))) >
               0;
    }));
    mark = m_gui.items.size();
    Datagram("go");
    // The server hands the text to the monitor after raising its event, and
    // a cycle's reports reach the GUI together.
    EXPECT_TRUE(WaitFor(mark, [&seen](const std::vector<CCmdItem>& items) {
        seen = items;
        return CountOf(items, TCmdRecepient::UdpManager, TCmdCommand::ccMonitorIn) > 0;
    }));
    EXPECT_EQ(Lit(seen, TCmdRecepient::Action), 0u);
    EXPECT_EQ(Executions(), 1u);
}

} // namespace actionlist_engine_test
