/*
 * Turns and pushes the programmer's wheels for selected fixtures and checks the value each kind of
 * attribute ends up with. A test sets the dashboard page, usually puts a start value into a
 * stream, and then calls IncrementWheel or PushWheel with a wheel number and the attribute.
 * Continuous values move by a fixed amount per step, while slot attributes move between the
 * entries of the fixture's wheel. ExpectValue compares the outcome by type, so a value that
 * silently changed its type fails too.
 */
#include "engine/programmer/Programmer.h"

#include "base/AttributeDefault.h"
#include "engine/core/ProgrammerTestSupport.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Two heads of the same model, selected together: a turn has to reach both, and a slot read from
// the first also holds for the second.
class ProgrammerWheel : public ProgrammerTest {
protected:
    void SetUp() override {
        ProgrammerTest::SetUp();
        m_movers[0] = AddMover(1, 1);
        m_movers[1] = AddMover(1, 20);
        Selection().Set(std::vector<CFixtureSub*>{m_movers[0], m_movers[1]});
        Reports();
    }
    // Takes the expected value from the personality's wheel, so the tests need not repeat slot
    // colours. The function returns a value, which rules out ASSERT macros; it records a failure
    // and returns an empty argument instead of following a null pointer.
    CArg Slot(TAttribute attribute, unsigned index) const {
        const CPersWheel* wheel = m_movers[0]->GetPersonality().GetItemWheelAttribute(attribute);
        EXPECT_NE(wheel, nullptr);
        const CPersSlot* slot = wheel != nullptr ? wheel->GetItemSlot(index) : nullptr;
        EXPECT_NE(slot, nullptr);
        return slot != nullptr ? slot->GetArgument() : CArg();
    }
    // Sets just the shape and the size, the two properties that ExpectValue compares for an FX
    // value.
    static CArg Fx(TShape shape, float size) {
        CFx fx;
        fx.SetShape(shape);
        fx.SetSize(size);
        return CArg(fx);
    }
    // The white argument goes to the cold white channel, one of the four channels compared in
    // ExpectValue.
    static CArg Colour(float red, float green, float blue, float white) {
        CColour16 colour;
        colour.SetRed(red);
        colour.SetGreen(green);
        colour.SetBlue(blue);
        colour.SetCold(white);
        return CArg(colour);
    }
    // Floats, coordinates and colour channels within a rounding step; other
    // values exactly.
    static void ExpectValue(const CArg& actual, const CArg& expected) {
        // The type is checked before the casts below, which could otherwise hide a changed type. A
        // failed ASSERT leaves this helper only; the calling test carries on with its next check.
        ASSERT_EQ(actual.GetType(), expected.GetType()) << actual.GetLabel();
        switch (expected.GetType()) {
        case arFloat:
            EXPECT_NEAR(static_cast<float>(actual), static_cast<float>(expected), 1e-5f);
            break;
        case arCoordinate:
            EXPECT_NEAR(static_cast<CCoordinate>(actual).GetX(), static_cast<CCoordinate>(expected).GetX(), 1e-5f);
            EXPECT_NEAR(static_cast<CCoordinate>(actual).GetY(), static_cast<CCoordinate>(expected).GetY(), 1e-5f);
            break;
        case arColour: {
            const CColour16 a = actual.GetColour(0);
            const CColour16 e = expected.GetColour(0);
            // The tolerance is wider than for floats but far below 0.1, the change that ten coarse
            // steps make.
            EXPECT_NEAR(a.GetFloatRed(), e.GetFloatRed(), 0.005f);
            EXPECT_NEAR(a.GetFloatGreen(), e.GetFloatGreen(), 0.005f);
            EXPECT_NEAR(a.GetFloatBlue(), e.GetFloatBlue(), 0.005f);
            EXPECT_NEAR(a.GetFloatCold(), e.GetFloatCold(), 0.005f);
            break;
        }
        case arShape: {
            const CFx a = actual;
            const CFx e = expected;
            EXPECT_EQ(a.GetShape(), e.GetShape());
            EXPECT_NEAR(a.GetSize(), e.GetSize(), 1e-5f);
            break;
        }
        // Gobo and prism values are unsigned numbers and land here, where they must match exactly.
        default:
            EXPECT_EQ(actual, expected) << actual.GetLabel() << " " << expected.GetLabel();
            break;
        }
    }

    CFixture* m_movers[2] = {};
};

// Each row gives both heads the same start, turns one wheel and expects the same result on both. A
// coarse step is 0.01 and a fine step 0.001, so three steps from 0.5 give 0.53 or 0.503. Results
// stay in range: 0.95 plus 20 steps stops at 1.0, and 0.02 minus 5 steps at 0.0.
TEST_F(ProgrammerWheel, TurningStepsFromEachSubsOwnValue) {
    struct SCase {
        std::string name;
        TProgrammerPage page;
        unsigned wheel;
        TAttribute attribute;
        // No start: the sub has no programmer value yet.
        std::optional<CArg> start;
        int steps;
        bool fine;
        CArg expected;
    };
    const CArg white = Slot(atColour1, 0);
    const CArg red = Slot(atColour1, 1);
    // On slot attributes the ends hold instead of wrapping round. Prism values are facet counts,
    // not slot indexes, so one step from 1 gives 3. A value that fits no slot depends on the
    // attribute: prism 7 goes to the first slot's 1, but a colour mixed by hand stays as it is.
    const SCase cases[] = {
        {"dimmer", ppBeam, 0, atDimmer, CArg(0.5f), 3, false, CArg(0.53f)},
        {"dimmer fine", ppBeam, 0, atDimmer, CArg(0.5f), 3, true, CArg(0.503f)},
        {"dimmer top", ppBeam, 0, atDimmer, CArg(0.95f), 20, false, CArg(1.0f)},
        {"dimmer bottom", ppBeam, 0, atDimmer, CArg(0.02f), -5, false, CArg(0.0f)},
        {"dimmer from default", ppBeam, 0, atDimmer, std::nullopt, 3, false, CArg(0.03f)},
        {"custom page", ppCustom, 4, atDimmer, CArg(0.5f), -10, false, CArg(0.4f)},
        {"pan", ppPosition, 0, atPosition, CArg(CCoordinate(0.2f, 0.5f)), 10, false, CArg(CCoordinate(0.3f, 0.5f))},
        {"pan negative", ppPosition, 0, atPosition, CArg(CCoordinate(-0.4f, 0.5f)), 10, false,
         CArg(CCoordinate(-0.3f, 0.5f))},
        {"tilt clamps", ppPosition, 1, atPosition, CArg(CCoordinate(0.1f, 0.95f)), 10, false,
         CArg(CCoordinate(0.1f, 1.0f))},
        {"speed", ppPosition, 2, atSpeed, CArg(0.5f), 5, false, CArg(0.55f)},
        {"shape size", ppPosition, 3, atShape, Fx(shCircle, 0.5f), 10, false, Fx(shCircle, 0.6f)},
        {"red", ppColourmix, 0, atColourRgb, Colour(0.5f, 0.2f, 0.0f, 0.3f), 10, false, Colour(0.6f, 0.2f, 0.0f, 0.3f)},
        {"white", ppColourmix, 3, atColourRgb, Colour(0.5f, 0.2f, 0.0f, 0.3f), -50, false,
         Colour(0.5f, 0.2f, 0.0f, 0.0f)},
        {"colour wheel on", ppColourfix, 0, atColour1, white, 1, false, red},
        {"colour wheel back", ppColourfix, 0, atColour1, red, -4, false, white},
        {"colour wheel end", ppColourfix, 0, atColour1, red, 1, false, red},
        {"colour by hand", ppColourfix, 0, atColour1, Colour(0.1f, 0.2f, 0.3f, 0.0f), 1, false,
         Colour(0.1f, 0.2f, 0.3f, 0.0f)},
        {"gobo on", ppGobo, 0, atGobo1, CArg(0u), 3, false, CArg(1u)},
        {"gobo end", ppGobo, 0, atGobo1, CArg(1u), 1, false, CArg(1u)},
        {"gobo below first", ppGobo, 0, atGobo1, CArg(0u), -1, false, CArg(0u)},
        {"prism unmatched", ppMisc, 0, atPrism, CArg(7u), 1, false, CArg(1u)},
        {"prism on", ppMisc, 0, atPrism, CArg(1u), 1, false, CArg(3u)},
        // No "None" page: the dashboard clamps its page to the last one.
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Turning skips subs without the attribute, so a row the model cannot serve should stop
        // here with a clear message.
        ASSERT_TRUE(m_movers[0]->SupportsAttribute(c.attribute));
        // Without this, the row that has no start value would turn whatever the previous row left
        // behind.
        Programmer().Reset();
        Dashboard().SetPage(c.page);
        if (c.start) {
            for (CFixture* mover : m_movers) {
                Programmer().GetOrAdd(mover)->Add(c.attribute, *c.start);
            }
        }
        Programmer().IncrementWheel(c.wheel, c.attribute, c.steps, c.fine);
        for (CFixture* mover : m_movers) {
            // A head without a value yields NaN, which is near no number, so a turn that did
            // nothing cannot pass unnoticed.
            ExpectValue(Value(mover, c.attribute), c.expected);
        }
    }
}

TEST_F(ProgrammerWheel, FansSurviveAndNewChangesStartFromTheDefault) {
    Dashboard().SetPage(ppPosition);
    Programmer().GetOrAdd(m_movers[0])->Add(atPosition, CArg(CCoordinate(0.2f, 0.0f)));
    Programmer().GetOrAdd(m_movers[1])->Add(atPosition, CArg(CCoordinate(-0.4f, 0.0f)));
    // Ten steps add 0.1 to each head's own pan, 0.2 to 0.3 and -0.4 to -0.3, so the distance of
    // 0.6 between them remains.
    Programmer().IncrementWheel(0, atPosition, 10, false);
    EXPECT_NEAR(static_cast<CCoordinate>(Value(m_movers[0], atPosition)).GetX(), 0.3f, 1e-5f);
    EXPECT_NEAR(static_cast<CCoordinate>(Value(m_movers[1], atPosition)).GetX(), -0.3f, 1e-5f);

    // A rule that changes nothing still leaves a stream with the default.
    Programmer().Reset();
    Dashboard().SetPage(ppGobo);
    Programmer().IncrementWheel(0, atGobo1, -1, false);
    CArg initial;
    // The expected value is looked up for the fixture's class, so the test does not fix the
    // default itself.
    GetDefault(m_movers[0]->GetPersonality().GetClass(), atGobo1, initial);
    ASSERT_EQ(Programmer().GetCount(), 2u);
    EXPECT_EQ(Value(m_movers[1], atGobo1), initial);

    // Subs without the attribute are skipped: the wash has no gobo.
    CFixture* wash = AddWash(0, 1);
    // Replaces the movers in the selection; with them still selected, the turn would change their
    // gobos as well.
    Selection().Set(wash);
    Programmer().IncrementWheel(0, atGobo1, 1, false);
    Programmer().PushWheel(0, atGobo1);
    EXPECT_EQ(Programmer().GetItem(wash), nullptr);
}

// A turn starts from the value seen through the palette link and stores the result as the head's
// own: 0.4 plus ten steps is 0.5, with no palette attached.
TEST_F(ProgrammerWheel, TurningAPaletteValueReplacesTheLink) {
    CPaletteChange* palette = PaletteValue(1, m_movers[0]->GetLabel(), atDimmer, CArg(0.4f));
    Programmer().Load(Palettes().GetItem(1));
    // Proves that the link was there before the turn; otherwise the null palette checked below
    // would say nothing.
    ASSERT_EQ(Programmer().GetItem(m_movers[1])->GetItem(atDimmer)->GetPalette(), palette);
    Dashboard().SetPage(ppBeam);
    Programmer().IncrementWheel(0, atDimmer, 10, false);
    for (CFixture* mover : m_movers) {
        const CProgrammerChange* change = Programmer().GetItem(mover)->GetItem(atDimmer);
        EXPECT_EQ(change->GetPalette(), nullptr);
        EXPECT_NEAR(static_cast<float>(change->GetArgument()), 0.5f, 1e-5f);
    }
}

// Pushing resets the component its wheel controls and leaves the rest of the value alone, so
// pushing pan turns (0.2, 0.5) into (0.0, 0.5). Both heads are selected, but the first is the one
// given a start value and checked.
TEST_F(ProgrammerWheel, PushingResets) {
    struct SCase {
        std::string name;
        TProgrammerPage page;
        unsigned wheel;
        TAttribute attribute;
        CArg start;
        CArg expected;
    };
    // The colour wheels are not symmetric: pushing red also takes out white, while pushing white
    // leaves red as it was. On slot attributes, the colour wheel returns to its first slot's
    // colour, whereas prism goes to 0, which is none of the model's facet counts.
    const SCase cases[] = {
        {"dimmer", ppBeam, 0, atDimmer, CArg(0.7f), CArg(0.0f)},
        {"pan keeps tilt", ppPosition, 0, atPosition, CArg(CCoordinate(0.2f, 0.5f)), CArg(CCoordinate(0.0f, 0.5f))},
        {"tilt keeps pan", ppPosition, 1, atPosition, CArg(CCoordinate(0.2f, 0.5f)), CArg(CCoordinate(0.2f, 0.0f))},
        {"speed stays a float", ppPosition, 2, atSpeed, CArg(0.6f), CArg(0.0f)},
        {"shape keeps its shape", ppPosition, 3, atShape, Fx(shEight, 0.7f), Fx(shEight, 0.0f)},
        {"red also clears white", ppColourmix, 0, atColourRgb, Colour(0.5f, 0.6f, 0.2f, 0.8f),
         Colour(0.0f, 0.6f, 0.2f, 0.0f)},
        {"white", ppColourmix, 3, atColourRgb, Colour(0.5f, 0.6f, 0.2f, 0.8f), Colour(0.5f, 0.6f, 0.2f, 0.0f)},
        {"colour wheel", ppColourfix, 0, atColour1, Slot(atColour1, 1), Slot(atColour1, 0)},
        {"gobo", ppGobo, 0, atGobo1, CArg(1u), CArg(0u)},
        {"prism", ppMisc, 0, atPrism, CArg(3u), CArg(0u)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_movers[0]->SupportsAttribute(c.attribute));
        Dashboard().SetPage(c.page);
        // Add replaces the value an earlier row left for the same attribute, as the pan and tilt
        // rows need, so no Reset is required between rows.
        Programmer().GetOrAdd(m_movers[0])->Add(c.attribute, c.start);
        Programmer().PushWheel(c.wheel, c.attribute);
        ExpectValue(Value(m_movers[0], c.attribute), c.expected);
    }
}

// Checks multi-part values that must keep their type while one part is turned: a CMY colour on the
// wash, then an FX value on a head.
TEST_F(ProgrammerWheel, FxAndCmyWheelsKeepTheirTypes) {
    CFixture* wash = AddWash(0, 1);
    ASSERT_TRUE(wash->SupportsAttribute(atColourCmy));
    Selection().Set(wash);
    Dashboard().SetPage(ppColourmix);
    CColour16 start;
    start.SetCyan(0.2f);
    start.SetMagenta(0.5f);
    start.SetYellow(0.9f);
    Programmer().GetOrAdd(wash)->Add(atColourCmy, CArg(start));
    struct SStep {
        unsigned wheel;
        int steps;
        float cyan;
        float magenta;
        float yellow;
    };
    // The steps build on each other, with wheels 7, 8 and 9 acting on cyan, magenta and yellow.
    // Cyan goes from 0.2 to 0.3, magenta from 0.5 to 0.4, and yellow would reach 1.1 but stops at
    // 1.0.
    const SStep steps[] = {{7, 10, 0.3f, 0.5f, 0.9f}, {8, -10, 0.3f, 0.4f, 0.9f}, {9, 20, 0.3f, 0.4f, 1.0f}};
    for (const SStep& s : steps) {
        SCOPED_TRACE(s.wheel);
        Programmer().IncrementWheel(s.wheel, atColourCmy, s.steps, false);
        const CColour16 now = Value(wash, atColourCmy).GetColour(0);
        EXPECT_NEAR(now.GetFloatCyan(), s.cyan, 0.005f);
        EXPECT_NEAR(now.GetFloatMagenta(), s.magenta, 0.005f);
        EXPECT_NEAR(now.GetFloatYellow(), s.yellow, 0.005f);
    }
    // Cyan alone is cleared; magenta keeps the 0.4 from the second step.
    Programmer().PushWheel(7, atColourCmy);
    EXPECT_NEAR(Value(wash, atColourCmy).GetColour(0).GetFloatCyan(), 0.0f, 0.005f);
    EXPECT_NEAR(Value(wash, atColourCmy).GetColour(0).GetFloatMagenta(), 0.4f, 0.005f);

    // An FX value turned on the Beam page stays an FX value.
    Selection().Set(m_movers[0]);
    ASSERT_TRUE(m_movers[0]->SupportsAttribute(atIntensityFx));
    Dashboard().SetPage(ppBeam);
    Programmer().GetOrAdd(m_movers[0])->Add(atIntensityFx, Fx(shSquare, 0.2f));
    // Wheel 9 turned yellow on the Colourmix page; here it changes the FX size. Five steps make
    // 0.2 into 0.25, and the push afterwards sets the size to zero but keeps the square shape.
    Programmer().IncrementWheel(9, atIntensityFx, 5, false);
    ExpectValue(Value(m_movers[0], atIntensityFx), Fx(shSquare, 0.25f));
    Programmer().PushWheel(9, atIntensityFx);
    ExpectValue(Value(m_movers[0], atIntensityFx), Fx(shSquare, 0.0f));
}

} // namespace
