/*
 * Feeds replies and change reports into a small kit list mirror through Receive and checks what
 * comes out: requests as macros in the recording engine, notices in an observer, values through
 * the getters. Nothing answers the requests, so a mirror's values change only when a test hands it
 * a reply. The tests share one fixture whose engine and observer collect until they are read with
 * a Take call, so a step that leaves something behind would spoil the next expectation. Build
 * therefore has to run before a test attaches observers or reads macros, and it empties the
 * engine's queue itself.
 */
#include "MirrorTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace mirror_convention_test {

constexpr TCmdRecepient c_list = CPrxKitList::c_recipient;
constexpr TCmdRecepient c_entry = CPrxKitEntry::c_recipient;

// The index is the whole path to the entry and is not checked here, so the tests can also address
// entries that do not exist, such as 2 or -1 in a list of two.
CCmdItem EntryReply(int index, TCmdCommand command, const CArg& value) {
    return KitItem(c_entry, command, {index}, value);
}

CCmdItem CountReply(unsigned count) {
    return KitItem(c_list, TCmdCommand::GetCount, {}, CArg(count));
}

// The requests for every property of the entry at that position.
std::vector<CCmdItem> EntryRequests(int index) {
    // The order matters: label first, level second. Macros are compared item by item, and the
    // change code cases pick [0] for the label and [1] for the level.
    return {KitItem(c_entry, TCmdCommand::GetLabel, {index}), KitItem(c_entry, TCmdCommand::GetLevel, {index})};
}

// Must take the values in the order the entry mirror hashes them, label then level, or the "entry
// equal" case would see a difference and find requests where it expects none.
CDigest EntryDigest(const std::string& label, float level) {
    CHash hash;
    hash.Input(label);
    hash.Input(level);
    return hash.Get();
}

// A kit list below a root on the engine root's queue, with one entry per
// label, each holding its label.
class MirrorConvention : public testing::Test {
protected:
    // Can be called again within a test: the new list is constructed before the old one is
    // destroyed by the assignment. The count reply has to come first, since it creates the entries
    // that the label replies then fill; a label for a missing entry is dropped. Levels stay at 0.
    void Build(TKitDeletion deletion, TKitRefresh refresh, const std::vector<std::string>& labels) {
        m_list = std::make_unique<CPrxKitList>(&m_root, deletion, refresh);
        m_list->Receive(CountReply(static_cast<unsigned>(labels.size())));
        for (size_t i = 0; i < labels.size(); ++i) {
            m_list->Receive(EntryReply(static_cast<int>(i), TCmdCommand::GetLabel, CArg(labels[i])));
        }
        // The count reply has already made the list ask for its entries' values or digests. Those
        // requests are thrown away so that a test sees only what it causes itself.
        m_engine.TakeMacros();
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < m_list->GetCount(); ++i) {
            labels.push_back(m_list->GetItem(i)->GetLabel());
        }
        return labels;
    }

    // The declaration order carries the lifetimes: the root points to the engine and the list
    // hangs below the root. Destruction runs backwards, so the observer goes first, while a list
    // it still watches exists, then list, root and engine.
    CRecordingEngine m_engine;
    CProxy m_root{&m_engine};
    std::unique_ptr<CPrxKitList> m_list;
    CRecordingObserver m_observer;
};

// Empty items mean that the setter must send nothing; the test then leaves the case early and
// reads neither undo_items, echo, label nor level.
struct SKitSetterCase {
    const char* name;
    void (*set)(CPrxKitEntry& entry);
    std::vector<CCmdItem> items;
    std::vector<CCmdItem> undo_items;
    // The engine's echo and what the getters show once it is processed.
    CCmdItem echo;
    std::string label;
    float level;
};

// A setter leaves the mirror's own value alone. SetLabel("x") on entry "b" sends SetLabel x with
// SetLabel b as its undo, and GetLabel still gives "b" until the reply carrying "x" arrives.
TEST_F(MirrorConvention, SettersSendTheChangeWithTheOldValueAndWaitForTheEcho) {
    const SKitSetterCase cases[] = {
        {"same label", [](CPrxKitEntry& e) { e.SetLabel("b"); }, {}, {}, CCmdItem(), "b", 0.0f},
        {"same level", [](CPrxKitEntry& e) { e.SetLevel(0.0f); }, {}, {}, CCmdItem(), "b", 0.0f},
        {"new label",
         [](CPrxKitEntry& e) { e.SetLabel("x"); },
         {KitItem(c_entry, TCmdCommand::SetLabel, {1}, CArg("x"))},
         {KitItem(c_entry, TCmdCommand::SetLabel, {1}, CArg("b"))},
         EntryReply(1, TCmdCommand::GetLabel, CArg("x")),
         "x",
         0.0f},
        {"new level",
         [](CPrxKitEntry& e) { e.SetLevel(0.5f); },
         {KitItem(c_entry, TCmdCommand::SetLevel, {1}, CArg(0.5f))},
         {KitItem(c_entry, TCmdCommand::SetLevel, {1}, CArg(0.0f))},
         EntryReply(1, TCmdCommand::GetLevel, CArg(0.5f)),
         "b",
         0.5f},
    };
    for (const SKitSetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(kdFront, krFull, {"a", "b"});
        CPrxKitEntry& entry = *m_list->GetItem(1);
        m_observer.AddSubject(&entry);
        // The root outlives the cases, so an undo step left from an earlier one would make CanUndo
        // true even where the setter sends nothing.
        m_root.ClearUndoAndRedo();
        m_observer.notices.clear();

        c.set(entry);
        const std::vector<CCmdMacro> sent = m_engine.TakeMacros();
        EXPECT_EQ(m_root.CanUndo(), !c.items.empty());
        EXPECT_EQ(entry.GetLabel(), "b");
        EXPECT_EQ(entry.GetLevel(), 0.0f);
        if (c.items.empty()) {
            EXPECT_TRUE(sent.empty());
            // The next Build destroys this entry, so the observer is detached while the entry
            // still exists.
            m_observer.RemoveSubject(&entry);
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(ItemTexts(ItemsOf(sent[0])), ItemTexts(c.items));
        EXPECT_EQ(ItemTexts(UndoItemsOf(sent[0])), ItemTexts(c.undo_items));
        EXPECT_TRUE(m_observer.TakeCodes().empty());

        // The echo is stored and told once; the same value again is not.
        m_list->Receive(c.echo);
        m_list->Receive(c.echo);
        EXPECT_EQ(entry.GetLabel(), c.label);
        EXPECT_EQ(entry.GetLevel(), c.level);
        EXPECT_EQ(m_observer.TakeCodes(),
                  std::vector<unsigned>{c.echo.GetCommand() == TCmdCommand::GetLabel ? static_cast<unsigned>(ncLabel)
                                                                                     : static_cast<unsigned>(ncLevel)});
        // Taking in the echo must not trigger a further request, or setter and echo could keep
        // each other going.
        EXPECT_TRUE(m_engine.TakeMacros().empty());
        m_observer.RemoveSubject(&entry);
    }
}

struct SKitCodeCase {
    TCmdRecepient recipient;
    unsigned code;
    std::vector<CCmdItem> requests;
};

// A change report carries a code but no value, so the mirror has to ask. A code it has no narrower
// answer for costs a request for everything, as ncState does for an entry and ncLevel for the
// list, while ncModified and ncRelease ask for nothing.
TEST_F(MirrorConvention, ChangeCodesAskForWhatTheyConcern) {
    const CCmdItem label = KitItem(c_list, TCmdCommand::GetLabel);
    const CCmdItem count = KitItem(c_list, TCmdCommand::GetCount);
    const SKitCodeCase cases[] = {
        {c_entry, ncAll, EntryRequests(1)},
        {c_entry, ncLabel, {EntryRequests(1)[0]}},
        {c_entry, ncLevel, {EntryRequests(1)[1]}},
        // Missing from the entry's table: everything.
        {c_entry, ncState, EntryRequests(1)},
        {c_entry, ncModified, {}},
        {c_entry, ncRelease, {}},
        {c_list, ncAll, {label, count}},
        {c_list, ncList, {count}},
        {c_list, ncLabel, {label}},
        {c_list, ncLevel, {label, count}},
        {c_list, ncModified, {}},
        {c_list, ncRelease, {}},
    };
    // One Build serves all cases, because a report alone changes no stored value and the requests
    // it causes stay unanswered.
    Build(kdFront, krFull, {"a", "b"});
    for (const SKitCodeCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.recipient)) + " code " + std::to_string(c.code));
        // Entry reports are addressed to position 1, matching EntryRequests(1) in the table; list
        // reports carry -1 in place of a position.
        m_list->Receive(KitReport(c.recipient, {c.recipient == c_entry ? 1 : -1}, c.code));
        const std::vector<CCmdMacro> sent = m_engine.TakeMacros();
        // All requests caused by one report travel in a single macro, and a code that asks for
        // nothing sends no empty macro.
        ASSERT_EQ(sent.size(), c.requests.empty() ? 0u : 1u);
        if (!sent.empty()) {
            EXPECT_EQ(ItemTexts(ItemsOf(sent[0])), ItemTexts(c.requests));
            EXPECT_FALSE(sent[0].GetUndoable());
        }
    }
    // Requests are not undoable, so asking must leave the user's undo steps untouched.
    EXPECT_FALSE(m_root.CanUndo());
}

// The strays are an index one past the end, a negative index, a recipient that is neither list nor
// entry, and a command the list does not take as a message. Each must leave values, queue and
// observer as they were.
TEST_F(MirrorConvention, MessagesForNoMirrorAreDropped) {
    Build(kdFront, krFull, {"a", "b"});
    m_observer.AddSubject(m_list.get());
    const CCmdItem strays[] = {
        EntryReply(2, TCmdCommand::GetLabel, CArg("x")),
        EntryReply(-1, TCmdCommand::GetLabel, CArg("x")),
        KitItem(TCmdRecepient::Cue, TCmdCommand::GetLabel, {0}, CArg("x")),
        KitItem(c_list, TCmdCommand::Add, {}, CArg("x")),
    };
    for (const CCmdItem& stray : strays) {
        m_list->Receive(stray);
    }
    EXPECT_EQ(Labels(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    EXPECT_TRUE(m_observer.TakeCodes().empty());
}

struct SKitCountCase {
    const char* name;
    TKitDeletion deletion;
    TKitRefresh refresh;
    unsigned count;
    std::vector<std::string> labels;
    // The labels of the entries let go, in the order they went.
    std::vector<std::string> released;
    // One macro per entry with a full refresh, one in all with digests.
    std::vector<std::vector<CCmdItem>> macros;
    // True where the count differs from the three entries built; a reply with the same count
    // refreshes the entries but sends the list's observer no ncList.
    bool list_told;
};

// The deletion mode decides who survives a shrink. From a, b, c down to 1, kdFront releases a then
// b and keeps c, which moves to index 0 and is asked there; kdEnd releases c then b and keeps a.
TEST_F(MirrorConvention, CountRepliesResizeTheListAndRefreshEveryEntry) {
    // Wraps the items in one macro: digests(2) is a single macro asking entries 0 and 1. For zero
    // entries it would still give one empty macro, which is why the "none" case uses an empty list
    // instead.
    const auto digests = [](int count) {
        std::vector<CCmdItem> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(KitItem(c_entry, TCmdCommand::ccDigest, {i}));
        }
        return std::vector<std::vector<CCmdItem>>{items};
    };
    const SKitCountCase cases[] = {
        {"fewer, from the front", kdFront, krFull, 1, {"c"}, {"a", "b"}, {EntryRequests(0)}, true},
        {"fewer, from the end", kdEnd, krFull, 1, {"a"}, {"c", "b"}, {EntryRequests(0)}, true},
        {"fewer, by digest", kdFront, krDigest, 2, {"b", "c"}, {"a"}, digests(2), true},
        {"same",
         kdFront,
         krFull,
         3,
         {"a", "b", "c"},
         {},
         {EntryRequests(0), EntryRequests(1), EntryRequests(2)},
         false},
        {"same, by digest", kdEnd, krDigest, 3, {"a", "b", "c"}, {}, digests(3), false},
        {"more",
         kdFront,
         krFull,
         4,
         {"a", "b", "c", ""},
         {},
         {EntryRequests(0), EntryRequests(1), EntryRequests(2), EntryRequests(3)},
         true},
        {"more, by digest", kdFront, krDigest, 5, {"a", "b", "c", "", ""}, {}, digests(5), true},
        {"none", kdEnd, krDigest, 0, {}, {"c", "b", "a"}, {}, true},
    };
    for (const SKitCountCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.deletion, c.refresh, {"a", "b", "c"});
        // Labels are noted by address beforehand, since the release notice hands over just a
        // CSubject pointer. The observer is declared after the map and the vector its handler
        // captures, so it is destroyed before them.
        std::map<const CSubject*, std::string> names;
        std::vector<std::string> released;
        CRecordingObserver entries;
        entries.on_notice = [&](CSubject* subject, unsigned code) {
            if (code == ncRelease) {
                released.push_back(names[subject]);
            }
        };
        for (unsigned i = 0; i < m_list->GetCount(); ++i) {
            names[m_list->GetItem(i)] = m_list->GetItem(i)->GetLabel();
            entries.AddSubject(m_list->GetItem(i));
        }
        // Attached after Build, so the notices of the list's own set-up are not counted.
        m_observer.AddSubject(m_list.get());

        m_list->Receive(CountReply(c.count));
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(released, c.released);
        std::vector<std::vector<std::string>> macros;
        // The macros are kept apart instead of being flattened, because the grouping is part of
        // the check: one macro per entry with krFull, one for all with krDigest.
        for (const CCmdMacro& macro : m_engine.TakeMacros()) {
            macros.push_back(ItemTexts(ItemsOf(macro)));
        }
        std::vector<std::vector<std::string>> expected;
        for (const std::vector<CCmdItem>& items : c.macros) {
            expected.push_back(ItemTexts(items));
        }
        EXPECT_EQ(macros, expected);
        EXPECT_EQ(m_observer.TakeCodes(), c.list_told ? std::vector<unsigned>{ncList} : std::vector<unsigned>{});
        m_observer.RemoveSubject(m_list.get());
    }
}

TEST_F(MirrorConvention, DigestRepliesAskForEverythingOnlyWhenTheyDiffer) {
    Build(kdFront, krDigest, {"a", "b"});
    // Rebuilds the list's digest by hand: one string of the list's own, then the entries' digests
    // by position. Levels are 0 because Build sets labels only.
    CHash whole;
    whole.Input(std::string());
    whole.Input(EntryDigest("a", 0.0f));
    whole.Input(EntryDigest("b", 0.0f));
    const CDigest list_digest = whole.Get();
    // An empty digest counts as different and asks for everything. No case changes a stored value,
    // so list_digest stays right through the whole table.
    const struct {
        const char* name;
        CCmdItem reply;
        std::vector<CCmdItem> requests;
    } cases[] = {
        {"entry equal", EntryReply(1, TCmdCommand::ccDigest, CArg(EntryDigest("b", 0.0f))), {}},
        {"entry differs", EntryReply(1, TCmdCommand::ccDigest, CArg(EntryDigest("b", 0.5f))), EntryRequests(1)},
        {"entry empty", EntryReply(0, TCmdCommand::ccDigest, CArg(CDigest())), EntryRequests(0)},
        {"list equal", KitItem(c_list, TCmdCommand::ccDigest, {}, CArg(list_digest)), {}},
        {"list differs",
         KitItem(c_list, TCmdCommand::ccDigest, {}, CArg(EntryDigest("b", 0.0f))),
         {KitItem(c_list, TCmdCommand::GetLabel), KitItem(c_list, TCmdCommand::GetCount)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_list->Receive(c.reply);
        EXPECT_EQ(ItemTexts(m_engine.TakeItems()), ItemTexts(c.requests));
    }
}

// A root that counts the computations of its digest.
class CDigestCountingRoot : public CProxy {
public:
    explicit CDigestCountingRoot(CEngine* engine) : CProxy(engine) {}
    CDigest CalculateDigest() const override {
        // Counts real computations; a GetDigest answered from a digest that is still fresh does
        // not get here.
        ++calculations;
        return CProxy::CalculateDigest();
    }
    mutable unsigned calculations = 0;
};

TEST_F(MirrorConvention, StaleMarksClimbToTheFirstStaleAncestorAndEndBelowTheRoot) {
    CDigestCountingRoot root(&m_engine);
    CPrxKitList list(&root, kdFront, krFull);
    list.Receive(CountReply(2));
    list.GetDigest();
    root.GetDigest();
    // The order is list invalidations, list calculations, entry 0, entry 1, root calculations; the
    // expected vectors below are read by these positions.
    const auto counts = [&list, &root] {
        return std::vector<unsigned>{list.invalidations, list.calculations, list.GetItem(0)->calculations,
                                     list.GetItem(1)->calculations, root.calculations};
    };
    // Asking the root after the list adds no second calculation of the list, whose digest was
    // still fresh.
    EXPECT_EQ(counts(), (std::vector<unsigned>{1, 1, 1, 1, 1}));

    // The first change marks the entry and the list; the second stops at the
    // entry, already stale.
    list.Receive(EntryReply(0, TCmdCommand::GetLabel, CArg("x")));
    list.Receive(EntryReply(0, TCmdCommand::GetLevel, CArg(0.5f)));
    EXPECT_EQ(counts(), (std::vector<unsigned>{2, 1, 1, 1, 1}));
    // The other entry reaches the list, already stale, and goes no further.
    list.Receive(EntryReply(1, TCmdCommand::GetLabel, CArg("y")));
    EXPECT_EQ(counts(), (std::vector<unsigned>{3, 1, 1, 1, 1}));

    // Recomputing the list makes everything below it fresh.
    EXPECT_EQ(list.GetDigest(), [] {
        CHash hash;
        hash.Input(std::string());
        hash.Input(EntryDigest("x", 0.5f));
        hash.Input(EntryDigest("y", 0.0f));
        return hash.Get();
    }());
    // Asks again on a fresh list: the list's calculations must stand at 2 afterwards, not 3. The
    // invalidations stay at 3, since computing a digest marks nothing stale.
    list.GetDigest();
    EXPECT_EQ(counts(), (std::vector<unsigned>{3, 2, 2, 2, 1}));

    // Nothing makes the root's digest stale, not even its own notification.
    root.ClearUndoAndRedo();
    root.InvalidateDigest();
    root.GetDigest();
    EXPECT_EQ(root.calculations, 1u);
}

} // namespace mirror_convention_test
