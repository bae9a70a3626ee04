#include "shell/Schedular2.h"

#include "base/Date.h"
#include "base/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One frame: the time its work takes and how much longer than asked its
// sleep lasts.
struct SPacerFrame {
    uint32_t work;
    uint32_t oversleep = 0;
};

struct SPacerCase {
    const char* name;
    std::vector<SPacerFrame> frames;
    // Per frame: the sleep made (-1 for none), the requested sleep and the debt after Post().
    std::vector<int> sleeps;
    std::vector<int> requested;
    std::vector<int> debts;
};

// A wall clock that moves only by the frames' work and sleeps.
class CPacerClock {
public:
    void Read(CClock& reading) const {
        reading.SetDate(CDate(2026, 3, 1));
        CTime time(static_cast<unsigned char>(m_now / 3600000), static_cast<unsigned char>(m_now / 60000 % 60),
                   static_cast<unsigned char>(m_now / 1000 % 60));
        time.SetMiliseconds(static_cast<unsigned short>(m_now % 1000));
        reading.SetTime(time);
    }
    uint32_t m_now = 1000;
    uint32_t m_oversleep = 0;
    int m_slept = -1;
};

// Frames of `work` ms, `count` times.
std::vector<SPacerFrame> PacerFrames(uint32_t work, size_t count) {
    return std::vector<SPacerFrame>(count, {work});
}

std::vector<SPacerFrame> PacerJoin(std::vector<SPacerFrame> a, const std::vector<SPacerFrame>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The same value `count` times.
std::vector<int> PacerSame(int value, size_t count) {
    return std::vector<int>(count, value);
}

std::vector<int> PacerJoin(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// 100 frames of 50 ms owe 1000 ms; 33 frames of 10 ms pay 990 of it without
// sleeping, the next sleeps what is left of its spare 30 ms.
SPacerCase PacerLongOverload() {
    std::vector<int> debts;
    for (int f = 1; f <= 100; ++f) {
        debts.push_back(10 * f);
    }
    for (int f = 1; f <= 33; ++f) {
        debts.push_back(1000 - 30 * f);
    }
    debts.push_back(0);
    debts.push_back(0);
    return {"a long overload is paid back from spare time", PacerJoin(PacerFrames(50, 100), PacerFrames(10, 35)),
            PacerJoin(PacerJoin(PacerSame(-1, 133), {20}), {30}),
            PacerJoin(PacerJoin(PacerSame(-10, 100), PacerSame(0, 33)), {20, 30}), debts};
}

TEST(Schedular2, PacesFramesAndCarriesTheirDebt) {
    const std::vector<SPacerCase> cases = {
        {"frames of 10 ms sleep 30 ms each, the first included",
         {{10}, {10}, {10}},
         {30, 30, 30},
         {30, 30, 30},
         {0, 0, 0}},
        {"a frame of 60 ms is paid back by the next sleep",
         {{60}, {10}, {10}},
         {-1, 10, 30},
         {-20, 10, 30},
         {20, 0, 0}},
        {"an oversleep is slept less next time", {{10, 5}, {10}, {10}}, {30, 25, 30}, {30, 25, 30}, {0, 0, 0}},
        {"spare time smaller than the debt pays it without sleeping",
         {{10, 40}, {10}, {10}},
         {30, -1, 20},
         {30, 0, 20},
         {0, 10, 0}},
        {"frames of exactly the period neither sleep nor owe", {{40}, {40}, {10}}, {-1, -1, 30}, {0, 0, 30}, {0, 0, 0}},
        {"debt above 5000 ms is dropped", {{5100}, {10}}, {-1, 30}, {-5060, 30}, {0, 0}},
        PacerLongOverload(),
    };
    for (const SPacerCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPacerClock clock;
        CSchedular2 pacer(
            25.0f, [&clock](CClock& reading) { clock.Read(reading); },
            [&clock](uint32_t ms) {
                clock.m_slept = static_cast<int>(ms);
                clock.m_now += ms + clock.m_oversleep;
            });
        EXPECT_EQ(pacer.GetDebt(), 0);
        for (size_t f = 0; f < c.frames.size(); ++f) {
            pacer.Pre();
            clock.m_now += c.frames[f].work;
            clock.m_oversleep = c.frames[f].oversleep;
            clock.m_slept = -1;
            pacer.Post();
            ASSERT_EQ(clock.m_slept, c.sleeps[f]) << "frame " << f;
            ASSERT_EQ(pacer.GetRequestedSleep(), c.requested[f]) << "frame " << f;
            ASSERT_EQ(pacer.GetDebt(), c.debts[f]) << "frame " << f;
            EXPECT_FLOAT_EQ(pacer.GetDelta(), 0.04f);
        }
    }
}

TEST(Schedular2, NoSleepExceedsOneHundredMilliseconds) {
    CPacerClock clock;
    std::vector<int> slept;
    // Five frames a second: a quick frame has 190 ms to spare.
    CSchedular2 pacer(
        5.0f, [&clock](CClock& reading) { clock.Read(reading); },
        [&clock, &slept](uint32_t ms) {
            slept.push_back(static_cast<int>(ms));
            clock.m_now += ms;
        });
    for (int f = 0; f < 3; ++f) {
        pacer.Pre();
        clock.m_now += 10;
        pacer.Post();
    }
    EXPECT_EQ(slept, (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(pacer.GetRequestedSleep(), 190);
    // The cut sleep is not owed: the next frame starts early, not late.
    EXPECT_EQ(pacer.GetDebt(), 0);
    EXPECT_FLOAT_EQ(pacer.GetDelta(), 0.2f);
}

// A rest stands in for Post(): it sleeps at least what the period leaves
// and is no frame's time, so that the next frame owes nothing for it.
TEST(Schedular2, ARestKeepsThePeriodAndOwesNothing) {
    struct SRestCase {
        const char* name;
        // The frame's work, what the rest sleeps before it is woken (or
        // times out), whether the pacer has a rest at all.
        uint32_t work;
        uint32_t woken_after;
        bool rests;
        // What the pacer's own sleep made up (-1 for none) and what the
        // next frame starts later than the period.
        int sleep;
        uint32_t owed;
    };
    const std::vector<SRestCase> cases = {
        {"a rest to its end", 10, CSchedular2::c_max_rest, true, -1, CSchedular2::c_max_rest - 30},
        {"woken within the period: the period is slept out", 10, 5, true, 25, 0},
        {"woken as the period ends", 10, 30, true, -1, 0},
        {"an over-running frame rests what it is given", 50, 20, true, -1, 20},
        {"without a rest it is Post()", 10, 0, false, 30, 0},
    };
    for (const SRestCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPacerClock clock;
        uint32_t asked = 0;
        CSchedular2::TRest rest;
        if (c.rests) {
            rest = [&clock, &c, &asked](uint32_t ms) {
                asked = ms;
                clock.m_now += c.woken_after;
                return c.woken_after;
            };
        }
        CSchedular2 pacer(
            25.0f, [&clock](CClock& reading) { clock.Read(reading); },
            [&clock](uint32_t ms) {
                clock.m_slept = static_cast<int>(ms);
                clock.m_now += ms;
            },
            rest);
        pacer.Pre();
        clock.m_now += c.work;
        EXPECT_EQ(pacer.Rest(), c.owed);
        EXPECT_EQ(clock.m_slept, c.sleep);
        EXPECT_EQ(asked, c.rests ? CSchedular2::c_max_rest : 0u);
        // The next frame is paced as after a plain sleep: no debt.
        pacer.Pre();
        clock.m_now += 10;
        pacer.Post();
        EXPECT_EQ(pacer.GetDebt(), 0);
        EXPECT_EQ(pacer.GetRequestedSleep(), 30);
    }
}

// Wake-ups that keep coming within the period (a playing show's reports)
// would wake a frame twice, in its rest and after the period's sleep; once
// they do, the period is slept first and the rest finds the wake-up waiting.
TEST(Schedular2, RestsWokenEarlySleepThePeriodFirst) {
    CPacerClock clock;
    std::vector<uint32_t> asked;
    std::vector<int> slept;
    // Each rest is woken after `wake` ms of its own waiting, 0 when the
    // wake-up is there before it waits.
    uint32_t wake = 5;
    CSchedular2 pacer(
        25.0f, [&clock](CClock& reading) { clock.Read(reading); },
        [&clock, &slept](uint32_t ms) {
            slept.push_back(static_cast<int>(ms));
            clock.m_now += ms;
        },
        [&clock, &asked, &wake](uint32_t ms) {
            asked.push_back(ms);
            clock.m_now += wake;
            return wake;
        });
    pacer.Pre();
    clock.m_now += 10;
    EXPECT_EQ(pacer.Rest(), 0u);
    wake = 0;
    pacer.Pre();
    clock.m_now += 10;
    EXPECT_EQ(pacer.Rest(), 0u);
    // Quiet again: a rest to its end, after the period's sleep.
    wake = CSchedular2::c_max_rest - 30;
    pacer.Pre();
    clock.m_now += 10;
    EXPECT_EQ(pacer.Rest(), CSchedular2::c_max_rest - 30);
    // And the next rest waits first again, here to its end.
    wake = CSchedular2::c_max_rest;
    pacer.Pre();
    clock.m_now += 10;
    EXPECT_EQ(pacer.Rest(), CSchedular2::c_max_rest - 30);
    EXPECT_EQ(asked, (std::vector<uint32_t>{CSchedular2::c_max_rest, CSchedular2::c_max_rest - 30,
                                            CSchedular2::c_max_rest - 30, CSchedular2::c_max_rest}));
    EXPECT_EQ(slept, (std::vector<int>{25, 30, 30}));
}

} // namespace
