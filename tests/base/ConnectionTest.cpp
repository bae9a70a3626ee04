/*
 * Checks how a CConnection, an IP address with an output, is written, parsed, compared and sorted.
 * Make() builds the connections, and the parse table starts from a known one to show what each
 * text leaves alone. The port runs through all of it: it is missing from the text and ignored by
 * equality, but it counts when sorting.
 */
#include "base/Connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace connection_test {

// Output is zero-based: 0 is written as A, 3 as D.
CConnection Make(const char* ip, uint16_t port, uint16_t output) {
    CIpAddress address(ip);
    address.SetPort(port);
    CConnection c(address);
    c.SetUniverse(output);
    return c;
}

TEST(Connection, TextForms) {
    EXPECT_EQ(CConnection().GetString(), "-");
    EXPECT_EQ(Make("255.255.255.255", 0, 1).GetString(), "-");
    EXPECT_EQ(Make("192.168.1.20", 0, 0).GetString(), "192.168.1.20:A");
    EXPECT_EQ(Make("192.168.1.20", 0, 2).GetString(), "192.168.1.20:C");
    // The letter after the colon is the output; port 5000 does not appear.
    EXPECT_EQ(Make("10.0.0.7", 5000, 3).GetString(), "10.0.0.7:D");
}

struct ParseCase {
    const char* text;
    bool ok;
    const char* address; // GetIp().GetString() afterwards
    uint16_t output;
};

class ConnectionParse : public testing::TestWithParam<ParseCase> {};

// Starts from 1.1.1.1:5 output 4 to show what each text keeps.
TEST_P(ConnectionParse, Table) {
    const ParseCase& c = GetParam();
    CConnection connection = Make("1.1.1.1", 5, 4);
    EXPECT_EQ(connection.Parse(c.text), c.ok);
    EXPECT_EQ(connection.GetIp().GetString(), c.address);
    EXPECT_EQ(connection.GetUniverse(), c.output);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionParse,
    testing::Values(ParseCase{"10.0.0.7:B", true, "10.0.0.7:0", 1}, ParseCase{"10.0.0.7:A", true, "10.0.0.7:0", 0},
                    ParseCase{"10.0.0.7:I", true, "10.0.0.7:0", 8}, ParseCase{"10.0.0.7:J", true, "10.0.0.7:0", 8},
                    ParseCase{"10.0.0.7:a", true, "10.0.0.7:0", 8}, ParseCase{"10.0.0.7:1", true, "10.0.0.7:0", 8},
                    ParseCase{"10.0.0.7", true, "10.0.0.7:0", 4}, ParseCase{"10.0.0.7:", true, "10.0.0.7:0", 4},
                    ParseCase{"-", false, "1.1.1.1:5", 4}, ParseCase{"", false, "1.1.1.1:5", 4},
                    // The output letter is taken before the address is read.
                    ParseCase{"10.0.0.300:B", false, "1.1.1.1:5", 1}));

TEST(Connection, RoundTripDropsPortButStaysEqual) {
    const CConnection original = Make("10.0.0.7", 5000, 3);
    CConnection copy(original.GetString());
    EXPECT_EQ(copy.GetIp().GetPort(), 0);
    EXPECT_EQ(copy.GetUniverse(), 3);
    // Ports 0 and 5000 differ, yet the two are equal.
    EXPECT_EQ(copy, original);
    EXPECT_NE(copy, Make("10.0.0.7", 0, 2));
}

TEST(Connection, SortsByAddressNumberThenPortThenOutput) {
    std::vector<CConnection> list{Make("10.0.0.10", 0, 0), Make("10.0.0.2", 0, 1), Make("10.0.0.2", 9, 0),
                                  Make("10.0.0.2", 0, 0)};
    std::sort(list.begin(), list.end());
    std::vector<std::string> text;
    for (const CConnection& c : list) {
        // The address text is added because it shows the port.
        text.push_back(c.GetIp().GetString() + " " + c.GetString());
    }
    EXPECT_EQ(text, (std::vector<std::string>{"10.0.0.2:0 10.0.0.2:A", "10.0.0.2:0 10.0.0.2:B", "10.0.0.2:9 10.0.0.2:A",
                                              "10.0.0.10:0 10.0.0.10:A"}));
}

} // namespace connection_test
