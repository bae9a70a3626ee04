/*
 * Checks the stack of open display windows, where the top is the window shown. Add puts a window
 * on top, Set replaces the whole stack, and Pop goes back one window. Both Add and Set do nothing
 * when the window is already on top, and the depth is limited to 64. An empty stack reads as
 * ddwNone.
 */
#include "engine/dashboard/DashboardDisplayStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace dashboard_display_stack_test {

TEST(DashboardDisplayStack, EmptyStackReadsAsNoWindowAndIgnoresPopAndNoWindow) {
    CDashboardDisplayStack stack;
    EXPECT_EQ(stack.Get(), ddwNone);
    stack.Pop();
    stack.Add(ddwNone);
    stack.Set(ddwNone);
    EXPECT_EQ(stack.GetCount(), 0u);
    EXPECT_EQ(stack.Get(), ddwNone);
}

TEST(DashboardDisplayStack, AddComparesOnlyTheTop) {
    CDashboardDisplayStack stack;
    stack.Add(ddwCuelistManager);
    stack.Add(ddwCuelist);
    stack.Add(ddwCuelist);
    EXPECT_EQ(stack.GetCount(), 2u);
    EXPECT_EQ(stack.Get(), ddwCuelist);
    // Deeper down does not count.
    stack.Add(ddwCue);
    // ddwCuelist is already in the stack but ddwCue is on top, so it is added again and the count
    // goes from 3 to 4.
    stack.Add(ddwCuelist);
    EXPECT_EQ(stack.GetCount(), 4u);
    stack.Pop();
    EXPECT_EQ(stack.Get(), ddwCue);
    stack.Pop();
    stack.Pop();
    EXPECT_EQ(stack.Get(), ddwCuelistManager);
    stack.Pop();
    EXPECT_EQ(stack.Get(), ddwNone);
}

TEST(DashboardDisplayStack, SetReplacesAllUnlessItIsTheTop) {
    CDashboardDisplayStack stack;
    stack.Add(ddwBank);
    stack.Add(ddwPlayback);
    // The window is already on top, so Set keeps ddwBank below it and Pop can still return there.
    stack.Set(ddwPlayback);
    EXPECT_EQ(stack.GetCount(), 2u);
    stack.Set(ddwLayer);
    EXPECT_EQ(stack.GetCount(), 1u);
    EXPECT_EQ(stack.Get(), ddwLayer);
    // With windows on the stack, Set with ddwNone empties it, whereas Add with ddwNone adds
    // nothing.
    stack.Set(ddwNone);
    EXPECT_EQ(stack.GetCount(), 0u);
    EXPECT_EQ(stack.Get(), ddwNone);
}

// Windows opened in turn for a whole show: the stack keeps the last 64, the
// oldest dropped first, and still pops them in order.
TEST(DashboardDisplayStack, KeepsTheLast64WindowsDroppingTheOldest) {
    constexpr std::size_t depth = 64;
    const TDashDisplayWindow cycle[] = {ddwGroup, ddwPalette, ddwCuelist, ddwPlayback};
    // One below the limit, at it, one above it, and far beyond it.
    const std::size_t counts[] = {depth - 1, depth, depth + 1, 10000};
    for (const std::size_t count : counts) {
        SCOPED_TRACE(count);
        CDashboardDisplayStack stack;
        for (std::size_t i = 0; i < count; ++i) {
            // Neighbours in the cycle differ, so Add skips none of them as a repeat of the top.
            stack.Add(cycle[i % 4]);
        }
        ASSERT_EQ(stack.GetCount(), std::min(count, depth));
        // Walks back from the last window added. For 65 windows, i runs from 65 to 2: the top is
        // cycle[64 % 4], ddwGroup, and the window added first is gone.
        for (std::size_t i = count; i > count - std::min(count, depth); --i) {
            EXPECT_EQ(stack.Get(), cycle[(i - 1) % 4]);
            stack.Pop();
        }
        EXPECT_EQ(stack.GetCount(), 0u);
        EXPECT_EQ(stack.Get(), ddwNone);
        // A full stack that was cut starts afresh after Set.
        stack.Set(ddwBank);
        stack.Add(ddwLayer);
        EXPECT_EQ(stack.GetCount(), 2u);
        stack.Pop();
        EXPECT_EQ(stack.Get(), ddwBank);
    }
}

} // namespace dashboard_display_stack_test
