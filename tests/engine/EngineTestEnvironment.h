#pragma once

#include "base/Date.h"
#include "base/Time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

// Set up once for every program of engine and device tests: an application
// data folder of the process's own, a process clock the tests may set and
// device network settings that never leave loopback.
class CEngineTestEnvironment : public testing::Environment {
public:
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
