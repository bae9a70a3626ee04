/*
 * Builds a record with a time, address and command, then checks that Clear() resets all three
 * fields.
 */
#include "base/UdpItem.h"

#include <gtest/gtest.h>

namespace {

TEST(UdpItem, ClearEmptiesTheRecord) {
    CUdpItem udp(CTime(4, 5, 6), CIpAddress("1.2.3.4:7000"), "go");
    EXPECT_EQ(udp.GetCommand(), "go");
    udp.Clear();
    EXPECT_EQ(udp.GetTime(), CTime(0.0));
    EXPECT_EQ(udp.GetIP(), CIpAddress());
    EXPECT_EQ(udp.GetCommand(), "");
}

} // namespace
