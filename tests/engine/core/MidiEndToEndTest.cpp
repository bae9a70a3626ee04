// MIDI through the real engine thread: a note from the fake MIDI input moves
// the grand master through the show's MIDI list, and tshark on lo sees the
// dimmer of a playback follow it in the Art-Net output.

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/EngineEndToEnd.h"
#include "engine/core/ShowEndToEndSupport.h"
#include "engine/dashboard/BaseDashboardMaster.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/NetTestSupport.h"
#include "engine/network/TestCapture.h"
#include "engine/network/UdpManager.h"
#include "support/FakeMidiBackend.h"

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

namespace midi_end_to_end_test {

// The show's trigger, the scripted message and the check of the monitor reports share this number.
// If one of them used another note, the grand master would not move or the reports would not
// match.
constexpr unsigned char c_note = 60;

// Adds one playback fader task to the action. The default argument stands for "no parameter": its
// type arUnknown leaves the task's first parameter untouched, which is how the "go" step is made.
void AddPlaybackTask(CAction* action, TActionTaskFeature feature, TActionTaskFunction function,
                     const CArg& parameter = CArg()) {
    CActionTask* task = action->Add(attPlaybackFader);
    task->SetFeature(feature);
    task->SetFunction(function);
    if (parameter.GetType() != arUnknown) {
        task->SetParameter1(parameter);
    }
}

// Builds the address without a value, so the same address serves as the trigger and as the label
// the monitor reports are compared with. Channels count from 0, matching the low four bits of a
// status byte such as 0x90.
CMidiAddress NoteOn(unsigned char index) {
    CMidiAddress address;
    address.SetMessageType(mtNoteOn);
    address.SetChannel(0);
    address.SetIndex(index);
    return address;
}

// The show's actions section: a UDP list whose "go" steps playback 1.1 on
// full, and a MIDI list whose Note On 60 of channel 0 drives the grand
// master with its value; written by the engine's own code.
std::string ShowText() {
    // This manager exists only to be turned into show text. The actions reach the engine under
    // test by loading the show, not through this object.
    CActionManager manager;
    CAction* go = manager.Add(asUdp, -1, true)->Add();
    go->SetLabel("go");
    CActionTrigger text(attString, afChange);
    text.SetValue(CArg(std::string("go")));
    go->SetTrigger(text);
    AddPlaybackTask(go, atfeGoPlus, atfuSet);
    CArg full(1.0f);
    // As a percentage, 1.0 means full, which the test later sees as 255 on the channel. The result
    // of SetType is dropped on purpose.
    static_cast<void>(full.SetType(arPercentage));
    AddPlaybackTask(go, atfeIntensity, atfuSet, full);
    CAction* note = manager.Add(asMidi, -1, true)->Add();
    CActionTrigger trigger(NoteOn(c_note));
    // The test sends 64 and then 0 on the same note and expects both to act, so the trigger reacts
    // to a change of value and not just to a press.
    trigger.SetFlank(afChange);
    note->SetTrigger(trigger);
    CActionTask* master = note->Add(attDashboardMaster);
    master->SetFeature(atfeLevelPrimair);
    // No parameter is set here, because the level comes from the value of the note that fires the
    // action.
    master->SetFunction(atfuControl);
    return ShowWithActions(manager);
}

// Packs a short MIDI message into one integer with the status in the lowest byte. Note 60 at value
// 64 on channel 0 gives 0x90 | 0x3C00 | 0x400000 = 0x403C90.
int32_t Word(unsigned char status, unsigned char data1, unsigned char data2) {
    return static_cast<int32_t>(status | (data1 << 8) | (data2 << 16));
}

// The real engine thread on a data folder whose settings open "Fake In" for
// MIDI slot 0; the test is the GUI and scripts the port.
class MidiEndToEnd : public CEngineEndToEnd {
protected:
    void SetUp() override {
        CEngineEndToEnd::SetUp();
        // The fake library, its port and both files must be in place before a test starts the
        // engine, since the engine takes its MIDI slot and its ports from them.
        CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
        CFakeMidiBackend::Reset({{.name = "Fake In", .input = true}});
        m_udp_port = FreeUdpPort();
        WriteOptions(m_udp_port, FreeUdpPort(),
                     "<midi><device index=\"0\" input=\"Fake In\" output=\"\" map=\"\" /></midi>");
        WriteShow(ShowText());
    }
    void TearDown() override {
        // The engine goes first because its thread can use the fake port for as long as it lives.
        // Only then are the ports cleared and the base fixture taken down.
        m_engine.reset();
        CFakeMidiBackend::Reset();
        CEngineEndToEnd::TearDown();
    }

    // Counts every ArtDmx, so that the capture stops only once it has them;
    // the GUI's side keeps taking the engine's reports meanwhile.
    bool ChannelReaches(CTestUdpSocket& receiver, uint8_t value) {
        std::vector<unsigned char> data;
        // Gives up after 400 packets or as soon as Receive brings nothing. It stops at the first
        // match, so later packets stay in the socket for the next call or for the final drain.
        for (int tries = 0; tries < 400 && receiver.Receive(data); ++tries) {
            m_engine->OnClockUi(0.04f);
            ++m_sent;
            // An ArtDmx packet has an 18-byte header, so 530 bytes carry a full universe of 512
            // channels and byte 18 is the first of them. A packet of another size gives -1, which
            // matches no channel value.
            m_last = data.size() == 530 ? data[18] : -1;
            if (m_last == value) {
                return true;
            }
        }
        return false;
    }
    // The port delivers the note; true once its monitor report is in.
    bool Played(unsigned char value) { return Played(0x90, c_note, value); }
    bool Played(unsigned char status, unsigned char index, unsigned char value) {
        // Taken before the message is scripted, so that the report of an earlier note cannot pass
        // for this one.
        const size_t mark = m_gui.items.size();
        CFakeMidiBackend::Script(0, {Word(status, index, value)});
        return WaitFor(mark, [status, index, value](const std::vector<CCmdItem>& items) {
            return std::any_of(items.begin(), items.end(), [status, index, value](const CCmdItem& item) {
                if (item.GetRecepient() != TCmdRecepient::MidiManager ||
                    item.GetCommand() != TCmdCommand::ccMonitorIn) {
                    return false;
                }
                const CMidiMessage message = item.GetArgument1();
                const CMidiAddress& address = message.GetAddress();
                // The status byte is split as MIDI defines it: 0xBF gives type 0xB, a control
                // change, and channel 15. Value, index, type and channel must all match, as other
                // monitor reports may arrive in between.
                return message.GetValueReal() == value && address.GetIndex() == index &&
                       address.GetMessageType() == static_cast<unsigned>(status >> 4) &&
                       address.GetChannel() == (status & 0x0F);
            });
        });
    }
    // The Art-Net node sends to the receiver from here on.
    void StartOutput(CTestUdpSocket& receiver) {
        // The assertions here only leave this helper, so a caller has to check HasFatalFailure()
        // afterwards. The UDP input must be running before a test sends "go", as a datagram sent
        // earlier would be lost.
        StartEngine();
        ASSERT_TRUE(Loaded());
        Enable(*m_engine->GetUdpManager());
        ASSERT_TRUE(Running(*m_engine->GetUdpManager()));
        CArtNetManager& node = *m_engine->GetArtNetManager();
        // The node gets a free port of its own, since the receiver already holds the destination
        // port. Both are set before the node is enabled, so its output goes to the receiver from
        // the start.
        node.SetPort(FreeUdpPort());
        node.SetDestinationPort(receiver.Port());
        Enable(node);
        ASSERT_TRUE(Running(node));
    }

    unsigned short m_udp_port = 0;
    // Counts the packets taken from the receiver. The capture is told to stop after this many, so
    // each read of the socket has to add to it.
    size_t m_sent = 0;
    // The first channel of the latest packet, printed when an expected level does not come.
    int m_last = -1;
};

// "go" puts the dimmer full; the note at 64 sets the grand master to
// 128 / 255 and the channel follows, the note at 0 puts both to 0; the
// GUI's monitor reports carry both messages in order.
TEST_F(MidiEndToEnd, ANoteFromTheInputDrivesTheGrandMasterOnArtNet) {
    // tshark does the capture, and bash is needed because sending through /dev/udp is a feature of
    // that shell which a plain sh may lack.
    if (std::system("command -v tshark >/dev/null 2>&1") != 0 || std::system("command -v bash >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "tshark or bash is not installed";
    }
    BuildDimmerShow();
    // A failed assertion inside BuildDimmerShow() does not end this test by itself.
    ASSERT_FALSE(HasFatalFailure());
    CTestUdpSocket receiver(FreeUdpPort(), false, INADDR_ANY);
    const std::string file = (CApp::GetPathApplicationData() / "artnet.pcapng").string();
    CTestCapture capture(file, receiver.Port());
    ASSERT_TRUE(capture.Started());
    // The capture must be running before the engine sends its first packet. Otherwise it would
    // hold fewer packets than m_sent counts.
    ASSERT_TRUE(capture.WaitCapturing());

    StartEngine();
    ASSERT_TRUE(Loaded());
    Enable(*m_engine->GetUdpManager());
    ASSERT_TRUE(Running(*m_engine->GetUdpManager()));
    CArtNetManager& node = *m_engine->GetArtNetManager();
    node.SetPort(FreeUdpPort());
    node.SetDestinationPort(receiver.Port());
    Enable(node);
    ASSERT_TRUE(Running(node));

    // The check of the monitor reports further down starts here and so covers both notes.
    const size_t mark = m_gui.items.size();
    // printf adds no line end, so the datagram holds exactly the text "go" that the trigger
    // compares with.
    const std::string go = "bash -c 'printf go > /dev/udp/127.0.0.1/" + std::to_string(m_udp_port) + "'";
    ASSERT_EQ(std::system(go.c_str()), 0);
    ASSERT_TRUE(ChannelReaches(receiver, 255)) << m_last;
    ASSERT_TRUE(Played(64));
    // The note's 64 is expected as 128 / 255, about 0.502, and not as 64 / 127, about 0.504.
    const uint8_t half = Coarse(128.0f / 255.0f);
    EXPECT_TRUE(ChannelReaches(receiver, half)) << m_last;
    // The request names the wanted level in its first argument, and the reply brings the value in
    // its second.
    const std::optional<CCmdItem> level = Ask({With(Command(TCmdRecepient::DashboardMaster, TCmdCommand::GetLevel),
                                                    CArg(static_cast<unsigned>(dmlIntensity)))},
                                              TCmdRecepient::DashboardMaster, TCmdCommand::GetLevel);
    ASSERT_TRUE(level.has_value());
    EXPECT_FLOAT_EQ(static_cast<float>(level->GetArgument2()), 128.0f / 255.0f);
    ASSERT_TRUE(Played(0));
    EXPECT_TRUE(ChannelReaches(receiver, 0)) << m_last;

    std::vector<unsigned> monitored;
    for (size_t n = mark; n < m_gui.items.size(); ++n) {
        const CCmdItem& item = m_gui.items[n];
        if (item.GetRecepient() == TCmdRecepient::MidiManager && item.GetCommand() == TCmdCommand::ccMonitorIn) {
            const CMidiMessage message = item.GetArgument1();
            EXPECT_EQ(message.GetAddress().GetLabelShort(), NoteOn(c_note).GetLabelShort());
            monitored.push_back(message.GetValueReal());
        }
    }
    // The whole list is compared, so a lost, doubled or swapped report fails as well.
    EXPECT_EQ(monitored, (std::vector<unsigned>{64, 0}));

    // The node is switched off before the socket is drained. While it kept sending, the count
    // would never settle on the number the capture has to reach.
    node.SetEnabled(false);
    std::vector<unsigned char> data;
    while (receiver.Receive(data, 0)) {
        ++m_sent;
    }
    capture.StopAfter(m_sent);
    const std::vector<int> seen = CapturedChannelOne(file);
    std::string levels;
    for (int value : seen) {
        levels += std::to_string(value) + " ";
    }
    // Each search starts where the last one matched, so 255, 128 and 0 must appear in this order
    // with any other frames in between. Neighbouring values differ, so one frame cannot count
    // twice.
    auto at = seen.begin();
    for (int value : {255, static_cast<int>(half), 0}) {
        at = std::find(at, seen.end(), value);
        ASSERT_NE(at, seen.end()) << value << " missing from " << levels;
    }
    EXPECT_EQ(seen.back(), 0) << levels;
}

// The settings give slot 0 the shipped map Generic, copied into the data
// folder at the first start: its control changes on channel 0 drive the
// intensity of playback 1.1 and control change 0 of channel 15 the grand
// master.
TEST_F(MidiEndToEnd, TheGenericMapsControlChangesDrivePlaybackAndGrandMasterOnArtNet) {
    if (std::system("command -v tshark >/dev/null 2>&1") != 0 || std::system("command -v bash >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "tshark or bash is not installed";
    }
    BuildDimmerShow();
    ASSERT_FALSE(HasFatalFailure());
    // Replaces the settings written by SetUp() but keeps the UDP port that "go" is sent to. The
    // stream is a temporary, so the file is closed at the end of this statement, before the engine
    // starts.
    std::ofstream(CApp::GetPathApplicationData() / "options.xml", std::ios::binary)
        << "<?xml version=\"1.0\" ?>\n<orvel><options><udp_port>" << m_udp_port << "</udp_port><osc_port>"
        << FreeUdpPort() << "</osc_port><midi><device index=\"0\" input=\"Fake In\" output=\"\" map=\"Generic\" />"
        << "</midi></options></orvel>\n";
    CTestUdpSocket receiver(FreeUdpPort(), false, INADDR_ANY);
    const std::string file = (CApp::GetPathApplicationData() / "artnet.pcapng").string();
    CTestCapture capture(file, receiver.Port());
    ASSERT_TRUE(capture.Started());
    ASSERT_TRUE(capture.WaitCapturing());
    StartOutput(receiver);
    ASSERT_FALSE(HasFatalFailure());

    const std::string go = "bash -c 'printf go > /dev/udp/127.0.0.1/" + std::to_string(m_udp_port) + "'";
    ASSERT_EQ(std::system(go.c_str()), 0);
    ASSERT_TRUE(ChannelReaches(receiver, 255)) << m_last;
    const uint8_t half = Coarse(128.0f / 255.0f);
    struct SStep {
        unsigned char status;
        unsigned char value;
        uint8_t channel;
    };
    // The status 0xB0 is a control change on channel 0: 0x40 is 64 and gives half, 0x7F is 127 and
    // gives full. The first step is 0 because "go" has already put the channel at 255. The last
    // one, on channel 15, pulls the channel to 0 while the playback is still full, so it shows the
    // grand master at work.
    const SStep steps[] = {{0xB0, 0x00, 0}, {0xB0, 0x40, half}, {0xB0, 0x7F, 255}, {0xBF, 0x00, 0}};
    for (const SStep& step : steps) {
        SCOPED_TRACE(static_cast<unsigned>(step.status));
        SCOPED_TRACE(static_cast<unsigned>(step.value));
        ASSERT_TRUE(Played(step.status, 0, step.value));
        EXPECT_TRUE(ChannelReaches(receiver, step.channel)) << m_last;
    }
    // The channel alone cannot tell a playback at 0 from a grand master at 0, so the master's own
    // level is asked for.
    const std::optional<CCmdItem> level = Ask({With(Command(TCmdRecepient::DashboardMaster, TCmdCommand::GetLevel),
                                                    CArg(static_cast<unsigned>(dmlIntensity)))},
                                              TCmdRecepient::DashboardMaster, TCmdCommand::GetLevel);
    ASSERT_TRUE(level.has_value());
    EXPECT_FLOAT_EQ(static_cast<float>(level->GetArgument2()), 0.0f);

    m_engine->GetArtNetManager()->SetEnabled(false);
    std::vector<unsigned char> data;
    while (receiver.Receive(data, 0)) {
        ++m_sent;
    }
    capture.StopAfter(m_sent);
    const std::vector<int> seen = CapturedChannelOne(file);
    std::string levels;
    for (int value : seen) {
        levels += std::to_string(value) + " ";
    }
    auto at = seen.begin();
    // The first 255 comes from "go" and the second from the control change at 127. As the search
    // only moves forward, the second must come after the half level.
    for (int value : {255, 0, static_cast<int>(half), 255, 0}) {
        at = std::find(at, seen.end(), value);
        ASSERT_NE(at, seen.end()) << value << " missing from " << levels;
    }
    EXPECT_EQ(seen.back(), 0) << levels;
}

} // namespace midi_end_to_end_test
