#include "engine/network/FrameHandOver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frame_hand_over_test {

// One step of the two threads: the engine fills a set with frames of the
// given first bytes and publishes it, or the server takes.
struct SStep {
    const char* what;
    bool take;
    std::vector<unsigned char> frames;
    // Publish's or Take's answer.
    bool answer;
    // First bytes of the frames being sent after a take.
    std::vector<unsigned char> sending;
};

class FrameHandOver : public testing::Test {
protected:
    void Run(const std::vector<SStep>& steps) {
        for (const SStep& step : steps) {
            if (step.take) {
                EXPECT_EQ(m_hand_over.Take(), step.answer) << step.what;
                std::vector<unsigned char> sending;
                for (const CFrameHandOver::SFrame& frame : m_hand_over.Sending()) {
                    sending.push_back(frame.data[0]);
                }
                EXPECT_EQ(sending, step.sending) << step.what;
                continue;
            }
            m_hand_over.Begin();
            for (unsigned char first : step.frames) {
                m_hand_over.Add().data[0] = first;
            }
            EXPECT_EQ(m_hand_over.Count(), step.frames.size()) << step.what;
            EXPECT_EQ(m_hand_over.Publish(), step.answer) << step.what;
        }
    }

    CFrameHandOver m_hand_over;
};

TEST_F(FrameHandOver, TheNewestSetIsSentAndAnEmptyOneOnlyOnceAfterFrames) {
    Run({
        {"nothing built yet tells nothing", false, {}, false, {}},
        {"so nothing is taken", true, {}, false, {}},
        {"a cycle's frames", false, {1, 2}, true, {}},
        {"are taken in order", true, {}, true, {1, 2}},
        {"and stay when no newer came", true, {}, false, {1, 2}},
        {"an untaken set", false, {3}, true, {}},
        {"is replaced by a newer cycle's", false, {4, 5, 6}, true, {}},
        {"which alone is sent", true, {}, true, {4, 5, 6}},
        {"no universe left is told", false, {}, true, {}},
        {"once", false, {}, false, {}},
        {"and sends nothing", true, {}, true, {}},
        {"frames again after that", false, {7}, true, {}},
        {"are sent", true, {}, true, {7}},
    });
}

TEST_F(FrameHandOver, ARestartedServerSendsNothingUntilTheNextSet) {
    Run({{"a cycle's frames", false, {1}, true, {}}, {"are taken", true, {}, true, {1}}});
    m_hand_over.DropSending();
    EXPECT_TRUE(m_hand_over.Sending().empty());
    Run({{"nothing newer", true, {}, false, {}},
         {"the next cycle", false, {2}, true, {}},
         {"is sent", true, {}, true, {2}}});
}

// The three sets take turns and keep their frames: once each has grown to the
// show's size, refilling moves no frame.
TEST_F(FrameHandOver, RefilledSetsKeepTheirFrames) {
    std::vector<const CFrameHandOver::SFrame*> seen;
    for (int cycle = 0; cycle < 6; ++cycle) {
        m_hand_over.Begin();
        m_hand_over.Add();
        m_hand_over.Add();
        ASSERT_TRUE(m_hand_over.Publish());
        ASSERT_TRUE(m_hand_over.Take());
        const CFrameHandOver::SFrame* first = m_hand_over.Sending().data();
        if (cycle >= 3) {
            EXPECT_EQ(first, seen[static_cast<size_t>(cycle - 3)]) << cycle;
        }
        seen.push_back(first);
    }
}

} // namespace frame_hand_over_test
