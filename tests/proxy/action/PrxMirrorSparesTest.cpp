// The storage kept for the next mirrors of a class: a block let go comes
// back for the next of its size, the bound and other sizes go to the heap,
// and the action and task mirrors made after a deletion reuse the storage.

#include "proxy/action/PrxMirrorSpares.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace prx_mirror_spares_test {

constexpr size_t c_size = 64;

TEST(PrxMirrorSpares, KeepsWithinItsBoundAndItsSize) {
    struct SCase {
        const char* name;
        unsigned kept;
        unsigned given;
        size_t size;
        unsigned held;
    };
    const SCase cases[] = {
        {"within the bound", 4, 3, c_size, 3}, {"at the bound", 2, 2, c_size, 2},
        {"past the bound", 2, 5, c_size, 2},   {"none kept", 0, 3, c_size, 0},
        {"another size", 4, 3, c_size * 2, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPrxMirrorSpares spares(c_size, c.kept);
        std::vector<void*> given;
        for (unsigned i = 0; i < c.given; ++i) {
            given.push_back(spares.Take(c.size));
        }
        for (void* block : given) {
            spares.Give(block, c.size);
        }
        EXPECT_EQ(spares.GetCount(), c.held);
        // The kept blocks come back first, each once.
        std::vector<void*> taken;
        for (unsigned i = 0; i < c.held; ++i) {
            taken.push_back(spares.Take(c.size));
            EXPECT_NE(std::find(given.begin(), given.end(), taken.back()), given.end());
        }
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end());
        EXPECT_EQ(spares.GetCount(), 0u);
        for (void* block : taken) {
            spares.Give(block, c.size);
        }
    }
}

TEST(PrxMirrorSpares, NullIsIgnoredAndBlocksAreWritable) {
    CPrxMirrorSpares spares(c_size, 4);
    spares.Give(nullptr, c_size);
    EXPECT_EQ(spares.GetCount(), 0u);
    auto* block = static_cast<unsigned char*>(spares.Take(c_size));
    for (size_t i = 0; i < c_size; ++i) {
        block[i] = static_cast<unsigned char>(i);
    }
    spares.Give(block, c_size);
    auto* again = static_cast<unsigned char*>(spares.Take(c_size));
    ASSERT_EQ(again, block);
    // Written whole again: a kept block's link must not leak into a mirror.
    for (size_t i = 0; i < c_size; ++i) {
        again[i] = 0xff;
    }
    spares.Give(again, c_size);
}

// A mirror made where one was deleted starts with the initial values, not
// with what the deleted one held.
TEST(PrxMirrorSpares, MirrorsMadeAgainStartFresh) {
    auto task = std::make_unique<CPrxActionTask>();
    const CPrxActionTask* first = task.get();
    CCmdItem reply(TCmdRecepient::ActionTask, TCmdCommand::ccGetFeature);
    reply.SetArgument1(CArg(7u));
    task->Receive(reply);
    ASSERT_EQ(task->GetFeature(), static_cast<TActionTaskFeature>(7));
    task.reset();
    task = std::make_unique<CPrxActionTask>();
    EXPECT_EQ(task.get(), first);
    EXPECT_EQ(task->GetType(), attUnknown);
    EXPECT_EQ(task->GetFeature(), atfeSet);
    EXPECT_EQ(task->GetIdentifier(), CArg(0u));

    auto action = std::make_unique<CPrxAction>(nullptr);
    const CPrxAction* made = action.get();
    action.reset();
    action = std::make_unique<CPrxAction>(nullptr);
    EXPECT_EQ(action.get(), made);
    EXPECT_EQ(action->GetType(), tstUnknown);
    EXPECT_EQ(action->GetCount(), 0u);
    EXPECT_EQ(action->GetColour(), CBaseAction::c_default_colour);
}

} // namespace prx_mirror_spares_test
