/*
 * Drives single cue changes through Run at hand-picked cue times and checks two things after each
 * step: the result code and the value left in the cuelist's target. Every change is first given a
 * start value through the fixture's pipe, because a fade needs both ends. Run then answers 2 while
 * the change is under way and 3 once it has finished. Later tests cover edits during a fade,
 * killing and resetting, palette lookups with their fallbacks, and commands received as items.
 */
#include "engine/core/CueTestSupport.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

class CueChangeTest : public CueTest {
protected:
    void SetUp() override {
        CueTest::SetUp();
        m_wash = AddWash(0, 1);
        m_list = AddCuelist();
        m_cue = m_list->AddCue(0, false, true);
    }
    // A change of the wash whose fade starts from `start`, as another
    // cuelist would leave it in the pipe.
    CCueChange* Make(TAttribute attribute, const CArg& start, const CArg& value) {
        // The start value has to be in the pipe before AcquireStartValue is called, since the
        // change takes it from there through the target. In the reverse order the fade would begin
        // from whatever was there before.
        CCueChange* change = Set(m_cue, m_wash, attribute, value);
        m_wash->SendPipe(this, attribute, start, start, prLtp);
        change->AcquireStartValue(Target());
        return change;
    }
    // Looked up on each call rather than kept, because several tests replace m_list in a loop and
    // a stored target would belong to the previous cuelist.
    CCueTarget* Target() const { return m_list->GetItemTarget(m_wash); }
    // The value stored in the target, or an Unknown argument.
    CArg Stored(TAttribute attribute) {
        // A default CArg has the type arUnknown, so a test can tell "nothing stored yet" from a
        // stored zero.
        const auto found = Target()->FindValue(attribute);
        return found == nullptr ? CArg() : found->value.ToArg();
    }

    CFixture* m_wash = nullptr;
    CCuelist* m_list = nullptr;
    CCue* m_cue = nullptr;
};

// The cue's delay is 2 s and its fade-out 1 s in each case. Rising from 0 to 1 with a fade-in of 4
// s gives (4 - 2) / 4 = 0.5 at 4 s and ends at 2 + 4 = 6 s. Falling from 1 to 0.2 is halfway at
// 2.5 s, which is 0.6.
TEST_F(CueChangeTest, RunsItsDelayAndFades) {
    struct SStep {
        double time;
        int result;
        // NaN: nothing stored yet.
        float value;
    };
    struct SCase {
        const char* name;
        TAttribute attribute;
        float start;
        float value;
        double fadeIn;
        std::vector<SStep> steps;
    };
    const float none = std::numeric_limits<float>::quiet_NaN();
    const SCase cases[] = {
        {"rising uses the fade-in",
         atDimmer,
         0.0f,
         1.0f,
         4.0,
         {{1.0, 2, none}, {2.0, 2, 0.0f}, {4.0, 2, 0.5f}, {6.0, 3, 1.0f}}},
        // Falls within the fade-out of 1 s, then holds until the fade-in
        // time has passed.
        {"falling uses the fade-out",
         atDimmer,
         1.0f,
         0.2f,
         4.0,
         {{2.5, 2, 0.6f}, {3.0, 2, 0.2f}, {5.9, 2, 0.2f}, {6.0, 3, 0.2f}}},
        {"zoom equal uses the fade-out", atZoom, 0.5f, 0.5f, 4.0, {{2.5, 2, 0.5f}, {3.5, 2, 0.5f}}},
        {"no fade time stores at once", atDimmer, 0.0f, 1.0f, 0.0, {{2.0, 3, 1.0f}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a cuelist and a cue of its own, so no value stored by the previous case
        // can satisfy a check here.
        m_list = AddCuelist(c.name);
        m_cue = m_list->AddCue(0, false, true);
        Times(m_cue, 2.0, c.fadeIn, 1.0);
        CCueChange* change = Make(c.attribute, CArg(c.start), CArg(c.value));
        for (const SStep& step : c.steps) {
            SCOPED_TRACE(step.time);
            EXPECT_EQ(change->Run(step.time, Target(), 1.0f), step.result);
            // NaN is unequal to itself, so the marker can only be recognised with isnan and not by
            // comparing it with none.
            if (std::isnan(step.value)) {
                EXPECT_EQ(Stored(c.attribute).GetType(), arUnknown);
            } else {
                EXPECT_NEAR(static_cast<float>(Stored(c.attribute)), step.value, 1e-5);
            }
        }
        m_lists.pop_back();
    }
}

// An attribute that cannot fade takes its value in one jump when the delay of 1 s is over. The
// change still runs for the fade-in, so it finishes at 1 + 2 = 3 s and not at the jump.
TEST_F(CueChangeTest, SwitchedAttributesJumpAtTheDelay) {
    Times(m_cue, 1.0, 2.0, 0.0);
    CCueChange* change = Make(atColour1, CArg(0u), CArg(3u));
    EXPECT_FALSE(change->DoFade());
    EXPECT_EQ(change->Run(1.0, Target(), 1.0f), 2);
    EXPECT_EQ(Stored(atColour1).GetUnsigned(), 3u);
    EXPECT_EQ(change->Run(2.9, Target(), 1.0f), 2);
    EXPECT_EQ(change->Run(3.0, Target(), 1.0f), 3);
}

TEST_F(CueChangeTest, ColourBlendsEveryChannel) {
    // With a fade-out of 0 s, a colour that followed the fade-out would be at its goal at once.
    // Finding it halfway after 1 s shows that the fade-in of 2 s is used.
    Times(m_cue, 0.0, 2.0, 0.0);
    CColour16 black(CColour8(0, 0, 0, 0));
    // Starts as a copy of black and then has each channel raised, so that every channel has a
    // distance to fade. The cast on the alpha makes the argument an unsigned char, on a scale up
    // to 255, unlike the float channels.
    CColour16 white(black);
    white.SetRed(1.0f);
    white.SetGreen(1.0f);
    white.SetBlue(1.0f);
    white.SetCold(1.0f);
    white.SetWarm(1.0f);
    white.SetAmber(1.0f);
    white.SetUv(1.0f);
    white.SetAlpha(static_cast<unsigned char>(255));
    CCueChange* change = Make(atColourCmy, CArg(black), CArg(white));
    EXPECT_EQ(change->Run(1.0, Target(), 1.0f), 2);
    const CColour16 half = Stored(atColourCmy).GetColour(0);
    for (float channel : {half.GetFloatRed(), half.GetFloatGreen(), half.GetFloatBlue(), half.GetFloatCold(),
                          half.GetFloatWarm(), half.GetFloatAmber(), half.GetFloatUv()}) {
        EXPECT_NEAR(channel, 0.5f, 0.01f);
    }
    EXPECT_NEAR(half.GetAlpha(), 127, 1);
    // Colours fade in whichever way they go.
    EXPECT_EQ(change->Run(2.0, Target(), 1.0f), 3);
    EXPECT_EQ(Stored(atColourCmy).GetColour(0), white);
}

// A change edited while it fades goes on towards its new value, palette or
// start, in the direction they give.
TEST_F(CueChangeTest, AnEditDuringTheFadeTakesEffectAtTheNextRun) {
    const CColour16 black(CColour8(0, 0, 0, 255));
    const CColour16 white(CColour8(255, 255, 255, 255));
    const CColour16 red(CColour8(255, 0, 0, 255));
    // Palette 6 holds red for this wash. Cases that refer to it can be told from those fading to
    // white by the green channel alone.
    m_engine->GetPaletteManager()
        ->GetItem(6)
        ->Add(m_wash->GetLabel(), -1, true)
        ->Add(atColourCmy, true)
        ->SetArgument(CArg(red));
    struct SCase {
        const char* name;
        TAttribute attribute;
        CArg start;
        CArg value;
        // Run between the two steps of the fade. The lambdas capture local colours by reference,
        // which holds because the cases are used up before the test returns.
        std::function<void(CCueChange&)> edit;
        // The dimmer, or the colour's red and green, at 1.5 s of a fade in
        // of 4 s and a fade out of 2 s.
        float first;
        float second;
    };
    // At 1.5 s a fade-in of 4 s has reached 0.375 and a fade-out of 2 s has reached 0.75. Turning
    // 0.5 -> 1 into 0.5 -> 0 therefore gives 0.5 - 0.5 * 0.75 = 0.125, and a new start of 1
    // towards 0.5 gives 1 - 0.5 * 0.75 = 0.625.
    const SCase cases[] = {
        // Rising at 0.375, then falling at 0.75.
        {"a value that turns the fade down", atDimmer, CArg(0.5f), CArg(1.0f),
         [](CCueChange& change) { change.SetArgument(CArg(0.0f)); }, 0.125f, 0.0f},
        {"a start that turns the fade down", atDimmer, CArg(0.0f), CArg(0.5f),
         [this](CCueChange& change) {
             m_wash->SendPipe(this, atDimmer, CArg(1.0f), CArg(1.0f), prLtp);
             change.AcquireStartValue(Target());
         },
         0.625f, 0.0f},
        {"another colour", atColourCmy, CArg(black), CArg(white),
         [&red](CCueChange& change) { change.SetArgument(CArg(red)); }, 0.375f, 0.0f},
        {"a palette", atColourCmy, CArg(black), CArg(white), [](CCueChange& change) { change.SetPaletteIndex(6); },
         0.375f, 0.0f},
        {"a value without its palette", atColourCmy, CArg(black), CArg(white),
         [&white](CCueChange& change) {
             change.SetPaletteIndex(6);
             // Setting a value has to drop the palette set just before. If the reference stayed,
             // the change would fade to the palette's red and green would remain at 0 instead of
             // 0.375.
             change.SetArgument(CArg(white));
         },
         0.375f, 0.375f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_list = AddCuelist(c.name);
        m_cue = m_list->AddCue(0, false, true);
        Times(m_cue, 0.0, 4.0, 2.0);
        CCueChange* change = Make(c.attribute, c.start, c.value);
        // The first run puts the change under way before the edit. Without it the case would only
        // show that a change can be set up before it starts.
        EXPECT_EQ(change->Run(1.0, Target(), 1.0f), 2);
        c.edit(*change);
        EXPECT_EQ(change->Run(1.5, Target(), 1.0f), 2);
        const CArg stored = Stored(c.attribute);
        if (c.attribute == atDimmer) {
            EXPECT_NEAR(static_cast<float>(stored), c.first, 1e-5);
        } else {
            EXPECT_NEAR(stored.GetColour(0).GetFloatRed(), c.first, 0.01f);
            EXPECT_NEAR(stored.GetColour(0).GetFloatGreen(), c.second, 0.01f);
        }
    }
}

// Halfway through, shape, speed and phase already have the goal's values, while only the size is
// blended: 0 towards 1 gives 0.5.
TEST_F(CueChangeTest, FxShapeSpeedAndPhaseJump) {
    Times(m_cue, 0.0, 2.0, 2.0);
    CFx from;
    from.SetShape(shSinus);
    from.SetSpeed(0.2f);
    from.SetPhase(0.1f);
    from.SetSize(0.0f);
    CFx to;
    to.SetShape(shSquare);
    to.SetSpeed(0.8f);
    to.SetPhase(0.5f);
    to.SetSize(1.0f);
    CCueChange* change = Make(atIntensityFx, CArg(from), CArg(to));
    EXPECT_EQ(change->Run(1.0, Target(), 1.0f), 2);
    const CFx half = Stored(atIntensityFx);
    EXPECT_EQ(half.GetShape(), shSquare);
    EXPECT_FLOAT_EQ(half.GetSpeed(), 0.8f);
    EXPECT_FLOAT_EQ(half.GetPhase(), 0.5f);
    EXPECT_NEAR(half.GetSize(), 0.5f, 1e-5);
}

TEST_F(CueChangeTest, AKilledChangeStopsUntilReset) {
    Times(m_cue, 0.0, 1.0, 1.0);
    CCueChange* change = Make(atDimmer, CArg(0.0f), CArg(1.0f));
    // A killed change reports that it has finished and stores nothing, which leaves the target to
    // whoever killed it. Reset lifts the mark, and the same time of 0.5 s then gives 0.5.
    change->Kill();
    EXPECT_EQ(change->Run(0.5, Target(), 1.0f), 3);
    EXPECT_EQ(Stored(atDimmer).GetType(), arUnknown);
    change->Reset();
    EXPECT_EQ(change->Run(0.5, Target(), 1.0f), 2);
    EXPECT_NEAR(static_cast<float>(Stored(atDimmer)), 0.5f, 1e-5);
    // Without a target nothing is stored and the change keeps waiting.
    EXPECT_EQ(change->Run(5.0, nullptr, 1.0f), 2);
}

TEST_F(CueChangeTest, TheFirstRunOfTheNewestCueKillsTheOlderOnes) {
    CCue* first = m_cue;
    CCue* second = m_list->AddCue(1, false, true);
    // The test needs both cues active together, which the assertion after the jump makes sure of.
    // With only one active there would be nothing to kill.
    first->SetCondition(ccWait);
    Times(first, 0.0, 1.0, 1.0);
    Times(second, 0.0, 1.0, 1.0);
    CCueChange* older = Set(first, m_wash, atDimmer, CArg(1.0f));
    CCueChange* zoom = Set(first, m_wash, atZoom, CArg(1.0f));
    CCueChange* newer = Set(second, m_wash, atDimmer, CArg(0.5f));
    m_list->Jump(0, false);
    ASSERT_EQ(m_list->GetCountActive(), 2u);
    // The older cue starting does not touch the newer one.
    EXPECT_EQ(older->Run(0.1, Target(), 1.0f), 2);
    EXPECT_FALSE(newer->GetKilled());
    // The first run of the newer dimmer change kills the older cue's change of the same attribute.
    // The older zoom change is left alone because the newer cue has no zoom to replace it.
    EXPECT_EQ(newer->Run(0.1, Target(), 1.0f), 2);
    EXPECT_TRUE(older->GetKilled());
    EXPECT_FALSE(zoom->GetKilled());
    EXPECT_EQ(older->Run(0.2, Target(), 1.0f), 3);
    // Only the first run after a reset asks.
    older->Reset();
    newer->Run(0.3, Target(), 1.0f);
    EXPECT_FALSE(older->GetKilled());
}

TEST_F(CueChangeTest, PaletteReferencesResolveOrFallBack) {
    CPaletteManager* palettes = m_engine->GetPaletteManager();
    // Valid indices are thus 0 to 255: 200 is an existing but empty palette, while 999 and -7 lie
    // outside.
    ASSERT_EQ(palettes->GetCount(), 256u);
    // Palette 3 has a stream for this wash, palette 4 only for another one.
    palettes->GetItem(3)->Add(m_wash->GetLabel(), -1, true)->Add(atDimmer, true)->SetArgument(CArg(0.7f));
    palettes->GetItem(4)->Add("Elsewhere", -1, true)->Add(atDimmer, true)->SetArgument(CArg(0.3f));
    palettes->GetItem(5)->Add(m_wash->GetLabel(), -1, true)->Add(atZoom, true)->SetArgument(CArg(0.9f));
    // With no delay and no fades a run at 0 s stores the goal at once, so the stored value is
    // exactly what the palette lookup gave.
    Times(m_cue, 0.0, 0.0, 0.0);
    CCueChange* change = Make(atDimmer, CArg(0.0f), CArg(0.2f));
    struct SCase {
        int index;
        float value;
    };
    // A missing palette, an empty one and one without the attribute give
    // the change's own value.
    const SCase cases[] = {{3, 0.7f}, {4, 0.3f}, {200, 0.2f}, {5, 0.2f}, {999, 0.2f}, {-7, 0.2f}};
    for (const SCase& c : cases) {
        change->SetPaletteIndex(c.index);
        change->Run(0.0, Target(), 1.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(Stored(atDimmer)), c.value) << c.index;
    }
    // Converting only takes the fixture's own stream.
    change->SetPaletteIndex(4);
    // While running, palette 4 lends the value of another fixture's stream, but converting does
    // not accept that and keeps the reference. Palette 3 has the wash's own stream, so its 0.7 is
    // copied into the change and the index becomes -1.
    change->ConvertPaletteToReal();
    EXPECT_EQ(change->GetPaletteIndex(), 4);
    change->SetPaletteIndex(3);
    change->ConvertPaletteToReal();
    EXPECT_EQ(change->GetPaletteIndex(), -1);
    EXPECT_FLOAT_EQ(static_cast<float>(change->GetArgument()), 0.7f);
}

TEST_F(CueChangeTest, CommandsIgnoreBadPaletteIndices) {
    CCueChange* change = Set(m_cue, m_wash, atDimmer, CArg(0.4f));
    CCmdItem item(TCmdRecepient::CueChange, TCmdCommand::ccSetPaletteIndex);
    struct SCase {
        float value;
        int index;
    };
    // The cases share one change and depend on their order: NaN and infinity are ignored, so the 7
    // from the first case must still be there. Finite values are cut to whole numbers and limited,
    // 1e30 to the largest int and -1e30 to -1.
    const SCase cases[] = {
        {7.9f, 7},
        {std::numeric_limits<float>::quiet_NaN(), 7},
        {std::numeric_limits<float>::infinity(), 7},
        {1e30f, std::numeric_limits<int>::max()},
        {-1e30f, -1},
    };
    for (const SCase& c : cases) {
        item.SetArgument1(CArg(c.value));
        change->Receive(item);
        EXPECT_EQ(change->GetPaletteIndex(), c.index) << c.value;
    }
    // A value drops the palette reference.
    CCmdItem set(TCmdRecepient::CueChange, TCmdCommand::ccSetArgument);
    change->SetPaletteIndex(2);
    set.SetArgument1(CArg(0.9f));
    change->Receive(set);
    EXPECT_EQ(change->GetPaletteIndex(), -1);
    EXPECT_FLOAT_EQ(static_cast<float>(change->GetArgument()), 0.9f);
}

} // namespace
