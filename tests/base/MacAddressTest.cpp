/*
 * Checks the text form of a six-byte address, its parser and the access to single bytes. Parsing
 * is all or nothing: bad texts are tried on an object that already holds an address, which must
 * come out unchanged.
 */
#include "base/MacAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(MacAddress, TextForm) {
    const unsigned char bytes[6] = {0, 17, 34, 51, 68, 255};
    CMacAddress mac(bytes);
    EXPECT_EQ(mac.GetString(), "00:11:22:33:44:FF");
    EXPECT_EQ(CMacAddress().GetString(), "00:00:00:00:00:00");

    // A part takes one or two hex digits in either case, and output pads to two in upper case: a
    // comes back as 0A.
    const struct {
        const char* text;
        bool ok;
        const char* result;
    } cases[] = {
        {"00:11:22:33:44:55", true, "00:11:22:33:44:55"},
        {"a:b:c:d:e:f", true, "0A:0B:0C:0D:0E:0F"},
        {"aa:BB:cc:DD:ee:FF", true, "AA:BB:CC:DD:EE:FF"},
        {"00:11:22:33:44", false, nullptr},
        {"00:11:22:33:44:55:66", false, nullptr},
        {"001:11:22:33:44:55", false, nullptr},
        {"00-11-22-33-44-55", false, nullptr},
        {"00:11:22:33:44:5g", false, nullptr},
        {"", false, nullptr},
        {"::::::", false, nullptr},
    };
    for (const auto& c : cases) {
        CMacAddress parsed(bytes);
        EXPECT_EQ(parsed.Parse(c.text), c.ok) << c.text;
        EXPECT_EQ(parsed.GetString(), c.ok ? c.result : mac.GetString()) << c.text;
    }

    EXPECT_EQ(mac.GetByte(5), 255);
    // An index past 5 reads 0 and writes nothing, so the text below differs in byte 0 alone.
    EXPECT_EQ(mac.GetByte(6), 0);
    mac.SetByte(6, 1);
    mac.SetByte(0, 9);
    EXPECT_EQ(mac.GetString(), "09:11:22:33:44:FF");
    EXPECT_NE(mac, CMacAddress(bytes));
    EXPECT_EQ(CMacAddress(nullptr), CMacAddress());
}

} // namespace
