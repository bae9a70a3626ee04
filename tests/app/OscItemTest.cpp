/*
 * Checks which values Clear resets in a record and that a serial record hands back the argument it
 * was built with or given later.
 */
#include "app/OscItem.h"

#include "app/RS232MonitorItem.h"

#include <gtest/gtest.h>

namespace {

TEST(OscItem, ClearKeepsTheArgument) {
    COscItem item(CTime(1, 2, 3), CIpAddress("10.0.0.2:8000"), "/fader/1", 4, CArg(0.5f));
    EXPECT_EQ(item.GetUri(), "/fader/1");
    EXPECT_EQ(item.GetIndex(), 4u);
    item.Clear();
    EXPECT_EQ(item.GetTime(), CTime(0.0));
    EXPECT_EQ(item.GetIp(), CIpAddress());
    EXPECT_EQ(item.GetUri(), "");
    EXPECT_EQ(item.GetIndex(), 0u);
    // Clear puts time, address, path and index back to their defaults, but the 0.5 given at
    // construction is still there.
    EXPECT_EQ(item.GetArgument(), CArg(0.5f));

    const COscItem empty;
    EXPECT_EQ(empty.GetArgument().GetType(), arUnknown);
    EXPECT_EQ(empty.GetIp().GetString(), "0.0.0.0:0");
}

TEST(OscItem, SerialRecord) {
    CRS232MonitorItem serial(CIpAddress("1.2.3.4"), CArg(5u));
    EXPECT_EQ(serial.GetArgument(), CArg(5u));
    serial.SetArgument(CArg("text"));
    EXPECT_EQ(serial.GetArgument(), CArg("text"));
    EXPECT_EQ(CRS232MonitorItem().GetArgument().GetType(), arUnknown);
}

} // namespace
