// The dashboard mirrors of banks, strips, grids, master, tempo, selection,
// programmer and wheels against the engine root's real queue: what each
// change report asks for, which replies are stored and told, and what the
// operations send.

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/clipboard/PrxClipCueStream.h"
#include "proxy/dashboard/PrxDashboardBank.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/dashboard/PrxDashboardMaster.h"
#include "proxy/dashboard/PrxDashboardPlayback.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/dashboard/PrxDashboardSelection.h"
#include "proxy/dashboard/PrxDashboardTempo.h"
#include "proxy/personality/PrxPersonality.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace prx_dashboard_mirror_test {

using C = TCmdCommand;
using R = TCmdRecepient;

// A request as the table names it: the command, and the button or level
// number it sets in argument 1 (-1: argument 1 keeps the report's code).
struct SAsk {
    C command;
    // Zero is a real button number, so "no number" has to be negative.
    int number = -1;
};

// The texts of the requests a change report should give: copies of the
// report with the command replaced, argument 1 set where a number is named.
std::vector<std::string> Expected(const CCmdItem& report, const std::vector<SAsk>& asks) {
    // One request item is reused for the whole list, so a number once set stays for later asks
    // that name none. In the full strip list GetState follows button 3 and therefore carries 3 in
    // argument 1, not the report's code. The order of asks is thus part of the expectation.
    std::vector<std::string> texts;
    CCmdItem request(report);
    for (const SAsk& ask : asks) {
        request.SetCommand(ask.command);
        if (ask.number >= 0) {
            request.SetArgument1(CArg(static_cast<unsigned>(ask.number)));
        }
        texts.push_back(ItemText(request));
    }
    return texts;
}

// Like KitItem with a second argument. Numbered replies carry the button or level in the first
// argument and its value in the second; plain ones carry the value in the first.
CCmdItem Reply(R recipient, C command, std::initializer_list<int> path, const CArg& first,
               const CArg& second = CArg()) {
    CCmdItem item = KitItem(recipient, command, path, first);
    item.SetArgument2(second);
    return item;
}

// What one change report asks for.
struct SReport {
    // An index of -1 stands for a report without a path, which suits the dashboards that exist
    // once and, for strips and wheels, tests a report that names none. An empty asks list means
    // that no macro may be sent.
    R recipient;
    int index;
    unsigned code;
    std::vector<SAsk> asks;
};

// The engine is declared before the root because the root is built on its address and must be
// destroyed before it.
class PrxDashboardMirror : public testing::Test {
protected:
    PrxDashboardMirror() : m_root(&m_engine) {
        // The display mirror asks at construction.
        m_engine.TakeMacros();
    }

    // Feeds the report through the root's own routing and compares the one
    // macro it gives (none for no asks).
    void ExpectAsks(const SReport& report) {
        // The tables run through loops, so a failure needs recipient and code to be traced back to
        // its row.
        SCOPED_TRACE(testing::Message() << "recipient " << static_cast<int>(report.recipient) << " code "
                                        << report.code);
        const CCmdItem item = report.index >= 0 ? KitReport(report.recipient, {report.index}, report.code)
                                                : KitReport(report.recipient, {}, report.code);
        m_root.SendToProxy(KitMacro({item}));
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // Whatever a report asks for comes in one macro, even the 219 requests of a full grid. A
        // report that asks for nothing must not send an empty macro.
        ASSERT_EQ(macros.size(), report.asks.empty() ? 0u : 1u);
        if (!report.asks.empty()) {
            EXPECT_FALSE(macros[0].GetUndoable());
            EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), Expected(item, report.asks));
        }
    }

    // Through the root, as the engine's queue delivers; the codes heard.
    std::vector<unsigned> Feed(CSubject& subject, std::initializer_list<CCmdItem> items) {
        m_observer.AddSubject(&subject);
        // Drops codes left over from earlier, so the result holds what these items caused and
        // nothing else.
        m_observer.TakeCodes();
        for (const CCmdItem& item : items) {
            m_root.SendToProxy(KitMacro({item}));
        }
        // The observer listens for the length of one call, so a test can feed several mirrors in
        // turn without mixing their codes.
        m_observer.RemoveSubject(&subject);
        return m_observer.TakeCodes();
    }

    // The one plain item an operation sent; the undo list stays empty.
    std::string SentOne() {
        // Uses EXPECT and an early return, since the fatal ASSERT macros of GoogleTest need a
        // function returning void. After a failure the empty text makes the caller's comparison
        // fail too. Taking the macros empties the queue, so the next call sees the next operation
        // alone.
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        EXPECT_EQ(macros.size(), 1u);
        if (macros.size() != 1) {
            return "";
        }
        EXPECT_FALSE(macros[0].GetUndoable());
        EXPECT_EQ(macros[0].GetCount(), 1u);
        EXPECT_FALSE(m_root.CanUndo());
        return ItemText(macros[0].GetItem(0));
    }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    CRecordingObserver m_observer;
};

// The order is on, down and then active for one button before the next button follows, and
// Expected compares in that order. Two buttons without active give on 0, down 0, on 1, down 1.
std::vector<SAsk> OnDown(unsigned buttons, bool active = false) {
    std::vector<SAsk> asks;
    for (unsigned n = 0; n < buttons; ++n) {
        asks.push_back({C::ccGetOn, static_cast<int>(n)});
        asks.push_back({C::ccGetDown, static_cast<int>(n)});
        if (active) {
            asks.push_back({C::GetActive, static_cast<int>(n)});
        }
    }
    return asks;
}

// Takes the first list by value, so the caller's own list stays as it is and a temporary can be
// passed.
template <class T> std::vector<T> Join(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(PrxDashboardMirror, BankAndStripReportsAskForWhatTheyName) {
    // The full strip list: label first, then four buttons with on and down, then the state, which
    // makes 1 + 8 + 1 = 10. Levels are not part of it; they are asked for by codes from 900 on.
    std::vector<SAsk> strip_all = Join(std::vector<SAsk>{{C::GetLabel}}, OnDown(4));
    strip_all.push_back({C::GetState});
    // The number is the code minus its base and is not held to the real button count here: 803 is
    // above 700, so it asks for down state 103, and 905 asks for level 5. Range is checked when
    // the reply comes in. Code 0 on a bank asks for neither page nor label.
    const SReport cases[] = {
        {R::DashboardBankFader, -1, 0, OnDown(2)},
        {R::DashboardBankButton, -1, 0, OnDown(2)},
        {R::DashboardBankFader, -1, 171, {{C::ccGetPage}}},
        {R::DashboardBankFader, -1, 1100, {{C::GetLabel}}},
        {R::DashboardBankFader, -1, 601, {{C::ccGetOn, 1}}},
        {R::DashboardBankButton, -1, 701, {{C::ccGetDown, 1}}},
        {R::DashboardBankFader, -1, 7, {}},
        {R::DashboardPlaybackFader, 3, 0, strip_all},
        {R::DashboardPlaybackButton, 7, 7, {{C::GetState}}},
        {R::DashboardPlaybackFader, 0, 903, {{C::GetLevel, 3}}},
        {R::DashboardPlaybackFader, 0, 905, {{C::GetLevel, 5}}},
        {R::DashboardPlaybackFader, 0, 1100, {{C::GetLabel}}},
        {R::DashboardPlaybackFader, 0, 602, {{C::ccGetOn, 2}}},
        {R::DashboardPlaybackFader, 0, 803, {{C::ccGetDown, 103}}},
        {R::DashboardPlaybackFader, 0, 171, {}},
        // Strips out of range are dropped.
        {R::DashboardPlaybackFader, 8, 0, {}},
        {R::DashboardPlaybackButton, -1, 0, {}},
    };
    for (const SReport& report : cases) {
        ExpectAsks(report);
    }
    ASSERT_EQ(strip_all.size(), 10u);
}

TEST_F(PrxDashboardMirror, GridReportsAskForWhatTheyName) {
    // 72 buttons with three states each make 216 requests, and page and the two query flags bring
    // it to 219. Labels are left out of the full list.
    std::vector<SAsk> all = OnDown(72, true);
    all.push_back({C::ccGetPage});
    all.push_back({C::ccGetQueryRecord});
    all.push_back({C::ccGetQueryLoad});
    ASSERT_EQ(all.size(), 219u);
    // The three grids share one mirror class and differ in their recipient, so the same table must
    // hold for each.
    for (R recipient : {R::DashboardFixture, R::DashboardGroup, R::DashboardPalette}) {
        // Code 950 falls in the 700 range and asks for down state 250. Code 1172 asks for label
        // 72, one past the last button, which shows that label requests are not cut off at the
        // grid's size.
        const SReport cases[] = {
            {recipient, -1, 0, all},
            {recipient, -1, 171, {{C::ccGetPage}}},
            {recipient, -1, 605, {{C::ccGetOn, 5}}},
            {recipient, -1, 950, {{C::ccGetDown, 250}}},
            {recipient, -1, 1071, {{C::GetActive, 71}}},
            {recipient, -1, 1171, {{C::GetLabel, 71}}},
            {recipient, -1, 1172, {{C::GetLabel, 72}}},
            {recipient, -1, 38, {}},
        };
        for (const SReport& report : cases) {
            ExpectAsks(report);
        }
    }
}

TEST_F(PrxDashboardMirror, MasterTempoAndSelectionReportsAskForWhatTheyName) {
    // Code 0 gives buttons for master and selection, and for tempo also speed, midi and index.
    // Levels are missing from these full lists and need their own code, such as 900 for level 0.
    const SReport cases[] = {
        {R::DashboardMaster, -1, 0, OnDown(1)},
        {R::DashboardMaster, -1, 900, {{C::GetLevel, 0}}},
        {R::DashboardMaster, -1, 901, {{C::GetLevel, 1}}},
        {R::DashboardMaster, -1, 600, {{C::ccGetOn, 0}}},
        {R::DashboardMaster, -1, 700, {{C::ccGetDown, 0}}},
        {R::DashboardMaster, -1, 128, {}},
        {R::DashboardTempo, -1, 0, Join(std::vector<SAsk>{{C::GetBpm}, {C::ccGetMidi}, {C::ccGetIndex}}, OnDown(2))},
        {R::DashboardTempo, -1, 45, {{C::ccGetMidi}}},
        {R::DashboardTempo, -1, 92, {{C::ccGetIndex}}},
        {R::DashboardTempo, -1, 128, {{C::GetBpm}}},
        {R::DashboardTempo, -1, 900, {{C::GetLevel, 0}}},
        {R::DashboardTempo, -1, 601, {{C::ccGetOn, 1}}},
        {R::DashboardTempo, -1, 701, {{C::ccGetDown, 1}}},
        {R::DashboardTempo, -1, 3, {}},
        {R::DashboardSelection, -1, 0, OnDown(6)},
        {R::DashboardSelection, -1, 603, {{C::ccGetOn, 3}}},
        {R::DashboardSelection, -1, 705, {{C::ccGetDown, 5}}},
        {R::DashboardSelection, -1, 950, {{C::ccGetDown, 250}}},
        {R::DashboardSelection, -1, 92, {}},
    };
    for (const SReport& report : cases) {
        ExpectAsks(report);
    }
}

TEST_F(PrxDashboardMirror, ProgrammerAndWheelReportsAskForWhatTheyName) {
    // Twenty buttons with three states make 60 requests, and the page makes 61.
    std::vector<SAsk> all = OnDown(20, true);
    all.push_back({C::ccGetPage});
    ASSERT_EQ(all.size(), 61u);
    // A wheel does not read the code: 0, 4 and 1100 give the same six requests. Argument 1 keeps
    // the report's code, since none of the asks names a number.
    const std::vector<SAsk> wheel = {{C::GetLabel},     {C::GetAttribute},    {C::GetActive},
                                     {C::ccGetEnabled}, {C::ccGetWheelReady}, {C::ccGetPersonality}};
    // Code 999 still counts as a down state, 999 - 700 = 299, and the active range starts at 1000.
    // Wheel 14 is the first beyond the end, and a report without a path names no wheel, so both
    // are dropped.
    const SReport cases[] = {
        {R::DashboardProgrammer, -1, 0, all},
        {R::DashboardProgrammer, -1, 171, {{C::ccGetPage}}},
        {R::DashboardProgrammer, -1, 619, {{C::ccGetOn, 19}}},
        {R::DashboardProgrammer, -1, 999, {{C::ccGetDown, 299}}},
        {R::DashboardProgrammer, -1, 1007, {{C::GetActive, 7}}},
        {R::DashboardProgrammer, -1, 45, {}},
        {R::DashboardProgWheel, 0, 0, wheel},
        {R::DashboardProgWheel, 13, 1100, wheel},
        {R::DashboardProgWheel, 5, 4, wheel},
        {R::DashboardProgWheel, 14, 0, {}},
        {R::DashboardProgWheel, -1, 0, {}},
    };
    for (const SReport& report : cases) {
        ExpectAsks(report);
    }
}

TEST_F(PrxDashboardMirror, BankAndStripRepliesAreStoredAndToldWhenTheyDiffer) {
    CPrxDashboardBank& bank = *m_root.GetDashboardBankFader();
    const R b = R::DashboardBankFader;
    // Eight replies, four notices. The repeated label is equal, button 2 is beyond the bank's two
    // buttons, "1" is text where a number belongs, and ccSetDown is an operation and no reply.
    EXPECT_EQ(
        Feed(bank, {Reply(b, C::GetLabel, {}, CArg("Bank 3")), Reply(b, C::GetLabel, {}, CArg("Bank 3")),
                    Reply(b, C::ccGetPage, {}, CArg(2u)), Reply(b, C::ccGetOn, {}, CArg(1u), CArg(true)),
                    Reply(b, C::ccGetDown, {}, CArg(0u), CArg(true)), Reply(b, C::ccGetOn, {}, CArg(2u), CArg(true)),
                    Reply(b, C::ccGetOn, {}, CArg("1"), CArg(true)), Reply(b, C::ccSetDown, {}, CArg(0u))}),
        (std::vector<unsigned>{1100, 171, 601, 700}));
    EXPECT_EQ(bank.GetLabel(), "Bank 3");
    EXPECT_EQ(bank.GetPage(), 2u);
    EXPECT_TRUE(bank.GetOn(dbbDown));
    EXPECT_TRUE(bank.GetDown(dbbUp));
    // The button bank's items do not reach the fader bank.
    EXPECT_TRUE(Feed(bank, {Reply(R::DashboardBankButton, C::GetLabel, {}, CArg("Other"))}).empty());

    CPrxDashboardPlayback& strip = *bank.GetItem(3);
    // The strip takes its playback from the bank's page, which the replies above set to 2: 2 * 8 +
    // 3 = 19.
    EXPECT_EQ(strip.GetIndexPlayback(), 19u);
    EXPECT_EQ(bank.GetItem(8), nullptr);
    EXPECT_EQ(bank.IndexOf(&strip), 3);
    const R s = R::DashboardPlaybackFader;
    // NaN does not compare equal to itself, so it serves to show what the difference check does
    // with it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The equal state and the equal level 3 are told once, but NaN for level 2 is told both times,
    // hence 902 twice. Level 5 and down button 4 are out of range and dropped, although requests
    // for such numbers would be sent.
    EXPECT_EQ(
        Feed(strip, {Reply(s, C::GetLabel, {3}, CArg("Chase")), Reply(s, C::GetCount, {3}, CArg(12u)),
                     Reply(s, C::ccGetIndex, {3}, CArg(4u)), Reply(s, C::ccGetNumber, {3}, CArg(CCueNumber(5, 0))),
                     Reply(s, C::GetState, {3}, CArg(psPlaying)), Reply(s, C::GetState, {3}, CArg(psPlaying)),
                     Reply(s, C::GetLevel, {3}, CArg(3u), CArg(0.5f)), Reply(s, C::GetLevel, {3}, CArg(3u), CArg(0.5f)),
                     Reply(s, C::GetLevel, {3}, CArg(2u), CArg(nan)), Reply(s, C::GetLevel, {3}, CArg(2u), CArg(nan)),
                     Reply(s, C::GetLevel, {3}, CArg(5u), CArg(0.5f)), Reply(s, C::ccGetOn, {3}, CArg(1u), CArg(true)),
                     Reply(s, C::ccGetOn, {3}, CArg(1u), CArg(true)), Reply(s, C::ccGetDown, {3}, CArg(4u), CArg(true)),
                     Reply(s, C::ccGetDown, {3}, CArg(3u), CArg(true))}),
        (std::vector<unsigned>{1100, 3, 92, 266, 7, 903, 902, 902, 601, 703}));
    EXPECT_EQ(strip.GetLabel(), "Chase");
    EXPECT_EQ(strip.GetCueCount(), 12u);
    EXPECT_EQ(strip.GetCueIndex(), 4u);
    EXPECT_EQ(strip.GetCueNumber(), CCueNumber(5, 0));
    EXPECT_EQ(strip.GetState(), psPlaying);
    // No reply carries the colour. It follows from the mirrored state.
    EXPECT_EQ(strip.GetColour(), CBaseDashboardPlayback::StateToColour(psPlaying));
    EXPECT_EQ(strip.GetLevel(dplFxRate), 0.5f);
    EXPECT_TRUE(std::isnan(strip.GetLevel(dplAttack)));
    // Another strip stays untouched.
    EXPECT_EQ(bank.GetItem(2)->GetLabel(), "");
}

TEST_F(PrxDashboardMirror, GridRepliesAreStoredAndToldWhenTheyDiffer) {
    CPrxDashboardGrid& grid = *m_root.GetDashboardGroup();
    const R g = R::DashboardGroup;
    // The notices add the button to the base: label 5 tells 1105, active 71 tells 1071, on 65
    // tells 665. Label 72 and active 250 are beyond the 72 buttons. Both query flags share code
    // 282, so it appears twice for two flags, while the repeated record flag adds none.
    EXPECT_EQ(
        Feed(grid,
             {Reply(g, C::GetLabel, {}, CArg(5u), CArg("Wash")), Reply(g, C::GetLabel, {}, CArg(72u), CArg("Beyond")),
              Reply(g, C::GetActive, {}, CArg(71u), CArg(true)), Reply(g, C::GetActive, {}, CArg(250u), CArg(true)),
              Reply(g, C::ccGetSelection, {}, CArg(true)), Reply(g, C::ccGetPage, {}, CArg(3u)),
              Reply(g, C::ccGetOn, {}, CArg(65u), CArg(true)), Reply(g, C::ccGetDown, {}, CArg(0u), CArg(true)),
              Reply(g, C::ccGetQueryRecord, {}, CArg(true)), Reply(g, C::ccGetQueryLoad, {}, CArg(true)),
              Reply(g, C::ccGetQueryRecord, {}, CArg(true)),
              // Other grids' items and unknown commands.
              Reply(R::DashboardPalette, C::GetLabel, {}, CArg(6u), CArg("Red")), Reply(g, C::ccDigest, {}, CArg(1u))}),
        (std::vector<unsigned>{1105, 1071, 38, 171, 665, 700, 282, 282}));
    EXPECT_EQ(grid.GetLabel(static_cast<TDashGridButton>(5)), "Wash");
    EXPECT_TRUE(grid.GetActive(static_cast<TDashGridButton>(71)));
    EXPECT_TRUE(grid.GetUniversalSelection());
    EXPECT_EQ(grid.GetPage(), 3u);
    EXPECT_TRUE(grid.GetQueryRecord());
    EXPECT_TRUE(grid.GetQueryLoad());
    // The palette item in the same feed was routed to its own mirror: it is stored there, is not
    // heard on the group grid, and leaves the fixture grid alone.
    EXPECT_EQ(m_root.GetDashboardPalette()->GetLabel(static_cast<TDashGridButton>(6)), "Red");
    EXPECT_EQ(m_root.GetDashboardFixture()->GetLabel(static_cast<TDashGridButton>(6)), "");
}

TEST_F(PrxDashboardMirror, MasterTempoAndSelectionRepliesAreStoredAndToldWhenTheyDiffer) {
    CPrxDashboardMaster& master = *m_root.GetDashboardMaster();
    const R m = R::DashboardMaster;
    // Level 0 with 1.0 gives no notice because the mirror already starts at that value; 0.25 then
    // tells 900. Button 1 and level 1 are beyond what the master has, even though a report of 901
    // does ask for level 1.
    EXPECT_EQ(Feed(master,
                   {Reply(m, C::ccGetOn, {}, CArg(0u), CArg(true)), Reply(m, C::ccGetOn, {}, CArg(1u), CArg(true)),
                    Reply(m, C::GetLevel, {}, CArg(0u), CArg(1.0f)), Reply(m, C::GetLevel, {}, CArg(0u), CArg(0.25f)),
                    Reply(m, C::GetLevel, {}, CArg(1u), CArg(0.5f)), Reply(m, C::ccGetDown, {}, CArg(0u), CArg(true))}),
              (std::vector<unsigned>{600, 900, 700}));
    EXPECT_TRUE(master.GetOn(dmbBlackout));
    EXPECT_EQ(master.GetLevel(dmlIntensity), 0.25f);

    CPrxDashboardTempo& tempo = *m_root.GetDashboardTempo();
    const R t = R::DashboardTempo;
    // The second 120 is equal and button 2 is beyond the two tempo buttons, so seven replies leave
    // five notices.
    EXPECT_EQ(
        Feed(tempo, {Reply(t, C::GetBpm, {}, CArg(120u)), Reply(t, C::GetBpm, {}, CArg(120u)),
                     Reply(t, C::ccGetMidi, {}, CArg(true)), Reply(t, C::ccGetIndex, {}, CArg(7u)),
                     Reply(t, C::ccGetOn, {}, CArg(1u), CArg(true)), Reply(t, C::ccGetOn, {}, CArg(2u), CArg(true)),
                     Reply(t, C::GetLevel, {}, CArg(0u), CArg(0.5f))}),
        (std::vector<unsigned>{128, 45, 92, 601, 900}));
    EXPECT_EQ(tempo.GetBpm(), 120u);
    EXPECT_TRUE(tempo.GetMidi());
    // The beat number is what arrives as the reply to ccGetIndex, told with code 92.
    EXPECT_EQ(tempo.GetBeatNumber(), 7u);

    CPrxDashboardSelection& selection = *m_root.GetDashboardSelection();
    const R l = R::DashboardSelection;
    // The selection has six buttons, so 5 is the last and 250 is dropped. It has no level, so a
    // level reply is an unknown command to it.
    EXPECT_EQ(
        Feed(selection,
             {Reply(l, C::ccGetOn, {}, CArg(3u), CArg(true)), Reply(l, C::ccGetDown, {}, CArg(5u), CArg(true)),
              Reply(l, C::ccGetDown, {}, CArg(250u), CArg(true)), Reply(l, C::GetLevel, {}, CArg(0u), CArg(0.5f))}),
        (std::vector<unsigned>{603, 705}));
}

TEST_F(PrxDashboardMirror, ProgrammerRepliesAreStoredAndToldWhenTheyDiffer) {
    CPrxDashboardProgrammer& programmer = *m_root.GetDashboardProgrammer();
    const R p = R::DashboardProgrammer;
    // Button 19 is the last of twenty and 20 is dropped. The page is told once for two equal
    // replies.
    EXPECT_EQ(
        Feed(programmer,
             {Reply(p, C::ccGetOn, {}, CArg(7u), CArg(true)), Reply(p, C::ccGetDown, {}, CArg(19u), CArg(true)),
              Reply(p, C::ccGetDown, {}, CArg(20u), CArg(true)), Reply(p, C::GetActive, {}, CArg(12u), CArg(true)),
              Reply(p, C::ccGetPage, {}, CArg(4u)), Reply(p, C::ccGetPage, {}, CArg(4u))}),
        (std::vector<unsigned>{607, 719, 1012, 171}));
    EXPECT_EQ(programmer.GetPage(), ppGobo);

    CPrxDashboardProgWheel& wheel = *programmer.GetItem(2u);
    const R w = R::DashboardProgWheel;
    // Six properties, six codes. The repeated fixture type is equal and stays silent, and the
    // label for wheel 3 goes to that wheel, which is not being observed.
    EXPECT_EQ(Feed(wheel, {Reply(w, C::GetLabel, {2}, CArg("Pan")),
                           Reply(w, C::GetAttribute, {2}, CArg(static_cast<unsigned>(atFocus))),
                           Reply(w, C::GetActive, {2}, CArg(true)), Reply(w, C::ccGetEnabled, {2}, CArg(true)),
                           Reply(w, C::ccGetWheelReady, {2}, CArg(true)),
                           Reply(w, C::ccGetPersonality, {2}, CArg("\"A\" \"B\" \"-\" \"-1\""), CArg(true)),
                           Reply(w, C::ccGetPersonality, {2}, CArg("\"A\" \"B\" \"-\" \"-1\""), CArg(true)),
                           Reply(w, C::GetLabel, {3}, CArg("Tilt"))}),
              (std::vector<unsigned>{1100, 500, 1000, 19, 303, 32}));
    // Lookup by attribute goes through the mirrored attributes, so it finds wheel 2 because the
    // reply above made it the focus wheel. The overload with an unsigned argument looks up by
    // position instead.
    EXPECT_EQ(programmer.GetItem(atFocus), &wheel);
    EXPECT_EQ(programmer.GetLabelWheel(atFocus), "Pan");
    EXPECT_TRUE(programmer.GetActiveWheel(atFocus));
    EXPECT_TRUE(programmer.GetEnableWheel(atFocus));
    // No wheel carries the zoom attribute, so the lookup gives null, and the three helpers must
    // answer with an empty text and false instead of following it.
    EXPECT_EQ(programmer.GetItem(atZoom), nullptr);
    EXPECT_EQ(programmer.GetLabelWheel(atZoom), "");
    EXPECT_FALSE(programmer.GetActiveWheel(atZoom));
    EXPECT_FALSE(programmer.GetEnableWheel(atZoom));
    EXPECT_EQ(programmer.GetItem(14u), nullptr);
    EXPECT_EQ(programmer.IndexOf(&wheel), 2);
    // The flag comes as the second argument of the fixture type reply, so one reply sets two
    // things.
    EXPECT_TRUE(wheel.GetPersonalityUser());
    // No manufacturer "A" in the library: only the texts are kept.
    EXPECT_EQ(wheel.GetPersonality().ToString(), " \"-\" \"-1\"");
    EXPECT_EQ(wheel.GetPersonality().GetUnknownManufacturer(), "A");
    EXPECT_EQ(wheel.GetPersonality().GetManufacturer(), nullptr);
    // A fixture type that is no text, and a label that is none, leave the
    // wheel as it is.
    EXPECT_TRUE(
        Feed(wheel, {Reply(w, C::ccGetPersonality, {2}, CArg(5u), CArg(false)), Reply(w, C::GetLabel, {2}, CArg(1.0f))})
            .empty());
    // The rejected reply carried false for this flag. It stays true because a wrong first argument
    // discards the whole item.
    EXPECT_TRUE(wheel.GetPersonalityUser());
    EXPECT_EQ(wheel.GetLabel(), "Pan");
    // Shows that the two items were counted as wrong and not taken for equal values.
    EXPECT_EQ(wheel.GetCounters().wrong_kind, 2u);
}

TEST(PrxDashboardMirrorAlone, AnUnresolvedPersonalityKeepsItsTextsAndWritesOnlyWhatResolved) {
    CPrxPersonality spot;
    // Four quoted fields: manufacturer, model, mode and sub number. With no library to look them
    // up in, Parse returns false but still keeps the texts.
    EXPECT_FALSE(spot.Parse("\"Maker\" \"Spot 1\" \"16 bit\" \"2\"", nullptr, false));
    EXPECT_EQ(spot.GetUnknownManufacturer(), "Maker");
    EXPECT_EQ(spot.GetTextModel(), "Spot 1");
    EXPECT_EQ(spot.GetTextMode(), "16 bit");
    EXPECT_EQ(spot.GetSubNumber(), 2);
    // Writing uses resolved parts: mode and sub number come out as "-" and -1 although "16 bit"
    // and 2 were read. A text written this way does not give the names back, so they have to be
    // read through the getters.
    EXPECT_EQ(spot.ToString(), " \"-\" \"-1\"");
    CPrxPersonality other;
    other.Parse("\"Other\" \"Spot 1\" \"-\" \"-1\"", nullptr, false);
    EXPECT_TRUE(spot != other) << "the manufacturer texts differ";
    EXPECT_FALSE(spot != spot);
}

// The path holds the wheel and the position in its list, so a wheel's values are requested one
// item each, from 0 to count - 1.
std::vector<std::string> ValueRequests(int wheel, unsigned count) {
    std::vector<std::string> texts;
    for (unsigned k = 0; k < count; ++k) {
        texts.push_back(ItemText(KitItem(R::DashboardProgWheel, C::GetValue, {wheel, static_cast<int>(k)})));
    }
    return texts;
}

TEST_F(PrxDashboardMirror, WheelValueListsFollowTheCountFromTheFront) {
    CPrxDashboardProgWheel& wheel = *m_root.GetDashboardProgrammer()->GetItem(4u);
    const R w = R::DashboardProgWheel;
    // Growing the list gives no notice, since there is nothing new to show until values arrive. It
    // sends one request for each position.
    EXPECT_TRUE(Feed(wheel, {Reply(w, C::GetCount, {4}, CArg(3u))}).empty());
    EXPECT_EQ(ItemTexts(m_engine.TakeItems()), ValueRequests(4, 3));
    // Three values, three notices of code 84. The repeated third value is equal, and position 5
    // lies beyond the count of 3.
    EXPECT_EQ(Feed(wheel, {KitItem(w, C::GetValue, {4, 0}, CArg(0.1f)), KitItem(w, C::GetValue, {4, 1}, CArg(0.2f)),
                           KitItem(w, C::GetValue, {4, 2}, CArg(0.3f)), KitItem(w, C::GetValue, {4, 2}, CArg(0.3f)),
                           KitItem(w, C::GetValue, {4, 5}, CArg(0.9f))}),
              (std::vector<unsigned>{84, 84, 84}));
    ASSERT_EQ(wheel.GetCount(), 3u);

    // Shrinking drops from the front; the rest is asked for again.
    EXPECT_TRUE(Feed(wheel, {Reply(w, C::GetCount, {4}, CArg(2u))}).empty());
    // From 0.1, 0.2, 0.3 the first entry went, so 0.2 moved to position 0. Position 0 is requested
    // anew as well, because what remains may not be what the engine has there.
    EXPECT_EQ(wheel.GetItem(0), CArg(0.2f));
    EXPECT_EQ(wheel.GetItem(1), CArg(0.3f));
    EXPECT_EQ(ItemTexts(m_engine.TakeItems()), ValueRequests(4, 2));
    // The same count: requests, no notice until a value differs.
    EXPECT_TRUE(
        Feed(wheel, {Reply(w, C::GetCount, {4}, CArg(2u)), KitItem(w, C::GetValue, {4, 0}, CArg(0.2f))}).empty());
    EXPECT_EQ(ItemTexts(m_engine.TakeItems()), ValueRequests(4, 2));

    // Emptying the list is told at once, since no value reply will follow that could tell it. The
    // second zero changes nothing and stays silent.
    EXPECT_EQ(Feed(wheel, {Reply(w, C::GetCount, {4}, CArg(0u)), Reply(w, C::GetCount, {4}, CArg(0u))}),
              (std::vector<unsigned>{84}));
    EXPECT_EQ(wheel.GetCount(), 0u);
    EXPECT_TRUE(m_engine.TakeItems().empty());
}

TEST_F(PrxDashboardMirror, OperationsSendOnePlainItemEvenForTheMirroredValue) {
    // Builds the expected item by hand. An index of -1 goes with the dashboards that need no path;
    // strips and wheels pass their own number.
    auto one = [](R recipient, C command, const CArg& first, const CArg& second = CArg(), int index = -1) {
        CCmdItem item(recipient, command);
        item.SetIndex(index);
        item.SetArgument1(first);
        item.SetArgument2(second);
        return ItemText(item);
    };
    CPrxDashboardBank& bank = *m_root.GetDashboardBankButton();
    // The second false repeats the first and must be sent again: the mirror does not compare a
    // press with what it holds, as that may lag behind the engine.
    for (bool down : {true, false, false}) {
        bank.SetDown(dbbDown, down);
        EXPECT_EQ(SentOne(), one(R::DashboardBankButton, C::ccSetDown, CArg(1u), CArg(down)));
    }
    bank.GetItem(6)->SetDown(dpbQuadruple, true);
    // The strip number goes into the index and the button into argument 1, so the item reads as
    // strip 6, button 3, down.
    EXPECT_EQ(SentOne(), one(R::DashboardPlaybackButton, C::ccSetDown, CArg(3u), CArg(true), 6));
    m_root.GetDashboardBankFader()->GetItem(0)->SetLevel(dplIntensity, 0.0f);
    EXPECT_EQ(SentOne(), one(R::DashboardPlaybackFader, C::SetLevel, CArg(0u), CArg(0.0f), 0));

    CPrxDashboardGrid& grid = *m_root.GetDashboardFixture();
    grid.SetDown(static_cast<TDashGridButton>(65), true);
    EXPECT_EQ(SentOne(), one(R::DashboardFixture, C::ccSetDown, CArg(65u), CArg(true)));
    // The answer to a query carries two numbers, the choice and the second parameter: qrMerge goes
    // out as 3 with 4 beside it, and qrLoad as 5 with 2.
    grid.ReplyQueryRecord(qrMerge, 4);
    EXPECT_EQ(SentOne(), one(R::DashboardFixture, C::ccReplyQueryRecord, CArg(3u), CArg(4u)));
    grid.ReplyQueryLoad(qrLoad, 2);
    EXPECT_EQ(SentOne(), one(R::DashboardFixture, C::ccReplyQueryLoad, CArg(5u), CArg(2u)));
    // Pages are the exception to the rule in the test's name: page 0 is what the mirror holds, so
    // nothing is sent. Page 3 differs and goes out.
    grid.SetPage(0);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    grid.SetPage(3);
    EXPECT_EQ(SentOne(), one(R::DashboardFixture, C::ccSetPage, CArg(3u)));

    m_root.GetDashboardMaster()->SetDown(dmbBlackout, true);
    EXPECT_EQ(SentOne(), one(R::DashboardMaster, C::ccSetDown, CArg(0u), CArg(true)));
    // This equals the level the mirror starts with, and it is sent all the same.
    m_root.GetDashboardMaster()->SetLevel(dmlIntensity, 1.0f);
    EXPECT_EQ(SentOne(), one(R::DashboardMaster, C::SetLevel, CArg(0u), CArg(1.0f)));
    m_root.GetDashboardTempo()->SetDown(dtbBreak, false);
    EXPECT_EQ(SentOne(), one(R::DashboardTempo, C::ccSetDown, CArg(1u), CArg(false)));
    m_root.GetDashboardTempo()->SetLevel(dtlLevel, 0.5f);
    EXPECT_EQ(SentOne(), one(R::DashboardTempo, C::SetLevel, CArg(0u), CArg(0.5f)));
    // Zero is passed on unchanged; the mirror does not limit the speed.
    m_root.GetDashboardTempo()->SetBpm(0);
    EXPECT_EQ(SentOne(), one(R::DashboardTempo, C::ccSetBpm, CArg(0u)));
    m_root.GetDashboardSelection()->SetDown(dsbAll, true);
    EXPECT_EQ(SentOne(), one(R::DashboardSelection, C::ccSetDown, CArg(2u), CArg(true)));

    CPrxDashboardProgrammer& programmer = *m_root.GetDashboardProgrammer();
    programmer.SetDown(dpbRecord, true);
    EXPECT_EQ(SentOne(), one(R::DashboardProgrammer, C::ccSetDown, CArg(7u), CArg(true)));
    // A wheel is addressed by index with the value in argument 1, whereas SetAttribute below puts
    // the attribute in argument 1 and the value in argument 2.
    programmer.SetValue(13, CArg(0.75f));
    EXPECT_EQ(SentOne(), one(R::DashboardProgrammer, C::ccSetWheel, CArg(0.75f), CArg(), 13));
    // The programmer starts on the beam page, so as with the grid this sends nothing, and the
    // frame page goes out as 7.
    programmer.SetPage(ppBeam);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    programmer.SetPage(ppFrame);
    EXPECT_EQ(SentOne(), one(R::DashboardProgrammer, C::ccSetPage, CArg(7u)));
    programmer.SetAttribute(atDimmer, CArg(0.5f));
    EXPECT_EQ(SentOne(), one(R::DashboardProgrammer, C::SetValue, CArg(static_cast<unsigned>(atDimmer)), CArg(0.5f)));
}

TEST_F(PrxDashboardMirror, SetAttributeSpreadsSeveralValuesOverTheSelection) {
    CPrxDashboardProgrammer& programmer = *m_root.GetDashboardProgrammer();
    const CArg attribute(static_cast<unsigned>(atFocus));
    // No values means no macro, not an empty one.
    programmer.SetAttribute(atFocus, std::vector<CArg>{}, false);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    // A single value is sent without an index, so it is not tied to one position in the selection.
    programmer.SetAttribute(atFocus, std::vector<CArg>{CArg(0.5f)}, true);
    EXPECT_EQ(
        ItemTexts(m_engine.TakeItems()),
        (std::vector<std::string>{ItemText(Reply(R::DashboardProgrammer, C::SetValue, {}, attribute, CArg(0.5f)))}));
    // Several values go out in one macro, with the position in the list as index: 0.1 to index 0,
    // 0.2 to 1 and 0.3 to 2.
    programmer.SetAttribute(atFocus, std::vector<CArg>{CArg(0.1f), CArg(0.2f), CArg(0.3f)}, false);
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_FALSE(macros[0].GetUndoable());
    EXPECT_EQ(
        ItemTexts(ItemsOf(macros[0])),
        (std::vector<std::string>{ItemText(Reply(R::DashboardProgrammer, C::SetValue, {0}, attribute, CArg(0.1f))),
                                  ItemText(Reply(R::DashboardProgrammer, C::SetValue, {1}, attribute, CArg(0.2f))),
                                  ItemText(Reply(R::DashboardProgrammer, C::SetValue, {2}, attribute, CArg(0.3f)))}));
    EXPECT_FALSE(m_root.CanUndo());
    // An empty value is a selection entry without a sub-fixture: skipped,
    // the others keep their positions.
    programmer.SetAttribute(atFocus, std::vector<CArg>{CArg(0.1f), CArg(), CArg(0.3f)}, false);
    // The indices are 0 and 2. Closing the gap would give 0.3 to the wrong selection entry.
    EXPECT_EQ(
        ItemTexts(m_engine.TakeItems()),
        (std::vector<std::string>{ItemText(Reply(R::DashboardProgrammer, C::SetValue, {0}, attribute, CArg(0.1f))),
                                  ItemText(Reply(R::DashboardProgrammer, C::SetValue, {2}, attribute, CArg(0.3f)))}));
    // When the skipped entry was the sole one, no macro is left to send.
    programmer.SetAttribute(atFocus, std::vector<CArg>{CArg()}, false);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxDashboardMirror, PastedStreamsSendOneItemPerChangeIndexedByStream) {
    CPrxDashboardProgrammer& programmer = *m_root.GetDashboardProgrammer();
    // A stream without changes and a list without streams both come to no items, so neither sends
    // a macro.
    programmer.SetAttribute(std::vector<CPrxClipCueStream>{CPrxClipCueStream("Empty")}, false);
    programmer.SetAttribute(std::vector<CPrxClipCueStream>{}, true);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    const std::vector<CPrxClipCueStream> streams = {
        CPrxClipCueStream("Wash 1", {CPrxClipCueChange(atDimmer, CArg(0.5f)), CPrxClipCueChange(atZoom, CArg(0.2f))}),
        CPrxClipCueStream("Wash 2"),
        CPrxClipCueStream("Wash 3", {CPrxClipCueChange(atFocus, CArg(0.7f), 4)}),
    };
    // Changes are flattened into one macro in stream order. "Wash 2" has none but still takes up
    // its number, so the third stream keeps index 2. Two changes of one stream share its index.
    programmer.SetAttribute(streams, true);
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_FALSE(macros[0].GetUndoable());
    auto change = [](int stream, TAttribute attribute, float value) {
        return ItemText(
            Reply(R::DashboardProgrammer, C::SetValue, {stream}, CArg(static_cast<unsigned>(attribute)), CArg(value)));
    };
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])),
              (std::vector<std::string>{change(0, atDimmer, 0.5f), change(0, atZoom, 0.2f), change(2, atFocus, 0.7f)}));
}

TEST_F(PrxDashboardMirror, SubjectListBuildListsTheFourteenWheels) {
    CPrxDashboardProgrammer& programmer = *m_root.GetDashboardProgrammer();
    CSubjectList<CPrxDashboardProgWheel> list;
    // Fills the list with the wheels as subjects for the given observer. The count and the
    // IsListed checks together show that no wheel is missing or listed twice in place of another.
    programmer.SubjectListBuild(&m_observer, &list);
    EXPECT_EQ(list.GetCount(), 14u);
    for (unsigned i = 0; i < 14; ++i) {
        EXPECT_TRUE(list.IsListed(programmer.GetItem(i)));
    }
    // Built with a size of 3, the list takes three wheels and the rest are left out.
    CSubjectList<CPrxDashboardProgWheel> short_list(3);
    programmer.SubjectListBuild(&m_observer, &short_list);
    EXPECT_EQ(short_list.GetCount(), 3u);
    programmer.SubjectListBuild(&m_observer, &list);
    // A null observer empties the list, so the same call serves to let go of the wheels.
    programmer.SubjectListBuild(nullptr, &list);
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST_F(PrxDashboardMirror, UnknownCommandsCodesAndArgumentsAreIgnored) {
    // Has to match the subjects below entry for entry: where there are several strips or wheels,
    // the observed one is number 1, the one that the junk addresses with path {1}.
    const R recipients[] = {R::DashboardBankFader,  R::DashboardPlaybackButton, R::DashboardFixture,
                            R::DashboardMaster,     R::DashboardTempo,          R::DashboardSelection,
                            R::DashboardProgrammer, R::DashboardProgWheel};
    std::vector<CSubject*> subjects = {m_root.GetDashboardBankFader(),  m_root.GetDashboardBankButton()->GetItem(1),
                                       m_root.GetDashboardFixture(),    m_root.GetDashboardMaster(),
                                       m_root.GetDashboardTempo(),      m_root.GetDashboardSelection(),
                                       m_root.GetDashboardProgrammer(), m_root.GetDashboardProgrammer()->GetItem(1u)};
    for (CSubject* subject : subjects) {
        m_observer.AddSubject(subject);
    }
    for (R recipient : recipients) {
        SCOPED_TRACE(static_cast<int>(recipient));
        // The numbers and texts look plausible on purpose, such as "0" or 0.0 for a button:
        // converting them would hit button 0, so the test fails if kinds are not checked before
        // use. The huge button number must be caught by the range check and not be used as an
        // index.
        const CCmdItem junk[] = {
            // Unknown commands, a digest and set commands coming back.
            Reply(recipient, C::ccDigest, {1}, CArg(1u)),
            Reply(recipient, C::SetLevel, {1}, CArg(0u), CArg(0.5f)),
            Reply(recipient, C::ccSetDown, {1}, CArg(0u), CArg(true)),
            Reply(recipient, C::Add, {1}, CArg("x")),
            // Bits whose button is no unsigned number, or far out.
            Reply(recipient, C::ccGetOn, {1}, CArg("0"), CArg(true)),
            Reply(recipient, C::ccGetDown, {1}, CArg(0.0f), CArg(true)),
            Reply(recipient, C::ccGetOn, {1}, CArg(4000000000u), CArg(true)),
            Reply(recipient, C::GetActive, {1}, CArg(CCueNumber(1, 0)), CArg(true)),
            Reply(recipient, C::GetLevel, {1}, CArg(CCueNumber(0, 0)), CArg(0.5f)),
            // Codes that name nothing.
            KitReport(recipient, {1}, 5),
            KitReport(recipient, {1}, 599),
        };
        for (const CCmdItem& item : junk) {
            m_root.SendToProxy(KitMacro({item}));
        }
        // Strips and wheels out of range.
        if (recipient == R::DashboardPlaybackButton || recipient == R::DashboardProgWheel) {
            // First number past the end: eight strips give 8, fourteen wheels give 14. The far and
            // negative paths are tried as well.
            const int first_beyond = recipient == R::DashboardPlaybackButton ? 8 : 14;
            m_root.SendToProxy(KitMacro({Reply(recipient, C::GetLabel, {first_beyond}, CArg("far")),
                                         Reply(recipient, C::GetLabel, {9000}, CArg("far")),
                                         Reply(recipient, C::GetLabel, {-7}, CArg("negative"))}));
        }
        // Checked inside the loop, so the trace names the recipient that caused a notice.
        EXPECT_TRUE(m_observer.TakeCodes().empty());
    }
    // The last wheel is still blank, so a number that is too large was dropped and not pulled back
    // to the end of the range.
    EXPECT_EQ(m_root.GetDashboardProgrammer()->GetItem(13u)->GetLabel(), "");
    // Wheels ask for everything on any code; the rest ask for nothing.
    for (const std::string& text : ItemTexts(m_engine.TakeItems())) {
        // The texts are searched for the recipient's number, since requests from wheel 1 for codes
        // 5 and 599 are expected while those of other mirrors are not.
        EXPECT_NE(text.find(std::to_string(static_cast<int>(R::DashboardProgWheel))), std::string::npos) << text;
    }
    for (CSubject* subject : subjects) {
        m_observer.RemoveSubject(subject);
    }
}

TEST(PrxDashboardMirrorAlone, WithoutARootNothingIsSentAndNothingCrashes) {
    // A null root means there is no queue to send to. Operations and reports that would lead to a
    // request must come to nothing, while what a mirror keeps for itself goes on working.
    CPrxDashboardBank bank(nullptr, ptFader);
    bank.SetDown(dbbUp, true);
    bank.GetItem(0)->SetLevel(dplSpeed, 0.5f);
    bank.Receive(KitReport(R::DashboardBankFader, {}, 0));
    // The bank passes this on to its strip 2, so the strips are covered without a root as well.
    bank.Receive(KitReport(R::DashboardPlaybackFader, {2}, 0));
    CPrxDashboardGrid grid(nullptr, R::DashboardFixture);
    grid.Receive(KitReport(R::DashboardFixture, {}, 0));
    grid.SetPage(5);
    CPrxDashboardMaster master(nullptr);
    master.SetLevel(dmlIntensity, 0.5f);
    CPrxDashboardTempo tempo(nullptr);
    tempo.SetBpm(90);
    CPrxDashboardSelection selection(nullptr);
    selection.SetDown(dsbNone, true);
    CPrxDashboardProgrammer programmer(nullptr);
    programmer.Receive(KitReport(R::DashboardProgrammer, {}, 0));
    programmer.Receive(KitItem(R::DashboardProgWheel, C::GetCount, {1}, CArg(4u)));
    programmer.SetAttribute(atFocus, std::vector<CArg>{CArg(0.1f), CArg(0.2f)}, false);
    // The count is taken over although the requests for the four values could not be sent, so
    // storing does not depend on sending.
    EXPECT_EQ(programmer.GetItem(1u)->GetCount(), 4u);
    // Without a reply the bank stays on page 0, so strip 5 stands for playback 0 * 8 + 5 = 5.
    EXPECT_EQ(bank.GetItem(5)->GetIndexPlayback(), 5u);
}

} // namespace prx_dashboard_mirror_test
