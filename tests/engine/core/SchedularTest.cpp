#include "engine/core/Schedular.h"

#include "FakeTime.h"
#include "app/AppTestSupport.h"
#include "app/Logger.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

class Schedular : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        m_time = std::make_unique<CFakeTime>();
        CApp::i_logger = std::make_unique<CLogger>(2);
    }

    // The scheduler's log lines, without time and source.
    static std::vector<std::string> Logged() {
        CApp::i_logger->Save();
        std::vector<std::string> lines;
        const std::string mark = "] [Schedular] ";
        for (const std::string& line : ReadLines(LogFolder() / CApp::i_logger->GetFileName())) {
            const size_t at = line.find(mark);
            if (at != std::string::npos) {
                lines.push_back(line.substr(at + mark.size()));
            }
        }
        return lines;
    }

    // One cycle per entry, each doing that many milliseconds of work; what
    // each cycle slept (0 for none).
    std::vector<uint32_t> Run(CSchedular& schedular, const std::vector<int>& works) {
        std::vector<uint32_t> slept;
        for (int work : works) {
            const size_t before = m_time->sleeps.size();
            schedular.Pre();
            m_time->Advance(work);
            schedular.Post();
            slept.push_back(m_time->sleeps.size() > before ? m_time->sleeps.back() : 0);
        }
        return slept;
    }

    std::unique_ptr<CFakeTime> m_time;
};

std::vector<int> Repeat(int work, size_t count, std::vector<int> tail) {
    std::vector<int> works(count, work);
    works.insert(works.end(), tail.begin(), tail.end());
    return works;
}

std::vector<uint32_t> Zeros(size_t count, std::vector<uint32_t> tail) {
    std::vector<uint32_t> sleeps(count, 0);
    sleeps.insert(sleeps.end(), tail.begin(), tail.end());
    return sleeps;
}

TEST_F(Schedular, LogsItsRateAndAnEmptyAverageAsZero) {
    {
        CSchedular schedular = m_time->Make();
        EXPECT_FLOAT_EQ(schedular.GetDelta(), 0.025f);
    }
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Schedular set to 40 Hz", "Schedular average was 0 Hz"}));
}

struct SCase {
    const char* name;
    std::vector<int> works;
    std::vector<uint32_t> sleeps;
    std::vector<std::string> logged;
};

TEST_F(Schedular, SleepsTheRestOfThePeriodCarryingTheSurplus) {
    const std::string reset = "Surplus reset to 0 miliseconds";
    const SCase cases[] = {
        {"short cycle", {5, 5}, {20, 20}, {}},
        {"over-run lengthens a later sleep", {35, 5}, {0, 35}, {}},
        {"an over-run is not logged", {200, 5, 5}, {0, 0, 0}, {}},
        {"a sleep of 100 is not logged", {25, 25, 25, 0}, {0, 0, 0, 100}, {}},
        {"a sleep of 101 is cut to 100 and the rest slept later",
         {25, 25, 25, 25, 24, 5},
         {0, 0, 0, 0, 100, 21},
         {"EMERGENCY, delay = 101 Ms"}},
        {"a surplus of 5000 stays", {5025, 5}, {0, 0}, {}},
        {"a surplus of 5001 is dropped", {5026, 5}, {0, 45}, {reset}},
        // Sustained over-runs lower the surplus a period per cycle.
        {"a surplus of -5000 stays", Repeat(25, 200, {5}), Zeros(200, {100}), {"EMERGENCY, delay = 5020 Ms"}},
        {"a surplus below -5000 is dropped", Repeat(25, 201, {5}), Zeros(201, {20}), {reset}},
    };
    for (const SCase& c : cases) {
        SetUp();
        {
            CSchedular schedular = m_time->Make();
            EXPECT_EQ(Run(schedular, c.works), c.sleeps) << c.name;
        }
        std::vector<std::string> logged = Logged();
        ASSERT_GE(logged.size(), 2u) << c.name;
        EXPECT_EQ(std::vector<std::string>(logged.begin() + 1, logged.end() - 1), c.logged) << c.name;
        TearDown();
    }
}

TEST_F(Schedular, RefreshesTheProcessClockAtBothEndsOfACycle) {
    CSchedular schedular = m_time->Make();
    m_time->Advance(1000);
    schedular.Pre();
    CDateAndTime reading;
    ASSERT_TRUE(CApp::ReadClock(reading));
    EXPECT_EQ(reading.GetTime(), CFakeTime::TimeOf(m_time->Now()));
    EXPECT_EQ(schedular.GetCycleStart().GetTime(), CFakeTime::TimeOf(m_time->Now()));
    m_time->Advance(7);
    schedular.Post();
    ASSERT_TRUE(CApp::ReadClock(reading));
    EXPECT_EQ(reading.GetTime(), CFakeTime::TimeOf(m_time->Now() - 18));
}

TEST_F(Schedular, WithoutAProcessClockNothingIsPaced) {
    CSchedular schedular = m_time->Make();
    CApp::i_clock.reset();
    EXPECT_EQ(Run(schedular, {5, 300, 5}), (std::vector<uint32_t>{0, 0, 0}));
}

TEST_F(Schedular, ARateThatIsNoRateLeavesTheCycleUnpaced) {
    for (float hz : {0.0f, -40.0f, std::numeric_limits<float>::quiet_NaN()}) {
        CSchedular schedular = m_time->Make(hz);
        EXPECT_EQ(Run(schedular, {5, 5}), (std::vector<uint32_t>{0, 0})) << hz;
    }
}

} // namespace
