/*
 * Builds fixture models wheel by wheel and compares the channel profile they give, a text of two
 * hex digits per channel, with a fixed string. Build turns short specs into wheels, ranges and
 * slots; then Export, or PrepareProfile followed by AddProfile, works out the codes, and the text
 * is read from the XML element or from ConvertProfile. A table drives the models without modes,
 * while separate tests cover modes, sub-fixtures and a repeated run.
 */
#include "engine/personality/PersMode.h"

#include "PersTestSupport.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"

#include <tinyxml.h>

#include <string>
#include <vector>

namespace pers_mode_test {

// A wheel of a part with its own ranges and, when given, one slot of ranges.
struct SWheel {
    TPart part;
    std::vector<CDmxRange> ranges;
    std::vector<CDmxRange> slot = {};
};

CDmxRange R(TRangeType type, unsigned offset, unsigned char min = 0, unsigned char max = 255) {
    return CDmxRange(type, offset, min, max);
}

// Returns void because a failing ASSERT macro leaves with a plain return; that ends Build, not the
// test calling it. Wheels go in as listed, and the order counts: the first claim on a channel
// keeps it.
void Build(CPersSub* sub, const std::vector<SWheel>& wheels) {
    for (const SWheel& spec : wheels) {
        CPersWheel* wheel = sub->AddWheel(spec.part, -1, true);
        ASSERT_NE(wheel, nullptr) << spec.part;
        for (const CDmxRange& range : spec.ranges) {
            ASSERT_NE(wheel->AddRange(range, true), nullptr) << spec.part << " " << range.GetType();
        }
        if (!spec.slot.empty()) {
            CPersSlot* slot = wheel->AddSlot(true, -1, false);
            for (const CDmxRange& range : spec.slot) {
                ASSERT_NE(slot->AddRange(range, -1, true), nullptr);
            }
        }
    }
}

// A model of a manufacturer outside any library.
class ChannelProfile : public testing::Test {
protected:
    ChannelProfile() {
        // m_top is declared before m_maker and so destroyed after it, which keeps this parent
        // pointer valid for the manufacturer's whole life.
        m_maker.SetEnginePartParent(&m_top);
        m_model = m_maker.Add("Model", -1, true);
    }

    CRecorder m_top;
    CPersManufacturer m_maker{nullptr, nullptr, nullptr, "xml"};
    CPersModel* m_model = nullptr;
};

std::string Text(const TiXmlElement& element) {
    // GetText gives null when the element's first child is no text; an empty string stands for
    // that here.
    const char* text = element.GetText();
    return text != nullptr ? text : "";
}

struct SProfileCase {
    const char* name;
    std::vector<SWheel> wheels;
    std::string text;
};

std::string Repeat(const std::string& text, unsigned count) {
    std::string result;
    for (unsigned i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

// Read the texts in pairs. A dimmer is 01, and running from 255 down to 0 adds 40: 41. A fine
// channel adds 20: pan 02 has 22, cyan 44 has 64. 80 marks a channel without a code, and a
// downward lamp makes it C0. Warm white takes 12 from the fan, which falls back to 80. Parked goes
// by the minimum: 63 gives 14, 64 and 180 give 15, 181 and 255 give 16. The text stops after 32
// channels, so a focus at offset 39 leaves no trace.
const SProfileCase c_profiles[] = {
    {"DimmerPanTilt", {{ptDimmer, {R(rtControl, 0)}}, {ptPosition, {R(rtPan, 1), R(rtTilt, 2)}}}, "010203"},
    {"AnEmptyChannelHasNoCode",
     {{ptDimmer, {R(rtControl, 0)}}, {ptPosition, {R(rtPan, 1), R(rtTilt, 2)}}, {ptCtc, {R(rtControl, 3)}}},
     "01020380"},
    {"FineChannels",
     {{ptPosition, {R(rtPan, 0), R(rtPanLsb, 1)}}, {ptColourMix, {R(rtCyan, 2), R(rtCyanLsb, 3)}}},
     "02224464"},
    {"ADownwardDimmer", {{ptDimmer, {R(rtControl, 0, 255, 0)}}}, "41"},
    {"ADownwardRotationKeepsItsCode", {{ptGobo, {R(rtRotateCw, 0, 200, 100)}}}, "0B"},
    {"WarmWhiteTakesTheFanCodeBack",
     {{ptColourMix, {R(rtRed, 0), R(rtGreen, 1), R(rtBlue, 2), R(rtWarmWhite, 3)}}, {ptFan, {R(rtControl, 4)}}},
     "0405061280"},
    {"UvKeepsItsOwnCode",
     {{ptCustom, {R(rtControl, 0)}}, {ptColourMix, {R(rtUv, 1)}}, {ptBarrel, {R(rtOn, 2)}}},
     "121380"},
    {"CustomControls",
     {{ptCustom, {R(rtControl, 0)}}, {ptCustom, {R(rtControlLsb, 1)}}, {ptCustom, {R(rtControl, 2)}}},
     "123213"},
    {"ADownwardLampHoldsItsChannel", {{ptLamp, {R(rtControl, 0, 210, 200)}}, {ptDimmer, {R(rtControl, 0)}}}, "C0"},
    {"TheFirstClaimKeepsAChannel",
     {{ptGobo, {R(rtRotateCw, 0)}, {R(rtOn, 0)}}, {ptColourFix, {}, {R(rtOn, 1)}}, {ptDimmer, {R(rtControl, 1)}}},
     "0B09"},
    {"ParkedByItsMinimum",
     {{ptParked,
       {R(rtControl, 0, 63), R(rtControlLsb, 1, 64), R(rtReserved, 2, 180), R(rtOn, 3, 181), R(rtOff, 4, 255)}}},
     "1415151616"},
    {"FortyChannels", {{ptDimmer, {R(rtControl, 0)}}, {ptFocus, {R(rtControl, 39)}}}, "01" + Repeat("80", 31)},
    {"AWarmWhiteBeyondTheProfileStillTakesItsCodeBack",
     {{ptFan, {R(rtControl, 0)}}, {ptColourMix, {R(rtWarmWhite, 40)}}},
     Repeat("80", 32)},
};

class ChannelProfileCase : public ChannelProfile, public testing::WithParamInterface<SProfileCase> {};

TEST_P(ChannelProfileCase, ModelWithoutModes) {
    Build(m_model, GetParam().wheels);
    TiXmlElement element("model");
    m_model->Export(&element);
    EXPECT_EQ(Text(element), GetParam().text);
    // Without modes the text sits on the model element itself and no child elements are written.
    EXPECT_EQ(element.FirstChildElement(), nullptr);
}

// GoogleTest wants these names unique and made of letters, digits and underscores, so a new row
// needs such a name.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelProfileCase, testing::ValuesIn(c_profiles),
                         [](const testing::TestParamInfo<SProfileCase>& info) { return info.param.name; });

TEST_F(ChannelProfile, ModesContinueTheModelAndModesWithSubFixturesAreLeftOut) {
    Build(m_model, {{ptDimmer, {R(rtControl, 0)}}});
    m_model->SetForcedClass(fcLed);
    Build(m_model->AddMode("Colour", -1, true), {{ptColourMix, {R(rtRed, 1), R(rtGreen, 2), R(rtBlue, 3)}}});
    CPersMode* cells = m_model->AddMode("Cells", -1, true);
    Build(cells->AddSub(TCmdRecepient::PersModeSub, -1, true), {{ptDimmer, {R(rtControl, 1)}}});
    m_model->AddMode("Plain", -1, true);
    // The model's own wheel claims channel 0 first.
    Build(m_model->AddMode("Focus", -1, true), {{ptFocus, {R(rtControl, 0)}}});

    TiXmlElement element("model");
    m_model->Export(&element);
    EXPECT_STREQ(element.Attribute("label"), "Model");
    EXPECT_STREQ(element.Attribute("class"), "Led");
    // GetText looks at the first child alone, so null shows that no text stands ahead of the mode
    // elements.
    EXPECT_EQ(element.GetText(), nullptr);
    std::vector<std::pair<std::string, std::string>> modes;
    for (const TiXmlElement* mode = element.FirstChildElement(); mode != nullptr; mode = mode->NextSiblingElement()) {
        EXPECT_STREQ(mode->Value(), "mode");
        modes.emplace_back(mode->Attribute("label"), Text(*mode));
    }
    EXPECT_EQ(modes, (std::vector<std::pair<std::string, std::string>>{
                         {"Colour", "01040506"}, {"Plain", "01"}, {"Focus", "01"}}));
}

TEST_F(ChannelProfile, AFixtureWithSubFixturesCountsTheirChannels) {
    // Without modes the profile spans the model's sub-fixtures too; only the
    // model's own wheels give codes.
    Build(m_model, {{ptDimmer, {R(rtControl, 0)}}});
    Build(m_model->AddSub(TCmdRecepient::PersModelSub, -1, true), {{ptDimmer, {R(rtControl, 2)}}});
    unsigned char profile[CPersMode::c_max_profile_length];
    // The buffer starts uninitialised, so PrepareProfile has to run before AddProfile.
    m_model->PrepareProfile(profile, nullptr);
    m_model->AddProfile(profile);
    // Offset 2 in the sub-fixture stretches the profile to three channels, but its dimmer leaves
    // 80 there, not 01.
    EXPECT_EQ(CPersModel::ConvertProfile(profile), "018080");
}

TEST_F(ChannelProfile, SpecialsAreSettledOncePerObject) {
    Build(m_model, {{ptColourMix, {R(rtWarmWhite, 0)}}, {ptFan, {R(rtControl, 1)}}});
    unsigned char profile[CPersMode::c_max_profile_length];
    // Round 1 must give the same text again: warm white keeps 12 and the fan does not regain a
    // code.
    for (int round = 0; round < 2; ++round) {
        m_model->PrepareProfile(profile, nullptr);
        m_model->AddProfile(profile);
        EXPECT_EQ(CPersModel::ConvertProfile(profile), "1280") << round;
    }
}

} // namespace pers_mode_test
