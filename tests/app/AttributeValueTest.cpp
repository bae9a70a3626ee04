/*
 * Checks that a value starts parked with an unknown argument, and that equality needs both halves
 * to match: the same attribute with 0.5 against 0.25 differs, and so does zoom against focus at
 * 0.5.
 */
#include "app/AttributeValue.h"

#include <gtest/gtest.h>

namespace {

TEST(AttributeValue, PairsAnAttributeWithItsValue) {
    const CAttributeValue empty;
    EXPECT_EQ(empty.GetAttribute(), atParked);
    EXPECT_EQ(empty.GetArgument().GetType(), arUnknown);
    EXPECT_EQ(CAttributeValue(atZoom).GetAttribute(), atZoom);

    CAttributeValue zoom(atZoom);
    zoom.SetArgument(CArg(0.5f));
    CAttributeValue same(atZoom);
    same.SetArgument(CArg(0.5f));
    EXPECT_EQ(zoom, same);
    same.SetArgument(CArg(0.25f));
    EXPECT_NE(zoom, same);
    CAttributeValue focus(atFocus);
    focus.SetArgument(CArg(0.5f));
    EXPECT_NE(zoom, focus);
    focus.SetAttribute(atZoom);
    EXPECT_EQ(zoom, focus);
}

} // namespace
