#include "engine/core/PatchTestSupport.h"
#include "engine/personality/PersMode.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersWheel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class FixturePersonalityDrop : public PatchTest {};

// A bar patched in each mode; a part of the library goes. Only the bars
// that use it let go of their units and cells: a mode's own parts serve
// the bars of that mode, the model's own serve them all. The others keep
// their very cells.
TEST_F(FixturePersonalityDrop, OnlyTheFixturesUsingWhatGoesLetGo) {
    struct SCase {
        const char* name;
        std::function<void(CPersModel&)> remove;
        // By mode: Two, Three, One.
        std::vector<bool> dropped;
    };
    const SCase cases[] = {
        {"a mode", [](CPersModel& bar) { bar.RemoveMode(bar.GetItem("Two"), false); }, {true, false, false}},
        {"a cell of a mode",
         [](CPersModel& bar) {
             CPersMode* three = bar.GetItem("Three");
             three->RemoveSub(three->GetItemSub(0u), false);
         },
         {false, true, false}},
        {"a wheel of a mode's cell",
         [](CPersModel& bar) {
             CPersSub* cell = bar.GetItem("One")->GetItemSub(0u);
             cell->RemoveWheel(cell->GetItemWheel(0u), false);
         },
         {false, false, true}},
        {"a wheel of the model",
         [](CPersModel& bar) {
             CPersWheel* wheel = bar.AddWheel(ptShutter, -1, true);
             bar.RemoveWheel(wheel, false);
         },
         {true, true, true}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a library and patch of its own.
        Fixtures().Clear();
        Library().Remove(m_test);
        WriteFile(User() / "Test.xml", Wrap("Test", c_patch_models));
        m_test = Library().Add("Test", true, true);
        m_test->LoadBlocking();
        std::vector<CFixture*> bars;
        std::vector<std::vector<CFixtureSub*>> cells;
        for (const char* mode : {"Two", "Three", "One"}) {
            bars.push_back(Add("Bar", mode));
            cells.emplace_back();
            for (unsigned i = 0; i < bars.back()->GetCount(); ++i) {
                cells.back().push_back(bars.back()->GetItem(i));
            }
        }

        c.remove(*Model("Bar").GetModel());
        for (size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i]->GetPersonalityDropped(), c.dropped[i]) << "bar " << i;
            if (!c.dropped[i]) {
                std::vector<CFixtureSub*> kept;
                for (unsigned j = 0; j < bars[i]->GetCount(); ++j) {
                    kept.push_back(bars[i]->GetItem(j));
                }
                EXPECT_EQ(kept, cells[i]) << "bar " << i;
            }
        }
    }
}

} // namespace
