#include "engine/dashboard/DashboardDisplayStack.h"

#include <gtest/gtest.h>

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
    stack.Set(ddwPlayback);
    EXPECT_EQ(stack.GetCount(), 2u);
    stack.Set(ddwLayer);
    EXPECT_EQ(stack.GetCount(), 1u);
    EXPECT_EQ(stack.Get(), ddwLayer);
    stack.Set(ddwNone);
    EXPECT_EQ(stack.GetCount(), 0u);
    EXPECT_EQ(stack.Get(), ddwNone);
}

} // namespace dashboard_display_stack_test
