/*
 * Checks the dashboard display, which turns button presses into a selected view, its tabs and the
 * window on top of a stack. Each test calls Start to build an engine, acts on the display directly
 * or through macros, and compares the reports queued for the GUI as short texts. In those texts
 * 488 is a button's on flag, 489 its held flag, 491 the tab behind a tab button, 494 the shown
 * window and 256 the playback selection. Collecting reports empties the queue, so an expected list
 * covers just the steps since the last collection. The options file is shared by all the tests and
 * is removed before and after each one.
 */
#include "engine/dashboard/DashboardDisplay.h"

#include "TestSupport.h"
#include "app/App.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/common/Options.h"
#include "engine/core/DashboardTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace dashboard_display_test {

// Covers the argument types the expected texts use; another type shows as a question mark and so
// fails the comparison instead of passing unnoticed.
std::string ArgText(const CArg& argument) {
    switch (argument.GetType()) {
    case arBool:
        return static_cast<bool>(argument) ? "on" : "off";
    case arUnsigned:
        return std::to_string(argument.GetUnsigned());
    case arString:
        return argument.GetString();
    default:
        return "?";
    }
}

// "488 4 on": the command's number and its arguments, as the reports are
// compared below.
std::string Describe(const CCmdItem& item) {
    // Unset arguments are left out, so a window report reads "494 0" with one value while a flag
    // report reads "488 4 on" with two.
    std::string text = std::to_string(static_cast<int>(item.GetCommand()));
    for (const CArg* argument : {&item.GetArgument1(), &item.GetArgument2()}) {
        if (argument->GetType() != arUnknown) {
            text += " " + ArgText(*argument);
        }
    }
    return text;
}

using TReports = std::vector<std::string>;

// A real engine root without its thread and real settings read from and
// saved to the test process's own data folder.
class DashboardDisplay : public testing::Test {
protected:
    // Without the file the display starts with all three Status tabs on, which the tests that skip
    // WriteMenus count on.
    void SetUp() override { std::filesystem::remove(OptionsFile()); }
    void TearDown() override {
        // The engine is destroyed first, so the file is removed after anything its destruction may
        // do.
        m_engine.reset();
        std::filesystem::remove(OptionsFile());
    }

    static std::filesystem::path OptionsFile() { return CApp::GetPathApplicationData() / "options.xml"; }

    // Has to run before Start, since the menu flags are read while the engine starts. The stream
    // is a temporary and closes at the end of the statement, so the file is complete by then. The
    // values go into the XML unescaped; pass plain words such as on and off.
    static void WriteMenus(const char* tab1, const char* tab2, const char* tab3) {
        std::ofstream(OptionsFile(), std::ios::binary) << "<orvel><options><menu tab1=\"" << tab1 << "\" tab2=\""
                                                       << tab2 << "\" tab3=\"" << tab3 << "\"/></options></orvel>";
    }

    // The reports made while starting are moved to m_start_reports, so the first Take of a test
    // begins empty. The returned reference belongs to the engine and dangles once m_engine is
    // reset or Start is called again.
    CDashboardDisplay& Start() {
        m_engine = std::make_unique<CTestEngine>();
        m_start_reports = Take();
        return *m_engine->GetDashboardDisplay();
    }

    // Keeps the macros whole, for tests that check how items are grouped or that set an index,
    // which Take would reject.
    std::vector<CCmdMacro> TakeMacros() {
        std::vector<CCmdMacro> macros;
        m_engine->DrainToGui([&](const CCmdMacro& macro) { macros.push_back(macro); });
        return macros;
    }

    // The display's reports since the last call; each travels alone.
    TReports Take() {
        // Items for other recipients are taken off the queue and dropped. The grouping and index
        // checks don't stop the loop, so a failing report still appears in the returned list.
        TReports reports;
        for (const CCmdMacro& macro : TakeMacros()) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& item = macro.GetItem(i);
                if (item.GetRecepient() == TCmdRecepient::DashboardDisplay) {
                    EXPECT_EQ(macro.GetCount(), 1u) << Describe(item);
                    EXPECT_EQ(item.GetIndex(), -1) << Describe(item);
                    reports.push_back(Describe(item));
                }
            }
        }
        return reports;
    }

    // Press and release; what the press changed besides the held flag.
    TReports Press(TDashDisplayButton button) {
        // The held flag's own reports must come first and last, and are cut off. Pressing the
        // first tab in Status gives "489 0 on", "488 0 off", "489 0 off", and the caller gets "488
        // 0 off". An empty result therefore means that the press changed nothing but the held
        // flag.
        CDashboardDisplay& display = *m_engine->GetDashboardDisplay();
        display.SetDown(button, true);
        display.SetDown(button, false);
        TReports reports = Take();
        const std::string number = std::to_string(static_cast<unsigned>(button));
        EXPECT_GE(reports.size(), 2u);
        if (reports.size() >= 2) {
            EXPECT_EQ(reports.front(), "489 " + number + " on");
            EXPECT_EQ(reports.back(), "489 " + number + " off");
            reports.erase(reports.begin());
            reports.pop_back();
        }
        return reports;
    }

    // Routed through the engine root as the GUI sends it.
    TReports Command(TCmdCommand command, const CArg& argument1 = CArg(), const CArg& argument2 = CArg()) {
        // Unlike Press, this returns all the display's reports, so a ccSetDown also shows its 489
        // line.
        CCmdItem item(TCmdRecepient::DashboardDisplay, command);
        item.SetArgument1(argument1);
        item.SetArgument2(argument2);
        Route(item);
        return Take();
    }

    // The engine has no thread here, so the test calls GetCommands itself to have the macro
    // handled before the reports are collected.
    void Route(const CCmdItem& item) {
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
        m_engine->GetCommands();
    }

    std::unique_ptr<CTestEngine> m_engine;
    TReports m_start_reports;
};

TEST_F(DashboardDisplay, StartsInStatusWithTheTableOfStacksAndTabs) {
    const CDashboardDisplay& display = Start();
    // The window is reported once, when the first tab goes on. The stacks of the other two tabs
    // have the same window 0 on top, so switching those tabs on changes nothing shown.
    EXPECT_EQ(m_start_reports,
              (TReports{"488 4 on", "491 0 17", "488 0 on", "494 0", "491 1 18", "488 1 on", "491 2 19", "488 2 on"}));
    // The buttons end at 12, so 13 and 14 test numbers past the end. On are the three tab buttons
    // 0 to 2 and button 4, the Status view.
    for (unsigned b = 0; b < 15; ++b) {
        const auto button = static_cast<TDashDisplayButton>(b);
        EXPECT_EQ(display.GetOn(button), b <= 2 || b == 4) << b;
        EXPECT_FALSE(display.GetDown(button)) << b;
    }
    for (unsigned i : {0u, 1u, 2u, 3u, 4u, 100u}) {
        const TDashDisplayTab expected[] = {ddtGroups, ddtFixtures, ddtPalettes, ddtNone};
        EXPECT_EQ(display.GetTab(i), i < 4 ? expected[i] : ddtNone) << i;
    }
    EXPECT_EQ(display.GetSelectedView(), ddbStatus);
    EXPECT_EQ(display.GetSelectedTab(), ddbTab0);
    EXPECT_EQ(display.GetWindow(), ddwOperatorView);
    EXPECT_EQ(display.GetPlaybackSelectionType(), CBaseDashboardDisplay::c_no_playback);
    EXPECT_EQ(display.GetPlaybackSelectionIndex(), 0u);

    // The three Status tabs, then one tab for each of the seven other views: a view remembers its
    // tab even while it isn't shown. The loop also tries 27, which is ddtNone, and 28 beyond it.
    const std::set<unsigned> selected = {17, 18, 19, 0, 8, 24, 13, 25, 7, 9};
    for (unsigned tab = 0; tab <= 28; ++tab) {
        EXPECT_EQ(display.GetTabSelected(static_cast<TDashDisplayTab>(tab)), selected.count(tab) == 1) << tab;
    }
    // Four stacks for each view, in button order, with 33 for ddwNone where the stack is empty.
    // Memories is button 7, so its stacks start at (7 - 4) * 4 = 12 with window 6, and its last
    // tab has window 10 at index 15.
    const unsigned tops[CDashboardDisplay::c_stacks] = {0,  0,  0,  33, 14, 15, 16, 33, 18, 19, 20, 24, 6,  33, 33, 10,
                                                        29, 30, 31, 32, 9,  33, 33, 33, 22, 23, 33, 33, 25, 26, 27, 28};
    for (unsigned i = 0; i < CDashboardDisplay::c_stacks; ++i) {
        ASSERT_NE(display.GetStack(i), nullptr);
        EXPECT_EQ(display.GetStack(i)->Get(), tops[i]) << i;
        EXPECT_EQ(display.GetStack(i)->GetCount(), tops[i] == ddwNone ? 0u : 1u) << i;
    }
    EXPECT_EQ(display.GetStack(CDashboardDisplay::c_stacks), nullptr);
    EXPECT_EQ(CDashboardDisplay::GetWindowIndex(ddbMemories, ddbTab3), 15u);
    // A pair that names no stack gives c_stacks, an index for which GetStack returns null. Power
    // has no stacks, and in the next line the second button is not a tab.
    EXPECT_EQ(CDashboardDisplay::GetWindowIndex(ddbPower, ddbTab0), CDashboardDisplay::c_stacks);
    EXPECT_EQ(CDashboardDisplay::GetWindowIndex(ddbStatus, ddbStatus), CDashboardDisplay::c_stacks);
}

// The Status tabs follow the options' menu flags; whatever they say, one
// tab stays selected, and reading them marks nothing modified.
TEST_F(DashboardDisplay, StatusTabsComeFromTheMenuFlags) {
    struct SCase {
        const char* tab1;
        const char* tab2;
        const char* tab3;
        bool on[3];
    };
    // With all three flags off the third tab is switched on anyway, so that Status has a tab to
    // show.
    const SCase cases[] = {
        {"on", "on", "on", {true, true, true}},     {"off", "off", "off", {false, false, true}},
        {"on", "off", "off", {true, false, false}}, {"off", "on", "off", {false, true, false}},
        {"off", "on", "on", {false, true, true}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.tab1) + c.tab2 + c.tab3);
        WriteMenus(c.tab1, c.tab2, c.tab3);
        const CDashboardDisplay& display = Start();
        const TDashDisplayTab tabs[] = {ddtGroups, ddtFixtures, ddtPalettes};
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_EQ(display.GetOn(static_cast<TDashDisplayButton>(i)), c.on[i]) << i;
            EXPECT_EQ(display.GetTabSelected(tabs[i]), c.on[i]) << i;
        }
        EXPECT_EQ(display.GetWindow(), ddwOperatorView);
        // Holds for the row with all flags off too: the forced third tab is not written back as a
        // change.
        EXPECT_FALSE(m_engine->GetOptions()->GetModified());
        // Without this, the next Start would build its engine while the old one is still alive,
        // because the assignment destroys the old one last.
        m_engine.reset();
    }
}

TEST_F(DashboardDisplay, StatusTabsToggleIntoTheSavedOptions) {
    Start();
    COptions& options = *m_engine->GetOptions();
    // No window report follows, as the other Status stacks show the same window 0.
    EXPECT_EQ(Press(ddbTab0), (TReports{"488 0 off"}));
    EXPECT_FALSE(options.GetMenu(0));
    EXPECT_TRUE(options.GetModified());
    EXPECT_EQ(Press(ddbTab1), (TReports{"488 1 off"}));
    // The last one stays, and so do the options.
    EXPECT_EQ(Press(ddbTab2), TReports{});
    EXPECT_TRUE(m_engine->GetDashboardDisplay()->GetOn(ddbTab2));
    EXPECT_TRUE(options.GetMenu(2));
    // No tab on the fourth button.
    EXPECT_EQ(Press(ddbTab3), TReports{});
    EXPECT_EQ(Press(ddbTab0), (TReports{"488 0 on"}));
    EXPECT_EQ(m_engine->GetDashboardDisplay()->GetWindow(), ddwOperatorView);

    ASSERT_TRUE(options.Save());
    // Tab 1 was switched off and on again and tab 2 only off, which leaves on, off, on. The search
    // is for exact text, so the order of the attributes matters as well.
    EXPECT_NE(ReadTextFile(OptionsFile()).find("tab1=\"on\" tab2=\"off\" tab3=\"on\""), std::string::npos);
    m_engine.reset();
    const CDashboardDisplay& display = Start();
    EXPECT_TRUE(display.GetOn(ddbTab0));
    EXPECT_FALSE(display.GetOn(ddbTab1));
    EXPECT_TRUE(display.GetOn(ddbTab2));
    EXPECT_TRUE(NonGridEvents(*m_engine->GetActionManager()).empty());
}

TEST_F(DashboardDisplay, OutsideStatusOneTabIsSelectedAndTheSelectedOnesStay) {
    WriteMenus("on", "on", "on");
    const CDashboardDisplay& display = Start();
    // The order is part of the check: the new view goes on, the old tabs and the old view go off,
    // then each tab button gets its new tab. The view's remembered tab is switched on, with its
    // window, right after its own 491 line and before the later ones.
    EXPECT_EQ(Press(ddbOptions), (TReports{"488 11 on", "488 0 off", "488 1 off", "488 2 off", "488 4 off", "491 0 9",
                                           "488 0 on", "494 25", "491 1 12", "491 2 11", "491 3 10"}));
    // The new tab goes on before the old one goes off, so a listener never sees the view without a
    // tab. Index (11 - 4) * 4 + 1 = 29 holds window 26.
    EXPECT_EQ(Press(ddbTab1), (TReports{"488 1 on", "488 0 off", "494 26"}));
    EXPECT_TRUE(display.GetTabSelected(ddtCommunication));
    EXPECT_FALSE(display.GetTabSelected(ddtGeneral));
    // The selected tab and the selected view again.
    EXPECT_EQ(Press(ddbTab1), TReports{});
    EXPECT_EQ(Press(ddbOptions), TReports{});
    // A view is left only for another.
    m_engine->GetDashboardDisplay()->Clear(ddbOptions);
    EXPECT_EQ(Take(), TReports{});
    // Nothing outside Status reaches the menu flags.
    EXPECT_FALSE(m_engine->GetOptions()->GetModified());
    // Leaving Status switched its three tab buttons off, yet the flags stay on: those buttons are
    // shared by the views, and just a toggle within Status is saved.
    for (unsigned n = 0; n < 3; ++n) {
        EXPECT_TRUE(m_engine->GetOptions()->GetMenu(n)) << n;
    }
    EXPECT_EQ(display.GetSelectedView(), ddbOptions);
    EXPECT_EQ(display.GetSelectedTab(), ddbTab1);
    EXPECT_TRUE(NonGridEvents(*m_engine->GetActionManager()).empty());
}

TEST_F(DashboardDisplay, ViewsKeepTheirTabAndWindow) {
    const CDashboardDisplay& display = Start();
    Press(ddbMemories);
    EXPECT_EQ(display.GetSelectedTab(), ddbTab3);
    EXPECT_EQ(display.GetWindow(), ddwActionManager);
    EXPECT_EQ(Press(ddbTab0), (TReports{"488 0 on", "488 3 off", "494 6"}));
    EXPECT_EQ(Press(ddbTab3), (TReports{"488 3 on", "488 0 off", "494 10"}));
    // A button without a tab cannot be switched on.
    EXPECT_EQ(Press(ddbTab1), TReports{});

    Press(ddbMatrix);
    EXPECT_EQ(display.GetSelectedTab(), ddbTab3);
    EXPECT_EQ(display.GetWindow(), ddwLayoutView);
    // Both views use the fourth tab button, but it still goes off and on again, because the old
    // view's tab is cleared before the new view sets its own.
    EXPECT_EQ(Press(ddbMemories), (TReports{"488 7 on", "488 3 off", "488 6 off", "491 0 21", "491 1 27", "491 2 27",
                                            "491 3 24", "488 3 on", "494 10"}));
    EXPECT_EQ(display.GetSelectedTab(), ddbTab3);
    EXPECT_EQ(display.GetWindow(), ddwActionManager);
}

TEST_F(DashboardDisplay, PowerButtonIsOnlyHeld) {
    CDashboardDisplay& display = Start();
    display.SetDown(ddbPower, true);
    EXPECT_EQ(Take(), (TReports{"489 12 on"}));
    EXPECT_TRUE(display.GetDown(ddbPower));
    // Power can be held but is no view: switching it on, directly or by toggling, leaves Status
    // selected and reports nothing.
    display.SetOn(ddbPower, true);
    display.ToggleOn(ddbPower);
    for (unsigned b : {13u, 14u, 0xFFFFFFFFu}) {
        display.SetDown(static_cast<TDashDisplayButton>(b), true);
        display.SetOn(static_cast<TDashDisplayButton>(b), true);
        EXPECT_FALSE(display.GetDown(static_cast<TDashDisplayButton>(b)));
        EXPECT_FALSE(display.GetOn(static_cast<TDashDisplayButton>(b)));
    }
    EXPECT_EQ(Take(), TReports{});
    EXPECT_FALSE(display.GetOn(ddbPower));
    EXPECT_EQ(display.GetSelectedView(), ddbStatus);
}

TEST_F(DashboardDisplay, AddWindowAndCloseWorkTheCurrentStack) {
    CDashboardDisplay& display = Start();
    Press(ddbMemories);
    Press(ddbTab0);
    const CDashboardDisplayStack& cuelists = *display.GetStack(CDashboardDisplay::GetWindowIndex(ddbMemories, ddbTab0));
    display.AddWindow(ddwCuelist);
    display.AddWindow(ddwCuelist);
    // The second call finds the cuelist window already on top, so there is one push and one
    // report.
    EXPECT_EQ(Take(), (TReports{"494 7"}));
    EXPECT_EQ(cuelists.GetCount(), 2u);
    display.Close();
    EXPECT_EQ(display.GetWindow(), ddwCuelistManager);
    display.Close();
    EXPECT_EQ(display.GetWindow(), ddwNone);
    EXPECT_EQ(cuelists.GetCount(), 0u);
    display.Close();
    // Three closes give two reports: the first uncovers window 6, the second empties the stack and
    // shows 33, and the third finds nothing to close.
    EXPECT_EQ(Take(), (TReports{"494 6", "494 33"}));
    // The other tab's stack was not touched.
    EXPECT_EQ(Press(ddbTab3), (TReports{"488 3 on", "488 0 off", "494 10"}));
}

// Edit pushes the next window of the shown one onto the current stack.
TEST_F(DashboardDisplay, EditOpensTheNextWindow) {
    struct SCase {
        TDashDisplayWindow shown;
        TDashDisplayWindow next;
    };
    // The cases run on one stack without closing anything in between, so it grows from row to row.
    const SCase cases[] = {
        {ddwOperatorView, ddwGroup},
        {static_cast<TDashDisplayWindow>(3), ddwPalette},
        {ddwCuelistManager, ddwCuelist},
        {ddwCuelist, ddwCue},
        {ddwActionManager, ddwAction},
        {ddwPlaybackGridEdit, ddwPlayback},
        // No next window: the top is shown again.
        {ddwGroup, ddwGroup},
        {ddwCue, ddwCue},
        {ddwPlayback, ddwPlayback},
        {ddwNone, ddwNone},
        {static_cast<TDashDisplayWindow>(0xFFFFFFFF), static_cast<TDashDisplayWindow>(0xFFFFFFFF)},
    };
    CDashboardDisplay& display = Start();
    Press(ddbMemories);
    Press(ddbTab0);
    const CDashboardDisplayStack& stack = *display.GetStack(CDashboardDisplay::GetWindowIndex(ddbMemories, ddbTab0));
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.shown));
        display.AddWindow(c.shown);
        // Counted after AddWindow, because that call doesn't always push: the ddwCuelist row finds
        // its window on top already, left there by the row before.
        const std::size_t before = stack.GetCount();
        display.Edit();
        EXPECT_EQ(display.GetWindow(), c.next);
        EXPECT_EQ(stack.Get(), c.next);
        EXPECT_EQ(stack.GetCount(), before + (c.next != c.shown ? 1 : 0));
    }
    // From the cuelist manager to the cuelist, then its cue; a cue has none.
    while (stack.GetCount() > 1) {
        display.Close();
    }
    Take();
    display.Edit();
    display.Edit();
    display.Edit();
    // The third Edit starts from the cue and opens nothing, so the stack holds windows 6, 7 and 8.
    EXPECT_EQ(Take(), (TReports{"494 7", "494 8"}));
    EXPECT_EQ(stack.GetCount(), 3u);
}

// AddWindow and Close use the first stack throughout Status; switching a
// tab on shows the stack of the first selected tab.
TEST_F(DashboardDisplay, StatusOpensOnTheFirstStack) {
    CDashboardDisplay& display = Start();
    Press(ddbTab0);
    Press(ddbTab2);
    ASSERT_EQ(display.GetSelectedTab(), ddbTab1);
    display.AddWindow(ddwGroup);
    // Only the second tab is on, yet the window goes onto stack 0 and is shown; stack 1 keeps its
    // own top.
    EXPECT_EQ(Take(), (TReports{"494 2"}));
    EXPECT_EQ(display.GetStack(0)->Get(), ddwGroup);
    EXPECT_EQ(display.GetStack(1)->Get(), ddwOperatorView);
    // The first selected tab is still the second one, so its stack 1 decides and window 0 replaces
    // the group window, which stays on top of stack 0.
    EXPECT_EQ(Press(ddbTab2), (TReports{"488 2 on", "494 0"}));
    display.Close();
    EXPECT_EQ(display.GetStack(0)->Get(), ddwOperatorView);
    EXPECT_EQ(display.GetStack(0)->GetCount(), 1u);
    EXPECT_EQ(display.GetWindow(), ddwOperatorView);
    // Close took the group window off stack 0, but the window uncovered is the 0 already shown, so
    // there is nothing to report.
    EXPECT_EQ(Take(), TReports{});
    // The other dashboards' road: a playback is chosen and its window opened.
    display.SetPlaybackSelection(ptButton, 4);
    display.SetPlaybackSelection(ptButton, 4);
    display.AddWindow(ddwPlayback);
    display.SetPlaybackSelection(ptFader, 4);
    // Repeating the same selection is silent, while the same index with another type counts as a
    // change.
    EXPECT_EQ(Take(), (TReports{"256 1 4", "494 17", "256 0 4"}));
    EXPECT_EQ(display.GetWindow(), ddwPlayback);
    EXPECT_EQ(display.GetStack(0)->Get(), ddwPlayback);
    EXPECT_EQ(display.GetPlaybackSelectionType(), ptFader);
    EXPECT_EQ(display.GetPlaybackSelectionIndex(), 4u);
}

TEST_F(DashboardDisplay, RenameSendsEveryRequestAlone) {
    struct SCase {
        const char* object;
        int index;
        int sub;
    };
    // The index and sub index must arrive as given, even -2, and the two equal action requests at
    // the end must give two macros instead of being merged.
    const SCase cases[] = {
        {"bank", 3, -1},     {"bank", -2, -1},   {"playback", -1, 5}, {"fixture", 7, -1},
        {"group", 0, -1},    {"palette", 2, -1}, {"group", -1, -1},   {"palette", -1, -1},
        {"cuelist", -1, -1}, {"cue", -1, -1},    {"action", -1, -1},  {"action", -1, -1},
    };
    CDashboardDisplay& display = Start();
    for (const SCase& c : cases) {
        display.Rename(c.object, c.index, c.sub);
    }
    const std::vector<CCmdMacro> macros = TakeMacros();
    ASSERT_EQ(macros.size(), std::size(cases));
    for (std::size_t i = 0; i < macros.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(macros[i].GetCount(), 1u);
        const CCmdItem& item = macros[i].GetItem(0);
        EXPECT_EQ(item.GetRecepient(), TCmdRecepient::DashboardDisplay);
        EXPECT_EQ(item.GetCommand(), TCmdCommand::ccRename);
        EXPECT_EQ(item.GetIndex(), cases[i].index);
        EXPECT_EQ(item.GetIndexSub(), cases[i].sub);
        EXPECT_EQ(item.GetArgument1().GetType(), arString);
        EXPECT_EQ(item.GetArgument1().GetString(), cases[i].object);
    }
    // Nothing is kept.
    EXPECT_EQ(display.GetWindow(), ddwOperatorView);
}

TEST_F(DashboardDisplay, RequestsAreAnsweredWithACopyOfThemselves) {
    Start();
    struct SCase {
        TCmdCommand command;
        unsigned argument;
        const char* reply;
    };
    const SCase cases[] = {
        {TCmdCommand::ccGetOn, 4, "488 4 on"},      {TCmdCommand::ccGetOn, 3, "488 3 off"},
        {TCmdCommand::ccGetOn, 13, "488 13 off"},   {TCmdCommand::ccGetOn, 0xFFFFFFFF, "488 4294967295 off"},
        {TCmdCommand::ccGetDown, 12, "489 12 off"}, {TCmdCommand::ccGetDown, 99, "489 99 off"},
        {TCmdCommand::ccGetTab, 2, "491 2 19"},     {TCmdCommand::ccGetTab, 3, "491 3 27"},
        {TCmdCommand::ccGetTab, 4, "491 4 27"},     {TCmdCommand::ccGetWindow, 0, "494 0"},
    };
    for (const SCase& c : cases) {
        CCmdItem request(TCmdRecepient::DashboardDisplay, c.command);
        // Values no report of the display uses by itself, so finding them in the reply shows that
        // the request's own fields came back.
        request.SetIndex(6);
        request.SetIndexSub(2);
        // This request needs no argument; the reply carries the shown window in its place.
        if (c.command != TCmdCommand::ccGetWindow) {
            request.SetArgument1(CArg(c.argument));
        }
        Route(request);
        const std::vector<CCmdMacro> replies = TakeMacros();
        ASSERT_EQ(replies.size(), 1u) << c.reply;
        ASSERT_EQ(replies[0].GetCount(), 1u) << c.reply;
        const CCmdItem& reply = replies[0].GetItem(0);
        EXPECT_EQ(Describe(reply), c.reply);
        EXPECT_EQ(reply.GetRecepient(), TCmdRecepient::DashboardDisplay);
        EXPECT_EQ(reply.GetIndex(), 6);
        EXPECT_EQ(reply.GetIndexSub(), 2);
    }
}

TEST_F(DashboardDisplay, CommandsActAsTheirServices) {
    const CDashboardDisplay& display = Start();
    // Numbers that name no window are kept and shown as sent.
    for (unsigned window : {1u, 3u, 5u, 13u, 34u, 0xFFFFFFFFu}) {
        EXPECT_EQ(Command(TCmdCommand::Add, CArg(window)), TReports{"494 " + std::to_string(window)});
        EXPECT_EQ(static_cast<unsigned>(display.GetStack(0)->Get()), window);
    }
    // The window under 0xFFFFFFFF is 34, the one added just before it, so these numbers are
    // stacked like known windows.
    EXPECT_EQ(Command(TCmdCommand::ccClose), TReports{"494 34"});
    EXPECT_EQ(Command(TCmdCommand::ccSetSelection, CArg(1u), CArg(9u)), TReports{"256 1 9"});
    // Twelve reports: the held flag, Memories on, three tabs and Status off, four tab buttons with
    // new tabs, the fourth tab on and window 10.
    EXPECT_EQ(Command(TCmdCommand::ccSetDown, CArg(7u), CArg(true)).size(), 12u);
    EXPECT_EQ(Command(TCmdCommand::ccSetDown, CArg(7u), CArg(false)), TReports{"489 7 off"});
    EXPECT_EQ(display.GetSelectedView(), ddbMemories);
    EXPECT_EQ(Command(TCmdCommand::ccSetDown, CArg(0u), CArg(true)),
              (TReports{"489 0 on", "488 0 on", "488 3 off", "494 6"}));
    EXPECT_EQ(Command(TCmdCommand::ccEdit), TReports{"494 7"});
    EXPECT_EQ(Command(TCmdCommand::ccClose), TReports{"494 6"});

    // Out of range, without the arguments needed, or not the display's.
    EXPECT_EQ(Command(TCmdCommand::ccSetDown, CArg(13u), CArg(true)), TReports{});
    EXPECT_EQ(Command(TCmdCommand::ccSetDown, CArg(1u)), TReports{});
    EXPECT_EQ(Command(TCmdCommand::ccSetDown), TReports{});
    EXPECT_EQ(Command(TCmdCommand::Add), TReports{});
    EXPECT_EQ(Command(TCmdCommand::ccSetSelection, CArg(1u)), TReports{});
    EXPECT_EQ(Command(TCmdCommand::ccGetOn), TReports{});
    EXPECT_EQ(Command(TCmdCommand::ccGetTab), TReports{});
    EXPECT_EQ(Command(TCmdCommand::ccRename, CArg("group")), TReports{});
    EXPECT_EQ(Command(TCmdCommand::GetLabel, CArg(1u)), TReports{});
    EXPECT_EQ(Command(TCmdCommand::Notify, CArg(0u)), TReports{});
    // The refused commands left everything as it was: window 6 from the last close, and playback 9
    // of type 1 from the selection made earlier.
    EXPECT_EQ(display.GetWindow(), ddwCuelistManager);
    EXPECT_EQ(display.GetPlaybackSelectionType(), ptButton);
    EXPECT_EQ(display.GetPlaybackSelectionIndex(), 9u);

    // The cycle changes nothing.
    m_engine->GetDashboardDisplay()->OnClock(0.025f);
    EXPECT_EQ(Take(), TReports{});
    EXPECT_TRUE(NonGridEvents(*m_engine->GetActionManager()).empty());
}

} // namespace dashboard_display_test
