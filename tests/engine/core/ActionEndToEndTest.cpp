#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "engine/TestEngine.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/EngineEndToEnd.h"
#include "engine/core/ShowEndToEndSupport.h"
#include "engine/cue/Playback.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/OscManager.h"
#include "engine/network/TestCapture.h"
#include "engine/network/UdpManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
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
    if (parameter.GetType() != arUnknown) {
        task->SetParameter1(parameter);
    }
}

CAction* AddAction(CActionlist* list, const std::string& label, TActionFlank flank) {
    CAction* action = list->Add();
    action->SetLabel(label);
    CActionTrigger trigger(attString, flank);
    trigger.SetValue(CArg(label));
    action->SetTrigger(trigger);
    return action;
}

// A task of the first universe or group.
void AddShowObjectTask(CAction* action, TActionTaskType type, TActionTaskFeature feature,
                       TActionTaskFunction function) {
    CActionTask* task = action->Add(type);
    task->SetFeature(feature);
    task->SetFunction(function);
    task->SetIdentifier(CArg(0u));
}

void AddDashboardTask(CAction* action, TActionTaskType type, TActionTaskFeature feature) {
    CActionTask* task = action->Add(type);
    task->SetFeature(feature);
    task->SetFunction(atfuControl);
}

// OSC drives the first fader strip, the fader bank's page, three keypad keys
// and the grand master; the strip's level event drives playback 1.2.
void AddDashboardActions(CActionManager& manager, CActionlist* osc) {
    AddDashboardTask(AddAction(osc, "/strip", afChange), attDashboardPlaybackFader, atfeLevelPrimair);
    AddDashboardTask(AddAction(osc, "/page", afChange), attDashboardBankFader, atfePage);
    AddDashboardTask(AddAction(osc, "/key/1", afChange), attDashboardCommand, atfeKey1);
    AddDashboardTask(AddAction(osc, "/key/at", afChange), attDashboardCommand, atfeAt);
    AddDashboardTask(AddAction(osc, "/key/full", afChange), attDashboardCommand, atfeFull);
    AddDashboardTask(AddAction(osc, "/gm", afChange), attDashboardMaster, atfeLevelPrimair);
    CAction* strip = manager.Add(asDashboardPlaybackFader, -1, true)->Add();
    CActionTrigger level(attLevelPrimair, afChange);
    level.SetValue(CArg(0u));
    strip->SetTrigger(level);
    CActionTask* follower = strip->Add(attPlaybackFader);
    follower->SetIdentifier(CArg(std::string("1.2")));
    follower->SetFeature(atfeIntensity);
    follower->SetFunction(atfuControl);
}

// The show's actions section: a UDP list whose "go" steps playback 1.1 on
// and sets it full, whose "fader" and an OSC list's "/fader" drive its
// intensity, whose "artnet" toggles universe 0's Art-Net output and an OSC
// "/select" selects the first group's members; written by the engine's own code.
std::string ShowText() {
    CActionManager manager;
    CActionlist* udp = manager.Add(asUdp, -1, true);
    CAction* go = AddAction(udp, "go", afChange);
    AddPlaybackTask(go, atfeGoPlus, atfuSet);
    CArg full(1.0f);
    static_cast<void>(full.SetType(arPercentage));
    AddPlaybackTask(go, atfeIntensity, atfuSet, full);
    AddPlaybackTask(AddAction(udp, "fader", afChange), atfeIntensity, atfuControl);
    CActionlist* osc = manager.Add(asOsc, -1, true);
    AddPlaybackTask(AddAction(osc, "/fader", afChange), atfeIntensity, atfuControl);
    AddShowObjectTask(AddAction(udp, "artnet", afChange), attUniverse, atfeArtNetEnabled, atfuToggle);
    AddShowObjectTask(AddAction(osc, "/select", afChange), attGroup, atfeSelect, atfuControl);
    AddDashboardActions(manager, osc);
    return ShowWithActions(manager);
}

// The real engine thread on a data folder with that show and the UDP text
// and OSC servers on free loopback ports; the test is the GUI.
class ActionEndToEnd : public CEngineEndToEnd {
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

    void Start() {
        StartEngine();
        CBaseUdpServer::i_servers_allowed = true;
        m_engine->GetUdpManager()->SetEnabled(true);
        m_engine->GetOscManager()->SetEnabled(true);
        CBaseUdpServer::i_servers_allowed = false;
    }
    // Started, with the UDP text and OSC servers running and the Art-Net
    // node sending to `port` on loopback.
    void StartSendingArtNetTo(uint16_t port) {
        Start();
        ASSERT_TRUE(Loaded());
        ASSERT_TRUE(ServersRunning());
        CArtNetManager& node = *m_engine->GetArtNetManager();
        node.SetPort(FreeUdpPort());
        node.SetDestinationPort(port);
        CBaseUdpServer::i_servers_allowed = true;
        node.SetEnabled(true);
        CBaseUdpServer::i_servers_allowed = false;
        ASSERT_TRUE(Running(node));
    }
    // Both servers running, and the ports they listen on taken for sending:
    // a port the options name may have been taken by another program since
    // it was chosen, and the server then listens on one of its own.
    bool ServersRunning() {
        if (!Running(*m_engine->GetUdpManager()) || !Running(*m_engine->GetOscManager())) {
            return false;
        }
        m_udp_port = m_engine->GetUdpManager()->GetPort();
        m_osc_port = m_engine->GetOscManager()->GetPort();
        return true;
    }
    // Sends from outside the program and waits for playback 1.1's intensity
    // report, then asks the level; nothing when neither comes.
    std::optional<float> LevelAfter(const std::string& command) {
        size_t mark = m_gui.items.size();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        const bool reported = WaitFor(mark, [](const std::vector<CCmdItem>& items) {
            return std::any_of(items.begin(), items.end(), [](const CCmdItem& item) {
                return item.GetRecepient() == TCmdRecepient::PlaybackFader &&
                       item.GetCommand() == TCmdCommand::Notify && item.GetIndex() == 0 && item.GetIndexSub() == 0 &&
                       item.GetArgument1() == CArg(static_cast<unsigned>(NotifyAttribute(atDimmer)));
            });
        });
        if (!reported) {
            return std::nullopt;
        }
        mark = m_gui.items.size();
        m_engine->Receive(MacroOf({Command(TCmdRecepient::PlaybackFader, TCmdCommand::ccGetIntensity, 0, 0)}));
        std::optional<float> level;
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

    std::string Udp(const std::string& text) const {
        return "bash -c 'printf " + text + " > /dev/udp/127.0.0.1/" + std::to_string(m_udp_port) + "'";
    }

    unsigned short m_udp_port = 0;
    unsigned short m_osc_port = 0;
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
    ASSERT_TRUE(ServersRunning());

    EXPECT_EQ(LevelAfter(Udp("go")), 1.0f);
    const std::string osc = "oscsend 127.0.0.1 " + std::to_string(m_osc_port) + " /fader f 0.5";
    EXPECT_EQ(LevelAfter(osc), 0.5f);
    EXPECT_EQ(LevelAfter(Udp("fader=51")), 0.2f);
}

// The same datagrams drive the dimmer through the playback: tshark on lo
// sees its channel in the Art-Net output at full, at half and at 51 / 255.
TEST_F(ActionEndToEnd, UdpTextAndOscDriveTheDimmerOfAPlaybackOnArtNet) {
    if (std::system("command -v oscsend >/dev/null 2>&1") != 0 ||
        std::system("command -v tshark >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "oscsend or tshark is not installed";
    }
    BuildDimmerShow();
    ASSERT_FALSE(HasFatalFailure());
    CTestUdpSocket receiver(0, false, INADDR_ANY);
    const std::string file = (CApp::GetPathApplicationData() / "artnet.pcapng").string();
    CTestCapture capture(file, receiver.Port());
    ASSERT_TRUE(capture.Started());
    ASSERT_TRUE(capture.WaitCapturing());

    StartSendingArtNetTo(receiver.Port());
    ASSERT_FALSE(HasFatalFailure());
    CArtNetManager& node = *m_engine->GetArtNetManager();

    // Every ArtDmx the node sends, so that the capture is stopped only once
    // it has listed them all.
    size_t sent = 0;
    const auto channel_reaches = [&](uint8_t value) {
        std::vector<unsigned char> data;
        for (int tries = 0; tries < 400 && receiver.Receive(data); ++tries) {
            ++sent;
            if (data.size() == 530 && data[18] == value) {
                return true;
            }
        }
        return false;
    };
    const struct {
        std::string command;
        float level;
        uint8_t channel;
    } steps[] = {
        {Udp("go"), 1.0f, 255},
        {"oscsend 127.0.0.1 " + std::to_string(m_osc_port) + " /fader f 0.5", 0.5f, Coarse(0.5f)},
        {Udp("fader=51"), 0.2f, Coarse(0.2f)},
    };
    std::vector<int> expected;
    for (const auto& step : steps) {
        EXPECT_EQ(LevelAfter(step.command), step.level) << step.command;
        EXPECT_TRUE(channel_reaches(step.channel)) << step.command;
        expected.push_back(step.channel);
    }
    node.SetEnabled(false);
    std::vector<unsigned char> data;
    while (receiver.Receive(data, 0)) {
        ++sent;
    }
    capture.StopAfter(sent);

    // Cue 1 fades in over its second; each level after holds until the next
    // message, so the capture passes the three in order and ends on the last.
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

// The seconds since the capture's start of every ArtDmx for universe 0.
std::vector<double> CapturedTimes(const std::string& file) {
    std::vector<double> times;
    for (const std::string& line :
         TestChildLines(TestChildRun({"tshark", "-r", file, "-Y", "artnet.output.universe == 0", "-T", "fields", "-e",
                                      "frame.time_relative"}))) {
        if (!line.empty()) {
            times.push_back(std::stod(line));
        }
    }
    return times;
}

// A datagram from bash toggles universe 0's Art-Net output off and a second
// one on again, as tshark on lo sees it; an OSC message selects a group's
// members and the selection's count reaches the GUI.
TEST_F(ActionEndToEnd, UdpTextTogglesAUniversesArtNetAndOscSelectsAGroup) {
    if (std::system("command -v oscsend >/dev/null 2>&1") != 0 ||
        std::system("command -v tshark >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "oscsend or tshark is not installed";
    }
    BuildDimmerShow();
    ASSERT_FALSE(HasFatalFailure());
    CTestUdpSocket receiver(0, false, INADDR_ANY);
    const std::string file = (CApp::GetPathApplicationData() / "toggle.pcapng").string();
    CTestCapture capture(file, receiver.Port());
    ASSERT_TRUE(capture.Started());
    ASSERT_TRUE(capture.WaitCapturing());

    StartSendingArtNetTo(receiver.Port());
    ASSERT_FALSE(HasFatalFailure());
    CArtNetManager& node = *m_engine->GetArtNetManager();

    size_t sent = 0;
    std::vector<unsigned char> data;
    const auto drain = [&] {
        while (receiver.Receive(data, 100)) {
            ++sent;
        }
    };
    const auto switched = [&](bool enabled) {
        const size_t mark = m_gui.items.size();
        EXPECT_EQ(std::system(Udp("artnet").c_str()), 0);
        return WaitFor(mark, [enabled](const std::vector<CCmdItem>& items) {
            return std::any_of(items.begin(), items.end(), [enabled](const CCmdItem& item) {
                return item.GetRecepient() == TCmdRecepient::Universe &&
                       item.GetCommand() == TCmdCommand::ccGetEnableArtNet && item.GetIndex() == 0 &&
                       item.GetArgument1() == CArg(enabled);
            });
        });
    };
    // A few while it is on, on both sides of the pause.
    const auto receive_some = [&] {
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(receiver.Receive(data));
            ++sent;
        }
    };
    receive_some();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(switched(false));
    drain();
    // Nothing for a second: 40 would come while it is on.
    EXPECT_FALSE(receiver.Receive(data, 1000));
    ASSERT_TRUE(switched(true));
    receive_some();
    ASSERT_FALSE(HasFatalFailure());
    node.SetEnabled(false);
    drain();
    capture.StopAfter(sent);
    const std::vector<double> times = CapturedTimes(file);
    ASSERT_GE(times.size(), 2u);
    double longest = 0.0;
    for (size_t i = 1; i < times.size(); ++i) {
        longest = std::max(longest, times[i] - times[i - 1]);
    }
    std::string listed;
    for (double t : times) {
        listed += std::to_string(t) + " ";
    }
    EXPECT_GE(longest, 1.0) << times.size() << " ArtDmx captured of " << sent << ": " << listed;
    EXPECT_GT(times.back() - times.front(), longest) << listed;

    // The first group holds a matrix layer, the first entry of the patch list;
    // "T" selects it.
    Send({Command(TCmdRecepient::Matrix, TCmdCommand::ccAddLayer)});
    const std::optional<CCmdItem> label =
        Ask({Command(TCmdRecepient::Fixture, TCmdCommand::GetLabel, 0)}, TCmdRecepient::Fixture, TCmdCommand::GetLabel);
    ASSERT_TRUE(label.has_value());
    ASSERT_FALSE(label->GetArgument1().GetString().empty());
    Send({With(Command(TCmdRecepient::Group, TCmdCommand::Add, 0), label->GetArgument1())});
    const std::optional<CCmdItem> members =
        Ask({Command(TCmdRecepient::Group, TCmdCommand::GetCount, 0)}, TCmdRecepient::Group, TCmdCommand::GetCount);
    ASSERT_TRUE(members.has_value());
    EXPECT_EQ(members->GetArgument1().GetUnsigned(), 1u);
    // The selection reports a change of its list; the GUI's mirror then
    // asks the count. The group's own change may come first.
    size_t mark = m_gui.items.size();
    EXPECT_EQ(std::system(("oscsend 127.0.0.1 " + std::to_string(m_osc_port) + " /select T").c_str()), 0);
    unsigned selected = 0;
    for (int reports = 0; reports < 5 && selected != 1; ++reports) {
        ASSERT_TRUE(WaitFor(mark, [](const std::vector<CCmdItem>& items) {
            return std::any_of(items.begin(), items.end(), [](const CCmdItem& item) {
                return item.GetRecepient() == TCmdRecepient::SelectionFixture &&
                       item.GetCommand() == TCmdCommand::Notify &&
                       item.GetArgument1().GetUnsigned() == static_cast<unsigned>(ncList);
            });
        }));
        mark = m_gui.items.size();
        const std::optional<CCmdItem> count = Ask({Command(TCmdRecepient::SelectionFixture, TCmdCommand::GetCount)},
                                                  TCmdRecepient::SelectionFixture, TCmdCommand::GetCount);
        ASSERT_TRUE(count.has_value());
        selected = count->GetArgument1().GetUnsigned();
    }
    EXPECT_EQ(selected, 1u);
}

// The dimmer show with the dashboard actions, its Art-Net output captured
// by tshark on lo as OSC messages from oscsend drive the dashboards.
class ActionDashboardEndToEnd : public ActionEndToEnd {
protected:
    void StartCaptured() {
        BuildDimmerShow();
        ASSERT_FALSE(HasFatalFailure());
        m_receiver = std::make_unique<CTestUdpSocket>(0, false, INADDR_ANY);
        m_file = (CApp::GetPathApplicationData() / "artnet.pcapng").string();
        m_capture = std::make_unique<CTestCapture>(m_file, m_receiver->Port());
        ASSERT_TRUE(m_capture->Started());
        ASSERT_TRUE(m_capture->WaitCapturing());
        StartSendingArtNetTo(m_receiver->Port());
    }
    // Counts every ArtDmx, so that the capture stops only once it has them.
    bool ChannelReaches(uint8_t value) {
        std::vector<unsigned char> data;
        for (int tries = 0; tries < 400 && m_receiver->Receive(data); ++tries) {
            ++m_sent;
            if (data.size() == 530 && data[18] == value) {
                return true;
            }
        }
        return false;
    }
    // Channel 1 of every captured ArtDmx once the node has stopped.
    std::vector<int> Captured() {
        m_engine->GetArtNetManager()->SetEnabled(false);
        std::vector<unsigned char> data;
        while (m_receiver->Receive(data, 0)) {
            ++m_sent;
        }
        m_capture->StopAfter(m_sent);
        return CapturedChannelOne(m_file);
    }
    std::string Osc(const std::string& message) const {
        return "oscsend 127.0.0.1 " + std::to_string(m_osc_port) + " " + message;
    }
    // Sends each message and waits for a report that `done` accepts.
    bool SentAndSeen(const std::vector<std::string>& messages, const std::function<bool(const CCmdItem&)>& done) {
        const size_t mark = m_gui.items.size();
        for (const std::string& message : messages) {
            EXPECT_EQ(std::system(Osc(message).c_str()), 0) << message;
        }
        return WaitFor(mark, [&done](const std::vector<CCmdItem>& items) {
            return std::any_of(items.begin(), items.end(), done);
        });
    }
    static bool Skipped() {
        return std::system("command -v oscsend >/dev/null 2>&1") != 0 ||
               std::system("command -v tshark >/dev/null 2>&1") != 0;
    }
    static bool Contains(const std::vector<int>& seen, int value) {
        return std::find(seen.begin(), seen.end(), value) != seen.end();
    }

    std::unique_ptr<CTestUdpSocket> m_receiver;
    std::unique_ptr<CTestCapture> m_capture;
    std::string m_file;
    size_t m_sent = 0;
};

// "/strip" moves strip 1 of the fader bank, whose playback, level event,
// reply to the mirror and Art-Net output follow; "/page" turns the page.
TEST_F(ActionDashboardEndToEnd, OscMovesAStripAndTurnsTheFaderBanksPage) {
    if (Skipped()) {
        GTEST_SKIP() << "oscsend or tshark is not installed";
    }
    StartCaptured();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(LevelAfter(Udp("go")), 1.0f);
    EXPECT_TRUE(ChannelReaches(255));
    EXPECT_EQ(LevelAfter(Osc("/strip f 0.75")), 0.75f);
    EXPECT_TRUE(ChannelReaches(Coarse(0.75f)));
    // The strip's level event reached the action manager: its list set 1.2.
    const std::optional<CCmdItem> follower =
        Ask({Command(TCmdRecepient::PlaybackFader, TCmdCommand::ccGetIntensity, 0, 1)}, TCmdRecepient::PlaybackFader,
            TCmdCommand::ccGetIntensity);
    ASSERT_TRUE(follower.has_value());
    EXPECT_FLOAT_EQ(static_cast<float>(follower->GetArgument1()), 0.75f);
    const std::optional<CCmdItem> strip =
        Ask({With(Command(TCmdRecepient::DashboardPlaybackFader, TCmdCommand::GetLevel, 0), CArg(0u))},
            TCmdRecepient::DashboardPlaybackFader, TCmdCommand::GetLevel);
    ASSERT_TRUE(strip.has_value());
    EXPECT_FLOAT_EQ(static_cast<float>(strip->GetArgument2()), 0.75f);

    // A second fader bank, then its page by OSC.
    Send({With(Command(TCmdRecepient::PlaybackManager, TCmdCommand::Add), CArg(static_cast<unsigned>(ptFader)))});
    // The new bank reports a page change of its own; once a reply asked
    // after it has come, the next page report is the OSC message's.
    ASSERT_TRUE(Ask({Command(TCmdRecepient::DashboardBankFader, TCmdCommand::ccGetPage)},
                    TCmdRecepient::DashboardBankFader, TCmdCommand::ccGetPage)
                    .has_value());
    EXPECT_TRUE(SentAndSeen({"/page i 2"}, [](const CCmdItem& item) {
        return item.GetRecepient() == TCmdRecepient::DashboardBankFader && item.GetCommand() == TCmdCommand::Notify &&
               item.GetArgument1() == CArg(static_cast<unsigned>(ncPage));
    }));
    const std::optional<CCmdItem> page = Ask({Command(TCmdRecepient::DashboardBankFader, TCmdCommand::ccGetPage)},
                                             TCmdRecepient::DashboardBankFader, TCmdCommand::ccGetPage);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->GetArgument1().GetUnsigned(), 1u);
    EXPECT_TRUE(Contains(Captured(), Coarse(0.75f)));
}

// Three keypad keys type "1@FULL", which FULL enters: the dimmer goes full;
// "/gm" then halves it through the grand master.
TEST_F(ActionDashboardEndToEnd, OscKeysTypeALineAndTheMasterScalesIt) {
    if (Skipped()) {
        GTEST_SKIP() << "oscsend or tshark is not installed";
    }
    StartCaptured();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(SentAndSeen(
        {"/key/1 f 1.0", "/key/1 f 0.0", "/key/at f 1.0", "/key/at f 0.0", "/key/full f 1.0", "/key/full f 0.0"},
        [](const CCmdItem& item) {
            return item.GetRecepient() == TCmdRecepient::CommandLine && item.GetCommand() == TCmdCommand::GetLabel &&
                   item.GetArgument1() == CArg(std::string("> 1@FULL"));
        }));
    EXPECT_TRUE(ChannelReaches(255));
    EXPECT_TRUE(SentAndSeen({"/gm f 0.5"}, [](const CCmdItem& item) {
        return item.GetRecepient() == TCmdRecepient::DashboardMaster && item.GetCommand() == TCmdCommand::Notify;
    }));
    EXPECT_TRUE(ChannelReaches(Coarse(0.5f)));
    const std::vector<int> seen = Captured();
    EXPECT_TRUE(Contains(seen, 255));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), Coarse(0.5f));
}

} // namespace action_end_to_end_test
