#pragma once

#include "base/Date.h"
#include "base/Time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

// Set up once for every program of engine and device tests: an application
// data folder of the process's own and a process clock the tests may set;
// the set-ups of the areas a program links (MIDI and audio back ends that
// reach no hardware, device network settings that never leave loopback)
// join through AddAreaSetUp from files of their own, so that a program of a
// low area links nothing above it.
class CEngineTestEnvironment : public testing::Environment {
public:
    using TStep = void (*)();
    // Before main: `set_up` runs after the folder and the clock are in
    // place, `tear_down` before they go. Returns true.
    static bool AddAreaSetUp(TStep set_up, TStep tear_down);

    // Where device discovery and broadcasts go in tests: loopback, a port no
    // test listens on.
    static constexpr uint16_t c_unheard_port = 9;

    void SetUp() override;
    void TearDown() override;

    // Puts the process clock at this date and time; it stays there until a
    // part refreshes it from the wall clock.
    static void SetClock(const CDate& date, const CTime& time);
    static std::filesystem::path GetHome() { return i_home; }

private:
    static std::filesystem::path i_home;
};
