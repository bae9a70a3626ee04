/*
 * Runs action tasks against a live engine and checks what they do to the selection, groups,
 * palettes, patterns, universes, programmer and playbacks. ShowObjectTask patches a small show,
 * and its Task helper adds a task to one action and sets feature, function and identifier in that
 * order. Most tests then fire OnEvent and read the effect from the engine object. Several tables
 * run on shared state, so a row can start from what the row before it left. ShowObjectPattern adds
 * a matrix page for the tests of pattern parameters.
 */
#include "engine/action/ActionTaskGroup.h"
#include "engine/action/ActionTaskPalette.h"
#include "engine/action/ActionTaskPattern.h"
#include "engine/action/ActionTaskProgrammer.h"
#include "engine/action/ActionTaskSelection.h"
#include "engine/action/ActionTaskUniverse.h"

#include "engine/action/Action.h"
#include "engine/action/Actionlist.h"
#include "engine/core/PlaybackTestSupport.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/matrix/PatternParameter.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"

#include "base/Colour8.h"
#include "base/Coordinate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

namespace action_task_show_object_test {

// A matrix layer, a bar with two cells and two dimmers, in that patch
// order after the wash of the playback show; one fader and one button bank;
// a UDP list's action for the tasks.
class ShowObjectTask : public PlaybackShow {
protected:
    // The base set-up comes first because the fixtures join the show it prepares. Later rows name
    // the layer by the literal number 1, so a change to the patch here also touches those tables.
    void SetUp() override {
        PlaybackShow::SetUp();
        m_layer = AddLayer("Layer");
        m_bar = Add("Bar", "Two");
        m_bar->SetAddress(Address(0, 30), true);
        m_dim1 = AddAt("Dim1", 0, 40);
        m_dim2 = AddAt("Dim1", 0, 41);
        m_action = Actions().Add(asUdp, -1, true)->Add();
        // The result is thrown away: reading empties the reports that patching caused, so that a
        // test counts just its own.
        Reports();
    }

    CSelectionFixture& Selection() { return *m_engine->GetSelectionFixture(); }
    CProgrammer& Programmer() { return *m_engine->GetProgrammer(); }
    CPaletteManager& Palettes() { return *m_engine->GetPaletteManager(); }
    CGroupManager& Groups() { return *m_engine->GetGroupManager(); }
    CPatternManager& Patterns() { return *m_engine->GetPatternManager(); }

    // T must be the class that the type creates, since the task is used right after the cast. The
    // feature goes in before the function because it decides which functions are on offer, and a
    // function that is not offered is replaced.
    template <class T>
    T* Task(TActionTaskType type, TActionTaskFeature feature, TActionTaskFunction function,
            const CArg& identifier = CArg(0u)) {
        auto* task = dynamic_cast<T*>(m_action->Add(type));
        // An ASSERT cannot stand here: it returns void, and this helper returns a pointer.
        EXPECT_NE(task, nullptr);
        task->SetFeature(feature);
        task->SetFunction(function);
        task->SetIdentifier(identifier);
        return task;
    }
    // The list keeps its order, so comparing it with a vector checks the order of the selected
    // fixtures as well as their presence.
    std::vector<CFixtureSub*> Selected() { return Selection().GetList(); }

    CFixture* m_layer = nullptr;
    CFixture* m_bar = nullptr;
    CFixture* m_dim1 = nullptr;
    CFixture* m_dim2 = nullptr;
    CAction* m_action = nullptr;
};

// Feature and function together decide the kinds. A palette's intensity takes a Float with Set,
// but with Control both kinds are Unknown because the value arrives with the event. A pattern's
// Bool keeps its second parameter with Toggle, since Toggle writes that value too.
TEST_F(ShowObjectTask, EveryTypeGivesItsParametersTheirKinds) {
    struct SRow {
        TActionTaskType type;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        TArgumentType first;
        TArgumentType second;
    };
    const SRow rows[] = {
        {attPalette, atfeIntensity, atfuSet, arFloat, arUnknown},
        {attPalette, atfePosition, atfuSet, arCoordinate, arUnknown},
        {attPalette, atfeColourRgb, atfuSet, arColour, arUnknown},
        {attPalette, atfeColourCmy, atfuSet, arColour, arUnknown},
        {attPalette, atfeColourWheel1, atfuSet, arColour, arUnknown},
        {attPalette, atfeIntensity, atfuControl, arUnknown, arUnknown},
        {attPalette, atfeSelect, atfuSet, arUnknown, arUnknown},
        {attGroup, atfeSelect, atfuSet, arBool, arUnknown},
        {attGroup, atfeActivate, atfuControl, arUnknown, arUnknown},
        {attSelection, atfeSelect, atfuSet, arString, arBool},
        {attSelection, atfeSelect, atfuToggle, arString, arUnknown},
        {attSelection, atfeSelect, atfuControl, arString, arUnknown},
        {attSelection, atfeNext, atfuNone, arUnknown, arUnknown},
        {attPattern, atfeParameterBool, atfuSet, arString, arBool},
        {attPattern, atfeParameterBool, atfuToggle, arString, arBool},
        {attPattern, atfeParameterBool, atfuControl, arString, arUnknown},
        {attPattern, atfeParameterString, atfuSet, arString, arString},
        {attPattern, atfeParameterString, atfuControl, arString, arString},
        {attUniverse, atfeMaster, atfuSet, arBool, arUnknown},
        {attUniverse, atfeArtNetEnabled, atfuToggle, arUnknown, arUnknown},
        {attUniverse, atfeMaster, atfuControl, arUnknown, arUnknown},
        {attProgrammer, atfeClear, atfuSet, arUnknown, arUnknown},
    };
    for (const SRow& row : rows) {
        // A new task for each row, so that no kind is left over from an earlier one. The tasks
        // gather in one action, which stops taking them at CBaseAction::c_max_tasks; the table has
        // to stay within that.
        CActionTask* task = m_action->Add(row.type);
        task->SetFeature(row.feature);
        task->SetFunction(row.function);
        const std::string what =
            std::to_string(row.type) + "/" + std::to_string(row.feature) + "/" + std::to_string(row.function);
        // A feature or function that the type does not offer would be swapped for another. Reading
        // both back makes sure that the kinds below belong to the pair in the row.
        EXPECT_EQ(task->GetFeature(), row.feature) << what;
        EXPECT_EQ(task->GetFunction(), row.function) << what;
        EXPECT_EQ(task->GetParameter1().GetType(), row.first) << what;
        EXPECT_EQ(task->GetParameter2().GetType(), row.second) << what;
    }
}

// Outside input included: a text from UDP or OSC reaches parameter 1.
TEST_F(ShowObjectTask, SelectionParameterNamesAFixtureAndACellWithinThePatchRange) {
    // The stored text is the one the task writes back, in the form fixture.cell. Fixtures count
    // from 1; cell 0 stands for the fixture as a whole.
    struct SRow {
        std::string text;
        const char* stored;
        uint16_t fixture;
        uint16_t cell;
    };
    // The two numbers are judged apart. A fixture outside 1 to 512 becomes 1 and a cell outside 0
    // to 512 becomes 0: "600.1" gives 1.1 and "3.600" gives 3.0. Numbers too long for an integer
    // fall back the same way instead of wrapping round. What follows a second point is dropped, so
    // "1.2.3" is 1.2, and blanks before a number are skipped.
    const SRow rows[] = {
        {"5", "5.0", 5, 0},
        {"5.2", "5.2", 5, 2},
        {"0.3", "1.3", 1, 3},
        {"600.1", "1.1", 1, 1},
        {"3.600", "3.0", 3, 0},
        {"-2.1", "1.1", 1, 1},
        {"abc", "1.0", 1, 0},
        {"", "1.0", 1, 0},
        {"512.512", "512.512", 512, 512},
        {"513.513", "1.0", 1, 0},
        {"99999999999.1", "1.1", 1, 1},
        {"2.99999999999", "2.0", 2, 0},
        {"4.-1", "4.0", 4, 0},
        {".", "1.0", 1, 0},
        {"5.", "5.0", 5, 0},
        {".7", "1.7", 1, 7},
        {"1.2.3", "1.2", 1, 2},
        {" 7. 2", "7.2", 7, 2},
        {std::string(10000, '9'), "1.0", 1, 0},
        {"3" + std::string(10000, '0'), "1.0", 1, 0},
    };
    auto* task = Task<CActionTaskSelection>(attSelection, atfeSelect, atfuSet);
    for (const SRow& row : rows) {
        CArg parameter(row.text);
        task->SetParameter1(parameter);
        // Twenty characters are enough to name the row; the longest texts would flood the message
        // on a failure.
        const std::string what = row.text.substr(0, 20);
        EXPECT_EQ(task->GetParameter1().GetString(), row.stored) << what;
        EXPECT_EQ(task->GetParameter1().GetType(), arString) << what;
        EXPECT_EQ(task->GetFixture(), row.fixture) << what;
        EXPECT_EQ(task->GetSubFixture(), row.cell) << what;
    }
    // The kind stays: a Bool with a text keeps being a Bool.
    CArg flag(true);
    // SetString puts a text into the argument without changing its kind, and the task reads
    // fixture and cell from that text.
    flag.SetString("2.1");
    task->SetParameter1(flag);
    EXPECT_EQ(task->GetParameter1().GetType(), arBool);
    EXPECT_EQ(task->GetFixture(), 2u);
    EXPECT_EQ(task->GetSubFixture(), 1u);
}

// Patch numbering: 1 the wash, 2 the layer... as the fixture manager counts.
TEST_F(ShowObjectTask, SelectionSelectAddsRemovesOrTogglesOneFixtureOrCell) {
    // Wash, layer, bar and two dimmers. The row that names fixture 9 needs a patch shorter than
    // that.
    ASSERT_EQ(Fixtures().GetCount(), 5u);
    // IndexOf counts from 0, while the text in the parameter counts from 1.
    const unsigned bar = static_cast<unsigned>(Fixtures().IndexOf(m_bar)) + 1;
    const unsigned layer = static_cast<unsigned>(Fixtures().IndexOf(m_layer)) + 1;
    ASSERT_EQ(layer, 1u);
    CFixtureSub* cell2 = m_bar->GetItem(1u);
    ASSERT_NE(cell2, nullptr);
    struct SRow {
        TActionTaskFunction function;
        std::string parameter1;
        bool parameter2;
        CArg event;
        std::vector<CFixtureSub*> selected;
    };
    const std::string bar_text = std::to_string(bar);
    // One selection runs through the whole table, so each expected list is the outcome of the rows
    // so far. Removing the bar leaves its cell 2 selected: a fixture and its cells are separate
    // entries. With Control the event decides: 0.1 and 256 select, while 0, false, a text and NaN
    // do not. The bar is already out before the NaN row, which therefore shows that NaN adds
    // nothing.
    const SRow rows[] = {
        {atfuSet, bar_text, true, CArg(), {m_bar}},
        {atfuSet, bar_text + ".2", true, CArg(), {m_bar, cell2}},
        {atfuSet, bar_text, false, CArg(), {cell2}},
        // A cell the bar does not have, a fixture past the patch.
        {atfuSet, bar_text + ".3", true, CArg(), {cell2}},
        {atfuSet, "9", true, CArg(), {cell2}},
        {atfuToggle, bar_text + ".2", false, CArg(), {}},
        {atfuToggle, bar_text + ".2", false, CArg(), {cell2}},
        {atfuToggle, "1", false, CArg(), {cell2, m_layer}},
        {atfuControl, "1", false, CArg(0u), {cell2}},
        {atfuControl, bar_text, false, CArg(0.1f), {cell2, m_bar}},
        {atfuControl, bar_text, false, CArg(0.0f), {cell2}},
        {atfuControl, bar_text, false, CArg(256u), {cell2, m_bar}},
        {atfuControl, bar_text, false, CArg(false), {cell2}},
        {atfuControl, bar_text, false, CArg(true), {cell2, m_bar}},
        {atfuControl, bar_text, false, CArg(std::string("1")), {cell2}},
        {atfuControl, bar_text, false, CArg(std::numeric_limits<float>::quiet_NaN()), {cell2}},
    };
    auto* task = Task<CActionTaskSelection>(attSelection, atfeSelect, atfuSet);
    unsigned i = 0;
    for (const SRow& row : rows) {
        // The function goes first because changing it can give the parameters other kinds, which
        // would replace values set earlier.
        task->SetFunction(row.function);
        task->SetParameter1(CArg(row.parameter1));
        task->SetParameter2(CArg(row.parameter2));
        task->OnEvent(row.event, 0);
        EXPECT_EQ(Selected(), row.selected) << "row " << i;
        ++i;
    }
}

TEST_F(ShowObjectTask, SelectionStepsReachTheFixtureSelection) {
    auto* task = Task<CActionTaskSelection>(attSelection, atfeAll, atfuNone);
    task->OnEvent(CArg(), 0);
    // The selection holds CFixtureSub entries, so cells may count beside the fixtures; hence at
    // least, not exactly, the number of fixtures.
    const unsigned all = Selection().GetCount();
    EXPECT_GE(all, Fixtures().GetCount());
    // Offered without a meaning: nothing changes.
    for (TActionTaskFeature feature : {atfeOdd, atfeEven, atfeInvert}) {
        task->SetFeature(feature);
        // Without this check a feature that fell back to another one could leave the count as it
        // was and pass unnoticed.
        ASSERT_EQ(task->GetFeature(), feature);
        task->OnEvent(CArg(), 0);
        EXPECT_EQ(Selection().GetCount(), all) << feature;
    }
    task->SetFeature(atfeClear);
    task->OnEvent(CArg(), 0);
    EXPECT_EQ(Selection().GetCount(), 0u);
    // Next starts from an empty selection here and still picks one entry. The second event has to
    // move on to another, and Previous has to come back to the first.
    task->SetFeature(atfeNext);
    task->OnEvent(CArg(), 0);
    ASSERT_EQ(Selection().GetCount(), 1u);
    CFixtureSub* first = Selected().front();
    task->OnEvent(CArg(), 0);
    ASSERT_EQ(Selection().GetCount(), 1u);
    EXPECT_NE(Selected().front(), first);
    task->SetFeature(atfePrevious);
    task->OnEvent(CArg(), 0);
    EXPECT_EQ(Selected(), std::vector<CFixtureSub*>{first});
}

// Activate and Select differ in what happens to the rest of the selection. With true, Activate
// adds the members and Select puts them in place of what was there; with false, both take the
// members out and leave the others alone.
TEST_F(ShowObjectTask, GroupActivatesOrSelectsItsMembersByTheValueAsABool) {
    CGroup* group = Groups().GetItem(3u);
    ASSERT_NE(group, nullptr);
    group->Add(std::vector<CFixtureSub*>{m_dim1, m_dim2});
    struct SRow {
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg value;
        std::vector<CFixtureSub*> before;
        std::vector<CFixtureSub*> after;
    };
    // 256 has a low byte of 0 and so counts as false, although a selection task takes the same
    // event as true. The float 1.0 counts as false here too, so the selected member drops out.
    const SRow rows[] = {
        {atfeActivate, atfuSet, CArg(true), {m_bar}, {m_bar, m_dim1, m_dim2}},
        {atfeActivate, atfuSet, CArg(false), {m_bar, m_dim2}, {m_bar}},
        {atfeSelect, atfuSet, CArg(true), {m_bar}, {m_dim1, m_dim2}},
        {atfeSelect, atfuSet, CArg(false), {m_bar, m_dim1}, {m_bar}},
        {atfeSelect, atfuSet, CArg(false), {m_bar}, {m_bar}},
        // The event with Control: an Unsigned's low byte, an OSC float's
        // unsigned part.
        {atfeSelect, atfuControl, CArg(1u), {m_bar}, {m_dim1, m_dim2}},
        {atfeSelect, atfuControl, CArg(256u), {m_bar, m_dim1}, {m_bar}},
        {atfeActivate, atfuControl, CArg(true), {}, {m_dim1, m_dim2}},
        {atfeActivate, atfuControl, CArg(1.0f), {m_dim1}, {}},
    };
    auto* task = Task<CActionTaskGroup>(attGroup, atfeActivate, atfuSet, CArg(3u));
    ASSERT_EQ(task->GetGroup(), group);
    unsigned i = 0;
    for (const SRow& row : rows) {
        task->SetFeature(row.feature);
        task->SetFunction(row.function);
        if (row.function == atfuSet) {
            task->SetParameter1(row.value);
        }
        // The start is set afresh for each row, so unlike the selection table this one does not
        // depend on its order.
        Selection().Set(row.before);
        task->OnEvent(row.function == atfuControl ? row.value : CArg(), 0);
        EXPECT_EQ(Selected(), row.after) << "row " << i;
        ++i;
    }
    // The last row left the task on Activate with Control, so this true event would add the
    // dimmers if the identifier still led to a group.
    task->SetIdentifier(CArg(999u));
    EXPECT_EQ(task->GetGroup(), nullptr);
    Selection().Set(std::vector<CFixtureSub*>{m_bar});
    task->OnEvent(CArg(true), 0);
    EXPECT_EQ(Selected(), std::vector<CFixtureSub*>{m_bar});
}

TEST_F(ShowObjectTask, PaletteFeaturesSetTheirAttributeInEveryStream) {
    CPalette* palette = Palettes().GetItem(7u);
    ASSERT_NE(palette, nullptr);
    // The changes exist before the task runs, and 0.5 is no row's result, so a change that the
    // task left alone shows up. The second stream proves that the task does not stop at the first.
    for (CFixture* fixture : {m_dim1, m_dim2}) {
        CPaletteStream* stream = palette->Add(fixture->GetLabel(), -1, true);
        for (TAttribute attribute : {atDimmer, atPosition, atColourRgb, atColourCmy, atColour1}) {
            stream->Add(attribute, true)->SetArgument(CArg(0.5f));
        }
    }
    const CArg red(CColour8(uint8_t{255}, uint8_t{0}, uint8_t{0}));
    const CArg place(CCoordinate(0.25f, 0.75f));
    struct SRow {
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg value;
        TAttribute attribute;
        CArg stored;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN and both infinities are dropped: their rows expect the 0.75 stored by the Control row
    // above them, so they must stay behind it. The CMY row stores red just as it came, with no
    // conversion.
    const SRow rows[] = {
        {atfeIntensity, atfuSet, CArg(0.25f), atDimmer, CArg(0.25f)},
        {atfeIntensity, atfuControl, CArg(0.75f), atDimmer, CArg(0.75f)},
        {atfeIntensity, atfuControl, CArg(nan), atDimmer, CArg(0.75f)},
        {atfeIntensity, atfuControl, CArg(inf), atDimmer, CArg(0.75f)},
        {atfeIntensity, atfuControl, CArg(-inf), atDimmer, CArg(0.75f)},
        {atfePosition, atfuSet, place, atPosition, place},
        {atfeColourRgb, atfuSet, red, atColourRgb, red},
        {atfeColourCmy, atfuControl, red, atColourCmy, red},
        {atfeColourWheel1, atfuSet, red, atColour1, red},
    };
    auto* task = Task<CActionTaskPalette>(attPalette, atfeIntensity, atfuSet, CArg(7u));
    ASSERT_EQ(task->GetPalette(), palette);
    unsigned i = 0;
    for (const SRow& row : rows) {
        task->SetFeature(row.feature);
        task->SetFunction(row.function);
        if (row.function == atfuSet) {
            task->SetParameter1(row.value);
        }
        task->OnEvent(row.function == atfuControl ? row.value : CArg(), 0);
        for (unsigned s = 0; s < palette->GetCount(); ++s) {
            const CPaletteChange* change = palette->GetItem(s)->GetItemByAttribute(row.attribute);
            ASSERT_NE(change, nullptr);
            EXPECT_EQ(change->GetArgument(), row.stored) << "row " << i << " stream " << s;
        }
        ++i;
    }
}

// Both features select the palette's fixtures in place of the bar. Activate also writes the stored
// values to the programmer, which Select leaves empty.
TEST_F(ShowObjectTask, PaletteSelectAndActivateRecallTheFixturesAndTheValues) {
    CPalette* palette = Palettes().GetItem(2u);
    // The second dimmer goes in first, so that the palette's order differs from the order in which
    // the fixtures were patched and a list sorted by patch would fail below.
    for (CFixture* fixture : {m_dim2, m_dim1}) {
        palette->Add(fixture->GetLabel(), -1, true)->Add(atDimmer, true)->SetArgument(CArg(0.4f));
    }
    ASSERT_EQ(palette->GetListFixtures(), (std::vector<CFixtureSub*>{m_dim2, m_dim1}));
    Selection().Set(std::vector<CFixtureSub*>{m_bar});
    auto* task = Task<CActionTaskPalette>(attPalette, atfeSelect, atfuSet, CArg(2u));
    task->OnEvent(CArg(), 0);
    EXPECT_EQ(Selected(), (std::vector<CFixtureSub*>{m_dim2, m_dim1}));
    EXPECT_TRUE(Programmer().Empty());

    // The bar is selected again so that Activate has something to replace; otherwise the selection
    // would already match.
    Selection().Set(std::vector<CFixtureSub*>{m_bar});
    task->SetFeature(atfeActivate);
    task->OnEvent(CArg(), 0);
    EXPECT_EQ(Selected(), (std::vector<CFixtureSub*>{m_dim2, m_dim1}));
    for (CFixture* fixture : {m_dim1, m_dim2}) {
        const CProgrammerStream* stream = Programmer().GetItem(fixture);
        ASSERT_NE(stream, nullptr);
        ASSERT_NE(stream->GetItem(atDimmer), nullptr);
        EXPECT_FLOAT_EQ(static_cast<float>(stream->GetItem(atDimmer)->GetArgument()), 0.4f);
    }
    // The bar was selected when the event came, yet the values go to the palette's fixtures alone.
    EXPECT_EQ(Programmer().GetItem(m_bar), nullptr);

    task->SetIdentifier(CArg(300u));
    EXPECT_EQ(task->GetPalette(), nullptr);
    Selection().Set(std::vector<CFixtureSub*>{m_bar});
    task->OnEvent(CArg(), 0);
    EXPECT_EQ(Selected(), std::vector<CFixtureSub*>{m_bar});
}

// A pattern task finds its pattern by the index on the page and the parameter by its label. This
// set-up gives index 0 a Bool, index 1 a text and index 2 a path to write to.
class ShowObjectPattern : public ShowObjectTask {
protected:
    void SetUp() override {
        ShowObjectTask::SetUp();
        // Existing pages go first, so that the new page is the one the index refers to.
        Patterns().Clear();
        CPatternPage* page = Patterns().Add(-1, true, false);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use these pointers unchecked.
        ASSERT_NE(page, nullptr);
        page->Add(patGradientScan, true);
        page->Add(patTextStatic, true);
        page->Add(patMovie, true);
        ASSERT_EQ(page->GetCount(), 3u);
        m_bounce = page->GetItem(0u)->GetItem("Bounce");
        m_text = page->GetItem(1u)->GetItem("Text");
        m_path = page->GetItem(2u)->GetItem("Path");
        ASSERT_NE(m_bounce, nullptr);
        ASSERT_NE(m_text, nullptr);
        ASSERT_NE(m_path, nullptr);
    }
    CActionTaskPattern* PatternTask(TActionTaskFeature feature, TActionTaskFunction function, unsigned index,
                                    const std::string& label) {
        auto* task = Task<CActionTaskPattern>(attPattern, feature, function, CArg(index));
        task->SetParameter1(CArg(label));
        return task;
    }

    CPatternParameter* m_bounce = nullptr;
    CPatternParameter* m_text = nullptr;
    CPatternParameter* m_path = nullptr;
};

TEST_F(ShowObjectPattern, BoolParameterTakesParameter2OrTheEventOfItsKind) {
    struct SRow {
        TActionTaskFunction function;
        CArg parameter2;
        CArg event;
        bool after;
    };
    // The rows lean on each other: the events 0 and "0" are not of the kind Bool and are ignored,
    // so the parameter keeps the true of the row above them. The last row then shows that a Bool
    // event still gets through.
    const SRow rows[] = {
        {atfuSet, CArg(true), CArg(), true},
        {atfuSet, CArg(false), CArg(), false},
        // Toggle does not alternate: parameter 2 each time.
        {atfuToggle, CArg(true), CArg(), true},
        {atfuToggle, CArg(true), CArg(), true},
        {atfuInvertedControl, CArg(false), CArg(true), false},
        {atfuControl, CArg(), CArg(true), true},
        {atfuControl, CArg(), CArg(0u), true},
        {atfuControl, CArg(), CArg(std::string("0")), true},
        {atfuControl, CArg(), CArg(false), false},
    };
    // The label is found whatever its case.
    CActionTaskPattern* task = PatternTask(atfeParameterBool, atfuSet, 0, "bOUNCE");
    unsigned i = 0;
    for (const SRow& row : rows) {
        task->SetFunction(row.function);
        if (row.parameter2.GetType() != arUnknown) {
            task->SetParameter2(row.parameter2);
        }
        task->OnEvent(row.event, 0);
        EXPECT_EQ(m_bounce->GetValue(), CArg(row.after)) << "row " << i;
        ++i;
    }
}

TEST_F(ShowObjectPattern, StringParameterAndMissingPatternsOrLabels) {
    CActionTaskPattern* task = PatternTask(atfeParameterString, atfuSet, 1, "text");
    ASSERT_EQ(task->GetPattern(), m_text->GetPattern());
    task->SetParameter2(CArg(std::string("Hello")));
    task->OnEvent(CArg(), 0);
    EXPECT_EQ(m_text->GetValue(), CArg(std::string("Hello")));
    task->SetFunction(atfuControl);
    task->OnEvent(CArg(std::string("World")), 0);
    EXPECT_EQ(m_text->GetValue(), CArg(std::string("World")));
    // A Float does not fit a text parameter, so the text of the event before it stays.
    task->OnEvent(CArg(1.0f), 0);
    EXPECT_EQ(m_text->GetValue(), CArg(std::string("World")));

    // A label that names nothing; an index past the page.
    task->SetParameter1(CArg(std::string("Nothing")));
    task->OnEvent(CArg(std::string("Lost")), 0);
    task->SetParameter1(CArg(std::string("Text")));
    // The page has three patterns, so 2 is the last index and 3 the first one past it. The label
    // is valid again, which leaves the index as the sole reason to find nothing.
    task->SetIdentifier(CArg(3u));
    EXPECT_EQ(task->GetPattern(), nullptr);
    task->OnEvent(CArg(std::string("Lost")), 0);
    EXPECT_EQ(m_text->GetValue(), CArg(std::string("World")));

    // No page at all.
    task->SetIdentifier(CArg(1u));
    // The index and the label are valid again before the pages go, so just the missing page can
    // make GetPattern return null. The parameter pointers from SetUp are not read after this, as
    // their page is gone.
    Patterns().Clear();
    EXPECT_EQ(task->GetPattern(), nullptr);
    task->OnEvent(CArg(std::string("Lost")), 0);
}

// Any host that reaches the OSC or UDP port could otherwise point the movie
// reader at a stream or a pipeline.
TEST_F(ShowObjectPattern, AnEventsTextReachesAPathOnlyWhenItNamesALocalFile) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lantara-path-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path clip = folder / "clip.mp4";
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // task looks for it.
    std::ofstream(clip) << "x";
    CActionTaskPattern* task = PatternTask(atfeParameterString, atfuControl, 2, "Path");
    const CArg before = m_path->GetValue();
    // Among the refused texts are a network stream, a file URL although its file exists, a path
    // with no file behind it and a folder.
    for (const std::string& text : {std::string("rtsp://127.0.0.1/stream"), std::string("file://") + clip.string(),
                                    (folder / "missing.mp4").string(), folder.string(), std::string()}) {
        task->OnEvent(CArg(text), 0);
        EXPECT_EQ(m_path->GetValue(), before) << text;
    }
    task->OnEvent(CArg(clip.string()), 0);
    EXPECT_EQ(m_path->GetValue().GetPath(), clip);
    // Parameter 2, set from the GUI or a show file, is taken as it is.
    task->SetFunction(atfuSet);
    task->SetParameter2(CArg(std::string("clips/intro.mp4")));
    task->OnEvent(CArg(), 0);
    EXPECT_EQ(m_path->GetValue().GetPath(), std::filesystem::path("clips/intro.mp4"));
    std::filesystem::remove_all(folder);
}

TEST_F(ShowObjectTask, UniverseSwitchesMasterAndArtNetAndReportsEachChange) {
    CUniverse* universe = Universes().GetItem(2u);
    ASSERT_NE(universe, nullptr);
    struct SRow {
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg value;
        bool after;
    };
    // The master rows start from off and the ArtNet rows from on, as set below, and the toggles
    // carry on from there. Control reads an Unsigned by its low byte and a float by its unsigned
    // part: 256 gives off, 1 gives on and 0.9 gives off.
    const SRow rows[] = {
        {atfeMaster, atfuToggle, CArg(), true},
        {atfeMaster, atfuToggle, CArg(), false},
        {atfeMaster, atfuToggle, CArg(), true},
        {atfeMaster, atfuSet, CArg(false), false},
        {atfeMaster, atfuControl, CArg(true), true},
        {atfeMaster, atfuControl, CArg(256u), false},
        {atfeArtNetEnabled, atfuSet, CArg(false), false},
        {atfeArtNetEnabled, atfuToggle, CArg(), true},
        {atfeArtNetEnabled, atfuToggle, CArg(), false},
        {atfeArtNetEnabled, atfuControl, CArg(1u), true},
        {atfeArtNetEnabled, atfuControl, CArg(0.9f), false},
    };
    universe->SetMaster(false);
    universe->SetArtNetEnabled(true);
    auto* task = Task<CActionTaskUniverse>(attUniverse, atfeMaster, atfuToggle, CArg(2u));
    ASSERT_EQ(task->GetUniverse(), universe);
    unsigned i = 0;
    for (const SRow& row : rows) {
        task->SetFeature(row.feature);
        task->SetFunction(row.function);
        if (row.function == atfuSet) {
            task->SetParameter1(row.value);
        }
        const bool before = row.feature == atfeMaster ? universe->GetMaster() : universe->GetArtNetEnabled();
        // The flag and the waiting reports are cleared right before the event, so that both can be
        // laid to this event alone.
        universe->SetModified(false);
        Reports();
        task->OnEvent(row.function == atfuControl ? row.value : CArg(), 0);
        const bool after = row.feature == atfeMaster ? universe->GetMaster() : universe->GetArtNetEnabled();
        EXPECT_EQ(after, row.after) << "row " << i;
        const TCmdCommand report =
            row.feature == atfeMaster ? TCmdCommand::ccGetMaster : TCmdCommand::ccGetEnableArtNet;
        const std::vector<CCmdItem> reports = Reports(TCmdRecepient::Universe, report);
        // A report and the modified flag are expected just when the value changed, which follows
        // from the readings before and after the event.
        EXPECT_EQ(reports.size(), before != after ? 1u : 0u) << "row " << i;
        EXPECT_EQ(universe->GetModified(), before != after) << "row " << i;
        ++i;
    }
    // Universes are indexed from 0, so c_universes is the first index without one. The event then
    // has no target and must simply return.
    task->SetIdentifier(CArg(c_universes));
    EXPECT_EQ(task->GetUniverse(), nullptr);
    task->OnEvent(CArg(true), 0);
}

TEST_F(ShowObjectTask, ProgrammerClearsOrReleasesEveryPlayback) {
    Programmer().GetOrAdd(m_dim1)->Add(atDimmer, CArg(0.5f));
    Programmer().GetOrAdd(m_dim2)->Add(atDimmer, CArg(0.5f));
    // Just the first dimmer is selected, so ClearSelection must drop its stream and spare the
    // other.
    Selection().Set(std::vector<CFixtureSub*>{m_dim1});
    auto* task = Task<CActionTaskProgrammer>(attProgrammer, atfeClearSelection, atfuSet);
    task->OnEvent(CArg(), 0);
    EXPECT_EQ(Programmer().GetItem(m_dim1), nullptr);
    EXPECT_NE(Programmer().GetItem(m_dim2), nullptr);
    // An empty selection here shows that Clear, unlike ClearSelection, does not depend on it.
    Selection().Clear();
    task->SetFeature(atfeClear);
    task->OnEvent(CArg(), 0);
    EXPECT_TRUE(Programmer().Empty());

    CCuelist* fader = List("F");
    CCuelist* button = List("B");
    Fader(0).Assign(fader);
    Button(3).Assign(button);
    Fader(0).GoForward();
    Button(3).GoForward();
    // One list runs on a fader and one on a button, and both must be playing first, or the release
    // would prove nothing about either kind of playback.
    ASSERT_EQ(fader->GetState(), psPlaying);
    ASSERT_EQ(button->GetState(), psPlaying);
    task->SetFeature(atfeReleaseAll);
    task->OnEvent(CArg(), 0);
    EXPECT_NE(fader->GetState(), psPlaying);
    EXPECT_NE(button->GetState(), psPlaying);
}

} // namespace action_task_show_object_test
