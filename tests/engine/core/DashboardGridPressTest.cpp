#include "engine/dashboard/DashboardFixture.h"

#include "engine/core/DashboardGridTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Four washes, a group slot with the first two and one without members, a
// palette with the first two washes' dimmers.
class DashboardGridPress : public DashboardGridTest {
protected:
    void SetUp() override {
        DashboardGridTest::SetUp();
        // A new show: one fader bank and one button bank.
        m_engine->GetPlaybackManager()->Clear();
        for (unsigned i = 0; i < 4; ++i) {
            m_washes.push_back(AddWash(0, 1 + 6 * i));
        }
        Filled().Add(std::vector<CFixtureSub*>{m_washes[0], m_washes[1]});
        PaletteValue(c_palette, m_washes[0]->GetLabel(), atDimmer, CArg(0.7f));
        PaletteValue(c_palette, m_washes[1]->GetLabel(), atDimmer, CArg(0.7f));
        FixtureGrid().UpdateBlocks();
        PaletteGrid().UpdateBlocks();
        Reports();
    }
    static constexpr unsigned c_group = 5;
    static constexpr unsigned c_empty_group = 6;
    static constexpr unsigned c_palette = 3;
    static constexpr unsigned c_empty_palette = 4;

    CGroup& Filled() { return *Groups().GetItem(c_group); }
    CGroup& Empty() { return *Groups().GetItem(c_empty_group); }
    CPalette& Full() { return *Palettes().GetItem(c_palette); }
    CPalette& Bare() { return *Palettes().GetItem(c_empty_palette); }
    // The display's rename requests in these reports as (word, index, sub).
    struct SRename {
        std::string word;
        int index;
        int sub;
        bool operator==(const SRename&) const = default;
    };
    static std::vector<SRename> Renames(const std::vector<CCmdItem>& reports) {
        std::vector<SRename> renames;
        for (const CCmdItem& item : reports) {
            if (item.GetRecepient() == TCmdRecepient::DashboardDisplay && item.GetCommand() == TCmdCommand::ccRename) {
                renames.push_back({item.GetArgument1().GetString(), item.GetIndex(), item.GetIndexSub()});
            }
        }
        return renames;
    }
    std::vector<CFixtureSub*> Washes(const std::vector<unsigned>& positions) {
        std::vector<CFixtureSub*> subs;
        for (unsigned p : positions) {
            subs.push_back(m_washes[p]);
        }
        return subs;
    }

    std::vector<CFixture*> m_washes;
};

// ---------------------------------------------------------------- fixture grid

TEST_F(DashboardGridPress, FixtureBlocksFollowMatrixLayersAndThePatch) {
    std::vector<std::string> layers;
    for (int i = 0; i < 3; ++i) {
        layers.push_back(AddLayer("Layer " + std::to_string(i))->GetLabel());
    }
    // The layers were labelled quietly.
    FixtureGrid().UpdateBlocks();
    EXPECT_EQ(FixtureGrid().GetLabel(TDashGridButton(0)), layers[0]);
    EXPECT_EQ(FixtureGrid().GetLabel(TDashGridButton(2)), layers[2]);
    EXPECT_EQ(FixtureGrid().GetLabel(TDashGridButton(3)), m_washes[0]->GetLabel());

    // 512 blocks: the layers and the first 509 fixtures; the next has none.
    while (Fixtures().GetCountPatched() < 510) {
        Add("Dim1");
    }
    FixtureGrid().SetPage(7);
    EXPECT_EQ(FixtureGrid().GetLabel(TDashGridButton(63)), Fixtures().GetItem(511u)->GetLabel());
    EXPECT_TRUE(FixtureGrid().GetActive(TDashGridButton(63)));
}

TEST_F(DashboardGridPress, FixturePressesToggleEditOrRename) {
    Press(FixtureGrid(), 1);
    Press(FixtureGrid(), 2);
    EXPECT_EQ(Selected(), Washes({1, 2}));
    EXPECT_TRUE(FixtureGrid().GetOn(TDashGridButton(1)));
    Press(FixtureGrid(), 1);
    EXPECT_EQ(Selected(), Washes({2}));
    EXPECT_FALSE(FixtureGrid().GetOn(TDashGridButton(1)));

    // Edit, even with Record on, makes the fixture the only one.
    Dashboard().SetOn(dpbEdit, true);
    Dashboard().SetOn(dpbRecord, true);
    Press(FixtureGrid(), 3);
    EXPECT_EQ(Selected(), Washes({3}));
    EXPECT_FALSE(Dashboard().GetOn(dpbEdit));
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    Dashboard().SetOn(dpbRecord, false);

    Dashboard().SetOn(dpbRename, true);
    Reports();
    Press(FixtureGrid(), 0);
    EXPECT_EQ(Renames(Reports()), (std::vector<SRename>{{"fixture", m_washes[0]->GetIndex(), -1}}));
    EXPECT_FALSE(Dashboard().GetOn(dpbRename));
    EXPECT_EQ(Selected(), Washes({3}));

    // A block without a fixture empties the selection.
    Press(FixtureGrid(), 10);
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(FixtureGrid().GetOn(TDashGridButton(3)));
}

TEST_F(DashboardGridPress, FixtureRecordAnswersActOnTheSelectedPlaybacksCuelist) {
    CPlayback* playback = m_engine->GetPlaybackManager()->GetItemPlayback(ptFader, 0);
    ASSERT_NE(playback, nullptr);
    CCuelist* list = m_engine->GetCueManager()->Add("Show", -1, true);
    for (unsigned i = 0; i < 2; ++i) {
        Set(list->AddCue(i, false, true), m_washes[0], atDimmer, CArg(0.1f * static_cast<float>(i + 1)));
    }
    playback->Assign(list);
    m_engine->GetSelectionPlayback()->Set(playback);
    Programmer().GetOrAdd(m_washes[1])->Add(atDimmer, CArg(0.6f));
    const struct {
        TQueryReply reply;
        int index;
        unsigned cues;
        unsigned beeps;
    } rows[] = {
        {qrAppend, -1, 3, 1},   {qrInsert, -1, 4, 1}, {qrReplace, 0, 4, 1}, {qrMerge, 1, 4, 1},
        {qrKnockout, -1, 4, 0}, {qrLoad, -1, 4, 0},   {qrCancel, -1, 4, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        Dashboard().SetOn(dpbRecord, true);
        FixtureGrid().SetQueryRecord(true);
        Reports();
        FixtureGrid().ReplyQueryRecord(row.reply, row.index);
        const std::vector<CCmdItem> reports = Reports();
        EXPECT_EQ(list->GetCountCue(), row.cues);
        EXPECT_EQ(SuccessBeeps(reports), row.beeps);
        EXPECT_EQ(Flags(reports, TCmdRecepient::DashboardFixture, TCmdCommand::ccGetQueryRecord),
                  std::vector<bool>{false});
        EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    }
    // Without a playback the question only closes.
    m_engine->GetSelectionPlayback()->Clear();
    FixtureGrid().SetQueryRecord(true);
    FixtureGrid().ReplyQueryRecord(qrAppend, -1);
    EXPECT_EQ(list->GetCountCue(), 4u);
    EXPECT_FALSE(FixtureGrid().GetQueryRecord());
}

TEST_F(DashboardGridPress, FixtureLoadAnswerLoadsTheChosenCurrentOrFirstCue) {
    CPlayback* playback = m_engine->GetPlaybackManager()->GetItemPlayback(ptFader, 1);
    ASSERT_NE(playback, nullptr);
    CCuelist* list = m_engine->GetCueManager()->Add("Show", -1, true);
    for (unsigned i = 0; i < 3; ++i) {
        Set(list->AddCue(i, false, true), m_washes[0], atDimmer, CArg(0.25f * static_cast<float>(i + 1)));
    }
    playback->Assign(list);
    m_engine->GetSelectionPlayback()->Set(playback);
    ASSERT_LT(list->GetCueIndex(), 0);
    const struct {
        TQueryReply reply;
        int index;
        float dimmer;
        unsigned beeps;
    } rows[] = {
        {qrLoad, 2, 0.75f, 1},
        {qrLoad, -1, 0.25f, 1},
        {qrCancel, 1, -1.0f, 0},
        {qrAppend, 1, -1.0f, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        Programmer().Clear();
        Dashboard().SetOn(dpbLoad, true);
        FixtureGrid().SetQueryLoad(true);
        Reports();
        FixtureGrid().ReplyQueryLoad(row.reply, row.index);
        const std::vector<CCmdItem> reports = Reports();
        if (row.dimmer >= 0.0f) {
            EXPECT_FLOAT_EQ(static_cast<float>(Value(m_washes[0], atDimmer)), row.dimmer);
        } else {
            EXPECT_TRUE(Programmer().Empty());
        }
        EXPECT_EQ(SuccessBeeps(reports), row.beeps);
        EXPECT_EQ(Flags(reports, TCmdRecepient::DashboardFixture, TCmdCommand::ccGetQueryLoad),
                  std::vector<bool>{false});
        EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
    }
}

// ---------------------------------------------------------------- group grid

TEST_F(DashboardGridPress, GroupBlocksShowMembersAndTheSelectedMark) {
    EXPECT_TRUE(GroupGrid().GetActive(TDashGridButton(c_group)));
    EXPECT_FALSE(GroupGrid().GetActive(TDashGridButton(c_empty_group)));
    EXPECT_EQ(GroupGrid().GetLabel(TDashGridButton(c_group)), Filled().GetLabel());

    // Without a mode a press flips the mark of a group with members...
    Press(GroupGrid(), c_group);
    EXPECT_TRUE(Filled().GetSelected());
    EXPECT_TRUE(GroupGrid().GetOn(TDashGridButton(c_group)));
    EXPECT_EQ(Selected(), Washes({0, 1}));
    Press(GroupGrid(), c_group);
    EXPECT_FALSE(GroupGrid().GetOn(TDashGridButton(c_group)));
    // ...and a group without members empties the selection.
    Selection().Set(Washes({3}));
    Press(GroupGrid(), c_empty_group);
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(Empty().GetSelected());

    // Beyond the last group a block is empty and a press does nothing.
    GroupGrid().SetPage(4);
    EXPECT_EQ(GroupGrid().GetLabel(TDashGridButton(0)), "Group");
    Selection().Set(Washes({3}));
    Dashboard().SetOn(dpbRecord, true);
    Press(GroupGrid(), 0);
    EXPECT_EQ(Selected(), Washes({3}));
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
}

TEST_F(DashboardGridPress, GroupRecordTakesTheSelectionOrAsks) {
    Selection().Set(Washes({2, 3}));
    Dashboard().SetOn(dpbRecord, true);
    Reports();
    Press(GroupGrid(), c_empty_group);
    std::vector<CCmdItem> reports = Reports();
    EXPECT_EQ(Empty().GetList(), Washes({2, 3}));
    EXPECT_EQ(SuccessBeeps(reports), 1u);
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    EXPECT_TRUE(Flags(reports, TCmdRecepient::DashboardGroup, TCmdCommand::ccGetQueryRecord).empty());
    EXPECT_TRUE(GroupGrid().GetActive(TDashGridButton(c_empty_group)));

    // Over members: the group becomes the only selected one and the question
    // opens; Edit on as well changes nothing of that.
    // Record after Edit: Edit turned on ends Record.
    Dashboard().SetOn(dpbEdit, true);
    Dashboard().SetOn(dpbRecord, true);
    Press(GroupGrid(), c_group);
    reports = Reports();
    EXPECT_EQ(GroupSelection().GetList(), std::vector<CGroup*>{&Filled()});
    EXPECT_EQ(Flags(reports, TCmdRecepient::DashboardGroup, TCmdCommand::ccGetQueryRecord), std::vector<bool>{true});
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    EXPECT_TRUE(Dashboard().GetOn(dpbEdit));
    EXPECT_EQ(Filled().GetList(), Washes({0, 1}));

    // Insert means nothing to a group: the question closes, Record goes off.
    RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardGroup, TCmdCommand::ccReplyQueryRecord, CArg(1u),
                          CArg(static_cast<unsigned>(-1)));
    EXPECT_EQ(Filled().GetList(), Washes({0, 1}));
    EXPECT_FALSE(GroupGrid().GetQueryRecord());
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
}

TEST_F(DashboardGridPress, GroupRecordAnswersReplaceMergeOrKnockOut) {
    const struct {
        TQueryReply reply;
        std::vector<unsigned> members;
        unsigned beeps;
    } rows[] = {
        {qrReplace, {1, 2}, 1},
        {qrMerge, {0, 1, 2}, 1},
        {qrKnockout, {0}, 0},
        {qrCancel, {0, 1}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        Filled().Set(Washes({0, 1}));
        Selection().Set(Washes({1, 2}));
        Dashboard().SetOn(dpbRecord, true);
        Press(GroupGrid(), c_group);
        ASSERT_TRUE(GroupGrid().GetQueryRecord());
        Reports();
        GroupGrid().ReplyQueryRecord(row.reply, -1);
        EXPECT_EQ(Filled().GetList(), Washes(row.members));
        EXPECT_EQ(SuccessBeeps(Reports()), row.beeps);
        EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    }
}

TEST_F(DashboardGridPress, GroupKnockoutEditAndRename) {
    Selection().Set(Washes({1, 3}));
    Dashboard().SetOn(dpbKnockout, true);
    Reports();
    Press(GroupGrid(), c_group);
    std::vector<CCmdItem> reports = Reports();
    EXPECT_EQ(Filled().GetList(), Washes({0}));
    EXPECT_EQ(SuccessBeeps(reports), 0u);
    EXPECT_FALSE(Dashboard().GetOn(dpbKnockout));

    Dashboard().SetOn(dpbEdit, true);
    Press(GroupGrid(), c_empty_group);
    EXPECT_EQ(GroupSelection().GetList(), std::vector<CGroup*>{&Empty()});
    EXPECT_EQ(Display().GetWindow(), ddwGroup);
    EXPECT_FALSE(Dashboard().GetOn(dpbEdit));

    Dashboard().SetOn(dpbRename, true);
    Reports();
    Press(GroupGrid(), c_group);
    EXPECT_EQ(Renames(Reports()), (std::vector<SRename>{{"group", static_cast<int>(c_group), -1}}));
    EXPECT_FALSE(Dashboard().GetOn(dpbRename));
    EXPECT_FALSE(Filled().GetSelected());
}

// ---------------------------------------------------------------- palette grid

TEST_F(DashboardGridPress, PalettePressAppliesOrSelectsAndIsNeverLit) {
    EXPECT_TRUE(PaletteGrid().GetActive(TDashGridButton(c_palette)));
    EXPECT_FALSE(PaletteGrid().GetActive(TDashGridButton(c_empty_palette)));
    EXPECT_EQ(PaletteGrid().GetLabel(TDashGridButton(c_palette)), Full().GetLabel());

    // Nothing selected: the palette's fixtures become the selection.
    Press(PaletteGrid(), c_palette);
    EXPECT_EQ(Selected(), Washes({0, 1}));
    EXPECT_TRUE(Programmer().Empty());

    // Now applied to the selection, and Load goes off.
    Selection().Set(Washes({1, 2}));
    Dashboard().SetOn(dpbLoad, true);
    Press(PaletteGrid(), c_palette);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_washes[1], atDimmer)), 0.7f);
    EXPECT_TRUE(std::isnan(static_cast<float>(Value(m_washes[3], atDimmer))));
    EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
    for (unsigned b = 0; b < 64; ++b) {
        EXPECT_FALSE(PaletteGrid().GetOn(TDashGridButton(b))) << b;
    }
}

TEST_F(DashboardGridPress, PaletteRecordKnockoutEditAndRename) {
    Selection().Set(Washes({2}));
    Programmer().GetOrAdd(m_washes[2])->Add(atDimmer, CArg(0.4f));
    // An empty palette records at once.
    // Record after Edit: Edit turned on ends Record.
    Dashboard().SetOn(dpbEdit, true);
    Dashboard().SetOn(dpbRecord, true);
    Reports();
    Press(PaletteGrid(), c_empty_palette);
    std::vector<CCmdItem> reports = Reports();
    EXPECT_EQ(Bare().GetListFixtures(), Washes({2}));
    EXPECT_EQ(SuccessBeeps(reports), 1u);
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    EXPECT_TRUE(PaletteGrid().GetActive(TDashGridButton(c_empty_palette)));
    Dashboard().SetOn(dpbEdit, false);

    // One with values asks: set, add or knock out.
    const struct {
        TQueryReply reply;
        std::vector<unsigned> fixtures;
        unsigned beeps;
    } rows[] = {
        {qrMerge, {0, 1, 2}, 1},
        {qrKnockout, {0, 1}, 0},
        {qrReplace, {2}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reply);
        Dashboard().SetOn(dpbRecord, true);
        Press(PaletteGrid(), c_palette);
        EXPECT_EQ(PaletteSelection().GetList(), std::vector<CPalette*>{&Full()});
        EXPECT_EQ(Flags(Reports(), TCmdRecepient::DashboardPalette, TCmdCommand::ccGetQueryRecord),
                  std::vector<bool>{true});
        PaletteGrid().ReplyQueryRecord(row.reply, -1);
        EXPECT_EQ(Full().GetListFixtures(), Washes(row.fixtures));
        EXPECT_EQ(SuccessBeeps(Reports()), row.beeps);
        EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    }

    Dashboard().SetOn(dpbKnockout, true);
    Press(PaletteGrid(), c_empty_palette);
    EXPECT_EQ(Bare().GetCount(), 0u);
    EXPECT_FALSE(Dashboard().GetOn(dpbKnockout));
    EXPECT_FALSE(PaletteGrid().GetActive(TDashGridButton(c_empty_palette)));

    Dashboard().SetOn(dpbEdit, true);
    Press(PaletteGrid(), c_empty_palette);
    EXPECT_EQ(PaletteSelection().GetList(), std::vector<CPalette*>{&Bare()});
    EXPECT_EQ(Display().GetWindow(), ddwPalette);
    EXPECT_FALSE(Dashboard().GetOn(dpbEdit));

    Dashboard().SetOn(dpbRename, true);
    Reports();
    Press(PaletteGrid(), c_palette);
    EXPECT_EQ(Renames(Reports()), (std::vector<SRename>{{"palette", static_cast<int>(c_palette), -1}}));
    EXPECT_FALSE(Dashboard().GetOn(dpbRename));
}

} // namespace
