/*
 * Checks a single universe: its levels, the copy published to senders, its link to an output
 * device, patch occupancy, and its commands and display texts. Level writes go into a working
 * buffer at once, and OnClock then publishes them, reports them as one block and sends them to the
 * device. Most tests therefore follow the order of write, clock, and a look at reports, copies and
 * device record. Reports() removes what it returns, so calls without a use of the result clear the
 * queue for the next step. Settings and commands are sent straight to the universe by Receive,
 * with table tests for increments and simple settings.
 */
#include "engine/core/UniverseTestSupport.h"

#include "base/LevelBlock.h"
#include "base/OrvelImage.h"
#include "engine/network/BaseArtNetManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace {

class UniverseTest : public UniverseTestBase, public testing::Test {
protected:
    // A universe at number 1, behind a first one, with the creation reports
    // taken.
    CUniverse& Make() {
        // Takes index 0, so that a report carrying a wrong or default index of 0 cannot pass for
        // one of the universe under test.
        Universes().Add(false);
        CUniverse* universe = Universes().Add(false);
        Reports();
        return *universe;
    }
};

// Notifications share one command and differ by the code in their first argument. The index is not
// looked at here, so callers check it themselves.
bool IsNotify(const CCmdItem& item, unsigned code) {
    return item.GetRecepient() == TCmdRecepient::Universe && item.GetCommand() == TCmdCommand::Notify &&
           item.GetArgument1().GetUnsigned() == code;
}

TEST_F(UniverseTest, ANewUniverseHasTheLowestFreeLabelAndZeroLevels) {
    CUniverse* first = Universes().Add(false);
    std::vector<CCmdItem> reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(IsNotify(reports.front(), ncAll));
    EXPECT_EQ(first->GetLabel(), "universe01");
    // A new universe still owes the device its first buffer, but has published nothing new for a
    // fetch.
    EXPECT_TRUE(first->GetRefresh());
    EXPECT_FALSE(first->GetDirty());
    unsigned char levels[512];
    // A value other than zero beforehand, so that the zeros below prove that the whole buffer was
    // written.
    std::fill(levels, levels + 512, 7);
    first->GetDmxValues(levels);
    for (unsigned char level : levels) {
        ASSERT_EQ(level, 0);
    }
    for (unsigned i = 0; i < 512; ++i) {
        ASSERT_EQ(first->GetOccupied()[i], 0);
    }
    EXPECT_EQ(first->GetConnection().GetString(), "-");
    EXPECT_TRUE(first->GetMaster());
    EXPECT_EQ(first->GetsAcnUniverse(), 1u);
    EXPECT_EQ(first->GetArtNetIp().GetString(), "255.255.255.255:0");

    // Labels in use are skipped without regard to case; a freed one is reused.
    first->SetLabel("UNIVERSE02");
    // The rename gave up universe01, which is now the lowest free number.
    EXPECT_EQ(Universes().GetDefaultLabel(), "universe01");
    first->SetLabel("universe01");
    EXPECT_EQ(Universes().Add(false)->GetLabel(), "universe02");
    EXPECT_EQ(Universes().Add(false)->GetLabel(), "universe03");
    // Frees a number in the middle: 01 and 03 stay in use, and the gap at 02 is filled before 04
    // would be offered.
    Universes().GetItem(1)->SetLabel("spare");
    EXPECT_EQ(Universes().GetDefaultLabel(), "universe02");
}

// The one report of a cycle's changes, decoded; fails the test when the
// reports hold anything else.
CLevelBlock LevelReport(const std::vector<CCmdItem>& reports, int index) {
    CLevelBlock block;
    EXPECT_EQ(reports.size(), 1u);
    // EXPECT_EQ does not leave the function, and ASSERT_EQ cannot be used where a value is
    // returned, so this guards the access to reports[0].
    if (reports.size() != 1) {
        return block;
    }
    const CCmdItem& item = reports[0];
    EXPECT_TRUE(IsNotify(item, ncLevel));
    EXPECT_EQ(item.GetIndex(), index);
    // The report stands for the whole universe, so no single channel is named; the channels are
    // marked inside the block.
    EXPECT_EQ(item.GetIndexSub(), -1);
    EXPECT_EQ(item.GetArgument2().GetType(), arBytes);
    EXPECT_TRUE(block.Read(item.GetArgument2().GetBytes()));
    return block;
}

TEST_F(UniverseTest, ACycleOfLevelChangesIsStoredAndReportedOnceAtTheClock) {
    CUniverse& universe = Make();
    CRecordingCore* device = AddDevice("10.0.0.9");
    // Connecting, one clock and one fetch bring the universe to rest: the first buffer is sent and
    // nothing is pending. From here on, each flag, report or send comes from the steps below.
    universe.SetConnection(CConnection(CIpAddress("10.0.0.9")), true);
    universe.OnClock(0.025f);
    unsigned char levels[512];
    universe.DmxFetch(levels);
    Reports();
    ASSERT_FALSE(universe.GetRefresh());

    // Stored at once, reported and published only by the clock.
    universe.SetChannel(511, 255);
    universe.SetChannel(0, 9);
    // Written twice within the cycle: only the final 10 shows up in the report, the 9 never does.
    universe.SetChannel(0, 10);
    EXPECT_EQ(universe.GetChannel(511), 255);
    EXPECT_EQ(universe.GetChannel(0), 10);
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(universe.GetDirty());
    EXPECT_TRUE(universe.GetRefresh());
    // GetDmxValues reads the published copy, which still holds 0, while GetChannel above already
    // reads 255 from the working levels.
    universe.GetDmxValues(levels);
    EXPECT_EQ(levels[511], 0);

    universe.OnClock(0.025f);
    const CLevelBlock block = LevelReport(Reports(), 1);
    std::vector<unsigned> marked;
    block.ForEachMarked([&](unsigned channel) { marked.push_back(channel); });
    // Marks come in ascending channel order, not in the order of the writes.
    EXPECT_EQ(marked, (std::vector<unsigned>{0, 511}));
    EXPECT_EQ(block.GetLevel(0), 10);
    EXPECT_EQ(block.GetLevel(511), 255);
    EXPECT_TRUE(universe.GetDirty());
    // The first send was the one that brought the universe to rest; this cycle adds exactly one.
    ASSERT_EQ(device->outs.size(), 2u);
    EXPECT_EQ(device->outs[1].second[511], 255);
    universe.DmxFetch(levels);
    EXPECT_EQ(levels[511], 255);
    EXPECT_EQ(levels[0], 10);

    // A channel set back to its level before the clock is still reported,
    // with the level it has.
    universe.SetChannel(5, 1);
    universe.SetChannel(5, 0);
    universe.OnClock(0.025f);
    const CLevelBlock back = LevelReport(Reports(), 1);
    EXPECT_TRUE(back.IsMarked(5));
    // Marks belong to one cycle; channel 0 was marked in the last report and is not carried over.
    EXPECT_FALSE(back.IsMarked(0));
    EXPECT_EQ(back.GetLevel(5), 0);
    // The block holds the levels of unmarked channels too: 511 was not touched in this cycle and
    // still reads 255.
    EXPECT_EQ(back.GetLevel(511), 255);
    universe.DmxFetch(levels);

    // Out of range or unchanged: nothing stored, sent or flagged.
    universe.SetChannel(512, 9);
    // The value that a channel of -1 turns into when converted to unsigned; adding 1 to it would
    // wrap around to 0.
    universe.SetChannel(std::numeric_limits<unsigned>::max(), 9);
    universe.SetChannel(511, 255);
    universe.OnClock(0.025f);
    // With no channel marked, the clock neither reports nor publishes nor asks for a send.
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(universe.GetDirty());
    EXPECT_FALSE(universe.GetRefresh());
    // Reading past the end gives 0.
    EXPECT_EQ(universe.GetChannel(512), 0);
    universe.GetDmxValues(levels);
    EXPECT_EQ(levels[0], 10);
    EXPECT_EQ(levels[511], 255);
}

// Kept at namespace scope because the hook below is a lambda without captures, which cannot reach
// the test's local variables.
unsigned g_universe_test_pixel_blocks = 0;

// Each cycle's report fills the universe's one byte block and lands in a
// queue slot that kept the block of an earlier one: once the queue's sides
// have taken a report each, no block is made, and every report still reads
// back its own cycle's levels.
TEST_F(UniverseTest, LevelReportsOfEveryCycleReuseTheirBlocks) {
    CUniverse& universe = Make();
    unsigned blocks_when_warm = 0;
    for (unsigned cycle = 0; cycle < 10; ++cycle) {
        // The levels differ from cycle to cycle: cycle 3 writes 4 to channel 3 and 103 to channel
        // 511. A report that read back a reused block's older contents would be noticed.
        universe.SetChannel(cycle, static_cast<unsigned char>(cycle + 1));
        universe.SetChannel(511, static_cast<unsigned char>(100 + cycle));
        g_universe_test_pixel_blocks = 0;
        // Serves as a counter only: answering false lets the allocation go ahead.
        COrvelImage::i_fail_allocation = [] {
            ++g_universe_test_pixel_blocks;
            return false;
        };
        universe.OnClock(0.025f);
        // Unhooked directly after the clock, so that blocks made while the test decodes the report
        // are not counted, and no later test runs with the hook.
        COrvelImage::i_fail_allocation = nullptr;
        // The first two cycles may allocate, one for each side of the queue.
        if (cycle >= 2) {
            blocks_when_warm += g_universe_test_pixel_blocks;
        }
        const CLevelBlock block = LevelReport(Reports(), 1);
        std::vector<unsigned> marked;
        block.ForEachMarked([&](unsigned channel) { marked.push_back(channel); });
        EXPECT_EQ(marked, (std::vector<unsigned>{cycle, 511})) << cycle;
        EXPECT_EQ(block.GetLevel(cycle), cycle + 1) << cycle;
        EXPECT_EQ(block.GetLevel(511), 100 + cycle) << cycle;
    }
    EXPECT_EQ(blocks_when_warm, 0u);
}

TEST_F(UniverseTest, FetchClearsDirtyAndPlainCopyDoesNot) {
    CUniverse& universe = Make();
    universe.SetChannel(0, 12);
    universe.OnClock(0.025f);
    unsigned char levels[512] = {};
    EXPECT_EQ(universe.GetDmxValues(levels), 512);
    EXPECT_EQ(levels[0], 12);
    EXPECT_TRUE(universe.GetDirty());
    // Wiped so that the 12 expected below can only come from the second copy.
    levels[0] = 0;
    EXPECT_EQ(universe.DmxFetch(levels), 512);
    EXPECT_EQ(levels[0], 12);
    EXPECT_FALSE(universe.GetDirty());
}

TEST_F(UniverseTest, BuffersWaitForADeviceAndGoOutOnce) {
    CUniverse& universe = Make();
    CConnection connection(CIpAddress("192.168.1.10"));
    connection.SetUniverse(1);
    universe.SetConnection(connection, true);
    universe.SetChannel(3, 40);
    for (int cycle = 0; cycle < 3; ++cycle) {
        universe.OnClock(0.025f);
        // Without a device the buffer cannot go out, and the request to send has to outlive any
        // number of clocks.
        EXPECT_TRUE(universe.GetRefresh());
    }
    EXPECT_EQ(universe.GetCore(), nullptr);

    CRecordingCore* device = AddDevice("192.168.1.10");
    universe.RefreshReference();
    EXPECT_EQ(universe.GetCore(), device);
    // The device records each master call as output number and state. Taking up the link announces
    // the universe's master state once, for output 1.
    EXPECT_EQ(device->masters, (std::vector<std::pair<unsigned, bool>>{{1, true}}));
    universe.OnClock(0.025f);
    universe.OnClock(0.025f);
    // Two clocks but one buffer: the first sends and clears the request, the second finds nothing
    // to do.
    ASSERT_EQ(device->outs.size(), 1u);
    EXPECT_EQ(device->outs[0].first, 1u);
    EXPECT_EQ(device->outs[0].second[3], 40);
    EXPECT_FALSE(universe.GetRefresh());

    // Asks for another send although no level has changed.
    universe.Refresh();
    universe.OnClock(0.025f);
    EXPECT_EQ(device->outs.size(), 2u);

    universe.ReleaseReference();
    EXPECT_EQ(universe.GetCore(), nullptr);
}

TEST_F(UniverseTest, ConnectionChangesReleaseTheOldOutputFirst) {
    CUniverse& universe = Make();
    CRecordingCore* first = AddDevice("10.0.0.1");
    CRecordingCore* second = AddDevice("10.0.0.2");
    CConnection a(CIpAddress("10.0.0.1"));
    // The flag true sets the connection without a trace: the checks after the next call find
    // neither a report nor a modified universe from this one.
    universe.SetConnection(a, true);
    first->masters.clear();

    // The same connection again: released, taken again, nothing reported.
    universe.SetConnection(a, false);
    // Even an unchanged connection is given up and taken again, and in that order; the other way
    // round would leave the output with its master off.
    EXPECT_EQ(first->masters, (std::vector<std::pair<unsigned, bool>>{{0, false}, {0, true}}));
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(universe.GetModified());

    // A port alone is no change either.
    CIpAddress other_port("10.0.0.1:99");
    // Connections compare by address and output, so the port 99 does not make a new one.
    universe.SetConnection(CConnection(other_port), false);
    EXPECT_TRUE(Reports().empty());

    first->masters.clear();
    CConnection b(CIpAddress("10.0.0.2"));
    b.SetUniverse(2);
    universe.SetConnection(b, false);
    // The old device hears only the release of output 0, the new one only the claim of output 2.
    EXPECT_EQ(first->masters, (std::vector<std::pair<unsigned, bool>>{{0, false}}));
    EXPECT_EQ(second->masters, (std::vector<std::pair<unsigned, bool>>{{2, true}}));
    EXPECT_EQ(universe.GetCore(), second);
    EXPECT_TRUE(universe.GetModified());
    std::vector<CCmdItem> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccGetConnection);
    EXPECT_EQ(reports[0].GetIndex(), 1);
    EXPECT_TRUE(static_cast<CConnection>(reports[0].GetArgument1()) == b);

    // Master: resolved and told whether or not it changed.
    second->masters.clear();
    universe.SetMaster(false);
    universe.SetMaster(false);
    // The second call changes nothing, yet the device is told again. The GUI gets a report for the
    // first call only, as the next check shows.
    EXPECT_EQ(second->masters, (std::vector<std::pair<unsigned, bool>>{{2, false}, {2, false}}));
    reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccGetMaster);
    EXPECT_FALSE(static_cast<bool>(reports[0].GetArgument1()));
    EXPECT_FALSE(second->GetEnableMaster(2));

    // Moving to an address without a device leaves no link.
    universe.SetConnection(CConnection(CIpAddress("10.9.9.9")), false);
    // The link to the old device must not survive the move, even though there is no new one to
    // replace it.
    EXPECT_EQ(universe.GetCore(), nullptr);
}

TEST_F(UniverseTest, DeletionGivesUpTheOutputThenAnnouncesItsRelease) {
    CUniverse& universe = Make();
    CRecordingCore* device = AddDevice("10.0.0.1");
    universe.SetConnection(CConnection(CIpAddress("10.0.0.1")), true);
    device->masters.clear();
    Universes().Clear();
    // Output 0 is switched off before the universe is gone, so the device does not go on with a
    // master that has no source.
    EXPECT_EQ(device->masters.front(), (std::pair<unsigned, bool>{0, false}));
    EXPECT_FALSE(device->GetEnableMaster(0));
    std::vector<CCmdItem> reports = Reports();
    // The second universe goes first; its reports carry its number.
    ASSERT_GE(reports.size(), 2u);
    // Giving up the master is reported before the release. Only the first two items are looked at,
    // since the other universe's reports may follow.
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccGetMaster);
    EXPECT_EQ(reports[0].GetIndex(), 1);
    EXPECT_TRUE(IsNotify(reports[1], ncRelease));
    EXPECT_EQ(reports[1].GetIndex(), 1);
}

TEST_F(UniverseTest, OccupancyCountsPatchedChannels) {
    CUniverse& universe = Make();
    Patch(1, 1, 10);
    Patch(1, 5, 10);
    Patch(0, 1, 30); // another universe
    universe.RefreshOccupied();
    // The first patch covers channels 1 to 10 and the second 5 to 14. They overlap on 5 to 10,
    // which count 2, and channel 15 is the first free one.
    const unsigned char expected[] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 0};
    for (unsigned i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(universe.GetOccupied()[i], expected[i]) << "channel " << i + 1;
    }
    std::vector<CCmdItem> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(IsNotify(reports[0], ncImage));
    // The fixture patched to universe 0 is not counted.
    EXPECT_EQ(universe.GetCountFixtures(), 2u);
    EXPECT_EQ(universe.GetFixtureSpace(), 510u);

    // An unchanged patch reports nothing.
    universe.RefreshOccupied();
    // The counts are made anew, but only a difference from the last ones sends ncImage.
    EXPECT_TRUE(Reports().empty());

    // The reply carries a byte per channel.
    CCmdItem request(TCmdRecepient::Universe, TCmdCommand::ccGetImage);
    request.SetIndex(1);
    universe.Receive(request);
    reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].GetArgument1().GetType(), arBytes);
    const std::span<const unsigned char> counts = reports[0].GetArgument1().GetBytes();
    // Always the full 512 bytes, whatever is patched, so the receiver can index by channel without
    // further checks.
    ASSERT_EQ(counts.size(), 512u);
    EXPECT_EQ(std::vector<unsigned char>(counts.begin(), counts.begin() + 16),
              (std::vector<unsigned char>{1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0}));
}

TEST_F(UniverseTest, OccupancyStopsAtTheEndAndSaturates) {
    CUniverse& universe = Make();
    // Would end at channel 519; only channels 500 to 512 are counted.
    Patch(1, 500, 20);
    Patch(1, 0, 4);      // channel 0 occupies nothing
    Patch(1, 600, 4);    // beyond the end
    Patch(1, 300, 1000); // a width beyond the end
    for (int i = 0; i < 300; ++i) {
        Patch(1, 2, 1);
    }
    universe.RefreshOccupied();
    EXPECT_EQ(universe.GetOccupied()[0], 0);
    // 300 fixtures on channel 2 stop at 255. A byte that wrapped would show 300 - 256 = 44 and
    // make a crowded channel look nearly free.
    EXPECT_EQ(universe.GetOccupied()[1], 255);
    EXPECT_EQ(universe.GetOccupied()[298], 0);
    // Channel 300 is where the patch of width 1000 starts. It is cut at the end of the universe
    // instead of being dropped, so it reaches index 511.
    EXPECT_EQ(universe.GetOccupied()[299], 1);
    EXPECT_EQ(universe.GetOccupied()[498], 1);
    // From channel 500 on, the wide patch and the one of width 20 overlap.
    EXPECT_EQ(universe.GetOccupied()[499], 2);
    EXPECT_EQ(universe.GetOccupied()[511], 2);
}

// One row of the table: the level before, the step sent, and the level that must result.
struct IncrementCase {
    unsigned char level;
    float step;
    unsigned char expected;
};

class UniverseIncrement : public UniverseTestBase, public testing::TestWithParam<IncrementCase> {};

// The step loses its fraction towards zero and is then added modulo 256, so levels wrap around
// instead of stopping at 0 or 255.
TEST_P(UniverseIncrement, WrapsTheWholePartOfTheStep) {
    const IncrementCase& c = GetParam();
    CUniverse* universe = Universes().Add(false);
    universe->SetChannel(7, c.level);
    // Lets the starting level be reported now, so that the clock at the end can only report what
    // the increment did.
    universe->OnClock(0.025f);
    CCmdItem item(TCmdRecepient::Universe, TCmdCommand::Increment);
    item.SetIndex(0);
    item.SetIndexSub(7);
    item.SetArgument1(CArg(c.step));
    Reports();
    universe->Receive(item);
    EXPECT_EQ(universe->GetChannel(7), c.expected);
    // Nothing is answered; only a change reports, at the clock.
    universe->OnClock(0.025f);
    // A step that ends on the same level marks no channel: 7 with 0.9 stays 7, and 0 with 256
    // comes back to 0.
    EXPECT_EQ(Reports().size(), c.level == c.expected ? 0u : 1u);
}

// Traced: 250 + 10 = 260 gives 4, 3 - 5 = -2 gives 254, 7 + 2 = 9, and 1 - 513 = -512 gives 0. The
// last four rows hold steps that fit no integer; converting such a float directly is undefined in
// C++, and the level has to stay at 5.
INSTANTIATE_TEST_SUITE_P(Table, UniverseIncrement,
                         testing::Values(IncrementCase{250, 10.0f, 4}, IncrementCase{3, -5.0f, 254},
                                         IncrementCase{7, 0.9f, 7}, IncrementCase{7, -0.9f, 7},
                                         IncrementCase{7, 2.7f, 9}, IncrementCase{0, 256.0f, 0},
                                         IncrementCase{1, -513.0f, 0}, IncrementCase{5, 1e30f, 5},
                                         IncrementCase{5, std::numeric_limits<float>::quiet_NaN(), 5},
                                         IncrementCase{5, std::numeric_limits<float>::infinity(), 5},
                                         IncrementCase{5, -std::numeric_limits<float>::infinity(), 5}));

TEST_F(UniverseTest, IncrementOutsideTheBufferDoesNothing) {
    CUniverse& universe = Make();
    // The sub-index is the channel counted from 0, so 512 is the first one past the end.
    for (int sub : {512, -1}) {
        CCmdItem item(TCmdRecepient::Universe, TCmdCommand::Increment);
        item.SetIndex(1);
        item.SetIndexSub(sub);
        item.SetArgument1(CArg(3.0f));
        universe.Receive(item);
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(UniverseTest, GetValueAnswersEveryLevelInOneMacro) {
    CUniverse& universe = Make();
    universe.SetChannel(0, 1);
    universe.SetChannel(511, 2);
    Reports();
    CCmdItem request(TCmdRecepient::Universe, TCmdCommand::GetValue);
    request.SetIndex(1);
    // No clock has run since the two writes, so the answer must come from the working levels and
    // not from the published copy.
    universe.Receive(request);
    std::vector<CCmdMacro> macros;
    // Drained by hand because Reports() returns single items and would hide how they were grouped
    // into macros.
    m_engine.DrainToGui([&](const CCmdMacro& macro) { macros.push_back(macro); });
    ASSERT_EQ(macros.size(), 1u);
    ASSERT_EQ(macros[0].GetCount(), 512u);
    // Items come in channel order, each with its channel as sub-index.
    for (unsigned i = 0; i < 512; ++i) {
        const CCmdItem item = macros[0].GetItem(i);
        ASSERT_EQ(item.GetCommand(), TCmdCommand::GetChannelOut);
        ASSERT_EQ(item.GetIndex(), 1);
        ASSERT_EQ(item.GetIndexSub(), static_cast<int>(i));
        ASSERT_EQ(item.GetArgument1().GetUnsigned(), i == 0 ? 1u : i == 511 ? 2u : 0u);
    }
}

// Each setting through its set command: reported once with its get command,
// answered by that get command, and quiet when set again.
struct SettingCase {
    TCmdCommand set;
    TCmdCommand get;
    // Has to differ from what a new universe holds, or the first set would change nothing and
    // report nothing. Master is on by default, so its row sends false.
    CArg value;
    bool modifies;
};

class UniverseSetting : public UniverseTestBase, public testing::TestWithParam<SettingCase> {};

TEST_P(UniverseSetting, ReportsOnceAndAnswers) {
    const SettingCase& c = GetParam();
    CUniverse* universe = Universes().Add(false);
    // Cleared so that the flag checked below can only come from the set command.
    universe->SetModified(false);
    Reports();
    CCmdItem set(TCmdRecepient::Universe, c.set);
    set.SetIndex(0);
    set.SetArgument1(c.value);
    universe->Receive(set);
    std::vector<CCmdItem> reports = Reports();
    ASSERT_FALSE(reports.empty());
    // The answer to a change uses the get command, so the GUI handles a report and a requested
    // value in the same way.
    EXPECT_EQ(reports[0].GetCommand(), c.get);
    EXPECT_EQ(reports[0].GetIndex(), 0);
    EXPECT_EQ(universe->GetModified(), c.modifies);

    universe->Receive(set);
    EXPECT_TRUE(Reports().empty());

    CCmdItem get(TCmdRecepient::Universe, c.get);
    get.SetIndex(0);
    universe->Receive(get);
    reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetCommand(), c.get);
    // The answer carries the value in the form in which it was set; the text after it only helps
    // to read a failure.
    EXPECT_TRUE(reports[0].GetArgument1() == c.value) << reports[0].GetArgument1().GetString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, UniverseSetting,
    testing::Values(SettingCase{TCmdCommand::SetLabel, TCmdCommand::GetLabel, CArg("Stage left"), true},
                    SettingCase{TCmdCommand::ccSetEnableArtNet, TCmdCommand::ccGetEnableArtNet, CArg(true), true},
                    SettingCase{TCmdCommand::ccSetMaster, TCmdCommand::ccGetMaster, CArg(false), true},
                    SettingCase{TCmdCommand::ccSetSubnet, TCmdCommand::ccGetSubnet, CArg(0x21u), true},
                    SettingCase{TCmdCommand::ccSetEnabled, TCmdCommand::ccGetEnabled, CArg(true), true},
                    SettingCase{TCmdCommand::ccSetsAcnUniverse, TCmdCommand::ccGetsAcnUniverse, CArg(7u), true}));

TEST_F(UniverseTest, OtherSetCommands) {
    CUniverse& universe = Make();
    // The sub-universe keeps the low 8 bits.
    CCmdItem sub(TCmdRecepient::Universe, TCmdCommand::ccSetSubnet);
    // 0x1FF has nine bits set; the ninth is dropped and 0xFF remains.
    sub.SetArgument1(CArg(0x1FFu));
    universe.Receive(sub);
    EXPECT_EQ(universe.GetArtNetSubUni(), 0xFF);

    // The destination reports with a change notification, port included.
    Reports();
    CCmdItem ip(TCmdRecepient::Universe, TCmdCommand::ccSetIp);
    ip.SetArgument1(CArg(CIpAddress("2.0.0.255")));
    universe.Receive(ip);
    // The same address with a port. Unlike for a connection, the port counts here, so this is a
    // second change.
    ip.SetArgument1(CArg(CIpAddress("2.0.0.255:6454")));
    universe.Receive(ip);
    universe.Receive(ip);
    EXPECT_EQ(universe.GetArtNetIp().GetString(), "2.0.0.255:6454");
    std::vector<CCmdItem> reports = Reports();
    // Three commands, two reports: the last one repeats the destination and stays quiet.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(IsNotify(reports[0], ncArtNetIp));
    EXPECT_TRUE(universe.GetModified());

    CCmdItem get(TCmdRecepient::Universe, TCmdCommand::ccGetIp);
    universe.Receive(get);
    reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetArgument1().GetIp().GetString(), "2.0.0.255:6454");

    CCmdItem connection(TCmdRecepient::Universe, TCmdCommand::ccSetConnection);
    connection.SetArgument1(CArg(CConnection("10.1.1.1:C")));
    universe.Receive(connection);
    EXPECT_EQ(universe.GetConnection().GetString(), "10.1.1.1:C");
    CCmdItem get_connection(TCmdRecepient::Universe, TCmdCommand::ccGetConnection);
    universe.Receive(get_connection);
    reports = Reports();
    // The first report comes from the change itself, the second is the answer to the request.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(static_cast<CConnection>(reports[1].GetArgument1()).GetString(), "10.1.1.1:C");

    // Other commands are ignored without an answer.
    CCmdItem unknown(TCmdRecepient::Universe, TCmdCommand::GetCount);
    universe.Receive(unknown);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(UniverseTest, ClearZeroesLevelsAndOccupancy) {
    CUniverse& universe = Make();
    Patch(1, 1, 4);
    universe.RefreshOccupied();
    universe.SetChannel(2, 9);
    unsigned char levels[512];
    // Takes over whatever was published so far, so that the dirty flag seen below comes from
    // Clear.
    universe.DmxFetch(levels);
    Reports();
    universe.Clear();
    EXPECT_EQ(universe.GetChannel(2), 0);
    EXPECT_EQ(universe.GetOccupied()[0], 0);
    // Clear publishes the zeros at once and does not wait for the clock.
    EXPECT_TRUE(universe.GetDirty());
    std::vector<CCmdItem> reports = Reports();
    // A single ncAll covers levels and occupancy together; there is no separate ncImage or
    // ncLevel.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(IsNotify(reports[0], ncAll));
}

TEST(BaseUniverse, DisplayTexts) {
    CTestEngine engine;
    // Belongs to the engine's list, so the pointer is good only as long as the local engine.
    CUniverse* universe = engine.GetUniverseManager()->Add(false);
    EXPECT_EQ(universe->GetArtNetString(), "Disabled");
    EXPECT_EQ(universe->GetsAcnString(), "Disabled");
    universe->SetArtNetEnabled(true);
    universe->SetArtNetSubUni(1);
    // The sub-universe byte is shown as its two halves: 1 gives 0.1, and 0xF3 below gives 15.3.
    EXPECT_EQ(universe->GetArtNetString(), "255.255.255.255 @ 0.1");
    universe->SetArtNetSubUni(0xF3);
    universe->SetArtNetIP(CIpAddress("10.0.0.5:6454"));
    // The port 6454 is left out of the text.
    EXPECT_EQ(universe->GetArtNetString(), "10.0.0.5 @ 15.3");
    universe->SetsAcnEnabled(true);
    universe->SetsAcnUniverse(7);
    EXPECT_EQ(universe->GetsAcnString(), "Universe 7");
    EXPECT_EQ(CBaseArtNetManager::GetArtNetSubUniString(0x12, true), "Sub.Uni 1.2");
    // Only the low eight bits count here as well: 0x1FF is shown like 0xFF. The second argument
    // decides whether the words "Sub.Uni" go in front.
    EXPECT_EQ(CBaseArtNetManager::GetArtNetSubUniString(0x1FF, false), "15.15");
}

} // namespace
