/*
 * Checks an amount kept as a whole count of ten-thousandths: making it from a double, printing,
 * adding, scaling and its limits. Construction rounds to thousandths, while multiplying and
 * dividing work on the finer count and cut toward zero. Printing rounds once more, to two places
 * or, in the accurate form, to three when the third is not zero.
 */
#include "base/Money.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// A money value of an exact count of ten-thousandths: a thousandth times 10, divided.
CMoney FromCount(int64_t count) {
    // The constructor would round -0.0005 to -0.001, so small counts take a detour. For -5, count
    // 10 times -5 is -50, and divided by 10 that is -5.
    CMoney m(0.001); // count 10
    m *= static_cast<double>(count);
    m /= 10;
    return m;
}

TEST(Money, RoundsToThousandths) {
    // The sign follows the held amount, not the printed digits: -0.0005 is held as -0.001 and
    // prints -0.00, while -0.0004 is held as zero and prints without a sign.
    const struct {
        double amount;
        double held;
        const char* cents;
        const char* accurate;
    } cases[] = {{12.3456, 12.346, "12.35", "12.346"},
                 {2.5, 2.5, "2.50", "2.50"},
                 {0.0004, 0.0, "0.00", "0.00"},
                 {0.0005, 0.001, "0.00", "0.001"},
                 {0.005, 0.005, "0.01", "0.005"},
                 {1.0, 1.0, "1.00", "1.00"},
                 // Negative amounts round like positive ones, halves away from zero.
                 {-12.5, -12.5, "-12.50", "-12.50"},
                 {-1.0, -1.0, "-1.00", "-1.00"},
                 {-12.3456, -12.346, "-12.35", "-12.346"},
                 {-0.0004, 0.0, "0.00", "0.00"},
                 {-0.0005, -0.001, "-0.00", "-0.001"},
                 {1234567.891, 1234567.891, "1234567.89", "1234567.891"}};
    for (const auto& c : cases) {
        const CMoney m(c.amount);
        EXPECT_EQ(static_cast<double>(m), c.held) << c.amount;
        EXPECT_EQ(static_cast<std::string>(m), c.cents) << c.amount;
        EXPECT_EQ(m.GetStringAccurate(), c.accurate) << c.amount;
    }
    EXPECT_EQ(static_cast<double>(CMoney()), 0.0);
}

TEST(Money, NegativeCountsRoundAwayFromZero) {
    EXPECT_EQ(static_cast<double>(FromCount(-125000)), -12.5);
    EXPECT_EQ(static_cast<std::string>(FromCount(-125000)), "-12.50");
    EXPECT_EQ(FromCount(-125000).GetStringAccurate(), "-12.50");
    EXPECT_EQ(FromCount(-5).GetStringAccurate(), "-0.001");
    EXPECT_EQ(static_cast<std::string>(FromCount(-5)), "-0.00");
    // A count of 50 is 0.005, half a cent, and moves away from zero on both sides; 49 falls short
    // of the half.
    EXPECT_EQ(static_cast<std::string>(FromCount(-50)), "-0.01");
    EXPECT_EQ(static_cast<std::string>(FromCount(50)), "0.01");
    EXPECT_EQ(static_cast<std::string>(FromCount(49)), "0.00");
}

TEST(Money, Arithmetic) {
    CMoney m(10.0);
    // 100000 / 3 is cut to 33333, so a fourth decimal is held that neither text shows.
    m /= 3;
    EXPECT_EQ(static_cast<double>(m), 3.3333);
    EXPECT_EQ(m.GetStringAccurate(), "3.333");
    EXPECT_EQ(static_cast<std::string>(m), "3.33");

    const CMoney sum = CMoney(1.25) + CMoney(2.5);
    EXPECT_EQ(static_cast<double>(sum), 3.75);
    CMoney acc(0.1);
    acc += CMoney(0.2);
    // Counts 1000 and 2000 add up to exactly 3000, so an exact comparison works, which 0.1 + 0.2
    // in doubles would fail.
    EXPECT_EQ(static_cast<double>(acc), 0.3);

    CMoney scaled(1.0);
    scaled *= 0.33339;
    EXPECT_EQ(static_cast<double>(scaled), 0.3333); // truncated toward zero
    scaled *= -1.0;
    EXPECT_EQ(static_cast<double>(scaled), -0.3333);
    CMoney down(-1.0);
    down /= 7;
    EXPECT_EQ(static_cast<double>(down), -0.1428); // truncated toward zero
}

TEST(Money, OutOfRangeInputsAreLimited) {
    // Thousandths beyond the 32-bit range are limited to it.
    EXPECT_EQ(static_cast<double>(CMoney(1e12)), 2147483.647);
    EXPECT_EQ(static_cast<double>(CMoney(-1e12)), -2147483.648);
    EXPECT_EQ(static_cast<double>(CMoney(std::numeric_limits<double>::infinity())), 2147483.647);
    EXPECT_EQ(static_cast<double>(CMoney(std::numeric_limits<double>::quiet_NaN())), 0.0);

    // A divisor of 0 gives the amount 0; an integer division by it would be undefined.
    CMoney zero(5.0);
    zero /= 0;
    EXPECT_EQ(static_cast<double>(zero), 0.0);

    // The 32-bit limit belongs to construction. Later steps are limited by the 64-bit count, so
    // this amount may grow far beyond 2147483.647.
    CMoney big(2000000.0);
    big *= 1e300;
    EXPECT_EQ(static_cast<double>(big), static_cast<double>(std::numeric_limits<int64_t>::max()) / 10000.0);
    // The count is already the largest one, and doubling it has to stay there instead of wrapping
    // to a negative amount.
    big += big;
    EXPECT_EQ(static_cast<double>(big), static_cast<double>(std::numeric_limits<int64_t>::max()) / 10000.0);
    CMoney small(2000000.0);
    small *= -1e300;
    // The smallest 64-bit count has no positive counterpart, so changing its sign ends at the
    // largest count.
    small /= -1;
    EXPECT_EQ(static_cast<double>(small), static_cast<double>(std::numeric_limits<int64_t>::max()) / 10000.0);
    small *= -1.0;
    small += CMoney(-1000.0);
    small += small;
    EXPECT_EQ(static_cast<double>(small), static_cast<double>(std::numeric_limits<int64_t>::min()) / 10000.0);
    CMoney nan(3.0);
    nan *= std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(static_cast<double>(nan), 0.0);
    // At the limit the exact text is left open; it just must not be empty.
    EXPECT_FALSE(static_cast<std::string>(big).empty());
    EXPECT_FALSE(big.GetStringAccurate().empty());
}

} // namespace
