// The five GUI selection sets of matrix layers and members, patterns,
// pattern pages and palettes, on a root whose engine only records: the two
// that mirror an engine selection, and the three kept only in the GUI.

#include "proxy/matrix/PrxMatrixTestSupport.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxSelectionLayer.h"
#include "proxy/matrix/PrxSelectionPattern.h"
#include "proxy/matrix/PrxSelectionPatternPage.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxSelectionPalette.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace prx_selection_set_test {

using namespace prx_matrix_test;

CCmdItem SelectionItem(R recipient, C command, std::initializer_list<int> path = {}, const CArg& argument = CArg()) {
    return KitItem(recipient, command, path, argument);
}

class PrxSelectionSet : public PrxMatrixTest {
protected:
    PrxSelectionSet() {
        m_layers.AddSubject(&Layers());
        m_palettes_seen.AddSubject(&Palettes());
    }

    CPrxSelectionLayer& Layers() const { return *m_root.GetSelectionLayer(); }
    CPrxSelectionPalette& Palettes() const { return *m_root.GetSelectionPalette(); }
    CPrxSelectionMatrixMember& Members() const { return *m_root.GetSelectionMatrixMember(); }

    // The engine's reply naming the object at a position.
    static CCmdItem Named(R recipient, int position, int index) {
        return SelectionItem(recipient, C::ccGetIndex, {position, index});
    }

    // The layer selection holds layers 2, 0 and 1.
    void FillLayers() {
        Fill(4, 0);
        Layers().Receive(SelectionItem(R::SelectionLayer, C::GetCount, {}, CArg(3u)));
        Layers().Receive(Named(R::SelectionLayer, 0, 2));
        Layers().Receive(Named(R::SelectionLayer, 1, 0));
        Layers().Receive(Named(R::SelectionLayer, 2, 1));
        m_engine.TakeMacros();
        m_layers.TakeCodes();
    }

    void ExpectNothingSent() { EXPECT_TRUE(m_engine.TakeMacros().empty()); }

    CRecordingObserver m_layers;
    CRecordingObserver m_palettes_seen;
};

// The engine's count resizes the list (code 3) and every position is asked
// for; each reply fills its entry (code 0) unless it names what is there.
TEST_F(PrxSelectionSet, MirroredListFollowsTheEngine) {
    Fill(4, 0);
    EXPECT_EQ(KitFeed(Layers(), m_layers, {SelectionItem(R::SelectionLayer, C::GetCount, {}, CArg(2u))}),
              std::vector<unsigned>{ncList});
    EXPECT_EQ(Layers().GetList(), (std::vector<CPrxMatrixLayer*>{nullptr, nullptr}));
    EXPECT_EQ(TakeMacroTexts(), (std::vector<std::vector<std::string>>{
                                    {ItemText(SelectionItem(R::SelectionLayer, C::ccGetIndex, {0})),
                                     ItemText(SelectionItem(R::SelectionLayer, C::ccGetIndex, {1}))}}));
    EXPECT_EQ(KitFeed(Layers(), m_layers, {Named(R::SelectionLayer, 0, 3), Named(R::SelectionLayer, 1, 1)}),
              (std::vector<unsigned>{ncAll, ncAll}));
    EXPECT_EQ(Layers().GetList(), (std::vector<CPrxMatrixLayer*>{Layer(3), Layer(1)}));
    // The stored object again, a position beyond the list, an index the
    // matrix lacks: nothing.
    EXPECT_TRUE(KitFeed(Layers(), m_layers,
                        {Named(R::SelectionLayer, 0, 3), Named(R::SelectionLayer, 2, 0), Named(R::SelectionLayer, 1, 9),
                         Named(R::SelectionLayer, -1, 0), Named(R::SelectionLayer, 0, -1)})
                    .empty());
    EXPECT_EQ(Layers().GetList(), (std::vector<CPrxMatrixLayer*>{Layer(3), Layer(1)}));
    EXPECT_TRUE(Layers().IsSelected(Layer(1)));
    EXPECT_FALSE(Layers().IsSelected(Layer(0)));
    ExpectNothingSent();

    // An equal count tells nothing but asks every position again.
    EXPECT_TRUE(KitFeed(Layers(), m_layers, {SelectionItem(R::SelectionLayer, C::GetCount, {}, CArg(2u))}).empty());
    EXPECT_EQ(TakeMacroTexts().at(0).size(), 2u);
    // Code 0 and 3 ask for the count; 4 and 6 nothing.
    Layers().Receive(KitReport(R::SelectionLayer, {}, ncAll));
    Layers().Receive(KitReport(R::SelectionLayer, {}, ncList));
    Layers().Receive(KitReport(R::SelectionLayer, {}, ncModified));
    Layers().Receive(KitReport(R::SelectionLayer, {}, ncRelease));
    EXPECT_EQ(TakeMacroTexts(),
              (std::vector<std::vector<std::string>>{{ItemText(SelectionItem(R::SelectionLayer, C::GetCount))},
                                                     {ItemText(SelectionItem(R::SelectionLayer, C::GetCount))}}));
    // Counts of another type, or beyond any engine selection, and codes of
    // another type are dropped.
    EXPECT_TRUE(KitFeed(Layers(), m_layers,
                        {SelectionItem(R::SelectionLayer, C::GetCount, {}, CArg("3")),
                         SelectionItem(R::SelectionLayer, C::GetCount, {}, CArg(100000u)),
                         SelectionItem(R::SelectionLayer, C::Notify, {}, CArg(0.0f))})
                    .empty());
    EXPECT_EQ(Layers().GetCount(), 2u);
    EXPECT_EQ(Layers().GetCounters().wrong_kind, 2u) << "the count and the code of another type";
    ExpectNothingSent();
    // A count of 0 empties the list, tells 3 and asks nothing.
    EXPECT_EQ(KitFeed(Layers(), m_layers, {SelectionItem(R::SelectionLayer, C::GetCount, {}, CArg(0u))}),
              std::vector<unsigned>{ncList});
    EXPECT_EQ(Layers().GetCount(), 0u);
    ExpectNothingSent();
}

// Requests go as one macro each, without undo, and change nothing here.
TEST_F(PrxSelectionSet, MirroredRequests) {
    FillLayers();
    const std::vector<CPrxMatrixLayer*> before = Layers().GetList();
    const auto item = [](C command, int index) { return SelectionItem(R::SelectionLayer, command, {index}); };
    const auto clear = SelectionItem(R::SelectionLayer, C::Clear);
    struct SCase {
        std::function<void()> request;
        std::vector<CCmdItem> items;
    };
    const std::vector<SCase> cases = {
        {[&] { Layers().Add(Layer(3)); }, {item(C::Add, 3)}},
        {[&] { Layers().Set(Layer(1)); }, {item(C::Set, 1)}},
        {[&] { Layers().Toggle(Layer(0)); }, {item(C::Toggle, 0)}},
        {[&] { Layers().Remove(Layer(2)); }, {item(C::Remove, 2)}},
        {[&] { Layers().Set(std::vector<CPrxMatrixLayer*>{Layer(2)}); }, {item(C::Set, 2)}},
        {[&] { Layers().Set(std::vector<CPrxMatrixLayer*>{}); }, {clear}},
        {[&] {
             Layers().Set(std::vector<CPrxMatrixLayer*>{Layer(3), nullptr, Layer(0), Layer(1)});
         },
         {clear, item(C::Add, 3), item(C::Add, 0), item(C::Add, 1)}},
        {[&] {
             Layers().Add(std::vector<CPrxMatrixLayer*>{Layer(1), nullptr, Layer(2)});
         },
         {item(C::Add, 1), item(C::Add, 2)}},
        {[&] {
             Layers().Toggle(std::vector<CPrxMatrixLayer*>{nullptr, Layer(3)});
         },
         {item(C::Toggle, 3)}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        cases[i].request();
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_FALSE(macros[0].GetUndoable());
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts(cases[i].items));
    }
    // Nulls, and lists of nulls only, send nothing.
    Layers().Add(static_cast<const CPrxMatrixLayer*>(nullptr));
    Layers().Remove(nullptr);
    Layers().Add(std::vector<CPrxMatrixLayer*>{nullptr});
    Layers().Toggle(std::vector<CPrxMatrixLayer*>{});
    ExpectNothingSent();
    EXPECT_EQ(Layers().GetList(), before);
    EXPECT_FALSE(m_root.CanUndo());
}

// A held layer mirror that the matrix deletes turns its entries null (told
// 0) until the engine names another; the palette selection is the twin.
TEST_F(PrxSelectionSet, MirroredEntriesForgetDeletedMirrors) {
    FillLayers();
    // Layers go from the front: the old layers 0 and 1.
    m_matrix.Receive(MatrixItem(C::ccGetCountLayer, CArg(2u)));
    EXPECT_EQ(Layers().GetList(), (std::vector<CPrxMatrixLayer*>{Layer(0), nullptr, nullptr}));
    EXPECT_EQ(m_layers.TakeCodes(), (std::vector<unsigned>{ncAll, ncAll}));
    m_engine.TakeMacros();

    CPrxPaletteManager& manager = *m_root.GetPaletteManager();
    manager.Receive(SelectionItem(R::PaletteManager, C::GetCount, {}, CArg(6u)));
    Palettes().Receive(SelectionItem(R::SelectionPalette, C::GetCount, {}, CArg(2u)));
    Palettes().Receive(Named(R::SelectionPalette, 0, 5));
    Palettes().Receive(Named(R::SelectionPalette, 1, 1));
    EXPECT_EQ(Palettes().GetList(), (std::vector<CPrxPalette*>{manager.GetItem(5), manager.GetItem(1)}));
    m_engine.TakeMacros();
    Palettes().Set(manager.GetItem(4));
    EXPECT_EQ(TakeMacroTexts(),
              (std::vector<std::vector<std::string>>{{ItemText(SelectionItem(R::SelectionPalette, C::Set, {4}))}}));
    m_palettes_seen.TakeCodes();
    manager.Receive(SelectionItem(R::PaletteManager, C::GetCount, {}, CArg(3u)));
    EXPECT_EQ(Palettes().GetList(), (std::vector<CPrxPalette*>{nullptr, manager.GetItem(1)}));
    EXPECT_EQ(m_palettes_seen.TakeCodes(), std::vector<unsigned>{ncAll});
}

// Next and Previous step from the first selected member, wrapping at both
// ends; All selects up to the limit.
TEST_F(PrxSelectionSet, MemberSteps) {
    Fill(0, 8);
    CRecordingObserver seen;
    seen.AddSubject(&Members());
    struct SCase {
        std::vector<unsigned> selected;
        bool next;
        unsigned expected;
    } cases[] = {
        {{}, true, 0},     {{}, false, 7},     {{7}, true, 0}, {{0}, false, 7},
        {{5, 2}, true, 6}, {{5, 2}, false, 4}, {{3}, true, 4},
    };
    for (const SCase& one : cases) {
        std::vector<CPrxMatrixMember*> members;
        for (unsigned at : one.selected) {
            members.push_back(Member(at));
        }
        Members().Clear(true);
        Members().Add(members);
        seen.TakeCodes();
        one.next ? Members().Next() : Members().Previous();
        EXPECT_EQ(Members().GetList(), std::vector<CPrxMatrixMember*>{Member(one.expected)});
        EXPECT_EQ(seen.TakeCodes(), std::vector<unsigned>{ncAll});
    }
    // A single member stepping onto itself tells nothing.
    Fill(0, 1);
    Members().Set(Member(0), true);
    seen.TakeCodes();
    Members().Next();
    EXPECT_TRUE(seen.TakeCodes().empty());
    // Without members nothing happens.
    Fill(0, 0);
    Members().Next();
    Members().Previous();
    EXPECT_EQ(Members().GetCount(), 0u);
}

TEST_F(PrxSelectionSet, AllMembersUpToTheLimit) {
    Fill(0, 600);
    CRecordingObserver seen;
    seen.AddSubject(&Members());
    Members().All();
    ASSERT_EQ(Members().GetCount(), 512u);
    EXPECT_EQ(Members().GetItem(0), Member(0));
    EXPECT_EQ(Members().GetItem(511), Member(511));
    EXPECT_EQ(seen.TakeCodes(), std::vector<unsigned>{ncList});
    // Fewer members: the matrix mirror clears the selection itself.
    m_matrix.Receive(MatrixItem(C::ccGetCountMember, CArg(595u)));
    EXPECT_EQ(Members().GetCount(), 0u);
    EXPECT_EQ(seen.TakeCodes(), std::vector<unsigned>{ncAll});
}

// The pattern selections: All of a page, and the steps that do nothing;
// deleted pattern mirrors leave the selection.
TEST_F(PrxSelectionSet, PatternSelections) {
    CPrxPatternManager& manager = *m_root.GetPatternManager();
    manager.Receive(SelectionItem(R::PatternManager, C::GetCount, {}, CArg(2u)));
    manager.Receive(SelectionItem(R::PatternPage, C::GetCount, {1}, CArg(3u)));
    m_engine.TakeMacros();
    CPrxPatternPage* page = manager.GetItem(1);
    CPrxSelectionPattern& patterns = *m_root.GetSelectionPattern();
    CPrxSelectionPatternPage& pages = *m_root.GetSelectionPatternPage();
    CRecordingObserver seen;
    seen.AddSubject(&patterns);
    seen.AddSubject(&pages);
    patterns.All(nullptr);
    EXPECT_TRUE(seen.TakeCodes().empty());
    patterns.All(page);
    EXPECT_EQ(patterns.GetList(), (std::vector<CPrxPattern*>{page->GetItem(0), page->GetItem(1), page->GetItem(2)}));
    pages.Set(std::vector<CPrxPatternPage*>{manager.GetItem(0), page});
    seen.TakeCodes();
    patterns.Next(page);
    patterns.Previous(page);
    pages.Next();
    pages.Previous();
    pages.All();
    EXPECT_TRUE(seen.TakeCodes().empty());
    EXPECT_EQ(patterns.GetCount(), 3u);
    EXPECT_EQ(pages.GetCount(), 2u);

    // The pattern mirrors delete from the front on a smaller count.
    CPrxPattern* last = page->GetItem(2);
    manager.Receive(SelectionItem(R::PatternPage, C::GetCount, {1}, CArg(1u)));
    EXPECT_EQ(patterns.GetList(), std::vector<CPrxPattern*>{last});
    EXPECT_EQ(seen.TakeCodes(), (std::vector<unsigned>{ncAll, ncAll}));
    // Pages too; a deleted page takes its patterns along.
    manager.Receive(SelectionItem(R::PatternManager, C::GetCount, {}, CArg(1u)));
    EXPECT_EQ(pages.GetList(), std::vector<CPrxPatternPage*>{page});
    EXPECT_EQ(patterns.GetCount(), 1u);
    manager.Receive(SelectionItem(R::PatternManager, C::GetCount, {}, CArg(0u)));
    EXPECT_EQ(pages.GetCount(), 0u);
    EXPECT_EQ(patterns.GetCount(), 0u);
    m_engine.TakeMacros();
}

} // namespace prx_selection_set_test
