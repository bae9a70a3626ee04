/*
 * Checks the initial state of a cue and the order that SortOnCueNumber gives.
 */
#include "engine/cue/Cue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Assigns the inherited m_number directly, giving the sort test cues with chosen numbers.
class CNumberedCue : public CCue {
public:
    explicit CNumberedCue(const char* number) : CCue(nullptr) { m_number = CCueNumber(std::string(number)); }
};

TEST(Cue, StartsEmptyAndSortsOnItsNumber) {
    const CCue cue(nullptr);
    EXPECT_EQ(cue.GetLabel(), "");
    EXPECT_EQ(cue.GetNumber(), CCueNumber());
    EXPECT_EQ(cue.GetLink(), CCueNumber());
    EXPECT_EQ(cue.GetCondition(), ccHalt);
    EXPECT_EQ(cue.GetState(), csIdle);
    EXPECT_EQ(cue.GetDelay().CastToDouble(), 0.0);

    std::vector<std::unique_ptr<CNumberedCue>> owned;
    // Raw pointers because the comparator takes them; owned keeps the cues alive.
    std::vector<const CCue*> cues;
    for (const char* number : {"2", "1.10", "1.9", "0.5", "1.50", "1.5"}) {
        owned.push_back(std::make_unique<CNumberedCue>(number));
        cues.push_back(owned.back().get());
    }
    std::sort(cues.begin(), cues.end(), SortOnCueNumber);
    std::vector<std::string> order;
    for (const CCue* cue : cues) {
        order.push_back(std::to_string(cue->GetNumber().GetMajor()) + "." +
                        std::to_string(cue->GetNumber().GetMinor()));
    }
    // Minor parts compare as integers, so 1.9 comes before 1.10.
    EXPECT_EQ(order, (std::vector<std::string>{"0.5", "1.5", "1.9", "1.10", "1.50", "2.0"}));
    // std::sort needs a strict order, in which no element precedes itself.
    EXPECT_FALSE(SortOnCueNumber(cues[1], cues[1]));
}

} // namespace
