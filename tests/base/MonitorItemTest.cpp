/*
 * Checks that a monitor item starts with zeros and universe -1, and that inequality looks at
 * value, highlight and channel but not at the universe.
 */
#include "base/MonitorItem.h"

#include <gtest/gtest.h>

namespace {

TEST(MonitorItem, DiffersByValueHighlightAndChannelOnly) {
    const CMonitorItem item;
    EXPECT_EQ(item.value, 0);
    EXPECT_EQ(item.highlight, 0);
    EXPECT_EQ(item.channel, 0u);
    EXPECT_EQ(item.universe, -1);

    CMonitorItem other;
    other.universe = 3;
    EXPECT_FALSE(item != other);
    other.highlight = 1;
    EXPECT_TRUE(item != other);
    // Resetting lets the next check see one changed field.
    other = CMonitorItem();
    other.value = 7;
    EXPECT_TRUE(item != other);
    other = CMonitorItem();
    other.channel = 511;
    EXPECT_TRUE(item != other);
}

} // namespace
