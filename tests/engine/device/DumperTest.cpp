#include "engine/device/Dumper.h"
#include "engine/device/DeviceContext.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// A show that dumps again and again keeps only the latest requests, and no
// request makes the list move into a larger one.
TEST(DumperStarts, KeepsTheLatestRequestsWithinARoomSetAside) {
    const SDeviceContext context;
    CDumper dumper(context);
    const std::size_t room = dumper.GetStarts().capacity();
    ASSERT_GE(room, CDumper::c_max_starts);
    struct Case {
        std::size_t requests;
        std::size_t kept;
    };
    const Case cases[] = {
        {1, 1},
        {CDumper::c_max_starts, CDumper::c_max_starts},
        {CDumper::c_max_starts + 1, CDumper::c_max_starts},
        {100 * CDumper::c_max_starts + 7, CDumper::c_max_starts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requests);
        CDumper fresh(context);
        for (std::size_t i = 0; i < c.requests; ++i) {
            // Negative tracks are refused, so that every request is only kept.
            if (i % 2 == 0) {
                fresh.Start(-static_cast<int>(i) - 1, static_cast<int>(i), TPlaybackType{});
            } else {
                fresh.StartSingleFrame(-static_cast<int>(i) - 1);
            }
            ASSERT_EQ(fresh.GetStarts().capacity(), room);
        }
        const auto& starts = fresh.GetStarts();
        ASSERT_EQ(starts.size(), c.kept);
        // Oldest first, the newest last.
        for (std::size_t k = 0; k < c.kept; ++k) {
            const std::size_t i = c.requests - c.kept + k;
            EXPECT_EQ(starts[k].track, -static_cast<int>(i) - 1);
            EXPECT_EQ(starts[k].single_frame, i % 2 == 1);
        }
        EXPECT_EQ(fresh.GetState(), dmpIdle);
    }
}

} // namespace
