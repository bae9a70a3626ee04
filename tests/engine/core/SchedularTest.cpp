/*
 * Tests the pacing of the main cycle on a fake clock, so that sleeps are recorded and exact
 * instead of waited for. Each cycle is a Pre, some simulated work and a Post, and the expected
 * sleeps follow from a 25 ms period at 40 Hz. Log lines are read back from the logger's file to
 * check what the scheduler reports. The last tests cover rests, which stretch one sleep over
 * several periods.
 */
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
    // Also called by the table tests for each case, which gives every case an empty list of sleeps
    // and a new logger.
    void SetUp() override {
        CAppEnvironment::SetUp();
        m_time = std::make_unique<CFakeTime>();
        CApp::i_logger = std::make_unique<CLogger>(2);
    }

    // The scheduler's log lines, without time and source.
    static std::vector<std::string> Logged() {
        // The lines are read from the file, so the logger has to write them out first.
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
            // A cycle that did not sleep adds no entry to the list; without the size check the
            // previous cycle's sleep would be reported again.
            slept.push_back(m_time->sleeps.size() > before ? m_time->sleeps.back() : 0);
        }
        return slept;
    }

    std::unique_ptr<CFakeTime> m_time;
};

// Repeat(25, 200, {5}) gives 201 cycles, 200 of 25 ms and one of 5; Zeros builds the matching list
// of expected sleeps.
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
        // The inner scope ends the scheduler before the log is read, since the average is logged
        // when it goes away.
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
    // An over-run adds its excess to the surplus and then takes a period off: 35 ms of work leaves
    // 10 - 25 = -15, so the next cycle sleeps its own 20 plus 15. Four cycles of 25 leave -100;
    // with 24 ms of work the delay is 1 + 100 = 101, of which 100 is slept and 1 is carried,
    // making the next sleep 21. After 5026 ms the surplus of 5001 is dropped to 0 before the
    // period comes off, hence 20 + 25 = 45.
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
        // The first and last lines are the rate and the average, which every scheduler logs; the
        // size check above keeps this range valid.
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
    // Post reads the clock before it sleeps the remaining 25 - 7 = 18 ms, so the reading lies that
    // far behind the fake time.
    EXPECT_EQ(reading.GetTime(), CFakeTime::TimeOf(m_time->Now() - 18));
}

TEST_F(Schedular, WithoutAProcessClockNothingIsPaced) {
    CSchedular schedular = m_time->Make();
    // The clock is taken away after the scheduler was made, so this covers losing it during a run.
    CApp::i_clock.reset();
    EXPECT_EQ(Run(schedular, {5, 300, 5}), (std::vector<uint32_t>{0, 0, 0}));
}

TEST_F(Schedular, ARateThatIsNoRateLeavesTheCycleUnpaced) {
    // NaN needs its own case because every ordered comparison with it is false, so a test for zero
    // or less would let it through.
    for (float hz : {0.0f, -40.0f, std::numeric_limits<float>::quiet_NaN()}) {
        CSchedular schedular = m_time->Make(hz);
        EXPECT_EQ(Run(schedular, {5, 5}), (std::vector<uint32_t>{0, 0})) << hz;
    }
}

// A rest of three periods after a cycle of 5 ms, its sleep ending after
// `slept` of the 95 ms asked, as a wake-up ends it.
struct SRestCase {
    const char* name;
    uint32_t slept;
    // Whole periods slept past the 20 ms left in the cycle, at most the three asked for: 69 gives
    // (69 - 20) / 25 = 1, and 95 gives 3.
    unsigned late;
};

TEST_F(Schedular, ARestSleepsThroughPeriodsAndCountsTheCyclesThatFellDue) {
    const SRestCase cases[] = {
        {"slept whole", 95, 3},
        {"woken before the next cycle was due", 19, 0},
        {"woken as the next was due", 20, 0},
        {"woken as the second was due", 45, 1},
        {"woken just before the third was due", 69, 1},
        {"a sleep longer than asked runs no more than asked", 300, 3},
    };
    for (const SRestCase& c : cases) {
        SetUp();
        CSchedular schedular = m_time->Make();
        std::vector<uint32_t> rests;
        // The callback stands in for the normal sleep and moves the clock by the case's own time,
        // whatever was asked, to imitate an early or late wake-up. The request is the 20 ms left
        // plus 3 * 25 = 95.
        schedular.SetRest([this, &rests, &c](uint32_t ms) {
            rests.push_back(ms);
            m_time->Advance(c.slept);
        });
        schedular.Pre();
        m_time->Advance(5);
        schedular.RestNext(3);
        schedular.Post();
        // The late count is read after the Pre that follows the rest.
        schedular.Pre();
        EXPECT_EQ(rests, std::vector<uint32_t>{95}) << c.name;
        EXPECT_TRUE(m_time->sleeps.empty()) << c.name;
        EXPECT_EQ(schedular.GetLate(), c.late) << c.name;
        // The schedule starts anew: nothing owed, nothing ahead.
        m_time->Advance(5);
        schedular.Post();
        // Even a rest cut short at 19 ms is followed by a plain 20 ms sleep, so the missing time
        // is not made up.
        EXPECT_EQ(m_time->sleeps, std::vector<uint32_t>{20}) << c.name;
        schedular.Pre();
        EXPECT_EQ(schedular.GetLate(), 0u) << c.name;
        TearDown();
    }
}

TEST_F(Schedular, ARestIsTakenOnlyWithASleepOfItsOwnAndTimeLeftInTheCycle) {
    CSchedular schedular = m_time->Make();
    // No rest set: the cycle sleeps as any other.
    schedular.RestNext(3);
    EXPECT_EQ(Run(schedular, {5}), std::vector<uint32_t>{20});
    unsigned rests = 0;
    schedular.SetRest([&rests](uint32_t) { ++rests; });
    // An over-run, then the debt it left: no time to rest, and the request
    // lasts one cycle only.
    schedular.Pre();
    m_time->Advance(35);
    schedular.RestNext(3);
    schedular.Post();
    // The 20 ms left plus the 15 owed are slept in the ordinary way. This cycle had time for a
    // rest, so the unchanged count shows that the earlier request had lapsed.
    EXPECT_EQ(Run(schedular, {5}), std::vector<uint32_t>{35});
    EXPECT_EQ(rests, 0u);
    schedular.Pre();
    EXPECT_EQ(schedular.GetLate(), 0u);
}

} // namespace
