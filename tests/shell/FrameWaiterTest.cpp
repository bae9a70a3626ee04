#include "shell/FrameWaiter.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Far longer than any wake-up takes: a wait that lasts it was not woken.
constexpr uint32_t c_waiter_long_ms = 20000;

TEST(FrameWaiter, AWakeAfterTheMarkEndsTheWaitAndNoneLetsItTimeOut) {
    CFrameWaiter waiter;
    const uint64_t mark = waiter.GetWakes();
    // Between the reading and the wait: not lost.
    waiter.Wake();
    EXPECT_LT(waiter.WaitPast(mark, c_waiter_long_ms), c_waiter_long_ms);
    // Nothing after the new mark: the wait lasts its time.
    EXPECT_GE(waiter.WaitPast(waiter.GetWakes(), 20), 20u);
}

TEST(FrameWaiter, AnotherThreadsWakeEndsAWait) {
    CFrameWaiter waiter;
    const uint64_t mark = waiter.GetWakes();
    std::thread other([&waiter] { waiter.Wake(); });
    EXPECT_LT(waiter.WaitPast(mark, c_waiter_long_ms), c_waiter_long_ms);
    other.join();
    EXPECT_EQ(waiter.GetWakes(), mark + 1);
}

TEST(FrameWaiter, EventWakesAreCountedApart) {
    CFrameWaiter waiter;
    waiter.Wake();
    waiter.Wake(true);
    waiter.Wake(true);
    EXPECT_EQ(waiter.GetWakes(), 3u);
    EXPECT_EQ(waiter.GetEventWakes(), 2u);
}

} // namespace
