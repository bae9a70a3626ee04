/*
 * Checks the universe list as a whole: loading and saving its XML section, default labels, the
 * limit of seventy, routing of commands and levels, shared subnets, and the clock. Tests change
 * the list through Universes() and then look at its state and at what it queued for the GUI, which
 * Counts() and Reports() hand over and remove. A call to either whose result is dropped therefore
 * empties the queue, so that the next check sees only the step under test. The last test runs a
 * writer and a fetching thread against one universe and looks for half-written copies.
 */
#include "engine/core/UniverseTestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

class UniverseManagerTest : public UniverseTestBase, public testing::Test {
protected:
    // Parses a "universes" section; the document stays alive with the fixture.
    TiXmlElement* Section(const std::string& inside) {
        // Parse appends to what the document already holds, so without Clear a second call in the
        // same test would still return the first section as the root.
        m_document.Clear();
        m_document.Parse(("<universes>" + inside + "</universes>").c_str());
        return m_document.RootElement();
    }

    // Owns the nodes behind the pointer from Section, which is good until the next call of Section
    // or the end of the test.
    TiXmlDocument m_document;
};

TEST_F(UniverseManagerTest, LoadReplacesTheListByTheSectionsUniverses) {
    Universes().Add(false);
    Universes().Add(false);
    Universes().Add(false);
    Universes().GetItem(0)->SetLabel("Old");
    // Takes the size reports of the three Adds; the list of counts at the end must come from Load
    // alone.
    Counts();
    Universes().Load(Section("<universe label=\"Front\" sub=\"3\"/>"
                             "<!--universe--><fixture label=\"No\"/>text"
                             "<universe label=\"Back\" sub=\"3\"/>"
                             "<universe label=\"Side\" sub=\"4\"/>"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Front", "Back", "Side"}));
    // The Adds above had flagged the list; a load brings it in line with the section and so drops
    // the flag.
    EXPECT_FALSE(Universes().GetModified());
    // Front and Back share sub-universe 3, so neither is valid, while Side is alone on 4.
    EXPECT_FALSE(Universes().GetItem(0)->GetValidSubnet());
    EXPECT_FALSE(Universes().GetItem(1)->GetValidSubnet());
    EXPECT_TRUE(Universes().GetItem(2)->GetValidSubnet());
    // Emptied, one report per universe, and the final size.
    EXPECT_EQ(Counts(), (std::vector<unsigned>{0, 1, 2, 3, 3}));
}

TEST_F(UniverseManagerTest, ASectionWithoutUniversesGivesTheTwoDefaults) {
    // Element names must match exactly: a longer name and one with a capital letter both count as
    // no universe.
    for (const char* inside : {"", "<universe_old/><!--x-->", "<Universe/>"}) {
        // An entry that must vanish. From the second round on it stands behind the two defaults of
        // the round before, so a load that only topped up the list would leave three.
        Universes().Add(false)->SetLabel("Old");
        Universes().Load(Section(inside));
        EXPECT_EQ(Labels(), (std::vector<std::string>{"universe01", "universe02"})) << inside;
        EXPECT_FALSE(Universes().GetModified()) << inside;
        EXPECT_EQ(Counts().back(), 2u) << inside;
    }
    // No section at all: the list stays as it is.
    Universes().Add(false);
    Counts();
    Universes().Load(nullptr);
    // Two defaults from the last round plus the one just added.
    EXPECT_EQ(Universes().GetCount(), 3u);
    EXPECT_TRUE(Counts().empty());
}

TEST_F(UniverseManagerTest, LoadTakesTheFirstSeventyUniverses) {
    std::string inside;
    // Five more than the list takes. They are taken in document order, so the last one kept, at
    // index 69, is u70.
    for (int i = 1; i <= 75; ++i) {
        inside += "<universe label=\"u" + std::to_string(i) + "\"/>";
    }
    Universes().Load(Section(inside));
    ASSERT_EQ(Universes().GetCount(), 70u);
    EXPECT_EQ(Universes().GetItem(69)->GetLabel(), "u70");
}

TEST_F(UniverseManagerTest, SaveWritesOneElementPerUniverseAndClearsEveryFlag) {
    // A null target has to be tolerated; nothing is written.
    Universes().Save(nullptr);
    Universes().AddDefaults();
    Universes().GetItem(1)->SetLabel("Truss");
    Universes().GetItem(1)->SetsAcnEnabled(true);
    EXPECT_TRUE(Universes().GetModified());

    TiXmlElement section("universes");
    Universes().Save(&section);
    std::vector<std::string> labels;
    // Walks over nodes of every kind, not only elements, so that a stray comment or text in the
    // output fails the ToElement check.
    for (const TiXmlNode* child = section.FirstChild(); child != nullptr; child = child->NextSibling()) {
        ASSERT_NE(child->ToElement(), nullptr);
        EXPECT_STREQ(child->Value(), "universe");
        labels.push_back(child->ToElement()->Attribute("label"));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"universe01", "Truss"}));
    // Saving clears the flag of the list and also the one each universe keeps for itself.
    EXPECT_FALSE(Universes().GetModified());
    EXPECT_FALSE(Universes().GetItem(1)->GetModified());

    // Read back into the emptied list: the same universes.
    Universes().Clear();
    Universes().Load(&section);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"universe01", "Truss"}));
    EXPECT_TRUE(Universes().GetItem(1)->GetsAcnEnabled());
}

TEST_F(UniverseManagerTest, ModifiedByTheListOrAnyUniverse) {
    // Add(true) is the loading way and leaves the list unmodified; Add(false) below counts as an
    // edit and flags it.
    CUniverse* loaded = Universes().Add(true);
    EXPECT_FALSE(Universes().GetModified());
    loaded->SetArtNetEnabled(true);
    // The list's answer includes the flags of its universes, and SetModified(false) reaches down
    // to them in turn.
    EXPECT_TRUE(Universes().GetModified());
    Universes().SetModified(false);
    EXPECT_FALSE(loaded->GetModified());
    EXPECT_FALSE(Universes().GetModified());

    Universes().Add(false);
    EXPECT_TRUE(Universes().GetModified());
    // Clearing leaves the flag as it was.
    Universes().Clear();
    EXPECT_TRUE(Universes().GetModified());
    Universes().SetModified(false);
    Universes().Clear();
    EXPECT_FALSE(Universes().GetModified());
}

TEST_F(UniverseManagerTest, DefaultsFillTheListUpToTwo) {
    Universes().AddDefaults();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"universe01", "universe02"}));
    EXPECT_TRUE(Universes().GetModified());

    Universes().Clear();
    // The second default label is already in use, so the filler gets the lowest free one,
    // universe01, and is appended behind it.
    Universes().Add(false)->SetLabel("universe02");
    Universes().AddDefaults();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"universe02", "universe01"}));
    Universes().Add(false);
    Universes().AddDefaults();
    // With two or more universes present nothing is added.
    EXPECT_EQ(Universes().GetCount(), 3u);
}

TEST_F(UniverseManagerTest, ClearEmptiesTheListAndReportsIt) {
    Universes().AddDefaults();
    Counts();
    Universes().Clear();
    EXPECT_EQ(Universes().GetCount(), 0u);
    EXPECT_EQ(Counts(), (std::vector<unsigned>{0}));
}

TEST_F(UniverseManagerTest, ListHoldsAtMostSeventyUniverses) {
    for (int i = 0; i < CBaseUniverseManager::c_max_universes; ++i) {
        ASSERT_NE(Universes().Add(false), nullptr);
    }
    // A full list answers with null instead of growing, so callers of Add have to check the
    // result.
    EXPECT_EQ(Universes().Add(false), nullptr);
    EXPECT_EQ(Universes().GetCount(), 70u);
    EXPECT_EQ(Universes().GetItem(69)->GetLabel(), "universe70");
    EXPECT_EQ(Universes().GetItem(70), nullptr);
    EXPECT_EQ(Universes().IndexOf(Universes().GetItem(12)), 12);
    EXPECT_EQ(Universes().IndexOf(nullptr), -1);
    // Every label taken: the last one is offered again.
    EXPECT_EQ(Universes().GetDefaultLabel(), "universe70");
}

TEST_F(UniverseManagerTest, ChannelsGoToTheAddressedUniverse) {
    CUniverse* first = Universes().Add(false);
    CUniverse* second = Universes().Add(false);
    CDmxAddress address;
    address.universe = 1;
    address.address = 10;
    Universes().SetChannel(address, 2, 99);
    // Addresses count channels from 1 and GetChannel counts from 0: address 10 with offset 2 is
    // channel 12, index 11.
    EXPECT_EQ(second->GetChannel(11), 99); // channel 12
    EXPECT_EQ(first->GetChannel(11), 0);
    // The last address that still fits: 512 with offset 0 is index 511.
    address.address = 512;
    Universes().SetChannel(address, 0, 5);
    EXPECT_EQ(second->GetChannel(511), 5);
    Reports();
    // Past the end, channel 0, or a universe that does not exist: nothing.
    Universes().SetChannel(address, 1, 5);
    address.address = 0;
    Universes().SetChannel(address, 0, 5);
    address.universe = 2;
    address.address = 1;
    Universes().SetChannel(address, 0, 5);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(UniverseManagerTest, ItemsForAUniverseAreRoutedByIndex) {
    Universes().Add(false);
    CUniverse* second = Universes().Add(false);
    CCmdItem item(TCmdRecepient::Universe, TCmdCommand::SetLabel);
    // The index picks the universe in the list, here the second one.
    item.SetIndex(1);
    item.SetArgument1(CArg("Truss"));
    CCmdMacro macro;
    macro.Add(item);
    m_engine.HandleCommand(macro);
    EXPECT_EQ(second->GetLabel(), "Truss");
    // Out of the list: ignored.
    for (int index : {2, -1}) {
        // With two universes in the list, 2 is the first index past the end and -1 lies before the
        // start.
        CCmdItem stray = item;
        stray.SetIndex(index);
        Universes().Receive(stray);
    }
}

TEST_F(UniverseManagerTest, ValidSubnetsAreTheUnsharedOnes) {
    CUniverse* a = Universes().Add(false);
    EXPECT_TRUE(a->GetValidSubnet());
    CUniverse* b = Universes().Add(false);
    EXPECT_FALSE(a->GetValidSubnet());
    EXPECT_FALSE(b->GetValidSubnet());
    CUniverse* c = Universes().Add(false);
    Reports();
    // New universes start on the same sub-universe. Moving b to 1 frees only b, as a and c still
    // share the old one.
    b->SetArtNetSubUni(1);
    EXPECT_FALSE(a->GetValidSubnet());
    EXPECT_TRUE(b->GetValidSubnet());
    EXPECT_FALSE(c->GetValidSubnet());
    std::vector<CCmdItem> reports = Reports();
    // One report for b's new subnet, then one for its validity. The validity of a and c did not
    // change, so they stay quiet.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccGetSubnet);
    EXPECT_EQ(reports[1].GetCommand(), TCmdCommand::ccGetValidSubnet);
    EXPECT_EQ(reports[1].GetIndex(), 1);
    // The flag is no saved setting.
    a->SetModified(false);
    // Leaves a alone on its sub-universe. Its validity turns true through a change to c, and that
    // must not mark a as modified.
    c->SetArtNetSubUni(2);
    EXPECT_TRUE(a->GetValidSubnet());
    EXPECT_FALSE(a->GetModified());
}

TEST_F(UniverseManagerTest, OccupancyOfOneOrEveryUniverse) {
    CUniverse* a = Universes().Add(false);
    CUniverse* b = Universes().Add(false);
    // Universe, first channel counted from 1, and width: this covers indexes 0 and 1 of a, the
    // next one indexes 2 and 3 of b.
    Patch(0, 1, 2);
    Patch(1, 3, 2);
    Universes().RefreshOccupied(1);
    EXPECT_EQ(a->GetOccupied()[0], 0);
    EXPECT_EQ(b->GetOccupied()[2], 1);
    // Only -1 stands for all universes. Other indexes outside the list, negative ones included, do
    // nothing, so a is still uncounted.
    Universes().RefreshOccupied(5);
    Universes().RefreshOccupied(-7);
    EXPECT_EQ(a->GetOccupied()[0], 0);
    Universes().RefreshOccupied(-1);
    EXPECT_EQ(a->GetOccupied()[0], 1);
}

TEST_F(UniverseManagerTest, ClockAndDeviceReferences) {
    CUniverse* a = Universes().Add(false);
    CUniverse* b = Universes().Add(false);
    a->SetConnection(CConnection(CIpAddress("10.0.0.1")), true);
    CConnection second(CIpAddress("10.0.0.1"));
    // Both universes use the same device, but a different output of it: 0 for a, 1 for b.
    second.SetUniverse(1);
    b->SetConnection(second, true);
    CRecordingCore* device = AddDevice("10.0.0.1");
    Universes().RefreshReferences();
    EXPECT_EQ(a->GetCore(), device);
    EXPECT_EQ(b->GetCore(), device);
    EXPECT_TRUE(device->GetEnableMaster(0));
    EXPECT_TRUE(device->GetEnableMaster(1));

    Universes().OnClock(0.025f);
    // One buffer per universe, in list order; the first member of each pair is the output it went
    // to.
    ASSERT_EQ(device->outs.size(), 2u);
    EXPECT_EQ(device->outs[0].first, 0u);
    EXPECT_EQ(device->outs[1].first, 1u);

    // The device goes: no universe keeps it.
    Devices().Clear();
    // The links must be gone together with the device, or the next clock would send through a
    // dangling pointer.
    EXPECT_EQ(a->GetCore(), nullptr);
    EXPECT_EQ(b->GetCore(), nullptr);
    a->SetChannel(0, 1);
    Universes().OnClock(0.025f);
    // With no device to take it, the change stays pending.
    EXPECT_TRUE(a->GetRefresh());
}

// The engine thread writes generation after generation of levels, each
// channel in order and each generation ended by the clock, while a sender
// thread fetches. A copy is always one whole generation; and once the writer
// stops, the next fetch holds every last write.
TEST_F(UniverseManagerTest, SendersGetConsistentCopiesWhileTheEngineWrites) {
    CUniverse* universe = Universes().Add(false);
    Reports();
    std::atomic<bool> writing{true};
    std::atomic<unsigned> torn{0};
    std::atomic<unsigned> fetches{0};
    // Plain memory shared by both threads. The sender writes it before it returns and the test
    // reads it after join, which puts the two in order.
    unsigned char last[512] = {};
    std::thread sender([&] {
        unsigned char copy[512];
        for (;;) {
            // Read before fetching: a fetch after the writer stopped is final.
            const bool final_fetch = !writing.load();
            universe->DmxFetch(copy);
            // All channels of a generation carry one value, so a level that differs from the first
            // proves a mix of two generations.
            const unsigned char head = copy[0];
            for (unsigned j = 1; j < 512; ++j) {
                if (copy[j] != head) {
                    torn.fetch_add(1);
                    break;
                }
            }
            fetches.fetch_add(1);
            if (final_fetch) {
                std::copy(copy, copy + 512, last);
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // At least 300 generations, and on a busy machine more, until the
    // sender has fetched a few times while they were being written.
    constexpr unsigned c_generations = 300;
    unsigned g = 0;
    // Three fetches are waited for because a slow start of the sender could otherwise let all
    // writing finish before its first copy.
    while (g < c_generations || fetches.load() < 3) {
        ++g;
        for (unsigned i = 0; i < 512; ++i) {
            // The level is the generation modulo 256: generation 300 is written as 44. The final
            // check casts in the same way.
            universe->SetChannel(i, static_cast<unsigned char>(g));
        }
        // The cycle's end publishes the generation whole.
        universe->OnClock(0.025f);
        // The GUI's share of the work, so that the queue stays small.
        Reports();
    }
    // Has to come before join, since the sender leaves its loop only once it has seen this.
    writing = false;
    sender.join();
    EXPECT_EQ(torn.load(), 0u);
    EXPECT_GT(fetches.load(), 1u);
    for (unsigned char level : last) {
        ASSERT_EQ(level, static_cast<unsigned char>(g));
    }
    // The final fetch took the last published generation, and nothing was published after it.
    EXPECT_FALSE(universe->GetDirty());
}

} // namespace
