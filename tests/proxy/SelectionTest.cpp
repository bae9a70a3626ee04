/*
 * Checks the selection container on its own, with four static picks written as letters so that
 * lists can be compared as strings. A table runs each operation on a prepared selection and
 * compares three results: the selected items, the changed list and the notice codes heard. Two
 * further tests cover the limit of 512 and the notices sent during destruction. Operations on one
 * item tell ncAll and those on a vector tell ncList, and several cases pin down when nothing is
 * told.
 */
#include "proxy/Selection.h"

#include "MirrorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace selection_test {

// The selection holds pointers only; any type serves.
struct SPick {
    char name;
};

SPick g_picks[] = {{'a'}, {'b'}, {'c'}, {'d'}};

using TPicks = CSelection<SPick>;

// "a" to "d" name the picks, "-" a null pointer.
SPick* Pick(char name) {
    // Only '-' and 'a' to 'd' are valid here; any other letter would index outside g_picks. For
    // example, 'c' gives index 2.
    return name == '-' ? nullptr : &g_picks[name - 'a'];
}

std::vector<SPick*> Picks(const std::string& names) {
    std::vector<SPick*> picks;
    for (char name : names) {
        picks.push_back(Pick(name));
    }
    return picks;
}

std::string Names(const std::vector<SPick*>& picks) {
    std::string names;
    for (const SPick* pick : picks) {
        // A null entry shows up as '-', so a selection that wrongly stored one would fail the
        // string comparison instead of crashing.
        names += pick != nullptr ? pick->name : '-';
    }
    return names;
}

// Reads the changed list through its count and index accessors; the order counts too, as the
// result is compared as a string.
std::string Changed(const TPicks& selection) {
    std::vector<SPick*> changed;
    for (unsigned i = 0; i < selection.GetCountChanged(); ++i) {
        changed.push_back(selection.GetItemChanged(i));
    }
    return Names(changed);
}

struct SSelectionCase {
    const char* name;
    // Passed to the constructor; 0 is a real limit that refuses every item, not a sign for
    // unlimited.
    uint32_t limit;
    // Selected first, with the changed list left as that makes it.
    const char* before;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*operation)(TPicks& selection);
    const char* items;
    const char* changed;
    // Empty means that the operation must stay silent; two entries mean two separate notices.
    std::vector<unsigned> codes;
};

// The last argument of the single-item operations. Quiet drops only the notice: the list and the
// changed list are still updated, as "clear quietly" shows with "ab" changed.
constexpr bool c_quiet = true;
constexpr bool c_loud = false;

TEST(Selection, EveryOperationChangesItAtOnceAndTellsWhatChanged) {
    // "set another" starts with "ab" and sets d: a and b leave, d enters, so the changed list is
    // "abd". Removing differs from toggling off: "remove" leaves the changed list empty, while
    // "toggle off" names the item that left. An operation that returns early keeps the old changed
    // list, as in "add a selected one", but adding a vector of already selected items empties it
    // without a notice.
    const SSelectionCase cases[] = {
        {"clear", 8, "ab", [](TPicks& s) { s.Clear(c_loud); }, "", "ab", {ncAll}},
        {"clear quietly", 8, "ab", [](TPicks& s) { s.Clear(c_quiet); }, "", "ab", {}},
        {"clear when empty", 8, "", [](TPicks& s) { s.Clear(c_loud); }, "", "", {}},

        {"set the only one", 8, "a", [](TPicks& s) { s.Set(Pick('a'), c_loud); }, "a", "a", {}},
        {"set one of several", 8, "abc", [](TPicks& s) { s.Set(Pick('a'), c_loud); }, "a", "bc", {ncAll}},
        {"set another", 8, "ab", [](TPicks& s) { s.Set(Pick('d'), c_loud); }, "d", "abd", {ncAll}},
        {"set quietly", 8, "a", [](TPicks& s) { s.Set(Pick('d'), c_quiet); }, "d", "ad", {}},
        {"set null", 8, "ab", [](TPicks& s) { s.Set(Pick('-'), c_loud); }, "", "ab", {ncAll}},
        {"set null when empty", 8, "", [](TPicks& s) { s.Set(Pick('-'), c_loud); }, "", "", {ncAll}},
        {"set with limit 0", 0, "", [](TPicks& s) { s.Set(Pick('a'), c_loud); }, "", "", {ncAll}},

        {"add", 8, "a", [](TPicks& s) { s.Add(Pick('b'), c_loud); }, "ab", "b", {ncAll}},
        {"add quietly", 8, "a", [](TPicks& s) { s.Add(Pick('b'), c_quiet); }, "ab", "b", {}},
        {"add a selected one", 8, "ab", [](TPicks& s) { s.Add(Pick('a'), c_loud); }, "ab", "ab", {}},
        {"add null", 8, "a", [](TPicks& s) { s.Add(Pick('-'), c_loud); }, "a", "", {ncAll}},
        {"add when full", 2, "ab", [](TPicks& s) { s.Add(Pick('c'), c_loud); }, "ab", "", {ncAll}},

        {"remove", 8, "abc", [](TPicks& s) { s.Remove(Pick('a'), c_loud); }, "bc", "", {ncAll}},
        {"remove quietly", 8, "ab", [](TPicks& s) { s.Remove(Pick('b'), c_quiet); }, "a", "", {}},
        {"remove one not selected", 8, "ab", [](TPicks& s) { s.Remove(Pick('d'), c_loud); }, "ab", "ab", {}},
        {"remove null", 8, "ab", [](TPicks& s) { s.Remove(Pick('-'), c_loud); }, "ab", "ab", {}},

        {"toggle off", 8, "ab", [](TPicks& s) { s.Toggle(Pick('b'), c_loud); }, "a", "b", {ncAll}},
        {"toggle on", 8, "ab", [](TPicks& s) { s.Toggle(Pick('c'), c_loud); }, "abc", "c", {ncAll}},
        {"toggle quietly", 8, "a", [](TPicks& s) { s.Toggle(Pick('a'), c_quiet); }, "", "a", {}},
        {"toggle when full", 2, "ab", [](TPicks& s) { s.Toggle(Pick('c'), c_loud); }, "ab", "", {ncAll}},
        {"toggle null", 8, "a", [](TPicks& s) { s.Toggle(Pick('-'), c_loud); }, "a", "", {ncAll}},
        {"toggle twice",
         8,
         "a",
         [](TPicks& s) {
             // The first call adds b and the second removes it. The changed list starts anew each
             // time, so b stands in it once.
             s.Toggle(Pick('b'), c_loud);
             s.Toggle(Pick('b'), c_loud);
         },
         "a",
         "b",
         {ncAll, ncAll}},

        {"set none when empty", 8, "", [](TPicks& s) { s.Set(Picks("")); }, "", "", {}},
        {"set none", 8, "ab", [](TPicks& s) { s.Set(Picks("")); }, "", "ab", {ncList}},
        {"set several", 8, "ab", [](TPicks& s) { s.Set(Picks("bcb")); }, "bc", "ac", {ncList}},
        {"set the same", 8, "a", [](TPicks& s) { s.Set(Picks("a")); }, "a", "", {ncList}},
        {"set null elements", 8, "", [](TPicks& s) { s.Set(Picks("-")); }, "", "", {ncList}},
        {"set past the limit", 2, "", [](TPicks& s) { s.Set(Picks("abc")); }, "ab", "ab", {ncList}},

        {"add several", 8, "a", [](TPicks& s) { s.Add(Picks("bc")); }, "abc", "bc", {ncList}},
        {"add selected ones", 8, "ab", [](TPicks& s) { s.Add(Picks("ba")); }, "ab", "", {}},
        {"add none", 8, "a", [](TPicks& s) { s.Add(Picks("")); }, "a", "", {}},
        {"add null elements", 8, "a", [](TPicks& s) { s.Add(Picks("-")); }, "a", "", {ncList}},
        {"add past the limit", 3, "ab", [](TPicks& s) { s.Add(Picks("cd")); }, "abc", "c", {ncList}},

        {"toggle none", 8, "a", [](TPicks& s) { s.Toggle(Picks("")); }, "a", "a", {}},
        {"toggle several", 8, "ab", [](TPicks& s) { s.Toggle(Picks("ac")); }, "bc", "ac", {ncList}},
        {"toggle one twice", 8, "a", [](TPicks& s) { s.Toggle(Picks("cc")); }, "a", "", {ncList}},
        {"toggle past the limit", 2, "a", [](TPicks& s) { s.Toggle(Picks("cd")); }, "ac", "c", {ncList}},
        {"toggle null elements", 8, "", [](TPicks& s) { s.Toggle(Picks("-")); }, "", "", {ncList}},
        {"toggle a vector twice",
         8,
         "a",
         [](TPicks& s) {
             // The vector form must also restart its changed list per call, and tells ncList each
             // time.
             s.Toggle(Picks("b"));
             s.Toggle(Picks("b"));
         },
         "a",
         "b",
         {ncList, ncList}},
    };
    for (const SSelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPicks selection(c.limit);
        // Adding the vector to an empty selection leaves the same items in the changed list, which
        // is why the silent cases expect "before" there.
        selection.Add(Picks(c.before));
        CRecordingObserver observer;
        // Attached only after the preparation, so that the notice of the Add above is not counted.
        observer.AddSubject(&selection);
        c.operation(selection);
        EXPECT_EQ(Names(selection.GetList()), c.items);
        EXPECT_EQ(Changed(selection), c.changed);
        EXPECT_EQ(observer.TakeCodes(), c.codes);
        // The inline reads agree with the list.
        ASSERT_EQ(selection.GetCount(), selection.GetList().size());
        for (unsigned i = 0; i < selection.GetCount(); ++i) {
            EXPECT_TRUE(selection.IsSelected(selection.GetItem(i)));
        }
        // An index equal to the count must give null, for both lists.
        EXPECT_EQ(selection.GetItem(selection.GetCount()), nullptr);
        EXPECT_EQ(selection.GetItemChanged(selection.GetCountChanged()), nullptr);
        EXPECT_FALSE(selection.IsSelected(nullptr));
    }
}

// The root's selections hold at most 512.
TEST(Selection, RefusesItemsPastItsLimitButStillTells) {
    // More items than the limit, so that real ones remain to be refused. The vector is not resized
    // afterwards, which keeps the pointers taken below valid.
    std::vector<SPick> many(600);
    std::vector<SPick*> all;
    for (SPick& pick : many) {
        all.push_back(&pick);
    }
    TPicks selection(512);
    CRecordingObserver observer;
    observer.AddSubject(&selection);
    selection.Set(all);
    ASSERT_EQ(selection.GetCount(), 512u);
    EXPECT_EQ(selection.GetItem(511), &many[511]);
    // Read before the refused Add, since the table's "add when full" case shows that a refusal
    // empties the changed list.
    EXPECT_EQ(selection.GetCountChanged(), 512u);
    selection.Add(&many[512], c_loud);
    selection.Toggle(&many[513], c_loud);
    EXPECT_EQ(selection.GetCount(), 512u);
    EXPECT_FALSE(selection.IsSelected(&many[512]));
    EXPECT_EQ(observer.TakeCodes(), (std::vector<unsigned>{ncList, ncAll, ncAll}));
}

TEST(Selection, TellsOfItsDestructionWhileItsListsStillExist) {
    CRecordingObserver observer;
    std::vector<unsigned> counts_seen;
    observer.on_notice = [&](CSubject* subject, unsigned code) {
        // Only the first notice comes from the selection itself; the second
        // comes from the subject part, once the selection is gone.
        if (code == ncRelease && counts_seen.empty()) {
            // The cast holds only for the first notice, while the subject is still a complete
            // selection; the emptiness test above keeps the second one out.
            const auto* selection = static_cast<TPicks*>(subject);
            counts_seen = {selection->GetCount(), selection->GetCountChanged()};
        }
    };
    {
        TPicks selection(8);
        selection.Add(Picks("abc"));
        // Adding makes 3, this removal 2 and the toggle 3 again, with d alone in the changed list:
        // hence the expected counts 3 and 1.
        selection.Remove(Pick('b'), c_quiet);
        selection.Toggle(Pick('d'), c_quiet);
        // Attached last, and declared outside the block, so the observer outlives the selection
        // and hears only the release notices.
        observer.AddSubject(&selection);
    }
    EXPECT_EQ(observer.TakeCodes(), (std::vector<unsigned>{ncRelease, ncRelease}));
    EXPECT_EQ(counts_seen, (std::vector<unsigned>{3, 1}));
}

} // namespace selection_test
