#pragma once

#include "engine/core/PatchTestSupport.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/fixture/PipeList.h"

#include <memory>
#include <string>

// A wash light: dimmer, zoom, CMY mixing and a colour wheel, on six channels.
inline const char* const c_cue_models = R"(
    <model label="Wash" alias="Wash" class="Yoke spot">
        <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
        <part attribute="Zoom"><range function="Control" offset="1">0,255</range></part>
        <part attribute="Colour RGB">
            <range function="Cyan" offset="2">0,255</range>
            <range function="Magenta" offset="3">0,255</range>
            <range function="Yellow" offset="4">0,255</range>
        </part>
        <part attribute="Colour">
            <slot><colour>White</colour><range function="On" offset="5">0,9</range></slot>
            <slot><colour>Red</colour><range function="On" offset="5">10,19</range></slot>
        </part>
    </model>)";

// The patch of PatchTest with the wash light as the manufacturer "Cues", and
// cuelists made as the engine makes them.
class CueTest : public PatchTest {
protected:
    void SetUp() override {
        PatchTest::SetUp();
        WriteFile(User() / "Cues.xml", Wrap("Cues", c_cue_models));
        m_cues = Library().Add("Cues", true, true);
        m_cues->LoadBlocking();
        Reports();
    }
    void TearDown() override {
        m_lists.clear();
        PatchTest::TearDown();
    }

    CFixture* AddWash(unsigned universe, unsigned channel) {
        CPersModel* model = m_cues->GetItem("Wash");
        EXPECT_NE(model, nullptr);
        CFixture* fixture = Fixtures().Add(CPersonality(m_cues, model, model->GetItem(0u)), std::string(), -1, true);
        fixture->SetAddress(Address(universe, channel), true);
        return fixture;
    }
    CCuelist* AddCuelist(const std::string& label = "List") {
        m_lists.push_back(std::make_unique<CCuelist>(&m_engine->GetCueManager()->GetContext(),
                                                     m_engine->GetCueManager(), &Fixtures(), m_engine->GetOptions(),
                                                     label, TCmdRecepient::CueList));
        return m_lists.back().get();
    }
    // A change of the cue for the fixture's target, made as needed.
    static CCueChange* Set(CCue* cue, const CFixtureSub* sub, TAttribute attribute, const CArg& value) {
        CCuelist* list = cue->GetCuelist();
        CCueTarget* target = list->GetItemTarget(sub);
        if (target == nullptr) {
            target = list->AddTarget(sub, true);
        }
        CCueChange* change = cue->GetItem(static_cast<unsigned>(list->IndexOf(target)))->Add(attribute, true);
        change->SetArgument(value);
        return change;
    }
    static void Times(CCue* cue, double delay, double fadeIn, double fadeOut) {
        cue->SetDelay(CTime(delay), true);
        cue->SetFadeIn(CTime(fadeIn), true);
        cue->SetFadeOut(CTime(fadeOut), true);
    }
    // The channel byte, 1-based, after the fixtures' cycle.
    unsigned Channel(unsigned universe, unsigned channel) {
        Fixtures().OnClock(0.025);
        return Universes().GetItem(universe)->GetChannel(channel - 1);
    }
    // The target's unscaled value in the attribute's pipe list, or -1 when
    // the target has no entry there.
    static float Entry(const CCueTarget* target, TAttribute attribute) {
        const CPipeList* pipe = target->GetFixtureSub()->GetPipe(attribute);
        if (pipe == nullptr || pipe->IndexOf(target) < 0) {
            return -1.0f;
        }
        CArg value;
        pipe->GetOwnHtpValue(target, value);
        return value;
    }

    CPersManufacturer* m_cues = nullptr;
    std::vector<std::unique_ptr<CCuelist>> m_lists;
};
