/*
 * Checks that tman::Remove drops equal elements from a deque in place, keeps the order of the rest
 * and returns whether it removed something, which is false for an empty list.
 */
#include "base/Tman.h"

#include <gtest/gtest.h>

#include <deque>

namespace tman_test {

TEST(TmanRemove, RemovesEveryEqualElementAndKeepsTheOrderOfTheRest) {
    const struct {
        std::deque<int> list;
        int value;
        bool removed;
        std::deque<int> left;
    } cases[] = {
        {{5, 1, 2, 5, 3, 5}, 5, true, {1, 2, 3}},
        {{1, 2, 3}, 4, false, {1, 2, 3}},
        {{}, 1, false, {}},
        {{7, 7}, 7, true, {}},
    };
    for (const auto& c : cases) {
        std::deque<int> list = c.list;
        EXPECT_EQ(tman::Remove(list, c.value), c.removed);
        EXPECT_EQ(list, c.left);
    }
}

} // namespace tman_test
