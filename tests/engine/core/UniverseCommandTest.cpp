/*
 * Exercises the universe manager through commands and direct calls, and checks the list order, the
 * reported counts, the modified flag and the output records that other threads read. Reports and
 * flags accumulate, so the fixture empties them after setup and tests drain them again before a
 * check that must see only its own effect. Changes to levels, settings or order reach the output
 * records at the next OnClock, which the record tests therefore call between a change and its
 * check. One test runs a reader thread against the writer, and the last one checks what a manager
 * announces when it is destroyed.
 */
#include "engine/core/UniverseTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace universe_command_test {

class UniverseCommands : public UniverseTestBase, public testing::Test {
protected:
    // Packs the command as the manager receives it from outside and delivers it directly, so its
    // effect is there on return. The index of -1 stands for no position.
    void Command(TCmdCommand command, const CArg& argument = CArg(0u), int index = -1) {
        CCmdItem item(TCmdRecepient::UniverseManager, command);
        item.SetIndex(index);
        item.SetArgument1(argument);
        Universes().Receive(item);
    }

    void AddUniverses(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            Universes().Add(false);
        }
        // Adding sets the modified flag and reports counts. Both are reset here so that a test
        // sees only what it causes itself.
        Universes().SetModified(false);
        Counts();
    }
};

TEST_F(UniverseCommands, CountAddClearAndRemoveByLabel) {
    AddUniverses(3);
    Command(TCmdCommand::GetCount);
    EXPECT_EQ(Counts(), (std::vector<unsigned>{3}));

    Command(TCmdCommand::Add);
    EXPECT_EQ(Labels().back(), "universe04");
    EXPECT_EQ(Counts(), (std::vector<unsigned>{4}));
    EXPECT_TRUE(Universes().GetModified());

    Universes().SetModified(false);
    // Labels are matched without regard to case, so this removes "universe01".
    Command(TCmdCommand::Remove, CArg(std::string("UNIVERSE01")));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"universe02", "universe03", "universe04"}));
    EXPECT_EQ(Counts(), (std::vector<unsigned>{3}));
    EXPECT_TRUE(Universes().GetModified());
    // The freed label is the next default again.
    EXPECT_EQ(Universes().Add(false)->GetLabel(), "universe01");
    // Discards the report of the Add above; otherwise the check for no report after the failed
    // removal would find it.
    Counts();

    Command(TCmdCommand::Remove, CArg(std::string("nobody")));
    // Three were left after the removal and one was added again. An unknown label changes nothing
    // and reports nothing.
    EXPECT_EQ(Universes().GetCount(), 4u);
    EXPECT_TRUE(Counts().empty());

    Command(TCmdCommand::Clear);
    EXPECT_EQ(Universes().GetCount(), 0u);
    EXPECT_EQ(Counts(), (std::vector<unsigned>{0}));
}

// The float is cut towards zero, so -1.7 moves one place and 0.9 none. From index 1 three steps
// reach past the end of four universes and stop at the last place, while 600 steps either way are
// refused altogether. Indexes 7 and -1 name no universe and change nothing.
TEST_F(UniverseCommands, MoveSwapsStepByStepAndReportsOnlyAMove) {
    struct SCase {
        int index;
        float steps;
        std::vector<std::string> order;
        bool reported;
    };
    const std::vector<std::string> start{"universe01", "universe02", "universe03", "universe04"};
    const SCase cases[] = {
        {1, 3.0f, {"universe01", "universe03", "universe04", "universe02"}, true},
        {1, 2.9f, {"universe01", "universe03", "universe04", "universe02"}, true},
        {2, -1.7f, {"universe01", "universe03", "universe02", "universe04"}, true},
        {0, -1.0f, start, false},
        {1, 0.0f, start, false},
        {1, 0.9f, start, false},
        {1, 600.0f, start, false},
        {1, -600.0f, start, false},
        {7, 1.0f, start, false},
        {-1, 1.0f, start, false},
    };
    for (const SCase& c : cases) {
        // Each case starts from a fresh list, since the previous one may have reordered it.
        // AddUniverses afterwards also discards what Clear reported.
        Universes().Clear();
        AddUniverses(4);
        Command(TCmdCommand::Move, CArg(c.steps), c.index);
        EXPECT_EQ(Labels(), c.order) << c.index << " by " << c.steps;
        // A move over several places still gives a single report, not one per swap.
        EXPECT_EQ(Counts().size(), c.reported ? 1u : 0u) << c.index << " by " << c.steps;
        EXPECT_EQ(Universes().GetModified(), c.reported) << c.index << " by " << c.steps;
    }
}

TEST_F(UniverseCommands, LookupsByLabelConnectionDeviceAndSubnet) {
    AddUniverses(3);
    CUniverse* a = Universes().GetItem(0u);
    CUniverse* b = Universes().GetItem(1u);
    CUniverse* c = Universes().GetItem(2u);
    EXPECT_EQ(Universes().GetItem(std::string("Universe02")), b);
    EXPECT_EQ(Universes().GetItem(std::string("universe09")), nullptr);

    CConnection first(CIpAddress("10.0.0.5"));
    CConnection second(CIpAddress("10.0.0.5"));
    // Both connections share the address and differ only in the device's universe, so IndexOf has
    // to compare both parts to tell index 1 from index 2.
    second.SetUniverse(1);
    b->SetConnection(first, true);
    c->SetConnection(second, true);
    EXPECT_EQ(Universes().IndexOf(first), 1);
    EXPECT_EQ(Universes().IndexOf(second), 2);
    EXPECT_EQ(Universes().IndexOf(CConnection(CIpAddress("10.0.0.6"))), -1);
    // The second argument is the universe left out of the search: b holds the connection, so it is
    // in use for a but not for b itself.
    EXPECT_TRUE(Universes().InUse(first, a));
    EXPECT_FALSE(Universes().InUse(first, b));
    // Counting by device ignores the device's universe, so both connections count.
    EXPECT_EQ(Universes().GetCountByCore(CIpAddress("10.0.0.5")), 2u);
    EXPECT_EQ(Universes().GetCountByCore(CIpAddress("10.0.0.6")), 0u);

    a->SetArtNetSubUni(0x12);
    b->SetArtNetSubUni(0x12);
    EXPECT_EQ(Universes().GetCountSubnet(0x12), 2u);
    // Only c still has the default of 0.
    EXPECT_EQ(Universes().GetCountSubnet(0x00), 1u);
}

TEST_F(UniverseCommands, ChannelsReadBackWhereTheyWereWritten) {
    AddUniverses(2);
    CDmxAddress address;
    address.universe = 1;
    address.address = 10;
    Universes().SetChannel(address, 2, 77);
    EXPECT_EQ(Universes().GetChannel(address, 2), 77);
    // The address counts from 1 and the offset from 0, so address 10 with offset 2 is channel
    // index 10 - 1 + 2 = 11.
    EXPECT_EQ(Universes().GetItem(1u)->GetChannel(11), 77);
    address.universe = 5;
    // A universe that is not in the list reads as 0, and so does an address beyond the 512
    // channels below.
    EXPECT_EQ(Universes().GetChannel(address, 2), 0);
    address.universe = 1;
    address.address = 600;
    EXPECT_EQ(Universes().GetChannel(address, 0), 0);
}

TEST_F(UniverseCommands, OutputRecordsFollowTheListAtTheNextClock) {
    AddUniverses(3);
    for (unsigned u = 0; u < 3; ++u) {
        CUniverse* universe = Universes().GetItem(u);
        // The middle universe has only Art-Net on and the others only sACN, so a record filled
        // from the wrong universe shows up.
        universe->SetsAcnEnabled(u != 1);
        universe->SetsAcnUniverse(100 + u);
        universe->SetArtNetEnabled(u == 1);
        universe->SetArtNetSubUni(static_cast<unsigned char>(0x20 + u));
        universe->SetArtNetIP(CIpAddress("2.0.0." + std::to_string(u + 1)));
        for (unsigned i = 0; i < 512; ++i) {
            universe->SetChannel(i, static_cast<unsigned char>(u * 50 + i % 7));
        }
    }
    CUniverseOutput out;
    // No record exists before the first clock, even though the universes do.
    EXPECT_FALSE(Universes().GetOutput(0, out));
    Universes().OnClock(0.025f);

    for (unsigned u = 0; u < 3; ++u) {
        ASSERT_TRUE(Universes().GetOutput(u, out)) << u;
        EXPECT_TRUE(out.present);
        EXPECT_EQ(out.sacn_enabled, u != 1);
        EXPECT_EQ(out.sacn_universe, 100 + u);
        EXPECT_EQ(out.artnet_enabled, u == 1);
        EXPECT_EQ(out.artnet_sub_uni, 0x20 + u);
        EXPECT_EQ(out.artnet_destination, CIpAddress("2.0.0." + std::to_string(u + 1)));
        EXPECT_EQ(out.channels[0], u * 50);
        // 511 % 7 is 0, so the last channel carries the same level as the first; for u = 2 that is
        // 100.
        EXPECT_EQ(out.channels[511], u * 50 + 511 % 7);
    }
    EXPECT_FALSE(Universes().GetOutput(3, out));
    EXPECT_FALSE(Universes().GetOutput(70, out));
    // Publishing leaves the change flag for the device output alone.
    EXPECT_TRUE(Universes().GetItem(0u)->GetDirty());

    Universes().Remove("universe01");
    ASSERT_TRUE(Universes().GetOutput(0, out));
    // The removal is not visible yet: position 0 still holds the record of the removed universe
    // until the next clock, when the others move up and 101 takes its place.
    EXPECT_EQ(out.sacn_universe, 100u);
    Universes().OnClock(0.025f);
    ASSERT_TRUE(Universes().GetOutput(0, out));
    EXPECT_EQ(out.sacn_universe, 101u);
    ASSERT_TRUE(Universes().GetOutput(1, out));
    EXPECT_EQ(out.sacn_universe, 102u);
    EXPECT_FALSE(Universes().GetOutput(2, out));
}

// Records are copied only where levels or settings changed, yet after every
// kind of change each position's record holds the levels and the settings of
// the universe there now.
TEST_F(UniverseCommands, OutputRecordsMatchTheUniversesAfterEveryChange) {
    AddUniverses(3);
    struct SStep {
        const char* name;
        std::function<void()> change;
    };
    // The steps build on one another and the list is never reset between them. The count goes from
    // 3 to 2 with the removal, back to 3 and then to 4, so their order is part of the test.
    const SStep steps[] = {
        {"levels everywhere",
         [&] {
             for (unsigned u = 0; u < 3; ++u) {
                 for (unsigned i = 0; i < 512; ++i) {
                     // The added 1 keeps every level above zero, from 1 up to 120 + 10 + 1 = 131,
                     // so a record that was never filled cannot pass as a match.
                     Universes().GetItem(u)->SetChannel(i, static_cast<unsigned char>(u * 60 + i % 11 + 1));
                 }
             }
         }},
        {"nothing", [] {}},
        {"one channel", [&] { Universes().GetItem(2u)->SetChannel(300, 7); }},
        {"a universe cleared", [&] { Universes().GetItem(0u)->Clear(); }},
        {"moved to the end", [&] { Universes().Move(Universes().GetItem(0u), 2); }},
        {"the middle removed", [&] { Universes().Remove(Universes().GetItem(1u)); }},
        {"one added behind", [&] { Universes().Add(false); }},
        {"one added in front", [&] { Command(TCmdCommand::Add, CArg(0u), 0); }},
        {"the front one written", [&] { Universes().GetItem(0u)->SetChannel(0, 99); }},
        {"Art-Net on", [&] { Universes().GetItem(1u)->SetArtNetEnabled(true); }},
        {"a sub-universe", [&] { Universes().GetItem(1u)->SetArtNetSubUni(0x31); }},
        {"a destination", [&] { Universes().GetItem(2u)->SetArtNetIP(CIpAddress("2.0.0.9")); }},
        {"sACN on", [&] { Universes().GetItem(0u)->SetsAcnEnabled(true); }},
        {"an sACN universe", [&] { Universes().GetItem(0u)->SetsAcnUniverse(77); }},
    };
    CUniverseOutput out;
    for (const SStep& step : steps) {
        step.change();
        Universes().OnClock(0.025f);
        const unsigned count = Universes().GetCount();
        for (unsigned p = 0; p < count; ++p) {
            ASSERT_TRUE(Universes().GetOutput(p, out)) << step.name << " " << p;
            const CUniverse& universe = *Universes().GetItem(p);
            EXPECT_EQ(std::memcmp(out.channels, universe.GetLevels(), sizeof out.channels), 0) << step.name << " " << p;
            EXPECT_EQ(out.artnet_enabled, universe.GetArtNetEnabled()) << step.name << " " << p;
            EXPECT_EQ(out.artnet_sub_uni, universe.GetArtNetSubUni()) << step.name << " " << p;
            EXPECT_EQ(out.artnet_destination, universe.GetArtNetIp()) << step.name << " " << p;
            EXPECT_EQ(out.sacn_enabled, universe.GetsAcnEnabled()) << step.name << " " << p;
            EXPECT_EQ(out.sacn_universe, universe.GetsAcnUniverse()) << step.name << " " << p;
        }
        // The place just behind the list must be empty. After the removal this is position 2,
        // which held a record one step earlier.
        EXPECT_FALSE(Universes().GetOutput(count, out)) << step.name;
    }
}

// The patch keeps universes by position to spare every byte a search: after
// any change of the list a fixture's bytes land in the universe now at its
// position, or nowhere.
TEST_F(UniverseCommands, AFixtureWritesIntoTheUniverseNowAtItsPosition) {
    // The expected name is the label at position 1 after the change, or null when the list has
    // become too short for it.
    struct SCase {
        const char* name;
        std::function<void()> change;
        const char* expected;
    };
    const SCase cases[] = {
        {"nothing", [] {}, "universe02"},
        {"the first removed", [&] { Universes().Remove("universe01"); }, "universe03"},
        {"moved on", [&] { Universes().Move(Universes().GetItem(1u), 1); }, "universe03"},
        {"added in front", [&] { Command(TCmdCommand::Add, CArg(0u), 0); }, "universe01"},
        {"all but one removed",
         [&] {
             // Only "universe01" at position 0 remains, so the fixture's bytes must not land
             // anywhere.
             Universes().Remove("universe02");
             Universes().Remove("universe03");
         },
         nullptr},
        {"cleared and filled again",
         [&] {
             // The refilled list has the same labels but new universes, so a pointer kept from
             // before would lead to one that is no longer listed.
             Universes().Clear();
             Universes().AddDefaults();
         },
         "universe02"},
    };
    for (const SCase& c : cases) {
        Fixtures().Clear();
        Universes().Clear();
        AddUniverses(3);
        CFixture* fixture = Patch(1, 10, 2);
        ASSERT_NE(fixture, nullptr) << c.name;
        // Writes once before the change, so that a universe looked up by position and kept for
        // later would already be in place and could go stale.
        fixture->SetChannel(0, 5);
        c.change();
        fixture->SetChannel(1, 200);
        // Full red on the first channel gives 255 at channel index 9, replacing the 5 if the
        // universe is still the same; the second channel's 200 lands at index 10.
        fixture->SetChannel(CDmxRange(rtRed, 0, 0, 255), 1.0f);
        for (unsigned u = 0; u < Universes().GetCount(); ++u) {
            const CUniverse* universe = Universes().GetItem(u);
            const bool target = c.expected != nullptr && universe->GetLabel() == c.expected;
            // Compares for equality with the target flag, so a byte landing in a wrong universe
            // fails just like one missing from the right universe.
            EXPECT_EQ(universe->GetChannel(10) == 200, target) << c.name << " " << universe->GetLabel();
            EXPECT_EQ(universe->GetChannel(9) == 255, target) << c.name << " " << universe->GetLabel();
        }
    }
}

// Every published record has 512 equal levels and an sACN universe one above them, such as levels
// of 5 with universe 6. A reader that catches a mixture of two rounds finds this rule broken.
TEST_F(UniverseCommands, ReaderNeverSeesATornRecord) {
    AddUniverses(1);
    CUniverse* universe = Universes().GetItem(0u);
    std::atomic<bool> writing{true};
    std::atomic<unsigned> torn{0};
    std::atomic<unsigned> reads{0};
    std::thread reader([&] {
        CUniverseOutput out;
        while (writing.load()) {
            // Until the writer's first clock there is no record; such attempts are not counted as
            // reads.
            if (!Universes().GetOutput(0, out)) {
                continue;
            }
            reads.fetch_add(1);
            for (unsigned i = 1; i < 512; ++i) {
                if (out.channels[i] != out.channels[0]) {
                    torn.fetch_add(1);
                    break;
                }
            }
            if (out.sacn_universe != out.channels[0] + 1u) {
                torn.fetch_add(1);
            }
        }
    });
    // A loaded machine may not schedule the reader during 400 rounds: go on, bounded, until it has read.
    for (unsigned g = 0; g < 400 || (reads.load() < 20 && g < 200000); ++g) {
        for (unsigned i = 0; i < 512; ++i) {
            universe->SetChannel(i, static_cast<unsigned char>(g));
        }
        // The cast wraps exactly as for the levels: round 300 writes level 44 and universe 45.
        universe->SetsAcnUniverse(static_cast<unsigned char>(g) + 1u);
        Universes().OnClock(0.025f);
        Reports();
    }
    // The flag has to fall before the join, because the reader loops until it does.
    writing = false;
    reader.join();
    EXPECT_EQ(torn.load(), 0u);
    // Without a single read, the zero torn records above would prove nothing.
    EXPECT_GT(reads.load(), 0u);
}

TEST_F(UniverseCommands, RefreshHandsEveryBufferOnAgain) {
    AddUniverses(1);
    CRecordingCore* device = AddDevice("10.0.0.7");
    Universes().GetItem(0u)->SetConnection(CConnection(CIpAddress("10.0.0.7")), true);
    Universes().OnClock(0.025f);
    const size_t after_first = device->outs.size();
    Universes().OnClock(0.025f);
    // Nothing changed since the first clock, so the device gets no second buffer. Refresh makes
    // the unchanged buffer go out once more.
    EXPECT_EQ(device->outs.size(), after_first);
    Universes().Refresh();
    Universes().OnClock(0.025f);
    EXPECT_EQ(device->outs.size(), after_first + 1);
}

TEST(UniverseManagerRelease, DestructorAnnouncesItsRelease) {
    CTestEngine engine;
    std::vector<CCmdItem> items;
    // Empties what the engine queued while it was built, so the first item collected below comes
    // from the manager that lives only inside the braces.
    engine.DrainToGui([](const CCmdMacro&) {});
    { CUniverseManager manager(engine.GetContext<SUniverseContext>()); }
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            items.push_back(macro.GetItem(i));
        }
    });
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front().GetRecepient(), TCmdRecepient::UniverseManager);
    EXPECT_EQ(items.front().GetCommand(), TCmdCommand::Notify);
    EXPECT_EQ(items.front().GetArgument1().GetUnsigned(), static_cast<unsigned>(ncRelease));
}

} // namespace universe_command_test
