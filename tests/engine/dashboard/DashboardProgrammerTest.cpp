/*
 * Checks the dashboard's programmer buttons against a test engine that supplies both the dashboard
 * and the programmer. Each button holds its on state until cleared, and blind is also passed on to
 * the programmer. In the other direction, the programmer reports back and raises the dashboard's
 * invalidation counter.
 */
#include "engine/dashboard/DashboardProgrammer.h"

#include "engine/TestEngine.h"
#include "engine/programmer/Programmer.h"

#include <gtest/gtest.h>

namespace {

TEST(DashboardProgrammer, ButtonsHoldTheirStateAndBlindDrivesTheProgrammer) {
    CTestEngine engine;
    CDashboardProgrammer& dashboard = *engine.GetDashboardProgrammer();
    CProgrammer& programmer = *engine.GetProgrammer();
    EXPECT_EQ(dashboard.GetPage(), ppBeam);
    for (TDashProgButton button : {dpbKnockout, dpbShift, dpbLoad, dpbRecord, dpbBlind}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(dashboard.GetOn(button));
        dashboard.SetOn(button, true);
        EXPECT_TRUE(dashboard.GetOn(button));
        // Just the blind button may change the programmer; the Clear below resets it before the
        // next button is tried.
        EXPECT_EQ(programmer.GetBlind(), button == dpbBlind);
        dashboard.Clear(button);
        EXPECT_FALSE(dashboard.GetOn(button));
        EXPECT_FALSE(programmer.GetBlind());
    }
    for (int button : {-1, 20, 1000}) {
        dashboard.SetOn(static_cast<TDashProgButton>(button), true);
        dashboard.Clear(static_cast<TDashProgButton>(button));
        EXPECT_FALSE(dashboard.GetOn(static_cast<TDashProgButton>(button)));
    }
    // The programmer's reports mark the wheels for rebuilding.
    const unsigned before = dashboard.GetCountInvalidateProgrammer();
    programmer.Add(nullptr);
    // Tests for growth, not for an exact step, so the number of reports per Add is left open.
    EXPECT_GT(dashboard.GetCountInvalidateProgrammer(), before);
}

} // namespace
