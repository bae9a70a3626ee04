/*
 * Checks CClock on fixed readings, whose differences are known, and on live readings of the system
 * clock. A live reading has no single right value, so it is held between two std::chrono readings
 * taken just before and just after it, with the zone's offset added. The bounds hold only if the
 * three calls stay in that order. The scoped time zone comes first, so the expected offset does
 * not depend on the machine.
 */
#include "base/Clock.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

CClock Reading(const CDate& date, THour h, TMinute m, TMinute s, unsigned short ms) {
    CClock clock;
    CTime time(static_cast<unsigned char>(h), static_cast<unsigned char>(m), static_cast<unsigned char>(s));
    time.SetMiliseconds(ms);
    clock.SetDate(date);
    clock.SetTime(time);
    return clock;
}

TEST(Clock, MillisecondsLapsed) {
    const CDate day(2024, 5, 6);
    // The object is the later reading and the argument the earlier one. The next case borrows from
    // the seconds: 1.005 s less 0.980 s is 25 ms; the two after it borrow across midnight and
    // across a year.
    EXPECT_EQ(Reading(day, 10, 0, 0, 25).GetMilisecondsLapsed(Reading(day, 10, 0, 0, 0)), 25u);
    EXPECT_EQ(Reading(day, 10, 0, 1, 5).GetMilisecondsLapsed(Reading(day, 10, 0, 0, 980)), 25u);
    EXPECT_EQ(Reading(CDate(2024, 5, 7), 0, 0, 0, 15).GetMilisecondsLapsed(Reading(day, 23, 59, 59, 990)), 25u);
    EXPECT_EQ(
        Reading(CDate(2025, 1, 1), 0, 0, 0, 15).GetMilisecondsLapsed(Reading(CDate(2024, 12, 31), 23, 59, 59, 990)),
        25u);
    // An argument later than the object gives 0, not a wrapped unsigned difference.
    EXPECT_EQ(Reading(day, 10, 0, 0, 0).GetMilisecondsLapsed(Reading(day, 10, 0, 0, 25)), 0u);
    EXPECT_EQ(Reading(day, 0, 0, 0, 0).GetMilisecondsLapsed(Reading(CDate(2024, 5, 7), 0, 0, 0, 0)), 0u);
    EXPECT_EQ(Reading(day, 10, 0, 0, 0).GetMilisecondsLapsed(Reading(day, 10, 0, 0, 0)), 0u);
    // 49 days fit in 32 bits of milliseconds, 50 do not.
    EXPECT_EQ(Reading(CDate(2024, 5, 6), 0, 0, 0, 0).GetMilisecondsLapsed(Reading(CDate(2024, 3, 18), 0, 0, 0, 0)),
              49u * 86400000u);
    // 60 days are 5184000000 ms, more than 32 bits hold, so the result stops at the largest value.
    EXPECT_EQ(Reading(CDate(2024, 3, 1), 0, 0, 0, 0).GetMilisecondsLapsed(Reading(CDate(2024, 1, 1), 0, 0, 0, 0)),
              4294967295u);

    // Dates at the far ends of what Parse is given must still stop at the same two limits.
    CClock far;
    CDate far_date;
    far_date.Parse("99999999999999999999-1-1");
    far.SetDate(far_date);
    CClock near;
    CDate near_date;
    near_date.Parse("0-1-1");
    near.SetDate(near_date);
    EXPECT_EQ(far.GetMilisecondsLapsed(near), 4294967295u);
    EXPECT_EQ(near.GetMilisecondsLapsed(far), 0u);
}

TEST(Clock, ReadsTheLocalWallClock) {
    CClock clock;
    EXPECT_EQ(clock.GetString(), "2007-01-01 00:00:00");

    // POSIX zone strings count hours west of Greenwich, so JST-9 is nine hours ahead of UTC and
    // its offset is positive.
    const struct {
        const char* zone;
        int64_t offset_seconds;
    } zones[] = {{"UTC0", 0}, {"JST-9", 9 * 3600}, {"HST10", -10 * 3600}};
    for (const auto& z : zones) {
        CScopedTimeZone tz(z.zone);
        // time() reads the coarse clock, which can lag the precise one by a
        // tick; the bounds come from the precise clock, as the reading does.
        const std::time_t before = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        clock.FetchLocalTime();
        const std::time_t after = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        const int64_t local_seconds = (clock.GetDate().GetTotalMs() + clock.GetTime().GetTotalMs()) / 1000;
        EXPECT_GE(local_seconds, before + z.offset_seconds) << z.zone;
        EXPECT_LE(local_seconds, after + z.offset_seconds) << z.zone;
        EXPECT_TRUE(clock.GetTime().GetPositive());
        EXPECT_TRUE(clock.GetDate().GetValid());

        CClock later;
        later.FetchLocalTime();
        EXPECT_LT(later.GetMilisecondsLapsed(clock), 60000u);
        EXPECT_EQ(clock.GetMilisecondsLapsed(later), 0u);
    }
}

// Readings within a second share their calendar part: across the turn of a
// second each reading still lies between the precise clock's bounds, so the
// date and time follow the new second at once.
TEST(Clock, FollowsTheSecondsAsTheyTurn) {
    CScopedTimeZone tz("JST-9");
    using TSystem = std::chrono::system_clock;
    const auto LocalMs = [](const CClock& clock) {
        return clock.GetDate().GetTotalMs() + clock.GetTime().GetTotalMs();
    };
    // Cutting to whole milliseconds keeps the order, so a reading in the same millisecond as a
    // bound still passes.
    const auto SystemMs = [](TSystem::time_point point) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(point.time_since_epoch()).count() +
               int64_t{9 * 3600 * 1000};
    };
    CClock clock;
    const std::time_t first = TSystem::to_time_t(TSystem::now());
    int64_t last = 0;
    unsigned turns = 0;
    // Spins until the first turn of a second; the cap ends the loop if the clock stands still, and
    // the check on turns then fails.
    for (unsigned i = 0; i < 100000000 && turns == 0; ++i) {
        const auto before = TSystem::now();
        clock.FetchLocalTime();
        const auto after = TSystem::now();
        const int64_t local = LocalMs(clock);
        ASSERT_GE(local, SystemMs(before)) << i;
        ASSERT_LE(local, SystemMs(after)) << i;
        ASSERT_GE(local, last) << i;
        // On the first pass last is still 0, which would look like a turn, so that pass is not
        // counted.
        turns += local / 1000 != last / 1000 && last != 0 ? 1u : 0u;
        last = local;
    }
    EXPECT_GE(turns, 1u);
    EXPECT_GE(TSystem::to_time_t(TSystem::now()), first);
}

} // namespace
