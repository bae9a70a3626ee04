// Pattern snapshots, the clipboard items that carry them, and pasting them
// through the manager and page mirrors.

#include "PrxPatternTestSupport.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace prx_pattern_test {

namespace {

// The items that fill a pattern created at (page, position).
std::vector<CCmdItem> PatternPaste(int page, int position, const SPatternState& pattern) {
    std::vector<CCmdItem> items = {KitItem(R::Pattern, C::SetLabel, {page, position}, CArg(pattern.label))};
    for (int k = 0; k < static_cast<int>(pattern.parameters.size()); ++k) {
        const SParameterState& parameter = pattern.parameters[size_t(k)];
        items.push_back(KitItem(R::PatternParameter, C::SetLabel, {page, position, k}, CArg(parameter.label)));
        items.push_back(KitItem(R::PatternParameter, C::SetValue, {page, position, k}, parameter.value));
    }
    return items;
}

// The items that fill a page created empty at page.
std::vector<CCmdItem> PagePaste(int page, const SPageState& state) {
    std::vector<CCmdItem> items = {KitItem(R::PatternPage, C::SetLabel, {page}, CArg(state.label))};
    for (int j = 0; j < static_cast<int>(state.patterns.size()); ++j) {
        items.push_back(
            KitItem(R::PatternPage, C::Add, {page}, CArg(static_cast<unsigned>(state.patterns[size_t(j)].type))));
        const std::vector<CCmdItem> more = PatternPaste(page, j, state.patterns[size_t(j)]);
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

void Append(std::vector<CCmdItem>& items, const std::vector<CCmdItem>& more) {
    items.insert(items.end(), more.begin(), more.end());
}

} // namespace

using PrxPatternClip = PatternMirrorTest;

// Copies are full and in order; they keep no tie to the mirrors, whose
// later changes and removal leave them as they were.
TEST_F(PrxPatternClip, SnapshotsCopyEverythingInOrder) {
    const std::vector<SPageState> show = SmallShow();
    Fill(show);
    CPrxClipPatternPage page;
    page = *Page(0);
    CPrxClipPattern pattern;
    pattern = *Pattern(2, 0);
    CPrxClipPatternParameter parameter;
    parameter = *Parameter(0, 0, 1);
    m_manager.Receive(KitItem(R::PatternManager, C::GetCount, {}, CArg(0u)));

    EXPECT_EQ(page.GetLabel(), "Page01");
    ASSERT_EQ(page.GetCount(), 2u);
    EXPECT_EQ(page.GetItem(1).GetType(), patFire);
    EXPECT_EQ(page.GetItem(1).GetLabel(), "Flames");
    ASSERT_EQ(page.GetItem(0).GetCount(), 2u);
    EXPECT_EQ(page.GetItem(0).GetItem(1).GetLabel(), "Colour");
    EXPECT_EQ(page.GetItem(0).GetItem(1).GetValue(), show[0].patterns[0].parameters[1].value);
    EXPECT_EQ(page.GetItem(2).GetType(), patUnknown);

    EXPECT_EQ(pattern.GetType(), patStaticFill);
    EXPECT_EQ(pattern.GetDuration(), 5.0f);
    ASSERT_EQ(pattern.GetCount(), 3u);
    EXPECT_EQ(pattern.GetItem(2).GetValue(), CArg("text"));
    EXPECT_EQ(pattern.GetItem(2).GetType(), arString);
    EXPECT_EQ(parameter.GetLabel(), "Colour");
    EXPECT_EQ(parameter.GetType(), arColour);

    // A second copy into the same snapshot replaces the lists.
    FillTree(m_manager, m_engine, SmallShow());
    page = *Page(1);
    EXPECT_EQ(page.GetLabel(), "Page02");
    EXPECT_EQ(page.GetCount(), 0u);

    const CPrxClipPattern fresh;
    EXPECT_EQ(fresh.GetType(), patUnknown);
    EXPECT_EQ(fresh.GetLabel(), "Unknown");
    EXPECT_EQ(fresh.GetCount(), 0u);
}

// The pastes append their items in the order the engine needs, addressed
// below the given path, and add no undo items.
TEST_F(PrxPatternClip, SnapshotsPasteTheirItemsWithoutUndo) {
    const std::vector<SPageState> show = SmallShow();
    Fill(show);
    CPrxClipPatternPage page;
    page = *Page(0);
    CCmdMacro macro;
    page.SetCommands(macro, 7);
    EXPECT_EQ(ItemTexts(ItemsOf(macro)), ItemTexts(PagePaste(7, show[0])));
    EXPECT_FALSE(macro.GetUndoable());

    CPrxClipPatternPage empty;
    empty = *Page(1);
    macro.Reset();
    empty.SetCommands(macro, 2);
    EXPECT_EQ(ItemTexts(ItemsOf(macro)), ItemTexts({KitItem(R::PatternPage, C::SetLabel, {2}, CArg("Page02"))}));

    CPrxClipPattern pattern;
    pattern = *Pattern(2, 0);
    macro.Reset();
    pattern.SetCommands(macro, 1, 4);
    EXPECT_EQ(ItemTexts(ItemsOf(macro)), ItemTexts(PatternPaste(1, 4, show[2].patterns[0])));
    EXPECT_FALSE(macro.GetUndoable());
}

// An item takes the kind of what was assigned last and keeps its other
// members; the clipboard stores copies and tells 0 on every change.
TEST_F(PrxPatternClip, TheClipboardKeepsIndependentCopies) {
    Fill(SmallShow());
    CPrxClipboard clipboard;
    m_observer.AddSubject(&clipboard);
    clipboard.Clear();
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncAll});

    CPrxClip item;
    EXPECT_EQ(item.GetType(), ctNone);
    item = *Page(0);
    EXPECT_EQ(item.GetType(), ctPatternPage);
    clipboard.Add(item);
    clipboard.Add(item);
    item = *Pattern(0, 1);
    EXPECT_EQ(item.GetType(), ctPattern);
    EXPECT_EQ(item.GetPatternPage().GetLabel(), "Page01");
    item = *Parameter(0, 1, 0);
    EXPECT_EQ(item.GetType(), ctPatternParameter);
    EXPECT_EQ(item.GetPatternParameter().GetValue(), CArg(7u));
    clipboard.Add(item);
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncAll, ncAll, ncAll}));

    ASSERT_EQ(clipboard.GetCount(), 3u);
    EXPECT_EQ(clipboard.GetItem(0).GetType(), ctPatternPage);
    EXPECT_EQ(clipboard.GetItem(1).GetType(), ctPatternPage);
    EXPECT_EQ(clipboard.GetItem(1).GetPatternPage().GetCount(), 2u);
    EXPECT_EQ(clipboard.GetItem(2).GetType(), ctPatternParameter);
    EXPECT_EQ(clipboard.GetItem(3).GetType(), ctNone);
    clipboard.Clear();
    EXPECT_EQ(clipboard.GetCount(), 0u);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncAll});
}

// Two pages pasted onto four go to 4 and 5, whatever else the clipboard
// holds; the undo removes position 4 twice.
TEST_F(PrxPatternClip, PastingPagesAppendsThemAndUndoRemovesTheFirstNewPosition) {
    std::vector<SPageState> show = SmallShow();
    show.push_back({"Page04", {}});
    Fill(show);
    CPrxClipboard clipboard;
    CPrxClip item;
    item = *Page(2);
    clipboard.Add(item);
    item = *Pattern(0, 0);
    clipboard.Add(item);
    item = *Page(0);
    clipboard.Add(item);

    m_manager.Add(&clipboard);
    std::vector<CCmdItem> items = {KitItem(R::PatternManager, C::Add, {4})};
    Append(items, PagePaste(4, show[2]));
    items.push_back(KitItem(R::PatternManager, C::Add, {5}));
    Append(items, PagePaste(5, show[0]));
    ExpectOneMacro(items, {KitItem(R::PatternManager, C::Remove, {}, CArg(4u)),
                           KitItem(R::PatternManager, C::Remove, {}, CArg(4u))});

    // Nothing of the kind: nothing is sent.
    CPrxClipboard patterns_only;
    item = *Pattern(0, 0);
    patterns_only.Add(item);
    m_manager.Add(&patterns_only);
    m_manager.Add(nullptr);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// Patterns pasted onto a page are appended by kind and filled; the undo
// removes the first new position once per pattern. The same snapshot twice
// gives two patterns.
TEST_F(PrxPatternClip, PastingPatternsAppendsThemToThePage) {
    const std::vector<SPageState> show = SmallShow();
    Fill(show);
    CPrxClipboard clipboard;
    CPrxClip item;
    item = *Pattern(0, 1);
    clipboard.Add(item);
    item = *Page(1);
    clipboard.Add(item);
    item = *Pattern(0, 1);
    clipboard.Add(item);

    Page(2)->Add(&clipboard);
    const SPatternState& fire = show[0].patterns[1];
    std::vector<CCmdItem> items = {KitItem(R::PatternPage, C::Add, {2, 1}, CArg(static_cast<unsigned>(patFire)))};
    Append(items, PatternPaste(2, 1, fire));
    items.push_back(KitItem(R::PatternPage, C::Add, {2, 2}, CArg(static_cast<unsigned>(patFire))));
    Append(items, PatternPaste(2, 2, fire));
    ExpectOneMacro(
        items, {KitItem(R::PatternPage, C::Remove, {2}, CArg(1u)), KitItem(R::PatternPage, C::Remove, {2}, CArg(1u))});

    CPrxClipboard pages_only;
    item = *Page(0);
    pages_only.Add(item);
    Page(2)->Add(&pages_only);
    Page(2)->Add(static_cast<const CPrxClipboard*>(nullptr));
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

} // namespace prx_pattern_test
