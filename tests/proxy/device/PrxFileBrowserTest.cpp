// The show-file manager and file browser mirrors against the engine root's
// real queue: requests, commands, the list behaviour and bad replies.

#include "proxy/device/PrxFileBrowser.h"

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/device/PrxFile.h"
#include "proxy/device/PrxFileManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace prx_file_browser_test {

using C = TCmdCommand;
using R = TCmdRecepient;

// Feeds hand-made command items to the file browser and file manager mirrors of a real proxy root
// and watches three things: the notice codes a recording observer hears, the requests and commands
// that reach a recording engine, and what the getters hold afterwards. One command serves both
// ways: without a value it is the request, with a value the reply. Items are compared as text, in
// order. Taking items, macros or codes also empties the record, so a step that leaves something
// untaken changes what the next expectation sees.
CCmdItem BrowserItem(C command, const CArg& value = CArg()) {
    return KitItem(R::FileBrowser, command, {}, value);
}

// The index is the entry's place in the browser's list and travels as the item's address, while
// the value is its argument. EntryItem(1, C::ccGetSize) asks for the size of the second entry;
// with CArg(1536u) added it is the answer.
CCmdItem EntryItem(int index, C command, const CArg& value = CArg()) {
    return KitItem(R::File, command, {index}, value);
}

// There is one manager, so the index list stays empty.
CCmdItem ManagerItem(C command, const CArg& value = CArg()) {
    return KitItem(R::FileManager, command, {}, value);
}

// The seven requests that refresh one entry, as text. Tests compare whole vectors, so this order
// has to match the order in which the mirror asks. Three entries make 3 * 7 = 21 items, the number
// the count tests expect.
std::vector<std::string> EntryRequests(int index) {
    std::vector<std::string> asked;
    for (const C command :
         {C::GetLabel, C::ccGetDate, C::ccGetTime, C::ccGetSize, C::ccGetDirectory, C::ccGetValid, C::ccGetReadOnly}) {
        asked.push_back(ItemText(EntryItem(index, command)));
    }
    return asked;
}

// Member order matters: the root is built on the engine's address and the two references are bound
// from the root. The observer is declared last, so it goes first, while its subjects still live.
class PrxFileMirrors : public testing::Test {
protected:
    PrxFileMirrors() : m_root(&m_engine), m_browser(*m_root.GetFileBrowser()), m_manager(*m_root.GetFileManager()) {
        m_observer.AddSubject(&m_browser);
        m_observer.AddSubject(&m_manager);
        // Drops whatever building the root has sent, so that a test sees only its own traffic.
        m_engine.TakeMacros();
    }

    // Gives the items to the browser, which also passes on those meant for an entry, and returns
    // the codes the observer heard. Requests caused on the way stay in m_engine until they are
    // taken.
    std::vector<unsigned> Feed(std::initializer_list<CCmdItem> items) { return KitFeed(m_browser, m_observer, items); }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    CPrxFileBrowser& m_browser;
    CPrxFileManager& m_manager;
    CRecordingObserver m_observer;
};

// ---------------------------------------------------------------- manager

TEST_F(PrxFileMirrors, ManagerAsksForPathAndFilterOnAnyReport) {
    // The code makes no difference to the manager. Even 6, which asks nothing when it comes for an
    // entry, brings both requests here, together in one macro.
    for (const unsigned code : {0u, 71u, 264u, 6u}) {
        SCOPED_TRACE(code);
        m_manager.Receive(KitReport(R::FileManager, {}, code));
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // An assertion that stops the test, because the next line reads macros[0].
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), (std::vector<std::string>{ItemText(ManagerItem(C::ccGetPath)),
                                                                           ItemText(ManagerItem(C::ccGetFilter))}));
    }
}

TEST_F(PrxFileMirrors, ManagerStoresRepliesThatDiffer) {
    // A new path is told as ncAll, not with a code of its own. The progress 0.0 counts as a change
    // because the mirror starts at -1.
    EXPECT_EQ(KitFeed(m_manager, m_observer,
                      {ManagerItem(C::ccGetPath, CArg("/show/my show é.xml")), ManagerItem(C::ccGetFilter, CArg("fg")),
                       ManagerItem(C::ccGetProgress, CArg(0.0f))}),
              (std::vector<unsigned>{ncAll, ncImportFilter, ncProgress}));
    EXPECT_EQ(m_manager.GetPath(), "/show/my show é.xml");
    EXPECT_EQ(m_manager.GetImportFilter(), "fg");
    EXPECT_EQ(m_manager.GetProgress(), 0.0f);
    // The same three values again tell nothing. The fourth item carries a different path but is
    // addressed to the browser, so the manager must leave it alone.
    EXPECT_TRUE(
        KitFeed(m_manager, m_observer,
                {ManagerItem(C::ccGetPath, CArg("/show/my show é.xml")), ManagerItem(C::ccGetFilter, CArg("fg")),
                 ManagerItem(C::ccGetProgress, CArg(0.0f)), KitItem(R::FileBrowser, C::ccGetPath, {}, CArg("x"))})
            .empty());
    // NaN always counts as a change, and touches nothing else.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is unequal even to itself, so the second reply differs from the stored value just as the
    // first did, and two codes come out.
    EXPECT_EQ(KitFeed(m_manager, m_observer,
                      {ManagerItem(C::ccGetProgress, CArg(nan)), ManagerItem(C::ccGetProgress, CArg(nan))}),
              (std::vector<unsigned>{ncProgress, ncProgress}));
    // Comparing with EXPECT_EQ would fail here even when NaN is stored.
    EXPECT_TRUE(std::isnan(m_manager.GetProgress()));
    EXPECT_EQ(m_manager.GetPath(), "/show/my show é.xml");
    EXPECT_TRUE(m_engine.TakeItems().empty());
}

TEST_F(PrxFileMirrors, ManagerCommandsCarryTheTextUnchangedAndNoUndo) {
    m_manager.New();
    m_manager.Load("/a b/ü.xml");
    // An empty name is still sent, as an empty text argument; the mirror does not hold the command
    // back.
    m_manager.SaveAs("");
    m_manager.Import("rel/x.xml");
    m_manager.SetImportFilter("ufc");
    std::vector<std::string> sent;
    // Five calls give five macros, in the order of the calls. Only the first item of a macro is
    // compared.
    for (const CCmdMacro& macro : m_engine.TakeMacros()) {
        EXPECT_FALSE(macro.GetUndoable());
        sent.push_back(ItemText(macro.GetItem(0)));
    }
    EXPECT_EQ(sent, (std::vector<std::string>{ItemText(ManagerItem(C::New)),
                                              ItemText(ManagerItem(C::Load, CArg("/a b/ü.xml"))),
                                              ItemText(ManagerItem(C::SaveAs, CArg(""))),
                                              ItemText(ManagerItem(C::ccImport, CArg("rel/x.xml"))),
                                              ItemText(ManagerItem(C::ccSetFilter, CArg("ufc")))}));
    EXPECT_FALSE(m_root.CanUndo());
    EXPECT_FALSE(m_root.CanRedo());
    // The setter sent "ufc" to the engine but left the mirror's own filter at its default. The
    // stored value changes only when a ccGetFilter reply arrives.
    EXPECT_EQ(m_manager.GetImportFilter(), CBaseFileManager::c_all_filter);
    EXPECT_EQ(m_manager.GetProgress(), -1.0f);
}

// ---------------------------------------------------------------- browser

TEST_F(PrxFileMirrors, BrowserChangeCodesAskForWhatTheyName) {
    struct SCase {
        unsigned code;
        std::vector<C> asked;
    };
    // Code 3 concerns the count alone and 38 the selection alone, while 0 and 104 make the browser
    // ask for count, path and selection, in that order.
    const SCase cases[] = {
        {3, {C::GetCount}},
        {38, {C::ccGetSelection}},
        {0, {C::GetCount, C::ccGetPath, C::ccGetSelection}},
        {104, {C::GetCount, C::ccGetPath, C::ccGetSelection}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.code);
        m_browser.Receive(KitReport(R::FileBrowser, {}, c.code));
        std::vector<std::string> expected;
        for (const C command : c.asked) {
            expected.push_back(ItemText(BrowserItem(command)));
        }
        EXPECT_EQ(ItemTexts(m_engine.TakeItems()), expected);
    }
}

// Count replies take entries from the end and refresh every entry, old
// and new; only a change of the list is told.
TEST_F(PrxFileMirrors, BrowserCountRepliesResizeAndRefresh) {
    // Going from 0 to 5 entries is told once for the whole list, not once per entry, and the new
    // entries then send 5 * 7 = 35 requests, entry by entry.
    EXPECT_EQ(Feed({BrowserItem(C::GetCount, CArg(5u))}), std::vector<unsigned>{ncList});
    std::vector<std::string> all;
    for (int i = 0; i < 5; ++i) {
        const std::vector<std::string> some = EntryRequests(i);
        all.insert(all.end(), some.begin(), some.end());
    }
    EXPECT_EQ(ItemTexts(m_engine.TakeItems()), all);

    // Kept to show that shrinking leaves the remaining entries as the same objects, so pointers to
    // them stay good.
    CPrxFile* first = m_browser.GetItem(0u);
    CRecordingObserver entry_observer;
    // Entry 4 is one of the two that go when the count drops from 5 to 3; its observer must hear
    // ncRelease.
    entry_observer.AddSubject(m_browser.GetItem(4u));
    EXPECT_EQ(Feed({BrowserItem(C::GetCount, CArg(3u))}), std::vector<unsigned>{ncList});
    EXPECT_EQ(m_browser.GetItem(0u), first);
    EXPECT_EQ(entry_observer.Codes(), std::vector<unsigned>{ncRelease});
    // 3 * 7: the surviving entries are asked about again although they are not new.
    EXPECT_EQ(m_engine.TakeItems().size(), 21u);

    // An unchanged count tells observers nothing but still refreshes the three entries, since
    // their contents may differ behind the same number.
    EXPECT_TRUE(Feed({BrowserItem(C::GetCount, CArg(3u))}).empty());
    EXPECT_EQ(m_engine.TakeItems().size(), 21u);
    // Negative readings count as none.
    EXPECT_EQ(Feed({BrowserItem(C::GetCount, CArg(0xFFFFFFFFu))}), std::vector<unsigned>{ncList});
    EXPECT_EQ(m_browser.GetCount(), 0u);
    EXPECT_TRUE(Feed({BrowserItem(C::GetCount, CArg(0u))}).empty());
    EXPECT_TRUE(m_engine.TakeItems().empty());
}

TEST_F(PrxFileMirrors, BrowserSelectionAndFolderReplies) {
    // Entry 2 gets a full path as its label; the file name and label lookups below rest on it.
    Feed({BrowserItem(C::GetCount, CArg(3u)), EntryItem(2, C::GetLabel, CArg("/d/x y/ä.XML"))});
    struct SCase {
        float reply;
        int selected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Fractions are cut off, so 2.9 selects 2, but anything below zero gives -1, even -0.5. NaN
    // and values too large for an int, such as 1e10, give -1 as well. 1e9 fits and is kept as it
    // is, although the list has three entries: the reply is not checked against the count.
    const SCase cases[] = {{2.9f, 2}, {-1.0f, -1}, {0.5f, 0},          {-0.5f, -1}, {1e10f, -1},
                           {1.0f, 1}, {nan, -1},   {1e9f, 1000000000}, {-3e9f, -1}, {2.0f, 2}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.reply);
        // A notice is due only if the resulting index moves. The reply 1e10 follows -0.5, both
        // mean -1, and so nothing is told.
        const int before = m_browser.GetSelected();
        EXPECT_EQ(Feed({BrowserItem(C::ccGetSelection, CArg(c.reply))}),
                  before == c.selected ? std::vector<unsigned>{} : std::vector<unsigned>{ncSelection});
        EXPECT_EQ(m_browser.GetSelected(), c.selected);
    }
    // The last case left 2 selected, so the file name is the whole path from that entry's label
    // reply.
    EXPECT_EQ(m_browser.GetFilename(), std::filesystem::path("/d/x y/ä.XML"));
    // Index 3 is one past the last entry. It is stored as the selection, but no entry stands
    // behind it and the file name is empty, as it is for -1.
    Feed({BrowserItem(C::ccGetSelection, CArg(3.0f))});
    EXPECT_EQ(m_browser.GetFilename(), std::filesystem::path());
    Feed({BrowserItem(C::ccGetSelection, CArg(-1.0f))});
    EXPECT_EQ(m_browser.GetFilename(), std::filesystem::path());

    // The folder is compared as a path.
    EXPECT_EQ(Feed({BrowserItem(C::ccGetPath, CArg("/d/x y"))}), std::vector<unsigned>{ncFolder});
    // Path comparison goes element by element, so the doubled separator makes no difference and no
    // change is told.
    EXPECT_TRUE(Feed({BrowserItem(C::ccGetPath, CArg("/d//x y"))}).empty());
    EXPECT_EQ(m_browser.GetPath(), std::filesystem::path("/d/x y"));

    // Labels: case aside, same length only.
    EXPECT_EQ(m_browser.GetItem(std::string("Ä.xml")), nullptr);
    // The entry's label is the last part of its path, "ä.XML". The letters of "xml" match in
    // either case, but "Ä" above does not match "ä".
    EXPECT_EQ(m_browser.GetItem(std::string("ä.xml")), m_browser.GetItem(2u));
    EXPECT_EQ(m_browser.GetItem(std::string("ä.xm")), nullptr);
    EXPECT_EQ(m_browser.GetItem(std::string("ä.xmlx")), nullptr);
    EXPECT_EQ(m_browser.IndexOf(m_browser.GetItem(2u)), 2);
    EXPECT_EQ(m_browser.GetItem(2u)->GetIndex(), 2);
}

TEST_F(PrxFileMirrors, EntryRepliesAndReports) {
    Feed({BrowserItem(C::GetCount, CArg(2u))});
    // Drops the 14 requests the new count caused, so that the checks further down start from
    // nothing.
    m_engine.TakeItems();
    CPrxFile& entry = *m_browser.GetItem(1u);
    CRecordingObserver observer;
    observer.AddSubject(&entry);
    const CDate date(2026, 12, 17);
    const CTime time(23, 5, 0);
    for (const CCmdItem& item : {EntryItem(1, C::GetLabel, CArg("/d/show.xml")), EntryItem(1, C::ccGetDate, CArg(date)),
                                 EntryItem(1, C::ccGetTime, CArg(time)), EntryItem(1, C::ccGetSize, CArg(1536u)),
                                 EntryItem(1, C::ccGetDirectory, CArg(true)), EntryItem(1, C::ccGetValid, CArg(true)),
                                 EntryItem(1, C::ccGetReadOnly, CArg(true))}) {
        // Each reply is given twice. Fourteen items must yield seven codes, which shows that a
        // repeated value tells nothing.
        m_browser.Receive(item);
        m_browser.Receive(item);
    }
    // The directory and valid flags have no code of their own here and are told as ncAll.
    EXPECT_EQ(observer.TakeCodes(), (std::vector<unsigned>{ncLabel, ncDate, ncTime, ncSize, ncAll, ncAll, ncReadOnly}));
    EXPECT_EQ(entry.GetLabel(), "show.xml");
    EXPECT_EQ(entry.GetDate(), date);
    EXPECT_EQ(entry.GetTime(), time);
    // 1536 bytes show as "1kB", not rounded up to 2.
    EXPECT_EQ(entry.GetSize(), "1kB");
    EXPECT_TRUE(entry.GetDirectory());
    EXPECT_TRUE(entry.GetValid());
    EXPECT_TRUE(entry.GetReadOnly());

    // 1100 asks for the path alone; 6 is passed on and asks nothing.
    m_browser.Receive(KitReport(R::File, {1}, ncLabel));
    EXPECT_EQ(ItemTexts(m_engine.TakeItems()), std::vector<std::string>{ItemText(EntryItem(1, C::GetLabel))});
    m_browser.Receive(KitReport(R::File, {1}, ncRelease));
    EXPECT_TRUE(m_engine.TakeItems().empty());
    // The label report before it was not passed on to observers; only the release was.
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncRelease});
    // A date report asks for all seven values, not just the date.
    m_browser.Receive(KitReport(R::File, {1}, ncDate));
    EXPECT_EQ(ItemTexts(m_engine.TakeItems()), EntryRequests(1));

    // Entries beyond the list and values of the wrong kind: dropped.
    m_browser.Receive(KitReport(R::File, {2}, ncAll));
    m_browser.Receive(KitReport(R::File, {-1}, ncAll));
    m_browser.Receive(EntryItem(1, C::GetLabel, CArg(3u)));
    m_browser.Receive(EntryItem(1, C::ccGetDate, CArg("2026")));
    EXPECT_TRUE(m_engine.TakeItems().empty());
    EXPECT_TRUE(observer.TakeCodes().empty());
    EXPECT_EQ(entry.GetLabel(), "show.xml");
}

// What the browser, an entry and the manager cannot use is counted where it
// arrives and changes nothing.
TEST_F(PrxFileMirrors, RepliesTheyCannotUseAreCounted) {
    Feed({BrowserItem(C::GetCount, CArg(1u)), BrowserItem(C::ccGetPath, CArg("/d"))});
    m_engine.TakeItems();
    const CPrxFile& entry = *m_browser.GetItem(0u);
    struct SCase {
        CCmdItem item;
        // Points at the live counters of the mirror that should count the item, so they can be
        // read again after the item has been fed.
        const SMirrorCounters* counters;
        unsigned wrong_kind;
        unsigned unknown;
    };
    // Whether a command is unknown depends on who receives it: ccGetPath with a text is a valid
    // reply for the browser, but an entry has no use for it, as its path comes with GetLabel.
    const SCase cases[] = {
        {BrowserItem(C::ccGetPath, CArg(3u)), &m_browser.GetCounters(), 1, 0},
        {BrowserItem(C::GetLabel, CArg("x")), &m_browser.GetCounters(), 0, 1},
        {EntryItem(0, C::ccGetSize, CArg("1")), &entry.GetCounters(), 1, 0},
        {EntryItem(0, C::ccGetValid, CArg(1u)), &entry.GetCounters(), 1, 0},
        {EntryItem(0, C::ccGetPath, CArg("/e")), &entry.GetCounters(), 0, 1},
        {ManagerItem(C::ccGetFilter, CArg(1.0f)), &m_manager.GetCounters(), 1, 0},
        {ManagerItem(C::ccGetProgress, CArg(1u)), &m_manager.GetCounters(), 1, 0},
        {ManagerItem(C::ccGetPath, CArg(true)), &m_manager.GetCounters(), 1, 0},
        {ManagerItem(C::GetLabel, CArg("x")), &m_manager.GetCounters(), 0, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(ItemText(c.item));
        // A copy, because the counters keep adding up across the cases and only the difference
        // belongs to this one.
        const SMirrorCounters before = *c.counters;
        // Entry items go in through the browser, which hands them to the entry; manager items go
        // straight to the manager.
        EXPECT_TRUE(
            (c.item.GetRecepient() == R::FileManager ? KitFeed(m_manager, m_observer, {c.item}) : Feed({c.item}))
                .empty());
        EXPECT_EQ(c.counters->wrong_kind - before.wrong_kind, c.wrong_kind);
        EXPECT_EQ(c.counters->unknown - before.unknown, c.unknown);
    }
    EXPECT_EQ(m_browser.GetPath(), std::filesystem::path("/d"));
    EXPECT_EQ(entry.GetSizeBytes(), 0u);
    EXPECT_FALSE(entry.GetValid());
    EXPECT_EQ(m_manager.GetImportFilter(), CBaseFileManager::c_all_filter);
    EXPECT_EQ(m_manager.GetProgress(), -1.0f);
    EXPECT_EQ(m_manager.GetPath(), "");
    // A reply that was refused is not asked for again.
    EXPECT_TRUE(m_engine.TakeItems().empty());
}

TEST_F(PrxFileMirrors, BrowserCommandsGoToTheEngineOnly) {
    m_browser.Click(2);
    m_browser.DblClick(-1);
    m_browser.SetFilename("/a b/c.xml");
    m_browser.SetFilterExtension("txt");
    m_browser.Refresh();
    std::vector<std::string> sent;
    for (const CCmdMacro& macro : m_engine.TakeMacros()) {
        EXPECT_FALSE(macro.GetUndoable());
        sent.push_back(ItemText(macro.GetItem(0)));
    }
    // The index travels as a float, the same kind the selection reply uses, and -1 is sent like
    // any other index.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        ItemText(BrowserItem(C::Click, CArg(2.0f))), ItemText(BrowserItem(C::DblClick, CArg(-1.0f))),
                        ItemText(BrowserItem(C::SetFilename, CArg("/a b/c.xml"))),
                        ItemText(BrowserItem(C::ccSetFilter, CArg("txt"))), ItemText(BrowserItem(C::Refresh))}));
    EXPECT_FALSE(m_root.CanUndo());
    // Clicking does not select anything in the mirror; that waits for the engine's ccGetSelection
    // reply.
    EXPECT_EQ(m_browser.GetSelected(), -1);
}

// Observers hear 6 once, before the entries go.
TEST_F(PrxFileMirrors, BrowserTellsItsEndOnce) {
    // Both observers are declared outside the block so that they outlive the browser and can still
    // be told about its end.
    CRecordingObserver observer;
    CRecordingObserver entry_observer;
    std::vector<unsigned> entries_left;
    {
        CPrxFileBrowser browser(&m_root);
        browser.Receive(BrowserItem(C::GetCount, CArg(2u)));
        // Attached after the count reply, so the ncList it causes does not appear among the codes.
        observer.AddSubject(&browser);
        entry_observer.AddSubject(browser.GetItem(1u));
        // Runs while the browser is being destroyed. Reading a count of 2 there proves that the
        // notice comes before the entries are removed.
        observer.on_notice = [&](CSubject*, unsigned) { entries_left.push_back(browser.GetCount()); };
    }
    EXPECT_EQ(observer.Codes(), std::vector<unsigned>{ncRelease});
    EXPECT_EQ(entries_left, std::vector<unsigned>{2});
    EXPECT_EQ(entry_observer.Codes(), std::vector<unsigned>{ncRelease});
}

TEST_F(PrxFileMirrors, SubjectListBuildObservesTheEntries) {
    Feed({BrowserItem(C::GetCount, CArg(3u))});
    CRecordingObserver screen;
    // Room for two, one less than the browser has, to show that the build stops when the list is
    // full.
    CSubjectList<CPrxFile> list(2);
    // Without a list there is nothing to fill, and without a browser, on the next line, the list
    // stays empty. Both calls must simply return.
    SubjectListBuild(&screen, nullptr, &m_browser);
    SubjectListBuild(&screen, &list, nullptr);
    EXPECT_EQ(list.GetCount(), 0u);
    SubjectListBuild(&screen, &list, &m_browser);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_TRUE(list.IsListed(m_browser.GetItem(0u)));
    EXPECT_TRUE(list.IsListed(m_browser.GetItem(1u)));
    // Entry 0 is listed and entry 2 is not, so of these two size changes the screen hears only the
    // first.
    m_browser.Receive(EntryItem(0, C::ccGetSize, CArg(7u)));
    m_browser.Receive(EntryItem(2, C::ccGetSize, CArg(7u)));
    EXPECT_EQ(screen.TakeCodes(), std::vector<unsigned>{ncSize});
    // A rebuild lets go of the old ones first; without an observer nothing
    // is listed.
    SubjectListBuild(nullptr, &list, &m_browser);
    EXPECT_EQ(list.GetCount(), 0u);
}

} // namespace prx_file_browser_test
