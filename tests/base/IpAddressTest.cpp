/*
 * Tests how CIpAddress reads, prints and compares IPv4 addresses with a port. Three readers differ
 * in strictness: Parse takes a whole valid text or changes nothing, Validate judges the form
 * without storing, and SetV4 stores as much as it can read and leaves the port alone. The later
 * tests cover the numeric form, masks, broadcasts and an ordering that ignores the port although
 * equality does not.
 */
#include "base/IpAddress.h"

#include <gtest/gtest.h>

#include <set>

namespace ip_address_test {

struct ParseCase {
    const char* text;
    bool ok;
    const char* expected; // GetString() afterwards; the address starts as 1.1.1.1:1
};

class IpAddressParse : public testing::TestWithParam<ParseCase> {};

TEST_P(IpAddressParse, ReadsOrLeavesUnchanged) {
    const ParseCase& c = GetParam();
    CIpAddress address;
    // 0x01010101 is 1.1.1.1. A recognisable start separates a refused text that changes nothing
    // from one that clears the address.
    address.SetIp(0x01010101);
    address.SetPort(1);
    EXPECT_EQ(address.Parse(c.text), c.ok);
    EXPECT_EQ(address.GetString(), c.expected);
}

// An accepted text without a port sets the port to 0 instead of keeping the earlier 1. Leading
// zeros are read as decimal, so 010 is 10 and not octal 8. Blanks at either end and an empty port
// after the colon are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, IpAddressParse,
    testing::Values(ParseCase{"192.168.1.10", true, "192.168.1.10:0"},
                    ParseCase{"192.168.1.10:7000", true, "192.168.1.10:7000"},
                    ParseCase{"010.1.1.001", true, "10.1.1.1:0"}, ParseCase{"10.0.0.1:0", true, "10.0.0.1:0"},
                    ParseCase{"10.0.0.1:65535", true, "10.0.0.1:65535"},
                    // Above 65535 would wrap to another port: refused.
                    ParseCase{"10.0.0.1:70000", false, "1.1.1.1:1"}, ParseCase{"10.0.0.1:65536", false, "1.1.1.1:1"},
                    ParseCase{"192.168.1.10:", false, "1.1.1.1:1"}, ParseCase{"256.1.1.1", false, "1.1.1.1:1"},
                    ParseCase{" 10.0.0.1", false, "1.1.1.1:1"}, ParseCase{"10.0.0.1 ", false, "1.1.1.1:1"},
                    ParseCase{"1.2.3", false, "1.1.1.1:1"}, ParseCase{"1.2.3.4.5", false, "1.1.1.1:1"},
                    ParseCase{"10.0.0.1:123456", false, "1.1.1.1:1"}, ParseCase{"-1.2.3.4", false, "1.1.1.1:1"},
                    ParseCase{"", false, "1.1.1.1:1"}, ParseCase{"a.b.c.d", false, "1.1.1.1:1"}));

TEST(IpAddress, TextForms) {
    CIpAddress a("10.0.0.1");
    EXPECT_EQ(a.GetString(), "10.0.0.1:0");
    // The port is left out when it is 0, whereas GetString prints it regardless.
    EXPECT_EQ(a.GetStringOptionalPort(), "10.0.0.1");
    EXPECT_EQ(a.GetV4(), "10.0.0.1");
    a.SetPort(6454);
    EXPECT_EQ(a.GetString(), "10.0.0.1:6454");
    EXPECT_EQ(a.GetStringOptionalPort(), "10.0.0.1:6454");
    // The constructor gives no sign of failure: unreadable text leaves the zero address.
    EXPECT_EQ(CIpAddress("nonsense").GetString(), "0.0.0.0:0");
    EXPECT_EQ(CIpAddress::c_local_host.GetString(), "127.0.0.1:0");
}

TEST(IpAddress, Validate) {
    EXPECT_TRUE(CIpAddress::Validate("0.0.0.0"));
    // Validate checks that the port consists of digits but not its range, so 99999 passes here
    // while Parse refuses 70000.
    EXPECT_TRUE(CIpAddress::Validate("255.255.255.255:99999"));
    EXPECT_FALSE(CIpAddress::Validate("x10.0.0.1"));
    EXPECT_FALSE(CIpAddress::Validate("10.0.0.1:"));
    EXPECT_FALSE(CIpAddress::Validate("10.0.0.1:+5"));
}

struct SetV4Case {
    const char* text;
    bool ok;
    const char* expected; // port starts as 77 and is never touched
};

class IpAddressSetV4 : public testing::TestWithParam<SetV4Case> {};

TEST_P(IpAddressSetV4, ReadsWithoutValidation) {
    const SetV4Case& c = GetParam();
    CIpAddress address("9.9.9.9:77");
    EXPECT_EQ(address.SetV4(c.text), c.ok);
    EXPECT_EQ(address.GetString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IpAddressSetV4,
    testing::Values(SetV4Case{"1.2.3.4:5000", true, "1.2.3.4:77"}, SetV4Case{"10.1", true, "10.1.0.0:77"},
                    SetV4Case{"300.1.2.3", true, "44.1.2.3:77"}, SetV4Case{"+1.-1.2.3", true, "1.255.2.3:77"},
                    SetV4Case{"4294967295.1.1.1", true, "255.1.1.1:77"},
                    SetV4Case{"4294967296.1.1.1", false, "0.0.0.0:77"}, SetV4Case{"1.2.x.4", false, "1.2.0.0:77"},
                    SetV4Case{"10.", false, "10.0.0.0:77"}, SetV4Case{"a.b.c.d", false, "0.0.0.0:77"},
                    SetV4Case{"", false, "0.0.0.0:77"}, SetV4Case{"1. 2.3.4", false, "1.0.0.0:77"},
                    SetV4Case{"99999999999999999999.1.1.1", false, "0.0.0.0:77"}));

TEST(IpAddress, NumbersMasksAndBroadcasts) {
    CIpAddress all("255.255.255.255");
    EXPECT_EQ(all.GetIp(), 0xFFFFFFFFu);
    // The first octet is the highest byte: 192, 168, 1 and 10 are C0, A8, 01 and 0A.
    EXPECT_EQ(CIpAddress("192.168.1.10").GetIp(), 0xC0A8010Au);
    CIpAddress local("1.2.3.4:9");
    local.SetIp(0x7F000001);
    EXPECT_EQ(local.GetString(), "127.0.0.1:9");

    // The mask follows from the first octet: 10 and 127 give one full octet, 128 and 172 two, 192
    // and 223 three. For 239 the address itself comes back, and 250 gets one octet again.
    const struct {
        const char* address;
        const char* mask;
    } masks[] = {{"10.1.2.3", "255.0.0.0"},     {"127.255.255.255", "255.0.0.0"}, {"128.0.0.0", "255.255.0.0"},
                 {"172.16.0.1", "255.255.0.0"}, {"192.168.0.1", "255.255.255.0"}, {"223.1.1.1", "255.255.255.0"},
                 {"239.1.2.3", "239.1.2.3"},    {"250.0.0.1", "255.0.0.0"}};
    for (const auto& m : masks) {
        EXPECT_EQ(CIpAddress::CreateMask(CIpAddress(m.address)).GetStringOptionalPort(), m.mask) << m.address;
    }

    // Octets under a mask of 255 are kept; those under 0, and the one under 128, become 255. The
    // port of the host is carried over.
    const CIpAddress host("192.168.1.20:16945");
    const struct {
        const char* mask;
        const char* broadcast;
    } broadcasts[] = {{"255.255.255.0", "192.168.1.255:16945"},
                      {"255.255.0.0", "192.168.255.255:16945"},
                      {"255.0.0.0", "192.255.255.255:16945"},
                      {"255.255.255.128", "192.168.1.255:16945"}};
    for (const auto& b : broadcasts) {
        EXPECT_EQ(CIpAddress::GetMaskedBroadcast(host, CIpAddress(b.mask)).GetString(), b.broadcast) << b.mask;
    }
}

TEST(IpAddress, EqualityAndOrderingIgnoreOrUsePort) {
    const CIpAddress a("10.0.0.1:80");
    const CIpAddress b("10.0.0.1:81");
    EXPECT_NE(a, b);
    EXPECT_TRUE(CIpAddress::EqualsIgnoringPort(a, b));
    // The two differ by port and are unequal, yet neither sorts before the other.
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(CIpAddress("10.0.0.2") < CIpAddress("10.0.0.10"));
    EXPECT_TRUE(CIpAddress("127.0.0.1") < CIpAddress("128.0.0.0"));

    // The set uses the ordering, so b counts as a duplicate of a and two entries remain.
    const std::set<CIpAddress> unique{a, b, CIpAddress("10.0.0.2")};
    EXPECT_EQ(unique.size(), 2u);
}

} // namespace ip_address_test
