#include "engine/programmer/SelectionFixture.h"

#include "base/Hash.h"
#include "engine/core/PatchTestSupport.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/fixture/UnitIntensity.h"
#include "engine/fixture/UnitPosition.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/SelectionFixtureItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Models whose wheels the programmer asks about, a mover for the wiggle and
// a strip of seven cells to fill the item limit.
const char* const c_selection_models = R"(
    <model label="Rgb">
        <part attribute="Colour RGB"><range function="Red" offset="0">0,255</range></part>
        <part attribute="Custom" label="Wind"><range function="Control" offset="1">0,255</range></part>
        <part attribute="Custom"><range function="Control" offset="2">0,255</range></part>
    </model>
    <model label="Rain">
        <part attribute="Custom" label="Rain"><range function="Control" offset="0">0,255</range></part>
    </model>
    <model label="Mover">
        <part attribute="Position"><range function="Pan" offset="0">0,255</range><range function="Tilt" offset="1">0,255</range></part>
        <part attribute="Dimmer"><range function="Control" offset="2">0,255</range></part>
    </model>
    <model label="Strip">
        <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
        <sub><part attribute="Dimmer"><range function="Control" offset="1">0,255</range></part></sub>
        <sub><part attribute="Dimmer"><range function="Control" offset="2">0,255</range></part></sub>
        <sub><part attribute="Dimmer"><range function="Control" offset="3">0,255</range></part></sub>
        <sub><part attribute="Dimmer"><range function="Control" offset="4">0,255</range></part></sub>
        <sub><part attribute="Dimmer"><range function="Control" offset="5">0,255</range></part></sub>
        <sub><part attribute="Dimmer"><range function="Control" offset="6">0,255</range></part></sub>
        <sub><part attribute="Dimmer"><range function="Control" offset="7">0,255</range></part></sub>
    </model>)";

} // namespace

class SelectionFixtureTest : public PatchTest {
protected:
    void SetUp() override {
        PatchTest::SetUp();
        WriteFile(User() / "Sel.xml", Wrap("Sel", c_selection_models));
        m_models = Library().Add("Sel", true, true);
        m_models->LoadBlocking();
        Reports();
    }

    CSelectionFixture& Selection() { return *m_engine->GetSelectionFixture(); }

    CFixture* AddModel(const std::string& label) {
        return Fixtures().Add(CPersonality(m_models, m_models->GetItem(label), nullptr), std::string(), -1, true);
    }

    // The small patch most cases use; its flat list is
    // 0 Spot, 1 Bar, 2 Bar cell, 3 Bar cell, 4 Spot, 5 Bar, 6-8 Bar cells.
    void SmallPatch() {
        Add("Dim4");
        Add("Bar", "Two");
        Add("Dim4");
        Add("Bar", "Three");
        Reports();
    }
    std::vector<CFixtureSub*> Flat() {
        std::vector<CFixtureSub*> flat;
        for (unsigned i = 0; i < Fixtures().GetCountAll(); ++i) {
            flat.push_back(Fixtures().GetItemAll(i));
        }
        return flat;
    }
    std::vector<CFixtureSub*> Subs(const std::vector<int>& positions) {
        const std::vector<CFixtureSub*> flat = Flat();
        std::vector<CFixtureSub*> subs;
        for (int p : positions) {
            subs.push_back(flat.at(static_cast<size_t>(p)));
        }
        return subs;
    }
    // The selection as flat-list positions.
    std::vector<int> Selected() {
        std::vector<int> positions;
        for (CFixtureSub* sub : Selection().GetList()) {
            positions.push_back(Fixtures().IndexOfAll(sub));
        }
        return positions;
    }
    std::vector<unsigned> SelectionCodes() { return Codes(Reports(), TCmdRecepient::SelectionFixture); }
    std::vector<CCmdItem> Command(TCmdCommand command, const CArg& argument = CArg(), int index = -1) {
        CCmdItem item(TCmdRecepient::SelectionFixture, command);
        item.SetIndex(index);
        item.SetArgument1(argument);
        Selection().Receive(item);
        return Reports();
    }

    CPersManufacturer* m_models = nullptr;
};

TEST_F(SelectionFixtureTest, AddingKeepsOrderAndRefusesNullAndDuplicates) {
    SmallPatch();
    const std::vector<CFixtureSub*> flat = Flat();
    Selection().Add(flat[4]);
    Selection().Add(flat[2]);
    EXPECT_EQ(SelectionCodes(), (std::vector<unsigned>{3, 3}));
    Selection().Add(flat[4]);
    Selection().Add(nullptr);
    EXPECT_TRUE(SelectionCodes().empty());
    EXPECT_EQ(Selected(), (std::vector<int>{4, 2}));
    EXPECT_TRUE(Selection().IsSelected(flat[2]));
    EXPECT_FALSE(Selection().IsSelected(flat[3]));
    EXPECT_FALSE(Selection().IsSelected(nullptr));
    EXPECT_EQ(Selection().IndexOfFixtureSub(flat[2]), 1);
    EXPECT_EQ(Selection().IndexOfFixtureSub(flat[3]), -1);
    EXPECT_EQ(Selection().GetItem(2), nullptr);
    EXPECT_EQ(Selection().IndexOf(Selection().GetItem(1)), 1);
    EXPECT_EQ(Selection().GetItem(1)->GetIndex(), 1);

    // A list naming a sub twice, one already selected, or null, adds each
    // once and reports once, also when it adds nothing.
    Selection().Add(std::vector<CFixtureSub*>{flat[0], nullptr, flat[4], flat[0], flat[8]});
    EXPECT_EQ(Selected(), (std::vector<int>{4, 2, 0, 8}));
    EXPECT_EQ(SelectionCodes(), (std::vector<unsigned>{3}));
    Selection().Add(std::vector<CFixtureSub*>{});
    EXPECT_EQ(SelectionCodes(), (std::vector<unsigned>{3}));

    // Toggle removes what is selected and adds what is not.
    Selection().Toggle(flat[2]);
    Selection().Toggle(flat[1]);
    EXPECT_EQ(Selected(), (std::vector<int>{4, 0, 8, 1}));
}

TEST_F(SelectionFixtureTest, TheItemLimitHoldsForAddingButNotForAll) {
    for (unsigned u = c_universes; u < 8; ++u) {
        Universes().Add(false);
    }
    for (unsigned i = 0; i < 512; ++i) {
        ASSERT_NE(AddModel("Strip"), nullptr) << i;
    }
    const std::vector<CFixtureSub*> flat = Flat();
    ASSERT_EQ(flat.size(), 4096u);

    // All takes the whole flat list, over the limit.
    Selection().All();
    EXPECT_EQ(Selection().GetCount(), 4096u);
    Selection().Remove(flat[0]);
    Selection().Add(flat[0]);
    EXPECT_FALSE(Selection().IsSelected(flat[0]));

    // Below the limit one more fits; a list stops where the limit is met.
    Selection().ClearRange(3498);
    Selection().Add(flat[4000]);
    EXPECT_EQ(Selection().GetCount(), 3499u);
    EXPECT_TRUE(Selection().IsSelected(flat[4000]));
    Selection().ClearRange(3490);
    Reports();
    Selection().Add(std::vector<CFixtureSub*>(flat.begin() + 3800, flat.end()));
    EXPECT_EQ(Selection().GetCount(), CSelectionFixture::c_max_items);
    EXPECT_TRUE(Selection().IsSelected(flat[3809]));
    EXPECT_FALSE(Selection().IsSelected(flat[3810]));
    EXPECT_EQ(SelectionCodes(), (std::vector<unsigned>{3}));
}

TEST_F(SelectionFixtureTest, SetWithTheCurrentListChangesNothing) {
    SmallPatch();
    Selection().Set(Subs({1, 3}));
    EXPECT_EQ(SelectionCodes(), (std::vector<unsigned>{3}));
    Selection().Set(Subs({1, 3}));
    EXPECT_TRUE(Reports().empty());
    Selection().Set(Subs({3, 1}));
    EXPECT_EQ(Selected(), (std::vector<int>{3, 1}));
    EXPECT_EQ(SelectionCodes(), (std::vector<unsigned>{3, 3}));

    // Fixtures are taken as their own subs; null selects nothing.
    Selection().Set(std::vector<CFixture*>{Fixtures().GetItem(2u), Fixtures().GetItem(0u)});
    EXPECT_EQ(Selected(), (std::vector<int>{4, 0}));
    Selection().Set(static_cast<CFixtureSub*>(nullptr));
    EXPECT_EQ(Selection().GetCount(), 0u);
}

TEST_F(SelectionFixtureTest, WholePatchSelections) {
    SmallPatch();
    CMatrixLayer* layer = AddLayer("Layer A");
    Reports();
    // The layer is first in both numberings and brings no cells.
    const std::vector<CFixtureSub*> flat = Flat();
    ASSERT_EQ(flat.front(), layer);

    Selection().All();
    EXPECT_EQ(Selection().GetList(), flat);
    EXPECT_EQ(SelectionCodes(), (std::vector<unsigned>{3}));
    Selection().AllFixtures();
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 5, 6}));
    Selection().AllSubs();
    EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 7, 8, 9}));
    Selection().First();
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
    Selection().Last();
    EXPECT_EQ(Selected(), (std::vector<int>{6}));
    Selection().SetSubs(Fixtures().GetItem(4u));
    EXPECT_EQ(Selected(), (std::vector<int>{7, 8, 9}));
    // A fixture without cells leaves nothing; null leaves all as it was.
    Selection().SetSubs(nullptr);
    EXPECT_EQ(Selected(), (std::vector<int>{7, 8, 9}));
    Selection().SetSubs(Fixtures().GetItem(1u));
    EXPECT_EQ(Selection().GetCount(), 0u);
}

TEST_F(SelectionFixtureTest, AnEmptyPatchGivesNothingToStepOrSelect) {
    Selection().Next();
    Selection().Previous();
    Selection().NextFixture();
    Selection().PreviousFixture();
    Selection().First();
    Selection().Last();
    Selection().All();
    EXPECT_EQ(Selection().GetCount(), 0u);
}

struct SStepCase {
    const char* name;
    std::vector<int> before;
    void (CSelectionFixture::*step)();
    std::vector<int> after;
};

class SelectionStep : public SelectionFixtureTest, public ::testing::WithParamInterface<SStepCase> {};

TEST_P(SelectionStep, SelectsTheCandidate) {
    SmallPatch();
    Selection().Set(Subs(GetParam().before));
    (Selection().*GetParam().step)();
    EXPECT_EQ(Selected(), GetParam().after);
}

// Flat list: 0 Spot, 1 Bar, 2-3 its cells, 4 Spot, 5 Bar, 6-8 its cells;
// patch list: 0, 1, 4, 5.
INSTANTIATE_TEST_SUITE_P(
    Steps, SelectionStep,
    ::testing::Values(SStepCase{"NextOfNothing", {}, &CSelectionFixture::Next, {0}},
                      SStepCase{"NextOfACell", {2}, &CSelectionFixture::Next, {3}},
                      SStepCase{"NextOfTheLast", {8}, &CSelectionFixture::Next, {0}},
                      SStepCase{"NextOfSeveral", {3, 1, 6}, &CSelectionFixture::Next, {3}},
                      SStepCase{"PreviousOfNothing", {}, &CSelectionFixture::Previous, {8}},
                      SStepCase{"PreviousOfTheFirst", {0}, &CSelectionFixture::Previous, {8}},
                      SStepCase{"PreviousOfACell", {3}, &CSelectionFixture::Previous, {2}},
                      SStepCase{"PreviousOfSeveral", {3, 1, 6}, &CSelectionFixture::Previous, {6}},
                      SStepCase{"NextFixtureOfNothing", {}, &CSelectionFixture::NextFixture, {0}},
                      SStepCase{"NextFixtureOfAFixture", {1}, &CSelectionFixture::NextFixture, {4}},
                      SStepCase{"NextFixtureOfTheLast", {5}, &CSelectionFixture::NextFixture, {0}},
                      SStepCase{"NextFixtureOfACell", {2}, &CSelectionFixture::NextFixture, {2}},
                      SStepCase{"NextFixtureOfSeveral", {3, 4, 1}, &CSelectionFixture::NextFixture, {4}},
                      SStepCase{"NextFixtureOfCellsOnly", {3, 6}, &CSelectionFixture::NextFixture, {3, 6}},
                      SStepCase{"PreviousFixtureOfNothing", {}, &CSelectionFixture::PreviousFixture, {5}},
                      SStepCase{"PreviousFixtureOfTheFirst", {0}, &CSelectionFixture::PreviousFixture, {5}},
                      SStepCase{"PreviousFixtureOfAFixture", {4}, &CSelectionFixture::PreviousFixture, {1}},
                      SStepCase{"PreviousFixtureOfACell", {7}, &CSelectionFixture::PreviousFixture, {7}},
                      SStepCase{"PreviousFixtureOfSeveral", {4, 1, 3}, &CSelectionFixture::PreviousFixture, {1}},
                      SStepCase{"PreviousFixtureOfCellsOnly", {3, 6}, &CSelectionFixture::PreviousFixture, {3, 6}}),
    [](const ::testing::TestParamInfo<SStepCase>& info) { return std::string(info.param.name); });

TEST_F(SelectionFixtureTest, OddAndEvenKeepEveryOtherSub) {
    SmallPatch();
    Selection().Set(Subs({1, 3, 5, 7, 0}));
    Selection().Odd();
    EXPECT_EQ(Selected(), (std::vector<int>{1, 5, 0}));
    Selection().Set(Subs({1, 3, 5, 7, 0}));
    Selection().Even();
    EXPECT_EQ(Selected(), (std::vector<int>{3, 7}));

    Selection().Set(Subs({4}));
    Reports();
    Selection().Odd();
    EXPECT_TRUE(SelectionCodes().empty());
    EXPECT_EQ(Selected(), (std::vector<int>{4}));
    Selection().Even();
    EXPECT_EQ(Selection().GetCount(), 0u);
}

TEST_F(SelectionFixtureTest, ClearRangeKeepsTheItemsBeforeTheFirst) {
    SmallPatch();
    const unsigned c_two_to_the_31 = 2147483648u;
    struct SCase {
        int first;
        bool by_command;
        unsigned command_value;
        std::vector<int> after;
    };
    const SCase cases[] = {
        {2, false, 0, {0, 1}},          {0, false, 0, {}},       {-1, false, 0, {}},
        {7, false, 0, {0, 1, 2, 3, 4}}, {0, true, 3, {0, 1, 2}}, {0, true, c_two_to_the_31, {}},
        {0, true, 4294967295u, {}},
    };
    for (const SCase& c : cases) {
        Selection().Set(Subs({0, 1, 2, 3, 4}));
        Reports();
        if (c.by_command) {
            Command(TCmdCommand::ccClearRange, CArg(c.command_value));
        } else {
            Selection().ClearRange(c.first);
        }
        EXPECT_EQ(Selected(), c.after) << c.first << " " << c.command_value;
    }
    // Beyond the count nothing goes, yet the change is reported.
    Selection().Set(Subs({0, 1}));
    Reports();
    Selection().ClearRange(5);
    EXPECT_EQ(SelectionCodes(), (std::vector<unsigned>{3}));
    // Without items nothing is reported.
    Selection().Clear();
    Reports();
    Selection().ClearRange(0);
    EXPECT_TRUE(SelectionCodes().empty());
}

TEST_F(SelectionFixtureTest, ClearSubsAndToggleSubs) {
    SmallPatch();
    Selection().Set(Subs({5, 6, 0, 7, 8}));
    Selection().ClearSubs();
    EXPECT_EQ(Selected(), (std::vector<int>{5, 0}));

    CFixture* bar = Fixtures().GetItem(3u);
    // Its first cell is not selected: the fixture goes, the cells come.
    Selection().Set(Subs({5, 7}));
    Selection().ToggleSubs(bar);
    EXPECT_EQ(Selected(), (std::vector<int>{7, 6, 8}));
    // Its first cell is selected: the fixture and every cell go.
    Selection().Set(Subs({0, 5, 6}));
    Selection().ToggleSubs(bar);
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
    // Without cells only the fixture goes.
    Selection().Set(Subs({0, 4}));
    Selection().ToggleSubs(Fixtures().GetItem(0u));
    EXPECT_EQ(Selected(), (std::vector<int>{4}));
    Selection().ToggleSubs(nullptr);
    EXPECT_EQ(Selected(), (std::vector<int>{4}));
}

TEST_F(SelectionFixtureTest, EnabledAttributesAndCustomLabels) {
    CFixture* rgb = AddModel("Rgb");
    CFixture* rain = AddModel("Rain");
    CFixture* spot = Add("Dim4");
    Reports();

    for (TAttribute attribute : {atDimmer, atIntensityFx, atColourRgb, atCustom1, atPosition}) {
        EXPECT_FALSE(Selection().GetEnabled(attribute, rtRed)) << attribute;
    }
    EXPECT_EQ(Selection().GetCustomLabel(atCustom3), "CUS3");
    EXPECT_EQ(Selection().GetCustomLabel(atCustom8), "CUS8");
    EXPECT_EQ(Selection().GetCustomLabel(atDimmer), "");

    Selection().Set(rgb);
    EXPECT_TRUE(Selection().GetEnabled(atColourRgb, rtRed));
    EXPECT_FALSE(Selection().GetEnabled(atColourRgb, rtGreen));
    EXPECT_TRUE(Selection().GetEnabled(atCustom2, rtRed));
    EXPECT_FALSE(Selection().GetEnabled(atDimmer, rtRed));
    EXPECT_FALSE(Selection().GetEnabled(atIntensityFx, rtRed));
    rgb->SetVirtualDimmer(true, true);
    EXPECT_TRUE(Selection().GetEnabled(atDimmer, rtRed));
    EXPECT_TRUE(Selection().GetEnabled(atIntensityFx, rtRed));
    EXPECT_EQ(Selection().GetCustomLabel(atCustom1), "Wind");
    // A wheel without a label keeps the default.
    EXPECT_EQ(Selection().GetCustomLabel(atCustom2), "CUS2");
    EXPECT_EQ(Selection().GetCustomLabel(atCustom3), "CUS3");

    // The first direct item with such a wheel ends the walk.
    Selection().Set(std::vector<CFixture*>{spot, rain, rgb});
    EXPECT_EQ(Selection().GetCustomLabel(atCustom1), "Rain");
    EXPECT_EQ(Selection().GetCustomLabel(atCustom2), "CUS2");
    EXPECT_TRUE(Selection().GetEnabled(atDimmer, rtRed));
    EXPECT_TRUE(Selection().GetEnabled(atColourRgb, rtRed));
}

TEST_F(SelectionFixtureTest, HighlightFollowsEveryChangeAndWiggleOnlyItsFlag) {
    CFixture* first = AddModel("Mover");
    CFixture* second = AddModel("Mover");
    Reports();
    const auto highlighted = [](const CFixture* f) { return f->GetUnitDimmer()->GetHighlight(); };
    const auto wiggling = [](const CFixture* f) { return f->GetUnitPosition()->GetWiggle(); };

    Selection().Set(first);
    EXPECT_FALSE(highlighted(first));
    Selection().SetHighlight(true);
    EXPECT_TRUE(highlighted(first));
    EXPECT_FALSE(highlighted(second));
    Selection().Add(second);
    EXPECT_TRUE(highlighted(second));
    Selection().Remove(first);
    EXPECT_FALSE(highlighted(first));
    Selection().SetHighlight(false);
    EXPECT_FALSE(highlighted(second));

    Selection().Set(first);
    Selection().SetWiggleDown(true);
    EXPECT_TRUE(wiggling(first));
    EXPECT_FALSE(wiggling(second));
    // A deselected sub keeps wiggling until the flag changes.
    Selection().Set(second);
    EXPECT_TRUE(wiggling(first));
    EXPECT_FALSE(wiggling(second));
    Selection().SetWiggleDown(false);
    EXPECT_FALSE(wiggling(first));
    EXPECT_FALSE(wiggling(second));
}

TEST_F(SelectionFixtureTest, EveryReportRefreshesTheGridAndTheWheels) {
    SmallPatch();
    // The patch was made quietly: the grid shows it from its next redraw.
    m_engine->GetDashboardFixture()->UpdateBlocks();
    Reports();
    CDashboardProgrammer& wheels = *m_engine->GetDashboardProgrammer();
    wheels.OnClock(0.0f);
    Reports();
    Selection().Set(Subs({0}));
    Selection().Add(Subs({1})[0]);
    // The wheels follow at the dashboard's next clock: they now show the
    // first selected sub's personality.
    EXPECT_TRUE(wheels.GetProgrammerDirty());
    const std::vector<CCmdItem> changes = Reports();
    wheels.OnClock(0.0f);
    EXPECT_EQ(Reports(TCmdRecepient::DashboardProgWheel, TCmdCommand::ccGetPersonality).size(),
              CDashboardProgrammer::c_wheels);
    // The fixture grid lights the blocks of the selected fixtures; a cell
    // has no block of its own.
    EXPECT_EQ(Codes(changes, TCmdRecepient::DashboardFixture),
              (std::vector<unsigned>{ncButtonOnBase + 0, ncButtonOnBase + 1}));
    Selection().Add(Subs({2})[0]);
    EXPECT_TRUE(Codes(Reports(), TCmdRecepient::DashboardFixture).empty());
}

TEST_F(SelectionFixtureTest, CommandsOfTheSelection) {
    SmallPatch();
    const std::vector<CFixtureSub*> flat = Flat();
    const std::string bar = flat[5]->GetLabel();
    const std::string cell = flat[6]->GetLabel();

    Command(TCmdCommand::Add, CArg(cell));
    Command(TCmdCommand::Add, CArg(bar));
    Command(TCmdCommand::Add, CArg("nobody"));
    Command(TCmdCommand::Add, CArg(""));
    EXPECT_EQ(Selected(), (std::vector<int>{6, 5}));

    CCmdItem ask(TCmdRecepient::SelectionFixture, TCmdCommand::GetCount);
    ask.SetArgument2(CArg(7u));
    Selection().Receive(ask);
    const std::vector<CCmdItem> replies = Reports();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetCommand(), TCmdCommand::GetCount);
    EXPECT_EQ(replies[0].GetArgument1().GetUnsigned(), 2u);
    EXPECT_EQ(replies[0].GetArgument2().GetType(), CArg().GetType());

    Command(TCmdCommand::Remove, CArg(cell));
    EXPECT_EQ(Selected(), (std::vector<int>{5}));
    Command(TCmdCommand::Toggle, CArg(cell));
    Command(TCmdCommand::Toggle, CArg(bar));
    EXPECT_EQ(Selected(), (std::vector<int>{6}));
    Command(TCmdCommand::Set, CArg(flat[0]->GetLabel()));
    EXPECT_EQ(Selected(), (std::vector<int>{0}));

    // Positions in the patch list.
    Command(TCmdCommand::ccSetSubs, CArg(), 1);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3}));
    Command(TCmdCommand::ccToggleSubs, CArg(), 3);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 6, 7, 8}));
    for (int out_of_range : {-1, 4, 1000}) {
        Command(TCmdCommand::ccSetSubs, CArg(), out_of_range);
        Command(TCmdCommand::ccToggleSubs, CArg(), out_of_range);
    }
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 6, 7, 8}));
    Command(TCmdCommand::ccClearSubs);
    EXPECT_EQ(Selection().GetCount(), 0u);

    struct SCase {
        TCmdCommand command;
        std::vector<int> before;
        std::vector<int> after;
    };
    const SCase cases[] = {
        {TCmdCommand::All, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {TCmdCommand::AllFixtures, {}, {0, 1, 4, 5}},
        {TCmdCommand::AllSubs, {}, {2, 3, 6, 7, 8}},
        {TCmdCommand::Next, {2}, {3}},
        {TCmdCommand::Previous, {2}, {1}},
        {TCmdCommand::ccPreviousFixture, {4}, {1}},
        {TCmdCommand::ccNextFixture, {4}, {5}},
        {TCmdCommand::Clear, {4, 5}, {}},
        {TCmdCommand::Unset, {4, 5}, {4, 5}},
    };
    for (const SCase& c : cases) {
        Selection().Set(Subs(c.before));
        Command(c.command);
        EXPECT_EQ(Selected(), c.after) << static_cast<int>(c.command);
    }
}

TEST_F(SelectionFixtureTest, ItemsAnswerLabelAndDigest) {
    SmallPatch();
    const std::vector<CFixtureSub*> flat = Flat();
    Selection().Set(Subs({6, 0}));
    Reports();

    CCmdItem ask(TCmdRecepient::SelectionFixtureItem, TCmdCommand::GetLabel);
    ask.SetIndex(0);
    Selection().Receive(ask);
    ask.SetCommand(TCmdCommand::ccDigest);
    ask.SetIndex(1);
    Selection().Receive(ask);
    // No item there, or a command items do not take.
    ask.SetIndex(2);
    Selection().Receive(ask);
    ask.SetIndex(0);
    ask.SetCommand(TCmdCommand::Clear);
    Selection().Receive(ask);
    const std::vector<CCmdItem> replies = Reports();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].GetRecepient(), TCmdRecepient::SelectionFixtureItem);
    EXPECT_EQ(replies[0].GetIndex(), 0);
    EXPECT_EQ(replies[0].GetArgument1().GetString(), flat[6]->GetLabel());
    CHash label;
    label.Input(flat[0]->GetLabel());
    const CDigest item_digest = label.Get();
    EXPECT_EQ(replies[1].GetIndex(), 1);
    EXPECT_EQ(replies[1].GetArgument1(), CArg(item_digest));

    // The selection's digest is that of its items in order.
    CHash expected;
    expected.Input(Selection().GetItem(0)->GetDigest());
    expected.Input(item_digest);
    EXPECT_EQ(Selection().GetDigest(), expected.Get());
    Selection().Set(Subs({0, 6}));
    EXPECT_NE(Selection().GetDigest(), expected.Get());
    // A relabelled fixture's code 96 renews its item's digest.
    const CDigest before = Selection().GetDigest();
    Fixtures().GetItem(0u)->SetLabel("Renamed", true);
    Fixtures().GetItem(0u)->Notify(ncClass);
    CHash renamed;
    renamed.Input(std::string("Renamed"));
    EXPECT_EQ(Selection().GetItem(0)->GetDigest(), renamed.Get());
    EXPECT_NE(Selection().GetDigest(), before);
}

TEST_F(SelectionFixtureTest, PatchChangesReachTheSelection) {
    SmallPatch();
    Selection().Set(Subs({0, 5, 6, 8, 4}));
    Reports();

    // A fixture's code 96 refreshes its direct item.
    Fixtures().GetItem(3u)->Notify(ncClass);
    std::vector<CCmdItem> items;
    for (const CCmdItem& item : Reports()) {
        if (item.GetRecepient() == TCmdRecepient::SelectionFixtureItem) {
            items.push_back(item);
        }
    }
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetIndex(), 1);
    EXPECT_EQ(items[0].GetArgument1().GetUnsigned(), 1100u);

    // A deleted fixture leaves with its cells.
    Fixtures().Remove(Fixtures().GetItem(3u));
    EXPECT_EQ(Selected(), (std::vector<int>{0, 4}));

    // The patch about to be emptied clears the selection.
    Fixtures().Notify(ncClear);
    EXPECT_EQ(Selection().GetCount(), 0u);
    Selection().All();
    Fixtures().Clear();
    EXPECT_EQ(Selection().GetCount(), 0u);
}

// Groups feed the selection through the engine root's reaction to code 38.
class SelectionFixtureGroupsTest : public SelectionFixtureTest {
protected:
    CGroupManager& Groups() { return *m_engine->GetGroupManager(); }
    CGroup* Group(unsigned slot, const std::vector<int>& positions) {
        CGroup* group = Groups().GetItem(slot);
        group->Set(Subs(positions));
        Reports();
        return group;
    }
    std::vector<unsigned> SelectedGroups() {
        std::vector<unsigned> slots;
        for (unsigned i = 0; i < Groups().GetCount(); ++i) {
            if (Groups().GetItem(i)->GetSelected()) {
                slots.push_back(i);
            }
        }
        return slots;
    }
};

TEST_F(SelectionFixtureGroupsTest, SelectedGroupsFollowTheDirectItemsOnce) {
    SmallPatch();
    const std::vector<CFixtureSub*> flat = Flat();
    CGroup* first = Group(2, {1, 2, 3});
    CGroup* second = Group(7, {3, 4, 0});
    second->Add("Nobody", 0, true);
    Selection().Set(Subs({4, 6}));
    Reports();

    first->SetSelected(true);
    EXPECT_EQ(Selected(), (std::vector<int>{4, 6, 1, 2, 3}));
    EXPECT_EQ(SelectionCodes(), (std::vector<unsigned>{3}));
    // A direct item that a group brings stops being direct; the unresolved
    // member is left out.
    second->SetSelected(true);
    EXPECT_EQ(Selected(), (std::vector<int>{6, 1, 2, 3, 4, 0}));
    EXPECT_TRUE(Selection().IsSelectedGroup(flat[4]));
    EXPECT_FALSE(Selection().IsSelectedGroup(flat[6]));
    EXPECT_TRUE(Selection().IsSelected(flat[0]));
    EXPECT_EQ(Selection().IndexOfFixtureSub(flat[4]), 4);
    first->SetSelected(false);
    EXPECT_EQ(Selected(), (std::vector<int>{6, 3, 4, 0}));
    EXPECT_FALSE(Selection().IsSelected(flat[1]));

    // Group items enter neither the digest nor the custom labels, and
    // ClearSubs leaves them and the group selection alone.
    CHash direct;
    direct.Input(Selection().GetItem(0)->GetDigest());
    EXPECT_EQ(Selection().GetDigest(), direct.Get());
    Selection().ClearSubs();
    EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 0}));
    EXPECT_EQ(SelectedGroups(), (std::vector<unsigned>{7}));
    EXPECT_EQ(Selection().GetCustomLabel(atCustom3), "CUS3");
}

TEST_F(SelectionFixtureGroupsTest, DirectChangesEndTheGroupSelectionFirst) {
    SmallPatch();
    const std::vector<CFixtureSub*> flat = Flat();
    CGroup* group = Group(4, {5, 6});
    struct SCase {
        const char* name;
        std::function<void()> change;
        std::vector<int> after;
    };
    const SCase cases[] = {
        {"add", [&] { Selection().Add(flat[0]); }, {0}},
        {"refused add", [&] { Selection().Add(nullptr); }, {}},
        {"unknown label", [&] { Command(TCmdCommand::Toggle, CArg("nobody")); }, {}},
        {"next", [&] { Selection().Next(); }, {0}},
        {"previous", [&] { Selection().Previous(); }, {8}},
        {"next fixture", [&] { Selection().NextFixture(); }, {0}},
        {"odd", [&] { Selection().Odd(); }, {}},
        {"even", [&] { Selection().Even(); }, {}},
        {"clear range", [&] { Selection().ClearRange(0); }, {}},
        {"set", [&] { Selection().Set(flat[1]); }, {1}},
        {"set list", [&] { Selection().Set(Subs({6})); }, {6}},
    };
    for (const SCase& c : cases) {
        Selection().Clear();
        group->SetSelected(true);
        ASSERT_EQ(Selected(), (std::vector<int>{5, 6}));
        c.change();
        EXPECT_EQ(Selected(), c.after) << c.name;
        EXPECT_TRUE(SelectedGroups().empty()) << c.name;
    }
    // Setting exactly the current list keeps the groups.
    group->SetSelected(true);
    Selection().Set(Subs({5, 6}));
    EXPECT_EQ(SelectedGroups(), (std::vector<unsigned>{4}));
}

TEST_F(SelectionFixtureGroupsTest, RemovingASubSelectedThroughAGroup) {
    SmallPatch();
    const std::vector<CFixtureSub*> flat = Flat();
    CGroup* lone = Group(1, {7});
    CGroup* holder = Group(3, {1, 2, 3});
    CGroup* other = Group(5, {6, 8});
    Selection().Set(Subs({0}));
    lone->SetSelected(true);
    holder->SetSelected(true);
    other->SetSelected(true);
    ASSERT_EQ(Selected(), (std::vector<int>{0, 7, 1, 2, 3, 6, 8}));

    // The first selected group holding it, with other members, turns them
    // into direct items; every other group leaves.
    Selection().Remove(flat[2]);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(SelectedGroups().empty());

    // A group holding nothing else just ends.
    Selection().Set(Subs({0}));
    lone->SetSelected(true);
    other->SetSelected(true);
    Selection().Remove(flat[7]);
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
    EXPECT_TRUE(SelectedGroups().empty());
}

TEST_F(SelectionFixtureGroupsTest, ADeletedFixtureLeavesTheGroupSelection) {
    SmallPatch();
    CGroup* group = Group(0, {5, 6, 0});
    group->SetSelected(true);
    ASSERT_EQ(Selection().GetCount(), 3u);
    // The groups let go of it first, so no group holds it any more when the
    // selection removes it: the group selection simply ends.
    Fixtures().Remove(Fixtures().GetItem(3u));
    EXPECT_EQ(Selection().GetCount(), 0u);
    EXPECT_TRUE(SelectedGroups().empty());
    // The group kept its members by label.
    EXPECT_EQ(group->GetCount(), 3u);
}
