#include "engine/network/SentDatagrams.h"

#include <gtest/gtest.h>

#include <string>

namespace sent_datagrams_test {

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// A copy is taken for one only with the same bytes and within a second
// after it was sent.
TEST(SentDatagrams, MatchesTheSameBytesWithinASecond) {
    CSentDatagrams sent;
    const std::string frame(530, 'a');
    sent.Record(Bytes(frame), frame.size(), 5000);
    std::string other = frame;
    other[529] = 'b';
    struct SCase {
        std::string data;
        uint64_t tick;
        bool matches;
    };
    const SCase cases[] = {
        {frame, 5000, true},
        {frame, 6000, true},
        {frame, 6001, false},
        {frame, 4999, false},
        {other, 5000, false},
        {frame.substr(0, 529), 5000, false},
        {frame + std::string(1, '\0'), 5000, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(sent.Matches(Bytes(c.data), c.data.size(), c.tick), c.matches) << c.data.size() << "@" << c.tick;
    }
}

// Copies may come back out of order, and a full memory forgets the oldest.
TEST(SentDatagrams, FindsAnyOrderAndForgetsBeyondItsCapacity) {
    CSentDatagrams sent;
    const auto text = [](size_t n) { return "frame " + std::to_string(n); };
    for (size_t n = 0; n <= CSentDatagrams::c_capacity; ++n) {
        const std::string data = text(n);
        sent.Record(Bytes(data), data.size(), 100);
    }
    for (size_t n : {size_t{7}, size_t{3}, CSentDatagrams::c_capacity, size_t{1}, size_t{3}}) {
        const std::string data = text(n);
        EXPECT_TRUE(sent.Matches(Bytes(data), data.size(), 100)) << n;
    }
    const std::string oldest = text(0);
    EXPECT_FALSE(sent.Matches(Bytes(oldest), oldest.size(), 100));
}

} // namespace sent_datagrams_test
