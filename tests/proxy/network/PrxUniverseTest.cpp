/*
 * Exercises a single universe mirror in two settings: standing alone for incoming channel levels,
 * and at position 1 of a manager for settings, occupancy and commands. A change report makes the
 * mirror ask the engine, the reply is stored and told if it differs, and a setter sends the new
 * value with the mirrored one as undo without storing it. Levels take a shorter path: they arrive
 * inside the report or as a channel reply, are told even when repeated, and cause no request.
 * Levels and occupancy are read by channel from 0, whereas address checks count from 1. Expected
 * items are compared as texts, in order.
 */
#include "proxy/MirrorTestSupport.h"

#include "base/LevelBlock.h"
#include "base/OrvelImage.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/network/PrxUniverseManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace prx_universe_test {

// Builds a level report: the code goes in the first argument and the level in the second. A
// sub-index from 0 up names one channel, and -1 says that the value is a whole block.
CCmdItem LevelItem(int sub, const CArg& value) {
    CCmdItem item(TCmdRecepient::Universe, TCmdCommand::Notify);
    // The lone mirrors in these tests have index -1 and still take this item, so matching the
    // position is the manager's work, not the mirror's.
    item.SetIndex(0);
    item.SetIndexSub(sub);
    item.SetArgument1(CArg(static_cast<unsigned>(ncLevel)));
    item.SetArgument2(value);
    return item;
}

CArg BlockOf(const CLevelBlock& block) {
    CArg value;
    // The block is written straight into the argument's own bytes, sized to exactly c_size,
    // because the mirror refuses a block of another length.
    block.Write(value.EditBytes(CLevelBlock::c_size));
    return value;
}

// Raw bytes of a chosen length, for blocks that are one byte short, one byte long or empty.
CArg BytesOf(size_t count, unsigned char fill) {
    return CArg(std::vector<unsigned char>(count, fill));
}

// No root and no manager are needed here: levels are taken in without asking an engine for
// anything.
class PrxUniverseLevels : public testing::Test {
protected:
    PrxUniverseLevels() { m_mirror.Attach(&m_observer); }
    ~PrxUniverseLevels() override { m_mirror.Detach(&m_observer); }

    CPrxUniverse m_mirror;
    CRecordingObserver m_observer;
};

// A cycle's block stores and tells exactly the marked channels, in rising
// order, as single reports would; unmarked levels in the block are not
// taken.
TEST_F(PrxUniverseLevels, ABlockIsUnpackedIntoTheMarkedChannels) {
    // The channels are set out of order on purpose, so that the rising order of the notices must
    // come from the unpacking.
    CLevelBlock block;
    block.Set(511, 200);
    block.Set(0, 1);
    // A marked level of 0 equals what the mirror already holds and is told all the same: the mark
    // decides, not the difference.
    block.Set(64, 0);
    // Writes the level without marking the channel, so 99 travels in the block but must not be
    // stored.
    block.GetLevels()[5] = 99;
    m_mirror.Receive(LevelItem(-1, BlockOf(block)));
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncLevel + 0, ncLevel + 64, ncLevel + 511}));
    EXPECT_EQ(m_mirror.GetChannel(0), 1);
    EXPECT_EQ(m_mirror.GetChannel(511), 200);
    EXPECT_EQ(m_mirror.GetChannel(5), 0);

    // Unobserved, the mirror stores the same levels and tells no one.
    CPrxUniverse alone;
    alone.Receive(LevelItem(-1, BlockOf(block)));
    for (const unsigned channel : {0u, 5u, 64u, 511u}) {
        EXPECT_EQ(alone.GetChannel(channel), m_mirror.GetChannel(channel)) << channel;
    }
    // Channel 64 held 0 from the first block; a new value shows that an unobserved mirror goes on
    // storing after its first report.
    block.Set(64, 33);
    alone.Receive(LevelItem(-1, BlockOf(block)));
    EXPECT_EQ(alone.GetChannel(64), 33);
    alone.Attach(&m_observer);
    // The same block a second time, now observed: all three marked channels are told although none
    // of them changes.
    alone.Receive(LevelItem(-1, BlockOf(block)));
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncLevel + 0, ncLevel + 64, ncLevel + 511}));
    alone.Detach(&m_observer);
}

TEST_F(PrxUniverseLevels, SingleLevelsAndTheirLimits) {
    // One item, the codes it should cause, and the channel to read back with its expected level.
    // Where the item is ignored that level is 0, the same as the default, and then the empty code
    // list is the stronger check.
    struct SCase {
        CCmdItem item;
        std::vector<unsigned> codes;
        unsigned channel;
        unsigned char level;
    };
    // The other way a single level comes in: a channel reply, with the channel in the sub-index
    // and the level in the first argument instead of the second.
    CCmdItem out(TCmdRecepient::Universe, TCmdCommand::GetChannelOut);
    out.SetIndexSub(17);
    out.SetArgument1(CArg(33u));
    CCmdItem out_beyond = out;
    // Channels run from 0 to 511, so 512 is the first one outside.
    out_beyond.SetIndexSub(512);
    CCmdItem out_float = out;
    out_float.SetArgument1(CArg(0.5f));
    CCmdItem other_code = LevelItem(3, CArg(5u));
    // Same shape as a level report but with another code, so its 5 must not be taken as a level.
    other_code.SetArgument1(CArg(static_cast<unsigned>(ncImage)));
    // Among the ignored items is a plain number with sub-index -1: it names no channel and is no
    // block either.
    const std::vector<SCase> cases = {
        {LevelItem(3, CArg(5u)), {ncLevel + 3}, 3, 5},
        {out, {ncLevel + 17}, 17, 33},
        {LevelItem(512, CArg(5u)), {}, 512, 0},
        {LevelItem(-1, CArg(5u)), {}, 0, 0},
        {out_beyond, {}, 512, 0},
        // A level of another kind would read as 0: ignored.
        {out_float, {}, 17, 0},
        {LevelItem(3, CArg(true)), {}, 3, 0},
        {LevelItem(3, CArg("7")), {}, 3, 0},
        {other_code, {}, 3, 0},
        // A block of the wrong size is ignored, and so is the old picture.
        {LevelItem(-1, BytesOf(CLevelBlock::c_size - 1, 0xFF)), {}, 0, 0},
        {LevelItem(-1, BytesOf(CLevelBlock::c_size + 1, 0xFF)), {}, 0, 0},
        {LevelItem(-1, BytesOf(0, 0xFF)), {}, 0, 0},
        {LevelItem(-1, CArg(COrvelImage(144, 1, CColour8(0xFFFFFFFFu)))), {}, 0, 0},
    };
    for (const SCase& c : cases) {
        // A fresh mirror for each case keeps a level stored by one from hiding a fault in the
        // next.
        CPrxUniverse mirror;
        CRecordingObserver observer;
        mirror.Attach(&observer);
        mirror.Receive(c.item);
        EXPECT_EQ(observer.TakeCodes(), c.codes);
        // For the cases at 512 this also checks that reading beyond the last channel gives 0.
        EXPECT_EQ(mirror.GetChannel(c.channel), c.level);
        mirror.Detach(&observer);
    }
}

// ---------------------------------------------------------------------------
// Settings, occupancy and commands, with the universe at position 1 of a
// manager below a root on a recording engine.

using C = TCmdCommand;
using R = TCmdRecepient;

// The index defaults to 1, the place of the universe under test; other values address its
// neighbour at 0 or a place past the end.
CCmdItem PrxUniverseItem(TCmdCommand command, const CArg& value = CArg(), int index = 1) {
    return KitItem(R::Universe, command, {index}, value);
}

CCmdItem PrxUniverseReport(unsigned code) {
    return KitReport(R::Universe, {1}, code);
}

// The occupancy reply: a byte per channel, the first ones given.
CCmdItem PrxUniverseOccupancy(size_t count, std::vector<unsigned char> first) {
    std::vector<unsigned char> counts(count);
    // Copies no more than the reply can hold, so a shorter or empty reply can be built without
    // writing past its end; channels not given stay 0.
    std::copy_n(first.begin(), std::min(first.size(), count), counts.begin());
    return PrxUniverseItem(C::ccGetImage, CArg(counts));
}

// Two universes exist so that the one under test has a position other than 0 and a neighbour that
// can be addressed by mistake. The destructor looks the universe up again, so a test must leave
// position 1 in the list.
class PrxUniverseMirror : public testing::Test {
protected:
    PrxUniverseMirror() : m_root(&m_engine), m_manager(&m_root) {
        m_manager.Receive(KitItem(R::UniverseManager, C::GetCount, {}, CArg(2u)));
        // Drops the requests that both universes sent when they were created, so that later checks
        // see one macro per action.
        m_engine.TakeMacros();
        Universe()->Attach(&m_observer);
    }
    ~PrxUniverseMirror() override { Universe()->Detach(&m_observer); }

    CPrxUniverse* Universe() const { return m_manager.GetItem(1u); }
    // Items pass through the manager, so the routing by index is tested along with the mirror.
    // What comes back is the list of codes the observer was told.
    std::vector<unsigned> Feed(std::initializer_list<CCmdItem> items) { return KitFeed(m_manager, m_observer, items); }
    // The one macro the engine was sent, as texts of its items and of its
    // undo items.
    std::pair<std::vector<std::string>, std::vector<std::string>> TakeOneMacro() {
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        EXPECT_EQ(macros.size(), 1u);
        // The count check above does not stop the function, so this return keeps macros[0] from
        // being read when nothing was sent.
        if (macros.size() != 1) {
            return {};
        }
        return {ItemTexts(ItemsOf(macros[0])), ItemTexts(UndoItemsOf(macros[0]))};
    }

    CRecordingEngine m_engine;
    CProxy m_root;
    CPrxUniverseManager m_manager;
    CRecordingObserver m_observer;
};

TEST_F(PrxUniverseMirror, ANewMirrorHoldsTheDefaults) {
    const CPrxUniverse universe;
    EXPECT_EQ(universe.GetIndex(), -1);
    EXPECT_EQ(universe.GetLabel(), "");
    EXPECT_EQ(universe.GetsAcnUniverse(), 1u);
    EXPECT_TRUE(universe.GetMaster());
    EXPECT_FALSE(universe.GetArtNetEnabled());
    EXPECT_FALSE(universe.GetsAcnEnabled());
    EXPECT_FALSE(universe.GetValidSubnet());
    EXPECT_EQ(universe.GetArtNetSubUni(), 0u);
    // The default destination is the broadcast address with port 0, and the port is checked apart
    // because it takes part in comparisons.
    EXPECT_EQ(universe.GetArtNetIp(), CIpAddress("255.255.255.255"));
    EXPECT_EQ(universe.GetArtNetIp().GetPort(), 0u);
    EXPECT_EQ(universe.GetConnection(), CConnection());
    for (unsigned channel = 0; channel < CPrxUniverse::c_channels; ++channel) {
        EXPECT_EQ(universe.GetChannel(channel), 0u);
        EXPECT_EQ(universe.GetOccupied(channel), 0u);
    }
    // With nothing occupied, a device may fill all 512 channels from address 1.
    EXPECT_TRUE(universe.IsAddressLegal(1, 512));
}

// Each change code asks for the settings it names, in one macro, from a
// copy of the report without arguments; unknown codes ask for nothing.
TEST_F(PrxUniverseMirror, ChangeReportsAskForWhatTheirCodeNames) {
    // ncEnabled asks for the Art-Net switch alone; the sACN switch is asked for by ncAll. The
    // codes for the sACN universe and the master ask for nothing, although replies to those
    // settings are told with them.
    const struct {
        unsigned code;
        std::vector<TCmdCommand> asks;
    } cases[] = {
        {ncAll,
         {C::GetLabel, C::ccGetConnection, C::ccGetsAcnUniverse, C::ccGetEnabled, C::ccGetEnableArtNet, C::ccGetIp,
          C::ccGetSubnet, C::ccGetImage, C::ccGetValidSubnet, C::ccGetMaster}},
        {ncEnabled, {C::ccGetEnableArtNet}},
        {ncConnection, {C::ccGetConnection}},
        {ncImage, {C::ccGetImage}},
        {ncValidSubnet, {C::ccGetValidSubnet}},
        {ncArtNetIp, {C::ccGetIp}},
        {ncSubnet, {C::ccGetSubnet}},
        {ncLabel, {C::GetLabel}},
        {ncModified, {}},
        {ncRelease, {}},
        {ncsAcnUniverse, {}},
        {ncMaster, {}},
        {ncList, {}},
    };
    for (const auto& c : cases) {
        // The report itself tells observers nothing, as the mirror has no new value until the
        // engine replies.
        EXPECT_TRUE(Feed({PrxUniverseReport(c.code)}).empty()) << c.code;
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        if (c.asks.empty()) {
            EXPECT_TRUE(macros.empty()) << c.code;
            continue;
        }
        // An ASSERT, because the lines below read the first macro.
        ASSERT_EQ(macros.size(), 1u) << c.code;
        std::vector<std::string> expected;
        for (TCmdCommand get : c.asks) {
            expected.push_back(ItemText(PrxUniverseItem(get)));
        }
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), expected) << c.code;
        // Requests change nothing in the engine, so they must not end up as a step the user can
        // undo.
        EXPECT_FALSE(macros[0].GetUndoable());
    }
}

// A reply is stored and told with its code when it differs, and ignored
// when it repeats the mirrored value.
TEST_F(PrxUniverseMirror, RepliesAreStoredAndToldOnlyWhenTheyDiffer) {
    const CConnection device(CIpAddress("127.0.0.5"));
    // Every value differs from the default, so the first reply is bound to be told. The two
    // switches share the code ncEnabled, and only the getter used in the check tells them apart.
    const struct {
        CCmdItem reply;
        unsigned code;
        std::function<bool(const CPrxUniverse&)> holds;
    } cases[] = {
        {PrxUniverseItem(C::GetLabel, CArg("Stage")), ncLabel, [](auto& u) { return u.GetLabel() == "Stage"; }},
        {PrxUniverseItem(C::ccGetConnection, CArg(device)), ncConnection,
         [&](auto& u) { return u.GetConnection() == device; }},
        {PrxUniverseItem(C::ccGetEnableArtNet, CArg(true)), ncEnabled, [](auto& u) { return u.GetArtNetEnabled(); }},
        {PrxUniverseItem(C::ccGetIp, CArg(CIpAddress("127.0.0.9:6454"))), ncArtNetIp,
         [](auto& u) { return u.GetArtNetIp() == CIpAddress("127.0.0.9:6454"); }},
        {PrxUniverseItem(C::ccGetSubnet, CArg(0x15u)), ncSubnet, [](auto& u) { return u.GetArtNetSubUni() == 0x15; }},
        {PrxUniverseItem(C::ccGetEnabled, CArg(true)), ncEnabled, [](auto& u) { return u.GetsAcnEnabled(); }},
        {PrxUniverseItem(C::ccGetsAcnUniverse, CArg(7u)), ncsAcnUniverse,
         [](auto& u) { return u.GetsAcnUniverse() == 7; }},
        {PrxUniverseItem(C::ccGetMaster, CArg(false)), ncMaster, [](auto& u) { return !u.GetMaster(); }},
        {PrxUniverseItem(C::ccGetValidSubnet, CArg(true)), ncValidSubnet, [](auto& u) { return u.GetValidSubnet(); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Feed({c.reply}), std::vector<unsigned>{c.code}) << ItemText(c.reply);
        EXPECT_TRUE(c.holds(*Universe())) << ItemText(c.reply);
        // The identical reply again: the value is already mirrored, so observers hear nothing.
        EXPECT_TRUE(Feed({c.reply}).empty()) << ItemText(c.reply);
    }
    // A port of its own makes another Art-Net destination.
    EXPECT_EQ(Feed({PrxUniverseItem(C::ccGetIp, CArg(CIpAddress("127.0.0.9:6455")))}),
              std::vector<unsigned>{ncArtNetIp});
    // A value of another type is no reply of the row: nothing is stored.
    const unsigned universe = Universe()->GetsAcnUniverse();
    // The text is neither parsed nor read as 0; the universe stays at the 7 stored by the loop.
    EXPECT_TRUE(Feed({PrxUniverseItem(C::ccGetsAcnUniverse, CArg("seven"))}).empty());
    EXPECT_EQ(Universe()->GetsAcnUniverse(), universe);
    // Nothing asks the engine again, and a reply to another position changes
    // nothing here.
    EXPECT_TRUE(
        Feed({PrxUniverseItem(C::GetLabel, CArg("Other"), 0), PrxUniverseItem(C::GetLabel, CArg("Lost"), 2)}).empty());
    EXPECT_EQ(Universe()->GetLabel(), "Stage");
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// A setting of the wrong kind and a code or command no row knows change
// nothing and are counted.
TEST_F(PrxUniverseMirror, WrongKindsAndUnknownItemsAreCountedAndChangeNothing) {
    // Four settings, each with an argument of another kind: a number for a label, text for a
    // switch, a bool for an address and a float for a number.
    EXPECT_TRUE(Feed({PrxUniverseItem(C::GetLabel, CArg(7u)), PrxUniverseItem(C::ccGetMaster, CArg("no")),
                      PrxUniverseItem(C::ccGetIp, CArg(true)), PrxUniverseItem(C::ccGetSubnet, CArg(0.5f))})
                    .empty());
    EXPECT_EQ(Universe()->GetLabel(), "");
    EXPECT_TRUE(Universe()->GetMaster());
    EXPECT_EQ(Universe()->GetArtNetIp(), CIpAddress("255.255.255.255"));
    // The universe keeps its own counters, so these four are found here and not at the manager.
    EXPECT_EQ(Universe()->GetCounters().wrong_kind, 4u);
    // A report code that asks for nothing and a set command, which travels towards the engine and
    // is no reply, both count as unknown.
    EXPECT_TRUE(Feed({PrxUniverseReport(ncModified), PrxUniverseItem(C::ccSetMaster, CArg(false))}).empty());
    EXPECT_EQ(Universe()->GetCounters().unknown, 2u);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxUniverseMirror, TheOccupancyCountsAByteAChannel) {
    // Channel 1 used once, channel 2 twice.
    EXPECT_TRUE(Feed({PrxUniverseOccupancy(512, {1, 2})}).empty());
    // The byte at 0 stands for channel 1, which GetOccupied reads as 0 and IsAddressLegal takes as
    // 1.
    EXPECT_EQ(Universe()->GetOccupied(0), 1u);
    EXPECT_EQ(Universe()->GetOccupied(1), 2u);
    EXPECT_EQ(Universe()->GetOccupied(2), 0u);
    // Channel 1 is used once and still legal; a count of two makes channel 2 illegal, and a range
    // starting at 1 fails as soon as it reaches that channel.
    EXPECT_TRUE(Universe()->IsAddressLegal(1, 1));
    EXPECT_FALSE(Universe()->IsAddressLegal(1, 2));
    EXPECT_FALSE(Universe()->IsAddressLegal(2, 1));
    // 510 channels from address 3 cover 3 to 512, up to the last one and clear of channel 2.
    EXPECT_TRUE(Universe()->IsAddressLegal(3, 510));

    // Any other size or kind leaves the counts as they are.
    for (const CCmdItem& wrong :
         {PrxUniverseOccupancy(511, {9, 9}), PrxUniverseOccupancy(513, {9, 9}), PrxUniverseOccupancy(0, {}),
          PrxUniverseItem(C::ccGetImage, CArg(COrvelImage(128, 1, CColour8(9, 9, 9, 9)))),
          PrxUniverseItem(C::ccGetImage, CArg(5u))}) {
        Feed({wrong});
        EXPECT_EQ(Universe()->GetOccupied(0), 1u) << ItemText(wrong);
        EXPECT_EQ(Universe()->GetOccupied(1), 2u) << ItemText(wrong);
    }
    // The last byte is channel 512.
    std::vector<unsigned char> last(512);
    last[511] = 3;
    Feed({PrxUniverseItem(C::ccGetImage, CArg(last))});
    EXPECT_EQ(Universe()->GetOccupied(511), 3u);
    // A reply replaces all counts instead of adding to them, so the 2 from before is gone.
    EXPECT_EQ(Universe()->GetOccupied(1), 0u);
}

TEST_F(PrxUniverseMirror, AddressLegality) {
    std::vector<unsigned char> counts(512);
    // Channels 509 to 512 are used once, which must not stop a range from covering them.
    std::fill(counts.begin() + 508, counts.end(), 1);
    counts[101] = 2; // channel 102
    Feed({PrxUniverseItem(C::ccGetImage, CArg(counts))});
    // A range ends at address + count - 1. From 510, three channels end at 512 and are legal,
    // while four would need 513. From 1, 101 channels stop just before the doubly used 102, but 99
    // with four runs over it. A count of 0 passes even at 513, while address 0 is refused with any
    // count tried. 65535 with 2 must not wrap round to a small address.
    const struct {
        unsigned address;
        unsigned count;
        bool legal;
    } cases[] = {
        {510, 3, true},  {510, 4, false}, {0, 1, false},     {100, 0, true}, {0, 0, false},
        {1, 512, false}, {1, 101, true},  {102, 1, false},   {99, 4, false}, {103, 409, true},
        {513, 0, true},  {512, 1, true},  {65535, 2, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Universe()->IsAddressLegal(c.address, c.count), c.legal) << c.address << " + " << c.count;
    }
    CDmxAddress address;
    // The manager picks the universe by this number, counted from 0, so 1 is the one whose
    // occupancy was just fed in.
    address.universe = 1;
    address.address = 102;
    EXPECT_FALSE(Universe()->IsAddressLegal(address, 1));
    EXPECT_FALSE(m_manager.IsAddressLegal(address, 1));
    address.address = 101;
    EXPECT_TRUE(m_manager.IsAddressLegal(address, 1));
}

// A setter sends the new value with the mirrored one as its undo, and
// nothing when they agree; the mirror waits for the engine's reply.
TEST_F(PrxUniverseMirror, SettersCompareAndCarryTheOldValueAsUndo) {
    // Each case has a call, the command it should send, the new value and the mirrored value
    // expected in the undo.
    const CConnection device(CIpAddress("127.0.0.5"));
    const CIpAddress broadcast = Universe()->GetArtNetIp();
    // The two Art-Net parts are packed into one byte, sub-net in the high half. 1 and 5 give 0x15;
    // of 0x12 and 0x1F only the low four bits count, 2 and 15, which gives 0x2F. The second case
    // still expects 0 as its old value, as the first was sent but not answered.
    const struct {
        std::function<void(CPrxUniverse&)> set;
        TCmdCommand command;
        CArg value;
        CArg current;
    } cases[] = {
        {[](auto& u) { u.SetLabel("Stage"); }, C::SetLabel, CArg("Stage"), CArg("")},
        {[&](auto& u) { u.SetConnection(device); }, C::ccSetConnection, CArg(device), CArg(CConnection())},
        {[](auto& u) { u.SetArtNetEnabled(true); }, C::ccSetEnableArtNet, CArg(true), CArg(false)},
        {[](auto& u) { u.SetArtNetIp(CIpAddress("127.0.0.9")); }, C::ccSetIp, CArg(CIpAddress("127.0.0.9")),
         CArg(broadcast)},
        {[](auto& u) { u.SetArtNetSubUni(1, 5); }, C::ccSetSubnet, CArg(0x15u), CArg(0u)},
        {[](auto& u) { u.SetArtNetSubUni(0x12, 0x1F); }, C::ccSetSubnet, CArg(0x2Fu), CArg(0u)},
        {[](auto& u) { u.SetsAcnEnabled(true); }, C::ccSetEnabled, CArg(true), CArg(false)},
        {[](auto& u) { u.SetsAcnUniverse(9); }, C::ccSetsAcnUniverse, CArg(9u), CArg(1u)},
        {[](auto& u) { u.SetMaster(false); }, C::ccSetMaster, CArg(false), CArg(true)},
    };
    for (const auto& c : cases) {
        c.set(*Universe());
        const auto [items, undo] = TakeOneMacro();
        EXPECT_EQ(items, std::vector<std::string>{ItemText(PrxUniverseItem(c.command, c.value))});
        // The undo is the same command to the same position, carrying the old value.
        EXPECT_EQ(undo, std::vector<std::string>{ItemText(PrxUniverseItem(c.command, c.current))});
    }
    // The label was sent in the first case, yet the mirror still shows the empty one, because no
    // reply has come.
    EXPECT_EQ(Universe()->GetLabel(), "");
    EXPECT_TRUE(m_root.CanUndo());

    // The mirrored values send nothing.
    Universe()->SetLabel("");
    Universe()->SetConnection(CConnection());
    Universe()->SetArtNetEnabled(false);
    Universe()->SetArtNetIp(broadcast);
    // The comparison is made after packing: the low four bits of 0x10 are 0, so this equals the
    // mirrored 0 and sends nothing.
    Universe()->SetArtNetSubUni(0x10, 0);
    Universe()->SetsAcnEnabled(false);
    Universe()->SetsAcnUniverse(1);
    Universe()->SetMaster(true);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    // The same address on another port is another destination.
    CIpAddress ported = broadcast;
    ported.SetPort(6454);
    Universe()->SetArtNetIp(ported);
    EXPECT_EQ(m_engine.TakeMacros().size(), 1u);
}

TEST_F(PrxUniverseMirror, IncrementSteersWithoutUndo) {
    // A step of zero would change nothing, so no macro is sent.
    Universe()->Increment(4, 0.0f);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    Universe()->Increment(4, 10.0f);
    CCmdItem expected = PrxUniverseItem(C::Increment, CArg(10.0f));
    // The channel goes in the sub-index, next to the universe's own position in the index.
    expected.SetIndexSub(4);
    const auto [items, undo] = TakeOneMacro();
    EXPECT_EQ(items, std::vector<std::string>{ItemText(expected)});
    EXPECT_TRUE(undo.empty());
    // The macro reaches the engine without leaving a step to undo at the root.
    EXPECT_FALSE(m_root.CanUndo());
}

// The undo items that re-create the universe's settings, in their order, at
// the position asked for.
TEST_F(PrxUniverseMirror, AddUndosRestoresEverySetting) {
    const CConnection device(CIpAddress("127.0.0.5"));
    // The settings come in as replies, since a setter would leave the mirror at its defaults and
    // the undo would then carry those.
    Feed({PrxUniverseItem(C::GetLabel, CArg("Stage")), PrxUniverseItem(C::ccGetConnection, CArg(device)),
          PrxUniverseItem(C::ccGetIp, CArg(CIpAddress("127.0.0.9"))), PrxUniverseItem(C::ccGetSubnet, CArg(0x21u)),
          PrxUniverseItem(C::ccGetEnableArtNet, CArg(true)), PrxUniverseItem(C::ccGetEnabled, CArg(true)),
          PrxUniverseItem(C::ccGetsAcnUniverse, CArg(12u)), PrxUniverseItem(C::ccGetMaster, CArg(false))});
    const std::vector<std::string> at_one = {
        ItemText(PrxUniverseItem(C::SetLabel, CArg("Stage"))),
        ItemText(PrxUniverseItem(C::ccSetConnection, CArg(device))),
        ItemText(PrxUniverseItem(C::ccSetIp, CArg(CIpAddress("127.0.0.9")))),
        ItemText(PrxUniverseItem(C::ccSetSubnet, CArg(0x21u))),
        ItemText(PrxUniverseItem(C::ccSetEnableArtNet, CArg(true))),
        ItemText(PrxUniverseItem(C::ccSetEnabled, CArg(true))),
        ItemText(PrxUniverseItem(C::ccSetsAcnUniverse, CArg(12u))),
        ItemText(PrxUniverseItem(C::ccSetMaster, CArg(false))),
    };
    CCmdMacro macro;
    Universe()->AddUndos(macro);
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), at_one);
    // The macro's count covers the items to carry out, so it stays 0 with eight undo items added.
    EXPECT_EQ(macro.GetCount(), 0u);

    CCmdMacro elsewhere;
    // Without a position the items go to the universe's own place, 1; with one they go there, even
    // to 5, which this list of two does not have.
    Universe()->AddUndos(elsewhere, 5);
    const std::vector<CCmdItem> undo = UndoItemsOf(elsewhere);
    ASSERT_EQ(undo.size(), at_one.size());
    for (const CCmdItem& item : undo) {
        EXPECT_EQ(item.GetIndex(), 5);
    }
}

// A report of channel 7 (channel 8 as the user counts) at 255 sets it and
// tells 1207 once, without asking the engine.
TEST_F(PrxUniverseMirror, ALevelReportIsTakenWithoutARequest) {
    CLevelBlock block;
    block.Set(7, 255);
    CCmdItem report = LevelItem(-1, BlockOf(block));
    // LevelItem addresses position 0, so without this the manager would hand the report to the
    // neighbour.
    report.SetIndex(1);
    EXPECT_EQ(Feed({report}), std::vector<unsigned>{ncLevel + 7});
    EXPECT_EQ(Universe()->GetChannel(7), 255u);
    // A repeated level is told again: the engine marks only what changed.
    EXPECT_EQ(Feed({report}), std::vector<unsigned>{ncLevel + 7});
    CCmdItem single = PrxUniverseItem(C::GetChannelOut, CArg(255u));
    single.SetIndexSub(7);
    EXPECT_EQ(Feed({single}), std::vector<unsigned>{ncLevel + 7});
    // Unlike the other setters, this one stores at once and tells the observers itself; the check
    // at the end shows that it sends nothing to the engine.
    Universe()->SetChannel(7, 3);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncLevel + 7});
    EXPECT_EQ(Universe()->GetChannel(7), 3u);
    // One past the last channel: nothing is stored or told, and reading it gives 0.
    Universe()->SetChannel(512, 3);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_EQ(Universe()->GetChannel(512), 0u);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

} // namespace prx_universe_test
