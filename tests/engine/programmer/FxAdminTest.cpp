/*
 * Runs CFxAdmin, which turns an effect and a running angle into a float, a coordinate or a colour,
 * depending on the type given at construction. The effect supplies the phase and the time step,
 * the admin adds them up, and Calculate stores a value that the getters then read. The position
 * wraps at a full turn, while the flip time wraps at half a turn and paces the random moves. The
 * beat synthesiser is static, so a test that sets it must clear it again.
 */
#include "engine/programmer/FxAdmin.h"

#include "base/Fx.h"
#include "engine/TestEngine.h"
#include "engine/core/BeatSynthesiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

constexpr double c_pi = std::numbers::pi;
constexpr double c_two_pi = 2.0 * std::numbers::pi;

// In the text form the second field is the speed and the fifth the phase, as the GetSpeed and
// GetPhase checks in the last test show.
CFx FxFromText(const std::string& text) {
    CFx fx;
    fx.LoadFromString(text);
    return fx;
}

// One engine cycle as the attribute units run it.
void Cycle(const CFx& fx, CFxAdmin& admin) {
    // Phase and time go in before Calculate, because the value is worked out from the position
    // they give. The other way round, the value would lag one cycle behind.
    admin.SetPhase(fx.GetPhase());
    admin.AddTimeDelta(fx.GetTimeDelta(0.025));
    admin.Calculate(fx);
}

TEST(FxAdmin, AdvancesAndWrapsTheAngle) {
    CFxAdmin admin(arFloat);
    EXPECT_EQ(admin.GetType(), arFloat);
    admin.AddTimeDelta(FxFromText("1|1|1|1|0").GetTimeDelta(0.025));
    EXPECT_NEAR(admin.GetPosition(), 0.1887, 1e-4);

    CFxAdmin backwards(arFloat);
    backwards.AddTimeDelta(FxFromText("1|-1|1|1|0").GetTimeDelta(0.025));
    // One step of -0.1887 wraps differently in the two counters: the position by a full turn to
    // about 6.0945, the flip time by half a turn to about 2.9529.
    EXPECT_NEAR(backwards.GetPosition(), c_two_pi - 0.1887, 1e-4);
    EXPECT_NEAR(backwards.GetFlipTime(), c_pi - 0.1887, 1e-4);

    // Many cycles forward stay inside one turn.
    for (int i = 0; i < 1000; ++i) {
        // The 1000 steps add up to 188.7 radians, about 30 turns, so both counters wrap many
        // times.
        admin.AddTimeDelta(0.1887);
        ASSERT_GE(admin.GetPosition(), 0.0);
        ASSERT_LT(admin.GetPosition(), c_two_pi);
        ASSERT_GE(admin.GetFlipTime(), 0.0);
        ASSERT_LT(admin.GetFlipTime(), c_pi);
    }

    // Going back does not wrap the stored times; the position still does.
    CFxAdmin back(arFloat);
    back.AddTimeDelta(0.1);
    back.SubtractTime(0.3);
    EXPECT_NEAR(back.GetFlipTime(), -0.2, 1e-12);
    EXPECT_NEAR(back.GetPosition(), c_two_pi - 0.2, 1e-12);
}

TEST(FxAdmin, PhaseShiftsThePosition) {
    struct Case {
        double phase;
        double angle;
        double position;
    };
    // Phase counts in turns: 0.5 adds pi, and -0.25 wraps to 1.5 pi. In the last row 5.0 + 1.5708
    // passes 2 pi and comes out at about 0.2876.
    const Case cases[] = {{0.5, 0.0, c_pi},
                          {-0.25, 0.0, 1.5 * c_pi},
                          {1.0, 0.5, 0.5},
                          {-1.0, 0.0, 0.0},
                          {0.25, 5.0, 5.0 + c_pi / 2 - c_two_pi}};
    for (const Case& c : cases) {
        CFxAdmin admin(arCoordinate);
        admin.AddTimeDelta(c.angle);
        admin.SetPhase(c.phase);
        EXPECT_NEAR(admin.GetPosition(), c.position, 1e-12) << c.phase << " " << c.angle;
    }
}

TEST(FxAdmin, ResetRestartsTheCycle) {
    CFxAdmin admin(arFloat);
    admin.AddTimeDelta(1.0);
    admin.SetPhase(0.25);
    admin.Reset(false);
    // Position 0 shows that the reset drops the phase as well as the angle, since the phase of
    // 0.25 alone would give pi / 2. The flip time is left running.
    EXPECT_EQ(admin.GetPosition(), 0.0);
    EXPECT_EQ(admin.GetFlipTime(), 1.0);

    std::srand(11);
    // Seeding twice with one number makes Reset(true) draw the value already held in r, so its
    // random start can be predicted. Another call to rand in between would break the match.
    const double r = std::rand();
    std::srand(11);
    admin.Reset(true);
    const double phase = r * c_two_pi / 2147483647.0;
    EXPECT_NEAR(admin.GetPosition(), std::fmod(phase * c_two_pi, c_two_pi), 1e-9);
}

struct ShapeCase {
    TShape shape;
    double angle;
    double x;
    double y;
};

class FxAdminShape : public testing::TestWithParam<ShapeCase> {};

// The table holds points for size 1, so the size of 0.5 halves them. A float admin gives the x
// part of the same point.
TEST_P(FxAdminShape, GivesItsPointAndWave) {
    const ShapeCase& c = GetParam();
    CFx fx;
    fx.SetShape(c.shape);
    fx.SetSize(0.5f);

    CFxAdmin position(arCoordinate);
    position.AddTimeDelta(c.angle);
    position.Calculate(fx);
    ASSERT_EQ(position.GetType(), arCoordinate);
    const CCoordinate point = position.GetValue();
    EXPECT_NEAR(point.GetX(), 0.5 * c.x, 1e-6) << CFx::ShapeToString(c.shape) << " at " << c.angle;
    EXPECT_NEAR(point.GetY(), 0.5 * c.y, 1e-6) << CFx::ShapeToString(c.shape) << " at " << c.angle;

    CFxAdmin level(arFloat);
    level.AddTimeDelta(c.angle);
    level.Calculate(fx);
    ASSERT_EQ(level.GetType(), arFloat);
    EXPECT_NEAR(level.GetValueFloat(), 0.5 * c.x, 1e-6) << CFx::ShapeToString(c.shape) << " at " << c.angle;
}

constexpr double q = c_pi / 2;

// Angles are mostly multiples of q, a quarter turn. The square spends one quarter on each side, so
// 2.5 q is halfway along the third side, from (1, -1) to (-1, -1), which gives (0, -1). The ramp
// climbs evenly from -1 over the whole turn: at 3 q it is 1.5 - 1 = 0.5. The step changes sign
// exactly at pi, hence the row just below it.
INSTANTIATE_TEST_SUITE_P(
    Table, FxAdminShape,
    testing::Values(ShapeCase{shNone, 1.0, 0, 0}, ShapeCase{shCircle, 0.0, 0, 1}, ShapeCase{shCircle, q, 1, 0},
                    ShapeCase{shEight, q / 2, 1, std::cos(q / 2)}, ShapeCase{shInfinity, q, 1, -1},
                    // Square runs (-1, 1), (1, 1), (1, -1), (-1, -1).
                    ShapeCase{shSquare, 0.0, -1, 1}, ShapeCase{shSquare, q / 2, 0, 1},
                    ShapeCase{shSquare, 1.5 * q, 1, 0}, ShapeCase{shSquare, 2.5 * q, 0, -1},
                    ShapeCase{shSquare, 3.5 * q, -1, 0}, ShapeCase{shSquare, 3 * q, -1, -1}, ShapeCase{shPan, q, 1, 0},
                    ShapeCase{shTilt, c_pi, 0, -1}, ShapeCase{shSinus, 3 * q, -1, 0}, ShapeCase{shStep, 0.0, 1, 0},
                    ShapeCase{shStep, c_pi - 1e-9, 1, 0}, ShapeCase{shStep, c_pi, -1, 0}, ShapeCase{shRamp, 0.0, -1, 0},
                    ShapeCase{shRamp, c_pi, 0, 0}, ShapeCase{shRamp, 3 * q, 0.5, 0},
                    ShapeCase{shInverseRamp, q, 0.5, 0}, ShapeCase{shRainbow, q, 0, 0},
                    // Beyond the table, as read from a file: no output.
                    ShapeCase{static_cast<TShape>(20), q, 0, 0}));

TEST(FxAdmin, RainbowAndColourOutputs) {
    CFx fx;
    fx.SetShape(shRainbow);
    fx.SetSize(1.0f);
    struct Case {
        double angle;
        unsigned red, green, blue;
    };
    // The hue goes round once per turn, with red, green and blue a third apart. The checks allow a
    // difference of 1 for rounding to 8 bits.
    for (const Case& c : {Case{0.0, 255, 0, 0}, Case{c_two_pi / 3, 0, 255, 0}, Case{2 * c_two_pi / 3, 0, 0, 255}}) {
        CFxAdmin admin(arColour);
        admin.AddTimeDelta(c.angle + 1e-9);
        admin.Calculate(fx);
        ASSERT_EQ(admin.GetType(), arColour);
        const CColour8 colour(admin.GetValueColour());
        EXPECT_NEAR(colour.GetRed(), c.red, 1) << c.angle;
        EXPECT_NEAR(colour.GetGreen(), c.green, 1) << c.angle;
        EXPECT_NEAR(colour.GetBlue(), c.blue, 1) << c.angle;
    }

    // Dimmed by the size; a waveform gives black.
    fx.SetSize(0.5f);
    CFxAdmin admin(arColour);
    admin.Calculate(fx);
    EXPECT_NEAR(CColour8(admin.GetValueColour()).GetRed(), 127, 1);
    fx.SetShape(shSinus);
    // The same admin still holds the red from the call before, so this also shows that Calculate
    // overwrites an old colour.
    admin.Calculate(fx);
    EXPECT_EQ(CColour8(admin.GetValueColour()).GetRed(), 0);
}

TEST(FxAdmin, SizeZeroClearsTheValue) {
    for (TArgumentType type : {arFloat, arCoordinate, arColour}) {
        for (TShape shape : {shCircle, shRainbow, shRamp, shRandom}) {
            CFx fx;
            fx.SetShape(shape);
            fx.SetSize(1.0f);
            CFxAdmin admin(type);
            admin.AddTimeDelta(1.0);
            // A first pass at full size leaves a result behind, so the second has to clear it and
            // not merely skip the work. What remains is an empty argument of the same type.
            admin.Calculate(fx);
            fx.SetSize(0.0f);
            admin.Calculate(fx);
            EXPECT_EQ(admin.GetValue(), CArg(type)) << type << " " << shape;
            EXPECT_EQ(admin.GetType(), type);
        }
    }
}

TEST(FxAdmin, TempoBreakFreezesTheRuntime) {
    CFxAdmin admin(arFloat);
    EXPECT_FALSE(admin.GetBreak());

    CTestEngine engine;
    CFxAdmin::SetBeatSynthesiser(engine.GetBeatSynthesiser());
    EXPECT_FALSE(admin.GetBreak());
    engine.GetBeatSynthesiser()->SetBreak(true);
    EXPECT_TRUE(admin.GetBreak());
    // During a break both calls are dropped, not saved up: the 1.0 added after it is all that
    // counts at the end.
    admin.AddTimeDelta(4.0);
    admin.SubtractTime(1.0);
    EXPECT_EQ(admin.GetPosition(), 0.0);
    EXPECT_EQ(admin.GetFlipTime(), 0.0);

    engine.GetBeatSynthesiser()->SetBreak(false);
    admin.AddTimeDelta(1.0);
    // The pointer is static and would outlast the local engine, leaving later tests with a
    // dangling synthesiser.
    CFxAdmin::SetBeatSynthesiser(nullptr);
    EXPECT_EQ(admin.GetPosition(), 1.0);
}

TEST(FxAdmin, RandomMovesHaveLengthOneInsideTheSquare) {
    std::srand(1234);
    CFx fx;
    fx.SetShape(shRandom);
    fx.SetSize(1.0f);
    CFxAdmin admin(arCoordinate);

    // A step of half a cycle starts a new move each time: the output is then
    // the start of the move, which is where the previous one ended. A target
    // outside the square would show as a clipped, shorter move.
    admin.Calculate(fx);
    CCoordinate previous = admin.GetValue();
    EXPECT_EQ(previous, CCoordinate(0.0f, 0.0f));
    // Half way through a move the point lies in its middle.
    admin.AddTimeDelta(c_pi / 2);
    admin.Calculate(fx);
    CCoordinate middle = admin.GetValue();
    for (int move = 0; move < 200; ++move) {
        // From the middle of a move, a quarter turn back and half a turn on lands on the start of
        // the next one.
        admin.SubtractTime(c_pi / 2);
        admin.AddTimeDelta(c_pi);
        admin.Calculate(fx);
        const CCoordinate point = admin.GetValue();
        const double length = std::hypot(point.GetX() - previous.GetX(), point.GetY() - previous.GetY());
        ASSERT_NEAR(length, 1.0, 1e-5) << move;
        // The middle was sampled in the pass before, between these two end points, so a move has
        // to be at its exact midpoint at half time.
        ASSERT_NEAR(middle.GetX(), (previous.GetX() + point.GetX()) / 2, 1e-5) << move;
        ASSERT_NEAR(middle.GetY(), (previous.GetY() + point.GetY()) / 2, 1e-5) << move;
        admin.AddTimeDelta(c_pi / 2);
        admin.Calculate(fx);
        // This middle belongs to the move that starts at point, so the two are carried into the
        // next pass together.
        middle = admin.GetValue();
        previous = point;
    }

    // The colour output walks between random opaque colours.
    CFxAdmin colour(arColour);
    colour.Calculate(fx);
    colour.AddTimeDelta(c_pi);
    colour.Calculate(fx);
    const CColour8 first(colour.GetValueColour());
    colour.AddTimeDelta(c_pi);
    colour.Calculate(fx);
    EXPECT_NE(CColour8(colour.GetValueColour()), first);
}

// Speeds, phases and sizes that files and commands can carry but the setters
// would not let through.
TEST(FxAdmin, ExtremeValuesNeitherHangNorReachTheOutput) {
    const char* const texts[] = {"1|inf|1|1|0",   "1|1e30|1|1|0",  "1|nan|1|1|0",     "7|-inf|1|1|0",
                                 "1|1|1|1|inf",   "1|1|1|1|1e30",  "1|1|1|1|nan",     "4|-1e30|1|1|-inf",
                                 "1|1|inf|inf|0", "1|1|nan|nan|0", "7|1|1e30|1e30|0", "12|1|-inf|-inf|0"};
    for (const char* text : texts) {
        const CFx fx = FxFromText(text);
        for (TArgumentType type : {arFloat, arCoordinate, arColour}) {
            CFxAdmin admin(type);
            for (int i = 0; i < 5; ++i) {
                Cycle(fx, admin);
                // If an infinite step were stored as it is, taking it back would give inf - inf,
                // which is NaN.
                admin.SubtractTime(fx.GetTimeDelta(0.025));
            }
            const double position = admin.GetPosition();
            // Both comparisons are false for NaN, so this catches it along with values out of
            // range.
            EXPECT_TRUE(position >= 0.0 && position < c_two_pi) << text;
            EXPECT_TRUE(std::isfinite(admin.GetFlipTime())) << text;
            EXPECT_TRUE(std::isfinite(admin.GetValueFloat())) << text;
            const CCoordinate point = admin.GetValue();
            EXPECT_TRUE(std::isfinite(point.GetX()) && std::isfinite(point.GetY())) << text;
            // A size that is infinite or NaN has to act like size 0. One of 1e30 is finite and
            // only needs a finite result.
            if (!std::isfinite(fx.GetSize())) {
                EXPECT_EQ(admin.GetValue(), CArg(type)) << text;
            }
        }
    }
    // The value keeps what it read.
    EXPECT_TRUE(std::isinf(FxFromText("1|inf|1|1|0").GetSpeed()));
    // Loading does not clamp, so the limits have to be applied where the numbers are used.
    EXPECT_EQ(FxFromText("1|1|1|1|1e30").GetPhase(), 1e30f);
}

} // namespace
