#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineEndToEnd.h"
#include "engine/core/ShowEndToEndSupport.h"
#include "engine/cue/BasePlayback.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/OscManager.h"
#include "engine/network/TestCapture.h"
#include "engine/network/TestChild.h"
#include "engine/network/UdpManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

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

namespace osc_remote_end_to_end_test {

// The show's actions section: a UDP list whose "go" steps playback 1.1 on and
// sets it full; nothing of OSC, which the built-in remote answers.
std::string ShowText() {
    CActionManager manager;
    CAction* go = manager.Add(asUdp, -1, true)->Add();
    CActionTrigger trigger(attString, afChange);
    trigger.SetValue(CArg(std::string("go")));
    go->SetTrigger(trigger);
    CArg full(1.0f);
    static_cast<void>(full.SetType(arPercentage));
    for (const auto& [feature, parameter] : {std::pair{atfeGoPlus, CArg()}, std::pair{atfeIntensity, full}}) {
        CActionTask* task = go->Add(attPlaybackFader);
        task->SetFeature(feature);
        task->SetFunction(atfuSet);
        if (parameter.GetType() != arUnknown) {
            task->SetParameter1(parameter);
        }
    }
    return ShowWithActions(manager);
}

// The real engine thread on a data folder with that show and the UDP text
// and OSC servers on free loopback ports; the test is the GUI.
class OscRemoteEndToEnd : public CEngineEndToEnd {
protected:
    void SetUp() override {
        CEngineEndToEnd::SetUp();
        {
            const CTestUdpSocket udp;
            const CTestUdpSocket osc;
            m_udp_port = udp.Port();
            m_osc_port = osc.Port();
        }
        WriteOptions(m_udp_port, m_osc_port);
        WriteShow(ShowText());
    }

    // Started on the built show, the servers running and the Art-Net node
    // sending to `port` on loopback.
    void StartSendingArtNetTo(uint16_t port) {
        StartEngine();
        CBaseUdpServer::i_servers_allowed = true;
        m_engine->GetUdpManager()->SetEnabled(true);
        m_engine->GetOscManager()->SetEnabled(true);
        CBaseUdpServer::i_servers_allowed = false;
        ASSERT_TRUE(Loaded());
        ASSERT_TRUE(Running(*m_engine->GetUdpManager()));
        ASSERT_TRUE(Running(*m_engine->GetOscManager()));
        CArtNetManager& node = *m_engine->GetArtNetManager();
        node.SetPort(FreeUdpPort());
        node.SetDestinationPort(port);
        CBaseUdpServer::i_servers_allowed = true;
        node.SetEnabled(true);
        CBaseUdpServer::i_servers_allowed = false;
        ASSERT_TRUE(Running(node));
    }
    std::string Udp(const std::string& text) const {
        return "bash -c 'printf " + text + " > /dev/udp/127.0.0.1/" + std::to_string(m_udp_port) + "'";
    }
    std::string Osc(const std::string& message) const {
        return "oscsend 127.0.0.1 " + std::to_string(m_osc_port) + " " + message;
    }

    unsigned short m_udp_port = 0;
    unsigned short m_osc_port = 0;
};

// oscsend reaches the grand master and fader strip 1 through the built-in
// address set: tshark on lo sees channel 1 of the Art-Net output follow.
TEST_F(OscRemoteEndToEnd, TheGrandMasterAndAFaderStripDriveTheDimmerOnArtNet) {
    if (std::system("command -v oscsend >/dev/null 2>&1") != 0 ||
        std::system("command -v tshark >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "oscsend or tshark is not installed";
    }
    BuildDimmerShow();
    ASSERT_FALSE(HasFatalFailure());
    CTestUdpSocket receiver(FreeUdpPort(), false, INADDR_ANY);
    const std::string file = (CApp::GetPathApplicationData() / "remote.pcapng").string();
    CTestCapture capture(file, receiver.Port());
    ASSERT_TRUE(capture.Started());
    ASSERT_TRUE(capture.WaitCapturing());
    StartSendingArtNetTo(receiver.Port());
    ASSERT_FALSE(HasFatalFailure());

    // Every ArtDmx the node sends is counted, so that the capture stops only
    // once it has listed them all. The test's GUI takes the engine's reports
    // meanwhile.
    size_t sent = 0;
    const auto channel_reaches = [&](uint8_t value) {
        std::vector<unsigned char> data;
        for (int tries = 0; tries < 400 && receiver.Receive(data); ++tries) {
            ++sent;
            m_engine->OnClockUi(0.04f);
            if (data.size() == 530 && data[18] == value) {
                return true;
            }
        }
        return false;
    };
    const struct {
        std::string command;
        uint8_t channel;
    } steps[] = {
        {Udp("go"), 255},
        {Osc("/dashboard/master/intensity f 0.5"), Coarse(0.5f)},
        {Osc("/dashboard/master/intensity f 1"), 255},
        {Osc("/playback-fader/level-primair1 f 0"), 0},
        {Osc("/playback-fader/level-primair1 f 1"), 255},
    };
    std::vector<int> expected;
    for (const auto& step : steps) {
        EXPECT_EQ(std::system(step.command.c_str()), 0) << step.command;
        EXPECT_TRUE(channel_reaches(step.channel)) << step.command;
        expected.push_back(step.channel);
    }
    m_engine->GetArtNetManager()->SetEnabled(false);
    std::vector<unsigned char> data;
    while (receiver.Receive(data, 0)) {
        ++sent;
    }
    capture.StopAfter(sent);

    const std::vector<int> seen = CapturedChannelOne(file);
    std::string levels;
    for (int value : seen) {
        levels += std::to_string(value) + " ";
    }
    auto at = seen.begin();
    for (int value : expected) {
        at = std::find(at, seen.end(), value);
        ASSERT_NE(at, seen.end()) << value << " missing from " << levels;
    }
    EXPECT_EQ(seen.back(), expected.back()) << levels;
}

// With the forwarding switch off only the remote's feedback reaches the
// forward list, where oscdump listens: the grand master and blackout set by
// oscsend come back as their states.
TEST_F(OscRemoteEndToEnd, FeedbackOfTheGrandMasterAndBlackoutReachesOscdump) {
    for (const char* tool : {"oscsend", "oscdump"}) {
        if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) {
            GTEST_SKIP() << tool << " is not installed";
        }
    }
    const uint16_t dump_port = FreeUdpPort();
    std::ofstream(CApp::GetPathApplicationData() / "options.xml", std::ios::binary)
        << "<?xml version=\"1.0\" ?>\n<orvel><options><udp_port>" << m_udp_port << "</udp_port><osc_port>" << m_osc_port
        << "</osc_port><forward_osc forward=\"false\"><address>127.0.0.1:" << dump_port
        << "</address></forward_osc></options></orvel>\n";
    CTestChild dump({"oscdump", "-L", std::to_string(dump_port)});
    ASSERT_TRUE(dump.Started());
    StartEngine();
    CBaseUdpServer::i_servers_allowed = true;
    m_engine->GetOscManager()->SetEnabled(true);
    CBaseUdpServer::i_servers_allowed = false;
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Running(*m_engine->GetOscManager()));

    // The text oscdump prints for each message, without its time tag.
    std::string printed;
    const auto prints = [&](const std::string& wanted) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (printed.find(wanted) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            m_engine->OnClockUi(0.04f);
            printed += dump.Read(50);
        }
        return printed.find(wanted) != std::string::npos;
    };
    const struct {
        std::string message;
        std::string printed;
    } steps[] = {
        {"/dashboard/master/intensity f 0.25", "/dashboard/master/intensity f 0.250000"},
        {"/dashboard/master/blackout T", "/dashboard/master/blackout T #T"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(std::system(Osc(step.message).c_str()), 0) << step.message;
        EXPECT_TRUE(prints(step.printed)) << step.message << " printed " << printed;
    }
    // A second fader bank to page to; the count's reply shows it is there.
    size_t mark = m_gui.items.size();
    Send({With(Command(TCmdRecepient::PlaybackManager, TCmdCommand::Add), CArg(static_cast<unsigned>(ptFader))),
          With(Command(TCmdRecepient::PlaybackManager, TCmdCommand::GetCount), CArg(static_cast<unsigned>(ptFader)))});
    ASSERT_TRUE(WaitFor(mark, [](const std::vector<CCmdItem>& items) {
        return std::any_of(items.begin(), items.end(), [](const CCmdItem& item) {
            return item.GetRecepient() == TCmdRecepient::PlaybackManager &&
                   item.GetCommand() == TCmdCommand::GetCount && item.GetArgument2().GetUnsigned() == 2u;
        });
    }));
    // The bank pages on the press, before the press itself is raised.
    EXPECT_EQ(std::system(Osc("/playback-fader/bank-up T").c_str()), 0);
    EXPECT_TRUE(prints("/playback-fader/bank-up f 1.000000")) << printed;
    const size_t page = printed.find("/playback-fader/bank s \"2\"");
    const size_t strip = printed.find("/playback-fader/level-primair8 f", page);
    const size_t press = printed.find("/playback-fader/bank-up f 1.000000");
    EXPECT_NE(page, std::string::npos) << printed;
    EXPECT_TRUE(page < strip && strip < press) << printed;
    // What the remote does not answer is not forwarded either.
    EXPECT_EQ(std::system(Osc("/not/answered f 0.5").c_str()), 0);
    EXPECT_EQ(std::system(Osc("/dashboard/master/intensity f 0.5").c_str()), 0);
    EXPECT_TRUE(prints("/dashboard/master/intensity f 0.500000")) << printed;
    EXPECT_EQ(printed.find("/not/answered"), std::string::npos) << printed;
}

} // namespace osc_remote_end_to_end_test
