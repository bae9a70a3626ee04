// The cuelist window against the real cue manager, cuelists, cues and
// selections, with the engine drained by hand.

#include "gui/screens/ScreenTestSupport.h"

#include "base/ActionTypes.h"
#include "engine/action/Action.h"
#include "engine/action/SelectionAction.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/common/DialogSelectFixture.h"
#include "gui/screens/cue/WindowCuelist.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/AreaGroup.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaRadio.h"
#include "gui/toolkit/dialogs/DialogDuration.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "proxy/action/PrxSelectionAction.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/cue/PrxSelectionCueTarget.h"
#include "proxy/cue/PrxSelectionCuelist.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"

#include "app/LanguageManager.h"

#include <cmath>
#include <fstream>
#include <functional>

namespace window_cuelist_test {

// Checks the window that edits one cuelist: its cue and target grids, dialogs, settings, clipboard
// and painting. SetUp makes "Song" with ten cues, c0 to c9, mirrors it and places the window,
// which stays empty until Show() selects the cuelist. m_list is the engine's side and Shown()
// finds its proxy by label. A test that changes the engine directly calls Resync() before it looks
// at the window. Settle passes messages without painting, while Pump also runs frames, and the
// repaint tests depend on that difference.
class WindowCuelistTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        // A language that translates two phrases; the rest pass as they are.
        const std::string file = std::string(std::getenv("HOME")) + "/cuelist-language.xml";
        // The stream is a temporary that is destroyed at the end of this statement, so the text is
        // flushed and the file closed before LoadFile reads it.
        std::ofstream(file) << R"(<show><languages><language label="Test">)"
                               R"(<phrase ref="cue">Stichwort</phrase><phrase ref="Chase">Jagd</phrase>)"
                               R"(</language></languages></show>)";
        // Installed before the window is built, so whatever the window looks up from then on finds
        // the two translated phrases.
        CApp::i_language_man = new CLanguageManager(true);
        CApp::i_language_man->LoadFile(file);
        CApp::i_language_man->SetSelected("Test");
        m_list = Cuelist("Song", 10);
        // Each label holds the cue's starting index, so a list of labels shows at once what was
        // moved, inserted or removed.
        for (unsigned i = 0; i < m_list->GetCountCue(); ++i) {
            m_list->GetItemCue(i)->SetLabel("c" + std::to_string(i));
        }
        Reports();
        Mirror();
        // The cuelist is mirrored but not selected at this point, so the window starts in its
        // empty state, which the first test relies on.
        m_window = Place(new CWindowCuelist(m_top.get(), m_root.get()), 0, 0, 1024, 768);
        m_window->SetVisible(false);
        m_window->SetVisible(true);
        Pump();
        Sent();
    }
    void TearDown() override {
        // The base class is torn down first, while the language manager still exists for anything
        // that asks it for text on the way out. The pointer is then reset, so the next test does
        // not meet a deleted object.
        CScreenTest::TearDown();
        delete CApp::i_language_man;
        CApp::i_language_man = nullptr;
    }
    // The mirrors of the shown cuelist and its cues ask for everything:
    // the test changed the engine behind their back.
    void Resync() {
        Settle();
        // The cuelist may not be mirrored at all, for example right after it was made; then there
        // is nothing to ask for and only the frames run.
        if (CPrxCuelist* shown = Shown(); shown != nullptr) {
            const int list = shown->GetIndex();
            // The list goes first and is settled before its cues. The loop below runs to the
            // mirrored cue count, so with an old count new cues would be missed.
            shown->Receive(KitReport(TCmdRecepient::CueList, {list}, ncAll));
            Settle();
            for (unsigned i = 0; i < shown->GetCountCue(); ++i) {
                // A cue is addressed by two indices, that of its cuelist and its own position in
                // it.
                shown->GetItemCue(i)->Receive(KitReport(TCmdRecepient::Cue, {list, static_cast<int>(i)}, ncAll));
            }
        }
        Pump(2);
        Sent();
    }
    // Refreshes the two managers from the top, which is what makes a newly created cuelist known
    // to the proxies. Resync() only updates a cuelist already known.
    void Mirror() {
        m_root->GetFixtureManager()->Receive(KitReport(TCmdRecepient::FixtureManager, {}, ncAll));
        m_root->GetCueManager()->Receive(KitReport(TCmdRecepient::CueManager, {}, ncAll));
        Settle();
        Refresh();
    }
    // Looks up by the label of m_list. Pointing m_list at another cuelist redirects Show(),
    // Resync() and CueMirror() as well, and none of them may be used once m_list is null.
    CPrxCuelist* Shown() { return m_root->GetCueManager()->GetItem(m_list->GetLabel()); }
    // The window shows the selected cuelist, so selecting it is enough. The frames let the window
    // take it up, and what that sent is dropped.
    void Show() {
        m_root->GetSelectionCuelist()->Set(Shown());
        Pump(2);
        Sent();
    }
    CAreaGridSmart<CPrxCue>* Cues() const { return m_window->GetGridCues(); }
    CAreaGridSmart<CPrxCueTarget>* Targets() const { return m_window->GetGridTargets(); }
    CPrxCue* CueMirror(unsigned index) { return Shown()->GetItemCue(index); }
    // Takes positions in the shown cuelist, so it needs m_list mirrored. It replaces the cue
    // selection and leaves the grid's rectangle to Rect().
    void SelectCues(std::vector<unsigned> rows) {
        std::vector<CPrxCue*> cues;
        for (unsigned row : rows) {
            cues.push_back(CueMirror(row));
        }
        m_root->GetSelectionCue()->Set(cues);
        Pump(2);
        Sent();
    }
    // Counts in cells: left and width are columns, top and height are rows. Rect(grid, 4, 1, 3, 3)
    // covers columns 4 to 6 of rows 1 to 3. No mouse is involved, so the cue selection stays as
    // the test set it.
    void Rect(CArea2* grid, int left, int top, int width, int height) {
        static_cast<CAreaGrid*>(grid)->SetSelectionRect(RectOf(left, top, width, height));
    }
    struct SCell {
        std::string text;
        // Starts at a colour that no test expects, so a cell whose colour was never set cannot
        // pass by chance.
        CColour8 colour = CColour8(1, 2, 3, 4);
        bool highlighted = false;
        std::vector<COrvelImage> icons;
        float progress = 0.0f;
    };
    // Calls the handler the grid uses for its cells, so values can be checked without reading
    // pixels. Fields the handler leaves alone keep their starting values.
    SCell Cell(CArea2* grid, unsigned column, unsigned row) const {
        SCell cell;
        m_window->OnGetCell(grid, column, row, cell.text, cell.colour, cell.highlighted, cell.icons, cell.progress);
        return cell;
    }
    // The middle of a cell of a grid, on the screen.
    static CPoint CellPoint(CAreaGrid* grid, unsigned column, int row) {
        // The cell rectangle of row 0 gives only the horizontal place. The vertical one is counted
        // from the caption, 2 pixels and the row height: row 2 has its middle 2.5 row heights
        // below the first row's top. That way rows past the last one have a point too, which the
        // click on empty space needs.
        const CRect area = grid->GetRectAbsolute();
        const CRect cell = grid->GetCellRect(column, 0);
        return CPoint(area.GetLeft() + CAreaGrid::c_frame_gutter + cell.GetLeft() + cell.GetWidth() / 2,
                      area.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + 2 + row * grid->GetRowHeight() +
                          grid->GetRowHeight() / 2);
    }
    void ClickCell(CAreaGrid* grid, unsigned column, int row) {
        PressAt(CellPoint(grid, column, row));
        ReleaseAt(CellPoint(grid, column, row));
        Pump(2);
    }
    void Click(CArea2* area) {
        Press(area);
        Release(area);
        Pump(2);
    }
    // Presses a segment of a radio.
    void ClickRadio(CAreaRadio* radio, unsigned index) {
        // The segments are taken as equally wide. In a radio 100 wide with 4 segments each is 25,
        // so index 1 is pressed at 25 + 12 = 37 from the left edge.
        const CRect rect = radio->GetRectAbsolute();
        const int segment = static_cast<int>(rect.GetWidth() / radio->GetCount());
        const CPoint point(rect.GetLeft() + segment * static_cast<int>(index) + segment / 2,
                           rect.GetTop() + static_cast<int>(rect.GetHeight()) / 2);
        PressAt(point);
        ReleaseAt(point);
        Pump(2);
    }
    // The operations sent of a command, by their texts.
    std::vector<std::string> EngineLabels() const {
        // Collects the labels of the engine's cues in order. It does not go through the proxies,
        // so it needs no Resync() first, but m_list must still exist.
        std::vector<std::string> labels;
        for (unsigned i = 0; i < m_list->GetCountCue(); ++i) {
            labels.push_back(m_list->GetItemCue(i)->GetLabel());
        }
        return labels;
    }
    // Ok of a dialog that is the window's popup.
    void Ok(CAreaButtonSoft* ok) {
        // Click already runs two frames; two more let the dialog close and its commands take
        // effect before the test looks.
        Click(ok);
        Pump(2);
    }

    // The engine's cuelist, held by its cue manager. A test that removes it there has to set this
    // to null.
    CCuelist* m_list = nullptr;
    CWindowCuelist* m_window = nullptr;
};

TEST_F(WindowCuelistTest, EmptySelectionShowsTheEmptyState) {
    // With no cuelist the settings still need something to show: precedence index 1, repeat index
    // 3, chase off and an empty release time.
    EXPECT_EQ(m_window->GetCuelist(), nullptr);
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "unknown");
    EXPECT_EQ(m_window->GetPrecedence()->GetIndex(), 1u);
    EXPECT_EQ(m_window->GetRepeat()->GetIndex(), 3u);
    EXPECT_FALSE(m_window->GetChase()->GetOn());
    EXPECT_EQ(m_window->GetReleaseLabel()->GetLabel(), "");
    EXPECT_EQ(Cues()->GetRows(), 0u);
    EXPECT_EQ(Targets()->GetRows(), 0u);
    for (CAreaButtonSoft* button :
         {m_window->GetAdd(), m_window->GetRemove(), m_window->GetChange(), m_window->GetEdit()}) {
        EXPECT_FALSE(button->GetEnabled());
    }
    // Every handler that needs a cuelist does nothing.
    m_window->OnChange(m_window->GetAdd());
    // A long click on Remove, a double click on a cell and a paste reach the handlers directly,
    // past the disabled buttons, so the handlers themselves have to check for a missing cuelist.
    m_window->OnLongClick(m_window->GetRemove());
    m_window->OnDblClick(Cues(), 3, 0);
    bool handled = false;
    m_window->OnUserEvent(CWindowCuelist::c_event_paste, handled);
    EXPECT_EQ(Cell(Cues(), 0, 0).text, "");
    EXPECT_TRUE(SentTexts().empty());
    EXPECT_EQ(m_window->GetPopup(), nullptr);
}

TEST_F(WindowCuelistTest, FollowsTheSelectionAndHidingDropsIt) {
    Show();
    EXPECT_EQ(m_window->GetCuelist(), Shown());
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "Song");
    EXPECT_EQ(Cues()->GetRows(), 10u);
    EXPECT_EQ(m_window->GetCueList().GetCount(), 10u);
    EXPECT_EQ(m_window->GetTargetList().GetCount(), 1u);
    EXPECT_TRUE(m_window->GetAdd()->GetEnabled());
    EXPECT_TRUE(m_window->GetRemove()->GetEnabled());

    // Set before hiding to show that the view mode outlives it: the cuelist is dropped, yet the
    // window comes back in the targets view.
    m_window->SetMode(vclmTargets);
    m_window->SetVisible(false);
    EXPECT_EQ(m_window->GetCuelist(), nullptr);
    EXPECT_EQ(m_window->GetCueList().GetCount(), 0u);
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "unknown");

    // Another cuelist selected while hidden is the one shown next.
    Cuelist("Other", 2);
    // Resync() only brings "Song" up to date; "Other" becomes known through the Mirror() after it,
    // and only then can it be found by label.
    Resync();
    Mirror();
    // The hidden window must not take this up at once, but has to read the selection when it is
    // shown again.
    m_root->GetSelectionCuelist()->Set(m_root->GetCueManager()->GetItem("Other"));
    Pump(2);
    m_window->SetVisible(true);
    Pump();
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "Other");
    EXPECT_EQ(m_window->GetMode(), vclmTargets);
    EXPECT_TRUE(Targets()->GetVisible());
    EXPECT_FALSE(Cues()->GetVisible());

    // A cuelist that leaves the selection stops being shown.
    m_root->GetSelectionCuelist()->Clear();
    Pump(2);
    EXPECT_EQ(m_window->GetCuelist(), nullptr);
    EXPECT_EQ(m_window->GetCaptionBar()->GetLabel(), "unknown");
}

TEST_F(WindowCuelistTest, RemovedCuelistWhileShownLeavesNothingBehind) {
    Show();
    // One cue is selected, so the removal also takes away something the cue selection points to.
    SelectCues({2});
    m_engine->GetCueManager()->Remove(m_list);
    // The object is gone. From here on the test may use neither Shown() nor EngineLabels(), which
    // both go through m_list, and asks the window only.
    m_list = nullptr;
    Settle();
    Pump(4);
    EXPECT_EQ(m_window->GetCuelist(), nullptr);
    EXPECT_EQ(m_window->GetCueList().GetCount(), 0u);
    EXPECT_EQ(Cell(Cues(), 0, 0).text, "");
    // The button handler is called after the removal to show that it no longer reaches for the old
    // cuelist.
    m_window->OnChange(m_window->GetAdd());
    EXPECT_TRUE(SentTexts().empty());
}

TEST_F(WindowCuelistTest, AddAppendsOrInsertsAfterTheSelectedCue) {
    Show();
    Click(m_window->GetAdd());
    Pump(2);
    // With nothing selected the new cue goes to the end: ten cues become eleven, and the one at
    // index 10 has no label.
    ASSERT_EQ(m_list->GetCountCue(), 11u);
    EXPECT_EQ(m_list->GetItemCue(10)->GetLabel(), "");
    EXPECT_EQ(Cues()->GetRows(), 11u);

    SelectCues({3});
    Click(m_window->GetAdd());
    Pump(2);
    ASSERT_EQ(m_list->GetCountCue(), 12u);
    // The new cue takes index 4, right behind the selected c3, and the old c4 moves on to 5.
    EXPECT_EQ(m_list->GetItemCue(3)->GetLabel(), "c3");
    EXPECT_EQ(m_list->GetItemCue(4)->GetLabel(), "");
    EXPECT_EQ(m_list->GetItemCue(5)->GetLabel(), "c4");
}

TEST_F(WindowCuelistTest, TwoHundredFiftySixCuesOrTargetsDisableAdd) {
    // Fills up from ten cues to the limit, adding each one at the current end.
    while (m_list->GetCountCue() < CWindowCuelist::c_max_items) {
        m_list->AddCue(m_list->GetCountCue(), false, true);
    }
    // Targets on a cuelist of their own: every target is a stream of every cue.
    CCuelist* wide = Cuelist("Wide", 0);
    for (unsigned i = 0; i < CWindowCuelist::c_max_items; ++i) {
        wide->AddTarget("T" + std::to_string(i), true);
    }
    Resync();
    Mirror();
    Show();
    // Show() alone only selects. The cues were added directly to the engine, so the mirror has to
    // fetch them once more before the grid has all 256 rows.
    Resync();
    EXPECT_EQ(Cues()->GetRows(), 256u);
    EXPECT_FALSE(m_window->GetAdd()->GetEnabled());
    // The Insert key must respect the limit as well, not just the greyed button; otherwise the
    // count would reach 257.
    KeyDown(CWindowCuelist::c_key_insert);
    KeyUp(CWindowCuelist::c_key_insert);
    Pump(2);
    EXPECT_EQ(m_list->GetCountCue(), 256u);

    // Shown() goes by the label of m_list, so from here on the helpers work on "Wide".
    m_list = wide;
    Show();
    m_window->SetMode(vclmTargets);
    EXPECT_EQ(Targets()->GetRows(), 256u);
    EXPECT_FALSE(m_window->GetAdd()->GetEnabled());
    // The limit is applied to the view being shown: "Wide" has 256 targets but no cues, so Add
    // comes back with the cues view.
    m_window->SetMode(vclmCues);
    EXPECT_TRUE(m_window->GetAdd()->GetEnabled());
}

TEST_F(WindowCuelistTest, LongClickOnRemoveClearsTheViewsObjects) {
    Show();
    SelectCues({1});
    Press(m_window->GetRemove());
    // Thirty frames of holding turn the press into a long click. It takes all ten cues although
    // only cue 1 is selected.
    Pump(30);
    Release(m_window->GetRemove());
    Pump(2);
    const std::vector<SScreenSent> sent = Sent();
    EXPECT_EQ(m_list->GetCountCue(), 0u);
    // Clearing must not go cue by cue, and letting go of the button must not add an ordinary
    // remove on top.
    for (const SScreenSent& item : sent) {
        EXPECT_NE(item.command, static_cast<int>(TCmdCommand::Remove)) << item.Text();
    }
    EXPECT_FALSE(m_window->GetRemove()->GetEnabled());

    m_window->SetMode(vclmTargets);
    // The cues are gone but the one target is still there, so Remove is off in one view and on in
    // the other.
    EXPECT_TRUE(m_window->GetRemove()->GetEnabled());
    Press(m_window->GetRemove());
    Pump(30);
    Release(m_window->GetRemove());
    Pump(2);
    EXPECT_EQ(m_list->GetCountTarget(), 0u);
}

TEST_F(WindowCuelistTest, RemoveTakesTheSelectedCuesOrTargets) {
    Show();
    SelectCues({1, 4});
    KeyDown(CWindowCuelist::c_key_delete);
    // Nothing is removed yet at this point; the cues go once the key is released and the frames
    // have run.
    EXPECT_EQ(m_list->GetCountCue(), 10u);
    KeyUp(CWindowCuelist::c_key_delete);
    Pump(2);
    // Both cues are removed by what they were at the start: c1 and c4 go, not c1 and whatever slid
    // into row 4 after it.
    EXPECT_EQ(EngineLabels(), (std::vector<std::string>{"c0", "c2", "c3", "c5", "c6", "c7", "c8", "c9"}));

    m_window->SetMode(vclmTargets);
    // The target selection is separate from the cue selection, and in the targets view Remove goes
    // by this one.
    m_root->GetSelectionTarget()->Set(Shown()->GetItemTarget(0u), false);
    Click(m_window->GetRemove());
    EXPECT_EQ(m_list->GetCountTarget(), 0u);
}

TEST_F(WindowCuelistTest, ChangeFollowsTheRectangleTable) {
    Show();
    struct SCase {
        int left;
        int width;
        std::vector<unsigned> selected;
        bool chase;
        bool enabled;
    };
    // Columns run from 0, number, to 8, link. Position can never be changed. Label and Tasks need
    // exactly one selected cue. Condition and the times are locked in a chase, while Link is not.
    // Only the three times, 4 to 6, may be spanned: from 5 a width of 2 ends on 6 and is allowed,
    // a width of 3 reaches Tasks and is not.
    const SCase cases[] = {
        {0, 1, {}, false, true},      {0, 2, {}, false, false}, {1, 1, {0}, false, false}, {2, 1, {0}, false, true},
        {2, 1, {0, 1}, false, false}, {2, 1, {}, false, false}, {3, 1, {}, false, true},   {3, 1, {}, true, false},
        {3, 2, {}, false, false},     {4, 3, {}, false, true},  {4, 4, {}, false, false},  {4, 1, {}, true, false},
        {5, 2, {}, false, true},      {5, 3, {}, false, false}, {5, 1, {}, true, false},   {6, 1, {}, false, true},
        {6, 2, {}, false, false},     {6, 1, {}, true, false},  {7, 1, {3}, false, true},  {7, 1, {}, false, false},
        {7, 1, {3, 4}, false, false}, {8, 1, {}, true, true},   {8, 2, {}, false, false},
    };
    for (const SCase& test : cases) {
        // Set in the engine, so Resync() has to follow; otherwise the button would be judged by
        // the chase state of the previous case.
        m_list->SetChase(test.chase);
        Resync();
        SelectCues(test.selected);
        // The rectangle always covers rows 1 and 2, while the selected cues are often elsewhere,
        // such as row 3 for Tasks. That shows the button counts the selected cues and does not
        // look at the rectangle's rows for them.
        Rect(Cues(), test.left, 1, test.width, 2);
        EXPECT_EQ(m_window->GetChange()->GetEnabled(), test.enabled)
            << "left " << test.left << " width " << test.width << " chase " << test.chase;
    }
}

// Change on a cue's Tasks cell selects that cue's action, which the action
// window then shows.
TEST_F(WindowCuelistTest, ChangeOnTheTasksCellSelectsTheCuesAction) {
    Show();
    SelectCues({3});
    Rect(Cues(), CWindowCuelist::ccTasks, 3, 1, 1);
    ASSERT_TRUE(m_window->GetChange()->GetEnabled());
    Click(m_window->GetChange());
    // Carries the request to the engine and the new selection back, since both sides are compared
    // below.
    Settle();
    EXPECT_EQ(m_engine->GetSelectionAction()->GetList(), std::vector<CAction*>{m_list->GetItemCue(3)->GetAction()});
    EXPECT_EQ(m_root->GetSelectionAction()->GetList(), std::vector<CPrxAction*>{CueMirror(3)->GetAction()});
}

TEST_F(WindowCuelistTest, TimeDialogOverThreeColumnsSetsEveryTimeOfEveryRow) {
    // Gives the top left cell of the rectangle its own value, so the 0.5 in the dialog shows which
    // cell it starts from.
    m_list->GetItemCue(1)->SetDelay(CTime(0.5), true);
    Resync();
    Show();
    // Columns 4 to 6 by rows 1 to 3: one duration has to reach nine values, the delay, fade in and
    // fade out of three cues.
    Rect(Cues(), 4, 1, 3, 3);
    ASSERT_TRUE(m_window->GetChange()->GetEnabled());
    Click(m_window->GetChange());
    CDialogDuration* dialog = m_window->GetDialogTime();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(m_window->GetPopup(), dialog);
    EXPECT_DOUBLE_EQ(dialog->Get().CastToDouble(), 0.5);
    dialog->Set(CTime(1.5));
    Ok(dialog->GetOkButton());
    EXPECT_EQ(m_window->GetDialogTime(), nullptr);
    for (unsigned i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(m_list->GetItemCue(i)->GetDelay().CastToDouble(), 1.5) << i;
        EXPECT_DOUBLE_EQ(m_list->GetItemCue(i)->GetFadeIn().CastToDouble(), 1.5) << i;
        EXPECT_DOUBLE_EQ(m_list->GetItemCue(i)->GetFadeOut().CastToDouble(), 1.5) << i;
    }
    // Rows 0 and 4 lie just outside the rectangle and catch a range that is one row too long at
    // either end.
    EXPECT_NE(m_list->GetItemCue(0)->GetDelay().CastToDouble(), 1.5);
    EXPECT_NE(m_list->GetItemCue(4)->GetDelay().CastToDouble(), 1.5);

    // Cancelled, or left open while the window hides: nothing is sent.
    Click(m_window->GetChange());
    ASSERT_NE(m_window->GetDialogTime(), nullptr);
    // A value other than the 1.5 already stored, so a cancel that applied it all the same would be
    // noticed.
    m_window->GetDialogTime()->Set(CTime(3.0));
    Click(m_window->GetDialogTime()->GetCancelButton());
    Pump(2);
    Click(m_window->GetChange());
    ASSERT_NE(m_window->GetDialogTime(), nullptr);
    // The dialog is still open here. Hiding the window has to close it as a cancel would, without
    // sending its value.
    m_window->SetVisible(false);
    Pump(2);
    EXPECT_EQ(m_window->GetDialogTime(), nullptr);
    EXPECT_TRUE(SentTexts().empty());
    EXPECT_DOUBLE_EQ(m_list->GetItemCue(1)->GetDelay().CastToDouble(), 1.5);

    // A text the time parser cannot read is refused in the dialog: Return
    // leaves it open and sends nothing, where it once set every time to 0.
    m_window->SetVisible(true);
    Pump(2);
    Click(m_window->GetChange());
    ASSERT_NE(m_window->GetDialogTime(), nullptr);
    for (const char* text : {"soon", "-1", "1.5.5"}) {
        SCOPED_TRACE(text);
        // Writes into the edit field itself, because Set() takes a time and could not hold text
        // like "soon".
        m_window->GetDialogTime()->GetField()->SetText(text, false, true);
        EXPECT_FALSE(m_window->GetDialogTime()->GetOkButton()->GetEnabled());
        // Return is tried as well as the disabled button, since the key could accept the dialog
        // without going through it.
        KeyDown(CArea2::c_key_return);
        KeyUp(CArea2::c_key_return);
        Pump(2);
        ASSERT_NE(m_window->GetDialogTime(), nullptr);
        // The three commands that Ok would send for this rectangle, one for each of its columns.
        for (const TCmdCommand command : {TCmdCommand::SetDelay, TCmdCommand::SetFadeIn, TCmdCommand::SetFadeOut}) {
            EXPECT_TRUE(SentOf(command).empty());
        }
    }
    m_window->ClosePopup();
    Pump(2);
    EXPECT_DOUBLE_EQ(m_list->GetItemCue(1)->GetDelay().CastToDouble(), 1.5);
}

TEST_F(WindowCuelistTest, DoubleClicksStepTheConditionAndNothingInAChase) {
    Show();
    const TCueCondition first = m_list->GetItemCue(2)->GetCondition();
    for (int i = 0; i < 3; ++i) {
        m_window->OnDblClick(Cues(), 3, 2);
        Pump(2);
        // The condition steps through three values and wraps. Starting at 0 the loop expects 1, 2
        // and then 0, so the third double click restores the first value.
        EXPECT_EQ(m_list->GetItemCue(2)->GetCondition(), static_cast<TCueCondition>((first + i + 1) % 3));
    }
    EXPECT_EQ(m_list->GetItemCue(2)->GetCondition(), first);
    // The double click also selects its cue, and repeating it three times leaves that cue selected
    // and not toggled off.
    EXPECT_EQ(m_root->GetSelectionCue()->GetList(), (std::vector<CPrxCue*>{CueMirror(2)}));

    m_list->SetChase(true);
    Resync();
    Pump(2);
    Sent();
    // Condition and the three times. In a chase these cells open no dialog and change nothing.
    for (unsigned column : {3u, 4u, 5u, 6u}) {
        m_window->OnDblClick(Cues(), column, 2);
        Pump(2);
    }
    EXPECT_EQ(m_list->GetItemCue(2)->GetCondition(), first);
    EXPECT_EQ(m_window->GetPopup(), nullptr);
    // Rows beyond the cues do nothing at all.
    m_window->OnDblClick(Cues(), 0, 500);
    // Row 500 has no cue, so even the number column, which otherwise opens a dialog, must stay
    // quiet.
    EXPECT_EQ(m_window->GetPopup(), nullptr);
    EXPECT_TRUE(SentTexts().empty());
}

TEST_F(WindowCuelistTest, NumberDialogShowsTheNumberAndRenumbersTheSelection) {
    Show();
    m_window->OnDblClick(Cues(), 0, 4);
    Pump(2);
    CDialogString* dialog = m_window->GetDialogNumber();
    ASSERT_NE(dialog, nullptr);
    const CCueNumber number = CueMirror(4)->GetNumber();
    // The dialog starts with the number of the cue that was clicked, written as major, a dot and
    // minor.
    EXPECT_EQ(dialog->Get(), std::to_string(number.GetMajor()) + "." + std::to_string(number.GetMinor()));
    // A text that is no cue number is refused in the dialog, where it once
    // renumbered the cues 0.
    for (const char* text : {"abc", "", "-1", "1.2.3", "70000", "1.70000", "1.", "1.5x"}) {
        SCOPED_TRACE(text);
        dialog->Set(text);
        // The list covers letters, an empty text, a sign, a third part, a missing or trailing
        // piece and parts that are too large: 70000 is refused on either side of the dot.
        EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
        EXPECT_EQ(dialog->GetErrorLabel()->GetLabel(), "Invalid value");
        // Clicking the disabled button must leave the same dialog open, so the text can still be
        // corrected.
        Click(dialog->GetOkButton());
        Pump(2);
        EXPECT_EQ(m_window->GetDialogNumber(), dialog);
        EXPECT_TRUE(SentOf(TCmdCommand::ccSetNumber).empty());
    }
    dialog->Set("7.5");
    Click(dialog->GetOkButton());
    const std::vector<SScreenSent> sent = SentOf(TCmdCommand::ccSetNumber);
    // One command goes to the cuelist, not one to each cue.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].recipient, static_cast<int>(TCmdRecepient::CueList));
    // The number travels as text, so it is read back into a cue number before it is compared.
    EXPECT_EQ(CCueNumber(sent[0].argument1), CCueNumber(7, 5));
    EXPECT_EQ(m_window->GetDialogNumber(), nullptr);
}

TEST_F(WindowCuelistTest, LinkDialogSetsEveryRowOfTheRectangle) {
    Show();
    // Column 8, rows 2 and 3. No cue is selected here: the dialog works on the rectangle's rows.
    Rect(Cues(), 8, 2, 1, 2);
    Click(m_window->GetChange());
    CDialogString* dialog = m_window->GetDialogLink();
    ASSERT_NE(dialog, nullptr);
    // A cue without a link shows as 0.0, and that is accepted, so pressing Ok on an unchanged
    // dialog is possible.
    EXPECT_EQ(dialog->Get(), "0.0");
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    dialog->Set("next");
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    dialog->Set("1.5");
    Click(dialog->GetOkButton());
    EXPECT_EQ(m_list->GetItemCue(2)->GetLink(), CCueNumber(1, 5));
    EXPECT_EQ(m_list->GetItemCue(3)->GetLink(), CCueNumber(1, 5));
    // Row 4 is the first below the rectangle and must keep its default link.
    EXPECT_EQ(m_list->GetItemCue(4)->GetLink(), CCueNumber());
    EXPECT_EQ(Cell(Cues(), 8, 2).text, "1.5");
}

TEST_F(WindowCuelistTest, TasksColumnAsksForTheActionWindowAndEditForTheCueWindow) {
    Show();
    // Starts from the cuelist window on the engine's display, so the requests below have something
    // to move away from.
    m_engine->GetDashboardDisplay()->AddWindow(ddwCuelist);
    Resync();
    Pump(2);
    Sent();
    SelectCues({3});
    Rect(Cues(), 7, 3, 1, 1);
    Click(m_window->GetChange());
    std::vector<SScreenSent> sent = SentOf(TCmdCommand::Add);
    ASSERT_EQ(sent.size(), 1u);
    // Compared as plain numbers, so a change in the order of the recipient or command enumerators
    // fails here even though the names still compile.
    EXPECT_EQ(sent[0].recipient, 115);
    EXPECT_EQ(sent[0].command, 20);
    EXPECT_EQ(sent[0].argument1, "12");

    // The Tasks step asked for another window, so the display is put back on the cuelist window
    // before Edit is tried.
    m_engine->GetDashboardDisplay()->AddWindow(ddwCuelist);
    Resync();
    Pump(2);
    Sent();
    ASSERT_TRUE(m_window->GetEdit()->GetEnabled());
    Click(m_window->GetEdit());
    sent = SentOf(TCmdCommand::ccEdit);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].recipient, 115);
    EXPECT_EQ(sent[0].command, 495);
    Pump(2);
    // The request is also followed into the engine, whose display has to end on the cue window.
    EXPECT_EQ(m_engine->GetDashboardDisplay()->GetWindow(), ddwCue);
}

TEST_F(WindowCuelistTest, SettingsSendTheirIndexOrStateAndCloseSendsClose) {
    Show();
    ClickRadio(m_window->GetPrecedence(), 0);
    // The segment's index is sent as the value, so the segments must stay in the order of the
    // enumerators. The same goes for the repeat radio below.
    EXPECT_EQ(m_list->GetPrecedence(), static_cast<TPrecedence>(0));
    EXPECT_EQ(m_window->GetPrecedence()->GetIndex(), 0u);
    ClickRadio(m_window->GetRepeat(), 1);
    EXPECT_EQ(m_list->GetRepeat(), static_cast<TClRepeat>(1));
    Click(m_window->GetChase());
    EXPECT_TRUE(m_list->GetChase());
    EXPECT_TRUE(m_window->GetChase()->GetOn());
    // Translated, not upper-cased.
    EXPECT_EQ(Cell(Cues(), 3, 0).text, "Jagd");
    // In a chase the condition column is not the only one to give way: the fade in cell shows the
    // word too, in place of its time.
    EXPECT_EQ(Cell(Cues(), 5, 0).text, "Jagd");
    Sent();

    // Set in the engine, so this checks the other direction: a change made elsewhere has to reach
    // the label after a resync.
    m_list->SetReleaseTime(CTime(2.0), false);
    Resync();
    Pump(2);
    EXPECT_EQ(m_window->GetReleaseLabel()->GetLabel(), CTime(2.0).GetStringSmart());
    // The label itself is the button that opens the dialog, and the dialog starts at the 2.0 s it
    // shows.
    Click(m_window->GetReleaseLabel());
    CDialogDuration* dialog = m_window->GetDialogRelease();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "SET CUELIST RELEASE TIME");
    EXPECT_DOUBLE_EQ(dialog->Get().CastToDouble(), 2.0);
    dialog->Set(CTime(4.0));
    Click(dialog->GetOkButton());
    EXPECT_DOUBLE_EQ(m_list->GetReleaseTime().CastToDouble(), 4.0);
    Sent();

    KeyDown(CWindowCuelist::c_key_escape);
    KeyUp(CWindowCuelist::c_key_escape);
    // Escape ends the window with mrOk and also tells the engine once that it closed.
    EXPECT_EQ(m_window->GetModalResult(), mrOk);
    const std::vector<SScreenSent> sent = SentOf(TCmdCommand::ccClose);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].recipient, 115);
    EXPECT_EQ(sent[0].command, 496);
}

TEST_F(WindowCuelistTest, FixturePickersAddAndRelabelTargets) {
    CFixture* spot = AddWash(0, 20);
    CFixture* third = AddWash(0, 40);
    Resync();
    // The picker lists the mirrored fixtures, so the two new ones have to be known to the proxies
    // before it opens.
    m_root->GetFixtureManager()->Receive(KitReport(TCmdRecepient::FixtureManager, {}, ncAll));
    Settle();
    Show();
    m_window->SetMode(vclmTargets);
    Click(m_window->GetAdd());
    CDialogSelectFixture* picker = m_window->GetDialogAddTarget();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetCaptionBar()->GetLabel(), "SELECT FIXTURES");
    EXPECT_EQ(picker->GetFixtureSub(), nullptr);
    CPrxFixtureManager* fixtures = m_root->GetFixtureManager();
    // The row is looked up by the fixture's position in the manager, so the test does not depend
    // on the order in which the fixtures are listed.
    ClickCell(picker->GetGrid(), 0, fixtures->IndexOf(fixtures->GetItem(spot->GetLabel())));
    ASSERT_NE(picker->GetFixtureSub(), nullptr);
    EXPECT_EQ(picker->GetFixtureSub()->GetLabel(), spot->GetLabel());
    Click(picker->GetOkButton());
    // The cuelist came with one target, the wash, so the added one has index 1.
    ASSERT_EQ(m_list->GetCountTarget(), 2u);
    EXPECT_EQ(m_list->GetItemTarget(1u)->GetLabel(), spot->GetLabel());
    EXPECT_EQ(Targets()->GetRows(), 2u);

    // Relabel: the rows of the rectangle take the picked labels in order.
    Rect(Targets(), 0, 0, 2, 2);
    EXPECT_TRUE(m_window->GetChange()->GetEnabled());
    m_window->OnDblClick(Targets(), 1, 0);
    CDialogSelectFixture* relabel = m_window->GetDialogRelabelTarget();
    ASSERT_NE(relabel, nullptr);
    // The order is what counts here: row 0 takes the third fixture's label and row 1 the wash's.
    // Row 0 held the wash before, so a relabel that did nothing would be caught.
    m_root->GetSelectionFixture()->Set(std::vector<CPrxFixtureSub*>{fixtures->GetItemAll(third->GetLabel()),
                                                                    fixtures->GetItemAll(m_wash->GetLabel())});
    Pump(2);
    Click(relabel->GetOkButton());
    EXPECT_EQ(m_list->GetItemTarget(0u)->GetLabel(), third->GetLabel());
    EXPECT_EQ(m_list->GetItemTarget(1u)->GetLabel(), m_wash->GetLabel());
    EXPECT_EQ(m_window->GetDialogRelabelTarget(), nullptr);
}

TEST_F(WindowCuelistTest, CaptionsOfBothGrids) {
    // "cue" is translated to "Stichwort" and then put in capitals; phrases without a translation
    // go through the same capitals.
    const char* cues[] = {"STICHWORT", "POSITION", "LABEL", "CONDITION", "DELAY",
                          "FADE IN",   "FADE OUT", "TASKS", "LINK"};
    for (unsigned column = 0; column < 9; ++column) {
        std::string caption;
        m_window->OnGetCaption(Cues(), column, caption);
        EXPECT_EQ(caption, cues[column]);
    }
    std::string caption;
    m_window->OnGetCaption(Targets(), 0, caption);
    EXPECT_EQ(caption, "#");
    m_window->OnGetCaption(Targets(), 1, caption);
    EXPECT_EQ(caption, "TARGET");
    // The string still holds "TARGET". It is emptied so that the check for column 9, which does
    // not exist, sees only what the handler writes.
    caption.clear();
    m_window->OnGetCaption(Cues(), 9, caption);
    EXPECT_EQ(caption, "");
    EXPECT_EQ(m_window->GetAdd()->GetLabel(), "Add");
    EXPECT_EQ(m_window->GetReleaseGroup()->GetLabel(), "Release Time");
}

TEST_F(WindowCuelistTest, CellsOfTheCuesGrid) {
    CCue* cue = m_list->GetItemCue(1);
    // Row 1 has equal fade times and a link whose major part is 0; row 2 has different fade times
    // and a full link. The checks below compare the two rows.
    cue->SetNumber(CCueNumber(2, 5));
    cue->SetLink(CCueNumber(0, 3));
    cue->SetFadeIn(CTime(2.0), true);
    cue->SetFadeOut(CTime(2.0), true);
    cue->SetCondition(static_cast<TCueCondition>(1));
    m_list->GetItemCue(2)->SetLink(CCueNumber(3, 1));
    m_list->GetItemCue(2)->SetFadeIn(CTime(1.0), true);
    m_list->GetItemCue(2)->SetFadeOut(CTime(3.0), true);
    m_list->SetCueIndex(1);
    m_list->SetModified(true);
    Resync();
    Show();
    Shown()->Receive(KitReport(TCmdRecepient::CueList, {0}, ncAll));
    Pump(3);
    const CColour8 pen = m_window->GetColourPen();
    // Row 1 is the current cue, so its number carries the ">" behind it; the number in row 2 has
    // to end in its own digit.
    EXPECT_EQ(Cell(Cues(), 0, 1).text, "2.5>");
    EXPECT_EQ(Cell(Cues(), 0, 2).text.back(), '0');
    EXPECT_EQ(Cell(Cues(), 2, 1).text, "c1");
    EXPECT_EQ(Cell(Cues(), 3, 1).text, "Follow");
    EXPECT_EQ(Cell(Cues(), 3, 1).colour, CColour8(0, 255, 0, 255));
    EXPECT_EQ(Cell(Cues(), 3, 0).colour, CColour8(255, 255, 0, 255));
    EXPECT_EQ(Cell(Cues(), 5, 1).text, CTime(2.0).GetStringSmart());
    // A fade out equal to the fade in is drawn at half strength, as in row 1 with 2.0 and 2.0. Row
    // 2 has 1.0 and 3.0 and keeps the full pen.
    EXPECT_EQ(Cell(Cues(), 6, 1).colour, pen.Dim(0.5f));
    EXPECT_EQ(Cell(Cues(), 6, 2).colour, pen);
    EXPECT_EQ(Cell(Cues(), 7, 1).text, "-");
    // The link is 0.3, but a major part of 0 counts as no link, so a dash is shown; 3.1 in row 2
    // is written out.
    EXPECT_EQ(Cell(Cues(), 8, 1).text, "-");
    EXPECT_EQ(Cell(Cues(), 8, 2).text, "3.1");
    // The position cell of the current cue has a colour of its own, while its label keeps the
    // ordinary pen.
    EXPECT_EQ(Cell(Cues(), 1, 1).colour, CColour8(87, 253, 233, 255));
    EXPECT_EQ(Cell(Cues(), 2, 1).colour, pen);
    EXPECT_FALSE(Cell(Cues(), 2, 1).highlighted);

    SelectCues({1});
    const SCell label = Cell(Cues(), 2, 1);
    EXPECT_TRUE(label.highlighted);
    EXPECT_EQ(label.colour, CColour8(0, 0, 0, 255).Dim(0.5f));
    // The two reductions multiply: half for the selected row and half again for a fade out equal
    // to the fade in, which gives 0.25.
    EXPECT_EQ(Cell(Cues(), 6, 1).colour, CColour8(0, 0, 0, 255).Dim(0.25f));
    // Zero times: no bar, and no division by zero.
    EXPECT_EQ(Cell(Cues(), 4, 3).progress, 0.0f);
    EXPECT_EQ(Cell(Cues(), 1, 3).progress, 0.0f);
    // Rows beyond the mirrored count stay empty.
    EXPECT_EQ(Cell(Cues(), 0, 100).text, "");
    EXPECT_EQ(Cell(Targets(), 1, 100).text, "");
}

TEST_F(WindowCuelistTest, CellsOfTheTargetsGrid) {
    // A target is only a label, so one that no fixture carries can still be added. It makes the
    // second row.
    m_list->AddTarget("Nobody", true);
    m_list->SetModified(true);
    Resync();
    Show();
    Shown()->Receive(KitReport(TCmdRecepient::CueList, {0}, ncAll));
    Pump(3);
    m_window->SetMode(vclmTargets);
    ASSERT_EQ(Targets()->GetRows(), 2u);
    const SCell known = Cell(Targets(), 1, 0);
    EXPECT_EQ(known.text, m_wash->GetLabel());
    EXPECT_EQ(known.icons.size(), 1u);
    EXPECT_NE(known.colour, CColour8(255, 0, 0, 255));
    const SCell unknown = Cell(Targets(), 1, 1);
    EXPECT_EQ(unknown.text, "Nobody");
    EXPECT_TRUE(unknown.icons.empty());
    // The label is still shown so the user can relabel the target, but in red and without an icon.
    EXPECT_EQ(unknown.colour, CColour8(255, 0, 0, 255));
    // Rows are numbered from 1 on the screen, so row 1 reads "2".
    EXPECT_EQ(Cell(Targets(), 0, 1).text, "2");
}

TEST_F(WindowCuelistTest, RunningCueShowsItsBarsAndRepaintsOnlyItsRow) {
    CCue* cue = m_list->GetItemCue(0);
    cue->SetDelay(CTime(1.0), true);
    cue->SetFadeIn(CTime(2.0), true);
    cue->SetFadeOut(CTime(2.0), true);
    Resync();
    Show();
    // The cue runs as its cuelist runs it, 2 s of engine cycles.
    for (int i = 0; i < 80; ++i) {
        cue->Run(c_cycle, 1.0f);
        Pump();
    }
    // Taken from the proxy, because the cells are worked out from it; the engine's value may be
    // slightly ahead.
    const double position = CueMirror(0)->GetPosition().CastToDouble();
    ASSERT_NEAR(position, 2.0, 0.06) << "engine " << cue->GetPosition().CastToDouble() << " state "
                                     << static_cast<int>(cue->GetState());
    // With a position near 2.0 the delay gives 2 / 1 = 2, the fade in (2 - 1) / 2 = 0.5 and the
    // whole cue 2 / 3, about 0.67. A finished part is not cut off at 1.
    EXPECT_NEAR(Cell(Cues(), 4, 0).progress, position / 1.0, 1e-4);
    EXPECT_NEAR(Cell(Cues(), 5, 0).progress, (position - 1.0) / 2.0, 1e-4);
    EXPECT_NEAR(Cell(Cues(), 1, 0).progress, position / 3.0, 1e-4);
    EXPECT_GE(Cell(Cues(), 4, 0).progress, 1.0f);

    // One engine cycle with the cue fading repaints its row alone.
    Pump();
    int repainted_others = 0;
    Sent();
    cue->Run(c_cycle, 1.0f);
    // Settle and not Pump: a frame would paint the marked rows and clear the marks before they can
    // be read.
    Settle();
    EXPECT_TRUE(Cues()->IsRowToRefresh(0));
    for (unsigned row = 1; row < Cues()->GetRows(); ++row) {
        repainted_others += Cues()->IsRowToRefresh(row) ? 1 : 0;
    }
    EXPECT_EQ(repainted_others, 0);
}

// Tasks added to a shown cue's action repaint its Tasks cell, though the cue
// itself reports nothing.
TEST_F(WindowCuelistTest, TasksAddedToACuesActionRepaintItsTasksCell) {
    Show();
    Pump(2);
    const auto painted = [this] {
        // Cuts the Tasks cell of row 1 out of the screen: below the caption and its 2 pixels it
        // skips one full row height to pass row 0.
        const CRect area = Cues()->GetRectAbsolute();
        const CRect cell = Cues()->GetCellRect(CWindowCuelist::ccTasks, 0);
        return m_screen.Crop(
            RectOf(area.GetLeft() + CAreaGrid::c_frame_gutter + cell.GetLeft(),
                   area.GetTop() + static_cast<int>(Cues()->GetCaptionHeight()) + 2 + Cues()->GetRowHeight(),
                   static_cast<int>(cell.GetWidth()), Cues()->GetRowHeight()));
    };
    const COrvelImage before = painted();
    ASSERT_EQ(Cell(Cues(), CWindowCuelist::ccTasks, 1).text, "-");
    // The tasks go to the cue's action, not to the cue, so the window has to listen to the action
    // as well.
    for (const TActionTaskType type : {attPlaybackFader, attPlaybackButton}) {
        m_list->GetItemCue(1)->GetAction()->Add(type);
    }
    Pump(3);
    ASSERT_EQ(Cell(Cues(), CWindowCuelist::ccTasks, 1).text, "2");
    const COrvelImage after = painted();
    // Forces a complete repaint to compare with. If the picture taken before it already matches,
    // the cell had been repainted on its own.
    Cues()->Invalidate();
    Repaint();
    EXPECT_FALSE(after == before);
    EXPECT_TRUE(after == painted()) << "the cell still shows what it showed before the tasks came";
}

// A change of selection, cue index or cuelist setting repaints the rows it
// touches and no others.
TEST_F(WindowCuelistTest, ChangesRepaintOnlyTheRowsTheyTouch) {
    // Together with the wash these make three targets, rows 0 to 2, enough for the last case to
    // keep one, drop one and add one.
    m_list->AddTarget("Nobody", true);
    m_list->AddTarget("Other", true);
    m_list->SetModified(true);
    Resync();
    Show();
    // Without a frame between: the rows the change marks are not painted yet.
    const auto cues = [this](std::vector<unsigned> rows) {
        std::vector<CPrxCue*> picked;
        for (unsigned row : rows) {
            picked.push_back(CueMirror(row));
        }
        // Unlike SelectCues() this runs no frame, so the marks are still there when the test reads
        // them.
        m_root->GetSelectionCue()->Set(picked);
    };
    const auto targets = [this](std::vector<unsigned> rows) {
        std::vector<CPrxCueTarget*> picked;
        for (unsigned row : rows) {
            picked.push_back(Shown()->GetItemTarget(row));
        }
        m_root->GetSelectionTarget()->Set(picked);
    };
    struct SCase {
        const char* name;
        TViewCueListMode mode;
        std::function<void()> before;
        std::function<void()> change;
        std::vector<unsigned> rows;
    };
    // The cases share one window and run in order. "next cue index" marks rows 4 and 6 only
    // because the case before it left the index at 4. Precedence belongs to the whole cuelist and
    // marks no row.
    const SCase cases[] = {
        {"toggled cues",
         vclmCues,
         [&] {
             SelectCues({2, 5});
         },
         [&] {
             m_root->GetSelectionCue()->Toggle(std::vector<CPrxCue*>{CueMirror(5), CueMirror(7)});
         },
         {5, 7}},
        // A set clears first: the cue kept passes through unselected.
        {"other cues",
         vclmCues,
         [&] {
             SelectCues({2, 5});
         },
         [&] {
             cues({5, 7});
         },
         {2, 5, 7}},
        {"no cue", vclmCues, [&] { SelectCues({3}); }, [&] { m_root->GetSelectionCue()->Clear(); }, {3}},
        {"first cue index", vclmCues, [&] { SelectCues({1}); }, [&] { m_list->SetCueIndex(4); }, {4}},
        {"next cue index", vclmCues, [] {}, [&] { m_list->SetCueIndex(6); }, {4, 6}},
        {"precedence", vclmCues, [] {}, [&] { m_list->SetPrecedence(prHtp); }, {}},
        {"other targets",
         vclmTargets,
         [&] {
             targets({0, 1});
         },
         [&] {
             // Target 1 stays selected and is not marked, only the one that leaves and the one
             // that comes. This differs from the cues above, where the kept row is marked too.
             targets({1, 2});
         },
         {0, 2}},
    };
    for (const SCase& c : cases) {
        m_window->SetMode(c.mode);
        c.before();
        // Paints whatever the preparation marked, so the rows read below come from the change
        // alone.
        Pump(2);
        Sent();
        CAreaGrid* grid = c.mode == vclmCues ? static_cast<CAreaGrid*>(Cues()) : Targets();
        c.change();
        Settle();
        std::vector<unsigned> rows;
        for (unsigned row = 0; row < grid->GetRows(); ++row) {
            if (grid->IsRowToRefresh(row)) {
                rows.push_back(row);
            }
        }
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST_F(WindowCuelistTest, GesturesSelectCues) {
    Show();
    ClickCell(Cues(), 2, 7);
    EXPECT_EQ(m_root->GetSelectionCue()->GetList(), (std::vector<CPrxCue*>{CueMirror(7)}));
    SetShift(true);
    // The shift click goes upwards from 7 to 2 and selects everything between them. The list comes
    // out in row order, not in the order of the clicks.
    ClickCell(Cues(), 2, 2);
    SetShift(false);
    std::vector<CPrxCue*> expected;
    for (unsigned row = 2; row <= 7; ++row) {
        expected.push_back(CueMirror(row));
    }
    EXPECT_EQ(m_root->GetSelectionCue()->GetList(), expected);
    SetCtrl(true);
    ClickCell(Cues(), 2, 4);
    SetCtrl(false);
    // A ctrl click takes one cue out of the six and leaves the other five selected.
    EXPECT_FALSE(m_root->GetSelectionCue()->IsSelected(CueMirror(4)));
    EXPECT_EQ(m_root->GetSelectionCue()->GetCount(), 5u);
    // Below the last row: cleared. (The window is 768 high: row 14 is empty
    // only when the list is shorter, so shorten it.)
    m_list->Remove(m_list->GetItemCue(9));
    // The higher index is removed first, so index 8 is still the cue that was meant. Eight cues
    // remain, and row 9 below is empty.
    m_list->Remove(m_list->GetItemCue(8));
    Resync();
    Pump(3);
    ClickCell(Cues(), 2, 9);
    EXPECT_EQ(m_root->GetSelectionCue()->GetCount(), 0u);

    // A drag from row 1 to row 4 sets rows 1 to 4 and the rectangle.
    Drag(CellPoint(Cues(), 1, 1), CellPoint(Cues(), 3, 4));
    Pump(2);
    expected.clear();
    for (unsigned row = 1; row <= 4; ++row) {
        expected.push_back(CueMirror(row));
    }
    EXPECT_EQ(m_root->GetSelectionCue()->GetList(), expected);
    // The drag went from column 1 to 3 and from row 1 to 4, both ends included, which gives a
    // width of 3 and a height of 4.
    const CRect& rect = Cues()->GetSelectionRect();
    EXPECT_EQ(rect.GetLeft(), 1);
    EXPECT_EQ(rect.GetTop(), 1);
    EXPECT_EQ(rect.GetWidth(), 3);
    EXPECT_EQ(rect.GetHeight(), 4);
    // The release is left to the areas beneath.
    bool handled = true;
    // The flag starts true, so the false can only have been written by the grid.
    Cues()->OnMouseUp(CellPoint(Cues(), 1, 1), handled);
    EXPECT_FALSE(handled);
}

TEST_F(WindowCuelistTest, TargetSelectionDrivesTheFixtureSelectionByLabel) {
    m_list->AddTarget("Nobody", true);
    m_list->SetModified(true);
    Resync();
    Show();
    Shown()->Receive(KitReport(TCmdRecepient::CueList, {0}, ncAll));
    Pump(3);
    m_window->SetMode(vclmTargets);
    ClickCell(Targets(), 1, 0);
    SetShift(true);
    ClickCell(Targets(), 1, 1);
    SetShift(false);
    EXPECT_EQ(m_root->GetSelectionTarget()->GetCount(), 2u);
    Pump(2);
    // Two targets are selected but only one fixture: "Nobody" matches none and is passed over
    // without disturbing the other.
    ASSERT_EQ(m_root->GetSelectionFixture()->GetCount(), 1u);
    EXPECT_EQ(m_root->GetSelectionFixture()->GetItem(0)->GetLabel(), m_wash->GetLabel());
    EXPECT_TRUE(Cell(Targets(), 1, 1).highlighted);
}

TEST_F(WindowCuelistTest, ClipboardCutCopyPasteAndSelectAll) {
    ASSERT_NE(g_clipboard, nullptr);
    Show();
    SelectCues({0, 1, 2});
    bool handled = false;
    m_window->OnUserEvent(CWindowCuelist::c_event_copy, handled);
    EXPECT_TRUE(handled);
    ASSERT_EQ(g_clipboard->GetCount(), 3u);
    // The three clips follow the selection's order, so the last one is c2.
    EXPECT_EQ(g_clipboard->GetItem(0).GetType(), ctCue);
    EXPECT_EQ(g_clipboard->GetItem(2).GetCue().GetLabel(), "c2");

    SelectCues({5});
    handled = false;
    m_window->OnUserEvent(CWindowCuelist::c_event_paste, handled);
    EXPECT_TRUE(handled);
    Pump(3);
    // The copies go in as a block behind the selected c5, in clipboard order, at indices 6 to 8.
    // The copy of c1 is therefore at 7, which the next check uses.
    EXPECT_EQ(EngineLabels(),
              (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4", "c5", "c0", "c1", "c2", "c6", "c7", "c8", "c9"}));
    // The copies carry their values: the copy of c1 sets the dimmer to 0.2.
    const CCueChange* dimmer = m_list->GetItemCue(7)->GetItem(0)->GetItemAttribute(atDimmer);
    ASSERT_NE(dimmer, nullptr);
    EXPECT_FLOAT_EQ(static_cast<float>(dimmer->GetArgument()), 0.2f);
    m_root->GetSelectionCue()->Clear();
    Pump(2);
    handled = false;
    m_window->OnUserEvent(CWindowCuelist::c_event_paste, handled);
    Pump(3);
    // Without a selection the paste goes to the end: 13 + 3 = 16, with the copy of c2 last.
    ASSERT_EQ(m_list->GetCountCue(), 16u);
    EXPECT_EQ(m_list->GetItemCue(15)->GetLabel(), "c2");

    SelectCues({0, 1});
    handled = false;
    m_window->OnUserEvent(CWindowCuelist::c_event_cut, handled);
    Pump(3);
    // The cut replaces the three older clips with its two, and 16 - 2 leaves 14 cues, the first of
    // them now c2.
    EXPECT_EQ(g_clipboard->GetCount(), 2u);
    EXPECT_EQ(m_list->GetCountCue(), 14u);
    EXPECT_EQ(m_list->GetItemCue(0)->GetLabel(), "c2");

    handled = false;
    m_window->OnUserEvent(8, handled);
    // An id the window does not act on leaves the flag false, so the true after select all is new.
    EXPECT_FALSE(handled);
    m_window->OnUserEvent(CWindowCuelist::c_event_select_all, handled);
    EXPECT_TRUE(handled);
    Pump(2);
    EXPECT_EQ(m_root->GetSelectionCue()->GetCount(), 14u);
    m_window->SetMode(vclmTargets);
    Sent();
    handled = false;
    m_window->OnUserEvent(CWindowCuelist::c_event_select_all, handled);
    // In the targets view select all is still claimed but sends nothing.
    EXPECT_TRUE(handled);
    EXPECT_TRUE(SentTexts().empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(WindowCuelistTest, KeysToggleTheViewAndMoveTheSelectionByFocus) {
    Show();
    // Tab acts when the key goes down. It has to change the mode, the view radio and the visible
    // grid together.
    EXPECT_TRUE(KeyDown(CWindowCuelist::c_key_tab));
    EXPECT_EQ(m_window->GetMode(), vclmTargets);
    EXPECT_EQ(m_window->GetView()->GetIndex(), 1u);
    EXPECT_TRUE(Targets()->GetVisible());
    // The targets grid has the focus now: Down moves the target selection.
    KeyDown(CWindowCuelist::c_key_down);
    Pump(2);
    // Only the focused grid reacts: one target is selected and the cue selection stays empty.
    EXPECT_EQ(m_root->GetSelectionTarget()->GetCount(), 1u);
    EXPECT_EQ(m_root->GetSelectionCue()->GetCount(), 0u);
    KeyDown(CWindowCuelist::c_key_tab);
    EXPECT_EQ(m_window->GetMode(), vclmCues);
    EXPECT_EQ(m_window->GetView()->GetIndex(), 0u);
    KeyDown(CWindowCuelist::c_key_down);
    Pump(2);
    // Down with nothing selected starts at the first row, and Up from there wraps to the last, row
    // 9.
    EXPECT_EQ(m_root->GetSelectionCue()->GetList(), (std::vector<CPrxCue*>{CueMirror(0)}));
    KeyDown(CWindowCuelist::c_key_up);
    Pump(2);
    EXPECT_EQ(m_root->GetSelectionCue()->GetList(), (std::vector<CPrxCue*>{CueMirror(9)}));
    // A key the window has no use for is reported as not handled.
    EXPECT_FALSE(KeyDown('q'));
}

TEST_F(WindowCuelistTest, LayoutByWidth) {
    EXPECT_EQ(m_window->GetCaptionBar()->GetWidth(), 50u);
    const unsigned wide_grid = Cues()->GetWidth();
    // The subtraction comes to 702, so the label column gets 702 - 590 = 112. The other eight have
    // fixed widths that add up to 565.
    EXPECT_EQ(wide_grid, 1024u - 50 - 4 - 170 - 4 - 4 - 90);
    const unsigned wide[] = {35, 70, wide_grid - 590, 80, 80, 80, 80, 70, 70};
    for (unsigned column = 0; column < 9; ++column) {
        EXPECT_EQ(Cues()->GetCustomWidth(column), wide[column]) << column;
    }
    // Both grids take the same place, since only one of them is visible at a time.
    EXPECT_EQ(Targets()->GetRect(), Cues()->GetRect());
    // The 1024 x 768 console's grid: the wide set would leave the label no
    // room and lay Condition over it.
    m_window->SetRect(RectOf(0, 0, 867, 500));
    const unsigned console_grid = Cues()->GetWidth();
    // Asserted, because the label width below is worked out from it: 545 - 480 = 65. With the wide
    // set it would be 545 - 590, less than nothing.
    ASSERT_EQ(console_grid, 545u);
    const unsigned console[] = {30, 60, console_grid - 480, 70, 60, 60, 60, 50, 50};
    for (unsigned column = 0; column < 9; ++column) {
        EXPECT_EQ(Cues()->GetCustomWidth(column), console[column]) << column;
    }
    m_window->SetRect(RectOf(0, 0, 700, 500));
    EXPECT_EQ(m_window->GetCaptionBar()->GetWidth(), 40u);
    EXPECT_EQ(m_window->GetCaptionBar()->GetHeight(), 500u);
    const unsigned narrow_grid = Cues()->GetWidth();
    // At this width or less not even the console set leaves room for the label, so its column is
    // expected to be 0 while the other eight keep their console widths.
    ASSERT_LE(narrow_grid, 450u);
    const unsigned narrow[] = {30, 60, 0, 70, 60, 60, 60, 50, 50};
    for (unsigned column = 0; column < 9; ++column) {
        EXPECT_EQ(Cues()->GetCustomWidth(column), narrow[column]) << column;
    }
}

} // namespace window_cuelist_test
