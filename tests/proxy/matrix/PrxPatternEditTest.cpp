// Edits of the pattern mirrors: the items they send and the undo items that
// take them back.

#include "PrxPatternTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace prx_pattern_test {

namespace {

// What re-creates a pattern's label and values at (page, position).
std::vector<CCmdItem> PatternUndos(int page, int position, const SPatternState& pattern) {
    std::vector<CCmdItem> items = {KitItem(R::Pattern, C::SetLabel, {page, position}, CArg(pattern.label))};
    for (int k = 0; k < static_cast<int>(pattern.parameters.size()); ++k) {
        items.push_back(
            KitItem(R::PatternParameter, C::SetValue, {page, position, k}, pattern.parameters[size_t(k)].value));
    }
    return items;
}

// What fills a plain page re-created at page.
std::vector<CCmdItem> PageUndos(int page, const SPageState& state) {
    std::vector<CCmdItem> items = {KitItem(R::PatternPage, C::SetLabel, {page}, CArg(state.label))};
    for (int j = 0; j < static_cast<int>(state.patterns.size()); ++j) {
        const SPatternState& pattern = state.patterns[size_t(j)];
        items.push_back(KitItem(R::PatternPage, C::Add, {page}, CArg(static_cast<unsigned>(pattern.type))));
        const std::vector<CCmdItem> more = PatternUndos(page, j, pattern);
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

std::vector<CCmdItem> Join(std::initializer_list<std::vector<CCmdItem>> parts) {
    std::vector<CCmdItem> items;
    for (const std::vector<CCmdItem>& part : parts) {
        items.insert(items.end(), part.begin(), part.end());
    }
    return items;
}

// Four one-parameter patterns on one page.
std::vector<SPageState> FourPatterns() {
    return {{"Page01",
             {{patSinus, "P0", {{"V", CArg(0.0f)}}},
              {patFire, "P1", {{"V", CArg(1.0f)}}},
              {patTwinkle, "P2", {{"V", CArg(2.0f)}}},
              {patConfetti, "P3", {{"V", CArg(3.0f)}}}}}};
}

} // namespace

using PrxPatternEdits = PatternMirrorTest;

struct SAddCase {
    int position;
    bool defaults;
    unsigned lands;
};

// The undo removes the position where the engine puts the page: inside
// the list the given one, anywhere else the end.
TEST_F(PrxPatternEdits, AddingAPageIsUndoneWhereItLands) {
    Fill(SmallShow());
    const SAddCase cases[] = {{1, false, 1}, {-1, false, 3}, {0, true, 0}, {2, false, 2}, {3, false, 3}, {40, true, 3}};
    for (const SAddCase& c : cases) {
        SCOPED_TRACE(c.position);
        if (c.defaults) {
            m_manager.AddDefault(c.position);
        } else {
            m_manager.Add(c.position);
        }
        ExpectOneMacro({KitItem(R::PatternManager, C::Add, {c.position}, CArg(c.defaults))},
                       {KitItem(R::PatternManager, C::Remove, {}, CArg(c.lands))});
    }
    EXPECT_EQ(m_manager.GetCount(), 3u);
}

// Pages go by position, highest first and each once, whatever the order of
// the selection; the undo re-creates them lowest first with their label,
// patterns and values.
TEST_F(PrxPatternEdits, RemovingPagesRunsFromTheHighestPosition) {
    const std::vector<SPageState> show = SmallShow();
    Fill(show);
    m_manager.Remove({Page(2), Page(0), Page(2)});
    ExpectOneMacro(
        {KitItem(R::PatternManager, C::Remove, {}, CArg(2u)), KitItem(R::PatternManager, C::Remove, {}, CArg(0u))},
        Join({{KitItem(R::PatternManager, C::Add, {0}, CArg(std::string("Page01")))},
              PageUndos(0, show[0]),
              {KitItem(R::PatternManager, C::Add, {2}, CArg(std::string("Page03")))},
              PageUndos(2, show[2])}));

    // Nothing to remove sends nothing.
    CPrxPatternManager other(&m_root);
    FillTree(other, m_engine, SmallShow());
    m_manager.Remove({});
    m_manager.Remove({nullptr, other.GetItem(0)});
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxPatternEdits, ClearingPagesIsUndoneByRecreatingEach) {
    const std::vector<SPageState> show = SmallShow();
    Fill(show);
    m_manager.Clear();
    ExpectOneMacro({KitItem(R::PatternManager, C::Clear)}, Join({{KitItem(R::PatternManager, C::Add, {0})},
                                                                 PageUndos(0, show[0]),
                                                                 {KitItem(R::PatternManager, C::Add, {1})},
                                                                 PageUndos(1, show[1]),
                                                                 {KitItem(R::PatternManager, C::Add, {2})},
                                                                 PageUndos(2, show[2])}));
}

struct SMoveCase {
    unsigned from;
    int steps;
};

// A move is undone by the opposite steps from where it lands; the engine
// refuses a move past either end, and the undo then names no position.
TEST_F(PrxPatternEdits, MovesAreUndoneByTheOppositeSteps) {
    Fill(FourPatterns());
    m_manager.Receive(KitItem(R::PatternManager, C::GetCount, {}, CArg(3u)));
    m_engine.TakeMacros();
    const SMoveCase cases[] = {{1, 1}, {0, -1}, {2, 1}, {1, -2}};
    for (const SMoveCase& c : cases) {
        SCOPED_TRACE(c.steps);
        const int to = static_cast<int>(c.from) + c.steps;
        m_manager.Move(Page(c.from), c.steps);
        ExpectOneMacro({KitItem(R::PatternManager, C::Move, {int(c.from)}, CArg(float(c.steps)))},
                       {KitItem(R::PatternManager, C::Move, {to}, CArg(float(-c.steps)))});
    }
    for (const SMoveCase& c : cases) {
        SCOPED_TRACE(c.steps);
        const int to = static_cast<int>(c.from) + c.steps;
        Page(0)->Move(Pattern(0, c.from), c.steps);
        ExpectOneMacro({KitItem(R::PatternPage, C::Move, {0, int(c.from)}, CArg(float(c.steps)))},
                       {KitItem(R::PatternPage, C::Move, {0, to}, CArg(float(-c.steps)))});
    }
    m_manager.Move(nullptr, 1);
    Page(0)->Move(nullptr, 1);
    Page(1)->Move(Pattern(0, 0), 1);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// Labels are sent only when they differ, exactly; the undo holds the
// mirrored label.
TEST_F(PrxPatternEdits, LabelsAreSentOnlyWhenTheyDiffer) {
    Fill(SmallShow());
    Page(0)->SetLabel("Page01");
    Pattern(0, 1)->SetLabel("Flames");
    Parameter(0, 1, 0)->SetLabel("Height");
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    Page(0)->SetLabel("page01");
    ExpectOneMacro({KitItem(R::PatternPage, C::SetLabel, {0}, CArg(std::string("page01")))},
                   {KitItem(R::PatternPage, C::SetLabel, {0}, CArg(std::string("Page01")))});
    Pattern(0, 1)->SetLabel("Embers");
    ExpectOneMacro({KitItem(R::Pattern, C::SetLabel, {0, 1}, CArg(std::string("Embers")))},
                   {KitItem(R::Pattern, C::SetLabel, {0, 1}, CArg(std::string("Flames")))});
    Parameter(0, 1, 0)->SetLabel("Size");
    ExpectOneMacro({KitItem(R::PatternParameter, C::SetLabel, {0, 1, 0}, CArg(std::string("Size")))},
                   {KitItem(R::PatternParameter, C::SetLabel, {0, 1, 0}, CArg(std::string("Height")))});
}

// An equal value (type and value; a float's range is not compared) sends
// nothing; anything else one set with the mirrored value as its undo.
TEST_F(PrxPatternEdits, ValuesAreSentOnlyWhenTypeOrValueDiffer) {
    Fill(SmallShow());
    CArg same(0.5f);
    same.SetMin(-4.0f);
    same.SetMax(4.0f);
    Parameter(0, 0, 0)->SetValue(same);
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    Parameter(0, 0, 0)->SetValue(CArg(0.75f));
    ExpectOneMacro({KitItem(R::PatternParameter, C::SetValue, {0, 0, 0}, CArg(0.75f))},
                   {KitItem(R::PatternParameter, C::SetValue, {0, 0, 0}, CArg(0.5f))});
    Parameter(0, 1, 0)->SetValue(CArg(7.0f));
    ExpectOneMacro({KitItem(R::PatternParameter, C::SetValue, {0, 1, 0}, CArg(7.0f))},
                   {KitItem(R::PatternParameter, C::SetValue, {0, 1, 0}, CArg(7u))});
}

// A pattern added within the page is inserted there by the engine, anywhere
// else appended: its undo removes the position where it lands.
TEST_F(PrxPatternEdits, AddingAPatternIsUndoneWhereItLands) {
    Fill(SmallShow());
    Page(0)->Add(patFire, 1);
    ExpectOneMacro({KitItem(R::PatternPage, C::Add, {0, 1}, CArg(static_cast<unsigned>(patFire)))},
                   {KitItem(R::PatternPage, C::Remove, {0}, CArg(1u))});
    Page(0)->Add(patFire, 7);
    ExpectOneMacro({KitItem(R::PatternPage, C::Add, {0, 7}, CArg(static_cast<unsigned>(patFire)))},
                   {KitItem(R::PatternPage, C::Remove, {0}, CArg(2u))});
    Page(1)->Add(patImage, -1);
    ExpectOneMacro({KitItem(R::PatternPage, C::Add, {1, -1}, CArg(static_cast<unsigned>(patImage)))},
                   {KitItem(R::PatternPage, C::Remove, {1}, CArg(0u))});
}

// Removals run from the highest position down, each pattern once; the
// undo re-adds them lowest first, each at its position with its label and
// values.
TEST_F(PrxPatternEdits, RemovingPatternsRestoresThemWhereTheyStood) {
    const std::vector<SPageState> show = FourPatterns();
    const std::vector<SPatternState>& p = show[0].patterns;
    Fill(show);
    Page(0)->Remove({Pattern(0, 3), Pattern(0, 1), Pattern(0, 3)});
    ExpectOneMacro(
        {KitItem(R::PatternPage, C::Remove, {0}, CArg(3u)), KitItem(R::PatternPage, C::Remove, {0}, CArg(1u))},
        Join({{KitItem(R::PatternPage, C::Add, {0, 1}, CArg(static_cast<unsigned>(patFire)))},
              PatternUndos(0, 1, p[1]),
              {KitItem(R::PatternPage, C::Add, {0, 3}, CArg(static_cast<unsigned>(patConfetti)))},
              PatternUndos(0, 3, p[3])}));

    // The last pattern alone comes back where it was.
    Page(0)->Remove({Pattern(0, 3)});
    ExpectOneMacro({KitItem(R::PatternPage, C::Remove, {0}, CArg(3u))},
                   Join({{KitItem(R::PatternPage, C::Add, {0, 3}, CArg(static_cast<unsigned>(patConfetti)))},
                         PatternUndos(0, 3, p[3])}));

    Page(0)->Remove({});
    Page(0)->Remove({nullptr});
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// Clearing a page is undone by re-adding every pattern in order with its
// label and values; undo sends exactly those items.
TEST_F(PrxPatternEdits, ClearingAPageIsUndoneInOrder) {
    const std::vector<SPageState> show = SmallShow();
    Fill(show);
    const std::vector<CCmdItem> undo_items =
        Join({{KitItem(R::PatternPage, C::Add, {0, 0}, CArg(static_cast<unsigned>(patSinus)))},
              PatternUndos(0, 0, show[0].patterns[0]),
              {KitItem(R::PatternPage, C::Add, {0, 1}, CArg(static_cast<unsigned>(patFire)))},
              PatternUndos(0, 1, show[0].patterns[1])});
    Page(0)->Clear();
    ExpectOneMacro({KitItem(R::PatternPage, C::Clear, {0})}, undo_items);

    Page(0)->Clear();
    m_engine.TakeMacros();
    m_root.Undo();
    EXPECT_EQ(ItemTexts(m_engine.TakeItems()), ItemTexts(undo_items));
}

// Without a parent nothing is sent and the address stays unset.
TEST(PrxPatternOrphans, SendNothing) {
    CPrxPatternPage page(nullptr);
    CPrxPattern pattern(nullptr);
    CPrxPatternParameter parameter(nullptr);
    EXPECT_EQ(page.GetIndex(), -1);
    EXPECT_EQ(pattern.GetIndex(), -1);
    EXPECT_EQ(parameter.GetIndex(), -1);
    page.SetLabel("x");
    page.Add(patFire, 0);
    page.Clear();
    pattern.SetLabel("x");
    parameter.SetValue(CArg(1.0f));
    CCmdItem item(R::Matrix, C::GetLabel);
    pattern.InitializeCommand(item);
    parameter.InitializeCommand(item);
    EXPECT_EQ(item.GetRecepient(), R::Matrix);
    EXPECT_EQ(item.GetIndex(), -1);
    CCmdMacro undo;
    pattern.AddUndos(undo);
    EXPECT_TRUE(undo.GetUndoable());
}

} // namespace prx_pattern_test
