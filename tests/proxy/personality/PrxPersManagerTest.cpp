// The personality library and manufacturer mirrors, fed the engine's
// messages by hand; what they send waits in the engine double's queue.

#include "proxy/personality/PrxPersManager.h"

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/clipboard/PrxClipManufacturer.h"
#include "proxy/clipboard/PrxClipModel.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersSub.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace prx_pers_manager_test {

using C = TCmdCommand;
using R = TCmdRecepient;

// One manufacturer as Fill reports it; its place in the vector becomes its library index.
struct SMaker {
    std::string label;
    bool user;
};

// The root sits on a recording engine, so whatever the mirrors send waits in a queue until a test
// takes it. Nothing answers by itself: a test that needs a reply has to hand it to Receive. The
// engine is declared before the root, which keeps a pointer to it, and so outlives it.
class PrxPersLibrary : public testing::Test {
protected:
    PrxPersLibrary() : m_root(&m_engine) {
        // The poll time is static, so a value left by another test would shift the frame in which
        // the poll tests expect their request.
        CPrxPersManufacturer::i_poll_time = 0.0f;
        m_observer.AddSubject(Library());
        // The display mirror's requests at construction are not this mirror's.
        m_engine.TakeMacros();
    }
    ~PrxPersLibrary() override { CPrxPersManufacturer::i_poll_time = 0.0f; }

    CPrxPersManager* Library() const { return m_root.GetPersonalityManager(); }
    CPrxPersManufacturer* At(unsigned index) const { return Library()->GetItem(index); }

    // The library as the engine would report it, in that order; the requests
    // it cost are dropped.
    void Fill(const std::vector<SMaker>& makers) {
        // The count must come first because it creates the mirrors; a label or user flag for an
        // index outside the list is dropped. Calling Fill again on a filled library resizes it and
        // then overwrites the labels and flags.
        Library()->Receive(KitItem(R::PersManager, C::GetCount, {}, CArg(static_cast<unsigned>(makers.size()))));
        for (unsigned i = 0; i < makers.size(); ++i) {
            const int at = static_cast<int>(i);
            Library()->Receive(KitItem(R::PersManufacturer, C::GetLabel, {at}, CArg(makers[i].label)));
            Library()->Receive(KitItem(R::PersManufacturer, C::GetUser, {at}, CArg(makers[i].user)));
        }
        // The count causes a digest check per manufacturer, and the changes cause notices. Both
        // are discarded so that a test sees only the effects of its own steps.
        m_engine.TakeMacros();
        m_observer.TakeCodes();
    }
    // A manufacturer whose engine twin has loaded `models` models.
    CPrxPersManufacturer* Loaded(unsigned index, unsigned models) {
        const int at = static_cast<int>(index);
        // State 1 makes the mirror ask for the model count, and the next line is the reply to that
        // request. After both, no count request is outstanding, which matters because an
        // outstanding one holds back the next.
        Library()->Receive(KitItem(R::PersManufacturer, C::GetState, {at}, CArg(1u)));
        Library()->Receive(KitItem(R::PersManufacturer, C::GetCount, {at}, CArg(models)));
        m_engine.TakeMacros();
        return At(index);
    }
    // Taking the items empties the queue, so each call returns only what was sent since the last
    // one.
    std::vector<std::string> Sent() { return ItemTexts(m_engine.TakeItems()); }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    CRecordingObserver m_observer;
};

// Gives expectations the same text form that Sent returns, so the two compare directly and a
// mismatch prints readable commands.
std::vector<std::string> Texts(std::initializer_list<CCmdItem> items) {
    return ItemTexts(std::vector<CCmdItem>(items));
}

// Without an argument this is a request as the mirror sends it, with one a reply or an edit. The
// position is the manufacturer's place in the whole library, not within its user or factory group.
CCmdItem Maker(C command, int at, const CArg& argument = CArg()) {
    return KitItem(R::PersManufacturer, command, {at}, argument);
}

// The position is last and defaults to -1, for no place. It is given only where an undo adds a
// manufacturer back at a fixed index.
CCmdItem Lib(C command, const CArg& argument = CArg(), int at = -1) {
    return KitItem(R::PersManager, command, {at}, argument);
}

// ---------------------------------------------------------------- library

TEST_F(PrxPersLibrary, CountRepliesCheckEveryManufacturerAndTellOnlyChanges) {
    // The cases build on each other: the list goes from 0 to 3, stays at 3, then 1, 2, 0 and 0.
    // The largest unsigned value is treated as a count of zero and not as a size to allocate.
    const struct {
        unsigned count;
        unsigned expected;
        std::vector<unsigned> codes;
    } cases[] = {
        {3, 3, {ncList}}, {3, 3, {}}, {1, 1, {ncList}}, {2, 2, {ncList}}, {0xFFFFFFFFu, 0, {ncList}}, {0, 0, {}},
    };
    for (const auto& c : cases) {
        // Taken before the new count arrives, and null while the list is empty, which is why the
        // check at the end of the loop tests it first.
        CPrxPersManufacturer* first = At(0);
        EXPECT_EQ(KitFeed(*Library(), m_observer, {Lib(C::GetCount, CArg(c.count))}), c.codes) << c.count;
        ASSERT_EQ(Library()->GetCount(), c.expected);
        std::vector<CCmdItem> checks;
        // An unchanged count still triggers the digest checks. The second case expects no notice
        // but three checks, because the contents may have changed while the number did not.
        for (int i = 0; i < static_cast<int>(c.expected); ++i) {
            checks.push_back(Maker(C::ccDigest, i));
        }
        EXPECT_EQ(Sent(), ItemTexts(checks)) << c.count;
        if (first != nullptr && c.expected > 0) {
            EXPECT_EQ(At(0), first) << "the first proxies stay";
        }
    }
}

// A count of another type is no count: the list stays as it is.
TEST_F(PrxPersLibrary, ACountOfAnotherTypeKeepsTheListAndIsCounted) {
    Fill({{"A", true}, {"B", false}});
    EXPECT_TRUE(KitFeed(*Library(), m_observer, {Lib(C::GetCount, CArg("none"))}).empty());
    EXPECT_EQ(Library()->GetCount(), 2u);
    EXPECT_TRUE(Sent().empty());
    // The mismatch is counted at the library, the receiver of the item, and no new request
    // follows.
    EXPECT_EQ(Library()->GetCounters().wrong_kind, 1u);
}

TEST_F(PrxPersLibrary, AShrinkKeepsTheFirstProxiesWithTheirObservers) {
    Fill({{"A", true}, {"B", false}, {"C", false}});
    CRecordingObserver watcher;
    watcher.AddSubject(At(0));
    watcher.AddSubject(At(2));
    CPrxPersManufacturer* first = At(0);
    // Shrinking from 3 to 1 deletes positions 1 and 2. Only 0 and 2 are watched, so exactly one
    // release notice is due, and the surviving mirror keeps both its label and its observer.
    Library()->Receive(Lib(C::GetCount, CArg(1u)));
    EXPECT_EQ(At(0), first);
    EXPECT_EQ(At(0)->GetLabel(), "A");
    ASSERT_EQ(watcher.notices.size(), 1u) << "only the deleted one tells 6";
    EXPECT_EQ(watcher.notices[0].code, static_cast<unsigned>(ncRelease));
    EXPECT_TRUE(watcher.IsSubject(first));
}

TEST_F(PrxPersLibrary, AnInsertionAsksForTheNewOneAndChecksEveryoneBehindIt) {
    Fill({{"A", true}, {"B", false}});
    CPrxPersManufacturer* a = At(0);
    // In an insertion notice the first argument is the change code and the second the position of
    // the new manufacturer.
    CCmdItem insert = Lib(C::Notify, CArg(static_cast<unsigned>(ncInsert)));
    insert.SetArgument2(CArg(1u));
    EXPECT_EQ(KitFeed(*Library(), m_observer, {insert}), (std::vector<unsigned>{ncList}));
    ASSERT_EQ(Library()->GetCount(), 3u);
    EXPECT_EQ(At(0), a);
    // B moves from index 1 to 2 with its values intact, so a digest check is enough for it, while
    // the new mirror at 1 knows nothing and asks for its initial info.
    EXPECT_EQ(At(2)->GetLabel(), "B");
    EXPECT_FALSE(At(2)->GetUser());
    EXPECT_EQ(Sent(), Texts({Maker(C::ccGetInitialInfo, 1), Maker(C::ccDigest, 2)}));

    // Position 4 lies past the end of a list of three. The list still grows by just one, so the
    // new mirror sits at index 3, and no request goes out.
    insert.SetArgument2(CArg(4u));
    EXPECT_EQ(KitFeed(*Library(), m_observer, {insert}), (std::vector<unsigned>{ncList}));
    EXPECT_EQ(Library()->GetCount(), 4u);
    EXPECT_TRUE(Sent().empty()) << "appended past the end: nobody behind it";

    // Library notices that do not concern the list are ignored. A code the mirror does not know,
    // here 99, is treated like a full change and asks for the count again.
    const struct {
        unsigned code;
        bool asks;
    } codes[] = {{ncModified, false}, {ncRelease, false}, {ncAll, true}, {ncList, true}, {99, true}};
    for (const auto& c : codes) {
        Library()->Receive(Lib(C::Notify, CArg(c.code)));
        EXPECT_EQ(Sent(), c.asks ? Texts({Lib(C::GetCount)}) : std::vector<std::string>{}) << c.code;
    }
}

TEST_F(PrxPersLibrary, TheDestructorTellsSixBeforeAnythingGoes) {
    // A library of its own, next to the one the root holds, so that the test can destroy it while
    // the root lives on.
    auto library = std::make_unique<CPrxPersManager>(&m_root);
    library->Receive(Lib(C::GetCount, CArg(2u)));
    CRecordingObserver watcher;
    watcher.AddSubject(library.get());
    watcher.AddSubject(library->GetItem(0));
    watcher.AddSubject(library->GetItem(1));
    const CPrxPersManufacturer* first = library->GetItem(0);
    const CPrxPersManufacturer* second = library->GetItem(1);
    // reset() clears the unique_ptr before it deletes the object, so the callback below needs its
    // own pointer to recognise the library.
    const CPrxPersManager* raw = library.get();
    unsigned count_at_first_notice = 0;
    // A notice is already stored when this hook runs, so a size of 1 marks the very first one. The
    // count read at that moment shows whether the manufacturers still exist while observers are
    // being told.
    watcher.on_notice = [&](CSubject* subject, unsigned) {
        if (subject == raw && watcher.notices.size() == 1) {
            count_at_first_notice = raw->GetCount();
        }
    };
    library.reset();
    ASSERT_GE(watcher.notices.size(), 3u);
    EXPECT_EQ(watcher.notices[0].code, static_cast<unsigned>(ncRelease));
    EXPECT_EQ(count_at_first_notice, 2u) << "told before anything is deleted";
    EXPECT_EQ(watcher.notices[1].subject, second) << "the last first";
    EXPECT_EQ(watcher.notices[2].subject, first);
}

TEST_F(PrxPersLibrary, LookupsSplitUserAndFactory) {
    // ACME and Acme differ only in letter case, and one is a user and one a factory manufacturer.
    // The same label can thus exist once in each group, and a lookup has to say which group it
    // means.
    Fill({{"ACME", true}, {"Zeta", true}, {"Acme", false}, {"Beam", false}});
    CPrxPersManager& library = *Library();
    EXPECT_EQ(library.GetCountUser(), 2u);
    EXPECT_EQ(library.GetCountFactory(), 2u);
    // The factory group is searched first, for the first label that does not sort before the text.
    // "acme" gives the factory Acme at 2, not the user ACME at 0, and "b" gives Beam. No factory
    // label reaches "x", so the user group supplies Zeta; "zz" lies past both groups.
    EXPECT_EQ(library.GetItemFirst("acme"), At(2));
    EXPECT_EQ(library.GetItemFirst("b"), At(3));
    EXPECT_EQ(library.GetItemFirst("x"), At(1));
    EXPECT_EQ(library.GetItemFirst("zz"), nullptr);
    // This index counts within the factory group: Beam is number 3 in the library but number 1
    // among Acme and Beam.
    EXPECT_EQ(library.IndexOfFactory(At(3)), 1);
    EXPECT_EQ(library.IndexOfFactory(nullptr), -1);
    EXPECT_EQ(library.GetItem("acme", true), At(0));
    EXPECT_EQ(library.GetItem("ACME", false), At(2));
    EXPECT_EQ(library.GetItemUser(2u), nullptr);
    EXPECT_EQ(library.GetItemFactory(1u), At(3));
    EXPECT_EQ(library.GetItemFactory(2u), nullptr);
    EXPECT_EQ(library.GetItem(4u), nullptr);
    EXPECT_EQ(library.IndexOf(nullptr), -1);

    // With one group empty, even index 0 of that group must give null and not slip over into the
    // other group.
    Fill({{"A", false}});
    EXPECT_EQ(library.GetItemUser(0u), nullptr);
    Fill({{"A", true}});
    EXPECT_EQ(library.GetItemFactory(0u), nullptr);
}

TEST_F(PrxPersLibrary, LabelsWithHighBytesCompareWithoutHarm) {
    // The two labels differ in their second byte, 0x89 against 0xA9, and in the case of the ASCII
    // letters behind it. Folding evens out only those letters, so the labels stay different.
    const std::string high = "\xC3\x89toile";
    const std::string low = "\xC3\xA9TOILE";
    Fill({{"Zeta", false}, {high, false}});
    EXPECT_EQ(Library()->GetItemFactory(high), At(1));
    EXPECT_EQ(Library()->GetItemFactory(low), nullptr) << "only ASCII letters fold";
    // Bytes above 127 sort below every ASCII one, as in the engine.
    EXPECT_EQ(Library()->GetItemFirstFactory("\xC3"), At(0));
    // The label with high bytes sorts below "zz" too, so neither manufacturer qualifies.
    EXPECT_EQ(Library()->GetItemFirstFactory("zz"), nullptr);
}

TEST_F(PrxPersLibrary, BadItemsAreDropped) {
    Fill({{"A", true}});
    // The items fail for different reasons: an index below zero or past the end, a foreign
    // recipient, a model path leading nowhere, a command that is no reply, and a change code of
    // the wrong type.
    for (const CCmdItem& item :
         {Maker(C::GetLabel, -1, CArg(std::string("X"))), Maker(C::GetLabel, 1, CArg(std::string("X"))),
          KitItem(R::Fixture, C::GetLabel, {0}, CArg(std::string("X"))),
          KitItem(R::PersModel, C::GetLabel, {0, 5}, CArg(std::string("X"))),
          KitItem(R::PersModel, C::GetLabel, {0, -1}), Maker(C::SetLevel, 0), Lib(C::SetLevel),
          Maker(C::Notify, 0, CArg(std::string("text")))}) {
        Library()->Receive(item);
    }
    EXPECT_EQ(At(0)->GetLabel(), "A");
    EXPECT_EQ(Library()->GetCount(), 1u);
    std::vector<std::string> sent = Sent();
    // The four items are the requests for the modified flag, label, state and user flag. A change
    // code that cannot be read is handled as if everything had changed.
    EXPECT_EQ(sent.size(), 4u) << "only the text change code asks for everything";
    EXPECT_EQ(At(0)->GetCounters().wrong_kind, 1u) << "the text change code";
    EXPECT_EQ(At(0)->GetCounters().unknown, 1u) << "the level";
}

TEST_F(PrxPersLibrary, WithoutARootNothingIsSent) {
    // The queue belongs to the fixture's own root. Emptying it first makes the check at the end
    // speak for the rootless library alone.
    m_engine.TakeMacros();
    CPrxPersManager library(nullptr);
    // Receiving needs no root: the count still creates two mirrors with valid indices. Only the
    // digest checks that would follow have nowhere to go.
    library.Receive(Lib(C::GetCount, CArg(2u)));
    library.Receive(Lib(C::Notify, CArg(0u)));
    library.SaveIfModified();
    library.Add();
    ASSERT_EQ(library.GetCount(), 2u);
    library.GetItem(0)->Load();
    // On a mirror with a root this mismatch would ask for four properties.
    library.GetItem(0)->Receive(Maker(C::ccDigest, 0, CArg(CDigest())));
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    EXPECT_EQ(library.GetItem(0)->GetIndex(), 0);
}

// ---------------------------------------------------------------- manufacturer

TEST_F(PrxPersLibrary, ChangeCodesAskForTheirProperties) {
    Fill({{"A", true}});
    const std::vector<std::string> everything =
        Texts({Maker(C::ccGetModified, 0), Maker(C::GetLabel, 0), Maker(C::GetState, 0), Maker(C::GetUser, 0)});
    // The order matters in one respect: ncList comes while the engine state is still 0, so it
    // causes no request. The same code further down does ask, because the manufacturer counts as
    // loaded by then.
    const struct {
        unsigned code;
        std::vector<std::string> requests;
    } cases[] = {
        {ncList, {}},
        {ncModified, Texts({Maker(C::ccGetModified, 0)})},
        {ncRelease, {}},
        {41, {}},
        {ncProgress, {}},
        {ncState, Texts({Maker(C::GetState, 0)})},
        {ncUser, Texts({Maker(C::GetUser, 0)})},
        {ncLabel, Texts({Maker(C::GetLabel, 0)})},
        {ncAll, everything},
        {500, everything},
    };
    for (const auto& c : cases) {
        Library()->Receive(Maker(C::Notify, 0, CArg(c.code)));
        EXPECT_EQ(Sent(), c.requests) << c.code;
    }
    // Learning that the engine has loaded leads directly to the request for the model count,
    // without waiting for a notice.
    Library()->Receive(Maker(C::GetState, 0, CArg(1u)));
    EXPECT_EQ(Sent(), Texts({Maker(C::GetCount, 0)}));
    // While that count is on its way, its reply also answers a later notice.
    Library()->Receive(Maker(C::Notify, 0, CArg(static_cast<unsigned>(ncList))));
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    // The reply ends the wait, even with a count of 0, so the next list notice may ask again.
    Library()->Receive(Maker(C::GetCount, 0, CArg(0u)));
    Library()->Receive(Maker(C::Notify, 0, CArg(static_cast<unsigned>(ncList))));
    EXPECT_EQ(Sent(), Texts({Maker(C::GetCount, 0)})) << "3 asks for the count once loaded";
}

TEST_F(PrxPersLibrary, RepliesAreStoredAndToldOnlyOnAChange) {
    // An empty label and a factory flag are chosen so that the first label and user replies below
    // are real changes.
    Fill({{"", false}});
    CPrxPersManufacturer* m = At(0);
    CRecordingObserver watcher;
    watcher.AddSubject(m);
    // The cases run in order on one mirror, and most are paired: the first reply changes a value
    // and is told, its repeat is silent. The modified flag starts as true, so false counts as a
    // change; the engine state starts at 0, so a reply of 0 does not.
    const struct {
        CCmdItem reply;
        std::vector<unsigned> codes;
        std::vector<std::string> requests;
    } cases[] = {
        {Maker(C::GetLabel, 0, CArg(std::string("Acme"))), {ncLabel}, {}},
        {Maker(C::GetLabel, 0, CArg(std::string("Acme"))), {}, {}},
        {Maker(C::GetUser, 0, CArg(true)), {ncUser}, {}},
        {Maker(C::GetUser, 0, CArg(true)), {}, {}},
        {Maker(C::ccGetModified, 0, CArg(false)), {ncModified}, {}},
        {Maker(C::ccGetModified, 0, CArg(false)), {}, {}},
        {Maker(C::GetState, 0, CArg(0u)), {}, {}},
        {Maker(C::GetState, 0, CArg(1u)), {ncState}, Texts({Maker(C::GetCount, 0)})},
        // The count asked before has not come back: its reply answers both.
        {Maker(C::GetState, 0, CArg(1u)), {}, {}},
        {Maker(C::GetCount, 0, CArg(0u)), {ncList}, {}},
        {Maker(C::GetState, 0, CArg(1u)), {}, Texts({Maker(C::GetCount, 0)})},
    };
    for (const auto& c : cases) {
        m->Receive(c.reply);
        EXPECT_EQ(watcher.TakeCodes(), c.codes) << ItemText(c.reply);
        EXPECT_EQ(Sent(), c.requests) << ItemText(c.reply);
    }
    EXPECT_EQ(m->GetLabel(), "Acme");
    EXPECT_TRUE(m->GetUser());
    EXPECT_FALSE(m->GetModified());
    EXPECT_EQ(m->GetEngineState(), 1u);
}

// A model count is handled differently from the library's count of manufacturers: it tells ncList
// even when the number stays the same. In both rounds the two models are checked by digest.
TEST_F(PrxPersLibrary, AModelCountCreatesModelsAndChecksEach) {
    Fill({{"A", true}, {"B", true}});
    CPrxPersManufacturer* m = At(1);
    CRecordingObserver watcher;
    watcher.AddSubject(m);
    EXPECT_EQ(m->GetState(), 0);
    for (unsigned round = 0; round < 2; ++round) {
        m->Receive(Maker(C::GetCount, 1, CArg(2u)));
        EXPECT_EQ(watcher.TakeCodes(), (std::vector<unsigned>{ncList})) << "the same count included";
        EXPECT_EQ(Sent(),
                  Texts({KitItem(R::PersModel, C::ccDigest, {1, 0}), KitItem(R::PersModel, C::ccDigest, {1, 1})}));
    }
    // The mirror's state becomes 1 through the count alone; no engine state was reported in this
    // test.
    EXPECT_EQ(m->GetState(), 1);
    ASSERT_EQ(m->GetCount(), 2u);
    EXPECT_EQ(m->GetItem(1u)->GetIndex(), 1);
    CCmdItem path;
    // SetIndex writes the path from the top down and returns the next free level. Manufacturer 1
    // and model 1 fill levels 0 and 1, so the result is 2.
    EXPECT_EQ(m->GetItem(1u)->SetIndex(path), 2u);
    EXPECT_EQ(path.GetIndex(), 1);
    EXPECT_EQ(path.GetIndexSub(), 1);

    // This differs from the library's GetItemFirst, which gives null when the text lies past its
    // labels.
    EXPECT_EQ(m->GetItemFirst("zz"), m->GetItem(1u)) << "past every label: the last";
    EXPECT_EQ(m->GetItem("x"), nullptr);
    m->Receive(Maker(C::GetCount, 1, CArg(0xFFFFFFFFu)));
    EXPECT_EQ(m->GetCount(), 0u);
    EXPECT_EQ(m->GetItemFirst("a"), nullptr);
    // Discards whatever the oversized count may have sent, so that the last check sees only the
    // effect of the mode item.
    Sent();
    // Items for models out of range go nowhere.
    m->Receive(KitItem(R::PersMode, C::GetLabel, {1, 0, 0}));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxPersLibrary, ModesAndSubFixturesBuildTheirPathsOnTheModel) {
    Fill({{"A", true}, {"B", true}});
    // Manufacturer 1 and model 2 have different positions, so swapped levels in a path would show.
    CPrxPersModel* model = Loaded(1, 3)->GetItem(2u);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetRecipient(), R::PersModel);
    CPrxPersMode mode(&m_root, model);
    CPrxPersSub common(&m_root, model);
    // The optional mode decides the address: with it the sub is reached as PersModeSub one level
    // deeper, without it as PersModelSub directly under the model.
    CPrxPersSub cell(&m_root, model, &mode);
    const struct {
        const CPrxPersSub* part;
        R recipient;
        unsigned next;
    } cases[] = {{&mode, R::PersMode, 3}, {&common, R::PersModelSub, 3}, {&cell, R::PersModeSub, 4}};
    for (const auto& c : cases) {
        CCmdItem item;
        EXPECT_EQ(c.part->SetIndex(item), c.next);
        EXPECT_EQ(c.part->GetRecipient(), c.recipient);
        EXPECT_EQ(item.GetIndex(), 1);
        EXPECT_EQ(item.GetIndexSub(), 2);
    }
    // Their macros climb through the model to the root.
    CCmdMacro macro;
    macro.Add(KitItem(R::PersModeSub, C::GetLabel, {1, 2, -1, -1}));
    // Send passes the macro upward unchanged. The cell is not held in any list of the model, and
    // the -1 at the last two levels must arrive as it is.
    cell.Send(macro);
    EXPECT_EQ(Sent(), ItemTexts(ItemsOf(macro)));
}

TEST_F(PrxPersLibrary, ADigestCheckThatFailsAsksForEverything) {
    Fill({{"A", true}});
    CPrxPersManufacturer* m = At(0);
    // The mirror's own digest is handed back, the simplest reply that must match: no request
    // follows and the mirror stays clean.
    m->Receive(Maker(C::ccDigest, 0, CArg(m->GetDigest())));
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(m->GetDirty());
    // A default digest does not match this mirror. It becomes dirty, which starts the polling, and
    // asks for its four properties at once.
    m->Receive(Maker(C::ccDigest, 0, CArg(CDigest())));
    EXPECT_TRUE(m->GetDirty());
    EXPECT_EQ(Sent(),
              Texts({Maker(C::ccGetModified, 0), Maker(C::GetLabel, 0), Maker(C::GetState, 0), Maker(C::GetUser, 0)}));
}

TEST_F(PrxPersLibrary, TheDigestFollowsTheEnginesFields) {
    Fill({{"Acme", true}});
    CHash hash;
    // Label first, then the user flag as the number 1. The order is part of the result, so the
    // mirror has to feed its values in just this sequence to agree with the engine.
    hash.Input(std::string("Acme"));
    hash.Input(1);
    EXPECT_EQ(At(0)->GetDigest(), hash.Get());
    Loaded(0, 1);
    ASSERT_NE(At(0)->GetItem(0u), nullptr);
    // The same hash is continued after Get, so the value now covers the label, the flag and then
    // the digest of the one model.
    hash.Input(At(0)->GetItem(0u)->GetDigest());
    EXPECT_EQ(At(0)->GetDigest(), hash.Get()) << "a model's own digest follows";
}

TEST_F(PrxPersLibrary, InitialInfoClearsTheEngineSideOnly) {
    Fill({{"A", true}});
    CPrxPersManufacturer* m = Loaded(0, 2);
    // The modified flag starts as true. Setting it to false first shows below that GetInitialInfo
    // leaves it alone instead of putting its starting value back.
    m->Receive(Maker(C::ccGetModified, 0, CArg(false)));
    CRecordingObserver watcher;
    watcher.AddSubject(m);
    m->GetInitialInfo();
    // State, user flag and models are cleared, and each is told because it held something. Label,
    // modified flag and the mirror's own state are kept, so GetState is still 1 with no models
    // left.
    EXPECT_EQ(watcher.TakeCodes(), (std::vector<unsigned>{ncState, ncUser, ncList}));
    EXPECT_EQ(Sent(), Texts({Maker(C::ccGetInitialInfo, 0)}));
    EXPECT_EQ(m->GetCount(), 0u);
    EXPECT_EQ(m->GetEngineState(), 0u);
    EXPECT_FALSE(m->GetUser());
    EXPECT_EQ(m->GetLabel(), "A");
    EXPECT_EQ(m->GetState(), 1);
    EXPECT_FALSE(m->GetModified());
    // The values are already cleared, so a second call has no change to tell.
    m->GetInitialInfo();
    EXPECT_TRUE(watcher.TakeCodes().empty());
}

// ---------------------------------------------------------------- poll

TEST_F(PrxPersLibrary, OneDirtyManufacturerPollsOncePastASecond) {
    Fill({{"A", true}, {"B", true}});
    // Only B becomes dirty, so only B adds frame time to the shared clock; a clean A contributes
    // nothing.
    At(1)->Receive(Maker(C::ccDigest, 1, CArg(CDigest())));
    Sent();
    // 0.25 is exact in binary, so four frames add up to exactly 1.0 and hit the limit itself. The
    // fifth reaches 1.25, which polls and sets the clock back to 0.
    for (int frame = 1; frame <= 4; ++frame) {
        Library()->OnClock(0.25f);
        EXPECT_TRUE(Sent().empty()) << "frame " << frame << ": exactly 1.0 is not past it";
    }
    Library()->OnClock(0.25f);
    EXPECT_EQ(Sent(), Texts({Maker(C::ccGetLoop, 1)}));
    EXPECT_EQ(CPrxPersManufacturer::i_poll_time, 0.0f);
}

TEST_F(PrxPersLibrary, TwoDirtyManufacturersTakeTurns) {
    Fill({{"A", true}, {"B", true}});
    At(0)->Receive(Maker(C::ccDigest, 0, CArg(CDigest())));
    At(1)->Receive(Maker(C::ccDigest, 1, CArg(CDigest())));
    Sent();
    std::vector<std::string> polls;
    // Both dirty mirrors add their 0.4 to the same clock in each frame. Frame one gives 0.4 and
    // 0.8. In frame two A reaches 1.2, polls and resets it, and B leaves 0.4. In frame three A
    // makes it 0.8 and B 1.2, so B polls.
    for (int frame = 0; frame < 3; ++frame) {
        Library()->OnClock(0.4f);
        for (const std::string& text : Sent()) {
            polls.push_back(text);
        }
    }
    // A's second addition passes 1.0, then B's third.
    EXPECT_EQ(polls, Texts({Maker(C::ccGetLoop, 0), Maker(C::ccGetLoop, 1)}));
}

TEST_F(PrxPersLibrary, AMatchingLoopReplyConfirmsOnce) {
    Fill({{"A", true}});
    CPrxPersManufacturer* m = At(0);
    m->Receive(Maker(C::ccDigest, 0, CArg(CDigest())));
    Sent();
    // Unlike a failed ccDigest check, a loop reply that does not match sends nothing. The mirror
    // stays dirty, and the next poll tries again.
    m->Receive(Maker(C::ccGetLoop, 0, CArg(CDigest())));
    EXPECT_TRUE(Sent().empty()) << "a different digest keeps the poll going";
    EXPECT_TRUE(m->GetDirty());
    m->Receive(Maker(C::ccGetLoop, 0, CArg(m->GetDigest())));
    EXPECT_EQ(Sent(), Texts({Maker(TCmdCommand::ccSetLoaded, 0)}));
    EXPECT_FALSE(m->GetDirty());
    // The mirror is already clean, so a late matching reply must not confirm a second time.
    m->Receive(Maker(C::ccGetLoop, 0, CArg(m->GetDigest())));
    EXPECT_TRUE(Sent().empty());
    // Fifty frames of 0.1 make about five seconds, enough for several polls if the mirror still
    // counted time.
    for (int frame = 0; frame < 50; ++frame) {
        Library()->OnClock(0.1f);
    }
    EXPECT_TRUE(Sent().empty()) << "a clean manufacturer does not poll";
}

// ---------------------------------------------------------------- edits

// The items and undo items of the one macro an edit sent.
struct SPrxPersSent {
    std::vector<std::string> items;
    std::vector<std::string> undo;
    // Items and undo items are compared as separate lists, so a command that ended up on the wrong
    // side fails the test.
    bool operator==(const SPrxPersSent&) const = default;
};

// gtest finds this operator through the namespace of the type and uses it to print both lists when
// a comparison fails.
std::ostream& operator<<(std::ostream& out, const SPrxPersSent& sent) {
    out << "items:";
    for (const std::string& text : sent.items) {
        out << "\n  " << text;
    }
    out << "\nundo:";
    for (const std::string& text : sent.undo) {
        out << "\n  " << text;
    }
    return out;
}

class PrxPersEdits : public PrxPersLibrary {
protected:
    // Taking the macros also checks that the edit sent exactly one, which makes it a single step.
    // With none waiting it returns an empty pair rather than reading past the vector, and the
    // failure is already recorded.
    SPrxPersSent Macro() {
        std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        EXPECT_EQ(macros.size(), 1u);
        if (macros.empty()) {
            return {};
        }
        return {ItemTexts(ItemsOf(macros[0])), ItemTexts(UndoItemsOf(macros[0]))};
    }
};

// The item is taken by value, so the caller's copy keeps its second argument.
CCmdItem With2(CCmdItem item, const CArg& argument) {
    item.SetArgument2(argument);
    return item;
}

// The recipient is still the manufacturer; the second index only says at which place the model is
// to be added. Settings of the model itself go to PersModel with the same two indices.
CCmdItem ModelAt(C command, int manufacturer, int model, const CArg& argument = CArg()) {
    return KitItem(R::PersManufacturer, command, {manufacturer, model}, argument);
}

// Stands for a second argument that is present but holds no value, as in an Add from a snapshot
// without a name.
const CArg c_prx_pers_none{};

// A model snapshot of no content: its paste is the four closing settings.
const CPrxClipModel c_prx_pers_par("Par", {}, {}, {}, {}, {1.5f, 2.5f, fcUnknown, 0, mmHlvt, ""});

// The creating item, then the settings of c_prx_pers_par at that model.
std::vector<std::string> ParAt(const CCmdItem& add, int manufacturer, int model) {
    // Both angles travel in one item, 1.5 as the first argument and 2.5 as the second. The adding
    // item stands in front because the path of the settings leads to a model that does not exist
    // before it.
    const CCmdItem angle = KitItem(R::PersModel, C::ccSetAngle, {manufacturer, model}, CArg(1.5f));
    return Texts({add, With2(angle, CArg(2.5f)),
                  KitItem(R::PersModel, C::ccSetClass, {manufacturer, model}, CArg(static_cast<unsigned>(fcUnknown))),
                  KitItem(R::PersModel, C::ccSetMatrixWidth, {manufacturer, model}, CArg(0u)),
                  KitItem(R::PersModel, C::ccSetMatrixMapping, {manufacturer, model}, CArg(0u))});
}

TEST_F(PrxPersEdits, ManufacturerEditsSendOneMacroEach) {
    Fill({{"A", true}, {"B", true}});
    // With two models in place, a model added at the end gets position 2. That is the number the
    // settings of the snapshot and the undo's Remove use below.
    CPrxPersManufacturer* m = Loaded(1, 2);
    const std::string empty;
    const CPrxClipModel& clip = c_prx_pers_par;

    m->Load();
    EXPECT_EQ(Macro(), (SPrxPersSent{Texts({Maker(C::Load, 1)}), {}}));
    m->Save();
    EXPECT_EQ(Macro(), (SPrxPersSent{Texts({Maker(C::ccSave, 1)}), {}}));
    // The undo carries "B" in both rounds: SetLabel leaves the mirror's label alone until the
    // engine reports a new one. Setting the label it already has is still sent.
    for (const std::string& label : {std::string("X"), std::string("B")}) {
        m->SetLabel(label);
        EXPECT_EQ(Macro(), (SPrxPersSent{Texts({Maker(C::SetLabel, 1, CArg(label))}),
                                         Texts({Maker(C::SetLabel, 1, CArg(std::string("B")))})}));
    }
    // The text given here travels as the second argument, while the label of the new model, the
    // first argument, is empty.
    m->Add("ann");
    EXPECT_EQ(Macro(), (SPrxPersSent{Texts({With2(Maker(C::Add, 1, CArg(empty)), CArg(std::string("ann")))}),
                                     Texts({Maker(C::Remove, 1, CArg(2u))})}));
    m->Add(clip);
    EXPECT_EQ(Macro(), (SPrxPersSent{ParAt(With2(Maker(C::Add, 1, CArg(std::string("Par"))), c_prx_pers_none), 1, 2),
                                     Texts({Maker(C::Remove, 1, CArg(2u))})}));
    m->Add("ann", clip);
    EXPECT_EQ(Macro(),
              (SPrxPersSent{ParAt(With2(Maker(C::Add, 1, CArg(std::string("Par"))), CArg(std::string("ann"))), 1, 2),
                            Texts({Maker(C::Remove, 1, CArg(2u))})}));

    At(0)->CopyFromFactory(m->GetItem(1u));
    EXPECT_EQ(Macro(), (SPrxPersSent{Texts({With2(Maker(C::Copy, 0, CArg(1u)), CArg(1u))}),
                                     Texts({With2(Maker(C::Remove, 0, CArg(0u)), CArg(1u))})}));
    // A null source sends no macro at all, not even an empty one.
    At(0)->CopyFromFactory(nullptr);
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    CCmdMacro undos;
    // AddUndos adds only undo items, so it can be joined to a macro that does something else.
    m->AddUndos(undos);
    EXPECT_EQ(ItemsOf(undos).size(), 0u);
    // Each model re-added by label, then refilled by its own undo items.
    std::vector<CCmdItem> expected{Maker(C::SetLabel, 1, CArg(std::string("B"))), Maker(C::SetUser, 1, CArg(true))};
    for (unsigned i = 0; i < 2; ++i) {
        expected.push_back(Maker(C::Add, 1, CArg(empty)));
        CCmdMacro model;
        m->GetItem(i)->AddUndos(model);
        const std::vector<CCmdItem> refill = UndoItemsOf(model);
        expected.insert(expected.end(), refill.begin(), refill.end());
    }
    EXPECT_EQ(ItemTexts(UndoItemsOf(undos)), ItemTexts(expected));
}

TEST_F(PrxPersEdits, RemovingAndClearingModelsReAddsThemInPlace) {
    Fill({{"A", true}});
    CPrxPersManufacturer* m = At(0);
    m->Clear();
    EXPECT_EQ(Macro(), (SPrxPersSent{Texts({Maker(C::Clear, 0)}), {}})) << "no models, no undo";
    Loaded(0, 3);
    const std::string empty;
    // Each model re-added at its place, then refilled by its own undo items.
    const auto readd = [&](std::initializer_list<unsigned> positions) {
        std::vector<CCmdItem> items;
        for (unsigned i : positions) {
            items.push_back(ModelAt(C::Add, 0, static_cast<int>(i), CArg(empty)));
            CCmdMacro model;
            m->GetItem(i)->AddUndos(model);
            const std::vector<CCmdItem> refill = UndoItemsOf(model);
            items.insert(items.end(), refill.begin(), refill.end());
        }
        return ItemTexts(items);
    };
    m->Clear();
    EXPECT_EQ(Macro(), (SPrxPersSent{Texts({Maker(C::Clear, 0)}), readd({0, 1, 2})}));
    // The repeated model and the null are skipped. Model 2 is removed before 0, so the second
    // position is not shifted by the first removal. The undo runs the other way, 0 before 2, so
    // that each model is added at the place it had.
    m->Remove({m->GetItem(2u), m->GetItem(0u), m->GetItem(2u), nullptr});
    EXPECT_EQ(Macro(),
              (SPrxPersSent{Texts({Maker(C::Remove, 0, CArg(2u)), Maker(C::Remove, 0, CArg(0u))}), readd({0, 2})}));
    m->Remove({});
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxPersEdits, LibraryEditsNameTheManufacturerByLabel) {
    Fill({{"ACME", true}, {"Zeta", true}, {"Acme", false}, {"Beam", false}});
    CPrxPersManager& library = *Library();
    library.SaveIfModified();
    EXPECT_EQ(Macro(), (SPrxPersSent{Texts({Lib(C::ccSave)}), {}}));
    library.ExportPossetUser();
    EXPECT_EQ(Macro(), (SPrxPersSent{Texts({Lib(C::ccExportUser)}), {}}));
    library.Reload();
    EXPECT_EQ(Macro(), (SPrxPersSent{Texts({Lib(C::Reload)}), {}}));

    // The label in capitals still blocks Manufacturer01, because case is ignored, so the first Add
    // proposes 02. Its macro is never answered here, yet the second Add moves on to 03, which
    // keeps two quick additions from asking for the same label.
    At(1)->Receive(Maker(C::GetLabel, 1, CArg(std::string("MANUFACTURER01"))));
    for (const char* label : {"Manufacturer02", "Manufacturer03"}) {
        library.Add();
        EXPECT_EQ(Macro(), (SPrxPersSent{Texts({Lib(C::Add, CArg(std::string(label)))}),
                                         Texts({Lib(C::Remove, CArg(std::string(label)))})}));
    }
    // Puts Zeta back, since the position and undo labels expected below depend on it.
    At(1)->Receive(Maker(C::GetLabel, 1, CArg(std::string("Zeta"))));

    // The source is named by its library index 3, the undo by label, because the position of the
    // new user copy is not what a Remove at the library takes.
    library.CopyFromFactory(At(3));
    EXPECT_EQ(Macro(),
              (SPrxPersSent{Texts({Lib(C::Copy, CArg(3u))}), Texts({Lib(C::Remove, CArg(std::string("Beam")))})}));
    // A Remove by label would hit the user ACME that was there before the copy, so this edit goes
    // out without an undo.
    library.CopyFromFactory(At(2));
    EXPECT_EQ(Macro(), (SPrxPersSent{Texts({Lib(C::Copy, CArg(2u))}), {}})) << "the user ACME would be the one removed";

    const CPrxClipManufacturer clip("Acme", {c_prx_pers_par});
    // "Acme" is taken by the user ACME, so the label becomes "Acme - Copy". It sorts between ACME
    // and Zeta, and the mirror works out index 1 in advance, because the models in the same macro
    // have to address the new manufacturer before the engine has answered.
    library.Add(clip);
    std::vector<std::string> sent = Texts({Lib(C::Add, CArg(std::string("Acme - Copy")))});
    // The model is added with -1, for no particular place, and its settings then go to model 0 of
    // the still empty manufacturer 1.
    for (const std::string& text : ParAt(ModelAt(C::Add, 1, -1, CArg(std::string("Par"))), 1, 0)) {
        sent.push_back(text);
    }
    EXPECT_EQ(Macro(), (SPrxPersSent{sent, Texts({Lib(C::Remove, CArg(std::string("Acme - Copy")))})}))
        << "after ACME in the user order";

    // The second Zeta, the factory Acme and the null are skipped. Removals go by label in the
    // order given; the undo starts with the lower index, ACME at 0 and then Zeta at 1, so each
    // insertion finds its place.
    library.Remove({At(1), At(0), At(1), At(2), nullptr});
    EXPECT_EQ(
        Macro(),
        (SPrxPersSent{Texts({Lib(C::Remove, CArg(std::string("Zeta"))), Lib(C::Remove, CArg(std::string("ACME")))}),
                      Texts({Lib(C::Add, CArg(std::string("ACME")), 0), Lib(C::Add, CArg(std::string("Zeta")), 1)})}));
    library.Remove({At(2)});
    EXPECT_TRUE(m_engine.TakeMacros().empty()) << "factory manufacturers are never removed";

    Fill({{"Acme", false}});
    // Clear concerns user manufacturers only. With just a factory one in the list there is nothing
    // to remove and no macro.
    library.Clear();
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

} // namespace prx_pers_manager_test

#include "engine/personality/PersLibrarySupport.h"
#include "proxy/MirrorSubtreePump.h"

namespace prx_pers_manager_test {

// A manufacturer mirror against its engine twin alone: no library above
// either, so both index paths start at -1.
class PrxPersSubtree : public PersLibrary {
protected:
    void SetUp() override {
        // The base set-up comes first here and its tear-down last, so the root exists only while
        // the engine side of the fixture does.
        PersLibrary::SetUp();
        CPrxPersManufacturer::i_poll_time = 0.0f;
        m_root = std::make_unique<CProxyLantara>(&m_engine);
        // The requests that the root's mirrors make at construction would otherwise be mixed with
        // those of the mirror under test.
        m_engine.TakeMacros();
    }
    void TearDown() override {
        m_root.reset();
        CPrxPersManufacturer::i_poll_time = 0.0f;
        PersLibrary::TearDown();
    }

    CRecordingEngine m_engine;
    std::unique_ptr<CProxyLantara> m_root;
};

TEST_F(PrxPersSubtree, AFailedDigestCheckEndsInOneConfirmation) {
    CPersManufacturer* twin = AddUser("Acme", Wrap("Acme", ""));
    m_top.Clear();
    // The null parent means that no library gives it a position, so its index is -1 and the digest
    // item below is addressed to -1 as well.
    CPrxPersManufacturer mirror(m_root.get(), nullptr);
    CMirrorSubtreePump pump(m_top, *twin, m_engine, mirror);
    // The new mirror is still empty, so the twin's digest cannot match. That starts the four
    // requests, which the pump then carries to the twin and back.
    mirror.Receive(Maker(C::ccDigest, -1, CArg(twin->GetDigest())));
    pump.Run();
    EXPECT_EQ(mirror.GetLabel(), "Acme");
    EXPECT_TRUE(mirror.GetUser());
    // Equal digests do not clean the mirror by themselves. It stays dirty until a loop reply
    // confirms the match, which takes a poll and therefore time.
    EXPECT_TRUE(mirror.GetDirty());
    EXPECT_EQ(mirror.GetDigest(), twin->GetDigest());

    std::vector<TCmdCommand> commands;
    // Sixty frames of 0.04 make 2.4 seconds. The first poll is due just past one second, and a
    // second one would also fall within the loop, so a single ccGetLoop shows that the
    // confirmation ended the polling.
    for (int frame = 0; frame < 60; ++frame) {
        mirror.OnClock(0.04f);
        for (const CCmdItem& item : pump.Run()) {
            commands.push_back(item.GetCommand());
        }
    }
    EXPECT_EQ(commands, (std::vector<TCmdCommand>{C::ccGetLoop, TCmdCommand::ccSetLoaded}));
    EXPECT_FALSE(mirror.GetDirty());
}

} // namespace prx_pers_manager_test
