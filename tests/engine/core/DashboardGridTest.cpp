#include "engine/dashboard/DashboardGrid.h"

#include "engine/core/DashboardGridTestSupport.h"
#include "engine/dashboard/DashboardContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three washes on the fixture grid's first three blocks.
class DashboardGridBase : public DashboardGridTest {
protected:
    void SetUp() override {
        DashboardGridTest::SetUp();
        for (unsigned i = 0; i < 3; ++i) {
            m_washes.push_back(AddWash(0, 1 + 6 * i));
        }
        FixtureGrid().UpdateBlocks();
        Reports();
    }
    std::vector<unsigned> FixtureCodes() { return Codes(Reports(), TCmdRecepient::DashboardFixture); }

    std::vector<CFixture*> m_washes;
};

TEST_F(DashboardGridBase, ANewGridShowsPageZeroAndThePageLabels) {
    const SDashboardContext context{.root = m_engine.get()};
    CDashboardGroup grid(context);
    EXPECT_EQ(grid.GetPage(), 0u);
    for (unsigned b = 0; b < 80; ++b) {
        EXPECT_EQ(grid.GetOn(TDashGridButton(b)), b == dgbPageFirst) << b;
        EXPECT_FALSE(grid.GetDown(TDashGridButton(b))) << b;
        EXPECT_FALSE(grid.GetActive(TDashGridButton(b))) << b;
    }
    const char* const pages[] = {"1-64", "65-128", "129-192", "193-256", "257-320", "321-384", "385-448", "449-512"};
    for (unsigned p = 0; p < 8; ++p) {
        EXPECT_EQ(grid.GetLabel(TDashGridButton(dgbPageFirst + p)), pages[p]);
    }
    EXPECT_EQ(grid.GetLabel(TDashGridButton(0)), "");
    EXPECT_EQ(grid.GetLabel(dgbNone), "");
    EXPECT_FALSE(grid.GetQueryRecord() || grid.GetQueryLoad() || grid.GetUniversalSelection());
    EXPECT_EQ(CBaseDashboardGrid::GetPageSize(), 64u);
    EXPECT_EQ(grid.GetGridIndex(TDashGridButton(5)), 5u);
    EXPECT_EQ(grid.IndexToButton(63), TDashGridButton(63));
    EXPECT_EQ(grid.IndexToButton(64), dgbNone);
    EXPECT_EQ(grid.IndexToButton(-1), dgbNone);
    grid.SetPage(2);
    EXPECT_EQ(grid.GetGridIndex(TDashGridButton(1)), 129u);
    EXPECT_EQ(grid.IndexToButton(129), TDashGridButton(1));
    EXPECT_EQ(grid.IndexToButton(127), dgbNone);
}

TEST_F(DashboardGridBase, BlocksShowThePatchAndAnEmptyLabelRaisesABlank) {
    EXPECT_EQ(FixtureGrid().GetLabel(TDashGridButton(0)), m_washes[0]->GetLabel());
    EXPECT_TRUE(FixtureGrid().GetActive(TDashGridButton(2)));
    EXPECT_FALSE(FixtureGrid().GetActive(TDashGridButton(3)));
    EXPECT_EQ(FixtureGrid().GetLabel(TDashGridButton(3)), "Fixture");

    // The current text: nothing at all.
    std::vector<CActionManager::SEvent> events =
        EventsOf([&] { FixtureGrid().SetLabel(TDashGridButton(3), "Fixture"); });
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(FixtureCodes().empty());

    events = EventsOf([&] { FixtureGrid().SetLabel(TDashGridButton(3), ""); });
    EXPECT_EQ(FixtureCodes(), std::vector<unsigned>{ncLabel + 3});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].source, asDashboardFixture);
    EXPECT_EQ(events[0].type, attWheelLabel);
    EXPECT_EQ(events[0].flank, afChange);
    EXPECT_EQ(events[0].trigger_value.GetUnsigned(), 3u);
    EXPECT_EQ(events[0].value.GetString(), " ");

    // Out of range: ignored by every setter.
    FixtureGrid().SetLabel(dgbNone, "x");
    FixtureGrid().SetOn(dgbNone, true);
    FixtureGrid().SetActive(TDashGridButton(100), true);
    FixtureGrid().SetDown(dgbNone, true);
    EXPECT_TRUE(FixtureCodes().empty());
}

TEST_F(DashboardGridBase, APageChangeReportsThePageThenItsButtonsThenTheBlocks) {
    std::vector<CActionManager::SEvent> events = EventsOf([&] { FixtureGrid().SetPage(1); });
    EXPECT_EQ(FixtureCodes(), (std::vector<unsigned>{ncPage, ncButtonOnBase + 64, ncButtonOnBase + 65,
                                                     ncGridActiveBase + 0, ncLabel + 0, ncGridActiveBase + 1,
                                                     ncLabel + 1, ncGridActiveBase + 2, ncLabel + 2}));
    ASSERT_EQ(events.size(), 5u);
    const struct {
        TActionTriggerType type;
        TActionFlank flank;
        unsigned button;
    } expected[] = {{attButtonPrimair, afUp, 64},
                    {attButtonPrimair, afDown, 65},
                    {attWheelLabel, afChange, 0},
                    {attWheelLabel, afChange, 1},
                    {attWheelLabel, afChange, 2}};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].source, asDashboardFixture) << i;
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_EQ(events[i].flank, expected[i].flank) << i;
        EXPECT_EQ(events[i].trigger_value.GetUnsigned(), expected[i].button) << i;
    }
    EXPECT_FALSE(static_cast<bool>(events[0].value));
    EXPECT_TRUE(static_cast<bool>(events[1].value));
    EXPECT_EQ(events[2].value.GetString(), "Fixture");

    // The page shown already: nothing.
    EXPECT_TRUE(EventsOf([&] { FixtureGrid().SetPage(1); }).empty());
    EXPECT_TRUE(FixtureCodes().empty());
    FixtureGrid().SetPage(0);
    EXPECT_EQ(FixtureGrid().GetLabel(TDashGridButton(1)), m_washes[1]->GetLabel());
}

TEST_F(DashboardGridBase, PageButtonsChooseOnlyThePagesTheGridHas) {
    FixtureGrid().SetDown(TDashGridButton(66), true);
    EXPECT_EQ(FixtureGrid().GetPage(), 2u);
    EXPECT_TRUE(FixtureGrid().GetDown(TDashGridButton(66)));
    std::vector<unsigned> codes = FixtureCodes();
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(std::vector<unsigned>(codes.begin(), codes.begin() + 4),
              (std::vector<unsigned>{ncButtonPressedBase + 66, ncPage, ncButtonOnBase + 64, ncButtonOnBase + 66}));
    // A second press of the shown page's button only reports the held state.
    FixtureGrid().SetDown(TDashGridButton(66), false);
    FixtureGrid().SetDown(TDashGridButton(66), true);
    EXPECT_EQ(FixtureCodes(), (std::vector<unsigned>{ncButtonPressedBase + 66, ncButtonPressedBase + 66}));
    // The held state again: nothing, not even a report.
    FixtureGrid().SetDown(TDashGridButton(66), true);
    EXPECT_TRUE(FixtureCodes().empty());

    // The group grid has four pages: button 69 is held and nothing more.
    Press(GroupGrid(), 69);
    EXPECT_EQ(GroupGrid().GetPage(), 0u);
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::DashboardGroup),
              (std::vector<unsigned>{ncButtonPressedBase + 69, ncButtonPressedBase + 69}));
    Press(GroupGrid(), 66);
    EXPECT_EQ(GroupGrid().GetPage(), 2u);
    EXPECT_EQ(GroupGrid().GetLabel(TDashGridButton(0)), Groups().GetItem(128u)->GetLabel());
}

// Command 387 takes any unsigned page: a page far beyond the objects shows
// empty blocks instead of wrapping back onto real fixtures.
TEST_F(DashboardGridBase, AHugePageShowsEmptyBlocks) {
    RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardFixture, TCmdCommand::ccSetPage, CArg(4000000000u));
    EXPECT_EQ(FixtureGrid().GetPage(), 4000000000u);
    EXPECT_EQ(FixtureGrid().GetGridIndex(TDashGridButton(0)), 256000000000ull);
    for (unsigned b = 0; b < 64; ++b) {
        EXPECT_FALSE(FixtureGrid().GetActive(TDashGridButton(b))) << b;
        EXPECT_EQ(FixtureGrid().GetLabel(TDashGridButton(b)), "Fixture") << b;
    }
    // No page button stands for it; a change on page 0 reaches no block.
    for (unsigned p = 0; p < 8; ++p) {
        EXPECT_FALSE(FixtureGrid().GetOn(TDashGridButton(64 + p))) << p;
    }
    Reports();
    m_washes[0]->SetLabel("Renamed", false);
    EXPECT_TRUE(FixtureCodes().empty());
}

TEST_F(DashboardGridBase, CommandsAnswerInOneMacro) {
    FixtureGrid().SetPage(1);
    FixtureGrid().SetDown(TDashGridButton(7), true);
    FixtureGrid().SetQueryLoad(true);
    FixtureGrid().SetLabel(TDashGridButton(4), "Four");
    FixtureGrid().SetActive(TDashGridButton(4), true);
    Reports();
    const struct {
        TCmdCommand command;
        CArg argument;
        // The value the reply carries, in argument 1 or 2.
        unsigned slot;
        CArg value;
    } rows[] = {
        {TCmdCommand::GetLabel, CArg(4u), 2, CArg("Four")},      {TCmdCommand::GetLabel, CArg(65u), 2, CArg("65-128")},
        {TCmdCommand::GetLabel, CArg(72u), 2, CArg("")},         {TCmdCommand::GetActive, CArg(4u), 2, CArg(true)},
        {TCmdCommand::GetActive, CArg(5u), 2, CArg(false)},      {TCmdCommand::ccGetSelection, CArg(), 1, CArg(false)},
        {TCmdCommand::ccGetPage, CArg(), 1, CArg(1u)},           {TCmdCommand::ccGetOn, CArg(65u), 2, CArg(true)},
        {TCmdCommand::ccGetOn, CArg(100u), 2, CArg(false)},      {TCmdCommand::ccGetDown, CArg(7u), 2, CArg(true)},
        {TCmdCommand::ccGetQueryRecord, CArg(), 1, CArg(false)}, {TCmdCommand::ccGetQueryLoad, CArg(), 1, CArg(true)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.command));
        const std::vector<CCmdMacro> macros =
            RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardFixture, row.command, row.argument);
        ASSERT_EQ(macros.size(), 1u);
        ASSERT_EQ(macros[0].GetCount(), 1u);
        const CCmdItem& reply = macros[0].GetItem(0);
        EXPECT_EQ(reply.GetRecepient(), TCmdRecepient::DashboardFixture);
        EXPECT_EQ(reply.GetCommand(), row.command);
        const CArg& value = row.slot == 1 ? reply.GetArgument1() : reply.GetArgument2();
        EXPECT_EQ(value.GetType(), row.value.GetType());
        EXPECT_EQ(value.GetString(), row.value.GetString());
        EXPECT_EQ(value.GetUnsigned(), row.value.GetUnsigned());
    }
    // Changes answer nothing; unknown commands are dropped.
    for (const CCmdMacro& macro :
         RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardFixture, TCmdCommand::ccSetPage, CArg(0u))) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            EXPECT_EQ(macro.GetItem(i).GetCommand(), TCmdCommand::Notify);
        }
    }
    EXPECT_EQ(FixtureGrid().GetPage(), 0u);
    EXPECT_TRUE(
        RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardFixture, TCmdCommand::ccSetDown, CArg(7u), CArg(true))
            .empty());
    EXPECT_TRUE(RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardFixture, TCmdCommand::ccSetPage).empty());
    EXPECT_TRUE(
        RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardFixture, TCmdCommand::Remove, CArg(1u)).empty());
}

TEST_F(DashboardGridBase, RepliesWithoutAnOpenQuestionChangeNothing) {
    Dashboard().SetOn(dpbRecord, true);
    Reports();
    const TCmdCommand replies[] = {TCmdCommand::ccReplyQueryRecord, TCmdCommand::ccReplyQueryLoad};
    for (TCmdCommand command : replies) {
        EXPECT_TRUE(RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardGroup, command, CArg(2u),
                                          CArg(static_cast<unsigned>(-1)))
                        .empty());
    }
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));

    // An open question takes only a complete answer; any answer closes it.
    GroupGrid().SetQueryRecord(true);
    RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardGroup, TCmdCommand::ccReplyQueryRecord, CArg(6u));
    EXPECT_TRUE(GroupGrid().GetQueryRecord());
    const std::vector<CCmdMacro> macros = RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardGroup,
                                                                TCmdCommand::ccReplyQueryRecord, CArg(77u), CArg(0u));
    EXPECT_FALSE(GroupGrid().GetQueryRecord());
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    std::vector<CCmdItem> items;
    for (const CCmdMacro& macro : macros) {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            items.push_back(macro.GetItem(i));
        }
    }
    EXPECT_EQ(Flags(items, TCmdRecepient::DashboardGroup, TCmdCommand::ccGetQueryRecord), std::vector<bool>{false});
}

TEST_F(DashboardGridBase, TheUniversalGridIsOneGridAtATime) {
    m_engine->SetUniversalGrid(TCmdRecepient::DashboardFixture);
    Reports();
    std::vector<CCmdItem> reports;
    const std::vector<CActionManager::SEvent> events = EventsOf([&] {
        m_engine->SetUniversalGrid(TCmdRecepient::DashboardGroup);
        reports = Reports();
    });
    EXPECT_FALSE(FixtureGrid().GetUniversalSelection());
    EXPECT_TRUE(GroupGrid().GetUniversalSelection());
    EXPECT_FALSE(PaletteGrid().GetUniversalSelection());
    EXPECT_EQ(Flags(reports, TCmdRecepient::DashboardFixture, TCmdCommand::ccGetSelection), std::vector<bool>{false});
    EXPECT_EQ(Flags(reports, TCmdRecepient::DashboardGroup, TCmdCommand::ccGetSelection), std::vector<bool>{true});
    EXPECT_TRUE(Flags(reports, TCmdRecepient::DashboardPalette, TCmdCommand::ccGetSelection).empty());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].source, asDashboardFixture);
    EXPECT_FALSE(static_cast<bool>(events[0].value));
    EXPECT_EQ(events[1].source, asDashboardGroup);
    EXPECT_TRUE(static_cast<bool>(events[1].value));
    for (const CActionManager::SEvent& event : events) {
        EXPECT_EQ(event.type, attUniversalSelection);
        EXPECT_EQ(event.flank, afChange);
    }

    // Any other recipient clears them all; the palette grid has its source.
    m_engine->SetUniversalGrid(TCmdRecepient::DashboardPalette);
    EXPECT_EQ(Actions().GetEvents().back().source, asDashboardPalette);
    m_engine->SetUniversalGrid(TCmdRecepient::DashboardMaster);
    EXPECT_FALSE(PaletteGrid().GetUniversalSelection() || GroupGrid().GetUniversalSelection() ||
                 FixtureGrid().GetUniversalSelection());
}

TEST_F(DashboardGridBase, HoldTimersRunOnlyForHeldButtons) {
    // Nothing acts on a long hold of these grids: the clock changes no state.
    FixtureGrid().SetDown(TDashGridButton(1), true);
    Reports();
    for (int i = 0; i < 80; ++i) {
        FixtureGrid().OnClock(0.025f);
    }
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(FixtureGrid().GetDown(TDashGridButton(1)));
}

} // namespace
