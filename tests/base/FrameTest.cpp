/*
 * Checks a frame of nine floats, eight numbered values that start at 0 and a rotation that rests
 * at 0.5. Setters and arithmetic keep each value within 0..1, while loading from text takes
 * numbers as they are. Code that loads a frame therefore cannot rely on the limits until a later
 * operation applies them.
 */
#include "base/Frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

CFrame Blades(float b0, float rota = 0.5f) {
    CFrame f;
    f.Set0(b0);
    f.SetRota(rota);
    return f;
}

TEST(Frame, DefaultAndSettersLimit) {
    const CFrame f;
    EXPECT_EQ(f.Get0(), 0.0f);
    EXPECT_EQ(f.Get7(), 0.0f);
    EXPECT_EQ(f.GetRota(), 0.5f);

    CFrame g;
    g.Set3(1.5f);
    EXPECT_EQ(g.Get3(), 1.0f);
    g.SetRota(-0.2f);
    EXPECT_EQ(g.GetRota(), 0.0f);
    // Not-a-number ends as 0; a plain comparison against both limits would let it through.
    g.Set5(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(g.Get5(), 0.0f);
    g.Set6(0.25f);
    EXPECT_EQ(g.Get6(), 0.25f);

    // Each setter reaches its own value only.
    CFrame h;
    h.Set0(0.1f);
    h.Set1(0.2f);
    h.Set2(0.3f);
    h.Set3(0.4f);
    h.Set4(0.5f);
    h.Set5(0.6f);
    h.Set6(0.7f);
    h.Set7(0.8f);
    h.SetRota(0.9f);
    // Nine significant digits are enough to bring any finite float back exactly, which the text
    // round trip relies on.
    EXPECT_EQ(h.GetString(), "0.100000001 0.200000003 0.300000012 0.400000006 0.5 0.600000024 0.699999988 "
                             "0.800000012 0.899999976");
}

TEST(Frame, ArithmeticLimitsEachValue) {
    CFrame a = Blades(0.7f);
    a += Blades(0.6f);
    // 0.7 + 0.6 is cut to 1 at once, so the excess is gone before the next subtraction. The
    // rotation is added like the rest: 0.5 + 0.5 = 1, then 1 - 0.25 = 0.75.
    EXPECT_EQ(a.Get0(), 1.0f);
    EXPECT_EQ(a.GetRota(), 1.0f);
    a -= Blades(1.0f, 0.25f);
    EXPECT_EQ(a.Get0(), 0.0f);
    EXPECT_EQ(a.GetRota(), 0.75f);

    CFrame d;
    d *= 2.0f;
    EXPECT_EQ(d.Get0(), 0.0f);
    EXPECT_EQ(d.GetRota(), 1.0f);
    d /= 4.0f;
    EXPECT_EQ(d.GetRota(), 0.25f);
    d *= -1.0f;
    EXPECT_EQ(d.GetRota(), 0.0f);

    // Division by zero saturates what is positive and leaves the rest at 0.
    CFrame z = Blades(0.0f, 0.5f);
    // 0 / 0 is not a number and becomes 0, while 0.5 / 0 is infinite and becomes 1.
    z /= 0.0f;
    EXPECT_EQ(z.Get0(), 0.0f);
    EXPECT_EQ(z.GetRota(), 1.0f);
    z *= std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(z.GetRota(), 0.0f);
}

TEST(Frame, EqualityAndOrderBySum) {
    EXPECT_EQ(CFrame(), CFrame());
    EXPECT_NE(CFrame(), Blades(0.1f));
    const CFrame a = Blades(0.2f, 0.3f);
    const CFrame b = Blades(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(a.Sum(), b.Sum());
    EXPECT_NE(a, b);
    // Order looks at the sum alone, here 0.5 for both, so neither frame is smaller although they
    // differ. Do not take that as equality, for example in a sorted container.
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(Blades(0.5f) > CFrame());
    EXPECT_TRUE(CFrame() < Blades(0.5f));
    // The sum includes the rotation, so an untouched frame gives 0.5, not 0.
    EXPECT_FLOAT_EQ(CFrame().Sum(), 0.5f);
}

TEST(Frame, TextForm) {
    EXPECT_EQ(CFrame().GetString(), "0 0 0 0 0 0 0 0 0.5");
    EXPECT_EQ(Blades(0.1f).GetString(), "0.100000001 0 0 0 0 0 0 0 0.5");

    CFrame f = Blades(0.9f, 0.1f);
    // Load returns how many values it read, and 9 means a complete frame.
    EXPECT_EQ(f.Load("0 0 0 0 0 0 0 0 0.5"), 9);
    EXPECT_EQ(f, CFrame());

    CFrame round = Blades(0.1f, 0.3f);
    round.Set7(1.0f / 3.0f);
    CFrame back = Blades(0.9f);
    EXPECT_EQ(back.Load(round.GetString()), 9);
    EXPECT_EQ(back, round);

    // Loaded values are not limited.
    CFrame big;
    EXPECT_EQ(big.Load("2 0 0 0 0 0 0 0 0.5"), 9);
    EXPECT_EQ(big.Get0(), 2.0f);
    EXPECT_EQ(big.Load("nan inf -inf 0 0 0 0 0 0"), 9);
    EXPECT_EQ(big.GetString(), "nan inf -inf 0 0 0 0 0 0");
}

TEST(Frame, LoadKeepsWhatIsNotRead) {
    const struct {
        const char* text;
        int count;
        const char* expected;
    } cases[] = {{"0.1 0.2 0.3", 3, "0.100000001 0.200000003 0.300000012 0.75 0.75 0.75 0.75 0.75 0.75"},
                 {"0.25 x 0.3", 1, "0.25 0.75 0.75 0.75 0.75 0.75 0.75 0.75 0.75"},
                 {"1 2 3 4 5 6 7 8 9 10", 9, "1 2 3 4 5 6 7 8 9"},
                 {"abc", 0, "0.75 0.75 0.75 0.75 0.75 0.75 0.75 0.75 0.75"},
                 {"", -1, "0.75 0.75 0.75 0.75 0.75 0.75 0.75 0.75 0.75"},
                 {"   ", -1, "0.75 0.75 0.75 0.75 0.75 0.75 0.75 0.75 0.75"},
                 {"1e999 -1e999", 2, "inf -inf 0.75 0.75 0.75 0.75 0.75 0.75 0.75"}};
    // The count is 0 when the first word is not a number but -1 when there is no word at all, so
    // test for 9, not for a nonzero result. A tenth number is ignored.
    for (const auto& c : cases) {
        CFrame f;
        // 0.75 is not a default of any value, so kept values cannot be confused with reset ones.
        f.Load("0.75 0.75 0.75 0.75 0.75 0.75 0.75 0.75 0.75");
        EXPECT_EQ(f.Load(c.text), c.count) << '"' << c.text << '"';
        EXPECT_EQ(f.GetString(), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
