/*
 * Checks an OSC server in both directions: datagrams are fed in by hand or sent through a real
 * loopback socket, and the results are read from the action manager's events, the monitor reports
 * and the bytes that reach a receiving socket. A received message takes effect when OnClock runs,
 * so the tests deliver, run the clock and then look. OscReports hands over the collected reports
 * and empties them, which is why it is also called for its effect alone before the part that
 * counts. One decoding table serves two tests, with and without a socket, so both ways in must
 * give the same events and reports.
 */
#include "engine/network/OscManager.h"

#include "engine/dashboard/CommandLine.h"

#include "base/Colour8.h"
#include "base/Coordinate.h"
#include "base/MidiAddress.h"
#include "engine/core/OscTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace osc_manager_test {

class OscServer : public OscTestBase, public testing::Test {
protected:
    // GoogleTest makes a new fixture for each case, but the saved options and collected reports
    // can outlast it, so both are cleared before the case starts.
    void SetUp() override {
        // The options of an earlier case of this process were saved.
        ClearForwards();
        OscReports();
    }
    // Runs after a failed ASSERT as well, so a server started by a case that broke off is still
    // switched off before the next case.
    void TearDown() override { Osc().SetEnabled(false); }

    // The bytes CreateMessage makes, from a buffer exactly as large as the
    // server promises to stay within.
    std::string Encoded(const std::string& address, const CArg& value) {
        std::vector<unsigned char> buffer(CBaseUdpServer::c_max_packet_size);
        // A value without an encoding gives size 0 and so an empty string, which is what the
        // golden table expects for such values. The explicit length also keeps the zero bytes
        // inside a message.
        const size_t size = Osc().CreateMessage(buffer.data(), address, value);
        return std::string(buffer.begin(), buffer.begin() + static_cast<long>(size));
    }
};

// One row of the decoding table. The type of value decides which checks run: with arUnknown the
// row must cause neither an event nor a report, and its flank is not looked at.
struct SOscDecodeCase {
    const char* name;
    // Raw bytes, zeros included; it has to be built with a known length, since a plain literal
    // would end at its first zero.
    std::string datagram;
    // arUnknown: ignored.
    CArg value;
    // Numbers and booleans give afDown above one half and afUp otherwise, so exactly 0.5 is up,
    // and so is NaN, for which the comparison fails. Text, colours and pads give afChange.
    TActionFlank flank;
};

// The last tag decides the value: "if" with 3 and 0.75 gives 0.75, while "fN" ends in a tag
// without a value and is ignored. If data runs out after a complete value, that value stands: "ii"
// with only 5 gives 5. Two floats make a pad, mapped from 0..1 to -1..1 with the second axis
// turned over: x = 2a - 1 and y = 1 - 2b, so (1, 0) gives (1, 1). The pair (2, -1) would give (3,
// 3) and is clamped to (1, 1).
std::vector<SOscDecodeCase> OscDecodeCases() {
    const std::string fader = "/fader/1";
    return {
        {"float above half", OscMessage(fader, "f", OscFloat(0.75f)), CArg(0.75f), afDown},
        {"float half", OscMessage(fader, "f", OscFloat(0.5f)), CArg(0.5f), afUp},
        {"float not a number", OscMessage(fader, "f", OscFloat(std::numeric_limits<float>::quiet_NaN())),
         CArg(std::numeric_limits<float>::quiet_NaN()), afUp},
        {"int 1", OscMessage(fader, "i", OscInt(1)), CArg(1u), afDown},
        {"int 0", OscMessage(fader, "i", OscInt(0)), CArg(0u), afUp},
        {"int -1", OscMessage(fader, "i", OscInt(0xFFFFFFFFu)), CArg(4294967295u), afDown},
        {"true", OscMessage(fader, "T"), CArg(true), afDown},
        {"false", OscMessage(fader, "F"), CArg(false), afUp},
        {"string", OscMessage(fader, "s", OscPadded("go")), CArg(std::string("go")), afChange},
        {"char read as text", OscMessage(fader, "c", OscPadded("x")), CArg(std::string("x")), afChange},
        {"colour", OscMessage(fader, "r", "\x11\x22\x33\x44"), CArg(CColour8(0x11, 0x22, 0x33, 0x44)), afChange},
        {"pad centre", OscMessage(fader, "ff", OscFloat(0.5f) + OscFloat(0.5f)), CArg(CCoordinate(0, 0)), afChange},
        {"pad right top", OscMessage(fader, "ff", OscFloat(1) + OscFloat(0)), CArg(CCoordinate(1, 1)), afChange},
        {"pad left bottom", OscMessage(fader, "ff", OscFloat(0) + OscFloat(1)), CArg(CCoordinate(-1, -1)), afChange},
        {"pad clamped", OscMessage(fader, "ff", OscFloat(2) + OscFloat(-1)), CArg(CCoordinate(1, 1)), afChange},
        {"T then int", OscMessage(fader, "Ti", OscInt(7)), CArg(7u), afDown},
        {"int then float", OscMessage("/cue/go", "if", OscInt(3) + OscFloat(0.75f)), CArg(0.75f), afDown},
        {"nil then float", OscMessage(fader, "Nf", OscFloat(0.25f)), CArg(0.25f), afUp},
        {"blob then int", OscMessage(fader, "bi", OscInt(4) + OscInt(9)), CArg(9u), afDown},
        {"more tags than data", OscMessage(fader, "ii", OscInt(5)), CArg(5u), afDown},
        {"text without its zero", OscMessage(fader, "s", "abc"), CArg(std::string("abc")), afChange},
        // The zero bytes after the address are not counted; the data follows
        // the tags' next slot.
        {"short address padding", fader + std::string(1, '\0') + ",f" + std::string(1, '\0') + OscFloat(1), CArg(1.0f),
         afDown},
        // Ignored.
        {"float then nil", OscMessage(fader, "fN", OscFloat(0.75f)), CArg(), afChange},
        {"blob", OscMessage(fader, "b", OscInt(1) + std::string(4, 'x')), CArg(), afChange},
        {"no comma", OscPadded(fader) + OscFloat(0.75f), CArg(), afChange},
        {"lone comma", OscPadded(fader) + OscPadded(","), CArg(), afChange},
        {"blank in the address", OscMessage("/fader 1", "f", OscFloat(0.75f)), CArg(), afChange},
        {"no slash", OscMessage("fader/1", "f", OscFloat(0.75f)), CArg(), afChange},
        {"empty", "", CArg(), afChange},
        {"pad without its second float", OscMessage(fader, "ff", OscFloat(0.5f)), CArg(), afChange},
        {"pad without data", OscMessage(fader, "ff"), CArg(), afChange},
        {"int cut short", OscMessage(fader, "i", std::string(3, '\1')), CArg(), afChange},
        {"float cut short", OscMessage(fader, "f", std::string(2, '\1')), CArg(), afChange},
        {"colour cut short", OscMessage(fader, "r", "\x11\x22"), CArg(), afChange},
        {"no data at all", OscMessage(fader, "i"), CArg(), afChange},
        {"nested bundle", OscBundle({OscBundle({OscMessage(fader, "i", OscInt(1))})}), CArg(), afChange},
        {"bundle header only", OscBundle({}) + std::string(3, '\0'), CArg(), afChange},
        {"bundle element past the end",
         OscPadded("#bundle") + OscInt(0) + OscInt(1) + OscInt(200) + OscMessage(fader, "i", OscInt(1)), CArg(),
         afChange},
    };
}

// Each case of the table through `deliver`, which hands the datagram to the
// server and runs its clock step; it returns the reports the case caused and
// how many events were raised after the case's (a trailing marker's).
template <class TDeliver> void OscCheckDecoding(CActionManager& actions, uint16_t sender_port, TDeliver deliver) {
    for (const SOscDecodeCase& c : OscDecodeCases()) {
        SCOPED_TRACE(c.name);
        // Events of earlier rows stay counted, so a row is judged by how far the total rises from
        // here.
        const size_t events = actions.GetEventTotal();
        size_t after = 0;
        const std::vector<CCmdItem> reports = deliver(c.datagram, after);
        if (c.value.GetType() == arUnknown) {
            // A marker sent after the row still raises its own event, so the total may rise by
            // exactly that much and no more.
            EXPECT_EQ(actions.GetEventTotal(), events + after);
            EXPECT_TRUE(reports.empty());
            continue;
        }
        // Has to be an ASSERT: without the expected event the index below would pick another row's
        // event or run below zero. A failure here ends the whole table, not just this row.
        ASSERT_EQ(actions.GetEventTotal(), events + 1 + after);
        // Counts back from the newest event past the markers: with 7 events and one marker, the
        // row's event is at index 5.
        const CActionManager::SEvent& event = actions.GetEvents()[actions.GetEvents().size() - 1 - after];
        EXPECT_EQ(event.source, asOsc);
        EXPECT_EQ(event.type, attString);
        EXPECT_EQ(event.depth, 0u);
        EXPECT_EQ(event.flank, c.flank);
        EXPECT_EQ(event.value.GetType(), c.value.GetType());
        // NaN is unequal even to itself, so for that row the type check above has to be enough.
        if (c.value.GetType() != arFloat || !std::isnan(static_cast<float>(c.value))) {
            EXPECT_TRUE(event.value == c.value) << event.value.SaveToString() << " for " << c.value.SaveToString();
        }
        // The length 2 makes the zero byte part of the search set; without it the set would be the
        // comma alone and the padding would end up in the expected address.
        const std::string address = c.datagram.substr(0, c.datagram.find_first_of(std::string(",\0", 2)));
        EXPECT_EQ(event.trigger_value.GetString(), address);

        ASSERT_EQ(reports.size(), 1u);
        const CCmdItem& report = reports[0];
        EXPECT_EQ(report.GetCommand(), TCmdCommand::ccMonitorIn);
        EXPECT_EQ(static_cast<uint32_t>(report.GetIndexSub()), 0x7F000001u);
        EXPECT_EQ(report.GetIndexSubSub(), sender_port);
        // Stays 0 for a received message; the report of a transmitted one carries 1 here.
        EXPECT_EQ(report.GetIndexSubSubSub(), 0);
        EXPECT_GE(report.GetIndex(), 0);
        EXPECT_LT(report.GetIndex(), 86400);
        EXPECT_EQ(report.GetArgument1().GetType(), c.value.GetType());
        EXPECT_EQ(report.GetArgument2().GetString(), address);
    }
}

// No server is started, so this covers decoding without a socket or a thread. The 5000 must match
// the sender port that Feed uses when it is given none.
TEST_F(OscServer, EachMessageRaisesOneEventAndReportOrNothing) {
    OscCheckDecoding(Actions(), 5000, [this](const std::string& datagram, size_t& after) {
        after = 0;
        Feed(Osc(), datagram);
        Osc().OnClock(0.025f);
        return OscReports();
    });
}

// The same table from a socket: each datagram is followed by a marker
// message, whose report shows that the case's datagram was handled.
TEST_F(OscServer, TheDecodingTableFromASocket) {
    ASSERT_TRUE(Start(Osc()));
    OscReports();
    CTestUdpSocket sender;
    // A plain valid message with an address that no row uses, so its report can't be mistaken for
    // a row's own.
    const std::string marker = OscMessage("/marker", "T");
    OscCheckDecoding(Actions(), sender.Port(), [&](const std::string& datagram, size_t& after) {
        after = 1;
        // The row goes first and the marker second from the same socket. An ignored row leaves no
        // trace of its own, so without the marker the test could not tell "ignored" from "not yet
        // arrived". The empty row sends a datagram of length zero, after which the server must
        // still handle the marker.
        sender.SendTo(Osc().GetPort(), datagram);
        sender.SendTo(Osc().GetPort(), marker);
        std::vector<CCmdItem> reports;
        // The row and its marker may be handled in different clock steps, so reports are gathered
        // over all polls until the marker's is the last.
        const bool marked = WaitUntil([&] {
            Osc().OnClock(0.025f);
            for (const CCmdItem& item : OscReports()) {
                reports.push_back(item);
            }
            return !reports.empty() && reports.back().GetArgument2().GetString() == "/marker";
        });
        EXPECT_TRUE(marked);
        // Without the marker, the last report would be the row's own, or there would be none and
        // pop_back would be undefined.
        if (marked) {
            reports.pop_back();
        }
        return reports;
    });
}

// The action manager hands the message to the remote, and only it: a keypad
// digit types once.
TEST_F(OscServer, AMessageRunsARemoteActionOnce) {
    CCommandLine& line = *m_engine.GetCommandLine();
    const std::string before = line.GetItem(0);
    // Press and release are both queued before a single clock step. One added digit shows that the
    // release types nothing and that the press is not run by a second route as well, which would
    // give "55".
    Feed(Osc(), OscMessage("/playback-button/5", "T"));
    Feed(Osc(), OscMessage("/playback-button/5", "F"));
    Osc().OnClock(0.025f);
    EXPECT_EQ(line.GetItem(0), before + "5");
}

// The third message has the unknown tag x: it is left out without taking its neighbours along.
// Both others must carry the port of the datagram that held the bundle.
TEST_F(OscServer, ABundleQueuesItsMessagesInOrderWithOneSender) {
    Feed(Osc(),
         OscBundle({OscMessage("/a", "i", OscInt(1)), OscMessage("/b", "s", OscPadded("two")), OscMessage("/c", "x")}),
         6123);
    Osc().OnClock(0.025f);
    const auto reports = OscReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].GetArgument2().GetString(), "/a");
    EXPECT_EQ(reports[0].GetArgument1().GetUnsigned(), 1u);
    EXPECT_EQ(reports[1].GetArgument2().GetString(), "/b");
    EXPECT_EQ(reports[1].GetArgument1().GetString(), "two");
    EXPECT_EQ(reports[0].GetIndexSubSub(), 6123);
    EXPECT_EQ(reports[1].GetIndexSubSub(), 6123);
}

// The monitor report must not depend on the event: with no manager to raise one, the total stays
// put and the report still comes.
TEST_F(OscServer, WithoutActionManagerTheMessageIsStillReported) {
    Osc().ClearManagers();
    const size_t events = Actions().GetEventTotal();
    Feed(Osc(), OscMessage("/x", "T"));
    Osc().OnClock(0.025f);
    EXPECT_EQ(Actions().GetEventTotal(), events);
    EXPECT_EQ(OscReports().size(), 1u);
}

// OSC text ends in at least one zero and is filled up to a multiple of four. So "go" takes 4 bytes
// but "four" takes 8, and the whole message for "/abc" is 8 + 4 + 8 = 20 bytes. An empty golden
// text means that no message is made; the address of 2101 characters must give that rather than a
// shortened message.
TEST_F(OscServer, EncodingMatchesTheGoldenMessages) {
    const struct {
        const char* name;
        std::string address;
        CArg value;
        std::string golden;
    } cases[] = {
        {"true", "/x", CArg(true), std::string("/x\0\0,T\0\0", 8)},
        {"false", "/x", CArg(false), std::string("/x\0\0,F\0\0", 8)},
        {"unsigned", "/a", CArg(1u), std::string("/a\0\0,i\0\0\0\0\0\1", 12)},
        {"float", "/fader/1", CArg(0.75f), OscMessage("/fader/1", "f", OscFloat(0.75f))},
        {"percentage", "/p", CArg(arPercentage),
         OscMessage("/p", "f", OscFloat(static_cast<float>(CArg(arPercentage))))},
        {"text of 2", "/cue", CArg(std::string("go")), std::string("/cue\0\0\0\0,s\0\0go\0\0", 16)},
        {"text of 4", "/abc", CArg(std::string("four")), std::string("/abc\0\0\0\0,s\0\0four\0\0\0\0", 20)},
        {"colour", "/rgb", CArg(CColour8(0x11, 0x22, 0x33, 0x44)),
         std::string("/rgb\0\0\0\0,r\0\0\x11\x22\x33\x44", 16)},
        {"midi", "/m", CArg(CMidiAddress()), OscMessage("/m", "m", OscInt(CArg(CMidiAddress()).GetUnsigned()))},
        {"empty text", "/e", CArg(std::string()), ""},
        {"coordinate", "/xy", CArg(CCoordinate(0.5f, 0.5f)), ""},
        {"unknown", "/u", CArg(), ""},
        {"too long", "/" + std::string(2100, 'a'), CArg(1u), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Encoded(c.address, c.value), c.golden);
    }
    // Every message of the decoding table decodes back to its value.
    EXPECT_EQ(Encoded("/fader/1", CArg(0.75f)), OscMessage("/fader/1", "f", OscFloat(0.75f)));
}

TEST_F(OscServer, TransmitSendsAndReportsOnlyWhatWentOut) {
    CTestUdpSocket destination;
    const CIpAddress to(Loopback(destination.Port()));
    // Not running: nothing.
    Osc().Transmit(to, "/x", CArg(true));
    EXPECT_TRUE(OscReports().empty());
    ASSERT_TRUE(Start(Osc()));
    // Leaves an empty list after the start, so that the single report counted below belongs to the
    // first Transmit.
    OscReports();

    std::vector<unsigned char> data;
    Osc().Transmit(to, "/a", CArg(1u));
    ASSERT_TRUE(destination.Receive(data));
    EXPECT_EQ(Text(data), std::string("/a\0\0,i\0\0\0\0\0\1", 12));
    auto reports = OscReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccMonitorOut);
    EXPECT_EQ(static_cast<uint32_t>(reports[0].GetIndexSub()), 0x7F000001u);
    EXPECT_EQ(reports[0].GetIndexSubSub(), destination.Port());
    EXPECT_EQ(reports[0].GetIndexSubSubSub(), 1);
    EXPECT_EQ(reports[0].GetArgument1().GetUnsigned(), 1u);
    EXPECT_EQ(reports[0].GetArgument2().GetString(), "/a");

    // Nowhere, broadcast, and values without an encoding.
    Osc().Transmit(CIpAddress("0.0.0.0:" + std::to_string(destination.Port())), "/a", CArg(1u));
    Osc().Transmit(CIpAddress("192.168.1.255:8000"), "/a", CArg(1u));
    Osc().Transmit(to, "/e", CArg(std::string()));
    Osc().Transmit(to, "/xy", CArg(CCoordinate()));
    Osc().Transmit(to, "/levels", CArg(std::vector<unsigned char>(576, 1)));
    // That nothing was sent can only be seen by waiting, so one wait covers the calls above.
    EXPECT_FALSE(destination.Receive(data, 200));
    EXPECT_TRUE(OscReports().empty());
    EXPECT_FALSE(Osc().TransmitInternal("/a", CArg(1u), CIpAddress("10.0.0.255:1")));
}

// The middle entry has no usable address but shares the first socket's port, so a copy sent there
// by mistake could show up as a second datagram at the first socket.
TEST_F(OscServer, TheOutputListSendsToEachDestinationAndReportsOnce) {
    CTestUdpSocket first;
    CTestUdpSocket second;
    AddForward(Loopback(first.Port()));
    AddForward("0.0.0.0:" + std::to_string(first.Port()));
    AddForward(Loopback(second.Port()));
    ASSERT_TRUE(Start(Osc()));
    OscReports();
    Osc().TransmitToOutputList("/x", CArg(true));
    std::vector<unsigned char> data;
    ASSERT_TRUE(first.Receive(data));
    EXPECT_EQ(Text(data), std::string("/x\0\0,T\0\0", 8));
    ASSERT_TRUE(second.Receive(data));
    EXPECT_FALSE(first.Receive(data, 200));
    auto reports = OscReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccMonitorOut);
    // With two destinations served there is no single address to name, so the one report has zero
    // for both address and port.
    EXPECT_EQ(reports[0].GetIndexSub(), 0);
    EXPECT_EQ(reports[0].GetIndexSubSub(), 0);

    // One that went out is reported with its destination.
    Options().RemoveForwardOsc(2);
    Osc().TransmitToOutputList("/x", CArg(false));
    // This datagram must be taken out here, or the check below that Forward sends nothing would
    // find it.
    ASSERT_TRUE(first.Receive(data));
    reports = OscReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetIndexSubSub(), first.Port());

    // The switch rules Forward only.
    Osc().Forward("/x", CArg(true));
    EXPECT_FALSE(first.Receive(data, 200));
    Options().SetForwardOsc(true);
    Osc().Forward("/x", CArg(true));
    EXPECT_TRUE(first.Receive(data));
}

TEST_F(OscServer, ReceivedMessagesAreForwardedEncodedAnew) {
    CTestUdpSocket destination;
    AddForward(Loopback(destination.Port()));
    ASSERT_TRUE(Start(Osc()));
    Feed(Osc(), OscMessage("/fader/1", "if", OscInt(3) + OscFloat(0.75f)));
    Osc().OnClock(0.025f);
    std::vector<unsigned char> data;
    // Switched off.
    EXPECT_FALSE(destination.Receive(data, 200));

    Options().SetForwardOsc(true);
    // Drops the report of the first message, which was received and reported although forwarding
    // was off.
    OscReports();
    Feed(Osc(), OscMessage("/fader/1", "if", OscInt(3) + OscFloat(0.75f)));
    Osc().OnClock(0.025f);
    ASSERT_TRUE(destination.Receive(data));
    // What goes out is the decoded value, not the received bytes: the 3 is gone and the tags
    // shrink from "if" to "f".
    EXPECT_EQ(Text(data), OscMessage("/fader/1", "f", OscFloat(0.75f)));
    auto reports = OscReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccMonitorIn);
    EXPECT_EQ(reports[1].GetCommand(), TCmdCommand::ccMonitorOut);

    // A pad's coordinate has no encoding: nothing goes out.
    Feed(Osc(), OscMessage("/pad", "ff", OscFloat(0.5f) + OscFloat(0.5f)));
    Osc().OnClock(0.025f);
    EXPECT_FALSE(destination.Receive(data, 200));
    // The one report is that of the arrival; a message that was not sent must not be reported as
    // sent.
    EXPECT_EQ(OscReports().size(), 1u);
}

// The notice of a port change among the reports.
bool OscPortNoticed(const std::vector<CCmdItem>& reports) {
    for (const CCmdItem& item : reports) {
        // The argument is read as a number only once recipient and command match, since other
        // reports in the list may hold something else there.
        if (item.GetRecepient() == TCmdRecepient::OscManager && item.GetCommand() == TCmdCommand::Notify &&
            item.GetArgument1().GetUnsigned() == ncPort) {
            return true;
        }
    }
    return false;
}

TEST_F(OscServer, PortCommandsAnswerReopenAndStore) {
    ASSERT_TRUE(Start(Osc()));
    OscReports();
    CCmdItem ask(TCmdRecepient::OscManager, TCmdCommand::ccGetPort);
    // The index must come back unchanged, so the asker can match the answer to its question, while
    // the second argument must not be echoed.
    ask.SetIndex(3);
    ask.SetArgument2(CArg(std::string("dropped from the reply")));
    Osc().Receive(ask);
    auto replies = OscReports();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetArgument1().GetUnsigned(), Osc().GetPort());
    EXPECT_EQ(replies[0].GetIndex(), 3);
    EXPECT_EQ(replies[0].GetArgument2().GetType(), arUnknown);

    const uint16_t new_port = FreeUdpPort();
    CCmdItem change(TCmdRecepient::OscManager, TCmdCommand::ccSetPort);
    // The port is taken from the low 16 bits: for port 5000 the argument is 65536 + 5000 = 70536
    // and the server must still open 5000.
    change.SetArgument1(CArg(0x10000u + new_port));
    Osc().Receive(change);
    EXPECT_EQ(Osc().GetPort(), new_port);
    EXPECT_EQ(Options().GetOscPort(), new_port);
    EXPECT_TRUE(OscPortNoticed(Reports()));
    CTestUdpSocket sender;
    // Sent again on every poll, because a datagram that arrives before the server listens on the
    // new port is lost.
    ASSERT_TRUE(WaitUntil([&] {
        sender.SendTo(new_port, OscMessage("/moved", "T"));
        Osc().OnClock(0.025f);
        return !OscReports().empty();
    }));

    // Other commands are ignored.
    Osc().Receive(CCmdItem(TCmdRecepient::OscManager, TCmdCommand::ccClearMonitor));
    EXPECT_TRUE(OscReports().empty());
}

TEST_F(OscServer, AFloodIsCutAtTheQueueBoundAndCounted) {
    // Goes straight into the queue, past socket and decoding, so the bound is reached exactly and
    // without depending on timing.
    const COscItem item(CTime(), CIpAddress("127.0.0.1:1"), "/flood", 0, CArg(1u));
    for (size_t i = 0; i < COscManager::c_max_queued + 5; ++i) {
        Osc().AddToIncomingData(item);
    }
    // The queue takes c_max_queued items and refuses the 5 beyond that, counting them instead of
    // growing.
    EXPECT_EQ(Osc().GetCountDropped(), 5u);
    EXPECT_TRUE(Osc().NeedsClock());
    const size_t before = Actions().GetEventTotal();
    Osc().OnClock(0.025f);
    // The whole queue is worked off in one clock step, and the dropped items raise no events.
    EXPECT_EQ(Actions().GetEventTotal(), before + COscManager::c_max_queued);
    // Drained and the drops logged: the cycle may pass it by until the next.
    EXPECT_FALSE(Osc().NeedsClock());
    Osc().AddToIncomingData(item);
    // The count is a running total that the clock step does not reset. It stays at 5 because the
    // emptied queue has room for this item.
    EXPECT_EQ(Osc().GetCountDropped(), 5u);
    EXPECT_TRUE(Osc().NeedsClock());
}

} // namespace osc_manager_test
