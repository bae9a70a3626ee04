/*
 * Pins down the lower bound a change gives its argument: -1 for five signed attributes, 0 for the
 * other numbers up to 60. The constructor sets it from the attribute it is handed. When the
 * attribute or the argument is replaced later, the bound is stale until ApplyArgumentMin runs, and
 * that call only lowers it.
 */
#include "engine/programmer/BaseChange.h"

#include <gtest/gtest.h>

namespace {

// A change as the cue change reads one: built for no attribute, the attribute
// set afterwards.
class CTestChange : public CBaseChange {
public:
    using CBaseChange::CBaseChange;
    void SetAttribute(TAttribute attribute) { m_attribute = attribute; }
    void SetArgument(const CArg& value) { m_argument = value; }
};

TEST(BaseChange, SignedAttributesStartAtMinusOne) {
    for (int attribute = 0; attribute <= 60; ++attribute) {
        const bool is_signed =
            attribute == 28 || attribute == 30 || attribute == 32 || attribute == 39 || attribute == 49;
        const CTestChange change(static_cast<TAttribute>(attribute));
        EXPECT_EQ(change.GetAttribute(), attribute);
        EXPECT_EQ(change.GetArgument().GetMin(), is_signed ? -1.0f : 0.0f) << attribute;
        EXPECT_EQ(change.GetArgument().GetType(), arUnknown);
        EXPECT_EQ(change.GetPaletteIndex(), -1);
    }
}

TEST(BaseChange, ApplyArgumentMinAfterTheFact) {
    for (TAttribute attribute : {atGobo1Rotation, atGobo2Rotation, atGobo3Rotation, atPrismRotation, atBarrel}) {
        // Attribute 60 starts with a bound of 0, so the -1 seen further down can only come from
        // ApplyArgumentMin.
        CTestChange change(static_cast<TAttribute>(60));
        change.SetAttribute(attribute);
        EXPECT_EQ(change.GetArgument().GetMin(), 0.0f);
        change.ApplyArgumentMin();
        EXPECT_EQ(change.GetArgument().GetMin(), -1.0f) << attribute;

        // A value from a file brings its own range.
        change.SetArgument(CArg(0.5f));
        // The new argument replaces the old one whole, and the -1 goes with it. ApplyArgumentMin
        // must therefore run again after each replacement; it moves the bound and leaves the 0.5
        // alone.
        EXPECT_EQ(change.GetArgument().GetMin(), 0.0f);
        change.ApplyArgumentMin();
        EXPECT_EQ(change.GetArgument().GetMin(), -1.0f);
        EXPECT_EQ(static_cast<float>(change.GetArgument()), 0.5f);
    }

    // Never raised back.
    CTestChange gobo(atGobo1);
    CArg value(0.25f);
    value.SetMin(-1.0f);
    gobo.SetArgument(value);
    gobo.ApplyArgumentMin();
    EXPECT_EQ(gobo.GetArgument().GetMin(), -1.0f);
    CTestChange rotation(atGobo1Rotation);
    rotation.SetAttribute(atGobo1);
    rotation.ApplyArgumentMin();
    EXPECT_EQ(rotation.GetArgument().GetMin(), -1.0f);
}

} // namespace
