// Undo through the real engine: a removal comes back where it stood, and
// every add has an undo that takes away exactly what it added.

#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixMember.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "proxy/ProxyEndToEnd.h"
#include "proxy/clipboard/PrxClipUniverse.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxMatrixMember.h"
#include "proxy/matrix/PrxPattern.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/network/PrxUniverseManager.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxPaletteStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace proxy_undo_end_to_end_test {

// Fills a list in a running engine, removes items through the proxy mirrors, undoes the removal,
// and compares the engine's list with what stood before. The first test walks a table of list
// kinds, each row bringing its own way to fill, read and remove, so the test body needs no
// knowledge of the kind. The second adds or pastes universes and expects one undo to take them all
// away. The compared lists are read from the engine, and a Run() follows each change before the
// next read, because changes travel between the two sides as messages.
const std::vector<std::string> c_labels = {"A", "B", "C", "D"};

class ProxyUndoEndToEnd : public CProxyEndToEnd {
protected:
    // The base SetUp() comes first because it provides the engine that is cleared here. The last
    // Run() lets the clearing reach the mirrors before a test body starts to fill and count.
    void SetUp() override {
        CProxyEndToEnd::SetUp();
        StartPumped();
        m_engine->GetPlaybackManager()->Clear();
        Run();
    }
};

// One kind of list: filled with A to D in the engine, each add told, read back from it,
// and items removed through the mirrors at the given positions.
struct SKind {
    const char* name;
    // Adds to whatever the list already holds, so the list has to be empty beforehand: the test
    // compares the whole list with c_labels, not just its tail.
    std::function<void(CTestEngine&)> fill;
    std::function<std::vector<std::string>(CTestEngine&)> labels;
    std::function<void(CProxyLantara&, const std::vector<unsigned>&)> remove;
};

// Turns positions into mirror pointers before anything is removed, so all positions refer to the
// same untouched list. For {3, 1} the result is D and then B, in the order asked. Positions are
// not checked against the list's length.
template <class TList, class TItem, class TGet>
std::vector<TItem*> Picked(TList& list, const std::vector<unsigned>& positions, TGet get) {
    std::vector<TItem*> items;
    for (unsigned position : positions) {
        items.push_back(get(list, position));
    }
    return items;
}

const SKind c_kinds[] = {
    {"patterns",
     [](CTestEngine& engine) {
         // A page of its own keeps patterns that were there before out of the comparison. It is
         // added at the end, which is why the reader and the remover below both take the last
         // page, GetCount() - 1.
         CPatternPage* page = engine.GetPatternManager()->Add(-1, false, false);
         for (const std::string& label : c_labels) {
             page->Add(patRainbowFill, false)->SetLabel(label);
         }
     },
     [](CTestEngine& engine) {
         std::vector<std::string> labels;
         const CPatternManager& pages = *engine.GetPatternManager();
         const CPatternPage* page = pages.GetItem(pages.GetCount() - 1);
         for (unsigned i = 0; i < page->GetCount(); ++i) {
             labels.push_back(page->GetItem(i)->GetLabel());
         }
         return labels;
     },
     [](CProxyLantara& root, const std::vector<unsigned>& positions) {
         const CPrxPatternManager& pages = *root.GetPatternManager();
         CPrxPatternPage& page = *pages.GetItem(pages.GetCount() - 1);
         page.Remove(Picked<CPrxPatternPage, CPrxPattern>(page, positions,
                                                          [](auto& list, unsigned at) { return list.GetItem(at); }));
     }},
    {"palette streams",
     [](CTestEngine& engine) {
         for (const std::string& label : c_labels) {
             engine.GetPaletteManager()->GetItem(1u)->Add(label, -1, false);
         }
     },
     [](CTestEngine& engine) {
         std::vector<std::string> labels;
         const CPalette* palette = engine.GetPaletteManager()->GetItem(1u);
         for (unsigned i = 0; i < palette->GetCount(); ++i) {
             labels.push_back(palette->GetItem(i)->GetLabel());
         }
         return labels;
     },
     [](CProxyLantara& root, const std::vector<unsigned>& positions) {
         CPrxPalette& palette = *root.GetPaletteManager()->GetItem(1u);
         palette.Remove(Picked<CPrxPalette, CPrxPaletteStream>(
             palette, positions, [](auto& list, unsigned at) { return list.GetItem(at); }));
     }},
    {"matrix members",
     [](CTestEngine& engine) {
         for (unsigned i = 0; i < c_labels.size(); ++i) {
             CMatrixMember* member = engine.GetMatrix()->AddMember(c_labels[i], false);
             // The place is derived from the index, so it differs for every member: A stands at 1,
             // 0 and C at 5, 2. A member that returns with the right label but at another's place
             // is therefore noticed.
             member->SetX(static_cast<int>(2 * i + 1));
             member->SetY(static_cast<int>(i));
             member->SetRotation(90);
         }
     },
     [](CTestEngine& engine) {
         std::vector<std::string> labels;
         // Where each stands and its turn are taken back too.
         for (unsigned i = 0; i < engine.GetMatrix()->GetCountMember(); ++i) {
             const CMatrixMember* member = engine.GetMatrix()->GetItemMember(i);
             // The expected place follows from the position in the list, so order and place are
             // checked together. After A is removed, B is first but stands at 3, 1 and reads "B
             // moved"; that does no harm, as only the number of labels is compared at that point.
             if (member->GetX() == static_cast<int>(2 * i + 1) && member->GetY() == static_cast<int>(i) &&
                 member->GetRotation() == 90) {
                 labels.push_back(member->GetLabel());
             } else {
                 labels.push_back(member->GetLabel() + " moved");
             }
         }
         return labels;
     },
     [](CProxyLantara& root, const std::vector<unsigned>& positions) {
         CPrxMatrix& matrix = *root.GetMatrix();
         matrix.Remove(Picked<CPrxMatrix, CPrxMatrixMember>(
             matrix, positions, [](auto& list, unsigned at) { return list.GetItemMember(at); }));
     }},
    {"cuelists",
     [](CTestEngine& engine) {
         for (const std::string& label : c_labels) {
             engine.GetCueManager()->Add(label, -1, false);
         }
     },
     [](CTestEngine& engine) {
         std::vector<std::string> labels;
         for (unsigned i = 0; i < engine.GetCueManager()->GetCount(); ++i) {
             labels.push_back(engine.GetCueManager()->GetItem(i)->GetLabel());
         }
         return labels;
     },
     [](CProxyLantara& root, const std::vector<unsigned>& positions) {
         CPrxCueManager& cues = *root.GetCueManager();
         cues.Remove(Picked<CPrxCueManager, CPrxCuelist>(cues, positions,
                                                         [](auto& list, unsigned at) { return list.GetItem(at); }));
     }},
};

// The front, the middle, and two picked out of order.
const std::vector<std::vector<unsigned>> c_removals = {{0}, {2}, {3, 1}};

TEST_F(ProxyUndoEndToEnd, TheUndoOfARemovalPutsEachItemBackAtItsPlace) {
    for (const SKind& kind : c_kinds) {
        SCOPED_TRACE(kind.name);
        kind.fill(*m_engine);
        Run();
        // Shows that the list holds exactly A to D before the first removal. An ASSERT leaves the
        // whole test, so the kinds further down the table do not run after a failure here.
        ASSERT_EQ(kind.labels(*m_engine), c_labels);
        for (const std::vector<unsigned>& removal : c_removals) {
            SCOPED_TRACE(testing::PrintToString(removal));
            // The three removals work on the same list, which is filled once per kind, so each
            // undo has to restore it completely for the next removal to start right. For {3, 1}
            // two labels are left, and the undo must bring B back between A and C and D back to
            // the end.
            kind.remove(*m_root, removal);
            Run();
            ASSERT_EQ(kind.labels(*m_engine).size(), c_labels.size() - removal.size());
            m_root->Undo();
            Run();
            EXPECT_EQ(kind.labels(*m_engine), c_labels);
        }
    }
}

// A universe added, and two pasted, each taken away again by one undo.
TEST_F(ProxyUndoEndToEnd, AddingOrPastingUniversesIsUndone) {
    CUniverseManager& engine = *m_engine->GetUniverseManager();
    while (engine.GetCount() < 2) {
        engine.Add(false);
    }
    engine.GetItem(0u)->SetLabel("Stage");
    Run();
    // Captures the engine's manager by reference and builds a new list at each call, so the same
    // lambda gives the state before and after an undo.
    const auto labels = [&engine] {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < engine.GetCount(); ++i) {
            labels.push_back(engine.GetItem(i)->GetLabel());
        }
        return labels;
    };
    const std::vector<std::string> before = labels();
    CPrxUniverseManager& universes = *m_root->GetUniverseManager();
    // Taken after Run(), when the mirror has had the chance to receive the label "Stage".
    const CPrxClipUniverse copy(*universes.GetItem(0u));
    const struct {
        const char* what;
        std::function<void()> add;
        size_t added;
    } cases[] = {
        {"add", [&] { universes.Add(); }, 1},
        {"paste",
         [&] {
             universes.Add({copy, copy});
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.add();
        Run();
        ASSERT_EQ(engine.GetCount(), before.size() + c.added);
        EXPECT_TRUE(m_root->CanUndo());
        // One undo has to cover the whole operation: with two universes at the start, the paste
        // makes four, and this single call must bring the count back to two.
        m_root->Undo();
        Run();
        EXPECT_EQ(labels(), before);
    }
    EXPECT_EQ(engine.GetItem(0u)->GetLabel(), "Stage");
}

} // namespace proxy_undo_end_to_end_test
