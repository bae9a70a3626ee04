/*
 * Checks how dotted text becomes three unsigned numbers and how versions compare. Parsing reports
 * no failure: unreadable or absent parts read as 0, so odd text still yields a version. Comparison
 * goes major, minor, build, and the first difference decides.
 */
#include "base/Version.h"

#include <gtest/gtest.h>

namespace {

TEST(Version, ReadsDottedText) {
    // Each part takes the number at its start and drops the rest up to the next dot:
    // "2b.7rc1.9-beta" gives 2, 7, 9. Parts past the third are ignored, and "-1" wraps to
    // 4294967295.
    const struct {
        const char* text;
        unsigned major, minor, build;
    } cases[] = {{"1.6.16", 1, 6, 16},
                 {"2.3", 2, 3, 0},
                 {"7", 7, 0, 0},
                 {"1.2.3.4", 1, 2, 3},
                 {"1.x.5", 1, 0, 5},
                 {"x1.2", 0, 2, 0},
                 {"", 0, 0, 0},
                 {".5", 0, 5, 0},
                 {"1..3", 1, 0, 3},
                 {"1.2.", 1, 2, 0},
                 {" 3. 4. 5", 3, 4, 5},
                 {"2b.7rc1.9-beta", 2, 7, 9},
                 {"+1.2.3", 1, 2, 3},
                 {"-1.0.0", 4294967295u, 0, 0},
                 {"4294967295.0.1", 4294967295u, 0, 1},
                 {"...", 0, 0, 0}};
    for (const auto& c : cases) {
        const CVersion v{std::string(c.text)};
        EXPECT_EQ(v.GetMajor(), c.major) << '"' << c.text << '"';
        EXPECT_EQ(v.GetMinor(), c.minor) << '"' << c.text << '"';
        EXPECT_EQ(v.GetBuild(), c.build) << '"' << c.text << '"';
    }
    // The first number overflows, so only the minor part is checked: it must still be found after
    // the dot.
    const CVersion huge(std::string("99999999999999999999999.1"));
    EXPECT_EQ(huge.GetMinor(), 1u);
}

TEST(Version, OrdersPartByPart) {
    // As text 1.10.0 would sort before 1.9.99; as numbers 10 beats 9.
    const CVersion v1100(std::string("1.10.0"));
    const CVersion v1999(std::string("1.9.99"));
    EXPECT_TRUE(v1100 > v1999);
    EXPECT_TRUE(v1100 >= v1999);
    EXPECT_FALSE(v1100 <= v1999);
    EXPECT_TRUE(v1999 <= v1100);
    EXPECT_FALSE(v1999 > v1100);

    EXPECT_EQ(CVersion(std::string("2.0.0")), CVersion(std::string("2.0")));
    EXPECT_TRUE(CVersion(2, 0, 0) >= CVersion(2, 0, 0));
    EXPECT_TRUE(CVersion(2, 0, 0) <= CVersion(2, 0, 0));
    EXPECT_FALSE(CVersion(2, 0, 0) > CVersion(2, 0, 0));
    EXPECT_NE(CVersion(1, 6, 16), CVersion(1, 6, 17));
    EXPECT_TRUE(CVersion(1, 6, 17) > CVersion(1, 6, 16));
    EXPECT_TRUE(CVersion(2, 0, 0) > CVersion(1, 99, 99));
    // Unsigned: a build above 2^31 is still the greater.
    EXPECT_TRUE(CVersion(1, 0, 0x80000000u) > CVersion(1, 0, 1));
    EXPECT_EQ(CVersion(), CVersion(0, 0, 0));
}

} // namespace
