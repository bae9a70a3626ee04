// The output tasks through the real engine thread: one OSC message from
// oscsend runs an action whose tasks answer with OSC to oscdump, a UDP text
// and a DMX channel in the Art-Net output, all seen on lo.

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/EngineEndToEnd.h"
#include "engine/core/ShowEndToEndSupport.h"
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
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace action_output_end_to_end_test {

// The show's actions section: an OSC list whose "/in" sends OSC to `osc`,
// a UDP text to `udp` and channel 5 of universe 0; written by the engine's
// own code.
std::string ShowText(uint16_t osc, uint16_t udp) {
    // The argument of "/in" feeds all three tasks. With 0.5 the OSC task passes the float on,
    // while the text and the channel carry it on a scale to 255: 0.5 * 255 = 127.5, cut to 127.
    CActionManager manager;
    CAction* action = manager.Add(asOsc, -1, true)->Add();
    action->SetLabel("/in");
    CActionTrigger trigger(attString, afChange);
    trigger.SetValue(CArg(std::string("/in")));
    action->SetTrigger(trigger);
    const auto add = [action](TActionTaskType type, TActionTaskFeature feature, const CArg& parameter1,
                              const CArg& identifier) {
        CActionTask* task = action->Add(type);
        task->SetFeature(feature);
        task->SetFunction(atfuControl);
        task->SetParameter1(parameter1);
        // An argument of type arUnknown stands for no destination: the DMX task has its channel in
        // parameter 1, so its identifier stays unset.
        if (identifier.GetType() != arUnknown) {
            task->SetIdentifier(identifier);
        }
    };
    add(attOsc, atfeSendMessageFloat, CArg(std::string("/out")), CArg(CIpAddress("127.0.0.1:" + std::to_string(osc))));
    add(attUdp, atfeSendMessageUnsigned, CArg(std::string("level ")),
        CArg(CIpAddress("127.0.0.1:" + std::to_string(udp))));
    add(attDmx, atfeSetValue, CArg(Address(0, 5)), CArg());
    return ShowWithActions(manager);
}

class ActionOutputEndToEnd : public CEngineEndToEnd {
protected:
    void SetUp() override {
        CEngineEndToEnd::SetUp();
        m_osc_port = FreeUdpPort();
        m_oscdump_port = FreeUdpPort();
        // The engine starts later, in the test itself, so the options can be written here. The OSC
        // port is only a choice and is read back once the server runs.
        WriteOptions(FreeUdpPort(), m_osc_port);
    }

    uint16_t m_osc_port = 0;
    uint16_t m_oscdump_port = 0;
};

// The payloads of the datagrams to `port` in the capture, as hex text.
std::vector<std::string> CapturedPayloads(const std::string& file, const std::string& filter) {
    std::vector<std::string> payloads;
    // tshark prints one line for each packet that passes the filter, in capture order, so front()
    // and back() of the result are the first and last match. Without colons two characters stand
    // for one byte, which the offset in the test relies on.
    for (std::string line :
         TestChildLines(TestChildRun({"tshark", "-r", file, "-Y", filter, "-T", "fields", "-e", "udp.payload"}))) {
        line.erase(std::remove(line.begin(), line.end(), ':'), line.end());
        if (!line.empty()) {
            payloads.push_back(line);
        }
    }
    return payloads;
}

TEST_F(ActionOutputEndToEnd, AnOscMessageAnswersWithOscUdpTextAndADmxChannel) {
    for (const char* tool : {"oscsend", "oscdump", "tshark"}) {
        if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) {
            GTEST_SKIP() << tool << " is not installed";
        }
    }
    CTestUdpSocket text_receiver;
    CTestUdpSocket artnet_receiver(FreeUdpPort(), false, INADDR_ANY);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // show is complete on disk before StartEngine.
    std::ofstream(CApp::GetPathApplicationData() / "show01.xml", std::ios::binary)
        << ShowText(m_oscdump_port, text_receiver.Port());
    const std::string file = (CApp::GetPathApplicationData() / "out.pcapng").string();
    CTestCapture capture(file, std::vector<uint16_t>{text_receiver.Port(), artnet_receiver.Port()});
    ASSERT_TRUE(capture.Started());
    ASSERT_TRUE(capture.WaitCapturing());
    // With -L oscdump flushes after each line even into a pipe; otherwise the answer could stay in
    // its buffer while the loop below waits for it.
    CTestChild oscdump({"oscdump", "-L", std::to_string(m_oscdump_port)});
    ASSERT_TRUE(oscdump.Started());

    StartEngine();
    ASSERT_TRUE(WaitFor([this] {
        return std::any_of(m_gui.items.begin(), m_gui.items.end(),
                           [](const CCmdItem& item) { return item.GetCommand() == TCmdCommand::ccBeepSuccess; });
    }));
    Enable(*m_engine->GetUdpManager());
    Enable(*m_engine->GetOscManager());
    ASSERT_TRUE(Running(*m_engine->GetUdpManager()));
    ASSERT_TRUE(Running(*m_engine->GetOscManager()));
    // Another program may have taken the chosen port meanwhile.
    m_osc_port = m_engine->GetOscManager()->GetPort();
    m_engine->Receive(
        MacroOf({With(Command(TCmdRecepient::Universe, TCmdCommand::ccSetIp, 0), CArg(CIpAddress("127.0.0.1"))),
                 With(Command(TCmdRecepient::Universe, TCmdCommand::ccSetEnableArtNet, 0), CArg(true))}));
    CArtNetManager& node = *m_engine->GetArtNetManager();
    node.SetPort(FreeUdpPort());
    node.SetDestinationPort(artnet_receiver.Port());
    Enable(node);
    ASSERT_TRUE(Running(node));

    // oscdump needs a moment before it listens: the message is sent again
    // until the answer comes.
    std::string dumped;
    const std::string send = "oscsend 127.0.0.1 " + std::to_string(m_osc_port) + " /in f 0.5";
    // Each pass runs all three tasks again, so the text can arrive more than once. The output is
    // gathered over the passes because a line may be split between two reads.
    ASSERT_TRUE(WaitFor([&] {
        EXPECT_EQ(std::system(send.c_str()), 0);
        dumped += oscdump.Read(200);
        return dumped.find("/out f 0.500000") != std::string::npos;
    })) << dumped;
    bool line_ends_so = false;
    for (const std::string& line : TestChildLines(dumped)) {
        // oscdump puts a time stamp before the path, so only the end of the line is compared. This
        // also rules out further arguments after the float, which find() would let through.
        const std::string tail = "/out f 0.500000";
        line_ends_so = line_ends_so ||
                       (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0);
    }
    EXPECT_TRUE(line_ends_so) << dumped;

    std::vector<unsigned char> data;
    ASSERT_TRUE(text_receiver.Receive(data));
    // Starts at 1 for the text just received; the loop then counts the repeats until none comes
    // within the timeout.
    size_t sent = 1;
    while (text_receiver.Receive(data, 200)) {
        ++sent;
    }
    bool lit = false;
    // Frames sent before the message took effect may still hold the old level, so up to 400 are
    // read. A full frame is 18 header bytes and 512 channels, 530 in all; channel 5 is the fifth
    // data byte, at 18 + 4 = 22.
    for (int tries = 0; tries < 400 && !lit && artnet_receiver.Receive(data); ++tries) {
        ++sent;
        lit = data.size() == 530 && data[18 + 4] == 127;
    }
    EXPECT_TRUE(lit);
    // The node stops before the drain, since a running one could go on filling the socket and the
    // count for the capture would not settle.
    node.SetEnabled(false);
    while (artnet_receiver.Receive(data, 0)) {
        ++sent;
    }
    capture.StopAfter(sent);

    const std::vector<std::string> texts =
        CapturedPayloads(file, "udp.dstport == " + std::to_string(text_receiver.Port()));
    ASSERT_FALSE(texts.empty());
    // "level 127" and one zero byte.
    EXPECT_EQ(texts.front(), "6c6576656c2031323700");
    const std::vector<std::string> frames = CapturedPayloads(file, "artnet.output.universe == 0");
    ASSERT_FALSE(frames.empty());
    // At two hex digits a byte, byte 22 starts at character 44, and 7f is 127. The last frame is
    // taken because earlier ones may predate the change.
    EXPECT_EQ(frames.back().substr(2 * (18 + 4), 2), "7f") << frames.back().substr(0, 60);
}

} // namespace action_output_end_to_end_test
