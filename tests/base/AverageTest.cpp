#include "base/Average.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Average, FillsThenDisplacesExtremes) {
    CAverage average(3);
    EXPECT_EQ(average.GetAverage(), 0.0f);
    average.Insert(1.0f);
    EXPECT_EQ(average.GetAverage(), 1.0f);
    average.Insert(2.0f);
    average.Insert(3.0f);
    EXPECT_EQ(average.GetAverage(), 2.0f);
    average.Insert(10.0f); // above the mean 2: displaces the smallest, 1
    EXPECT_EQ(average.GetAverage(), 5.0f);
    average.Insert(0.0f); // below the mean 5: displaces the largest, 10
    EXPECT_FLOAT_EQ(average.GetAverage(), 5.0f / 3.0f);
    average.Insert(3.0f); // above 5/3: displaces 0, the smallest; {3, 2, 3}
    EXPECT_FLOAT_EQ(average.GetAverage(), 8.0f / 3.0f);
    average.Insert(1.0f); // below 8/3: displaces the first of the two threes; {1, 2, 3}
    EXPECT_EQ(average.GetAverage(), 2.0f);
    average.Insert(2.0f); // equal to the mean counts as below: displaces 3
    EXPECT_FLOAT_EQ(average.GetAverage(), 5.0f / 3.0f);
    average.Insert(9.0f); // displaces the smallest, 1, at the front; {9, 2, 2}
    EXPECT_FLOAT_EQ(average.GetAverage(), 13.0f / 3.0f);
    average.Insert(0.0f); // displaces 9
    EXPECT_FLOAT_EQ(average.GetAverage(), 4.0f / 3.0f);
}

TEST(Average, WindowOfOneAndZero) {
    CAverage one(1);
    one.Insert(4.0f);
    one.Insert(6.0f);
    EXPECT_EQ(one.GetAverage(), 6.0f);
    one.Insert(1.0f);
    EXPECT_EQ(one.GetAverage(), 1.0f);

    // A window of 0 behaves as one sample.
    CAverage none(0);
    EXPECT_EQ(none.GetAverage(), 0.0f);
    none.Insert(7.0f);
    none.Insert(8.0f);
    EXPECT_EQ(none.GetAverage(), 8.0f);
}

TEST(Average, SteadyRateWithOneSpike) {
    CAverage pacer(20);
    for (int i = 0; i < 20; ++i) {
        pacer.Insert(25.0f);
    }
    pacer.Insert(500.0f);
    EXPECT_FLOAT_EQ(pacer.GetAverage(), (19 * 25.0f + 500.0f) / 20.0f);
    for (int i = 0; i < 5; ++i) {
        pacer.Insert(25.0f);
    }
    EXPECT_FLOAT_EQ(pacer.GetAverage(), 25.0f);
}

// A long run of displacements keeps the mean of what is in the window, and
// an infinite sample leaves no trace once it is displaced.
TEST(Average, RunningMeanNeitherDriftsNorKeepsAnInfinity) {
    CAverage pacer(20);
    for (int i = 0; i < 100000; ++i) {
        pacer.Insert(i % 2 == 0 ? 0.025f : 0.026f);
    }
    EXPECT_NEAR(pacer.GetAverage(), 0.0255f, 1e-6f);

    CAverage average(3);
    for (float sample : {1.0f, 2.0f, 3.0f, std::numeric_limits<float>::infinity()}) {
        average.Insert(sample);
    }
    EXPECT_EQ(average.GetAverage(), std::numeric_limits<float>::infinity());
    // Below the infinite mean: each displaces the largest, the infinity first.
    for (float sample : {2.0f, 2.0f, 2.0f}) {
        average.Insert(sample);
    }
    EXPECT_EQ(average.GetAverage(), 2.0f);
}

} // namespace
