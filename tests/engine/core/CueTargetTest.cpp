/*
 * Checks how a cue target turns stored values into entries in a fixture's attribute pipes and from
 * there into channel bytes. A value goes from a cue into the target, and RefreshOutput sends it on
 * with a level and an effect rate applied, while the pipe entry keeps the unscaled value. The
 * tests look at either end: Entry and IndexOf for the pipe, where -1 means no entry, and Channel
 * or GetChannel for the universe. An unchanged target sends nothing, so a fresh entry needs a new
 * value, level, rate or fixture first.
 */
#include "engine/EngineTestEnvironment.h"
#include "engine/core/CueTestSupport.h"
#include "engine/fixture/UnitIntensity.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <utility>
#include <vector>

namespace {

// Gives each test one wash at channel 1 of universe 0 and a list with one cue that is still empty.
// The tests rely on the wash's layout: dimmer on channel 1, zoom on 2, the colour mix on 3 to 5.
// The table tests point m_list and m_cue at a new list in each pass, and Output works on whatever
// they name at that moment.
class CueTargetTest : public CueTest {
protected:
    void SetUp() override {
        CueTest::SetUp();
        m_wash = AddWash(0, 1);
        m_list = AddCuelist();
        m_cue = m_list->AddCue(0, false, true);
    }
    // Stores the values as a running cue would and outputs them.
    CCueTarget* Output(std::initializer_list<std::pair<TAttribute, CArg>> values, float level, float fxRate = 0.0f) {
        // The order matters: Set puts the values into the cue, the cue's RefreshOutput brings them
        // to the target, and the target's RefreshOutput then applies level and fxRate. atParked
        // names no single attribute here, so the last call covers whatever the target holds.
        for (const auto& [attribute, value] : values) {
            Set(m_cue, m_wash, attribute, value);
        }
        CCueTarget* target = m_list->GetItemTarget(m_wash);
        m_cue->RefreshOutput();
        target->RefreshOutput(atParked, level, fxRate);
        return target;
    }

    CFixture* m_wash = nullptr;
    CCuelist* m_list = nullptr;
    CCue* m_cue = nullptr;
};

// The level attribute carries the level: Dimmer if the cue has it, otherwise here the cue's own
// attribute. Continuous values are scaled, so 0.8 at level 0.5 gives 0.8 * 0.5 * 255 = 102, while
// a wheel can only be in or out and switches at 0.5. Beside a dimmer other attributes are left
// alone: zoom gives 0.6 * 255 = 153, and the wheel stays in even at level 0.
TEST_F(CueTargetTest, LevelScalesTheLevelAttributeAndSwitchesWheels) {
    struct SCase {
        const char* name;
        TAttribute attribute;
        CArg value;
        // A dimmer value beside it makes Dimmer the level attribute.
        bool dimmer;
        float level;
        bool present;
        // 1-based channel and its byte; channel 0 checks nothing.
        unsigned channel;
        unsigned byte;
    };
    const SCase cases[] = {
        {"dimmer scaled", atDimmer, CArg(0.8f), true, 0.5f, true, 1, 102},
        {"dimmer at zero leaves", atDimmer, CArg(0.8f), true, 0.0f, false, 1, 0},
        {"wheel at half sent", atColour1, CArg(1u), false, 0.5f, true, 0, 0},
        {"wheel below half removed", atColour1, CArg(1u), false, 0.49f, false, 0, 0},
        {"wheel with dimmer sent at zero", atColour1, CArg(1u), true, 0.0f, true, 0, 0},
        {"other attribute unscaled", atZoom, CArg(0.6f), true, 0.5f, true, 2, 153},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_list = AddCuelist(c.name);
        m_cue = m_list->AddCue(0, false, true);
        if (c.dimmer && c.attribute != atDimmer) {
            Set(m_cue, m_wash, atDimmer, CArg(1.0f));
        }
        CCueTarget* target = Output({{c.attribute, c.value}}, c.level);
        EXPECT_EQ(m_list->GetLevelAttribute(), c.dimmer ? atDimmer : c.attribute);
        EXPECT_EQ(m_wash->GetPipe(c.attribute)->IndexOf(target) >= 0, c.present);
        if (c.present && c.value.GetType() == arFloat) {
            // The pipe keeps the unscaled value as the start of later fades.
            EXPECT_FLOAT_EQ(Entry(target, c.attribute), static_cast<float>(c.value));
        }
        if (c.channel != 0) {
            EXPECT_NEAR(Channel(0, c.channel), c.byte, 1);
        }
        // Drops this pass's list, so that its target does not play into the next case. m_list and
        // m_cue are set anew at the top of the next pass and must not be used before that.
        m_lists.pop_back();
    }
}

// Without a dimmer the colour itself carries the level, and for a subtractive mixer the way down
// leads to white. Level 0.25 keeps a quarter of the red and goes the other 1 - 0.25 = 0.75 of the
// way, which is the blend given to the reference wash.
TEST_F(CueTargetTest, ColourCmyFadesToWhiteWithTheLevel) {
    const CColour16 colour(CColour8(255, 0, 0, 255));
    CCueTarget* target = Output({{atColourCmy, CArg(colour)}}, 0.25f);
    ASSERT_EQ(m_list->GetLevelAttribute(), atColourCmy);
    CArg kept;
    m_wash->GetPipe(atColourCmy)->GetOwnHtpValue(target, kept);
    EXPECT_EQ(kept.GetColour(0), colour);
    // A second wash given the blended colour directly shows the same bytes.
    CFixture* reference = AddWash(1, 1);
    const CColour16 blended = colour.Interpolate(CColour16(CColour8(255, 255, 255, 255)), 0.75f);
    reference->SendPipe(this, atColourCmy, CArg(blended), CArg(blended), prLtp);
    Fixtures().OnClock(0.025);
    for (unsigned channel = 3; channel <= 5; ++channel) {
        EXPECT_EQ(Universes().GetItem(0)->GetChannel(channel - 1), Universes().GetItem(1)->GetChannel(channel - 1))
            << channel;
    }
    // Two washes that mix no colour would agree as well. Index 3 is channel 4, which has to be
    // above 0 for the match to mean anything.
    EXPECT_NE(Universes().GetItem(0)->GetChannel(3), 0u);
}

// Sends the same value down two ways: SetColour or SetLevel for the typed form, SetValue with a
// CArg for the general one. Both washes sit in one cue and so share its level attribute; their
// channels and their presence in the pipe must then agree.
TEST_F(CueTargetTest, TypedValuesReachTheChannelsAsTheirArgsDo) {
    const CColour16 red(CColour8(255, 0, 0, 255));
    struct SCase {
        const char* name;
        TAttribute attribute;
        CArg value;
        bool dimmer;
        float level;
    };
    const SCase cases[] = {
        {"dimmer dimmed", atDimmer, CArg(0.8f), true, 0.5f},
        {"dimmer at zero", atDimmer, CArg(0.8f), true, 0.0f},
        {"zoom beside a dimmer", atZoom, CArg(0.6f), true, 0.5f},
        {"cmy towards white", atColourCmy, CArg(red), false, 0.25f},
        {"cmy undimmed beside a dimmer", atColourCmy, CArg(red), true, 0.25f},
    };
    CFixture* generic_wash = AddWash(1, 1);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_list = AddCuelist(c.name);
        m_cue = m_list->AddCue(0, false, true);
        for (CFixture* wash : {m_wash, generic_wash}) {
            if (c.dimmer && c.attribute != atDimmer) {
                Set(m_cue, wash, atDimmer, CArg(1.0f));
            }
            Set(m_cue, wash, c.attribute, c.value);
        }
        // The cue's values go out first and the setters below replace them in the targets. In the
        // other order the cue's refresh could overwrite the two forms under test.
        m_cue->RefreshOutput();
        CCueTarget* typed = m_list->GetItemTarget(m_wash);
        CCueTarget* generic = m_list->GetItemTarget(generic_wash);
        if (c.value.GetType() == arColour) {
            typed->SetColour(c.attribute, c.value.GetColour(0));
        } else {
            typed->SetLevel(c.attribute, static_cast<float>(c.value));
        }
        // A range of its own keeps the value a CArg all the way.
        CArg own(c.value);
        own.SetMin(-1.0f);
        generic->SetValue(c.attribute, own);
        // Without this check the generic side could take the typed form too, and the test would
        // compare one path with itself.
        ASSERT_EQ(generic->FindValue(c.attribute)->value.GetKind(), CPipeValue::pkArg);
        typed->RefreshOutput(atParked, c.level, 0.0f);
        generic->RefreshOutput(atParked, c.level, 0.0f);
        Fixtures().OnClock(0.025);
        for (unsigned channel = 1; channel <= 6; ++channel) {
            EXPECT_EQ(Universes().GetItem(0)->GetChannel(channel - 1), Universes().GetItem(1)->GetChannel(channel - 1))
                << channel;
        }
        EXPECT_EQ(m_wash->GetPipe(c.attribute)->IndexOf(typed) >= 0,
                  generic_wash->GetPipe(c.attribute)->IndexOf(generic) >= 0);
        m_lists.pop_back();
    }
}

// With a dimmer the level scales the effect's size, 0.8 * 0.5 = 0.4, and level 0 takes the effect
// out of the pipe. Without one the size stays 0.8 whatever the level. The rate is added to the
// speed either way, 0.25 + 0.5 = 0.75, and the sum is held at 1, so 0.25 + 1.0 gives 1.0. The sum
// must not be stored, or the speed would grow with each refresh.
TEST_F(CueTargetTest, EffectsFollowTheirBaseAndTheFxRate) {
    CFx fx;
    fx.SetShape(shSinus);
    fx.SetSpeed(0.25f);
    fx.SetSize(0.8f);
    struct SCase {
        const char* name;
        bool dimmer;
        float level;
        float rate;
        bool present;
        float speed;
        float size;
    };
    const SCase cases[] = {
        {"scaled with dimmer", true, 0.5f, 0.5f, true, 0.75f, 0.4f},
        {"removed at zero with dimmer", true, 0.0f, 0.0f, false, 0.0f, 0.0f},
        {"unscaled without dimmer", false, 0.3f, 0.0f, true, 0.25f, 0.8f},
        {"speed clamped", false, 1.0f, 1.0f, true, 1.0f, 0.8f},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_list = AddCuelist(c.name);
        m_cue = m_list->AddCue(0, false, true);
        Set(m_cue, m_wash, c.dimmer ? atDimmer : atZoom, CArg(1.0f));
        CCueTarget* target = Output({{atIntensityFx, CArg(fx)}}, c.level, c.rate);
        EXPECT_EQ(m_wash->GetPipe(atIntensityFx)->IndexOf(target) >= 0, c.present);
        if (c.present) {
            Fixtures().OnClock(0.025);
            const CFx sent = m_wash->GetUnitDimmer()->GetAttributeDirect(atIntensityFx);
            EXPECT_FLOAT_EQ(sent.GetSpeed(), c.speed);
            EXPECT_FLOAT_EQ(sent.GetSize(), c.size);
        }
        // The stored value keeps its own speed.
        EXPECT_EQ(static_cast<CFx>(target->FindValue(atIntensityFx)->value.ToArg()).GetSpeed(), 0.25f);
        m_lists.pop_back();
    }
}

// The target remembers what it last sent with. The later steps change one thing at a time: the
// level from 1.0 to 0.9, the rate from 0.0 to 0.1, then the value from 0.8 to 0.3.
TEST_F(CueTargetTest, AnUnchangedOutputSendsNothing) {
    CCueTarget* target = Output({{atDimmer, CArg(0.8f)}}, 1.0f);
    CFixtureSub* sub = target->GetFixtureSub();
    ASSERT_GE(Entry(target, atDimmer), 0.0f);
    // Taken away behind the target's back: a second output with nothing new
    // does not put it back.
    sub->ClearPipe(target, atDimmer);
    target->RefreshOutput(atParked, 1.0f, 0.0f);
    EXPECT_EQ(Entry(target, atDimmer), -1.0f);
    // A new level or FX rate, or a new value, sends again.
    target->RefreshOutput(atParked, 0.9f, 0.0f);
    // 0.8 and not 0.72: the entry holds the unscaled value, so the level of 0.9 does not show in
    // it.
    EXPECT_FLOAT_EQ(Entry(target, atDimmer), 0.8f);
    sub->ClearPipe(target, atDimmer);
    target->RefreshOutput(atParked, 0.9f, 0.1f);
    EXPECT_FLOAT_EQ(Entry(target, atDimmer), 0.8f);
    sub->ClearPipe(target, atDimmer);
    target->SetValue(atDimmer, CArg(0.3f));
    target->RefreshOutput(atParked, 0.9f, 0.1f);
    EXPECT_FLOAT_EQ(Entry(target, atDimmer), 0.3f);
}

// A target finds its fixture by label, and Refresh(true) makes the link once a patched fixture
// bears that label. Until then the target can store values and be refreshed, but has nowhere to
// send them.
TEST_F(CueTargetTest, AnUnpatchedLabelWaitsForItsFixture) {
    CCueTarget* target = m_list->AddTarget("Later", true);
    EXPECT_EQ(target->GetFixtureSub(), nullptr);
    target->SetValue(atDimmer, CArg(1.0f));
    target->RefreshOutput(atParked, 1.0f, 0.0f);
    CArg start(0.25f);
    // With no fixture there is no current value to start a fade from, so the caller's 0.25 must
    // stay as it was.
    target->AcquireStartValue(atDimmer, start);
    EXPECT_EQ(static_cast<float>(start), 0.25f);

    CFixture* later = AddAt("Dim1", 1, 20);
    target->Refresh(true);
    ASSERT_EQ(target->GetFixtureSub(), nullptr);
    later->SetLabel("Later", true);
    target->Refresh(true);
    ASSERT_EQ(target->GetFixtureSub(), later);
    // Same level as before, but the new fixture must get every value.
    target->RefreshOutput(atParked, 1.0f, 0.0f);
    EXPECT_EQ(Channel(1, 20), 255u);
    // A fixture that leaves is forgotten; the label stays for the next one.
    m_list->Release(later);
    EXPECT_EQ(target->GetFixtureSub(), nullptr);
    EXPECT_EQ(target->GetLabel(), "Later");
}

// A relabel by command moves the target: it leaves the old fixture's pipe at once, and the new
// fixture gets the value with the next RefreshOutput, although the level is the same as before.
TEST_F(CueTargetTest, CommandsMoveTheTargetAndReport) {
    CCueTarget* target = Output({{atDimmer, CArg(1.0f)}}, 1.0f);
    ASSERT_EQ(Channel(0, 1), 255u);
    CFixture* other = AddAt("Dim1", 1, 7);
    Reports();

    CCmdItem item(TCmdRecepient::CueTarget, TCmdCommand::SetLabel);
    item.SetArgument1(CArg(other->GetLabel()));
    target->Receive(item);
    EXPECT_EQ(target->GetLabel(), other->GetLabel());
    EXPECT_EQ(target->GetFixtureSub(), other);
    EXPECT_EQ(m_wash->GetPipe(atDimmer)->IndexOf(target), -1);
    target->RefreshOutput(atParked, 1.0f, 0.0f);
    EXPECT_EQ(Channel(1, 7), 255u);
    EXPECT_EQ(Channel(0, 1), 0u);
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::CueTarget), (std::vector<unsigned>{1100}));

    // Label and digest come back as replies to a copy of the request.
    CCmdItem get(TCmdRecepient::CueTarget, TCmdCommand::GetLabel);
    // The 5 only has to come back in the reply, which shows that the request's indexes are carried
    // over.
    get.SetIndexSub(5);
    target->Receive(get);
    const std::vector<CCmdItem> replies = Reports(TCmdRecepient::CueTarget, TCmdCommand::GetLabel);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetArgument1().GetString(), other->GetLabel());
    EXPECT_EQ(replies[0].GetIndexSub(), 5);
    target->Receive(CCmdItem(TCmdRecepient::CueTarget, TCmdCommand::ccDigest));
    const std::vector<CCmdItem> digests = Reports(TCmdRecepient::CueTarget, TCmdCommand::ccDigest);
    ASSERT_EQ(digests.size(), 1u);
    EXPECT_EQ(static_cast<CDigest>(digests[0].GetArgument1()), target->GetDigest());
}

TEST_F(CueTargetTest, ValuesKeepTheirOrderAcrossStoresAndStops) {
    // A target holds its first value in place and moves to a list of its
    // own on the second; stops and new values on either side of that move
    // keep the values, their order and their pipe entries.
    struct SStep {
        // Stops the attribute when `stop`, else stores `level` for it.
        bool stop;
        // With `stop` set, atParked stops the whole target rather than one attribute.
        TAttribute attribute;
        float level;
        std::vector<std::pair<TAttribute, float>> expected;
    };
    // Replacing a value keeps its place: zoom going from 0.75 to 1.0 stays ahead of the dimmer.
    // Stopping gives the place up, so zoom stored again at 0.375 comes after it.
    const std::vector<SStep> steps = {
        {false, atDimmer, 0.25f, {{atDimmer, 0.25f}}},
        {false, atDimmer, 0.5f, {{atDimmer, 0.5f}}},
        {true, atDimmer, 0.0f, {}},
        {false, atZoom, 0.75f, {{atZoom, 0.75f}}},
        {false, atDimmer, 0.125f, {{atZoom, 0.75f}, {atDimmer, 0.125f}}},
        {false, atZoom, 1.0f, {{atZoom, 1.0f}, {atDimmer, 0.125f}}},
        {true, atZoom, 0.0f, {{atDimmer, 0.125f}}},
        {false, atZoom, 0.375f, {{atDimmer, 0.125f}, {atZoom, 0.375f}}},
        {true, atParked, 0.0f, {}},
        {false, atZoom, 0.625f, {{atZoom, 0.625f}}},
    };
    CCueTarget* target = Output({{atDimmer, CArg(0.0f)}}, 1.0f);
    target->Stop();
    for (size_t i = 0; i < steps.size(); ++i) {
        const SStep& step = steps[i];
        SCOPED_TRACE(i);
        if (!step.stop) {
            target->SetLevel(step.attribute, step.level);
        } else if (step.attribute == atParked) {
            target->Stop();
        } else {
            target->Stop(step.attribute);
        }
        target->RefreshOutput(atParked, 1.0f, 0.0f);
        // Fetched anew in each step, since a store or stop may move the values and leave an older
        // span dangling.
        const std::span<const CCueValue> values = target->GetValues();
        // Has to be an ASSERT, because the loop below indexes `expected` by the position in
        // `values`.
        ASSERT_EQ(values.size(), step.expected.size());
        for (size_t v = 0; v < values.size(); ++v) {
            EXPECT_EQ(values[v].attribute, step.expected[v].first);
            EXPECT_FLOAT_EQ(values[v].value.GetLevel(), step.expected[v].second);
            EXPECT_EQ(target->FindValue(step.expected[v].first), &values[v]);
            EXPECT_FLOAT_EQ(Entry(target, step.expected[v].first), step.expected[v].second);
        }
        for (TAttribute gone : {atDimmer, atZoom}) {
            const bool held = std::any_of(step.expected.begin(), step.expected.end(),
                                          [gone](const auto& e) { return e.first == gone; });
            EXPECT_EQ(target->FindValue(gone) != nullptr, held);
            if (!held) {
                EXPECT_EQ(Entry(target, gone), -1.0f);
            }
        }
    }
}

TEST_F(CueTargetTest, StoppingClearsValuesAndPipeEntries) {
    CCueTarget* target = Output({{atDimmer, CArg(1.0f)}, {atZoom, CArg(0.2f)}}, 1.0f);
    // An entry the target no longer stores still leaves the pipe.
    target->Stop(atZoom);
    EXPECT_EQ(target->FindValue(atZoom), nullptr);
    // Sent under the target's key but past the target itself, so the pipe has an entry that the
    // target's values know nothing of. Stop must therefore clear the pipe even when it finds no
    // stored value.
    m_wash->SendPipe(target, atZoom, CArg(0.3f), CArg(0.3f), prLtp);
    target->Stop(atZoom);
    EXPECT_EQ(Entry(target, atZoom), -1.0f);
    EXPECT_GE(Entry(target, atDimmer), 0.0f);
    target->Stop();
    EXPECT_TRUE(target->GetValues().empty());
    EXPECT_EQ(Entry(target, atDimmer), -1.0f);
    EXPECT_EQ(target->CreateDebugString("1.0"), "cuelist:List target:0 cue:1.0");
}

// Save writes the label as the element's text, and Load takes that text unless a `label` attribute
// is there. Reading into a second target with an empty label shows that the text really came from
// the element.
TEST_F(CueTargetTest, ElementKeepsTheLabelAsText) {
    CCueTarget* target = m_list->AddTarget("Spot 3", true);
    const std::filesystem::path path = CEngineTestEnvironment::GetHome() / "target.xml";
    {
        TiXmlDocument document;
        auto* element = new TiXmlElement("target");
        document.LinkEndChild(element);
        target->Save(element);
        EXPECT_EQ(element->FirstAttribute(), nullptr);
        ASSERT_TRUE(document.SaveFile(path.string().c_str()));
    }
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(path.string().c_str()));
    TiXmlElement* element = document.RootElement();
    ASSERT_NE(element->GetText(), nullptr);
    EXPECT_STREQ(element->GetText(), "Spot 3");

    CCueTarget* read = m_list->AddTarget("", true);
    read->Load(element);
    EXPECT_EQ(read->GetLabel(), "Spot 3");
    // An attribute wins over the text.
    element->SetAttribute("label", "Wash 1");
    read->Load(element);
    EXPECT_EQ(read->GetLabel(), "Wash 1");
}

} // namespace
