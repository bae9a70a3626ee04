#include "base/DmxAddress.h"

#include <gtest/gtest.h>

namespace dmx_address_test {

struct LoadCase {
    const char* text;
    bool ok;
    unsigned universe; // index afterwards; the address starts as index 9, channel 99
    unsigned address;
};

class DmxAddressLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(DmxAddressLoad, Table) {
    const LoadCase& c = GetParam();
    CDmxAddress a;
    a.universe = 9;
    a.address = 99;
    EXPECT_EQ(a.Load(c.text), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(a.universe, c.universe) << '"' << c.text << '"';
    EXPECT_EQ(a.address, c.address) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, DmxAddressLoad,
    testing::Values(LoadCase{"1:1", true, 0, 1}, LoadCase{"1.1", true, 0, 1}, LoadCase{"+1:+1", true, 0, 1},
                    LoadCase{"2:512", true, 1, 512}, LoadCase{"70.1", true, 69, 1}, LoadCase{"1.2:3", true, 0, 2},
                    // Numbers are reduced modulo the field widths.
                    LoadCase{"0:1", true, 255, 1}, LoadCase{"257:65537", true, 0, 1},
                    LoadCase{"-1:-1", true, 254, 65535}, LoadCase{"4294967295:4294967295", true, 254, 65535},
                    // One field sets the universe only.
                    LoadCase{"7", true, 6, 99},
                    // Bad fields end the reading and keep what was read before.
                    LoadCase{"1:", false, 0, 99}, LoadCase{":5", false, 9, 99}, LoadCase{"a:1", false, 9, 99},
                    LoadCase{"1:a", false, 0, 99}, LoadCase{"", false, 9, 99}, LoadCase{"+", false, 9, 99},
                    LoadCase{"1:-", false, 0, 99}, LoadCase{" 1:1", false, 9, 99}, LoadCase{"1:1 ", false, 0, 99},
                    LoadCase{"0x1:1", false, 9, 99}, LoadCase{"4294967296:1", false, 9, 99},
                    LoadCase{"1:1:99999999999", false, 0, 1}, LoadCase{"1:1:x", false, 0, 1},
                    LoadCase{"1:99999999999999999999999", false, 0, 99},
                    // Fields three to five must be numbers; after the fifth nothing is read.
                    LoadCase{"1:2:3:4:5", true, 0, 2}, LoadCase{"1:2:3:4:5:x", true, 0, 2},
                    LoadCase{"1:2:3:4:x", false, 0, 2}, LoadCase{"3.4.", false, 2, 4}));

TEST(DmxAddress, DefaultAndEquality) {
    const CDmxAddress a;
    EXPECT_EQ(a.universe, 0);
    EXPECT_EQ(a.address, 1);
    CDmxAddress b;
    EXPECT_EQ(a, b);
    b.address = 2;
    EXPECT_NE(a, b);
}

} // namespace dmx_address_test
