// The playback mirrors (manager, banks, playbacks) under the real root
// proxy on the mirror kit's recording engine: the engine's messages are fed
// by hand and what the mirrors send is read back from the real GUI-to-engine
// queue.

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxPlaybackManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace prx_playback_mirror_test {

using R = TCmdRecepient;
using C = TCmdCommand;

// Builds both the messages fed to the mirrors and the ones expected from them. The path gives the
// bank and then the playback, and arguments left out stay a default CArg, so a request without
// arguments compares equal to one the mirror built that way.
CCmdItem Item(R recipient, C command, std::initializer_list<int> path = {}, const CArg& first = CArg(),
              const CArg& second = CArg()) {
    CCmdItem item = KitItem(recipient, command, path, first);
    item.SetArgument2(second);
    return item;
}

// Expected and sent items are compared as text, so a mismatch prints readable messages.
std::vector<std::string> Texts(const std::vector<CCmdItem>& items) {
    return ItemTexts(items);
}

// A count reply of the manager: type, then count.
CCmdItem Count(unsigned type, const CArg& count) {
    return Item(R::PlaybackManager, C::GetCount, {}, CArg(type), count);
}

// What a playback asks for on a full refresh, in order.
const std::vector<C> c_prx_playback_test_all = {
    C::ccGetBundle,
    C::GetLabel,
    C::GetState,
    C::ccGetIntensity,
    C::GetSpeed,
    C::GetAttack,
    C::ccGetFxRate,
    C::ccGetIndex,
    C::GetCount,
    C::ccGetFaderStart,
    C::ccGetBackground,
    C::ccGetFunctionPrimair,
    C::ccGetFunctionSecundair,
};

// The comparison heeds order, so a change in the order of the mirror's refresh requests has to be
// made in the list above as well.
std::vector<CCmdItem> AskAll(R recipient, int bank, int playback) {
    std::vector<CCmdItem> items;
    for (C command : c_prx_playback_test_all) {
        items.push_back(Item(recipient, command, {bank, playback}));
    }
    return items;
}

// Nothing answers in this fixture: the engine merely records what the mirrors send, and a mirrored
// value changes when a test feeds a reply. A setter therefore leaves the mirror as it was, and
// several setters in a row all start from the same state.
class PrxPlaybackMirror : public testing::Test {
protected:
    // What the other mirrors of the root ask on their own is not the test's.
    PrxPlaybackMirror() : m_root(&m_engine) { m_engine.TakeItems(); }

    CPrxPlaybackManager& Manager() const { return *m_root.GetPlaybackManager(); }
    // Items enter at the manager, which hands them to a bank or playback by recipient and path, so
    // the routing is tested along with the receiver.
    void Feed(const CCmdItem& item) { Manager().Receive(item); }
    // Taking empties the same record that Macros reads, so each take covers what was sent since
    // the last one of either kind. The flat list hides where one macro ends; tests that care about
    // that use Macros or OneMacro.
    std::vector<std::string> Sent() { return Texts(m_engine.TakeItems()); }
    std::vector<CCmdMacro> Macros() { return m_engine.TakeMacros(); }
    // The one macro sent since the last take: its items, then its undo items.
    std::pair<std::vector<std::string>, std::vector<std::string>> OneMacro() {
        const std::vector<CCmdMacro> macros = Macros();
        // An ASSERT cannot stand in a function that returns a value, so the wrong count is noted
        // here and the early return keeps macros[0] from being read on an empty list.
        EXPECT_EQ(macros.size(), 1u);
        if (macros.size() != 1) {
            return {};
        }
        return {Texts(ItemsOf(macros[0])), Texts(UndoItemsOf(macros[0]))};
    }
    // `count` banks of the type, labelled "<prefix>0", "<prefix>1", ...
    void Banks(TPlaybackType type, unsigned count, const std::string& prefix) {
        // The count goes first because it creates the banks; a label for a bank that is not there
        // yet would reach nobody.
        Feed(Count(type, CArg(count)));
        const R recipient = type == ptFader ? R::PlaybackBankFader : R::PlaybackBankButton;
        for (unsigned i = 0; i < count; ++i) {
            Feed(Item(recipient, C::GetLabel, {static_cast<int>(i)}, CArg(prefix + std::to_string(i))));
        }
        // New banks ask for their labels at once, and those requests would otherwise turn up in
        // the test's first take.
        m_engine.TakeItems();
    }
    // The engine's first report of a new show: one bank of each type.
    void OneBankEach() {
        // Each type has its own count reply, so one bank of each takes two messages.
        Feed(Count(ptFader, CArg(1u)));
        Feed(Count(ptButton, CArg(1u)));
        m_engine.TakeItems();
    }
    // Cuelist mirrors with these labels.
    void Cuelists(const std::vector<std::string>& labels) {
        CPrxCueManager& cues = *m_root.GetCueManager();
        // The cue mirrors are also created by their count, so the labels can be fed only after it.
        cues.Receive(Item(R::CueManager, C::GetCount, {}, CArg(static_cast<unsigned>(labels.size()))));
        for (size_t i = 0; i < labels.size(); ++i) {
            cues.Receive(Item(R::CueList, C::GetLabel, {static_cast<int>(i)}, CArg(labels[i])));
        }
        m_engine.TakeItems();
    }

    // The root sends requests while it is being built, so the recording engine has to be declared
    // before it.
    CRecordingEngine m_engine;
    CProxyLantara m_root;
    CRecordingObserver m_observer;
};

// ---------------------------------------------------------------------------
// Playbacks

// A bank of its own would stand for no engine bank: one added before the
// engine answered seemed lost, and its undo removed the wrong position.
TEST_F(PrxPlaybackMirror, AFreshManagerHoldsNoBankTillTheEngineReports) {
    m_observer.AddSubject(&Manager());
    for (TPlaybackType type : {ptFader, ptButton}) {
        // Looking into an empty list gives null for banks and playbacks and must not create
        // anything.
        EXPECT_EQ(Manager().GetCount(type), 0u);
        EXPECT_EQ(Manager().GetItem(type, 0), nullptr);
        EXPECT_EQ(Manager().GetItemPlayback(type, 0), nullptr);
    }
    // No playback exists, so not even bundle 0 is in use; with a fresh bank it would be, since new
    // playbacks have bundle 0.
    EXPECT_FALSE(Manager().IsBundleInUse(0));
    Manager().Add(ptFader);
    // The undo removes the position the new bank will take, which is the mirrored count before the
    // add, here 0.
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackManager, C::Add, {}, CArg(0u))}),
                                         Texts({Item(R::PlaybackManager, C::Remove, {0}, CArg(0u))})));
    // The engine's count brings the bank, and the screens hear of it.
    Feed(Count(ptFader, CArg(1u)));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_EQ(Manager().GetCount(ptFader), 1u);
    EXPECT_EQ(Manager().GetCount(ptButton), 0u);
}

TEST_F(PrxPlaybackMirror, FreshMirrorsShowTheirTypesDefaults) {
    OneBankEach();
    ASSERT_EQ(Manager().GetCount(ptFader), 1u);
    ASSERT_EQ(Manager().GetCount(ptButton), 1u);
    for (TPlaybackType type : {ptFader, ptButton}) {
        CPrxPlaybackBank* bank = Manager().GetItem(type, 0);
        ASSERT_NE(bank, nullptr);
        EXPECT_EQ(bank->GetType(), type);
        EXPECT_EQ(bank->GetRecepient(), type == ptFader ? R::PlaybackBankFader : R::PlaybackBankButton);
        ASSERT_EQ(bank->GetCount(), 8u);
        for (unsigned p = 0; p < 8; ++p) {
            CPrxPlayback* playback = bank->GetItem(p);
            EXPECT_EQ(playback->GetType(), type);
            EXPECT_EQ(playback->GetRecepient(), type == ptFader ? R::PlaybackFader : R::PlaybackButton);
            // This is the one default that depends on the type: a fader playback starts at 0 and a
            // button playback at full level.
            EXPECT_EQ(playback->GetIntensity(), type == ptFader ? 0.0f : 1.0f);
            EXPECT_EQ(playback->GetSpeed(), 0.5f);
            EXPECT_EQ(playback->GetAttack(), 0.5f);
            EXPECT_EQ(playback->GetState(), psUnknown);
            EXPECT_EQ(playback->GetStepIndex(), 0u);
            EXPECT_EQ(playback->GetStepCount(), 0u);
            EXPECT_EQ(playback->GetLabel(), "");
            EXPECT_EQ(playback->GetBundle(), 0u);
            EXPECT_EQ(playback->GetFunctionButtonPrimair(), pfFlash);
            EXPECT_EQ(playback->GetFunctionButtonSecundair(), pfGoPlus);
            EXPECT_EQ(playback->GetIndex(), static_cast<int>(p));
            EXPECT_EQ(playback->GetBank(), bank);
            EXPECT_EQ(bank->IndexOf(playback), static_cast<int>(p));
        }
        // A bank has places 0 to 7, and the first index past them gives null.
        EXPECT_EQ(bank->GetItem(8), nullptr);
    }
    // Creation asked for what was needed and OneBankEach has dropped it; reading the values must
    // not send more.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxPlaybackMirror, EachReportAsksForItsPropertyAndTheRestForAll) {
    struct SCase {
        unsigned code;
        std::vector<C> asks;
    };
    // Each row pairs a report's code with the requests it must cause. An empty list means that the
    // report is ignored, and a code without a request of its own falls back to the full refresh,
    // as 39 does, which stands for both function buttons.
    const std::vector<SCase> cases = {
        {3, {C::GetCount}},
        {7, {C::GetState}},
        {13, {C::GetSpeed}},
        {42, {C::ccGetIndex}},
        {66, {C::GetAttack}},
        {160, {C::ccGetFaderStart}},
        {164, {C::ccGetBundle}},
        {197, {C::ccGetBackground}},
        {284, {C::ccGetFxRate}},
        {503, {C::ccGetIntensity}},
        {1100, {C::GetLabel}},
        {4, {}},
        {6, {}},
        // The engine's step and cue-number codes: a chase's every step.
        {92, {C::ccGetIndex}},
        {266, {}},
        {0, c_prx_playback_test_all},
        {39, c_prx_playback_test_all},
    };
    OneBankEach();
    for (const SCase& c : cases) {
        Feed(KitReport(R::PlaybackButton, {0, 5}, c.code));
        std::vector<CCmdItem> expected;
        for (C command : c.asks) {
            expected.push_back(Item(R::PlaybackButton, command, {0, 5}));
        }
        const std::vector<CCmdMacro> macros = Macros();
        // All requests for one report travel in one macro, thirteen of them for a full refresh,
        // and an ignored report sends no macro at all, not an empty one.
        EXPECT_EQ(macros.size(), c.asks.empty() ? 0u : 1u) << c.code;
        std::vector<CCmdItem> items;
        for (const CCmdMacro& macro : macros) {
            // Requests are the mirror's own traffic. Were they undoable, the operator's undo would
            // step through them instead of through edits.
            EXPECT_FALSE(macro.GetUndoable());
            for (const CCmdItem& item : ItemsOf(macro)) {
                items.push_back(item);
            }
        }
        EXPECT_EQ(Texts(items), Texts(expected)) << c.code;
    }
    // Items for no playback of the bank, or for no bank, reach nobody.
    for (const CCmdItem& item :
         {KitReport(R::PlaybackFader, {0, 8}, ncAll), KitReport(R::PlaybackFader, {0, -1}, ncAll),
          KitReport(R::PlaybackFader, {0}, ncAll), KitReport(R::PlaybackFader, {1, 0}, ncAll),
          KitReport(R::PlaybackFader, {-1, 0}, ncAll), KitReport(R::PlaybackGlobal, {0, 0}, ncAll)}) {
        // In turn these are the first index past the bank, a negative one, a missing playback
        // index, a bank past the end, a negative bank and a type without a list.
        Feed(item);
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxPlaybackMirror, RepliesStoreAndTellOnlyChanges) {
    OneBankEach();
    CPrxPlayback* playback = Manager().GetItemPlayback(ptFader, 2);
    m_observer.AddSubject(playback);
    struct SCase {
        C command;
        CArg value;
        unsigned code;
    };
    // Each value differs from what a fresh fader playback holds, or the first feed would count as
    // no change. Speed starts at 0.5, for instance, so it is fed 0.25.
    const std::vector<SCase> cases = {
        {C::ccGetBundle, CArg(3u), 164},
        {C::GetLabel, CArg("Chase"), 1100},
        {C::GetState, CArg(psPlaying), 7},
        {C::ccGetIntensity, CArg(0.75f), 503},
        {C::GetSpeed, CArg(0.25f), 13},
        {C::GetAttack, CArg(0.125f), 66},
        {C::ccGetFxRate, CArg(0.5f), 284},
        {C::ccGetIndex, CArg(4u), 42},
        {C::GetCount, CArg(9u), 3},
        {C::ccGetFaderStart, CArg(true), 160},
        {C::ccGetBackground, CArg(true), 197},
        {C::ccGetFunctionPrimair, CArg(static_cast<unsigned>(pfSolo)), 39},
        {C::ccGetFunctionSecundair, CArg(static_cast<unsigned>(pfRelease)), 39},
    };
    for (const SCase& c : cases) {
        const CCmdItem reply = Item(R::PlaybackFader, c.command, {0, 2}, c.value);
        // The same reply is fed twice: the first time it must store and give exactly one code, the
        // second time it matches the stored value and must stay silent. Both function buttons tell
        // 39, so an observer cannot see from the code which of them changed.
        EXPECT_EQ(KitFeed(Manager(), m_observer, {reply}), std::vector<unsigned>{c.code})
            << static_cast<int>(c.command);
        EXPECT_TRUE(KitFeed(Manager(), m_observer, {reply}).empty()) << static_cast<int>(c.command);
    }
    EXPECT_EQ(playback->GetBundle(), 3u);
    EXPECT_EQ(playback->GetLabel(), "Chase");
    EXPECT_EQ(playback->GetState(), psPlaying);
    EXPECT_EQ(playback->GetIntensity(), 0.75f);
    EXPECT_EQ(playback->GetSpeed(), 0.25f);
    EXPECT_EQ(playback->GetAttack(), 0.125f);
    EXPECT_EQ(playback->GetFxRate(), 0.5f);
    EXPECT_EQ(playback->GetStepIndex(), 4u);
    EXPECT_EQ(playback->GetStepCount(), 9u);
    EXPECT_TRUE(playback->GetFaderStart());
    EXPECT_TRUE(playback->GetBackground());
    EXPECT_EQ(playback->GetFunctionButtonPrimair(), pfSolo);
    EXPECT_EQ(playback->GetFunctionButtonSecundair(), pfRelease);
    // A reply of another type is read as the property's type, which gives
    // that type's empty value, and compared like any other.
    EXPECT_EQ(KitFeed(Manager(), m_observer, {Item(R::PlaybackFader, C::ccGetIndex, {0, 2}, CArg(4.0f))}),
              std::vector<unsigned>{42});
    // The float read as an unsigned gives 0, which differs from the stored 4, so 42 was told. The
    // text "4" fed next also reads as 0, now equal to the stored value, so it tells nothing.
    EXPECT_EQ(playback->GetStepIndex(), 0u);
    EXPECT_TRUE(KitFeed(Manager(), m_observer, {Item(R::PlaybackFader, C::ccGetIndex, {0, 2}, CArg("4"))}).empty());
    EXPECT_EQ(KitFeed(Manager(), m_observer, {Item(R::PlaybackFader, C::ccGetIntensity, {0, 2}, CArg(1u))}),
              std::vector<unsigned>{503});
    // The type decides and not the number: an unsigned 1 read as a float gives 0, so the stored
    // 0.75 falls to 0 and does not rise to 1.
    EXPECT_EQ(playback->GetIntensity(), 0.0f);
    EXPECT_EQ(KitFeed(Manager(), m_observer, {Item(R::PlaybackFader, C::GetLabel, {0, 2}, CArg(7u))}),
              std::vector<unsigned>{1100});
    // A number read as text gives the empty string, which replaces the label. A bank's label
    // behaves otherwise and is kept.
    EXPECT_EQ(playback->GetLabel(), "");
    // Other commands, the digest included, change nothing and ask nothing.
    EXPECT_TRUE(KitFeed(Manager(), m_observer,
                        {Item(R::PlaybackFader, C::ccDigest, {0, 2}, CArg(CDigest())),
                         Item(R::PlaybackFader, C::SetLabel, {0, 2}, CArg("X"))})
                    .empty());
    // Neither storing a reply nor passing over a foreign command may send anything.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxPlaybackMirror, SettersSendOnlyChangesAndUndoToTheMirroredValue) {
    Banks(ptButton, 2, "B");
    // Bank 1 and playback 3 are different numbers, so swapped indices in a path would show.
    CPrxPlayback* playback = Manager().GetItem(ptButton, 1)->GetItem(3);
    const std::initializer_list<int> path = {1, 3};
    // Each setter with the mirrored value sends nothing.
    playback->SetBundle(0);
    playback->SetFaderStart(false);
    playback->SetBackground(false);
    playback->SetFunctionButtonPrimair(pfFlash);
    playback->SetFunctionButtonSecundair(pfGoPlus);
    EXPECT_TRUE(Macros().empty());
    struct SCase {
        std::function<void()> set;
        CCmdItem item;
        CCmdItem undo;
    };
    // The function buttons travel as unsigned numbers: pfRelease goes out as 4 and its undo brings
    // back pfFlash as 0, while pfNone goes out as 5 and its undo brings back pfGoPlus as 2.
    const std::vector<SCase> cases = {
        {[&] { playback->SetBundle(2); }, Item(R::PlaybackButton, C::ccSetBundle, path, CArg(2u)),
         Item(R::PlaybackButton, C::ccSetBundle, path, CArg(0u))},
        {[&] { playback->SetFaderStart(true); }, Item(R::PlaybackButton, C::ccSetFaderStart, path, CArg(true)),
         Item(R::PlaybackButton, C::ccSetFaderStart, path, CArg(false))},
        {[&] { playback->SetBackground(true); }, Item(R::PlaybackButton, C::ccSetBackground, path, CArg(true)),
         Item(R::PlaybackButton, C::ccSetBackground, path, CArg(false))},
        {[&] { playback->SetFunctionButtonPrimair(pfRelease); },
         Item(R::PlaybackButton, C::ccSetFunctionPrimair, path, CArg(4u)),
         Item(R::PlaybackButton, C::ccSetFunctionPrimair, path, CArg(0u))},
        {[&] { playback->SetFunctionButtonSecundair(pfNone); },
         Item(R::PlaybackButton, C::ccSetFunctionSecundair, path, CArg(5u)),
         Item(R::PlaybackButton, C::ccSetFunctionSecundair, path, CArg(2u))},
    };
    // No reply is fed between the cases, so each undo holds the default and the cases do not
    // depend on each other. Each setter sends a macro of its own and so makes an undo step of its
    // own.
    for (const SCase& c : cases) {
        c.set();
        const auto [items, undos] = OneMacro();
        EXPECT_EQ(items, Texts({c.item}));
        EXPECT_EQ(undos, Texts({c.undo}));
    }
    // The mirror shows the new value only once the engine replies.
    EXPECT_EQ(playback->GetBundle(), 0u);
    // The edits have to be known to the root as well, since it is the root that the operator's
    // undo goes through.
    EXPECT_TRUE(m_root.CanUndo());
}

TEST_F(PrxPlaybackMirror, AssignAndClearUndoToTheCurrentCuelist) {
    OneBankEach();
    Cuelists({"Chase", "Intro"});
    CPrxPlayback* playback = Manager().GetItemPlayback(ptFader, 4);
    const std::initializer_list<int> path = {0, 4};
    // An empty label names no cuelist, so there is none to return and the label does not count as
    // valid.
    EXPECT_EQ(playback->GetCuelist(), nullptr);
    EXPECT_FALSE(playback->GetValidLabel());
    Feed(Item(R::PlaybackFader, C::GetLabel, path, CArg("chASE")));
    // The cuelist is found by comparing labels without regard to case, so "chASE" leads to the
    // mirror labelled "Chase".
    EXPECT_EQ(playback->GetCuelist(), m_root.GetCueManager()->GetItem(0u));
    EXPECT_TRUE(playback->GetValidLabel());
    Feed(Item(R::PlaybackFader, C::GetLabel, path, CArg("Gone")));
    // The playback keeps a label that no cuelist bears; it then has no cuelist and the label
    // counts as invalid.
    EXPECT_EQ(playback->GetCuelist(), nullptr);
    EXPECT_FALSE(playback->GetValidLabel());
    Feed(Item(R::PlaybackFader, C::GetLabel, path, CArg("Chase")));

    // This one item is the message expected from the first assignment and the undo expected from
    // all four edits, because the mirrored label stays "Chase" as long as no reply is fed.
    const CCmdItem again = Item(R::PlaybackFader, C::ccAssign, path, CArg("Chase"));
    // The current label is sent all the same.
    playback->Assign(std::string("Chase"));
    // Assign does not compare first, unlike the setters tested above: assigning the label it
    // already has still sends a macro.
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({again}), Texts({again})));
    playback->Assign(m_root.GetCueManager()->GetItem(1u));
    EXPECT_EQ(OneMacro(),
              std::make_pair(Texts({Item(R::PlaybackFader, C::ccAssign, path, CArg("Intro"))}), Texts({again})));
    // Passing no cuelist sends the empty label, so it unassigns through the same command. Clear
    // has a command of its own, yet its undo is an assignment too.
    playback->Assign(nullptr);
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackFader, C::ccAssign, path, CArg(""))}), Texts({again})));
    playback->Clear();
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackFader, C::Clear, path)}), Texts({again})));
}

// ---------------------------------------------------------------------------
// Banks

TEST_F(PrxPlaybackMirror, BankLabelsAndBundles) {
    OneBankEach();
    CPrxPlaybackBank* bank = Manager().GetItem(ptFader, 0);
    m_observer.AddSubject(bank);
    // Reports ask for the label, but 4 and 6.
    Feed(KitReport(R::PlaybackBankFader, {0}, ncAll));
    Feed(KitReport(R::PlaybackBankFader, {0}, ncModified));
    Feed(KitReport(R::PlaybackBankFader, {0}, ncRelease));
    Feed(KitReport(R::PlaybackBankFader, {0}, ncLabel));
    // Four reports lead to two requests, from ncAll and ncLabel. ncModified and ncRelease ask for
    // nothing.
    EXPECT_EQ(Sent(),
              Texts({Item(R::PlaybackBankFader, C::GetLabel, {0}), Item(R::PlaybackBankFader, C::GetLabel, {0})}));
    EXPECT_EQ(KitFeed(Manager(), m_observer, {Item(R::PlaybackBankFader, C::GetLabel, {0}, CArg("Front"))}),
              std::vector<unsigned>{ncLabel});
    EXPECT_TRUE(KitFeed(Manager(), m_observer, {Item(R::PlaybackBankFader, C::GetLabel, {0}, CArg("Front"))}).empty());
    EXPECT_EQ(bank->GetLabel(), "Front");
    // A label of another kind is counted and stores nothing.
    EXPECT_TRUE(KitFeed(Manager(), m_observer, {Item(R::PlaybackBankFader, C::GetLabel, {0}, CArg(7u))}).empty());
    // Here a reply of the wrong type must not touch the value, where a playback's label would have
    // become empty; the bank notes it in its counter instead.
    EXPECT_EQ(bank->GetLabel(), "Front");
    EXPECT_EQ(bank->GetCounters().wrong_kind, 1u);

    // The label is compared with the mirrored one, so setting it again sends nothing and leaves no
    // empty undo step.
    bank->SetLabel("Front");
    EXPECT_TRUE(Macros().empty());
    bank->SetLabel("Back");
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackBankFader, C::SetLabel, {0}, CArg("Back"))}),
                                         Texts({Item(R::PlaybackBankFader, C::SetLabel, {0}, CArg("Front"))})));

    // Bundle 0 is in use while any playback has none.
    EXPECT_TRUE(bank->IsBundleInUse(0));
    EXPECT_FALSE(bank->IsBundleInUse(3));
    // Playback 5 gets bundle 3 and the other seven get bundle 1. That leaves no playback of this
    // bank on bundle 0, so the answers for 0 and 3 both turn round.
    for (int p = 0; p < 8; ++p) {
        Feed(Item(R::PlaybackFader, C::ccGetBundle, {0, p}, CArg(p == 5 ? 3u : 1u)));
    }
    EXPECT_FALSE(bank->IsBundleInUse(0));
    EXPECT_TRUE(bank->IsBundleInUse(3));
    // The manager searches the banks of both types, so one playback in any of them is enough.
    EXPECT_TRUE(Manager().IsBundleInUse(3));
    // The button bank still has playbacks without a bundle.
    EXPECT_TRUE(Manager().IsBundleInUse(0));
    EXPECT_FALSE(Manager().IsBundleInUse(2));
}

TEST_F(PrxPlaybackMirror, BankClearsItsPlaybacksEachWithItsUndo) {
    Banks(ptButton, 2, "B");
    CPrxPlaybackBank* bank = Manager().GetItem(ptButton, 1);
    Feed(Item(R::PlaybackButton, C::GetLabel, {1, 6}, CArg("Six")));
    // An explicit empty list clears nothing, while the call without an argument further down
    // clears the whole bank.
    bank->Clear({});
    EXPECT_TRUE(Macros().empty());
    // The middle playback belongs to bank 0 and is skipped. The other two keep the order given, 6
    // before 2, and share one macro, so a single undo assigns both again.
    bank->Clear({bank->GetItem(6), Manager().GetItem(ptButton, 0)->GetItem(0), bank->GetItem(2)});
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackButton, C::Clear, {1, 6}),
                                                Item(R::PlaybackButton, C::Clear, {1, 2})}),
                                         Texts({Item(R::PlaybackButton, C::ccAssign, {1, 6}, CArg("Six")),
                                                Item(R::PlaybackButton, C::ccAssign, {1, 2}, CArg(""))})));
    bank->Clear();
    const auto [items, undos] = OneMacro();
    // Eight clears and eight undo items: a playback without a label gets its undo too, an
    // assignment of the empty label.
    ASSERT_EQ(items.size(), 8u);
    ASSERT_EQ(undos.size(), 8u);
    EXPECT_EQ(items[7], ItemText(Item(R::PlaybackButton, C::Clear, {1, 7})));
}

// ---------------------------------------------------------------------------
// Manager

TEST_F(PrxPlaybackMirror, ManagerFindsBanksAndPlaybacksByType) {
    OneBankEach();
    // The index runs on through the banks, eight playbacks to each: 9 is playback 1 of bank 1, so
    // it gives null while there is a single bank and is found once a second one exists.
    EXPECT_EQ(Manager().GetItemPlayback(ptFader, 9), nullptr);
    EXPECT_EQ(Manager().GetItemPlayback(ptFader, 7), Manager().GetItem(ptFader, 0)->GetItem(7));
    Banks(ptFader, 2, "F");
    EXPECT_EQ(Manager().GetItemPlayback(ptFader, 9), Manager().GetItem(ptFader, 1)->GetItem(1));
    // Two banks hold the indices 0 to 15, so 16 is the first past the end.
    EXPECT_EQ(Manager().GetItemPlayback(ptFader, 16), nullptr);
    // The second fader bank must not lengthen the buttons' range, as each type counts its own
    // banks.
    EXPECT_EQ(Manager().GetItemPlayback(ptButton, 9), nullptr);
    CPrxPlaybackBank* second = Manager().GetItem(ptFader, 1);
    EXPECT_EQ(Manager().IndexOf(ptFader, second), 1);
    EXPECT_EQ(second->GetIndex(), 1);
    // A bank is looked for only in the list of the type given, so the right bank under the wrong
    // type is not found.
    EXPECT_EQ(Manager().IndexOf(ptButton, second), -1);
    // Types that have no list here.
    EXPECT_EQ(Manager().GetCount(ptGlobal), 0u);
    EXPECT_EQ(Manager().GetItem(ptGlobal, 0), nullptr);
    EXPECT_EQ(Manager().GetItemPlayback(ptGlobal, 0), nullptr);
    EXPECT_EQ(Manager().IndexOf(ptGlobal, second), -1);
    // A type outside the enum has to be turned down before it can serve as an index to a list.
    EXPECT_EQ(Manager().GetItem(static_cast<TPlaybackType>(-1), 0), nullptr);
    EXPECT_EQ(Manager().GetItem(ptFader, 2), nullptr);

    // A list made for two takes both fader banks and leaves the button bank out, while one without
    // a limit takes all three. The faders must therefore be offered first.
    CSubjectList<CPrxPlaybackBank> list(2);
    Manager().SubjectListBuild(&m_observer, &list);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_TRUE(list.IsListed(Manager().GetItem(ptFader, 0)));
    EXPECT_TRUE(list.IsListed(second));
    CSubjectList<CPrxPlaybackBank> all;
    Manager().SubjectListBuild(&m_observer, &all);
    EXPECT_TRUE(all.IsListed(Manager().GetItem(ptButton, 0)));
    EXPECT_EQ(all.GetCount(), 3u);
    // None of these lookups may cause a request, not even those that find nothing.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxPlaybackMirror, ManagerReportsAskForBothCounts) {
    // The argument names the type whose count is wanted, 0 for the faders and 1 for the buttons. A
    // report for the manager does not say which list changed, so both are asked, in this order.
    const CCmdItem faders = Item(R::PlaybackManager, C::GetCount, {}, CArg(0u));
    const CCmdItem buttons = Item(R::PlaybackManager, C::GetCount, {}, CArg(1u));
    for (unsigned code : {0u, 3u, 113u, 1100u}) {
        Feed(KitReport(R::PlaybackManager, {}, code));
        EXPECT_EQ(Sent(), Texts({faders, buttons})) << code;
    }
    for (unsigned code : {4u, 6u}) {
        Feed(KitReport(R::PlaybackManager, {}, code));
        EXPECT_TRUE(Sent().empty()) << code;
    }
    // A digest, and an item for a recipient that is no playback or playback bank, must pass
    // without a request.
    Feed(Item(R::PlaybackManager, C::ccDigest, {}, CArg(CDigest())));
    Feed(Item(R::DashboardBankFader, C::GetLabel, {0}, CArg("X")));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxPlaybackMirror, CountRepliesAppendAtTheEndAndDeleteFromTheFront) {
    m_observer.AddSubject(&Manager());
    Feed(Count(1, CArg(3u)));
    // Three new banks give one list notice and not three, so observers rebuild once per reply.
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_EQ(Manager().GetCount(ptButton), 3u);
    // Each new bank asks for its label at its own position; its playbacks ask for nothing yet.
    EXPECT_EQ(Sent(),
              Texts({Item(R::PlaybackBankButton, C::GetLabel, {0}), Item(R::PlaybackBankButton, C::GetLabel, {1}),
                     Item(R::PlaybackBankButton, C::GetLabel, {2})}));

    // Shrinking: the first two go, each telling 6; the third moves to the
    // front, asks for its label, and its playbacks ask for everything.
    CPrxPlaybackBank* first = Manager().GetItem(ptButton, 0);
    // The pointers are taken before the list shrinks. The first two banks are gone after the next
    // count, so only the third may be used from then on.
    CPrxPlaybackBank* third = Manager().GetItem(ptButton, 2);
    CRecordingObserver going;
    going.AddSubject(first);
    going.AddSubject(Manager().GetItem(ptButton, 1));
    Feed(Count(1, CArg(1u)));
    EXPECT_EQ(going.Codes(), (std::vector<unsigned>{ncRelease, ncRelease}));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    ASSERT_EQ(Manager().GetCount(ptButton), 1u);
    // The surviving bank is the same object at a new position, so pointers to it stay good
    // although its index went from 2 to 0.
    EXPECT_EQ(Manager().GetItem(ptButton, 0), third);
    // The bank now stands for position 0, so what it mirrors must be fetched again under the new
    // path: one label and thirteen values for each of eight playbacks, 1 + 8 * 13 = 105 requests
    // in all.
    std::vector<CCmdItem> expected = {Item(R::PlaybackBankButton, C::GetLabel, {0})};
    for (int p = 0; p < 8; ++p) {
        const std::vector<CCmdItem> all = AskAll(R::PlaybackButton, 0, p);
        expected.insert(expected.end(), all.begin(), all.end());
    }
    EXPECT_EQ(Sent(), Texts(expected));

    // An equal count refreshes the labels and tells nothing.
    Feed(Count(1, CArg(1u)));
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    // The label is asked again even so, because an equal count does not tell whether the banks
    // behind it are still the same ones.
    EXPECT_EQ(Sent(), Texts({Item(R::PlaybackBankButton, C::GetLabel, {0})}));
    // Any type but 0 is the buttons'; a negative count reads as 0; the fader
    // list, never reported, is left empty.
    Feed(Count(7, CArg(2u)));
    EXPECT_EQ(Manager().GetCount(ptButton), 2u);
    Feed(Count(1, CArg(-3.0f)));
    EXPECT_EQ(Manager().GetCount(ptButton), 0u);
    EXPECT_EQ(Manager().GetCount(ptFader), 0u);
    Feed(Count(0, CArg(2u)));
    EXPECT_EQ(Manager().GetCount(ptFader), 2u);
}

TEST_F(PrxPlaybackMirror, AddMoveAndTheirUndos) {
    Banks(ptFader, 4, "F");
    Banks(ptButton, 1, "B");
    // The undo takes the mirrored count as the position of the new bank: one button bank gives 1,
    // and four fader banks give 4 below.
    Manager().Add(ptButton);
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackManager, C::Add, {}, CArg(1u))}),
                                         Texts({Item(R::PlaybackManager, C::Remove, {1}, CArg(1u))})));
    Manager().Add(ptFader);
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackManager, C::Add, {}, CArg(0u))}),
                                         Texts({Item(R::PlaybackManager, C::Remove, {4}, CArg(0u))})));
    Manager().Add(ptGlobal);
    // A type without a list is dropped before anything is sent.
    EXPECT_TRUE(Macros().empty());

    CPrxPlaybackBank* bank = Manager().GetItem(ptFader, 2);
    // A move carries the bank's position in the path, then its type and the offset as a float. The
    // undo starts from the landing place: 2 - 1 = 1, and from there one forward.
    Manager().Move(bank, -1);
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackManager, C::Move, {2}, CArg(0u), CArg(-1.0f))}),
                                         Texts({Item(R::PlaybackManager, C::Move, {1}, CArg(0u), CArg(1.0f))})));
    // The engine stops at the end: the undo starts where it stopped.
    Manager().Move(bank, 5);
    // With four banks the move from 2 by 5 ends at 3, so the undo goes from 3 by -1 back to 2. An
    // undo built from 2 + 5 = 7 would name a bank that does not exist.
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackManager, C::Move, {2}, CArg(0u), CArg(5.0f))}),
                                         Texts({Item(R::PlaybackManager, C::Move, {3}, CArg(0u), CArg(-1.0f))})));
    // Moves that go nowhere, and null banks, send nothing.
    Manager().Move(bank, 0);
    // The first bank cannot go further forward, so the move would leave it where it is. The offset
    // of 600 is not sent at all, whereas 5 above was sent whole and cut only in the undo.
    Manager().Move(Manager().GetItem(ptFader, 0), -1);
    Manager().Move(bank, 600);
    Manager().Move(nullptr, 1);
    EXPECT_TRUE(Macros().empty());
}

TEST_F(PrxPlaybackMirror, RemoveGoesHighestFirstAndComesBackLowestFirst) {
    Banks(ptFader, 5, "F");
    CPrxPlaybackBank* b1 = Manager().GetItem(ptFader, 1);
    CPrxPlaybackBank* b2 = Manager().GetItem(ptFader, 2);
    CPrxPlaybackBank* b4 = Manager().GetItem(ptFader, 4);
    // The list is unsorted, holds a null and names b4 twice; the null is dropped and b4 is removed
    // once, as a second removal of position 4 would be a different request.
    Manager().Remove({b1, nullptr, b4, b2, b4});
    const auto f = [](int index, const char* label) {
        return Item(R::PlaybackBankFader, C::SetLabel, {index}, CArg(label));
    };
    // Removing 4, 2, 1 keeps each position true, since a removal shifts only the banks behind it.
    // The undo runs the other way: F0 F3 is left, adding at 1 gives F0 F1 F3, at 2 gives F0 F1 F2
    // F3, and at 4 puts F4 at the end. Each label follows its own add, while the position is
    // right.
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackManager, C::Remove, {4}, CArg(0u)),
                                                Item(R::PlaybackManager, C::Remove, {2}, CArg(0u)),
                                                Item(R::PlaybackManager, C::Remove, {1}, CArg(0u))}),
                                         Texts({Item(R::PlaybackManager, C::Add, {1}, CArg(0u)), f(1, "F1"),
                                                Item(R::PlaybackManager, C::Add, {2}, CArg(0u)), f(2, "F2"),
                                                Item(R::PlaybackManager, C::Add, {4}, CArg(0u)), f(4, "F4")})));
    // The engine appends a bank added at 0: labelled at the end, then moved
    // to the front.
    Manager().Remove({Manager().GetItem(ptFader, 0), Manager().GetItem(ptFader, 3)});
    // F1 F2 F4 are left, so the bank added at 0 lands at position 3, gets the label F0 there and
    // moves by -3 to the front. Only then is the list F0 F1 F2 F4, in which position 3 is the
    // right place for F3.
    EXPECT_EQ(OneMacro(), std::make_pair(Texts({Item(R::PlaybackManager, C::Remove, {3}, CArg(0u)),
                                                Item(R::PlaybackManager, C::Remove, {0}, CArg(0u))}),
                                         Texts({Item(R::PlaybackManager, C::Add, {0}, CArg(0u)), f(3, "F0"),
                                                Item(R::PlaybackManager, C::Move, {3}, CArg(0u), CArg(-3.0f)),
                                                Item(R::PlaybackManager, C::Add, {3}, CArg(0u)), f(3, "F3")})));
    // A list that is empty, or is empty once its nulls are dropped, sends no macro.
    Manager().Remove({});
    Manager().Remove({nullptr});
    EXPECT_TRUE(Macros().empty());
}

TEST_F(PrxPlaybackMirror, ClearingBanksClearsEveryPlaybackThenRestoresLabels) {
    Banks(ptFader, 2, "F");
    Banks(ptButton, 1, "B");
    Feed(Item(R::PlaybackFader, C::GetLabel, {1, 3}, CArg("Three")));
    // The vector is written out because Clear also takes a type, and the bare braces could stand
    // for either.
    Manager().Clear(std::vector<CPrxPlaybackBank*>{});
    Manager().Clear(std::vector<CPrxPlaybackBank*>{nullptr});
    EXPECT_TRUE(Macros().empty());

    // Given a type, Clear covers all banks of that type, here two banks and sixteen playbacks in
    // one macro.
    Manager().Clear(ptFader);
    std::vector<CCmdItem> items;
    std::vector<CCmdItem> undos;
    for (int b = 0; b < 2; ++b) {
        for (int p = 0; p < 8; ++p) {
            items.push_back(Item(R::PlaybackFader, C::Clear, {b, p}));
            undos.push_back(Item(R::PlaybackFader, C::ccAssign, {b, p}, CArg(b == 1 && p == 3 ? "Three" : "")));
        }
        // A bank's label comes after the assignments of its eight playbacks, so the undo has 18
        // items against 16 clears. The label is restored although no item here changes it
        // directly.
        undos.push_back(Item(R::PlaybackBankFader, C::SetLabel, {b}, CArg("F" + std::to_string(b))));
    }
    EXPECT_EQ(OneMacro(), std::make_pair(Texts(items), Texts(undos)));

    // Any type but the faders clears the buttons.
    Manager().Clear(ptGlobal);
    const auto [button_items, button_undos] = OneMacro();
    // There is one button bank, so eight clears go out, and the last undo item gives that bank its
    // label back.
    ASSERT_EQ(button_items.size(), 8u);
    EXPECT_EQ(button_items[0], ItemText(Item(R::PlaybackButton, C::Clear, {0, 0})));
    EXPECT_EQ(button_undos.back(), ItemText(Item(R::PlaybackBankButton, C::SetLabel, {0}, CArg("B0"))));
}

TEST_F(PrxPlaybackMirror, DeletionTellsTheManagersObserversFirst) {
    // The test needs a manager it can delete itself, so it makes a second one beside the root's
    // and feeds it directly.
    auto manager = std::make_unique<CPrxPlaybackManager>(&m_root);
    manager->Receive(Count(ptFader, CArg(1u)));
    manager->Receive(Count(ptButton, CArg(1u)));
    CRecordingObserver observer;
    observer.AddSubject(manager.get());
    observer.AddSubject(manager->GetItem(ptFader, 0));
    observer.AddSubject(manager->GetItem(ptButton, 0));
    observer.AddSubject(manager->GetItemPlayback(ptButton, 7));
    // The addresses are noted while the objects exist; after the reset they serve only for
    // comparison and must not be followed.
    const CSubject* fader = manager->GetItem(ptFader, 0);
    const CSubject* button = manager->GetItem(ptButton, 0);
    const CSubject* playback = manager->GetItemPlayback(ptButton, 7);
    const CSubject* self = manager.get();
    manager.reset();
    // Observers of the manager hear first, then those of the fader bank, the button bank and the
    // button playback. Each subject tells its release once, and a bank does so before its
    // playbacks.
    EXPECT_EQ(observer.notices,
              (std::vector<CRecordingObserver::SNotice>{
                  {self, ncRelease}, {fader, ncRelease}, {button, ncRelease}, {playback, ncRelease}}));
}

} // namespace prx_playback_mirror_test
