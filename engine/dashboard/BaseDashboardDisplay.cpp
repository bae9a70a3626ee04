#include "engine/dashboard/BaseDashboardDisplay.h"

namespace {

// Indexed by tab; the labels the GUI puts on the tab buttons.
constexpr const char* c_display_tab_names[ddtNone] = {
    "Bank",     "Edit",     "Run",        "Overview",      "Layer",  "Pattern", "Universe", "Fixture", "Layout",
    "General",  "About",    "File",       "Communication", "Output", "GPIO",    "Serial",   "Network", "Groups",
    "Fixtures", "Palettes", "Programmer", "Cuelist",       "Group",  "Palette", "Action",   "Cores",   "Art-Net",
};

// One row per view button from Status on, one column per tab button.
constexpr TDashDisplayTab c_display_view_tabs[ddbPower - ddbStatus][CBaseDashboardDisplay::c_tab_buttons] = {
    {ddtGroups, ddtFixtures, ddtPalettes, ddtNone},    // Status
    {ddtBank, ddtNone, ddtNone, ddtNone},              // Playback
    {ddtOverview, ddtLayer, ddtPattern, ddtLayout},    // Matrix
    {ddtCuelist, ddtNone, ddtNone, ddtAction},         // Memories
    {ddtOutput, ddtGpio, ddtSerial, ddtNetwork},       // Monitor
    {ddtCores, ddtNone, ddtNone, ddtNone},             // Network
    {ddtUniverse, ddtFixture, ddtNone, ddtNone},       // Patch
    {ddtGeneral, ddtCommunication, ddtFile, ddtAbout}, // Options
};

} // namespace

std::string CBaseDashboardDisplay::TabToString(TDashDisplayTab tab) {
    return tab < ddtNone ? c_display_tab_names[tab] : "";
}

TDashDisplayTab CBaseDashboardDisplay::ButtonsToTab(TDashDisplayButton view, TDashDisplayButton tab_button) {
    if (view < ddbStatus || view >= ddbPower || tab_button >= c_tab_buttons) {
        return ddtNone;
    }
    return c_display_view_tabs[view - ddbStatus][tab_button];
}
