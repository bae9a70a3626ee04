// The engine-mirrored selections of cuelists, cues and playbacks against a
// real engine root run by hand: what each request sends and that the engine
// selects that very object, the list operations, the engine's reports and
// replies, stepping, and entries whose mirrors the engine's count replies
// delete.

#include "PrxSelectionTestSupport.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardPlayback.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/cue/PrxSelectionPlayback.h"

#include <functional>
#include <type_traits>

namespace prx_selection_mirrored_test {

using R = TCmdRecepient;
using C = TCmdCommand;

class PrxSelectionMirrored : public PrxSelectionShowTest {
protected:
    PrxSelectionMirrored() {
        m_observer.AddSubject(&SelCue());
        m_observer.AddSubject(&SelCuelist());
        m_observer.AddSubject(&SelPlayback());
    }

    CPrxSelectionCue& SelCue() const { return *m_root.GetSelectionCue(); }
    CPrxSelectionCuelist& SelCuelist() const { return *m_root.GetSelectionCuelist(); }
    CPrxSelectionPlayback& SelPlayback() const { return *m_root.GetSelectionPlayback(); }
    CSelectionCue& EngineCues() const { return *m_engine.GetSelectionCue(); }
    CSelectionPlayback& EnginePlaybacks() const { return *m_engine.GetSelectionPlayback(); }

    // The engine selection's list as the mirrors of its objects.
    std::vector<CPrxCue*> EngineCuesAsMirrors() const {
        std::vector<CPrxCue*> cues;
        for (const CCue* cue : EngineCues().GetList()) {
            cues.push_back(
                Cue(static_cast<unsigned>(cue->GetCuelist()->GetIndex()), static_cast<unsigned>(cue->GetIndex())));
        }
        return cues;
    }

    CRecordingObserver m_observer;
};

// Every single-object request names its object by the class's path, and
// the engine, handed that item, selects that very object.
TEST_F(PrxSelectionMirrored, AddressesSelectTheNamedObject) {
    struct SCase {
        const char* what;
        std::function<void()> request;
        std::string sent;
        std::function<bool()> selected;
    };
    CPrxCuelist* list_b = &List(1);
    CPrxCue* cue = Cue(0, 2);
    CPrxCue* other_cue = Cue(1, 1);
    CPrxPlayback* playback = Playback(ptFader, 1, 5);
    CPlayback* engine_playback = Playbacks().GetItem(ptFader, 1)->GetItem(5);
    CPlayback* engine_button = Playbacks().GetItem(ptButton, 0)->GetItem(2);
    const auto cues_selected = [this](std::vector<std::pair<unsigned, unsigned>> wanted) {
        std::vector<CCue*> cues;
        for (auto [l, c] : wanted) {
            cues.push_back(Cues().GetItem(l)->GetItemCue(c));
        }
        return EngineCues().GetList() == cues;
    };
    const std::vector<SCase> cases = {
        {"cuelist Set", [&] { SelCuelist().Set(list_b); }, Text(R::SelectionCuelist, C::Set, {1}),
         [&] { return m_engine.GetSelectionCuelist()->GetCuelists() == std::vector<CCuelist*>{Cues().GetItem(1)}; }},
        {"cuelist Toggle", [&] { SelCuelist().Toggle(list_b); }, Text(R::SelectionCuelist, C::Toggle, {1}),
         [&] { return m_engine.GetSelectionCuelist()->GetCuelists().empty(); }},
        {"cuelist Add", [&] { SelCuelist().Add(list_b); }, Text(R::SelectionCuelist, C::Add, {1}),
         [&] { return m_engine.GetSelectionCuelist()->GetCuelists() == std::vector<CCuelist*>{Cues().GetItem(1)}; }},
        {"cuelist Remove", [&] { SelCuelist().Remove(list_b); }, Text(R::SelectionCuelist, C::Remove, {1}),
         [&] { return m_engine.GetSelectionCuelist()->GetCuelists().empty(); }},
        {"cue Set", [&] { SelCue().Set(cue); }, Text(R::SelectionCue, C::Set, {0, 2}),
         [&] {
             return cues_selected({{0, 2}});
         }},
        {"cue Toggle", [&] { SelCue().Toggle(other_cue); }, Text(R::SelectionCue, C::Toggle, {1, 1}),
         [&] {
             return cues_selected({{0, 2}, {1, 1}});
         }},
        {"cue Remove", [&] { SelCue().Remove(cue); }, Text(R::SelectionCue, C::Remove, {0, 2}),
         [&] {
             return cues_selected({{1, 1}});
         }},
        {"cue Add", [&] { SelCue().Add(cue); }, Text(R::SelectionCue, C::Add, {0, 2}),
         [&] {
             return cues_selected({{1, 1}, {0, 2}});
         }},
        {"playback Set", [&] { SelPlayback().Set(playback); }, Text(R::SelectionPlayback, C::Set, {ptFader, 1, 5}),
         [&] { return EnginePlaybacks().GetCount() == 1 && EnginePlaybacks().GetItem(0) == engine_playback; }},
        {"playback Remove", [&] { SelPlayback().Remove(playback); },
         Text(R::SelectionPlayback, C::Remove, {ptFader, 13}), [&] { return EnginePlaybacks().GetCount() == 0; }},
        {"playback Add", [&] { SelPlayback().Add(Playback(ptButton, 0, 2)); },
         Text(R::SelectionPlayback, C::Add, {ptButton, 2}),
         [&] { return EnginePlaybacks().GetCount() == 1 && EnginePlaybacks().GetItem(0) == engine_button; }},
        {"playback Toggle", [&] { SelPlayback().Toggle(playback); },
         Text(R::SelectionPlayback, C::Toggle, {ptFader, 13}),
         [&] { return EnginePlaybacks().GetCount() == 2 && EnginePlaybacks().GetItem(1) == engine_playback; }},
    };
    for (const SCase& c : cases) {
        c.request();
        EXPECT_EQ(Sent(), std::vector<std::string>{c.sent}) << c.what;
        c.request();
        HandOver();
        EXPECT_TRUE(c.selected()) << c.what;
        Settle();
    }
    EXPECT_FALSE(m_root.CanUndo());
}

// Vector forms: one element is a lone Set, none a lone Clear, several a
// Clear and an Add each; nulls are skipped and a lone null sends nothing.
// The cue selection's own Set clears only while it holds entries.
TEST_F(PrxSelectionMirrored, ListRequests) {
    CPrxCuelist* a = &List(0);
    CPrxCuelist* b = &List(1);
    SelCuelist().Set(std::vector<CPrxCuelist*>{b});
    EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionCuelist, C::Set, {1})});
    SelCuelist().Set(std::vector<CPrxCuelist*>{});
    EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionCuelist, C::Clear)});
    SelCuelist().Set(std::vector<CPrxCuelist*>{a, nullptr, b});
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{Text(R::SelectionCuelist, C::Clear), Text(R::SelectionCuelist, C::Add, {0}),
                                        Text(R::SelectionCuelist, C::Add, {1})}));
    SelCuelist().Set(std::vector<CPrxCuelist*>{nullptr});
    SelCuelist().Set(static_cast<const CPrxCuelist*>(nullptr));
    SelCuelist().Add(std::vector<CPrxCuelist*>{nullptr});
    SelCuelist().Toggle(std::vector<CPrxCuelist*>{});
    SelCuelist().Remove(nullptr);
    EXPECT_TRUE(Sent().empty());
    SelCuelist().Toggle(std::vector<CPrxCuelist*>{b, nullptr, a});
    EXPECT_EQ(Sent(), (std::vector<std::string>{Text(R::SelectionCuelist, C::Toggle, {1}),
                                                Text(R::SelectionCuelist, C::Toggle, {0})}));
    SelPlayback().Set(std::vector<CPrxPlayback*>{Playback(ptFader, 0, 1), Playback(ptFader, 1, 0)});
    EXPECT_EQ(Sent(), (std::vector<std::string>{Text(R::SelectionPlayback, C::Clear),
                                                Text(R::SelectionPlayback, C::Add, {ptFader, 1}),
                                                Text(R::SelectionPlayback, C::Add, {ptFader, 8})}));

    // The cue selection: nothing at all while empty, Clear first once not.
    SelCue().Set(std::vector<CPrxCue*>{});
    SelCue().All(&List(2));
    SelCue().All(nullptr);
    EXPECT_TRUE(Sent().empty());
    SelCue().Set(std::vector<CPrxCue*>{Cue(0, 3)});
    EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionCue, C::Add, {0, 3})});
    SelCue().All(&List(1));
    Settle();
    ASSERT_EQ(SelCue().GetCount(), 2u);
    SelCue().All(&List(2));
    EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionCue, C::Clear)});
    SelCue().All(&List(1));
    EXPECT_EQ(Sent(), (std::vector<std::string>{Text(R::SelectionCue, C::Clear), Text(R::SelectionCue, C::Add, {1, 0}),
                                                Text(R::SelectionCue, C::Add, {1, 1})}));
    EXPECT_FALSE(m_root.CanUndo());
}

// Clear empties the mirror at once and tells 3 before the engine answers;
// on an empty mirror it only sends. The template's Next and Previous leave
// the choice to the engine.
TEST_F(PrxSelectionMirrored, ClearNextAndPrevious) {
    SelCuelist().Set(std::vector<CPrxCuelist*>{&List(0), &List(1)});
    Settle();
    ASSERT_EQ(SelCuelist().GetCount(), 2u);
    m_observer.TakeCodes();
    SelCuelist().Clear();
    EXPECT_EQ(SelCuelist().GetCount(), 0u);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionCuelist, C::Clear)});
    SelCuelist().Clear();
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionCuelist, C::Clear)});
    SelCuelist().Next();
    SelCuelist().Previous();
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{Text(R::SelectionCuelist, C::Next), Text(R::SelectionCuelist, C::Previous)}));
}

// Codes 0 and 3 ask for the count; a new count resizes with nulls, tells 3
// and asks every position; an equal one tells nothing but asks again; each
// reply that resolves tells 0; replies outside the list or naming what the
// mirror lacks change nothing.
TEST_F(PrxSelectionMirrored, EngineReportsAndReplies) {
    CPrxSelectionCue& sel = SelCue();
    const auto feed = [&](std::initializer_list<CCmdItem> items) { return KitFeed(sel, m_observer, items); };
    for (unsigned code : {0u, 3u}) {
        EXPECT_TRUE(feed({KitReport(R::SelectionCue, {}, code)}).empty());
        EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionCue, C::GetCount)}) << code;
    }
    for (unsigned code : {4u, 6u, 1100u}) {
        feed({KitReport(R::SelectionCue, {}, code)});
        EXPECT_TRUE(Sent().empty()) << code;
    }
    const std::vector<std::string> asked = {Text(R::SelectionCue, C::ccGetIndex, {0}),
                                            Text(R::SelectionCue, C::ccGetIndex, {1}),
                                            Text(R::SelectionCue, C::ccGetIndex, {2})};
    EXPECT_EQ(feed({KitItem(R::SelectionCue, C::GetCount, {}, CArg(3u))}), std::vector<unsigned>{ncList});
    EXPECT_EQ(sel.GetList(), (std::vector<CPrxCue*>{nullptr, nullptr, nullptr}));
    EXPECT_EQ(Sent(), asked);
    EXPECT_EQ(
        feed({KitItem(R::SelectionCue, C::ccGetIndex, {0, 0, 1}), KitItem(R::SelectionCue, C::ccGetIndex, {2, 1, 0}),
              KitItem(R::SelectionCue, C::ccGetIndex, {2, 1, 0})}),
        (std::vector<unsigned>{ncAll, ncAll}));
    EXPECT_EQ(sel.GetList(), (std::vector<CPrxCue*>{Cue(0, 1), nullptr, Cue(1, 0)}));
    // Outside the list, a cuelist or cue the mirror lacks, a short path.
    EXPECT_TRUE(
        feed({KitItem(R::SelectionCue, C::ccGetIndex, {3, 0, 0}), KitItem(R::SelectionCue, C::ccGetIndex, {-1, 0, 0}),
              KitItem(R::SelectionCue, C::ccGetIndex, {0, 9, 0}), KitItem(R::SelectionCue, C::ccGetIndex, {2, 0, 9}),
              KitItem(R::SelectionCue, C::ccGetIndex, {2, 1})})
            .empty());
    EXPECT_EQ(sel.GetList(), (std::vector<CPrxCue*>{Cue(0, 1), nullptr, Cue(1, 0)}));
    EXPECT_TRUE(feed({KitItem(R::SelectionCue, C::GetCount, {}, CArg(3u))}).empty());
    EXPECT_EQ(Sent(), asked);
    EXPECT_EQ(feed({KitItem(R::SelectionCue, C::GetCount, {}, CArg(1u))}), std::vector<unsigned>{ncList});
    EXPECT_EQ(sel.GetList(), std::vector<CPrxCue*>{Cue(0, 1)});
    // A count of the wrong type, and one no selection holds, are dropped.
    feed({KitItem(R::SelectionCue, C::GetCount, {}, CArg(2.0f)),
          KitItem(R::SelectionCue, C::GetCount, {}, CArg(CPrxSelectionCue::c_count_limit + 1))});
    EXPECT_EQ(sel.GetCount(), 1u);
    Sent();

    // The cuelist selection: a cuelist the manager mirror does not hold yet
    // leaves the entry as it was.
    KitFeed(
        SelCuelist(), m_observer,
        {KitItem(R::SelectionCuelist, C::GetCount, {}, CArg(1u)), KitItem(R::SelectionCuelist, C::ccGetIndex, {0, 1})});
    EXPECT_EQ(SelCuelist().GetItem(0), &List(1));
    EXPECT_TRUE(KitFeed(SelCuelist(), m_observer, {KitItem(R::SelectionCuelist, C::ccGetIndex, {0, 7})}).empty());
    EXPECT_EQ(SelCuelist().GetItem(0), &List(1));

    // The playback selection reads type, bank and position.
    KitFeed(SelPlayback(), m_observer,
            {KitItem(R::SelectionPlayback, C::GetCount, {}, CArg(2u)),
             KitItem(R::SelectionPlayback, C::ccGetIndex, {0, ptFader, 1, 7}),
             KitItem(R::SelectionPlayback, C::ccGetIndex, {1, ptGlobal, 0, 0}),
             KitItem(R::SelectionPlayback, C::ccGetIndex, {1, ptButton, 0, 8})});
    EXPECT_EQ(SelPlayback().GetList(), (std::vector<CPrxPlayback*>{Playback(ptFader, 1, 7), nullptr}));
    Sent();
}

// Next and Previous over one cuelist's cues wrap at its ends; with nothing
// selected they start at the first and the last cue.
TEST_F(PrxSelectionMirrored, CueStepsWrapInTheCuelist) {
    struct SCase {
        std::vector<std::pair<unsigned, unsigned>> selected;
        bool forward;
        int expected;
    };
    const std::vector<SCase> cases = {
        {{}, true, 0},       {{}, false, 3},       {{{0, 3}}, true, 0},         {{{0, 0}}, false, 3},
        {{{0, 1}}, true, 2}, {{{0, 1}}, false, 0}, {{{0, 2}, {0, 0}}, true, 3}, {{{1, 1}}, true, 0},
    };
    for (const SCase& c : cases) {
        std::vector<CPrxCue*> cues;
        for (auto [l, q] : c.selected) {
            cues.push_back(Cue(l, q));
        }
        EngineCues().Clear();
        Settle();
        SelCue().Set(cues);
        Settle();
        ASSERT_EQ(SelCue().GetList(), cues);
        c.forward ? SelCue().Next(&List(0)) : SelCue().Previous(&List(0));
        EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionCue, C::Set, {0, c.expected})});
    }
    SelCue().Next(nullptr);
    SelCue().Previous(&List(2));
    EXPECT_TRUE(Sent().empty());
}

// Cues 1 to 3 selected through the mirror; the engine deletes cue 2 and the
// mirrors settle: no entry points to a deleted mirror, and the selection
// ends with the engine's count and entries.
TEST_F(PrxSelectionMirrored, DeletedCueLeavesNoDanglingEntry) {
    SelCue().Set(std::vector<CPrxCue*>{Cue(0, 1), Cue(0, 2), Cue(0, 3)});
    Settle();
    ASSERT_EQ(SelCue().GetList(), (std::vector<CPrxCue*>{Cue(0, 1), Cue(0, 2), Cue(0, 3)}));
    CCuelist* engine_list = Cues().GetItem(0);
    engine_list->Remove(engine_list->GetItemCue(2));
    // Between the cuelist's count reply and the selection's answers, every
    // entry is a live mirror or null.
    m_observer.on_notice = [this](CSubject*, unsigned) {
        for (CPrxCue* cue : SelCue().GetList()) {
            if (cue != nullptr) {
                ASSERT_GE(List(0).IndexOf(cue), 0);
            }
        }
    };
    Settle();
    m_observer.on_notice = nullptr;
    ASSERT_EQ(List(0).GetCountCue(), 3u);
    EXPECT_EQ(SelCue().GetCount(), EngineCues().GetCount());
    EXPECT_EQ(SelCue().GetList(), EngineCuesAsMirrors());
    EXPECT_EQ(SelCue().GetList(), (std::vector<CPrxCue*>{Cue(0, 1), Cue(0, 2)}));
}

// Cuelist A goes in the engine: the mirrors of B's cues now stand for
// other positions, and the selection follows the engine again.
TEST_F(PrxSelectionMirrored, DeletedCuelistMovesTheSelectedCues) {
    SelCue().Set(std::vector<CPrxCue*>{Cue(1, 1), Cue(1, 0)});
    SelCuelist().Set(&List(1));
    Settle();
    ASSERT_EQ(SelCue().GetList(), (std::vector<CPrxCue*>{Cue(1, 1), Cue(1, 0)}));
    Cues().Remove(Cues().GetItem(0));
    Settle();
    ASSERT_EQ(CueMirror().GetCount(), 2u);
    EXPECT_EQ(SelCue().GetList(), EngineCuesAsMirrors());
    EXPECT_EQ(SelCue().GetList(), (std::vector<CPrxCue*>{Cue(0, 1), Cue(0, 0)}));
    EXPECT_EQ(SelCuelist().GetList(), std::vector<CPrxCuelist*>{&List(0)});
}

// A cuelist mirror deleted by the manager's count reply (surplus mirrors go
// from the front): the entry turns null at once and observers hear 0.
TEST_F(PrxSelectionMirrored, DeletedCuelistMirrorTurnsNull) {
    SelCuelist().Set(&List(0));
    Settle();
    ASSERT_EQ(SelCuelist().GetItem(0), &List(0));
    m_observer.TakeCodes();
    CueMirror().Receive(KitItem(R::CueManager, C::GetCount, {}, CArg(2u)));
    EXPECT_EQ(SelCuelist().GetList(), std::vector<CPrxCuelist*>{nullptr});
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncAll});
    Sent();
}

// The strip's Edit mode in the engine selects its playback; the playback
// selection mirror resolves it.
TEST_F(PrxSelectionMirrored, StripEditSelectsThePlayback) {
    m_engine.GetDashboardProgrammer()->SetOn(dpbEdit, true);
    CDashboardPlayback* strip = m_engine.GetDashboardBankFader()->GetItem(3);
    ASSERT_NE(strip, nullptr);
    strip->SetDown(dpbTertiair, true);
    strip->SetDown(dpbTertiair, false);
    Settle();
    ASSERT_EQ(EnginePlaybacks().GetCount(), 1u);
    const CPlayback* selected = EnginePlaybacks().GetItem(0);
    EXPECT_EQ(SelPlayback().GetList(),
              std::vector<CPrxPlayback*>{Playback(ptFader, static_cast<unsigned>(selected->GetBank()->GetIndex()),
                                                  static_cast<unsigned>(selected->GetIndex()))});
    EXPECT_EQ(SelPlayback().GetItem(0)->GetIndex(), 3);
}

// The count row of each engine-backed selection against the engine's own
// selection, which holds more than one object: its code asks for it, the
// engine answers once with the row's kind, and the mirror ends with the
// engine's list.
TEST_F(PrxSelectionMirrored, TheCountRowsAgreeWithTheEngine) {
    EngineCues().Set(Cues().GetItem(0u)->GetItemCue(1));
    EngineCues().Add(Cues().GetItem(1u)->GetItemCue(0), false);
    m_engine.GetSelectionCuelist()->Set(Cues().GetItem(2u));
    m_engine.GetSelectionCuelist()->Add(Cues().GetItem(0u));
    Settle();
    const auto expect_agree = [&](const auto& mirror, unsigned count) {
        using TMirror = std::remove_cvref_t<decltype(mirror)>;
        SCOPED_TRACE(static_cast<int>(mirror.GetRecipient()));
        ExpectMirrorOwnRowsAnswered(m_engine, m_root, TMirror::MirrorTable(),
                                    CCmdItem(mirror.GetRecipient(), C::Notify));
        EXPECT_EQ(mirror.GetCount(), count);
        EXPECT_EQ(mirror.GetCounters().wrong_kind, 0u);
    };
    expect_agree(SelCue(), EngineCues().GetCount());
    EXPECT_EQ(SelCue().GetList(), EngineCuesAsMirrors());
    expect_agree(SelCuelist(), m_engine.GetSelectionCuelist()->GetCount());
    EXPECT_EQ(SelCuelist().GetList(), (std::vector<CPrxCuelist*>{&List(2), &List(0)}));
}

} // namespace prx_selection_mirrored_test
