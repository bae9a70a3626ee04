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

TEST(Schedular2, PacesFramesAndCarriesTheirDebt) {
    const std::vector<SPacerCase> cases = {
        {"frames of 10 ms sleep 30 ms each, the first included", {{10}, {10}, {10}}, {30, 30, 30}, {30, 30, 30},
         {0, 0, 0}},
        {"a frame of 60 ms is paid back by the next sleep", {{60}, {10}, {10}}, {-1, 50, 30}, {-20, 50, 30},
         {20, 0, 0}},
        {"an oversleep is slept less next time", {{10, 5}, {10}, {10}}, {30, 25, 30}, {30, 25, 30}, {0, 0, 0}},
        {"spare time smaller than the debt pays it without sleeping", {{10, 40}, {10}, {10}}, {30, -1, 60},
         {30, 0, 60}, {0, 10, 0}},
        {"a sleep above 100 ms is cut to 100 ms", {{40}, {40}, {40}, {0}, {0}}, {-1, -1, -1, 100, 100},
         {0, 0, 0, 160, 100}, {0, -40, -80, 0, 0}},
        {"debt above 5000 ms is dropped", {{5100}, {10}}, {-1, 70}, {-5060, 70}, {0, 0}},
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
        EXPECT_EQ(pacer.GetDebt(), 40);
        for (size_t f = 0; f < c.frames.size(); ++f) {
            pacer.Pre();
            clock.m_now += c.frames[f].work;
            clock.m_oversleep = c.frames[f].oversleep;
            clock.m_slept = -1;
            pacer.Post();
            EXPECT_EQ(clock.m_slept, c.sleeps[f]) << "frame " << f;
            EXPECT_EQ(pacer.GetRequestedSleep(), c.requested[f]) << "frame " << f;
            EXPECT_EQ(pacer.GetDebt(), c.debts[f]) << "frame " << f;
            EXPECT_FLOAT_EQ(pacer.GetDelta(), 0.04f);
        }
    }
}

} // namespace
