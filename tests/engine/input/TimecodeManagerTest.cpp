/*
 * Checks how the manager selects a source and hands over fed time codes. Feed keeps a value only
 * if its source is the selected one, a newer value replaces an older one, and TakeFed gives it out
 * once. Feeding may happen on other threads while one thread takes.
 */
#include "engine/input/TimecodeManager.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

CTimecode At(unsigned char second, unsigned char frame) {
    CTimecode tc;
    tc.SetSecond(second);
    tc.SetFrame(frame);
    return tc;
}

TEST(TimecodeManager, SelectsSourcesUpToThree) {
    CTimecodeManager manager(nullptr);
    EXPECT_EQ(manager.GetSource(), tsInternal);
    manager.SetSource(tsOsc);
    EXPECT_EQ(manager.GetSource(), tsOsc);
    manager.SetSource(tsArtNet);
    // A refused source leaves the previous selection in place.
    EXPECT_EQ(manager.GetSource(), tsOsc);
    manager.SetSource(static_cast<TTimecodeSource>(99));
    EXPECT_EQ(manager.GetSource(), tsOsc);
}

TEST(TimecodeManager, KeepsTheNewestTimecodeOfTheSelectedSource) {
    CTimecodeManager manager(nullptr);
    manager.SetSource(tsSmpte);
    CTimecode taken;
    EXPECT_FALSE(manager.TakeFed(taken));

    manager.Feed(tsSmpte, At(1, 1));
    manager.Feed(tsMtc, At(2, 2));
    manager.Feed(tsSmpte, At(3, 3));
    manager.Feed(tsOsc, At(4, 4));
    ASSERT_TRUE(manager.TakeFed(taken));
    EXPECT_EQ(taken, At(3, 3));
    EXPECT_FALSE(manager.TakeFed(taken));
    // A failed take leaves the caller's variable untouched.
    EXPECT_EQ(taken, At(3, 3));

    manager.SetSource(tsMtc);
    manager.Feed(tsSmpte, At(5, 5));
    EXPECT_FALSE(manager.TakeFed(taken));
}

TEST(TimecodeManager, FeedsFromSeveralThreads) {
    CTimecodeManager manager(nullptr);
    manager.SetSource(tsOsc);
    std::vector<std::thread> feeders;
    for (unsigned char t = 0; t < 4; ++t) {
        feeders.emplace_back([&manager, t] {
            for (unsigned char i = 0; i < 200; ++i) {
                // The second carries the thread number, so an odd second would reveal a value from
                // the unselected source.
                manager.Feed(t % 2 == 0 ? tsOsc : tsMtc, At(t, static_cast<unsigned char>(i % 30)));
            }
        });
    }
    int taken_count = 0;
    CTimecode taken;
    for (int i = 0; i < 200; ++i) {
        if (manager.TakeFed(taken)) {
            ++taken_count;
            EXPECT_EQ(taken.GetSecond() % 2, 0);
        }
    }
    // Joining ends all feeding before the last take, and a std::thread still joinable at
    // destruction would terminate the program.
    for (std::thread& feeder : feeders) {
        feeder.join();
    }
    // The loop may already have taken the newest value, so finding nothing here is valid.
    if (manager.TakeFed(taken)) {
        EXPECT_EQ(taken.GetSecond() % 2, 0);
    }
}

} // namespace
