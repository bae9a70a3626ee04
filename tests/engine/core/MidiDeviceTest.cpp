/*
 * Runs the engine's MIDI slots against fake ports and checks what arrives in the monitors, the
 * action events, the timecode, the tempo, the log and the GUI queue. Input comes in two ways: as
 * raw byte blocks handed to a slot or to the manager, and as packed events scripted at a fake
 * port, which the manager's OnClock polls. Monitor entries and action events pile up over several
 * feeds until Start builds a new engine, whereas each look at the GUI queue empties it. The order
 * of feeding, clocking and checking therefore matters.
 */
#include "engine/input/MidiDevice.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"
#include "base/Device.h"
#include "base/MidiMessage.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/common/Options.h"
#include "engine/device/Core.h"
#include "engine/device/CoreCommand.h"
#include "engine/device/CoreManager.h"
#include "engine/fixture/BeatSynthesiser.h"
#include "engine/input/MidiManager.h"
#include "engine/input/TimecodeManager.h"
#include "support/FakeMidiBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TBytes = std::vector<unsigned char>;

// A parsed message as type/channel/index/value.
struct SMessage {
    // The upper half of the status byte as a number: 9 for a note, 11 for a control change, 12 for
    // a program change, 14 for the pitch wheel. A note off also appears as 9, with value 0.
    unsigned type;
    // Counts from 0, as in the lower half of the status byte: 0xC2 is channel 2.
    int channel;
    unsigned index;
    // The raw data byte, 0 to 127. A program change has its program number here and index 0.
    unsigned value;
    bool operator==(const SMessage&) const = default;
};

// Lets a failed comparison print messages as 9/0/60/100. It has to stay in the same namespace as
// SMessage, where the test library's lookup finds it.
std::ostream& operator<<(std::ostream& out, const SMessage& m) {
    return out << m.type << "/" << m.channel << "/" << m.index << "/" << m.value;
}

// Takes the raw value, not the scaled one that the events carry as a float, so expected messages
// can be written with the bytes that were sent.
SMessage Of(const CMidiMessage& message) {
    const CMidiAddress& a = message.GetAddress();
    return {static_cast<unsigned>(a.GetMessageType()), a.GetChannel(), a.GetIndex(), message.GetValueReal()};
}

CMidiMessage Message(TMidiMessageType type, int channel, unsigned char index, unsigned char value) {
    CMidiAddress address;
    address.SetMessageType(type);
    address.SetChannel(channel);
    address.SetIndex(index);
    CMidiMessage message;
    message.SetAddress(address);
    message.SetValueReal(value);
    return message;
}

// The eight quarter-frame pieces of 01:02:03:04 at 25 frames, status and data byte each.
TBytes QuarterFrames() {
    // Each part of the time is sent as two halves, the lower one first: frame 4, second 3, minute
    // 2, hour 1. The last piece shares its bits between the top of the hour and the frame rate,
    // hence the shift by one.
    const unsigned nibbles[8] = {4, 0, 3, 0, 2, 0, 1, static_cast<unsigned>(tf25) << 1};
    TBytes bytes;
    for (unsigned piece = 0; piece < 8; ++piece) {
        bytes.push_back(0xF1);
        // The piece number goes into the upper half of the data byte: piece 2 with the value 3
        // becomes 0x23.
        bytes.push_back(static_cast<unsigned char>((piece << 4) | nibbles[piece]));
    }
    return bytes;
}

// The time exactly as the pieces of QuarterFrames spell it, without frames added for the time the
// pieces take to arrive. Both functions must be changed together.
CTimecode QuarterFramesTime() {
    CTimecode time;
    time.SetHour(1);
    time.SetMinute(2);
    time.SetSecond(3);
    time.SetFrame(4);
    time.SetFps(tf25);
    return time;
}

// Packs an event with the status in the lowest byte: 0xB0, 7, 0x64 becomes 0x6407B0. Polled input
// and written output both use this form.
int32_t Word(unsigned char status, unsigned char data1 = 0, unsigned char data2 = 0) {
    return static_cast<int32_t>(status | (data1 << 8) | (data2 << 16));
}

class MidiInput : public CAppEnvironment {
protected:
    // The order counts: the log's file name can only be asked for once the logger exists, and the
    // fake backend has to be installed before Start creates an engine that opens ports.
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_logger = std::make_unique<CLogger>(3);
        m_log = LogFolder() / CApp::i_logger->GetFileName();
        CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
        Start();
    }
    // A new engine whose slot 0 opened both fake ports, with nothing received.
    void Start() {
        // The old engine has to go before the ports it uses are reset beneath it; a test may call
        // Start again in its middle.
        m_engine.reset();
        // The place in this list is the port's number: scripts are written for port 0, the input,
        // and sent messages turn up at port 1, the output.
        CFakeMidiBackend::Reset({{.name = "Fake In", .input = true}, {.name = "Fake Out", .output = true}});
        m_engine = std::make_unique<CTestEngine>();
        CBaseMidiDevice names;
        names.SetInput("Fake In");
        names.SetOutput("Fake Out");
        m_engine->GetOptions()->SetMidiDevice(0, names);
        m_engine->GetOptions()->SetMidiDevice(1, CBaseMidiDevice());
        Midi().Refresh();
        Drain();
    }
    void TearDown() override {
        // Same order as in Start: first the engine, then the fake ports, and the base environment
        // last.
        m_engine.reset();
        CFakeMidiBackend::Reset();
        CAppEnvironment::TearDown();
    }

    CMidiManager& Midi() { return *m_engine->GetMidiManager(); }
    CMidiDevice& Slot(unsigned n) { return *Midi().GetItem(n); }

    // The MIDI manager's items queued for the GUI since the last drain.
    std::vector<CCmdItem> Drain() {
        // Draining empties the whole queue, and items for other recipients are dropped on the way.
        // What one call has returned, the next will not see again.
        std::vector<CCmdItem> items;
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned n = 0; n < macro.GetCount(); ++n) {
                if (macro.GetItem(n).GetRecepient() == TCmdRecepient::MidiManager) {
                    items.push_back(macro.GetItem(n));
                }
            }
        });
        return items;
    }
    // The commands of those items; notices as their code.
    std::vector<std::string> Reports() {
        // Reads through Drain, so an item that was listed here is gone for a later Drain, and the
        // other way round.
        std::vector<std::string> reports;
        for (const CCmdItem& item : Drain()) {
            const auto command = static_cast<int>(item.GetCommand());
            reports.push_back(item.GetCommand() == TCmdCommand::Notify
                                  ? "notify " + std::to_string(item.GetArgument1().GetUnsigned())
                                  : std::to_string(command));
        }
        return reports;
    }
    std::vector<SMessage> MonitorIn() {
        std::vector<SMessage> messages;
        // Item 0 is the newest, so the count runs down to return the messages in the order they
        // arrived. The test comes before the decrement, which keeps an empty monitor from ever
        // being indexed.
        for (unsigned n = Midi().GetCountMonitorIn(); n-- > 0;) {
            messages.push_back(Of(Midi().GetItemMonitorIn(n)));
        }
        return messages;
    }
    std::vector<CActionManager::SEvent> MidiEvents() {
        std::vector<CActionManager::SEvent> events;
        for (const CActionManager::SEvent& event : m_engine->GetActionManager()->GetEvents()) {
            if (event.source == asMidi) {
                events.push_back(event);
            }
        }
        return events;
    }
    std::vector<std::string> Log(const std::string& source) const {
        // The log is read back from its file, so pending lines have to be written out first.
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        const std::string head = "[" + source + "] ";
        for (const std::string& line : ReadLines(m_log)) {
            // Only the text behind the source is kept; whatever stands before it in the line does
            // not affect the comparisons. The result covers the whole log of the test, and callers
            // interested in one step compare with an earlier count.
            const auto at = line.find(head);
            if (at != std::string::npos) {
                messages.push_back(line.substr(at + head.size()));
            }
        }
        return messages;
    }

    std::filesystem::path m_log;
    std::unique_ptr<CTestEngine> m_engine;
};

// A name comes as text; any other value is refused with a line in the log,
// though some carry a text of their own (a label).
TEST_F(MidiInput, ANameOfAnotherTypeThanTextIsRefused) {
    // An argument of another type whose text is the name of a real port: a slot that looked only
    // at the text would accept it.
    CArg labelled(arActionlist);
    labelled.LoadFromString("Fake Out");
    const std::vector<TCmdCommand> commands = {TCmdCommand::SetInput, TCmdCommand::SetOutput, TCmdCommand::SetMap};
    for (const TCmdCommand command : commands) {
        for (const CArg& argument : {labelled, CArg(7u), CArg()}) {
            CCmdItem item(TCmdRecepient::MidiDevice, command);
            item.SetIndex(1);
            item.SetArgument1(argument);
            Slot(1).Receive(item);
        }
    }
    EXPECT_EQ(Slot(1).GetInput(), "");
    EXPECT_EQ(Slot(1).GetOutput(), "");
    EXPECT_EQ(Slot(1).GetMap(), "");
    EXPECT_EQ(Slot(1).GetOutputStream(), nullptr);
    // Three commands with three arguments each, and one line for every refusal.
    EXPECT_EQ(Log("MidiDevice").size(), 9u);
    // The log counts slots from 1, so index 1 reads as slot 2. The first line belongs to the
    // labelled action list.
    EXPECT_EQ(Log("MidiDevice").front(), "Slot 2: a name must be text, not Actionlist; refused");

    CCmdItem item(TCmdRecepient::MidiDevice, TCmdCommand::SetOutput);
    item.SetArgument1(CArg(std::string("Fake Out")));
    // The same name as plain text is accepted, so it was the type that made the difference above.
    Slot(1).Receive(item);
    EXPECT_EQ(Slot(1).GetOutput(), "Fake Out");
}

TEST_F(MidiInput, ParsesDeviceBlocksIntoMessagesEachWithTwoEvents) {
    struct SCase {
        std::vector<TBytes> blocks;
        std::vector<SMessage> messages;
    };
    // The first rows show how running status and note offs are read: 0x3C 0x00 without a status of
    // its own is still a note, now with value 0, and a note off becomes value 0 whatever its
    // release velocity. A program change takes one data byte, and its status carries over into the
    // next block. The pitch wheel keeps only its second data byte, 0x40 giving 64. Data bytes with
    // no status before them yield nothing.
    const SCase cases[] = {
        {{{0x90, 0x3C, 0x64, 0x3C, 0x00}}, {{9, 0, 60, 100}, {9, 0, 60, 0}}},
        {{{0x80, 0x3C, 0x40, 0x3D, 0x40}}, {{9, 0, 60, 0}, {9, 0, 61, 0}}},
        {{{0xC2, 0x05}, {0x06}}, {{12, 2, 0, 5}, {12, 2, 0, 6}}},
        {{{0xE0, 0x00, 0x40}}, {{14, 0, 0, 64}}},
        {{{0x3C, 0x40}}, {}},
        // A clock byte inside a message leaves it whole.
        {{{0xB0, 0x07, 0xF8, 0x64}}, {{11, 0, 7, 100}}},
        // A system exclusive run ends running status.
        {{{0xB0, 0x07, 0xF0, 0x01, 0x02, 0xF7, 0x64}, {0xB0, 0x07, 0x20}}, {{11, 0, 7, 32}}},
    };
    for (const SCase& c : cases) {
        // A new engine for every row, because running status, monitor and events would otherwise
        // carry over from the row before.
        Start();
        for (const TBytes& block : c.blocks) {
            Slot(0).FeedIncommingMidi(block.data(), static_cast<unsigned>(block.size()));
        }
        EXPECT_EQ(MonitorIn(), c.messages);
        const std::vector<CActionManager::SEvent> events = MidiEvents();
        // Each message gives a pair of events, first the change and then the flank: down for a
        // value above 0, up for 0. Message n is thus found at 2n and 2n + 1.
        ASSERT_EQ(events.size(), 2 * c.messages.size());
        for (std::size_t n = 0; n < c.messages.size(); ++n) {
            const SMessage& m = c.messages[n];
            EXPECT_EQ(events[2 * n].flank, afChange);
            EXPECT_EQ(events[2 * n + 1].flank, m.value != 0 ? afDown : afUp);
            for (const CActionManager::SEvent& event : {events[2 * n], events[2 * n + 1]}) {
                EXPECT_EQ(event.type, attMessage);
                const CMidiAddress address = event.trigger_value;
                EXPECT_EQ(static_cast<unsigned>(address.GetMessageType()), m.type);
                EXPECT_EQ(address.GetIndex(), m.index);
                EXPECT_EQ(address.GetChannel(), m.channel);
                // The identifier is the number of the slot that received the message.
                EXPECT_EQ(event.identifier.GetUnsigned(), 0u);
                EXPECT_EQ(event.value.GetUnsigned(), m.value);
                EXPECT_EQ(event.depth, 0u);
            }
        }
    }
}

// A million data bytes after one status: half a million control changes in
// one pass, each reported, and running status still holds afterwards.
TEST_F(MidiInput, AMillionDataBytesUnderRunningStatusAreHalfAMillionMessages) {
    CApp::i_logger->SetLevel(2);
    constexpr unsigned c_data_bytes = 1000000;
    TBytes block = {0xB0};
    for (unsigned n = 0; n < c_data_bytes; ++n) {
        // Message k gets index k and value k + 1, both modulo 128: 0 and 1, then 1 and 2, up to
        // 127 and 0. The modulo also keeps every byte below 0x80, where it would count as a
        // status.
        block.push_back(static_cast<unsigned char>((n / 2 + n % 2) % 128));
    }
    Slot(0).FeedIncommingMidi(block.data(), static_cast<unsigned>(block.size()));
    unsigned reported = 0;
    // Counts inside the callback instead of collecting the items with Drain, which would copy them
    // all into a vector first.
    m_engine->DrainToGui([&reported](const CCmdMacro& macro) {
        for (unsigned n = 0; n < macro.GetCount(); ++n) {
            reported += macro.GetItem(n).GetCommand() == TCmdCommand::ccMonitorIn ? 1 : 0;
        }
    });
    EXPECT_EQ(reported, c_data_bytes / 2);
    // The last message is number 499999, which leaves 31 modulo 128, so it carries index 31 and
    // value 32.
    const unsigned last = (c_data_bytes / 2 - 1) % 128;
    ASSERT_EQ(Midi().GetCountMonitorIn(), 20u);
    EXPECT_EQ(Of(Midi().GetItemMonitorIn(0)), (SMessage{11, 0, last, (last + 1) % 128}));
    // No status byte here: the 0xB0 at the start of the large block must still apply.
    const TBytes more = {0x07, 0x20};
    Slot(0).FeedIncommingMidi(more.data(), static_cast<unsigned>(more.size()));
    EXPECT_EQ(Of(Midi().GetItemMonitorIn(0)), (SMessage{11, 0, 7, 32}));
}

TEST_F(MidiInput, ValuesAreTheUserValueOver255WithTheRawValueBeside) {
    struct SCase {
        unsigned char raw;
        float value;
    };
    // The raw value is doubled, 64 to 128 and 1 to 2, but 127 gives the full 255 and not 254. As a
    // float the argument is that number over 255, while GetUnsigned still returns the raw byte.
    const SCase cases[] = {{127, 1.0f}, {64, 128.0f / 255.0f}, {1, 2.0f / 255.0f}, {0, 0.0f}};
    for (const SCase& c : cases) {
        const TBytes block = {0xB0, 0x07, c.raw};
        Slot(0).FeedIncommingMidi(block.data(), static_cast<unsigned>(block.size()));
        const CArg value = MidiEvents().back().value;
        EXPECT_EQ(value.GetType(), arFloat);
        EXPECT_FLOAT_EQ(static_cast<float>(value), c.value);
        EXPECT_EQ(value.GetUnsigned(), c.raw);
    }
    const std::vector<std::string> log = Log("MidiDevice");
    ASSERT_FALSE(log.empty());
    // The line names the address only, so the value put into this message plays no part.
    EXPECT_EQ(log.back(), "TriggerAction(" + Message(mtControlChange, 0, 7, 0).GetAddress().GetLabelShort() + ")");
}

TEST_F(MidiInput, PollingHandlesEachEventByItsStatusAndDrainsInReadsOf32) {
    m_engine->GetTimecodeManager()->SetSource(tsMtc);
    std::vector<int32_t> events;
    // Forty of these and fourteen others make 54 events, one read of 32 and a second of 22. The
    // single OnClock below has to fetch them all.
    for (unsigned n = 0; n < 40; ++n) {
        events.push_back(Word(0xB0, 7, static_cast<unsigned char>(n)));
    }
    // A program change has one data byte: the next byte is no value.
    events.push_back(Word(0xC3, 5, 0x7F));
    for (unsigned n = 0; n < 5; ++n) {
        events.push_back(Word(0xF8));
    }
    // SysEx pieces, an end and a reset: ignored.
    for (int32_t ignored : {Word(0xF0, 1, 2), Word(0xF7), Word(0xFF), Word(0x01, 0x02, 0x03)}) {
        events.push_back(ignored);
    }
    const TBytes quarter = QuarterFrames();
    for (std::size_t n = 0; n < quarter.size(); n += 2) {
        events.push_back(Word(quarter[n], quarter[n + 1]));
    }
    CFakeMidiBackend::Script(0, events);
    Midi().OnClock(0.025f);

    const std::vector<SMessage> messages = MonitorIn();
    ASSERT_EQ(messages.size(), CBaseMidiManager::c_max_monitor);
    // The program change came last of the channel messages. Its value is 5, the first data byte,
    // and the 0x7F after it has left no trace.
    EXPECT_EQ(messages.back(), (SMessage{12, 3, 0, 5}));
    EXPECT_EQ(messages[messages.size() - 2], (SMessage{11, 0, 7, 39}));
    // Forty control changes and one program change, with two events each. Clock, system exclusive
    // and quarter-frame events add nothing here.
    EXPECT_EQ(MidiEvents().size(), 2u * 41u);
    // The assembled time is held back until the timecode manager's own clock runs, so the old one
    // is still visible after the MIDI manager's.
    EXPECT_EQ(m_engine->GetTimecodeManager()->GetTimecode(), CTimecode());
    m_engine->GetTimecodeManager()->OnClock(0.025f);
    const CTimecode published = m_engine->GetTimecodeManager()->GetTimecode();
    EXPECT_EQ(published.GetHour(), 1);
    EXPECT_EQ(published.GetMinute(), 2);
    EXPECT_EQ(published.GetSecond(), 3);
    EXPECT_EQ(published.GetFrame(), 4);
    EXPECT_EQ(published, QuarterFramesTime());
    std::size_t timecode_events = 0;
    for (const CActionManager::SEvent& event : m_engine->GetActionManager()->GetEvents()) {
        timecode_events += event.source == asTimecode ? 1 : 0;
    }
    // Eight pieces make one complete time, and therefore one event.
    EXPECT_EQ(timecode_events, 1u);
}

// MIDI clock at 48 a second is 120 beats a minute when every event, and
// every device block of clock bytes, is one pulse.
TEST_F(MidiInput, EachClockEventAndEachClockBlockIsOnePulse) {
    for (bool blocks : {false, true}) {
        Start();
        CBeatSynthesiser& beat = *m_engine->GetBeatSynthesiser();
        // Starts away from 120, so the tempo read at the end must have come from the pulses.
        beat.SetBpm(100);
        beat.SetMidi(true);
        // The pulse counter is shared: pulse until a tap starts the count afresh.
        for (unsigned i = 0; i < 24 && beat.GetBeatNumber() != 15; ++i) {
            beat.OnMidiClock();
        }
        ASSERT_EQ(beat.GetBeatNumber(), 15u);
        // Three clock bytes in one block count as one pulse; counted singly they would triple the
        // pulse rate.
        const TBytes block(3, 0xF8);
        unsigned clocks = 0;
        for (unsigned cycle = 1; cycle <= 160; ++cycle) {
            unsigned due = 0;
            // Whole numbers keep the pulses from drifting: 48 a second in cycles of 25 ms is 1.2
            // per cycle, so four cycles bring one pulse each and the fifth brings two. The 160
            // cycles make 192 pulses in four seconds.
            for (; (clocks + 1) * 1000 <= cycle * 25 * 48; ++clocks) {
                ++due;
            }
            if (blocks) {
                for (unsigned n = 0; n < due; ++n) {
                    Slot(0).FeedIncommingMidi(block.data(), static_cast<unsigned>(block.size()));
                }
            } else {
                CFakeMidiBackend::Script(0, std::vector<int32_t>(due, Word(0xF8)));
            }
            // Polling runs before the beat's own clock, so the pulses of this cycle are in when
            // the beat is advanced.
            Midi().OnClock(0.025f);
            beat.OnClock(0.025f);
        }
        EXPECT_EQ(beat.GetBpm(), 120u) << blocks;
    }
}

TEST_F(MidiInput, ADeviceBlockOfQuarterFramesFeedsTheAssembler) {
    m_engine->GetTimecodeManager()->SetSource(tsMtc);
    const TBytes block = QuarterFrames();
    Slot(0).FeedIncommingMidi(block.data(), static_cast<unsigned>(block.size()));
    m_engine->GetTimecodeManager()->OnClock(0.025f);
    EXPECT_EQ(m_engine->GetTimecodeManager()->GetTimecode(), QuarterFramesTime());
    // Quarter frames go to the timecode only and do not appear in the monitor.
    EXPECT_TRUE(MonitorIn().empty());
}

TEST_F(MidiInput, AnOverflowIsLoggedAndKeepsWhatWasReadOtherErrorsEndSilently) {
    // The script holds two events, an overflow, one event, another error and one last event. An
    // error ends the cycle's reading, so each of the three clocks below gets just the events up to
    // the next error.
    CFakeMidiBackend::Script(0, {Word(0x90, 60, 1), Word(0x90, 61, 1)});
    CFakeMidiBackend::ScriptError(0, CMidiBackend::c_buffer_overflow);
    CFakeMidiBackend::Script(0, {Word(0x90, 62, 1)});
    CFakeMidiBackend::ScriptError(0, -9999);
    CFakeMidiBackend::Script(0, {Word(0x90, 63, 1)});
    Midi().OnClock(0.025f);
    EXPECT_EQ(MonitorIn(), (std::vector<SMessage>{{9, 0, 60, 1}, {9, 0, 61, 1}}));
    const std::vector<std::string> errors = Log("MidiDevice");
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "fake error -9996"), 1);
    // Fetches note 62 and then meets the second error; note 63 waits for the next cycle.
    Midi().OnClock(0.025f);
    EXPECT_EQ(MonitorIn().size(), 3u);
    Midi().OnClock(0.025f);
    EXPECT_EQ(MonitorIn().size(), 4u);
    // Two lines for the two further messages, which leaves none for the error -9999.
    EXPECT_EQ(Log("MidiDevice").size() - errors.size(), 2u);
}

TEST_F(MidiInput, TheIndicatorGoesOnOnceAndOffInTheTwelfthCycleFromTheOneThatReceived) {
    // Two reads in the first cycle: 32 events and one.
    CFakeMidiBackend::Script(0, std::vector<int32_t>(33, Word(0xF8)));
    std::vector<unsigned> cycles;
    for (unsigned cycle = 1; cycle <= 20; ++cycle) {
        Midi().OnClock(0.025f);
        for (const std::string& report : Reports()) {
            if (report == "notify " + std::to_string(ncMidiReceiving)) {
                cycles.push_back(cycle);
            }
        }
        if (cycle == 1) {
            EXPECT_TRUE(Midi().GetReceiving());
        }
    }
    // The first cycle counts as one of the twelve, so the indicator goes off eleven cycles after
    // it went on. The second read in cycle 1 does not report it again.
    EXPECT_EQ(cycles, (std::vector<unsigned>{1, 12}));
    EXPECT_FALSE(Midi().GetReceiving());
}

TEST_F(MidiInput, SendingStampsLogsAndWritesThroughTheSlotsOutputAfterItsMonitor) {
    const CMidiMessage change = Message(mtControlChange, 0, 7, 0x64);
    const std::string line = "Channel 0 - Message 11 - Index 7 : 0x64";
    // The map library's start lines come first.
    const auto sent = [this, before = Log("MidiManager").size()] {
        const std::vector<std::string> all = Log("MidiManager");
        // The earlier count was taken once, when the lambda was made, so every call returns all
        // lines sent since then: one after the first message, two at the end.
        return std::vector<std::string>(all.begin() + static_cast<long>(before), all.end());
    };
    Midi().SendMidi(0, change);
    // Port 1 is the fake output. The word reads from its lowest byte: status 0xB0, controller 7,
    // value 0x64.
    EXPECT_EQ(CFakeMidiBackend::Written(), (std::vector<CFakeMidiBackend::SWritten>{{1, 0x6407B0}}));
    ASSERT_EQ(Midi().GetCountMonitorOut(), 1u);
    EXPECT_EQ(Midi().GetItemMonitorOut(0), change);
    // Both are command numbers, the same pair that a plain AddToMonitorOut reports for the push
    // and the changed count.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"48", "7"}));
    EXPECT_EQ(sent(), std::vector<std::string>{line});

    // A slot without output still logs; ports past the slots do nothing.
    for (unsigned port : {1u, 2u, 5u}) {
        // Port 1 is the slot without an output, which adds the second log line; 2 and 5 are past
        // the slots and add none.
        Midi().SendMidi(port, change);
    }
    EXPECT_EQ(CFakeMidiBackend::Written().size(), 1u);
    EXPECT_EQ(Midi().GetCountMonitorOut(), 1u);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(sent(), (std::vector<std::string>{line, line}));
}

TEST_F(MidiInput, MonitorsKeepTheNewestTwentyAndReportEachPushAndCountChange) {
    for (unsigned char n = 0; n < 21; ++n) {
        Midi().AddToMonitorIn(Message(mtNoteOn, 0, n, 1));
        const std::vector<CCmdItem> items = Drain();
        // The first twenty pushes also change the count and give two items. The 21st pushes out
        // the oldest message, the count stays at 20 and only the push is reported.
        ASSERT_EQ(items.size(), n < 20 ? 2u : 1u);
        EXPECT_EQ(items[0].GetCommand(), TCmdCommand::ccMonitorIn);
        EXPECT_EQ(CMidiMessage(items[0].GetArgument1()), Message(mtNoteOn, 0, n, 1));
        if (n < 20) {
            EXPECT_EQ(items[1].GetCommand(), TCmdCommand::ccGetCountMonitorIn);
            EXPECT_EQ(items[1].GetArgument1().GetUnsigned(), n + 1u);
        }
    }
    EXPECT_EQ(Midi().GetCountMonitorIn(), 20u);
    // Item 0 is the newest message, number 20, and item 19 is number 1; number 0 has dropped out.
    EXPECT_EQ(Midi().GetItemMonitorIn(0).GetAddress().GetIndex(), 20);
    EXPECT_EQ(Midi().GetItemMonitorIn(19).GetAddress().GetIndex(), 1);
    Midi().AddToMonitorOut(Message(mtControlChange, 1, 2, 3));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"48", "7"}));

    struct SAsk {
        TCmdCommand command;
        int index;
        CArg answer;
    };
    // A query is answered even when its index is out of range: 20 and -1 get an empty message, so
    // the asker is never left waiting.
    const SAsk asks[] = {
        {TCmdCommand::ccGetCountMonitorIn, -1, CArg(20u)},
        {TCmdCommand::ccGetCountMonitorOut, -1, CArg(1u)},
        {TCmdCommand::ccGetMonitorIn, 0, CArg(Message(mtNoteOn, 0, 20, 1))},
        {TCmdCommand::ccGetMonitorIn, 20, CArg(CMidiMessage())},
        {TCmdCommand::ccGetMonitorIn, -1, CArg(CMidiMessage())},
        {TCmdCommand::ccGetMonitorOut, 0, CArg(Message(mtControlChange, 1, 2, 3))},
        {TCmdCommand::GetReceiving, -1, CArg(false)},
    };
    for (const SAsk& ask : asks) {
        CCmdItem item(TCmdRecepient::MidiManager, ask.command);
        item.SetIndex(ask.index);
        CCmdMacro macro;
        macro.Add(item);
        m_engine->HandleCommand(macro);
        const std::vector<CCmdItem> replies = Drain();
        ASSERT_EQ(replies.size(), 1u) << static_cast<int>(ask.command);
        EXPECT_EQ(replies[0].GetCommand(), ask.command);
        EXPECT_EQ(replies[0].GetArgument1(), ask.answer) << static_cast<int>(ask.command) << " " << ask.index;
    }

    CCmdMacro clear;
    clear.Add(CCmdItem(TCmdRecepient::MidiManager, TCmdCommand::ccClearMonitor));
    m_engine->HandleCommand(clear);
    const std::vector<CCmdItem> cleared = Drain();
    ASSERT_EQ(cleared.size(), 2u);
    EXPECT_EQ(cleared[0].GetCommand(), TCmdCommand::ccGetCountMonitorIn);
    EXPECT_EQ(cleared[1].GetCommand(), TCmdCommand::ccGetCountMonitorOut);
    // Both counts are unsigned, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(cleared[0].GetArgument1().GetUnsigned() + cleared[1].GetArgument1().GetUnsigned(), 0u);
    EXPECT_EQ(Midi().GetCountMonitorIn() + Midi().GetCountMonitorOut(), 0u);
}

TEST_F(MidiInput, DeviceBlocksReachTheSlotNamingTheDeviceAndSendingQueuesTheThreeBytes) {
    CCoreManager& devices = *m_engine->GetCoreManager();
    devices.QueueFoundDevice(CDevice{CIpAddress("127.0.0.9:7000"), CVersion(1, 2, 3), "Vennix2"});
    devices.QueueFoundDevice(CDevice{CIpAddress("127.0.0.7:7000"), CVersion(1, 2, 3), "Welkin"});
    // Queued devices only enter the list with the manager's clock; before it GetItem would not
    // find them.
    devices.OnClock(0.025f);
    CCore* named = devices.GetItem(CIpAddress("127.0.0.9:7000"));
    CCore* other = devices.GetItem(CIpAddress("127.0.0.7:7000"));
    ASSERT_NE(named, nullptr);
    ASSERT_NE(other, nullptr);
    // The extra zero is deliberate: slot 0 names the device in another spelling and must not
    // receive its blocks. Only slot 1 matches, as the single message and the identifier 1 show
    // below.
    Slot(0).SetInput("127.0.0.09");
    Slot(1).SetInput("127.0.0.9");
    Slot(1).SetOutput("127.0.0.9");
    ASSERT_EQ(Slot(1).GetOutputDevice(), named);

    const TBytes note = {0x90, 0x3C, 0x40};
    // No slot names this device, so its block has to vanish without a message.
    Midi().FeedIncommingRawMidi(other, note.data(), static_cast<unsigned>(note.size()));
    EXPECT_TRUE(MonitorIn().empty());
    Midi().FeedIncommingRawMidi(named, note.data(), static_cast<unsigned>(note.size()));
    EXPECT_EQ(MonitorIn(), (std::vector<SMessage>{{9, 0, 60, 64}}));
    EXPECT_EQ(MidiEvents().back().identifier.GetUnsigned(), 1u);

    // Empties what was queued for the device earlier, so that only the message sent next is
    // examined.
    named->ClearOutgoingData();
    Midi().SendMidi(1, Message(mtControlChange, 2, 7, 0x64));
    EXPECT_EQ(Midi().GetCountMonitorOut(), 1u);
    std::vector<TBytes> sent;
    for (const CCoreCommand& command : named->GetOutgoingData()) {
        if (command.type == dcSetMidiData) {
            // Copies the bytes out by their length, so the comparison also checks that exactly
            // three were queued.
            sent.emplace_back(command.data, command.data + command.length);
        }
    }
    // Status 0xB0 with channel 2 in its lower half gives 0xB2, followed by controller and value.
    EXPECT_EQ(sent, (std::vector<TBytes>{{0xB2, 0x07, 0x64}}));
    devices.Clear();
}

} // namespace
