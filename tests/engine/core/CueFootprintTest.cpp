#include "engine/core/CueTestSupport.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

// The slimmer cue streams and changes: the cue's clock worked out once per
// cycle, running marks on the changes, start values and own times kept
// only where they are needed.

namespace {

TEST(CueTiming, WorksOutTheFadesOfACycle) {
    struct SCase {
        const char* name;
        double time;
        double delay;
        double fadeIn;
        double fadeOut;
        bool waiting;
        bool fadingIn;
        bool fadingOut;
        float in;
        float out;
        bool fadedIn;
    };
    const SCase cases[] = {
        {"before the delay", 0.5, 1.0, 2.0, 1.0, true, false, false, 0.0f, 0.0f, false},
        {"at the delay", 1.0, 1.0, 2.0, 1.0, false, true, true, 0.0f, 0.0f, false},
        {"within both fades", 1.5, 1.0, 2.0, 1.0, false, true, true, 0.25f, 0.5f, false},
        {"past the fade out", 2.5, 1.0, 2.0, 1.0, false, true, false, 0.75f, 0.0f, false},
        {"past both fades", 3.0, 1.0, 2.0, 1.0, false, false, false, 0.0f, 0.0f, true},
        {"no fades at all", 0.0, 0.0, 0.0, 0.0, false, false, false, 0.0f, 0.0f, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SCueTiming timing = SCueTiming::Make(c.time, CTime(c.delay), CTime(c.fadeIn), CTime(c.fadeOut));
        EXPECT_EQ(timing.waiting, c.waiting);
        EXPECT_EQ(timing.fading_in, c.fadingIn);
        EXPECT_EQ(timing.fading_out, c.fadingOut);
        EXPECT_EQ(timing.faded_in, c.fadedIn);
        if (c.fadingIn) {
            EXPECT_FLOAT_EQ(timing.in, c.in);
        }
        if (c.fadingOut) {
            EXPECT_FLOAT_EQ(timing.out, c.out);
        }
    }
}

class CueFootprintTest : public CueTest {
protected:
    void SetUp() override {
        CueTest::SetUp();
        m_wash = AddWash(0, 1);
        m_list = AddCuelist();
        m_cue = m_list->AddCue(0, false, true);
        m_list->AddTarget(m_wash, true);
        m_stream = m_cue->GetItem(0);
    }
    CCueTarget* Target() const { return m_list->GetItemTarget(0u); }
    CArg Stored(TAttribute attribute) {
        const auto found = Target()->FindValue(attribute);
        return found == nullptr ? CArg() : found->value.ToArg();
    }

    CFixture* m_wash = nullptr;
    CCuelist* m_list = nullptr;
    CCue* m_cue = nullptr;
    CCueStream* m_stream = nullptr;
};

// A start taken while the target has no fixture stays the one before, for
// the mixing colours kept inline as for any other value.
TEST_F(CueFootprintTest, AStartWithoutAFixtureKeepsTheOneBefore) {
    Times(m_cue, 0.0, 2.0, 2.0);
    const CColour16 red(CColour8(255, 0, 0, 255));
    const CColour16 blue(CColour8(0, 0, 255, 255));
    CCueChange* colour = Set(m_cue, m_wash, atColourCmy, CArg(blue));
    CCueChange* dimmer = Set(m_cue, m_wash, atDimmer, CArg(1.0f));
    m_wash->SendPipe(this, atColourCmy, CArg(red), CArg(red), prLtp);
    m_wash->SendPipe(this, atDimmer, CArg(0.5f), CArg(0.5f), prLtp);
    colour->AcquireStartValue(Target());
    dimmer->AcquireStartValue(Target());
    Target()->Release();
    colour->AcquireStartValue(Target());
    dimmer->AcquireStartValue(Target());
    EXPECT_EQ(colour->Run(1.0, Target(), 1.0f), csRunning);
    EXPECT_EQ(dimmer->Run(1.0, Target(), 1.0f), csRunning);
    EXPECT_EQ(Stored(atColourCmy).GetColour(0), red.Interpolate(blue, 0.5f));
    EXPECT_NEAR(static_cast<float>(Stored(atDimmer)), 0.75f, 1e-5);
}

// The running marks live on the changes: a change removed or a list sorted
// by a save while the stream runs leaves the others running to their end.
TEST_F(CueFootprintTest, RunningChangesSurviveRemovalAndSorting) {
    Times(m_cue, 0.0, 1.0, 1.0);
    for (TAttribute attribute : {atZoom, atDimmer, atFocus}) {
        m_stream->Add(attribute, true)->SetArgument(CArg(1.0f));
    }
    EXPECT_EQ(m_stream->Run(0.25, Target(), 1.0f), csStarted);
    m_stream->Remove(atFocus);
    TiXmlElement element("stream");
    m_stream->Save(&element);
    EXPECT_EQ(m_stream->GetItem(0)->GetAttribute(), atDimmer);
    EXPECT_EQ(m_stream->Run(0.5, Target(), 1.0f), csRunning);
    for (TAttribute attribute : {atZoom, atDimmer}) {
        EXPECT_NEAR(static_cast<float>(Stored(attribute)), 0.5f, 1e-5) << attribute;
    }
    EXPECT_EQ(m_stream->Run(1.0, Target(), 1.0f), csFinished);
    // A change added now waits for the next run of the cue.
    m_stream->Add(atFocus, true)->SetArgument(CArg(1.0f));
    m_stream->Reset();
    EXPECT_EQ(m_stream->Run(0.0, Target(), 1.0f), csStarted);
    EXPECT_EQ(m_stream->Run(1.0, Target(), 1.0f), csFinished);
    EXPECT_FLOAT_EQ(static_cast<float>(Stored(atFocus)), 1.0f);
}

// A change stores and reports times of its own, read from a file too, while
// it runs on the times of its cue.
TEST_F(CueFootprintTest, OwnTimesAreStoredWhileTheCueLeads) {
    Times(m_cue, 0.5, 2.0, 3.0);
    CCueChange* change = m_stream->Add(atDimmer, true);
    EXPECT_EQ(change->GetOwnDelay(), CTime(1.0));
    EXPECT_EQ(change->GetOwnFadeIn(), CTime(1.0));
    change->SetFadeIn(CTime(4.0));
    EXPECT_EQ(change->GetOwnFadeIn(), CTime(4.0));
    EXPECT_EQ(change->GetOwnFadeOut(), CTime(1.0));
    EXPECT_EQ(change->GetFadeIn(), CTime(2.0));
    EXPECT_EQ(change->GetDelay(), CTime(0.5));

    TiXmlDocument document;
    const std::string text = "<change attribute=\"Zoom\" fade_out=\"" + CTime(6.0).GetString() + "\"/>";
    document.Parse(text.c_str());
    ASSERT_FALSE(document.Error());
    CCueChange* loaded = m_stream->Add(atParked, true);
    loaded->Load(document.RootElement());
    EXPECT_EQ(loaded->GetAttribute(), atZoom);
    EXPECT_EQ(loaded->GetOwnFadeOut(), CTime(6.0));
    EXPECT_EQ(loaded->GetOwnDelay(), CTime(1.0));
    EXPECT_EQ(loaded->GetFadeOut(), CTime(3.0));
}

// The cue works out its fractions once per cycle for all its changes: one
// with times of its own fades exactly as its twin without them, on the
// cue's times, cycle after cycle, and finishes with it.
TEST_F(CueFootprintTest, ChangesWithAndWithoutOwnTimesFadeAlikeInOneCue) {
    CFixture* twin = AddWash(0, 11);
    m_list->AddTarget(twin, true);
    Times(m_cue, 0.5, 2.0, 1.0);
    const TAttribute attributes[] = {atDimmer, atZoom, atColourCmy};
    const CArg starts[] = {CArg(0.2f), CArg(0.9f), CArg(CColour16(CColour8(255, 0, 0, 255)))};
    const CArg goals[] = {CArg(1.0f), CArg(0.1f), CArg(CColour16(CColour8(0, 64, 255, 255)))};
    for (size_t a = 0; a < std::size(attributes); ++a) {
        for (CFixture* wash : {m_wash, twin}) {
            CCueChange* change = Set(m_cue, wash, attributes[a], goals[a]);
            wash->SendPipe(this, attributes[a], starts[a], starts[a], prLtp);
            change->AcquireStartValue(m_list->GetItemTarget(wash));
            if (wash == twin) {
                // Times far from the cue's, different for each change.
                change->SetDelay(CTime(0.0));
                change->SetFadeIn(CTime(0.25 * static_cast<double>(a + 1)));
                change->SetFadeOut(CTime(5.0));
            }
        }
    }
    CCueTarget* own = m_list->GetItemTarget(m_wash);
    CCueTarget* other = m_list->GetItemTarget(twin);
    auto stored = [](CCueTarget* target, TAttribute attribute) {
        const auto found = target->FindValue(attribute);
        return found == nullptr ? CArg() : found->value.ToArg();
    };
    m_cue->Reset();
    unsigned cycles = 0;
    while (m_cue->GetState() != csFinished && cycles < 200) {
        m_cue->Run(0.025, 1.0f);
        ++cycles;
        for (TAttribute attribute : attributes) {
            SCOPED_TRACE(cycles);
            EXPECT_EQ(stored(other, attribute), stored(own, attribute)) << attribute;
        }
        // A quarter into the cue's fade in (rising and colours), half into
        // its fade out (falling), whatever the changes' own times say.
        if (cycles == 40) {
            EXPECT_FLOAT_EQ(static_cast<float>(stored(other, atDimmer)), 0.4f);
            EXPECT_FLOAT_EQ(static_cast<float>(stored(other, atZoom)), 0.5f);
            EXPECT_EQ(stored(other, atColourCmy).GetColour(0),
                      starts[2].GetColour(0).Interpolate(goals[2].GetColour(0), 0.25f));
        }
    }
    // Delay and fade in: 2.5 s of 25 ms cycles.
    EXPECT_GE(cycles, 100u);
    EXPECT_LE(cycles, 101u);
    for (size_t a = 0; a < std::size(attributes); ++a) {
        EXPECT_EQ(stored(other, attributes[a]), goals[a]) << attributes[a];
    }
}

// The first cue's tracked change of one run is the one of the next: kept
// when it finishes, it runs again from the start as a new one would.
TEST_F(CueFootprintTest, TrackedChangesAreKeptForTheNextRun) {
    CCue* later = m_list->AddCue(1, false, true);
    Set(later, m_wash, atZoom, CArg(1.0f));
    Times(m_cue, 0.0, 1.0, 1.0);
    const CCueChange* kept = nullptr;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(m_stream->Run(0.0, Target(), 1.0f), csStarted);
        ASSERT_EQ(m_stream->GetCountTracked(), 1u);
        if (kept == nullptr) {
            kept = m_stream->GetItemTracked(0);
        }
        EXPECT_EQ(m_stream->GetItemTracked(0), kept);
        EXPECT_EQ(m_stream->Run(0.5, Target(), 1.0f), csRunning);
        EXPECT_NEAR(static_cast<float>(Stored(atZoom)), 0.25f, 1e-5);
        EXPECT_EQ(m_stream->Run(1.0, Target(), 1.0f), csFinished);
        EXPECT_EQ(m_stream->GetCountTracked(), 0u);
        m_stream->Reset();
    }
}

} // namespace
