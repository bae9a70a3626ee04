#include "base/AttributeDefault.h"

#include "app/Arg.h"

#include <gtest/gtest.h>

namespace attribute_default_test {

CColour16 Rgb(unsigned char r, unsigned char g, unsigned char b) {
    return CColour16(r, g, b);
}

TEST(AttributeDefault, Table) {
    struct Case {
        TAttribute attribute;
        CArg expected;
    };
    const Case cases[] = {
        {atPosition, CArg(CCoordinate())},
        {atShape, CArg(CFx())},
        {atIntensityFx, CArg(CFx())},
        {atIrisFx, CArg(CFx())},
        {atColourMixFx, CArg(CFx())},
        {atShutter, CArg(false)},
        {atLad, CArg(false)},
        {atStandAlone, CArg(false)},
        {atDisplay, CArg(false)},
        {atFocus, CArg(0.5f)},
        {atZoom, CArg(0.5f)},
        {atColourRgb, CArg(CColour8(0u, 0u, 0u, 255u))},
        {atColourCmy, CArg(CColour8(255u, 255u, 255u, 255u))},
        {atColour1, CArg(CColour8(255u, 255u, 255u, 255u))},
        {atColour2, CArg(CColour8(255u, 255u, 255u, 255u))},
        {atColour3, CArg(CColour8(255u, 255u, 255u, 255u))},
        {atGobo1, CArg(0u)},
        {atGobo2, CArg(0u)},
        {atGobo3, CArg(0u)},
        {atPrism, CArg(0u)},
        {atMacro, CArg(0u)},
        {atFrame, CArg(CFrame())},
        {atDimmer, CArg(0.0f)},
        {atSpeed, CArg(0.0f)},
        {atColour2Scroll, CArg(0.0f)},
        {atCustom8, CArg(0.0f)},
    };
    for (const TFixtureClass fixture_class : {fcScanner, fcFog}) {
        for (const Case& c : cases) {
            // A colour list shows that the colour lands in the first slot only.
            CArg value;
            value.AddColour(Rgb(1, 2, 3));
            value.AddColour(Rgb(4, 5, 6));
            GetDefault(fixture_class, c.attribute, value);
            EXPECT_EQ(value.GetType(), c.expected.GetType()) << c.attribute;
            if (c.expected.GetType() == arColour) {
                EXPECT_EQ(value.GetColour(), c.expected.GetColour()) << c.attribute;
                EXPECT_EQ(value.GetColour(1), Rgb(4, 5, 6));
            } else {
                EXPECT_EQ(value, c.expected) << c.attribute;
            }
        }
    }
}

TEST(AttributeDefault, SomeAttributesHaveNoDefault) {
    for (const int attribute : {41, 42, 43, 60, 61, 200, -1}) {
        CArg value("untouched");
        value.SetMin(-1.0f);
        GetDefault(fcScanner, static_cast<TAttribute>(attribute), value);
        EXPECT_EQ(value, CArg("untouched")) << attribute;
        EXPECT_EQ(value.GetMin(), -1.0f) << attribute;
    }
}

TEST(AttributeDefault, OpaqueColours) {
    CArg black;
    GetDefault(fcScanner, atColourRgb, black);
    EXPECT_EQ(black.GetColour(), CColour16(0, 0, 0, 255));
    CArg white;
    GetDefault(fcScanner, atColour1, white);
    EXPECT_EQ(white.GetColour(), CColour16(255, 255, 255, 255));
    CArg zoom(arUnknown);
    GetDefault(fcScanner, atZoom, zoom);
    EXPECT_EQ(float(zoom), 0.5f);
}

} // namespace attribute_default_test
