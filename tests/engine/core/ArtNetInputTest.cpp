#include "engine/network/ArtNetManager.h"

#include "engine/action/ActionManager.h"
#include "engine/action/ActionTestSupport.h"
#include "engine/core/ArtNetTestSupport.h"
#include "engine/core/UniverseTestSupport.h"
#include "engine/input/TimecodeManager.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

// The node's input side without its server: datagrams go straight to
// HandleIncomming, the engine step runs by hand on a clock the test moves.
namespace artnet_input_test {

uint64_t i_now = 1000;

uint64_t ArtInputTicks() {
    return i_now;
}

// One event as the action manager recorded it, in a form that compares.
struct SArtEvent {
    TActionTriggerType type;
    TActionFlank flank;
    unsigned identifier;
    unsigned trigger_value;
    float value;
    bool operator==(const SArtEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SArtEvent& e) {
    return out << "{type " << e.type << " flank " << e.flank << " id " << e.identifier << " tv " << e.trigger_value
               << " value " << e.value << "}";
}

class ArtNetInput : public UniverseTestBase, public testing::Test {
protected:
    void SetUp() override {
        i_now = 1000;
        Node().SetTickSource(&ArtInputTicks);
        Reports();
        m_events_before = Actions().GetEventTotal();
    }

    CArtNetManager& Node() { return *m_engine.GetArtNetManager(); }
    CActionManager& Actions() { return *m_engine.GetActionManager(); }
    CTimecodeManager& Timecode() { return *m_engine.GetTimecodeManager(); }

    // The events raised since the last call; all of them come from Art-Net.
    std::vector<SArtEvent> TakeEvents() {
        const size_t total = Actions().GetEventTotal();
        const auto& all = Actions().GetEvents();
        const size_t count = total - m_events_before;
        m_events_before = total;
        std::vector<SArtEvent> events;
        for (size_t i = all.size() - std::min(count, all.size()); i < all.size(); ++i) {
            const CActionManager::SEvent& e = all[i];
            EXPECT_EQ(e.source, asArtNet);
            EXPECT_EQ(e.depth, 0u);
            events.push_back({e.type, e.flank, e.identifier.GetUnsigned(),
                              e.type == attChannel ? e.trigger_value.GetUnsigned() : 0u, static_cast<float>(e.value)});
        }
        return events;
    }

    // The monitor items sent to the GUI since the last call.
    std::vector<CCmdItem> TakeMonitorItems() {
        std::vector<CCmdItem> items;
        for (const CCmdItem& item : Reports()) {
            if (item.GetRecepient() == TCmdRecepient::ArtNetManager && item.GetCommand() == TCmdCommand::ccMonitorIn) {
                items.push_back(item);
            }
        }
        return items;
    }

    void Clock() { Node().OnClock(0.025f); }

    size_t m_events_before = 0;
};

TArtBytes ArtLevels(unsigned count, unsigned char level = 0) {
    return TArtBytes(count, level);
}

TEST_F(ArtNetInput, NetIsIgnoredSubUniPicksTheUniverseAndLengthLimitsTheChannels) {
    TArtBytes values = ArtLevels(512, 7);
    ArtFeed(Node(), ArtDmxGolden(1, 0x12, 0, 512, values));
    // Net 1 would be port address 0x112, outside the table.
    ArtFeed(Node(), ArtDmxGolden(2, 0x12, 1, 512, ArtLevels(512, 99)));
    Clock();
    EXPECT_EQ(Node().GetChannel(18, 0), 7);
    EXPECT_EQ(Node().GetChannel(18, 511), 7);

    ArtFeed(Node(), ArtDmxGolden(3, 0x12, 0, 2, {200, 201}));
    Clock();
    EXPECT_EQ(Node().GetChannel(18, 0), 200);
    EXPECT_EQ(Node().GetChannel(18, 1), 201);
    EXPECT_EQ(Node().GetChannel(18, 2), 7);
    EXPECT_EQ(Node().GetChannel(256, 0), 0);
    EXPECT_EQ(Node().GetChannel(18, 512), 0);
}

TEST_F(ArtNetInput, ReceivingStartsWithTheFirstPacketAndEndsAfterFiveSecondsOfSilence) {
    ArtFeed(Node(), ArtDmxGolden(1, 3, 0, 512, ArtLevels(512)));
    Clock();
    EXPECT_EQ(TakeEvents(),
              (std::vector<SArtEvent>{{attReceiving, afDown, 3, 0, 1.0f}, {attReceiving, afChange, 3, 0, 1.0f}}));
    // Further packets with the same values raise nothing.
    ArtFeed(Node(), ArtDmxGolden(2, 3, 0, 512, ArtLevels(512)));
    Clock();
    EXPECT_TRUE(TakeEvents().empty());

    i_now += 4999;
    Clock();
    EXPECT_TRUE(TakeEvents().empty());
    i_now += 1;
    Clock();
    EXPECT_EQ(TakeEvents(),
              (std::vector<SArtEvent>{{attReceiving, afUp, 3, 0, 0.0f}, {attReceiving, afChange, 3, 0, 0.0f}}));
    i_now += 60000;
    Clock();
    EXPECT_TRUE(TakeEvents().empty());

    ArtFeed(Node(), ArtDmxGolden(3, 3, 0, 512, ArtLevels(512)));
    Clock();
    EXPECT_EQ(TakeEvents().size(), 2u);
}

TEST_F(ArtNetInput, AChangedChannelRaisesDownOrUpThenChange) {
    ArtFeed(Node(), ArtDmxGolden(1, 0, 0, 512, ArtLevels(512)));
    Clock();
    TakeEvents();

    TArtBytes values = ArtLevels(512);
    values[4] = 255;
    ArtFeed(Node(), ArtDmxGolden(2, 0, 0, 512, values));
    Clock();
    EXPECT_EQ(TakeEvents(),
              (std::vector<SArtEvent>{{attChannel, afDown, 0, 5, 1.0f}, {attChannel, afChange, 0, 5, 1.0f}}));

    values[4] = 0;
    values[9] = 51;
    ArtFeed(Node(), ArtDmxGolden(3, 0, 0, 512, values));
    Clock();
    EXPECT_EQ(TakeEvents(), (std::vector<SArtEvent>{{attChannel, afUp, 0, 5, 0.0f},
                                                    {attChannel, afChange, 0, 5, 0.0f},
                                                    {attChannel, afDown, 0, 10, 0.2f},
                                                    {attChannel, afChange, 0, 10, 0.2f}}));
}

// A frame that changes every channel raises more events than the record
// keeps. The record holds the latest in order, each with its own channel
// and level although one trigger and one value served the whole frame, and
// it follows the events raised after it wrapped.
TEST_F(ArtNetInput, AFrameChangingEveryChannelKeepsTheLatestEventsInOrder) {
    ArtFeed(Node(), ArtDmxGolden(1, 7, 0, 512, ArtLevels(512)));
    Clock();
    TakeEvents();
    TArtBytes values = ArtLevels(512);
    for (unsigned c = 0; c < 512; ++c) {
        values[c] = static_cast<unsigned char>(c % 255 + 1);
    }
    ArtFeed(Node(), ArtDmxGolden(2, 7, 0, 512, values));
    Clock();
    EXPECT_EQ(Actions().GetEventTotal() - m_events_before, 1024u);
    const auto& all = Actions().GetEvents();
    ASSERT_GE(all.size(), CActionManager::c_events_kept);
    ASSERT_LE(all.size(), 2 * CActionManager::c_events_kept);
    for (size_t back = 0; back < all.size(); ++back) {
        const CActionManager::SEvent& e = all[all.size() - 1 - back];
        const auto channel = static_cast<unsigned>(512 - back / 2);
        ASSERT_EQ(e.trigger_value.GetUnsigned(), channel) << back;
        EXPECT_EQ(e.identifier.GetUnsigned(), 7u);
        EXPECT_EQ(e.type, attChannel);
        EXPECT_EQ(e.flank, back % 2 == 0 ? afChange : afDown);
        EXPECT_FLOAT_EQ(static_cast<float>(e.value), values[channel - 1] / 255.0f);
    }
    m_events_before = Actions().GetEventTotal();

    values[2] = 0;
    ArtFeed(Node(), ArtDmxGolden(3, 7, 0, 512, values));
    Clock();
    EXPECT_EQ(TakeEvents(),
              (std::vector<SArtEvent>{{attChannel, afUp, 7, 3, 0.0f}, {attChannel, afChange, 7, 3, 0.0f}}));
}

// One step over several universes raises more events than the record
// keeps: the record ends as if every event had been offered, with the last
// ones in order across the universes, and the action manager counts them
// all.
TEST_F(ArtNetInput, AStepOverSeveralUniversesRecordsItsLastEventsAndCountsThemAll) {
    ArtFeed(Node(), ArtDmxGolden(1, 9, 0, 512, ArtLevels(512)));
    ArtFeed(Node(), ArtDmxGolden(1, 2, 0, 512, ArtLevels(512)));
    Clock();
    TakeEvents();

    i_now += CArtNetManager::c_silence_ms;
    TArtBytes fading = ArtLevels(512);
    for (unsigned c = 0; c < 300; ++c) {
        fading[c] = static_cast<unsigned char>(c % 254 + 1);
    }
    TArtBytes starting = ArtLevels(512);
    for (unsigned c = 0; c < 200; ++c) {
        starting[c] = 100;
    }
    ArtFeed(Node(), ArtDmxGolden(2, 2, 0, 512, fading));
    ArtFeed(Node(), ArtDmxGolden(1, 5, 0, 512, starting));
    Clock();

    std::vector<SArtEvent> offered;
    for (unsigned c = 0; c < 300; ++c) {
        const float level = fading[c] / 255.0f;
        offered.push_back({attChannel, afDown, 2, c + 1, level});
        offered.push_back({attChannel, afChange, 2, c + 1, level});
    }
    offered.push_back({attReceiving, afDown, 5, 0, 1.0f});
    offered.push_back({attReceiving, afChange, 5, 0, 1.0f});
    for (unsigned c = 0; c < 200; ++c) {
        offered.push_back({attChannel, afDown, 5, c + 1, 100 / 255.0f});
        offered.push_back({attChannel, afChange, 5, c + 1, 100 / 255.0f});
    }
    offered.push_back({attReceiving, afUp, 9, 0, 0.0f});
    offered.push_back({attReceiving, afChange, 9, 0, 0.0f});
    ASSERT_GT(offered.size(), CActionManager::c_events_recorded);

    EXPECT_EQ(Actions().GetEventTotal() - m_events_before, offered.size());
    const std::vector<SArtEvent> recorded = TakeEvents();
    ASSERT_EQ(recorded.size(), CActionManager::c_events_recorded);
    EXPECT_EQ(recorded,
              std::vector<SArtEvent>(offered.end() - static_cast<std::ptrdiff_t>(recorded.size()), offered.end()));

    // The next step records its few events after those.
    fading[0] = 0;
    ArtFeed(Node(), ArtDmxGolden(3, 2, 0, 512, fading));
    Clock();
    EXPECT_EQ(TakeEvents(),
              (std::vector<SArtEvent>{{attChannel, afUp, 2, 1, 0.0f}, {attChannel, afChange, 2, 1, 0.0f}}));
    EXPECT_EQ(Actions().GetEvents().size(), CActionManager::c_events_recorded);
    EXPECT_EQ(Actions().GetEvents().front().trigger_value.GetUnsigned(), offered[offered.size() - 510].trigger_value);
}

// With an Art-Net list listening no event is skipped: in a frame changing
// all 512 channels, the list's actions on the first and the last channel
// both run, although the record keeps only the last 512 events.
TEST_F(ArtNetInput, AListeningListTakesEveryChannelOfAFade) {
    ArtFeed(Node(), ArtDmxGolden(1, 7, 0, 512, ArtLevels(512)));
    Clock();
    CActionlist* list = Actions().Add(asArtNet);
    list->SetIdentifier(CArg(7u));
    std::vector<unsigned> ran;
    for (unsigned channel : {1u, 512u}) {
        CAction* action = list->Add();
        CActionTrigger trigger(attChannel, afDown);
        trigger.SetValue(CArg(channel));
        action->SetTrigger(trigger);
        AddTestTask(action)->m_on_event = [&ran, channel](const CArg&, unsigned) { ran.push_back(channel); };
    }
    TArtBytes values = ArtLevels(512);
    for (unsigned c = 0; c < 512; ++c) {
        values[c] = static_cast<unsigned char>(c % 255 + 1);
    }
    ArtFeed(Node(), ArtDmxGolden(2, 7, 0, 512, values));
    Clock();
    EXPECT_EQ(ran, (std::vector<unsigned>{1u, 512u}));
}

// Two packets in the same millisecond, each taken by its own step: the
// second is new data although its time stamp equals the first's.
TEST_F(ArtNetInput, APacketInTheSameMillisecondIsStillNewData) {
    TArtBytes values = ArtLevels(16);
    values[0] = 10;
    ArtFeed(Node(), ArtDmxGolden(1, 1, 0, 16, values));
    Clock();
    TakeEvents();
    EXPECT_EQ(TakeMonitorItems().size(), 1u);
    values[0] = 20;
    ArtFeed(Node(), ArtDmxGolden(2, 1, 0, 16, values));
    Clock();
    EXPECT_EQ(TakeEvents().size(), 2u);
    EXPECT_EQ(TakeMonitorItems().size(), 1u);
    Clock();
    EXPECT_TRUE(TakeMonitorItems().empty());
}

TEST_F(ArtNetInput, NewDataBecomesOneMonitorItemWithSenderSequenceAndValues) {
    TArtBytes values(512);
    for (unsigned i = 0; i < 512; ++i) {
        values[i] = static_cast<unsigned char>(i * 7);
    }
    ArtFeed(Node(), ArtDmxGolden(0x42, 0x25, 0, 512, values), "192.168.1.20", 6454);
    Clock();
    const std::vector<CCmdItem> items = TakeMonitorItems();
    ASSERT_EQ(items.size(), 1u);
    const CCmdItem& item = items[0];
    EXPECT_EQ(item.GetIndex(), 0x25);
    EXPECT_EQ(static_cast<uint32_t>(item.GetIndexSub()), 0xC0A80114u);
    EXPECT_EQ(item.GetIndexSubSub(), 0x42);
    ASSERT_EQ(item.GetArgument1().GetType(), arBytes);
    const std::span<const unsigned char> channels = item.GetArgument1().GetBytes();
    EXPECT_EQ(TArtBytes(channels.begin(), channels.end()), values);
    // The engine has no clock reading here beyond the test's own: only the
    // type travels.
    EXPECT_EQ(item.GetArgument2().GetType(), CArg(CTime()).GetType());
}

// Each case is one datagram that must leave no trace: no monitor item, no
// event, no channel value.
struct SBadArtInput {
    const char* name;
    TArtBytes bytes;
};

TArtBytes ArtWith(TArtBytes bytes, size_t at, unsigned char value) {
    bytes[at] = value;
    return bytes;
}

TArtBytes ArtCut(TArtBytes bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST_F(ArtNetInput, MalformedDatagramsAreDropped) {
    const TArtBytes dmx = ArtDmxGolden(1, 0, 0, 512, ArtLevels(512, 9));
    const std::vector<SBadArtInput> cases = {
        {"empty", {}},
        {"13 bytes", ArtCut(dmx, 13)},
        {"ArtDmx header cut before Length", ArtCut(dmx, 17)},
        {"wrong ID", ArtWith(dmx, 3, 'x')},
        {"ID without its zero", ArtWith(dmx, 7, 'X')},
        {"protocol version 13", ArtWith(dmx, 11, 13)},
        {"unknown opcode", ArtWith(dmx, 9, 0x51)},
        {"poll reply opcode", ArtWith(ArtWith(dmx, 8, 0x00), 9, 0x21)},
        {"net 1", ArtWith(dmx, 15, 1)},
        {"net 0x80", ArtWith(dmx, 15, 0x80)},
    };
    for (const SBadArtInput& c : cases) {
        ArtFeed(Node(), c.bytes);
        Clock();
        EXPECT_TRUE(TakeMonitorItems().empty()) << c.name;
        EXPECT_TRUE(TakeEvents().empty()) << c.name;
        EXPECT_EQ(Node().GetChannel(0, 0), 0) << c.name;
    }
}

// The datagram is exactly as long as given, so a read past it would be
// caught; Length beyond the data or beyond 512 takes only what is there.
TEST_F(ArtNetInput, LengthNeverReadsPastTheDatagramOr512) {
    struct SCase {
        const char* name;
        uint16_t length;
        unsigned carried;
        unsigned expected;
    } const cases[] = {
        {"Length above the data", 512, 10, 10},
        {"Length above 512", 600, 600, 512},
        {"Length 0xFFFF", 0xFFFF, 100, 100},
        {"datagram of 2047 bytes", 512, 2047 - 18, 512},
        {"Length 0", 0, 512, 0},
    };
    unsigned char universe = 0x30;
    for (const SCase& c : cases) {
        ArtFeed(Node(), ArtDmxGolden(1, universe, 0, c.length, ArtLevels(c.carried, 77)));
        Clock();
        unsigned changed = 0;
        for (unsigned short ch = 0; ch < 512; ++ch) {
            changed += Node().GetChannel(universe, ch) == 77 ? 1u : 0u;
        }
        EXPECT_EQ(changed, c.expected) << c.name;
        ++universe;
    }
}

TEST_F(ArtNetInput, TimecodeIsFedAsTheArtNetSourceAndItsRateFollowsInTheEngineStep) {
    Timecode().SetSource(tsOsc);
    ArtFeed(Node(), ArtTimeCodeGolden(1, 2, 3, 4, tf30));
    Timecode().OnClock(0.025f);
    CTimecode fed = Timecode().GetTimecode();
    EXPECT_EQ(fed.GetHour(), 1);
    EXPECT_EQ(fed.GetMinute(), 2);
    EXPECT_EQ(fed.GetSecond(), 3);
    EXPECT_EQ(fed.GetFrame(), 4);
    // The rate waits for the engine thread.
    EXPECT_EQ(Timecode().GetFps(), tf24);
    Reports();
    Clock();
    EXPECT_EQ(Timecode().GetFps(), tf30);
    bool notified = false;
    for (const CCmdItem& item : Reports()) {
        notified |= item.GetRecepient() == TCmdRecepient::TimecodeManager &&
                    item.GetCommand() == TCmdCommand::ccGetType && item.GetArgument1().GetUnsigned() == tf30;
    }
    EXPECT_TRUE(notified);

    // A Type above 3 is no frame rate: the packet changes nothing.
    ArtFeed(Node(), ArtTimeCodeGolden(5, 6, 7, 8, 4));
    Clock();
    Timecode().OnClock(0.025f);
    EXPECT_EQ(Timecode().GetTimecode(), fed);
    EXPECT_EQ(Timecode().GetFps(), tf30);
    // Cut short: the Type byte is missing.
    ArtFeed(Node(), ArtCut(ArtTimeCodeGolden(5, 6, 7, 8, tf25), 18));
    Timecode().OnClock(0.025f);
    EXPECT_EQ(Timecode().GetTimecode(), fed);

    // Another source selected: the timecode and its rate are not taken.
    Timecode().SetSource(tsInternal);
    ArtFeed(Node(), ArtTimeCodeGolden(5, 6, 7, 8, tf25));
    Clock();
    Timecode().OnClock(0.025f);
    EXPECT_EQ(Timecode().GetTimecode(), CTimecode());
    EXPECT_EQ(Timecode().GetFps(), tf30);
}

// A poll on a node whose server never opened: the reply has nowhere to go,
// and nothing else changes.
TEST_F(ArtNetInput, APollWithoutSocketAnswersNothing) {
    TArtBytes poll = ArtPollGolden();
    poll.resize(2048);
    ArtFeed(Node(), poll);
    Clock();
    EXPECT_TRUE(TakeMonitorItems().empty());
    EXPECT_TRUE(TakeEvents().empty());
}

// While the server does not run, a cycle builds no frames for it.
TEST_F(ArtNetInput, NoServerNoOutput) {
    CUniverse* universe = Universes().Add(false);
    universe->SetArtNetEnabled(true);
    Universes().OnClock(0.025f);
    EXPECT_EQ(Node().BuildFrames(), 0u);
}

} // namespace artnet_input_test
