#pragma once

#include "base/Date.h"
#include "base/Time.h"

#include <gtest/gtest.h>

#include <filesystem>

// Set up once for every program of engine and device tests: an application
// data folder of the process's own and a process clock the tests may set.
class CEngineTestEnvironment : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    // Puts the process clock at this date and time; it stays there until a
    // part refreshes it from the wall clock.
    static void SetClock(const CDate& date, const CTime& time);
    static std::filesystem::path GetHome() { return i_home; }

private:
    static std::filesystem::path i_home;
};
