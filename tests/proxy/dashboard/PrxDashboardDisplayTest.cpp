// The display mirror against the engine root's real queue: its requests,
// its commands and how it follows the engine's reports.

#include "proxy/dashboard/PrxDashboardDisplay.h"

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_dashboard_display_test {

using C = TCmdCommand;
using R = TCmdRecepient;

// A request and the reply to it share one item shape, so this builds both the expected texts and
// the fed input. Arguments left out stay empty, as in the window request, which names no number.
CCmdItem DisplayItem(C command, const CArg& first = CArg(), const CArg& second = CArg()) {
    CCmdItem item = KitItem(R::DashboardDisplay, command, {}, first);
    item.SetArgument2(second);
    return item;
}

std::string Asked(C command, unsigned number) {
    return ItemText(DisplayItem(command, CArg(number)));
}

// Member order matters: m_root takes the address of m_engine, and m_display refers to a mirror
// inside m_root, so the three must be constructed in this order. Destruction runs backwards, so
// the engine outlives the root that points at it.
class PrxDashboardDisplay : public testing::Test {
protected:
    PrxDashboardDisplay() : m_root(&m_engine), m_display(*m_root.GetDashboardDisplay()) {
        m_observer.AddSubject(&m_display);
    }

    std::vector<unsigned> Feed(std::initializer_list<CCmdItem> items) { return KitFeed(m_display, m_observer, items); }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    ::CPrxDashboardDisplay& m_display;
    CRecordingObserver m_observer;
};

TEST_F(PrxDashboardDisplay, ChangeCodesAskForWhatTheyName) {
    // What the constructor asked is the root's construction test's.
    m_engine.TakeMacros();
    struct SCase {
        unsigned code;
        std::vector<std::string> asked;
    };
    // A code is a base plus a number: 603 is 600 + 3 and asks for the on state of button 3, 712 is
    // 700 + 12, 803 is 800 + 3. Codes 613, 713 and 804 lie one past the last button or tab button
    // and give no macro at all.
    const SCase cases[] = {
        {603, {Asked(C::ccGetOn, 3)}},
        {712, {Asked(C::ccGetDown, 12)}},
        {803, {Asked(C::ccGetTab, 3)}},
        {119, {ItemText(DisplayItem(C::ccGetWindow))}},
        {613, {}},
        {713, {}},
        {804, {}},
        {38, {}},
        {187, {}},
        {599, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.code);
        m_display.Receive(KitReport(R::DashboardDisplay, {}, c.code));
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // Fatal, because the checks below index macros[0].
        ASSERT_EQ(macros.size(), c.asked.empty() ? 0u : 1u);
        if (!c.asked.empty()) {
            EXPECT_FALSE(macros[0].GetUndoable());
            EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), c.asked);
        }
    }
    m_display.Receive(KitReport(R::DashboardDisplay, {}, 0));
    // Code 0 asks for everything: 13 buttons with on and down make 26, four tab buttons make 30,
    // and the window makes 31. The selection is not among them, just as code 38 asks for nothing.
    EXPECT_EQ(m_engine.TakeItems().size(), 31u);
}

TEST_F(PrxDashboardDisplay, RepliesThatDifferAreStoredAndTold) {
    // Five differing replies give five notices in the order they were fed. Numbered ones add their
    // number to the base, so tab button 2 tells 802.
    EXPECT_EQ(Feed({DisplayItem(C::ccGetOn, CArg(3u), CArg(true)), DisplayItem(C::ccGetDown, CArg(12u), CArg(true)),
                    DisplayItem(C::ccGetTab, CArg(2u), CArg(static_cast<unsigned>(ddtRun))),
                    DisplayItem(C::ccGetWindow, CArg(static_cast<unsigned>(ddwCuelist))),
                    DisplayItem(C::ccGetSelection, CArg(1u), CArg(4u))}),
              (std::vector<unsigned>{603, 712, 802, ncWindow, ncSelection}));
    EXPECT_TRUE(m_display.GetOn(ddbTab3));
    EXPECT_TRUE(m_display.GetDown(ddbPower));
    EXPECT_EQ(m_display.GetTab(2), ddtRun);
    EXPECT_EQ(m_display.GetWindow(), ddwCuelist);
    EXPECT_EQ(m_display.GetPlaybackSelectionType(), ptButton);
    EXPECT_EQ(m_display.GetPlaybackSelectionIndex(), 4u);

    // Equal replies tell nothing; either half of the selection tells 38.
    EXPECT_TRUE(Feed({DisplayItem(C::ccGetOn, CArg(3u), CArg(true)),
                      DisplayItem(C::ccGetWindow, CArg(static_cast<unsigned>(ddwCuelist))),
                      DisplayItem(C::ccGetSelection, CArg(1u), CArg(4u))})
                    .empty());
    // The type goes from 1 to 0 while the index stays 4, which is enough for one notice.
    EXPECT_EQ(Feed({DisplayItem(C::ccGetSelection, CArg(0u), CArg(4u))}), std::vector<unsigned>{ncSelection});

    // Buttons and tab buttons out of range, other recipients: dropped.
    EXPECT_TRUE(
        Feed({DisplayItem(C::ccGetOn, CArg(13u), CArg(true)), DisplayItem(C::ccGetDown, CArg(99u), CArg(true)),
              DisplayItem(C::ccGetTab, CArg(4u), CArg(1u)), KitItem(R::DashboardCommand, C::ccGetWindow, {}, CArg(2u))})
            .empty());
    // The window reply with value 2 was addressed to the keypad, so the value stored earlier must
    // survive.
    EXPECT_EQ(m_display.GetWindow(), ddwCuelist);
}

// Values of another kind than the engine sends are counted and change
// nothing, whatever they would read as.
TEST_F(PrxDashboardDisplay, RepliesOfTheWrongKindAreCountedAndChangeNothing) {
    // One item per way to be wrong: text for a bit, a float or text for a number, a bad first or
    // second half of the selection, and a number for the rename text.
    const CCmdItem wrong[] = {
        DisplayItem(C::ccGetOn, CArg(3u), CArg("on")),
        DisplayItem(C::ccGetTab, CArg(1u), CArg(2.0f)),
        DisplayItem(C::ccGetWindow, CArg("7")),
        DisplayItem(C::ccGetSelection, CArg(1.0f), CArg(4u)),
        DisplayItem(C::ccGetSelection, CArg(1u), CArg("4")),
        KitItem(R::DashboardDisplay, C::ccRename, {4, 2}, CArg(5u)),
    };
    EXPECT_TRUE(KitFeed(m_display, m_observer, {wrong[0], wrong[1], wrong[2], wrong[3], wrong[4], wrong[5]}).empty());
    // Counted per item: a selection with one good and one bad half adds one and stores neither
    // half.
    EXPECT_EQ(m_display.GetCounters().wrong_kind, 6u);
    EXPECT_FALSE(m_display.GetOn(ddbTab3));
    EXPECT_EQ(m_display.GetTab(1), ddtNone);
    EXPECT_EQ(m_display.GetWindow(), ddwNone);
    EXPECT_EQ(m_display.GetPlaybackSelectionType(), CBaseDashboardDisplay::c_no_playback);
    EXPECT_EQ(m_display.GetRenameIndex(), -1);
}

TEST_F(PrxDashboardDisplay, EveryRenameRequestIsTold) {
    CCmdItem rename = KitItem(R::DashboardDisplay, C::ccRename, {4, 2}, CArg("cue"));
    // A rename is a request and not a state, so the second identical item is told as well, unlike
    // the equal replies to ccGetOn.
    EXPECT_EQ(Feed({rename, rename}), (std::vector<unsigned>{ncRename, ncRename}));
    EXPECT_EQ(m_display.GetRenameObject(), "cue");
    EXPECT_EQ(m_display.GetRenameIndex(), 4);
    EXPECT_EQ(m_display.GetRenameIndexSub(), 2);
}

TEST_F(PrxDashboardDisplay, CommandsGoToTheEngineOnly) {
    m_engine.TakeMacros();
    m_display.SetDown(ddbOptions, true);
    m_display.AddWindow(ddwPlayback);
    m_display.SetPlaybackSelection(ptFader, 7);
    m_display.Edit();
    m_display.Close();
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 5u);
    std::vector<std::string> sent;
    for (const CCmdMacro& macro : macros) {
        EXPECT_FALSE(macro.GetUndoable());
        EXPECT_EQ(macro.GetCount(), 1u);
        sent.push_back(ItemText(macro.GetItem(0)));
    }
    // The enumerators travel as plain numbers: ddbOptions as 11, ddwPlayback as 17, ptFader as 0.
    EXPECT_EQ(sent, (std::vector<std::string>{ItemText(DisplayItem(C::ccSetDown, CArg(11u), CArg(true))),
                                              ItemText(DisplayItem(C::Add, CArg(17u))),
                                              ItemText(DisplayItem(C::ccSetSelection, CArg(0u), CArg(7u))),
                                              ItemText(DisplayItem(C::ccEdit)), ItemText(DisplayItem(C::ccClose))}));
    // The operations leave the mirrored state alone. It changes when the engine's reply comes in,
    // and here no reply is fed, so button and window keep their start values and no notice goes
    // out.
    EXPECT_FALSE(m_display.GetDown(ddbOptions));
    EXPECT_EQ(m_display.GetWindow(), ddwNone);
    EXPECT_FALSE(m_root.CanUndo());
    EXPECT_TRUE(m_observer.Codes().empty());
}

} // namespace prx_dashboard_display_test
