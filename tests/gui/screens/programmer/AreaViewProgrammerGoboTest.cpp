/*
 * Checks the gobo and custom pages of the programmer panel: which controls they hold, what a
 * change sends, how wheel state is shown and how the cells share the width. User actions are
 * simulated by setting a control and passing it to WrapperChange, or through Move, after which
 * Values() is compared with the expected strings. Values() yields just what went out since it was
 * last read, so an empty result proves silence. State travels the other way from Program through
 * Carry, which has to run before the proxies and controls are read. Wheel fixtures need
 * LoadWheelTypes first and SelectAdded after they are added.
 */
#include "AreaViewProgrammerTestSupport.h"

#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/personality/PrxPersModel.h"

namespace area_view_programmer_test {

namespace {

// The cast is unchecked, so pass only attributes whose row on the gobo page is a belt: atGobo1,
// atGobo2 and atGobo3. A fader attribute would yield a pointer of the wrong type.
CAreaBelt* GoboBelt(CAreaViewProgrammer* panel, TAttribute attribute) {
    return static_cast<CAreaBelt*>(panel->GetControl(ppGobo, attribute));
}

// The right edge of an area.
int RightOf(const CArea2* area) {
    // The result is one past the last pixel: an area at 10 with width 40 gives 50, which is also
    // the left edge of a neighbour with no gap. The cast keeps the sum signed, since callers
    // subtract it.
    return area->GetLeft() + static_cast<int>(area->GetWidth());
}

} // namespace

// Compares the table with the panel in both directions: the row total catches a control that has
// no case, and the lookup by page and attribute catches a case that has no control.
TEST_F(AreaViewProgrammerTest, GoboAndCustomControlsHaveTheirAttributesKindsAndRanges) {
    Open();
    struct SCase {
        TProgrammerPage page;
        int attribute;
        CAreaViewProgrammer::TControlKind kind;
        const char* caption;
        // Lower end of the fader's range. Belts are not checked against it; a negative value also
        // means that the row must be flagged as signed.
        float min;
    };
    const std::vector<SCase> cases = {
        {ppGobo, atGobo1, CAreaViewProgrammer::ckBelt, "1", 0},
        {ppGobo, atGobo2, CAreaViewProgrammer::ckBelt, "2", 0},
        {ppGobo, atGobo3, CAreaViewProgrammer::ckBelt, "3", 0},
        {ppGobo, atGoboScroll, CAreaViewProgrammer::ckFader, "SCRL", 0},
        {ppGobo, atGobo1Rotation, CAreaViewProgrammer::ckFader, "ROT1", -1},
        {ppGobo, atGobo2Rotation, CAreaViewProgrammer::ckFader, "ROT2", -1},
        {ppGobo, atGobo3Rotation, CAreaViewProgrammer::ckFader, "ROT3", -1},
        {ppGobo, atGoboIndex, CAreaViewProgrammer::ckFader, "INDX", 0},
        {ppGobo, atGoboShake, CAreaViewProgrammer::ckFader, "SHAK", 0},
        {ppCustom, atCustom1, CAreaViewProgrammer::ckFader, "CUS1", 0},
        {ppCustom, atCustom2, CAreaViewProgrammer::ckFader, "CUS2", 0},
        {ppCustom, atCustom3, CAreaViewProgrammer::ckFader, "CUS3", 0},
        {ppCustom, atCustom4, CAreaViewProgrammer::ckFader, "CUS4", 0},
        {ppCustom, atCustom5, CAreaViewProgrammer::ckFader, "CUS5", 0},
        {ppCustom, atCustom6, CAreaViewProgrammer::ckFader, "CUS6", 0},
        {ppCustom, atCustom7, CAreaViewProgrammer::ckFader, "CUS7", 0},
        {ppCustom, atCustom8, CAreaViewProgrammer::ckFader, "CUS8", 0},
    };
    // Nine gobo rows and eight custom rows make 17, the size of the table. A control added to
    // either page needs a case here as well.
    unsigned rows = 0;
    for (const CAreaViewProgrammer::SControl& control : m_panel->GetControls()) {
        // The conditional binds looser than the || and the comparisons, so this adds 1 when either
        // page matches and 0 otherwise.
        rows += control.row->page == ppGobo || control.row->page == ppCustom ? 1 : 0;
    }
    EXPECT_EQ(rows, cases.size());
    for (const SCase& c : cases) {
        CArea2* area = m_panel->GetControl(c.page, c.attribute);
        // Stops the test on a missing control, because the area is dereferenced further down.
        ASSERT_NE(area, nullptr) << c.caption;
        // GetControl returns only the area, so its row is found by searching the control list for
        // the same pointer. The row keeps its earlier value on entries that don't match.
        const CAreaViewProgrammer::SControlRow* row = nullptr;
        for (const CAreaViewProgrammer::SControl& control : m_panel->GetControls()) {
            row = control.area == area ? control.row : row;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, c.kind) << c.caption;
        EXPECT_STREQ(row->caption, c.caption);
        if (c.kind == CAreaViewProgrammer::ckFader) {
            EXPECT_EQ(static_cast<CAreaFaderSoft*>(area)->GetMin(), c.min) << c.caption;
            EXPECT_EQ(row->is_signed, c.min < 0) << c.caption;
            EXPECT_EQ(static_cast<CAreaFaderSoft*>(area)->GetLabel(), c.caption);
        } else {
            EXPECT_EQ(static_cast<CAreaBelt*>(area)->GetLabel(), c.caption);
        }
    }
}

// Two fixtures are selected, yet each move must produce a single entry addressed to "all" rather
// than one entry per fixture.
TEST_F(AreaViewProgrammerTest, GoboFadersSendTheirLevelForTheWholeSelection) {
    Select(2);
    Open();
    ToPage(ppGobo);
    struct SCase {
        TAttribute attribute;
        float level;
    };
    for (const SCase c : {SCase{atGoboScroll, 0.5f}, SCase{atGobo1Rotation, -0.5f}, SCase{atGobo2Rotation, -1.0f},
                          SCase{atGobo3Rotation, 1.0f}, SCase{atGoboIndex, 0.25f}, SCase{atGoboShake, 0.75f}}) {
        CAreaFaderSoft* fader = m_panel->GetFader(c.attribute);
        Move(fader, c.level);
        CArg sent(c.level);
        // A signed fader sends an argument whose range starts at -1, so the expected argument gets
        // the same minimum before the two are compared as text.
        if (fader->GetMin() < 0) {
            sent.SetMin(-1.0f);
        }
        EXPECT_EQ(Values(), std::vector<std::string>{Value("all", c.attribute, sent)}) << c.attribute;
    }
    // The level sent is the highest of the marks.
    CAreaFaderSoft* scroll = m_panel->GetFader(atGoboScroll);
    // The highest mark sits in the middle, so sending the first, the last or the average (0.5)
    // would fail the comparison.
    std::vector<float> marks = {0.25f, 0.75f, 0.5f};
    scroll->SetLevels(marks);
    CAreaViewProgrammer::WrapperChange(m_panel, scroll);
    EXPECT_EQ(Values(), std::vector<std::string>{Value("all", atGoboScroll, CArg(0.75f))});
}

// The selection mixes types: entries 0 and 2 are Twin Gobo, the type the belts show, while 1 is
// Gobo Wash and 3 is Bare. A slot number only has meaning within its own type, so the others are
// sent the gobo's tag as text.
TEST_F(AreaViewProgrammerTest, AGoboPickSendsTheSlotToItsTypeAndTheGoboTagToOtherTypes) {
    LoadWheelTypes();
    AddWheelFixture("Twin Gobo", 1);
    AddWheelFixture("Gobo Wash", 17);
    AddWheelFixture("Twin Gobo", 33);
    AddWheelFixture("Bare", 49);
    SelectAdded();
    Open();
    ToPage(ppGobo);
    CAreaBelt* belt1 = GoboBelt(m_panel, atGobo1);
    CAreaBelt* belt2 = GoboBelt(m_panel, atGobo2);
    // The expectations below depend on the belt showing Twin Gobo, and the slot counts make sure
    // that the indices used, up to 2 on the first belt and 1 on the second, exist.
    ASSERT_EQ(belt1->GetPersonality().GetModel()->GetLabel(), "Twin Gobo");
    ASSERT_EQ(belt1->GetNumberOfSlots(), 3u);
    ASSERT_EQ(belt2->GetNumberOfSlots(), 2u);
    struct SCase {
        CAreaBelt* belt;
        unsigned index;
        std::vector<std::string> sent;
    };
    // Builds the four entries in selection order: own goes to the Twin Gobo fixtures at 0 and 2,
    // other to those at 1 and 3. Bare gets the tag too, although it has no gobo wheel.
    const auto all = [](TAttribute attribute, const CArg& own, const CArg& other) {
        return std::vector<std::string>{Value("0", attribute, own), Value("1", attribute, other),
                                        Value("2", attribute, own), Value("3", attribute, other)};
    };
    const std::vector<SCase> cases = {
        {belt1, 1, all(atGobo1, CArg(1u), CArg(std::string("NO_05")))},
        // The slot's gobo is in no library: the other types get nothing and
        // the own type's entries keep their places.
        {belt1, 2, {Value("0", atGobo1, CArg(2u)), Value("2", atGobo1, CArg(2u))}},
        {belt1, 0, all(atGobo1, CArg(0u), CArg(std::string("STD_OPEN")))},
        {belt2, 1, all(atGobo2, CArg(1u), CArg(std::string("NO_01")))},
    };
    for (const SCase& c : cases) {
        c.belt->SetIndex(c.index, true);
        CAreaViewProgrammer::WrapperChange(m_panel, c.belt);
        EXPECT_EQ(Values(), c.sent) << c.belt->GetAttribute() << " " << c.index;
    }
    // The engine programs the own type's slot, and the wash finds the tag on
    // its own wheel.
    belt1->SetIndex(1, true);
    CAreaViewProgrammer::WrapperChange(m_panel, belt1);
    Carry();
    // Both Twin Gobo fixtures store the slot number itself, not the tag.
    EXPECT_EQ(ProgrammerTest::Value(m_subs[0], atGobo1), CArg(1u));
    EXPECT_EQ(ProgrammerTest::Value(m_subs[2], atGobo1), CArg(1u));
    EXPECT_EQ(Wheel(atGobo1)->GetItem(0), CArg(1u));
    EXPECT_EQ(belt1->GetIndex(), 1u);
    EXPECT_TRUE(belt1->GetActive());
}

// State coming back from the engine must update the controls without being sent out again, or the
// panel would echo each notice as a new change. The repeated checks for empty Values() guard this.
TEST_F(AreaViewProgrammerTest, GoboWheelNoticesSetBeltsAndFadersSilently) {
    LoadWheelTypes();
    AddWheelFixture("Twin Gobo", 1);
    AddWheelFixture("Twin Gobo", 17);
    SelectAdded();
    Open();
    ToPage(ppGobo);
    CAreaBelt* belt1 = GoboBelt(m_panel, atGobo1);
    CAreaBelt* belt3 = GoboBelt(m_panel, atGobo3);
    EXPECT_TRUE(belt1->GetEnabled());
    // Enabled and active are separate: the type has the wheel, so the belt is enabled, but nothing
    // is programmed yet, so it is not active.
    EXPECT_FALSE(belt1->GetActive());
    // Twin Gobo has no third wheel: the belt shows, disabled.
    EXPECT_TRUE(belt3->GetVisible());
    EXPECT_FALSE(belt3->GetEnabled());
    EXPECT_EQ(belt3->GetNumberOfSlots(), 0u);

    // Programming one of the two fixtures is enough to make the belt active and give it that
    // fixture's slot.
    Program(0, atGobo1, CArg(2u));
    Program(0, atGoboScroll, CArg(0.2f));
    Program(1, atGoboScroll, CArg(0.6f));
    Program(1, atGobo2Rotation, CArg(-0.5f));
    Carry();
    EXPECT_EQ(belt1->GetIndex(), 2u);
    EXPECT_TRUE(belt1->GetActive());
    // A fader paints one mark for each fixture that has a value: scroll is programmed on both and
    // shows two marks, while the second rotation is programmed on one and shows a single mark.
    EXPECT_EQ(m_panel->GetFader(atGoboScroll)->GetPaintLevels(), (std::vector<float>{0.2f, 0.6f}));
    EXPECT_EQ(m_panel->GetFader(atGoboScroll)->GetColourBar(), CAreaViewProgrammer::i_colour_active);
    EXPECT_EQ(m_panel->GetFader(atGobo2Rotation)->GetPaintLevels(), (std::vector<float>{-0.5f}));
    EXPECT_NE(m_panel->GetFader(atGoboShake)->GetColourBar(), CAreaViewProgrammer::i_colour_active);
    // Marks come back without anything going out.
    EXPECT_TRUE(Values().empty());

    // A ready reply of true gives the control the wheel colour, for belts and faders alike; false
    // puts the belt back to the panel's own pen colour.
    Reply(Wheel(atGobo1), TCmdCommand::ccGetWheelReady, true);
    Reply(Wheel(atGoboIndex), TCmdCommand::ccGetWheelReady, true);
    EXPECT_EQ(belt1->GetColourPen(), CAreaViewProgrammer::i_colour_wheel);
    EXPECT_EQ(m_panel->GetFader(atGoboIndex)->GetColourPen(), CAreaViewProgrammer::i_colour_wheel);
    Reply(Wheel(atGobo1), TCmdCommand::ccGetWheelReady, false);
    EXPECT_EQ(belt1->GetColourPen(), m_panel->GetColourPen());
    // The gobo faders keep their captions whatever the wheels are labelled.
    EXPECT_EQ(m_panel->GetFader(atGoboScroll)->GetLabel(), "SCRL");
    EXPECT_TRUE(Values().empty());

    // A wheel at a position the page has no control for changes nothing.
    ToPage(ppColourmix);
    // The gobo page has nine controls, so counting from 0, position 9 is the first one without a
    // control.
    CPrxDashboardProgWheel* ninth = m_root->GetDashboardProgrammer()->GetItem(9u);
    ASSERT_NE(ninth, nullptr);
    const std::vector<float> levels = m_panel->GetFader(atGoboScroll)->GetPaintLevels();
    const unsigned index = belt1->GetIndex();
    // Calling the handler directly puts the out-of-range position to it whatever page is shown.
    // The levels and index saved above show that nothing moved.
    m_panel->UpdateObserverWheelGobo(ninth, ncAll);
    EXPECT_EQ(m_panel->GetFader(atGoboScroll)->GetPaintLevels(), levels);
    EXPECT_EQ(belt1->GetIndex(), index);
    EXPECT_TRUE(Values().empty());
}

// Values are programmed and carried before the gobo page is chosen, so the page has to read the
// present wheel state when it is shown instead of relying on later notices.
TEST_F(AreaViewProgrammerTest, GoboPageRefreshesWholeOnAPageChange) {
    LoadWheelTypes();
    AddWheelFixture("Twin Gobo", 1);
    AddWheelFixture("Bare", 17);
    SelectAdded();
    Open();
    Program(0, atGobo2, CArg(1u));
    Program(0, atGoboShake, CArg(0.4f));
    Carry();
    ToPage(ppGobo);
    EXPECT_EQ(GoboBelt(m_panel, atGobo2)->GetIndex(), 1u);
    EXPECT_TRUE(GoboBelt(m_panel, atGobo2)->GetActive());
    EXPECT_EQ(m_panel->GetFader(atGoboShake)->GetPaintLevels(), (std::vector<float>{0.4f}));
    EXPECT_EQ(m_panel->GetFader(atGoboShake)->GetColourBar(), CAreaViewProgrammer::i_colour_active);
    EXPECT_TRUE(Values().empty());

    // A selection of a type without wheels: the controls show, disabled.
    m_subs.erase(m_subs.begin());
    Selection().Set(m_subs);
    Carry();
    // Going to another page and back makes the second ToPage a real page change, which is what
    // triggers the full refresh.
    ToPage(ppBeam);
    ToPage(ppGobo);
    for (const TAttribute attribute : {atGobo1, atGobo2, atGobo3}) {
        EXPECT_TRUE(GoboBelt(m_panel, attribute)->GetVisible()) << attribute;
        EXPECT_FALSE(GoboBelt(m_panel, attribute)->GetEnabled()) << attribute;
    }
    for (const TAttribute attribute : {atGoboScroll, atGobo1Rotation, atGoboIndex, atGoboShake}) {
        EXPECT_TRUE(m_panel->GetFader(attribute)->GetVisible()) << attribute;
        EXPECT_FALSE(m_panel->GetFader(attribute)->GetEnabled()) << attribute;
    }
    // Without a wheel there is no slot to pick: nothing goes out.
    CAreaBelt* belt1 = GoboBelt(m_panel, atGobo1);
    CAreaViewProgrammer::WrapperChange(m_panel, belt1);
    EXPECT_TRUE(Values().empty());
}

// For a matrix layer the gobo belts change meaning: Gobo 1 picks a pattern page and Gobo 2 a
// pattern within that page, so the content of the second belt depends on the value of the first.
TEST_F(AreaViewProgrammerTest, MatrixLayerGoboBeltsFollowPatternPagesAndTheirPatterns) {
    LoadWheelTypes();
    CPatternManager* patterns = m_engine->GetPatternManager();
    // Page 0 gets two patterns and page 1 gets three. The different counts reveal which page the
    // Gobo 2 belt is following.
    for (const unsigned count : {2u, 3u}) {
        CPatternPage* page = patterns->Add(-1, false, false);
        for (unsigned i = 0; i < count; ++i) {
            page->Add(static_cast<TPatternType>(i % 3), false);
        }
    }
    CMatrixLayer* layer = AddLayer("Layer 1");
    ASSERT_TRUE(static_cast<CFixtureSub*>(layer)->GetPersonality().IsValid());
    // The layer is put in the list by hand so that SelectAdded selects it and Program can address
    // it as index 0, like a fixture.
    m_subs.push_back(layer);
    SelectAdded();
    // Programmed before the panel opens, so the belts must start out on page 1 rather than learn
    // of it from a later change.
    Program(0, atGobo1, CArg(1u));
    Carry();
    Open();
    ToPage(ppGobo);
    Carry();
    CPrxPatternManager* mirror = m_root->GetPatternManager();
    // Both pages must have reached the proxy side before the belt counts can mean anything.
    ASSERT_EQ(mirror->GetCount(), 2u);
    CAreaBelt* pages = GoboBelt(m_panel, atGobo1);
    CAreaBelt* pattern = GoboBelt(m_panel, atGobo2);
    ASSERT_TRUE(pages->GetPersonality().IsMatrixLayer());
    EXPECT_EQ(pages->GetCountPicture(), 2u);
    EXPECT_EQ(pages->GetIndex(), 1u);
    // The Gobo 2 belt shows the patterns of page 1.
    EXPECT_EQ(pattern->GetCountPicture(), 3u);

    // Page 0 picked: its two patterns.
    Program(0, atGobo1, CArg(0u));
    Carry();
    EXPECT_EQ(pattern->GetCountPicture(), 2u);

    // A new page (pattern manager code 3) and a new pattern on the page
    // picked (page code 3) reach the belts while the page is shown.
    patterns->Add(-1, false, false);
    Carry();
    ASSERT_EQ(mirror->GetCount(), 3u);
    EXPECT_EQ(pages->GetCountPicture(), 3u);
    patterns->GetItem(0u)->Add(static_cast<TPatternType>(0), false);
    Carry();
    EXPECT_EQ(pattern->GetCountPicture(), 3u);

    // A page index beyond the pages: no patterns, nothing breaks.
    Program(0, atGobo1, CArg(7u));
    Carry();
    EXPECT_EQ(pattern->GetCountPicture(), 0u);
    m_panel->UpdateObserverWheelGobo(Wheel(atGobo2), ncAll);
    EXPECT_EQ(pattern->GetCountPicture(), 0u);
    EXPECT_TRUE(Values().empty());
}

// Nine controls share eight cells because scroll and shake are stacked in one column.
TEST_F(AreaViewProgrammerTest, GoboLayoutHasEightCellsWithScrollOverShake) {
    Select(1);
    // The page is set on the dashboard and carried before Open, so the panel comes up on the gobo
    // page directly.
    Dashboard().SetPage(ppGobo);
    Carry();
    Open();
    struct SCase {
        int width;
        int gap;
    };
    // The page is 94 narrower than the panel, and the two widths lie on either side of the point
    // where gaps appear: 424 leaves 330 and no gap, 425 leaves 331 and a gap of 4.
    for (const SCase c : {SCase{330 + 94, 0}, SCase{331 + 94, 4}}) {
        m_panel->SetRect(RectOf(0, 0, c.width, 400));
        const CRect& page = m_panel->GetPageRect();
        ASSERT_EQ(page.GetWidth(), c.width - 94);
        CAreaFaderSoft* scroll = m_panel->GetFader(atGoboScroll);
        CAreaFaderSoft* shake = m_panel->GetFader(atGoboShake);
        // Listed from left to right, since each cell is compared with the one before it. Shake is
        // left out because it shares the column of scroll.
        const std::vector<CArea2*> cells = {GoboBelt(m_panel, atGobo1),         scroll,
                                            m_panel->GetFader(atGobo1Rotation), m_panel->GetFader(atGoboIndex),
                                            GoboBelt(m_panel, atGobo2),         m_panel->GetFader(atGobo2Rotation),
                                            GoboBelt(m_panel, atGobo3),         m_panel->GetFader(atGobo3Rotation)};
        EXPECT_EQ(cells.front()->GetLeft(), page.GetLeft());
        EXPECT_EQ(RightOf(cells.back()), page.GetRight());
        for (size_t i = 1; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->GetLeft() - RightOf(cells[i - 1]), c.gap) << i;
            // Equal cells, up to the pixels left over from the division.
            EXPECT_LT(std::abs(static_cast<int>(cells[i]->GetWidth()) - static_cast<int>(cells[0]->GetWidth())),
                      static_cast<int>(cells.size()))
                << i;
        }
        EXPECT_EQ(scroll->GetTop(), page.GetTop());
        EXPECT_EQ(scroll->GetBottom() + c.gap, shake->GetTop());
        EXPECT_EQ(shake->GetBottom(), page.GetBottom());
        EXPECT_EQ(shake->GetLeft(), scroll->GetLeft());
        EXPECT_EQ(shake->GetWidth(), scroll->GetWidth());
        EXPECT_EQ(GoboBelt(m_panel, atGobo1)->GetBottom(), page.GetBottom());
    }
}

} // namespace area_view_programmer_test

namespace area_view_programmer_test {

// Custom faders take their label from the fixture type where it gives one, as with "Wind", and
// otherwise keep the caption of their row, as with "CUS2".
TEST_F(AreaViewProgrammerTest, CustomFadersSendTheirLevelAndTakeTheWheelLabels) {
    LoadWheelTypes();
    AddWheelFixture("Twin Gobo", 1);
    AddWheelFixture("Twin Gobo", 17);
    SelectAdded();
    Open();
    Program(0, atCustom1, CArg(0.25f));
    Program(1, atCustom1, CArg(0.5f));
    Carry();
    ToPage(ppCustom);
    // Refreshed whole on the page change, labelled by the fixture type.
    CAreaFaderSoft* wind = m_panel->GetFader(atCustom1);
    EXPECT_TRUE(wind->GetVisible());
    EXPECT_EQ(wind->GetLabel(), "Wind");
    EXPECT_EQ(m_panel->GetFader(atCustom2)->GetLabel(), "CUS2");
    EXPECT_EQ(wind->GetPaintLevels(), (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(wind->GetColourBar(), CAreaViewProgrammer::i_colour_active);
    EXPECT_TRUE(wind->GetEnabled());
    // Enabled follows the channels of the type, not programmed values: the second fader has no
    // value and is still enabled.
    EXPECT_TRUE(m_panel->GetFader(atCustom2)->GetEnabled());
    // Twin Gobo has two custom channels.
    EXPECT_FALSE(m_panel->GetFader(atCustom3)->GetEnabled());
    EXPECT_TRUE(m_panel->GetFader(atCustom3)->GetVisible());
    EXPECT_NE(m_panel->GetFader(atCustom2)->GetColourBar(), CAreaViewProgrammer::i_colour_active);
    EXPECT_TRUE(Values().empty());

    Reply(Wheel(atCustom2), TCmdCommand::ccGetWheelReady, true);
    EXPECT_EQ(m_panel->GetFader(atCustom2)->GetColourPen(), CAreaViewProgrammer::i_colour_wheel);
    // Runs over all eight attributes, which must be consecutive for the addition to work. Faders
    // beyond the type's two channels still send when moved this way. The levels go from 0.125 to
    // 1.0 in steps that a float holds exactly, so the comparison needs no tolerance.
    for (unsigned n = 0; n < 8; ++n) {
        const auto attribute = static_cast<TAttribute>(atCustom1 + static_cast<int>(n));
        const float level = 0.125f * static_cast<float>(n + 1);
        Move(m_panel->GetFader(attribute), level);
        EXPECT_EQ(Values(), std::vector<std::string>{Value("all", attribute, CArg(level))}) << n;
    }

    // A wheel at a position the page has no fader for changes nothing.
    ToPage(ppColourmix);
    // Eight faders take positions 0 to 7, so 8 is the first position past them and 10 lies further
    // out.
    for (const unsigned position : {8u, 10u}) {
        CPrxDashboardProgWheel* wheel = m_root->GetDashboardProgrammer()->GetItem(position);
        ASSERT_NE(wheel, nullptr);
        m_panel->UpdateObserverWheelCustom(wheel, ncAll);
    }
    EXPECT_EQ(wind->GetLabel(), "Wind");
    EXPECT_EQ(m_panel->GetFader(atCustom8)->GetLabel(), "CUS8");
    EXPECT_TRUE(Values().empty());
}

TEST_F(AreaViewProgrammerTest, CustomLayoutHasEightEqualCells) {
    Select(1);
    Dashboard().SetPage(ppCustom);
    Carry();
    Open();
    // The same two widths as on the gobo page, one on each side of the point where the gap goes
    // from 0 to 4.
    for (const auto& [width, gap] : {std::pair<int, int>{330 + 94, 0}, std::pair<int, int>{331 + 94, 4}}) {
        m_panel->SetRect(RectOf(0, 0, width, 400));
        const CRect& page = m_panel->GetPageRect();
        CAreaFaderSoft* first = m_panel->GetFader(atCustom1);
        EXPECT_EQ(first->GetLeft(), page.GetLeft());
        EXPECT_EQ(RightOf(m_panel->GetFader(atCustom8)), page.GetRight());
        // Starts at the second fader because each one is measured against its left neighbour; the
        // outer edges of the row are checked above.
        for (int a = atCustom2; a <= atCustom8; ++a) {
            const CAreaFaderSoft* fader = m_panel->GetFader(static_cast<TAttribute>(a));
            const CAreaFaderSoft* before = m_panel->GetFader(static_cast<TAttribute>(a - 1));
            EXPECT_EQ(fader->GetLeft() - RightOf(before), gap) << a;
            EXPECT_LT(std::abs(static_cast<int>(fader->GetWidth()) - static_cast<int>(first->GetWidth())), 8) << a;
            EXPECT_EQ(fader->GetTop(), page.GetTop());
            EXPECT_EQ(fader->GetBottom(), page.GetBottom());
        }
    }
}

} // namespace area_view_programmer_test
