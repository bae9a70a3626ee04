#include "base/OwningList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What a child saw of its owner's list while it was being destroyed.
struct TOwningListSeen {
    char name;
    int index;         // IndexOf(itself)
    unsigned count;    // GetCount()
    bool listed;       // Contains(itself)
    std::string names; // the children still walked
};

template <TOwningListGoing c_going> class COwningListChild {
public:
    using TList = COwningList<COwningListChild, c_going>;

    COwningListChild(char name, TList& owner, std::vector<TOwningListSeen>& log)
        : m_name(name), m_owner(owner), m_log(log) {}
    ~COwningListChild() {
        m_log.push_back({m_name, m_owner.IndexOf(this), m_owner.GetCount(), m_owner.Contains(this), Names(m_owner)});
        if (m_removes_sibling != nullptr) {
            m_owner.Remove(m_removes_sibling);
        }
    }
    static std::string Names(const TList& list) {
        std::string names;
        for (const COwningListChild* child : list) {
            names += child->m_name;
        }
        return names;
    }
    static void Fill(TList& list, const std::string& names, std::vector<TOwningListSeen>& log) {
        for (char name : names) {
            list.Add(std::make_unique<COwningListChild>(name, list, log));
        }
    }

    char m_name;
    const COwningListChild* m_removes_sibling = nullptr;

private:
    TList& m_owner;
    std::vector<TOwningListSeen>& m_log;
};

using COwningListNamed = COwningListChild<olgNamed>;
using COwningListUnlisted = COwningListChild<olgUnlisted>;

void ExpectOwningListSeen(const std::vector<TOwningListSeen>& log, const std::vector<TOwningListSeen>& expected,
                          const char* what) {
    ASSERT_EQ(log.size(), expected.size()) << what;
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].name, expected[i].name) << what << " " << i;
        EXPECT_EQ(log[i].index, expected[i].index) << what << " " << log[i].name;
        EXPECT_EQ(log[i].count, expected[i].count) << what << " " << log[i].name;
        EXPECT_EQ(log[i].listed, expected[i].listed) << what << " " << log[i].name;
        EXPECT_EQ(log[i].names, expected[i].names) << what << " " << log[i].name;
    }
}

// Runs every way of removing on a fresh "abcd"; an unnamed list answers -1
// for a child being destroyed, a named one its former position.
template <TOwningListGoing c_going> void CheckOwningListRemovals() {
    using TChild = COwningListChild<c_going>;
    using TList = typename TChild::TList;
    struct TCase {
        const char* what;
        void (*remove)(TList&);
        std::vector<TOwningListSeen> seen;
        const char* left;
    };
    const std::vector<TCase> cases = {
        {"Remove", [](TList& list) { EXPECT_TRUE(list.Remove(list.GetItem(1))); }, {{'b', 1, 3, false, "acd"}}, "acd"},
        {"RemoveAt", [](TList& list) { list.RemoveAt(0); }, {{'a', 0, 3, false, "bcd"}}, "bcd"},
        {"ClearReverse",
         [](TList& list) { list.ClearReverse(); },
         {{'d', 3, 3, false, "abc"}, {'c', 2, 2, false, "ab"}, {'b', 1, 1, false, "a"}, {'a', 0, 0, false, ""}},
         ""},
        {"Clear",
         [](TList& list) { list.Clear(); },
         {{'a', 0, 0, false, ""}, {'b', 1, 0, false, ""}, {'c', 2, 0, false, ""}, {'d', 3, 0, false, ""}},
         ""},
        {"Truncate",
         [](TList& list) { list.Truncate(2); },
         {{'d', 3, 3, false, "abc"}, {'c', 2, 2, false, "ab"}},
         "ab"},
        {"RemoveIf",
         [](TList& list) {
             list.RemoveIf([](const TChild* child) { return child->m_name == 'a' || child->m_name == 'c'; });
         },
         {{'c', 2, 3, false, "abd"}, {'a', 0, 2, false, "bd"}},
         "bd"},
    };
    for (const TCase& c : cases) {
        std::vector<TOwningListSeen> log;
        TList list;
        TChild::Fill(list, "abcd", log);
        c.remove(list);
        std::vector<TOwningListSeen> expected = c.seen;
        for (TOwningListSeen& seen : expected) {
            seen.index = c_going == olgNamed ? seen.index : -1;
        }
        ExpectOwningListSeen(log, expected, c.what);
        EXPECT_EQ(TChild::Names(list), c.left) << c.what;
        list.Clear();
    }
}

TEST(OwningList, EachRemovalTakesTheChildOutBeforeItsDestructorRuns) {
    CheckOwningListRemovals<olgNamed>();
    CheckOwningListRemovals<olgUnlisted>();
}

TEST(OwningList, ADestructorThatRemovesASiblingLeavesBothIndicesRight) {
    std::vector<TOwningListSeen> log;
    COwningListNamed::TList list;
    COwningListNamed::Fill(list, "abc", log);
    list.GetItem(2)->m_removes_sibling = list.GetItem(0);
    list.RemoveAt(2);
    // c still names its own place after a's removal inside its destructor.
    ExpectOwningListSeen(log, {{'c', 2, 2, false, "ab"}, {'a', 0, 1, false, "b"}}, "sibling");
    EXPECT_EQ(COwningListNamed::Names(list), "b");
    EXPECT_EQ(list.IndexOf(list.GetItem(0)), 0);
}

TEST(OwningList, LookUpsAnswerNothingOutsideTheList) {
    std::vector<TOwningListSeen> log;
    COwningListUnlisted::TList list;
    COwningListUnlisted::Fill(list, "ab", log);
    COwningListUnlisted stranger('x', list, log);
    EXPECT_EQ(list.GetItem(2), nullptr);
    EXPECT_EQ(list.IndexOf(&stranger), -1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    EXPECT_FALSE(list.Remove(&stranger));
    EXPECT_FALSE(list.Remove(nullptr));
    EXPECT_EQ(list.Take(&stranger), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(COwningListUnlisted::Names(list), "ab");
    list.Clear();
}

TEST(OwningList, TakingAndReorderingKeepEveryChildOwnedOnce) {
    std::vector<TOwningListSeen> log;
    COwningListUnlisted::TList list;
    COwningListUnlisted::Fill(list, "abcd", log);
    std::unique_ptr<COwningListUnlisted> taken = list.Take(list.GetItem(1));
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(COwningListUnlisted::Names(list), "acd");
    list.Insert(0, std::move(taken));
    list.Insert(99, std::make_unique<COwningListUnlisted>('e', list, log));
    EXPECT_EQ(COwningListUnlisted::Names(list), "bacde");
    list.Move(0, 4);
    EXPECT_EQ(COwningListUnlisted::Names(list), "acdeb");
    list.Move(3, 1);
    EXPECT_EQ(COwningListUnlisted::Names(list), "aecdb");
    list.Swap(0, 4);
    EXPECT_EQ(COwningListUnlisted::Names(list), "becda");
    list.Sort([](const COwningListUnlisted* a, const COwningListUnlisted* b) { return a->m_name < b->m_name; });
    EXPECT_EQ(COwningListUnlisted::Names(list), "abcde");
    list.Arrange({4, 0, 3, 1, 2});
    EXPECT_EQ(COwningListUnlisted::Names(list), "eadbc");
    // An order that misses or repeats a position, or has the wrong length, changes nothing.
    for (const std::vector<size_t>& refused :
         std::vector<std::vector<size_t>>{{0, 0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 9}}) {
        list.Arrange(refused);
        EXPECT_EQ(COwningListUnlisted::Names(list), "eadbc");
    }
    EXPECT_TRUE(log.empty());
    list.Clear();
}

TEST(OwningList, TheListsOwnEndDestroysLastFirst) {
    std::vector<TOwningListSeen> log;
    {
        COwningListNamed::TList list;
        COwningListNamed::Fill(list, "abc", log);
    }
    ExpectOwningListSeen(log, {{'c', 2, 2, false, "ab"}, {'b', 1, 1, false, "a"}, {'a', 0, 0, false, ""}}, "end");
}

} // namespace
