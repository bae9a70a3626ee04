#include "base/ArtNetPortAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(ArtNetPortAddress, SplitsIntoItsParts) {
    EXPECT_EQ(GetArtNetNet(0x1234), 0x12);
    EXPECT_EQ(GetArtNetSubNet(0x1234), 3);
    EXPECT_EQ(GetArtNetUniverse(0x1234), 4);
    EXPECT_EQ(GetArtNetNet(0xFFFF), 0xFF);
    EXPECT_EQ(GetArtNetSubNet(0xFFFF), 0x0F);
    EXPECT_EQ(GetArtNetUniverse(0xFFFF), 0x0F);
    EXPECT_EQ(GetArtNetNet(0), 0);
}

struct SetCase {
    unsigned short (*set)(unsigned short, unsigned char);
    unsigned short address;
    unsigned char part;
    unsigned short expected;
};

class ArtNetSet : public testing::TestWithParam<SetCase> {};

TEST_P(ArtNetSet, ReplacesOnlyItsPart) {
    const SetCase& c = GetParam();
    EXPECT_EQ(c.set(c.address, c.part), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArtNetSet,
                         testing::Values(SetCase{SetArtNetNet, 0x1234, 0x7F, 0x7F34},
                                         // The net is not limited to seven bits.
                                         SetCase{SetArtNetNet, 0x1234, 0xFF, 0xFF34},
                                         SetCase{SetArtNetSubNet, 0x1234, 0xF7, 0x1274},
                                         SetCase{SetArtNetSubNet, 0xFFFF, 0x00, 0xFF0F},
                                         SetCase{SetArtNetUniverse, 0x1234, 0x1A, 0x123A},
                                         SetCase{SetArtNetUniverse, 0xFFFF, 0x00, 0xFFF0}));

} // namespace
