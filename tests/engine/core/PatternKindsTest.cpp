/*
 * Checks the pattern kinds as a family: their names, the class the factory makes for each type
 * number, their default duration and parameters, and the common steps that rendering adds to a
 * kind's own drawing. The expectations sit in tables indexed by type number, so a new or moved
 * type needs its row at the same position in each of them. Numbers 0 to 30 are real kinds, and 31
 * is the unknown one.
 */
#include "engine/core/PatternTestSupport.h"
#include "engine/matrix/patterns/PatternCamera.h"
#include "engine/matrix/patterns/PatternEqualizer.h"
#include "engine/matrix/patterns/PatternFactory.h"
#include "engine/matrix/patterns/PatternGradient.h"
#include "engine/matrix/patterns/PatternRainbow.h"
#include "engine/matrix/patterns/PatternTextScroll.h"
#include "engine/matrix/patterns/PatternVideo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The parameters of a kind as "label:type=value".
std::vector<std::string> KindParameters(const CPattern& pattern) {
    // The list follows the pattern's own order, so comparing it also fixes the number and order of
    // the parameters. One entry reads, for example, "Orientation:Unsigned=0".
    std::vector<std::string> list;
    for (unsigned i = 0; i < pattern.GetCount(); ++i) {
        const CPatternParameter* p = pattern.GetItem(i);
        list.push_back(p->GetLabel() + ":" + CArg::TypeToString(p->GetType()) + "=" + p->GetValue().SaveToString());
    }
    return list;
}

TEST(PatternKindNames, NamesAndOlderNames) {
    EXPECT_EQ(CBasePattern::TypeToString(patMovie), "Movie");
    EXPECT_EQ(CBasePattern::TypeToString(patVideoCapture), "Video Capture");
    EXPECT_EQ(CBasePattern::TypeToString(patUnknown), "Unknown");
    // 32 lies just past the unknown type and has no name at all, not even "Unknown".
    EXPECT_EQ(CBasePattern::TypeToString(static_cast<TPatternType>(32)), "");
    // Several names may lead to one type: "ZigZag" and "Scan" both give 7. Case does not matter,
    // but spaces do, so "Static Fill " with its trailing blank is unknown, as is an empty name.
    const struct {
        const char* name;
        unsigned type;
    } cases[] = {
        {"ZigZag", 7},        {"zigzag", 7},        {"ZIGZAG", 7},          {"Spectrum Scan", 16}, {"Rainbow Scan", 16},
        {"Centrillic", 5},    {"Spiral", 13},       {"Vortex", 4},          {"Spectrum", 10},      {"Fill", 0},
        {"Circular Fill", 2}, {"Scan", 7},          {"rainbow blinds", 18}, {"Video Capture", 30}, {"", 31},
        {"Unknown", 31},      {"Static Fill ", 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CBasePattern::StringToType(c.name), c.type) << c.name;
    }
    // Every name reads back as its own type.
    for (unsigned type = 0; type < 31; ++type) {
        // This would fail if an older name of one type hid the present name of another, since the
        // lookup would then return the wrong number.
        EXPECT_EQ(CBasePattern::StringToType(CBasePattern::TypeToString(static_cast<TPatternType>(type))), type);
    }
}

class PatternKinds : public PatternTest {};

TEST_F(PatternKinds, EveryTypeMakesItsKindWithItsDurationAndParameters) {
    // The texts for colours, booleans and zero come from CArg itself, so the table depends on the
    // default values and not on how CArg writes them.
    const std::string black = "Background:Colour=" + CArg(CColour8(0, 0, 0, 255)).SaveToString();
    const std::string no = CArg(false).SaveToString();
    const std::string yes = CArg(true).SaveToString();
    const std::string none = CArg(0.0f).SaveToString();
    // The row number is the type. Most kinds last 5 seconds; type 27 stands out with 0.3.
    const struct {
        float duration;
        std::vector<std::string> parameters;
    } kinds[31] = {
        {5, {}},
        {10, {}},
        {5, {}},
        {5, {black}},
        {5, {black}},
        {5, {black}},
        {5, {black}},
        {5, {black, "Bounce:Bool=" + no}},
        {10, {black}},
        {5, {black, "Bounce:Bool=" + no}},
        {5, {}},
        {5, {}},
        {5, {}},
        {5, {}},
        {5, {}},
        {5, {}},
        {30, {"Bounce:Bool=" + no}},
        {10, {}},
        {5, {}},
        {5, {"Thickness:Float=" + none, "Overlap:Bool=" + yes}},
        {5, {}},
        {5, {}},
        {5, {"Font:String=Arial", "Text:String=LantaraPro", "Vertical:Bool=" + no}},
        {5, {"Font:String=Arial", "Text:String=LantaraPro", "Vertical:Bool=" + no, "Orientation:Unsigned=0"}},
        {5, {}},
        {10, {}},
        {5, {"Random colour:Bool=" + yes}},
        {0.3f, {"Random:Bool=" + yes, "Grayscale:Bool=" + yes}},
        {5, {"Path:Path=", "Stretch:Bool=" + no}},
        {5, {"Path:Path=", "Repeat:Bool=" + no, "Stretch:Bool=" + yes, "Saturation:Float=" + none}},
        {5, {"Input:Unsigned=0", "Stretch:Bool=" + yes, "Saturation:Float=" + none}},
    };
    for (unsigned type = 0; type < 31; ++type) {
        const std::unique_ptr<CPattern> pattern = CPatternFactory::Create(nullptr, static_cast<TPatternType>(type));
        EXPECT_EQ(pattern->GetType(), type);
        EXPECT_EQ(pattern->GetLabel(), CBasePattern::TypeToString(static_cast<TPatternType>(type)));
        EXPECT_EQ(pattern->GetDuration(), kinds[type].duration) << type;
        EXPECT_EQ(KindParameters(*pattern), kinds[type].parameters) << type;
        // Each type has a class of its own.
        const CPattern& made = *pattern;
        // typeid on a reference to a polymorphic object gives the class it was made as, so a type
        // that fell through to the plain base class is caught here.
        EXPECT_NE(typeid(made), typeid(CPattern)) << type;
        EXPECT_FALSE(pattern->GetModified());
        EXPECT_FALSE(pattern->RendersIris());
    }
    // The factory's temporary lives until the end of the statement, so the cast pointer is still
    // valid when it is compared. Blinds and spiral are both gradients by name, but only the blinds
    // use this class.
    EXPECT_NE(dynamic_cast<CPatternGradient*>(CPatternFactory::Create(nullptr, patGradientBlinds).get()), nullptr);
    EXPECT_EQ(dynamic_cast<CPatternGradient*>(CPatternFactory::Create(nullptr, patGradientSpiral).get()), nullptr);
    EXPECT_NE(dynamic_cast<CPatternRainbow*>(CPatternFactory::Create(nullptr, patRainbowScan).get()), nullptr);
    EXPECT_NE(dynamic_cast<CPatternTextScroll*>(CPatternFactory::Create(nullptr, patTextScrolling).get()), nullptr);
    EXPECT_NE(dynamic_cast<CPatternVideo*>(CPatternFactory::Create(nullptr, patMovie).get()), nullptr);
    EXPECT_NE(dynamic_cast<CPatternCamera*>(CPatternFactory::Create(nullptr, patVideoCapture).get()), nullptr);
    // Numbers without a kind still give a usable object and not null: a plain pattern that keeps
    // the number it was asked for, lasts 5 seconds and has no parameters.
    for (unsigned type : {31u, 32u, 1000u}) {
        const std::unique_ptr<CPattern> plain = CPatternFactory::Create(nullptr, static_cast<TPatternType>(type));
        const CPattern& made = *plain;
        EXPECT_EQ(typeid(made), typeid(CPattern));
        EXPECT_EQ(plain->GetType(), type);
        EXPECT_EQ(plain->GetLabel(), type == 31 ? "Unknown" : "");
        EXPECT_EQ(plain->GetDuration(), 5.0f);
        EXPECT_EQ(plain->GetCount(), 0u);
    }
}

TEST_F(PatternKinds, TheEqualizerTakesTheAudioInputAndReseedsTheGenerator) {
    CPatternPage* page = PageWith({});
    EXPECT_EQ(page->GetAudioInManager(), m_engine->GetAudioInManager());
    // Adding an equalizer seeds the generator with the current second. To prove it, the generator
    // is first given another seed, a number is drawn after the equalizer is made, and the same
    // draw is repeated from the noted time. If the second changed in between, the seeds may
    // differ, so the attempt is not judged and is repeated, up to three times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        std::srand(12345);
        auto* equalizer = dynamic_cast<CPatternEqualizer*>(page->Add(patEqualizer, true));
        ASSERT_NE(equalizer, nullptr);
        EXPECT_EQ(equalizer->GetAudioInManager(), m_engine->GetAudioInManager());
        const int drawn = std::rand();
        std::srand(static_cast<unsigned>(before));
        if (std::time(nullptr) == before) {
            EXPECT_EQ(drawn, std::rand());
            return;
        }
    }
    ADD_FAILURE() << "the clock kept moving on a second boundary";
}

// Which common steps each kind runs, seen on a 4 x 2 picture of a colour
// with some transparency: zoom 0 blackens it, a turn makes it square, frost
// makes it opaque; a step left out leaves the kind's drawing as it is.
TEST_F(PatternKinds, EachKindRunsTheStepsOfItsRow) {
    struct Row {
        bool zoom;
        bool rotation;
        bool frost;
    };
    const Row off_rotation{true, false, true};
    const Row all{true, true, true};
    const Row own_render{false, false, false};
    // Again one row per type, with the unknown type last at 31, which runs all three steps. Types
    // 4 and 26 run none of them, type 28 only frost, and types 29 and 30 only zoom.
    const Row rows[32] = {
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        own_render,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        off_rotation,
        all,
        off_rotation,
        off_rotation,
        all,
        all,
        all,
        all,
        own_render,
        all,
        {false, false, true},
        {true, false, false},
        {true, false, false},
        all,
    };
    const CColour8 colour(200, 100, 50, 128);
    for (unsigned type = 0; type < 32; ++type) {
        // Adds the type's name to each failure in this round, since the checks below do not print
        // it themselves.
        SCOPED_TRACE(CBasePattern::TypeToString(static_cast<TPatternType>(type)));
        const std::unique_ptr<CPattern> pattern = CPatternFactory::Create(nullptr, static_cast<TPatternType>(type));
        CPatternData data;
        data.colour = colour;
        data.intensity = 1.0f;
        data.zoom = 0.0f;
        // The kind's own drawing, which the steps left out leave as it is.
        COrvelImage drawn(4, 2, CColour8());
        // Draw alone gives the picture before any common step, and Render adds the steps of the
        // row. Comparing the two shows a missing step without having to know what each kind draws.
        pattern->Draw(data, drawn);
        COrvelImage buffer(4, 2, CColour8());
        pattern->Render(data, buffer);
        EXPECT_EQ(buffer.GetPixel(0u, 0u), rows[type].zoom ? CColour8(0, 0, 0, 255) : drawn.GetPixel(0u, 0u));

        data.zoom = 0.5f;
        data.rotation = 0.25f;
        // Each pass starts on a fresh 4 x 2 picture, because a turn may have left the last one
        // with another size. Where the rotation step runs, the height grows from 2 to 4.
        buffer = COrvelImage(4, 2, CColour8());
        pattern->Render(data, buffer);
        EXPECT_EQ(buffer.GetHeight(), rows[type].rotation ? 4 : 2);

        // The turn is taken back so that frost is seen alone at the original size. The colour's
        // alpha of 128 leaves room for frost to raise it to 255.
        data.rotation = 0.0f;
        data.frost = 1.0f;
        buffer = COrvelImage(4, 2, CColour8());
        pattern->Render(data, buffer);
        EXPECT_EQ(buffer.GetPixel(1u, 1u).GetAlpha(), rows[type].frost ? 255u : drawn.GetPixel(1u, 1u).GetAlpha());
    }
}

} // namespace
