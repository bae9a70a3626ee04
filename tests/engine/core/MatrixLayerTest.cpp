// A matrix layer: its type and pipes, its attributes and their limits, its
// intensity with the strobes, its masks, its pattern cycle and its element
// of the show file.

#include "MatrixTestSupport.h"
#include "base/Fx.h"
#include "engine/core/Schedular.h"
#include "engine/fixture/PipeList.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternPage.h"
#include "engine/personality/Gobo.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionFixture.h"

#include <tinyxml.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// Starts each test with one layer in the matrix and no pending reports, so that a test sees just
// the effects of its own calls.
class MatrixLayerTest : public MatrixTest {
protected:
    void SetUp() override {
        MatrixTest::SetUp();
        // A set-up that failed (no shipped library found) has no engine.
        if (HasFatalFailure()) {
            // A fatal failure in the base only leaves the base's function; without this return the
            // next line would use the missing engine.
            return;
        }
        m_layer = Matrix().AddLayer();
        Reports();
    }
    // Clocks the matrix that many cycles and counts those in which the
    // layer's picture showed anything.
    unsigned LitCycles(unsigned cycles) {
        unsigned lit = 0;
        for (unsigned i = 0; i < cycles; ++i) {
            Matrix().OnClock(0.025f);
            // The comparison adds 0 or 1. Pixel 10, 5 lies in the middle of a layer of the default
            // 20 by 10, and a default colour there means that nothing is shown.
            lit += m_layer->GetImage().GetPixel(10u, 5u) != CColour8();
        }
        return lit;
    }
    // Stops at the first pixel that differs. An image without pixels passes.
    static bool AllPixels(const COrvelImage& image, const CColour8& colour) {
        for (unsigned i = 0; i < image.GetSize(); ++i) {
            if (image.GetPixel(i) != colour) {
                return false;
            }
        }
        return true;
    }

    CMatrixLayer* m_layer = nullptr;
};

TEST_F(MatrixLayerTest, TakesTheFactoryTypeWithItsUnitsAndPipes) {
    const CPersonality personality = m_layer->GetPersonality();
    // The lines below go through these pointers, so a missing model has to end the test here.
    ASSERT_NE(personality.GetModel(), nullptr);
    EXPECT_EQ(personality.GetManufacturer()->GetLabel(), "Marrowfield");
    EXPECT_EQ(personality.GetModel()->GetLabel(), "Internal Matrix");
    EXPECT_NE(m_layer->GetUnitDimmer(), nullptr);
    EXPECT_NE(m_layer->GetUnitPosition(), nullptr);
    EXPECT_NE(m_layer->GetUnitColour(), nullptr);
    const std::vector<TAttribute> pipes = {
        atPosition,  atShutter,     atStrobeLinear, atStrobePulse,   atStrobeRandom, atShape,
        atDimmer,    atIntensityFx, atColourRgb,    atColourMixFx,   atGobo1,        atGobo1Rotation,
        atGoboIndex, atGobo2,       atGobo3,        atGobo3Rotation, atZoom,         atFrost,
        atIris,      atIrisFx,      atCustom1,      atCustom2,       atCustom3,
    };
    // The order of the pipes is part of the check. The count is asserted first, so that the loop
    // does not ask for a pipe past the end.
    ASSERT_EQ(m_layer->GetCountPipe(), pipes.size());
    for (unsigned i = 0; i < pipes.size(); ++i) {
        EXPECT_EQ(m_layer->GetItemPipe(i)->GetAttribute(), pipes[i]) << i;
    }
    for (TAttribute attribute : {atFocus, atGobo2Rotation, atGoboScroll, atCustom4, atPrism}) {
        EXPECT_FALSE(m_layer->SupportsAttribute(attribute)) << attribute;
    }
    // Speed is supported although it has no pipe in the list above, so the pipes alone do not tell
    // what a layer takes.
    for (TAttribute attribute : {atSpeed, atGoboIndex, atGobo3, atCustom3, atIrisFx}) {
        EXPECT_TRUE(m_layer->SupportsAttribute(attribute)) << attribute;
    }
    // A new layer covers the whole matrix until it gets a size of its own.
    EXPECT_EQ(m_layer->GetWidth(), Matrix().GetWidth());
    EXPECT_EQ(m_layer->GetHeight(), Matrix().GetHeight());
}

TEST_F(MatrixLayerTest, GoboSelectionsReadSlotReferencesAndNumbers) {
    struct SCase {
        TAttribute attribute;
        CArg value;
        unsigned expected;
    };
    // A number is taken as the index itself, while a reference counts from one: NO_3 gives 2 and
    // NO_12 gives 11. References that name no slot, which are "NO_", NO_x and NO_0, end at the
    // value the case before them left, 0 for gobo 2 and 4 for gobo 3, so the order of the cases
    // matters.
    const SCase cases[] = {
        {atGobo1, CArg("NO_3"), 2}, {atGobo1, CArg(3u), 3},     {atGobo2, CArg("NO_3"), 2},
        {atGobo2, CArg("NO_1"), 0}, {atGobo2, CArg("NO_"), 0},  {atGobo2, CArg("NO_x"), 0},
        {atGobo3, CArg(4u), 4},     {atGobo3, CArg("NO_0"), 4}, {atGobo3, CArg("NO_12"), 11},
    };
    for (const SCase& c : cases) {
        m_layer->SetAttribute(c.attribute, c.value);
        EXPECT_EQ(m_layer->GetAttribute(c.attribute).GetUnsigned(), c.expected)
            << c.attribute << " " << c.value.GetString();
    }
}

TEST_F(MatrixLayerTest, ValuesAreLimitedOnTheWayIn) {
    struct SCase {
        TAttribute attribute;
        float value;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The rotations run from -1 to 1, so -5 becomes -1; the other values are held between 0 and 1.
    // NaN compares false with either limit and has to come out as 0, or it would spread through
    // whatever is computed from it.
    const SCase cases[] = {
        {atCustom3, 1e10f, 1.0f},       {atCustom1, -2.0f, 0.0f},
        {atCustom2, nan, 0.0f},         {atZoom, 3.0f, 1.0f},
        {atFrost, 2.0f, 1.0f},          {atIris, 5.0f, 1.0f},
        {atStrobeLinear, 7.0f, 1.0f},   {atStrobePulse, 1.5f, 1.0f},
        {atStrobeRandom, 100.0f, 1.0f}, {atGobo1Rotation, -5.0f, -1.0f},
        {atGobo3Rotation, 5.0f, 1.0f},  {atGoboIndex, 2.0f, 1.0f},
    };
    for (const SCase& c : cases) {
        m_layer->SetAttribute(c.attribute, CArg(c.value));
        // Exact comparison is fine for floats here, because the limits 0, 1 and -1 have exact
        // values.
        EXPECT_EQ(static_cast<float>(m_layer->GetAttribute(c.attribute)), c.expected) << c.attribute;
    }
    // Focus is not among the layer's attributes, so reading it gives the same type as an empty
    // argument.
    EXPECT_EQ(m_layer->GetAttribute(atFocus).GetType(), CArg().GetType());
}

TEST_F(MatrixLayerTest, ChangesGoOutAsLayerAndAsFixtureAtTheLayersIndex) {
    Matrix().AddLayer();
    // The second layer is used because its index is 1; an index left at 0 would go unnoticed on
    // the first.
    CMatrixLayer* second = Matrix().GetItemLayer(1u);
    Reports();
    second->SetAttribute(atStrobeLinear, CArg(0.5f));
    std::vector<std::string> notes;
    for (const CCmdItem& item : Reports()) {
        if (item.GetCommand() == TCmdCommand::Notify) {
            // Written as recipient, index and code, so that one list comparison covers all three
            // and the order in which the notices come.
            notes.push_back(std::to_string(static_cast<int>(item.GetRecepient())) + "@" +
                            std::to_string(item.GetIndex()) + ":" + std::to_string(item.GetArgument1().GetUnsigned()));
        }
    }
    const std::string code = std::to_string(NotifyAttribute(atStrobeLinear));
    EXPECT_EQ(notes,
              (std::vector<std::string>{std::to_string(static_cast<int>(TCmdRecepient::MatrixLayer)) + "@1:" + code,
                                        std::to_string(static_cast<int>(TCmdRecepient::Fixture)) + "@1:" + code}));
    // The same value again is no change and brings no report of any kind, not just no notice.
    second->SetAttribute(atStrobeLinear, CArg(0.5f));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(MatrixLayerTest, LinearStrobeFlashesAtItsRate) {
    Light(m_layer, CColour16(255, 255, 255, 255));
    Give(m_layer, atStrobeLinear, CArg(1.0f));
    // One clock outside the count, so that the cycle in which the value is new does not disturb
    // it. The same is done for the second rate.
    LitCycles(1);
    // 40 cycles of 0.025 seconds make one second. At full rate half of them are lit, at 0.01 just
    // two.
    EXPECT_EQ(LitCycles(40), 20u);
    Give(m_layer, atStrobeLinear, CArg(0.01f));
    LitCycles(1);
    EXPECT_EQ(LitCycles(40), 2u);
}

TEST_F(MatrixLayerTest, FullPulseStrobeLightsOnlyTheFirstTenthOfEachSecond) {
    Light(m_layer, CColour16(255, 255, 255, 255));
    Give(m_layer, atStrobePulse, CArg(1.0f));
    Matrix().OnClock(0.025f);
    unsigned lit = 0;
    for (unsigned i = 0; i < 80; ++i) {
        Matrix().OnClock(0.025f);
        const bool shows = m_layer->GetImage().GetPixel(10u, 5u) != CColour8();
        // The picture is held against the strobe clock as it stands after the same cycle, so the
        // rule is tested cycle by cycle and not just as a total.
        EXPECT_EQ(shows, m_layer->GetStrobeClock() < 0.1f) << i << " " << m_layer->GetStrobeClock();
        lit += shows;
    }
    // The 80 cycles last two seconds, and a tenth of a second is four cycles, so about 8 are lit.
    // The margin of two is needed because 0.025 has no exact float value and the summed clock may
    // pass a limit one cycle early or late.
    EXPECT_GE(lit, 6u);
    EXPECT_LE(lit, 10u);
}

TEST_F(MatrixLayerTest, ClosedShutterOrIrisGiveATransparentPictureAndHighlightOpaqueWhite) {
    Light(m_layer, CColour16(255, 0, 0, 255));
    Matrix().OnClock(0.025f);
    EXPECT_EQ(m_layer->GetImage().GetPixel(0u, 0u), CColour8(255, 0, 0, 255));
    // True closes the shutter and false opens it.
    Give(m_layer, atShutter, CArg(true));
    Matrix().OnClock(0.025f);
    EXPECT_TRUE(AllPixels(m_layer->GetImage(), CColour8()));
    // Opened again before the iris closes, so that the empty picture below can come from the iris
    // alone.
    Give(m_layer, atShutter, CArg(false));
    // An iris of 1 is fully closed and 0 is fully open.
    Give(m_layer, atIris, CArg(1.0f));
    Matrix().OnClock(0.025f);
    EXPECT_TRUE(AllPixels(m_layer->GetImage(), CColour8()));

    // Without any value or pattern, highlight shows the whole layer.
    CMatrixLayer* plain = Matrix().AddLayer();
    plain->SetHighlight(true);
    Matrix().OnClock(0.025f);
    EXPECT_TRUE(AllPixels(plain->GetImage(), CColour8(255, 255, 255, 255)));
    EXPECT_EQ(plain->GetIntensity(), 1.0f);
}

// Iris FX sets the iris with a number; its effects, its pipe's default
// among them, leave the value Iris gave, from the very first clock on.
TEST_F(MatrixLayerTest, IrisFxEffectsLeaveTheIrisAsIrisSetIt) {
    CMatrixLayer* fresh = Matrix().AddLayer();
    Give(fresh, atIris, CArg(0.5f));
    // The clock is what would let the pipe's default effect reach the iris; if it did, the 0.5
    // would be lost here.
    Matrix().OnClock(0.025f);
    EXPECT_EQ(static_cast<float>(fresh->GetAttribute(atIris)), 0.5f);
    EXPECT_FALSE(AllPixels(fresh->GetMaskIris(), CColour8(255, 255, 255, 255)));
    fresh->SetAttribute(atIrisFx, CArg(CFx()));
    // Reading Iris FX after an effect gives the iris value, not the effect that was just set.
    EXPECT_EQ(static_cast<float>(fresh->GetAttribute(atIrisFx)), 0.5f);
    fresh->SetAttribute(atIrisFx, CArg(0.25f));
    EXPECT_EQ(static_cast<float>(fresh->GetAttribute(atIris)), 0.25f);
}

TEST_F(MatrixLayerTest, IrisMaskOpensFullyAtZeroAndClosesConcentrically) {
    EXPECT_TRUE(AllPixels(m_layer->GetMaskIris(), CColour8(255, 255, 255, 255)));
    m_layer->SetAttribute(atIris, CArg(0.5f));
    const COrvelImage& mask = m_layer->GetMaskIris();
    const CColour8 white(255, 255, 255, 255);
    // The shade lies in the colour channels; the alpha stays at 255 even outside the disc.
    const CColour8 grey(127, 127, 127, 255);
    const CColour8 black(0, 0, 0, 255);
    // A disc of radius 7 around (10, 5), a grey rim, black outside.
    EXPECT_EQ(mask.GetPixel(10u, 5u), white);
    // Column 16 is 6 away from the centre and white. Columns 17 and 3 are 7 away and form the rim,
    // and column 18 is 8 away and black.
    EXPECT_EQ(mask.GetPixel(16u, 5u), white);
    EXPECT_EQ(mask.GetPixel(17u, 5u), grey);
    EXPECT_EQ(mask.GetPixel(3u, 5u), grey);
    EXPECT_EQ(mask.GetPixel(18u, 5u), black);
    EXPECT_EQ(mask.GetPixel(0u, 0u), black);
    // Highlight opens it again.
    m_layer->SetHighlight(true);
    EXPECT_TRUE(AllPixels(m_layer->GetMaskIris(), white));
}

TEST_F(MatrixLayerTest, GoboMaskStretchesTheSlotsGoboAndIsWhiteWithoutOne) {
    const CPersWheel* wheel = m_layer->GetPersonality().GetItemWheelAttribute(atGobo3);
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->GetItemSlot(2), nullptr);
    CGobo* gobo = wheel->GetItemSlot(2)->GetGobo();
    ASSERT_NE(gobo, nullptr);
    m_layer->SetAttribute(atGobo3, CArg(2u));
    // The expected mask is built with the layer's size of 20 by 10, drawn from the same gobo image
    // the slot holds.
    COrvelImage expected(20, 10, CColour8());
    expected.StretchDraw(gobo->GetImage(), true);
    EXPECT_EQ(m_layer->GetMaskGobo(), expected);
    // A gobo that is white all over would pass the comparison above without showing that it had
    // been used.
    EXPECT_FALSE(AllPixels(m_layer->GetMaskGobo(), CColour8(255, 255, 255, 255)));
    // No slot has this index, and a white mask takes nothing away from the picture.
    m_layer->SetAttribute(atGobo3, CArg(99u));
    EXPECT_TRUE(AllPixels(m_layer->GetMaskGobo(), CColour8(255, 255, 255, 255)));
}

TEST_F(MatrixLayerTest, PatternCycleFollowsCustomOneAndTheRotationSpeed) {
    const CPatternPage* page = m_engine->GetPatternManager()->GetItem(0u);
    ASSERT_EQ(page->GetItem(0u)->GetType(), patStaticFill);
    // These 5 seconds are the base of the expected lengths below, so a changed pattern page should
    // fail here first.
    ASSERT_EQ(page->GetItem(0u)->GetDuration(), 5.0f);
    struct SCase {
        float speed;
        float seconds;
    };
    // Half speed gives the pattern's own 5 seconds, full speed a hundredth of it and zero ten
    // times as much.
    for (const SCase& c : {SCase{0.5f, 5.0f}, SCase{1.0f, 0.05f}, SCase{0.0f, 50.0f}}) {
        m_layer->SetAttribute(atCustom1, CArg(c.speed));
        EXPECT_NEAR(m_layer->GetPatternDuration(), c.seconds, 1e-4f) << c.speed;
    }
    // A turning kind: still, it lasts 25 times its duration.
    m_layer->SetAttribute(atGobo2, CArg(3u));
    ASSERT_EQ(page->GetItem(3u)->GetType(), patGradientRadial);
    // Custom 1 is still 0 from the last case, yet the factor is 25 and not 10, so this kind does
    // not take its length from Custom 1 the way the static fill does.
    EXPECT_NEAR(m_layer->GetPatternDuration(), 25.0f * page->GetItem(3u)->GetDuration(), 1e-3f);
    // Without a pattern at the index: one second.
    m_layer->SetAttribute(atGobo2, CArg(40u));
    EXPECT_EQ(m_layer->GetPatternDuration(), 1.0f);
}

// The factory type's first gobo wheel carries the unnamed rotation range, so
// the programmer offers ROT1 for a layer and the layer's pattern turns.
TEST_F(MatrixLayerTest, RotOneIsOfferedForALayerAndTurnsItsPattern) {
    const CPersWheel* wheel = m_layer->GetPersonality().GetItemWheelAttribute(atGobo1Rotation);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->GetCountRange(rtNone), 1u);
    CSelectionFixture* selection = m_engine->GetSelectionFixture();
    // The programmer works on the selection, so the layer has to be in it before the questions
    // below and before SetValue.
    selection->Set(m_layer);
    EXPECT_TRUE(selection->GetEnabled(atGobo1Rotation, rtUnknown));
    // Gobo 2 has no rotation on this type, which shows that the answer depends on the attribute
    // and is not a plain yes for layers.
    EXPECT_FALSE(selection->GetEnabled(atGobo2Rotation, rtUnknown));

    Light(m_layer, CColour16(255, 255, 255, 255));
    m_engine->GetProgrammer()->SetValue(atGobo1Rotation, CArg(0.5f));
    // Read before the first cycle, as the value to compare with once the pattern has turned.
    const float start = m_layer->GetPatternData().rotation;
    // The callbacks do nothing; the loop below drives the cycles itself.
    CSchedular schedular(
        40.0f, [] {}, [](uint32_t) {});
    float save_timer = 0.0f;
    for (int i = 0; i < 4; ++i) {
        // A whole engine cycle instead of the matrix's clock alone, because the value has to
        // travel from the programmer to the layer first.
        m_engine->Cycle(schedular, save_timer);
    }
    EXPECT_FLOAT_EQ(static_cast<float>(m_layer->GetAttribute(atGobo1Rotation)), 0.5f);
    EXPECT_NE(m_layer->GetPatternData().rotation, start);
}

TEST_F(MatrixLayerTest, ACycleShorterThanTheClockRestartsEveryCycle) {
    Light(m_layer, CColour16(255, 255, 255, 255));
    Give(m_layer, atCustom1, CArg(1.0f));
    for (int i = 0; i < 3; ++i) {
        Matrix().OnClock(0.1f);
        // At full speed the cycle lasts 0.05 seconds, less than one clock of 0.1. The elapsed time
        // has to return to 0 each time and must not pile up a remainder.
        EXPECT_EQ(m_layer->GetElapsed(), 0.0f);
    }
    Give(m_layer, atCustom1, CArg(0.5f));
    Matrix().OnClock(0.1f);
    Matrix().OnClock(0.1f);
    // At half speed the cycle lasts 5 seconds, so two clocks simply add up to 0.2.
    EXPECT_NEAR(m_layer->GetElapsed(), 0.2f, 1e-5f);
}

TEST_F(MatrixLayerTest, ElementKeepsLabelPositionSizeAndEveryMaskPixel) {
    m_layer->SetLabel("Front");
    m_layer->SetPosition(CPoint(-3, 4));
    m_layer->SetWidth(7);
    m_layer->SetHeight(5);
    COrvelImage mask(7, 5, CColour8());
    for (unsigned i = 0; i < mask.GetSize(); ++i) {
        // Of the 35 pixels no two are alike: i runs to 34, three times i to 102 and 255 - i down
        // to 221, all without wrapping around. Swapped pixels or channels would therefore show.
        mask.SetPixel(i, CColour8(static_cast<unsigned char>(i), static_cast<unsigned char>(3 * i), 9,
                                  static_cast<unsigned char>(255 - i)));
    }
    m_layer->SetMask(mask);
    TiXmlElement element("layer");
    m_layer->Save(&element);
    // Saving lowers the modified flag that the setters above raised.
    EXPECT_FALSE(m_layer->GetModified());

    CMatrixLayer* copy = Matrix().AddLayer();
    copy->Load(&element);
    EXPECT_EQ(copy->GetLabel(), "Front");
    EXPECT_EQ(copy->GetPosition(), CPoint(-3, 4));
    EXPECT_EQ(copy->GetWidth(), 7u);
    EXPECT_EQ(copy->GetHeight(), 5u);
    // The mask comes through only if the loaded size is in place before its pixels, since a change
    // of size clears it.
    EXPECT_EQ(copy->GetMask(), mask);
    EXPECT_FALSE(copy->GetModified());

    // A new size clears the mask.
    copy->SetWidth(8);
    // Even a growth by one column drops the old pixels; none of them are carried over.
    EXPECT_TRUE(AllPixels(copy->GetMask(), CColour8()));
    EXPECT_TRUE(copy->GetModified());
}

TEST_F(MatrixLayerTest, ANumberThatDoesNotReadSkipsOnlyItsAttribute) {
    TiXmlElement element("layer");
    element.SetAttribute("label", "Odd");
    element.SetAttribute("x", "left");
    element.SetAttribute("y", "6");
    element.SetAttribute("width", "wide");
    element.SetAttribute("height", "4");
    m_layer->Load(&element);
    EXPECT_EQ(m_layer->GetLabel(), "Odd");
    // The x does not read and stays 0, while the 6 for y is taken.
    EXPECT_EQ(m_layer->GetPosition(), CPoint(0, 6));
    // Keeps the width the layer took from the matrix when it was added.
    EXPECT_EQ(m_layer->GetWidth(), 20u);
    EXPECT_EQ(m_layer->GetHeight(), 4u);
}

// An engine whose data folder has no factory library: layers have no type.
TEST(MatrixLayerWithoutType, StaysTransparentButTakesCommandsAndItsElement) {
    CTestEngine engine;
    CMatrix* matrix = engine.GetMatrix();
    CMatrixLayer* layer = matrix->AddLayer();
    EXPECT_EQ(layer->GetPersonality().GetModel(), nullptr);
    EXPECT_EQ(layer->GetUnitDimmer(), nullptr);
    // The layer has no type to take pipes from, so these calls find nothing to set and must come
    // back without harm.
    layer->SendPipe(&engine, atDimmer, CArg(1.0f), CArg(), prHtp);
    layer->SendPipe(&engine, atShutter, CArg(false), CArg(), prLtp);
    matrix->OnClock(0.025f);
    // With no type there is no dimmer or colour to light it, so the matrix shows the default
    // colour even after the dimmer was sent full.
    EXPECT_EQ(matrix->GetPixel(0, 0), CColour8());
    layer->Receive(CCmdItem(TCmdRecepient::MatrixLayer, TCmdCommand::ccGetWidth));
    layer->SetPosition(CPoint(2, 2));
    TiXmlElement element("layer");
    layer->Save(&element);
    CMatrixLayer* copy = matrix->AddLayer();
    copy->Load(&element);
    // The position belongs to the layer itself and not to its type, so saving and loading keep it
    // even here.
    EXPECT_EQ(copy->GetPosition(), CPoint(2, 2));
}
