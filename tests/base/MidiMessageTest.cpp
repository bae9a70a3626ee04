/*
 * Checks a message of address, one-byte value and time: its defaults, setters, scaled value and
 * equality. The scaled value stretches 0 to 127 over 0 to 255, and equality looks at value and
 * address.
 */
#include "base/MidiMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(MidiMessage, DefaultsAndAccess) {
    const CMidiMessage m;
    EXPECT_EQ(m.GetValueReal(), 0);
    EXPECT_EQ(m.GetAddress(), CMidiAddress());
    EXPECT_EQ(m.GetTime(), CTime());

    const CTime seen(1, 2, 3);
    CMidiMessage at(seen);
    EXPECT_EQ(at.GetTime(), seen);
    EXPECT_EQ(at.GetValueReal(), 0);
    EXPECT_EQ(at.GetAddress(), CMidiAddress());

    CMidiAddress address;
    address = 0xB17Fu;
    at.SetAddress(address);
    at.SetValueReal(100);
    at.SetTime(CTime(4, 5, 6));
    EXPECT_EQ(at.GetAddress(), address);
    EXPECT_EQ(at.GetValueReal(), 100);
    EXPECT_EQ(at.GetTime(), CTime(4, 5, 6));
}

TEST(MidiMessage, ValueUserSpansTheByte) {
    // The pairs fit value x 255 / 127 cut to a whole number: 64 gives 128.5 and so 128, 126 gives
    // 252.99 and so 252. Above 127 the result stays at 255.
    const struct {
        unsigned char real, user;
    } cases[] = {{0, 0}, {1, 2}, {63, 126}, {64, 128}, {126, 252}, {127, 255}, {128, 255}, {255, 255}};
    CMidiMessage m;
    for (const auto& c : cases) {
        m.SetValueReal(c.real);
        EXPECT_EQ(m.GetValueUser(), c.user) << int(c.real);
    }
}

TEST(MidiMessage, EqualityIgnoresTime) {
    CMidiMessage a(CTime(1, 0, 0));
    CMidiMessage b(CTime(2, 0, 0));
    a.SetValueReal(5);
    b.SetValueReal(5);
    EXPECT_EQ(a, b);
    b.SetValueReal(6);
    EXPECT_NE(a, b);
    // The values are made equal again first, so the last inequality can come from the address
    // alone.
    b.SetValueReal(5);
    CMidiAddress other;
    other.SetIndex(1);
    b.SetAddress(other);
    EXPECT_NE(a, b);
}

} // namespace
