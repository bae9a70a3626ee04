#include "engine/action/BaseActionTask.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Show files store task types by name, so every number must keep its name and
// every name must read back to its number.
TEST(BaseActionTask, EveryTaskTypeNameReadsBackToItsNumber) {
    std::set<std::string> names;
    for (uint32_t type = attGpo; type <= attDashboardPaletteGrid; ++type) {
        const std::string name = CBaseActionTask::TypeToString(static_cast<TActionTaskType>(type));
        EXPECT_FALSE(name.empty()) << type;
        EXPECT_EQ(CBaseActionTask::StringToType(name), type) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), attDashboardPaletteGrid + 1u);
}

TEST(BaseActionTask, NamesOfTheEnumeratorsAndTheirEnds) {
    const struct {
        TActionTaskType type;
        const char* name;
    } cases[] = {
        {attGpo, "GPO"},
        {attSerial, "Serial"},
        {attGpi, "GPI"},
        {attPlaybackButton, "Playback Button"},
        {attDashboardPlaybackFaderGrid, "Dashboard Playback Fader Grid"},
        {attDashboardPaletteGrid, "Dashboard Palette Grid"},
        {attUnknown, "Unknown"},
        {TActionTaskType(37), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CBaseActionTask::TypeToString(c.type), c.name) << c.type;
    }
    EXPECT_EQ(CBaseActionTask::StringToType("gpo"), attUnknown);
    EXPECT_EQ(CBaseActionTask::StringToType(""), attUnknown);
}
