#include "engine/core/CycleRest.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Work handed over just before the engine lies down must not wait a rest.
TEST(CycleRest, AWakeBeforeTheSleepEndsItAtOnceAndOnlyThatOne) {
    CCycleRest rest;
    rest.Wake();
    EXPECT_TRUE(rest.Sleep(60000));
    EXPECT_FALSE(rest.Sleep(1));
}

TEST(CycleRest, AWakeFromAnotherThreadEndsASleepUnderWay) {
    CCycleRest rest;
    std::thread waker([&rest] { rest.Wake(); });
    // However the two threads meet, the sleep ends on the wake, not its time.
    EXPECT_TRUE(rest.Sleep(600000));
    waker.join();
}

} // namespace
