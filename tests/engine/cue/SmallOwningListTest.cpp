/*
 * Tests an owning list of unique_ptr children by letting each child record, from its own
 * destructor, what the list then looks like. A shared template runs the same removals for both
 * list modes and compares the recorded entries with a table. A separate test follows order, lookup
 * and sorting while the list grows and shrinks. Each log is declared before the lists whose
 * children write to it, so it outlives them.
 */
#include "engine/cue/SmallOwningList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a child saw of its owner's list while it was being destroyed.
struct SSmallListSeen {
    char name;
    int index;         // IndexOf(itself)
    unsigned count;    // GetCount()
    std::string names; // the children still walked
};

template <TOwningListGoing c_going> class CSmallListChild {
public:
    using TList = CSmallOwningList<CSmallListChild, c_going>;

    // Keeps references only, so the owner and the log must both still exist when the child is
    // destroyed.
    CSmallListChild(char name, TList& owner, std::vector<SSmallListSeen>& log)
        : m_name(name), m_owner(owner), m_log(log) {}
    // Queries the owner in the middle of a removal, which works only if the list is already
    // consistent when it destroys a child.
    ~CSmallListChild() { m_log.push_back({m_name, m_owner.IndexOf(this), m_owner.GetCount(), Names(m_owner)}); }
    static std::string Names(const TList& list) {
        std::string names;
        for (const CSmallListChild* child : list) {
            names += child->m_name;
        }
        return names;
    }
    static void Fill(TList& list, const std::string& names, std::vector<SSmallListSeen>& log) {
        for (char name : names) {
            // The child gets the list it is added to as its owner; otherwise its destructor would
            // query the wrong list.
            list.Add(std::make_unique<CSmallListChild>(name, list, log));
        }
    }

    // Public because the sort and find lambdas read it.
    char m_name;

private:
    TList& m_owner;
    std::vector<SSmallListSeen>& m_log;
};

// Every removal on lists of one child, held in place, and of more, held in
// a block: the child is out of the list before its destructor runs, and a
// named list still names its former position meanwhile.
template <TOwningListGoing c_going> void CheckSmallListRemovals() {
    using TChild = CSmallListChild<c_going>;
    using TList = typename TChild::TList;
    struct SCase {
        const char* what;
        const char* names;
        void (*remove)(TList&);
        std::vector<SSmallListSeen> seen;
        const char* left;
    };
    // Indexes are written as the named mode reports them. Removing the first of "abc" logs 'a' at
    // former position 0 while two children, "bc", remain.
    const std::vector<SCase> cases = {
        {"the only one", "a", [](TList& list) { list.RemoveAt(0); }, {{'a', 0, 0, ""}}, ""},
        {"the first of three", "abc", [](TList& list) { list.RemoveAt(0); }, {{'a', 0, 2, "bc"}}, "bc"},
        {"the last of two", "ab", [](TList& list) { list.RemoveAt(1); }, {{'b', 1, 1, "a"}}, "a"},
        {"all of three",
         "abc",
         [](TList& list) { list.ClearReverse(); },
         {{'c', 2, 2, "ab"}, {'b', 1, 1, "a"}, {'a', 0, 0, ""}},
         ""},
        {"taken, then dropped",
         "ab",
         [](TList& list) {
             // Take hands over ownership without destroying, so a second Take of the same child
             // finds nothing. The child dies when the lambda returns, and even a named list then
             // gives -1.
             std::unique_ptr<TChild> taken = list.Take(list.GetItem(0));
             EXPECT_EQ(TChild::Names(list), "b");
             EXPECT_EQ(list.Take(taken.get()), nullptr);
         },
         {{'a', -1, 1, "b"}},
         "b"},
    };
    for (const SCase& c : cases) {
        std::vector<SSmallListSeen> log;
        TList list;
        TChild::Fill(list, c.names, log);
        c.remove(list);
        std::vector<SSmallListSeen> expected = c.seen;
        for (SSmallListSeen& seen : expected) {
            // The unlisted mode no longer finds the child during its destruction, so -1 is
            // expected there.
            seen.index = c_going == olgNamed ? seen.index : -1;
        }
        // Stops here on a size mismatch because the loop below indexes both vectors.
        ASSERT_EQ(log.size(), expected.size()) << c.what;
        for (size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].name, expected[i].name) << c.what;
            EXPECT_EQ(log[i].index, expected[i].index) << c.what << " " << log[i].name;
            EXPECT_EQ(log[i].count, expected[i].count) << c.what << " " << log[i].name;
            EXPECT_EQ(log[i].names, expected[i].names) << c.what << " " << log[i].name;
        }
        EXPECT_EQ(TChild::Names(list), c.left) << c.what;
        log.clear();
        list.ClearReverse();
    }
}

TEST(SmallOwningList, EachRemovalTakesTheChildOutBeforeItsDestructorRuns) {
    CheckSmallListRemovals<olgNamed>();
    CheckSmallListRemovals<olgUnlisted>();
}

// Growing past one child, shrinking back and growing again keep the order,
// positions and lookups of a plain list.
TEST(SmallOwningList, KeepsOrderAcrossGrowingAndShrinking) {
    using TChild = CSmallListChild<olgUnlisted>;
    std::vector<SSmallListSeen> log;
    TChild::TList list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_EQ(list.begin(), list.end());
    TChild::Fill(list, "c", log);
    EXPECT_EQ(list.IndexOf(list[0]), 0);
    // Going past one child leaves the in-place storage; "c" must stay ahead of the newcomers.
    TChild::Fill(list, "ab", log);
    EXPECT_EQ(TChild::Names(list), "cab");
    list.Sort([](const TChild* a, const TChild* b) { return a->m_name < b->m_name; });
    EXPECT_EQ(TChild::Names(list), "abc");
    EXPECT_EQ(list.IndexOf(list.GetItem(2)), 2);
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    // Positions shift down after a removal, so removing 0 twice drops a and then b.
    list.RemoveAt(0);
    list.RemoveAt(0);
    EXPECT_EQ(TChild::Names(list), "c");
    TChild::Fill(list, "d", log);
    EXPECT_EQ(TChild::Names(list), "cd");
    const auto found = std::find_if(list.begin(), list.end(), [](const TChild* child) { return child->m_name == 'd'; });
    EXPECT_EQ(found - list.begin(), 1);
    // Reserving room must not change the count.
    list.reserve(8);
    EXPECT_EQ(list.GetCount(), 2u);
    list.ClearReverse();
    EXPECT_TRUE(list.empty());
    TChild::TList one;
    one.reserve(1);
    TChild::Fill(one, "e", log);
    EXPECT_EQ(TChild::Names(one), "e");
}

} // namespace
