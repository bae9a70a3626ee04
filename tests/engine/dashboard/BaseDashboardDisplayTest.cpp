/*
 * Checks two static lookups of the dashboard display: the text of a tab, and the tab meant by a
 * view button together with a tab button. Both are tested as whole tables, so a new or moved enum
 * value shows up here as a mismatch. Input outside the tables has to give empty text or ddtNone.
 */
#include "engine/dashboard/BaseDashboardDisplay.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace base_dashboard_display_test {

TEST(BaseDashboardDisplay, TabNames) {
    // The position in this list is the enum value, so the order matters as much as the text.
    const char* const names[] = {"Bank",    "Edit",   "Run",     "Overview", "Layer",    "Pattern",       "Universe",
                                 "Fixture", "Layout", "General", "About",    "File",     "Communication", "Output",
                                 "GPIO",    "Serial", "Network", "Groups",   "Fixtures", "Palettes",      "Programmer",
                                 "Cuelist", "Group",  "Palette", "Action",   "Cores",    "Art-Net"};
    // Stops the build when a tab is added without a name, which also keeps names[tab] below within
    // bounds.
    static_assert(std::size(names) == ddtNone);
    for (unsigned tab = 0; tab < ddtNone; ++tab) {
        EXPECT_EQ(CBaseDashboardDisplay::TabToString(static_cast<TDashDisplayTab>(tab)), names[tab]) << tab;
    }
    // 27 is ddtNone itself; it reads as empty text, just like the values after it.
    for (unsigned tab : {27u, 28u, 99u, 0xFFFFFFFFu}) {
        EXPECT_EQ(CBaseDashboardDisplay::TabToString(static_cast<TDashDisplayTab>(tab)), "") << tab;
    }
}

// Every view and tab button pair, the listed ones against their tab and all
// others, the power button and beyond included, against none.
TEST(BaseDashboardDisplay, ButtonsToTabCoversEveryPair) {
    // Keys are view and tab button numbers. The mapping follows no formula: view 7 uses tabs 0 and
    // 3 with a gap between, so 7/1 and 7/2 must give ddtNone.
    const std::map<std::pair<unsigned, unsigned>, TDashDisplayTab> listed = {
        {{4, 0}, ddtGroups},   {{4, 1}, ddtFixtures}, {{4, 2}, ddtPalettes},       {{5, 0}, ddtBank},
        {{6, 0}, ddtOverview}, {{6, 1}, ddtLayer},    {{6, 2}, ddtPattern},        {{6, 3}, ddtLayout},
        {{7, 0}, ddtCuelist},  {{7, 3}, ddtAction},   {{8, 0}, ddtOutput},         {{8, 1}, ddtGpio},
        {{8, 2}, ddtSerial},   {{8, 3}, ddtNetwork},  {{9, 0}, ddtCores},          {{10, 0}, ddtUniverse},
        {{10, 1}, ddtFixture}, {{11, 0}, ddtGeneral}, {{11, 1}, ddtCommunication}, {{11, 2}, ddtFile},
        {{11, 3}, ddtAbout},
    };
    // 15 views times 7 tab values make 105 pairs, of which 21 are listed and the other 84 expect
    // ddtNone.
    for (unsigned view = 0; view <= 14; ++view) {
        for (unsigned tab : {0u, 1u, 2u, 3u, 4u, 12u, 0xFFFFFFFFu}) {
            const auto found = listed.find({view, tab});
            const TDashDisplayTab expected = found == listed.end() ? ddtNone : found->second;
            EXPECT_EQ(CBaseDashboardDisplay::ButtonsToTab(static_cast<TDashDisplayButton>(view),
                                                          static_cast<TDashDisplayButton>(tab)),
                      expected)
                << view << "/" << tab;
        }
    }
}

} // namespace base_dashboard_display_test
