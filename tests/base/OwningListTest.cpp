#include "base/OwningList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What a child saw of its owner's list while it was being destroyed.
struct TOwningListGoing {
    char name;
    int index;         // IndexOf(itself)
    unsigned count;    // GetCount()
    bool listed;       // Contains(itself)
    std::string names; // the children still walked
};

class COwningListChild {
public:
    COwningListChild(char name, COwningList<COwningListChild>& owner, std::vector<TOwningListGoing>& log)
        : m_name(name), m_owner(owner), m_log(log) {}
    ~COwningListChild() {
        std::string names;
        for (const COwningListChild* child : m_owner) {
            names += child->m_name;
        }
        m_log.push_back({m_name, m_owner.IndexOf(this), m_owner.GetCount(), m_owner.Contains(this), names});
        if (m_removes_sibling != nullptr) {
            m_owner.Remove(m_removes_sibling);
        }
    }
    char m_name;
    const COwningListChild* m_removes_sibling = nullptr;

private:
    COwningList<COwningListChild>& m_owner;
    std::vector<TOwningListGoing>& m_log;
};

class OwningList : public ::testing::Test {
protected:
    void Fill(const std::string& names) {
        for (char name : names) {
            m_list.Add(std::make_unique<COwningListChild>(name, m_list, m_log));
        }
    }
    std::string Names() const {
        std::string names;
        for (const COwningListChild* child : m_list) {
            names += child->m_name;
        }
        return names;
    }
    // The log outlives the list, whose children write to it as they go.
    std::vector<TOwningListGoing> m_log;
    COwningList<COwningListChild> m_list;
};

void ExpectOwningListGoing(const std::vector<TOwningListGoing>& log, const std::vector<TOwningListGoing>& expected) {
    ASSERT_EQ(log.size(), expected.size());
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].name, expected[i].name) << i;
        EXPECT_EQ(log[i].index, expected[i].index) << log[i].name;
        EXPECT_EQ(log[i].count, expected[i].count) << log[i].name;
        EXPECT_EQ(log[i].listed, expected[i].listed) << log[i].name;
        EXPECT_EQ(log[i].names, expected[i].names) << log[i].name;
    }
}

TEST_F(OwningList, EachRemovalTakesTheChildOutBeforeItsDestructorRuns) {
    struct TCase {
        const char* what;
        void (*remove)(COwningList<COwningListChild>&);
        std::vector<TOwningListGoing> going;
        const char* left;
    };
    const std::vector<TCase> cases = {
        {"Remove", [](COwningList<COwningListChild>& list) { EXPECT_TRUE(list.Remove(list.GetItem(1))); },
         {{'b', 1, 3, false, "acd"}}, "acd"},
        {"RemoveAt", [](COwningList<COwningListChild>& list) { list.RemoveAt(0); }, {{'a', 0, 3, false, "bcd"}}, "bcd"},
        {"ClearReverse", [](COwningList<COwningListChild>& list) { list.ClearReverse(); },
         {{'d', 3, 3, false, "abc"}, {'c', 2, 2, false, "ab"}, {'b', 1, 1, false, "a"}, {'a', 0, 0, false, ""}}, ""},
        {"Clear", [](COwningList<COwningListChild>& list) { list.Clear(); },
         {{'a', 0, 0, false, ""}, {'b', 1, 0, false, ""}, {'c', 2, 0, false, ""}, {'d', 3, 0, false, ""}}, ""},
        {"Truncate", [](COwningList<COwningListChild>& list) { list.Truncate(2); },
         {{'d', 3, 3, false, "abc"}, {'c', 2, 2, false, "ab"}}, "ab"},
        {"RemoveIf",
         [](COwningList<COwningListChild>& list) {
             list.RemoveIf([](const COwningListChild* child) { return child->m_name == 'a' || child->m_name == 'c'; });
         },
         {{'c', 2, 3, false, "abd"}, {'a', 0, 2, false, "bd"}}, "bd"},
    };
    for (const TCase& c : cases) {
        m_list.Clear();
        Fill("abcd");
        m_log.clear();
        c.remove(m_list);
        ExpectOwningListGoing(m_log, c.going);
        EXPECT_EQ(Names(), c.left) << c.what;
        // Once gone, the child is nowhere any more.
        for (const TOwningListGoing& going : m_log) {
            for (const COwningListChild* child : m_list) {
                EXPECT_NE(child->m_name, going.name) << c.what;
            }
        }
    }
}

TEST_F(OwningList, ADestructorThatRemovesASiblingLeavesBothIndicesRight) {
    Fill("abc");
    m_list.GetItem(2)->m_removes_sibling = m_list.GetItem(0);
    m_list.RemoveAt(2);
    // c still names its own place after a's removal inside its destructor.
    ExpectOwningListGoing(m_log, {{'c', 2, 2, false, "ab"}, {'a', 0, 1, false, "b"}});
    EXPECT_EQ(Names(), "b");
    EXPECT_EQ(m_list.IndexOf(m_list.GetItem(0)), 0);
}

TEST_F(OwningList, LookUpsAnswerNothingOutsideTheList) {
    Fill("ab");
    COwningListChild stranger('x', m_list, m_log);
    EXPECT_EQ(m_list.GetItem(2), nullptr);
    EXPECT_EQ(m_list.IndexOf(&stranger), -1);
    EXPECT_EQ(m_list.IndexOf(nullptr), -1);
    EXPECT_FALSE(m_list.Remove(&stranger));
    EXPECT_FALSE(m_list.Remove(nullptr));
    EXPECT_EQ(m_list.Take(&stranger), nullptr);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(Names(), "ab");
}

TEST_F(OwningList, TakingAndReorderingKeepEveryChildOwnedOnce) {
    Fill("abcd");
    std::unique_ptr<COwningListChild> taken = m_list.Take(m_list.GetItem(1));
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(Names(), "acd");
    m_list.Insert(0, std::move(taken));
    m_list.Insert(99, std::make_unique<COwningListChild>('e', m_list, m_log));
    EXPECT_EQ(Names(), "bacde");
    m_list.Move(0, 4);
    EXPECT_EQ(Names(), "acdeb");
    m_list.Swap(0, 4);
    EXPECT_EQ(Names(), "bcdea");
    m_list.Sort([](const COwningListChild* a, const COwningListChild* b) { return a->m_name < b->m_name; });
    EXPECT_EQ(Names(), "abcde");
    EXPECT_TRUE(m_log.empty());
}

TEST(OwningListEnd, TheListsOwnEndDestroysLastFirst) {
    std::vector<TOwningListGoing> log;
    {
        COwningList<COwningListChild> list;
        for (char name : std::string("abc")) {
            list.Add(std::make_unique<COwningListChild>(name, list, log));
        }
    }
    ExpectOwningListGoing(log, {{'c', 2, 2, false, "ab"}, {'b', 1, 1, false, "a"}, {'a', 0, 0, false, ""}});
}

} // namespace
