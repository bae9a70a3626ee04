/*
 * Drives a whole engine from outside through its UDP and OSC servers and checks the level a
 * playback ends up with. The fixture first writes an options file with two ports and a show with
 * the action lists, then Start makes the engine and enables the servers. Commands go out through
 * the shell, and the engine's answers collect in m_gui, where WaitFor looks for them from a given
 * position on. The engine's UI clock advances only inside WaitFor, so the test has to wait there
 * for anything it expects.
 */
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "engine/TestEngine.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/ShowEndToEndSupport.h"
#include "engine/cue/Playback.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/OscManager.h"
#include "engine/network/UdpManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace action_end_to_end_test {

// A task of playback 1.1 as a show file holds it.
void AddPlaybackTask(CAction* action, TActionTaskFeature feature, TActionTaskFunction function,
                     const CArg& parameter = CArg()) {
    CActionTask* task = action->Add(attPlaybackFader);
    task->SetFeature(feature);
    task->SetFunction(function);
    // The default argument has type arUnknown and is not passed on, so tasks such as go-plus keep
    // the parameter they were made with.
    if (parameter.GetType() != arUnknown) {
        task->SetParameter1(parameter);
    }
}

// The label doubles as the trigger's string: the action labelled "go" is the one that the text
// "go" sets off.
CAction* AddAction(CActionlist* list, const std::string& label, TActionFlank flank) {
    CAction* action = list->Add();
    action->SetLabel(label);
    CActionTrigger trigger(attString, flank);
    trigger.SetValue(CArg(label));
    action->SetTrigger(trigger);
    return action;
}

// The show's actions section: a UDP list whose "go" steps playback 1.1 on
// and sets it full, whose "fader" and an OSC list's "/fader" drive its
// intensity; written by the engine's own code.
std::string ShowText() {
    // Serves only to build the lists and save them, so it gets null for everything it would
    // otherwise work with.
    CActionManager manager(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    CActionlist* udp = manager.Add(asUdp, -1, true);
    CAction* go = AddAction(udp, "go", afChange);
    AddPlaybackTask(go, atfeGoPlus, atfuSet);
    // Made as a plain float and then retyped, so that the show holds full intensity as a
    // percentage. The cast drops SetType's result on purpose.
    CArg full(1.0f);
    static_cast<void>(full.SetType(arPercentage));
    AddPlaybackTask(go, atfeIntensity, atfuSet, full);
    AddPlaybackTask(AddAction(udp, "fader", afChange), atfeIntensity, atfuControl);
    CActionlist* osc = manager.Add(asOsc, -1, true);
    AddPlaybackTask(AddAction(osc, "/fader", afChange), atfeIntensity, atfuControl);
    TiXmlElement section("actions");
    manager.Save(&section);
    TiXmlPrinter printer;
    section.Accept(&printer);
    return "<?xml version=\"1.0\" ?>\n<show application=\"LantaraPro\" version=\"1.0.0\">\n" +
           std::string(printer.CStr()) + "\n</show>\n";
}

// The real engine thread on a data folder with that show and the UDP text
// and OSC servers on free loopback ports; the test is the GUI.
class ActionEndToEnd : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
        CApp::i_logger = std::make_unique<CLogger>(3);
        {
            // Both sockets are open at the same time, which makes the two ports differ. The block
            // ends their life before the engine needs the ports for its own servers.
            const CTestUdpSocket udp;
            const CTestUdpSocket osc;
            m_udp_port = udp.Port();
            m_osc_port = osc.Port();
        }
        std::ofstream(CApp::GetPathApplicationData() / "options.xml", std::ios::binary)
            << "<?xml version=\"1.0\" ?>\n<orvel><options><udp_port>" << m_udp_port << "</udp_port><osc_port>"
            << m_osc_port << "</osc_port></options></orvel>\n";
        std::ofstream(CApp::GetPathApplicationData() / "show01.xml", std::ios::binary) << ShowText();
    }
    void TearDown() override {
        // The engine goes first, while the recorder it reports to and the application environment
        // it runs in still exist.
        m_engine.reset();
        CAppEnvironment::TearDown();
    }

    void Start() {
        m_engine = std::make_unique<CEngine>(0, nullptr);
        m_engine->SetProxy(&m_gui);
        // The permission is static and thus shared by all servers, so it is open only while these
        // two are enabled.
        CBaseUdpServer::i_servers_allowed = true;
        m_engine->GetUdpManager()->SetEnabled(true);
        m_engine->GetOscManager()->SetEnabled(true);
        CBaseUdpServer::i_servers_allowed = false;
    }
    // Polls for up to 20 seconds. Each round advances the engine's UI clock, then hands `done` a
    // copy of the items recorded from index `mark` on; earlier ones stay out of sight. `mark` must
    // not exceed the number of items, and the recorder must not be emptied while a mark is in use.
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
    // Gives the server about two seconds, 2000 rounds of a millisecond, and reads the state once
    // more at the end, so a start in the last round still counts.
    static bool Running(const CBaseUdpServer& server) {
        for (unsigned i = 0; i < 2000 && server.GetState() != udpRunning; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server.GetState() == udpRunning;
    }
    // Sends from outside the program and waits for playback 1.1's intensity
    // report, then asks the level; nothing when neither comes.
    std::optional<float> LevelAfter(const std::string& command) {
        // Taken before the command goes out, so that a report left over from an earlier step
        // cannot pass for this one.
        size_t mark = m_gui.items.size();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        const bool reported = WaitFor(mark, [](const std::vector<CCmdItem>& items) {
            return std::any_of(items.begin(), items.end(), [](const CCmdItem& item) {
                // Indexes count from zero: 0 and 0 are playback 1.1. The argument narrows the
                // match to intensity, since other notices of the same playback may arrive as well.
                return item.GetRecepient() == TCmdRecepient::PlaybackFader &&
                       item.GetCommand() == TCmdCommand::Notify && item.GetIndex() == 0 && item.GetIndexSub() == 0 &&
                       item.GetArgument1() == CArg(static_cast<unsigned>(NotifyAttribute(atDimmer)));
            });
        });
        if (!reported) {
            return std::nullopt;
        }
        // A new mark, so that only an answer to the request below is read.
        mark = m_gui.items.size();
        m_engine->Receive(MacroOf({Command(TCmdRecepient::PlaybackFader, TCmdCommand::ccGetIntensity, 0, 0)}));
        std::optional<float> level;
        // The result can be ignored: `level` stays empty if the wait runs out. Should one round
        // bring several answers, the last one wins.
        WaitFor(mark, [&level](const std::vector<CCmdItem>& items) {
            for (const CCmdItem& item : items) {
                if (item.GetRecepient() == TCmdRecepient::PlaybackFader &&
                    item.GetCommand() == TCmdCommand::ccGetIntensity) {
                    level = static_cast<float>(item.GetArgument1());
                }
            }
            return level.has_value();
        });
        return level;
    }
    // Names bash because /dev/udp is a redirection of bash's own, which the plain shell behind
    // std::system need not know. The text stands unquoted as printf's format, so it must hold no
    // spaces, quotes or percent signs.
    std::string Udp(const std::string& text) const {
        return "bash -c 'printf " + text + " > /dev/udp/127.0.0.1/" + std::to_string(m_udp_port) + "'";
    }

    unsigned short m_udp_port = 0;
    unsigned short m_osc_port = 0;
    // Declared before the engine and therefore destroyed after it, as the engine holds a pointer
    // to it.
    CGuiRecorder m_gui;
    std::unique_ptr<CEngine> m_engine;
};

// A datagram from bash and a message from oscsend drive playback 1.1
// through the show's tasks, and its reports reach the GUI in that order.
TEST_F(ActionEndToEnd, UdpTextAndOscDriveAPlaybacksIntensity) {
    if (std::system("command -v oscsend >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "oscsend is not installed";
    }
    Start();
    ASSERT_TRUE(WaitFor(0, [](const std::vector<CCmdItem>& items) {
        return std::any_of(items.begin(), items.end(),
                           [](const CCmdItem& item) { return item.GetCommand() == TCmdCommand::ccBeepSuccess; });
    }));
    // Both servers must be listening before the first send: UDP does not repeat a lost datagram,
    // and LevelAfter sends just once.
    ASSERT_TRUE(Running(*m_engine->GetUdpManager()));
    ASSERT_TRUE(Running(*m_engine->GetOscManager()));

    // Each step asks for a level other than the one before, so a command without effect cannot
    // pass on the old value.
    EXPECT_EQ(LevelAfter(Udp("go")), 1.0f);
    const std::string osc = "oscsend 127.0.0.1 " + std::to_string(m_osc_port) + " /fader f 0.5";
    EXPECT_EQ(LevelAfter(osc), 0.5f);
    // The number after the equals sign is the control value: 51 comes out as 0.2, which is 51 /
    // 255, whereas the OSC float 0.5 above arrives unscaled.
    EXPECT_EQ(LevelAfter(Udp("fader=51")), 0.2f);
}

} // namespace action_end_to_end_test
