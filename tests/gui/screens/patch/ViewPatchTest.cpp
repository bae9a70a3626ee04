// The patch view over the real engine patch: the buttons' states, adding,
// addressing and replacing through its dialogs, the red cells, the arrows,
// the universe filter and its keys, the clipboard and hiding.

#include "gui/screens/patch/ViewPatch.h"
#include "engine/core/FileManager.h"
#include "gui/screens/ScreenTestSupport.h"
#include "gui/screens/patch/DialogFixtureProperties.h"
#include "gui/screens/patch/DialogPersonality.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/dialogs/DialogDmxAddress.h"
#include "gui/toolkit/dialogs/DialogNotification.h"
#include "gui/toolkit/dialogs/DialogUnsigned.h"
#include "proxy/ProxyCue.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/network/PrxUniverseManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"

namespace view_patch_test {

// Offsets count from zero, so a single dimmer at offset 19 makes the model twenty channels long.
// The tests rely on that length when they expect addresses 20 apart.
constexpr const char* c_twenty_models = R"(
    <model label="Twenty"><part attribute="Dimmer"><range function="Control" offset="19">0,255</range></part></model>)";

// Runs the real view against a real engine patch. Tests change the engine directly or press the
// view's buttons, call Carry to bring both sides level, then compare engine, mirrors and cells.
// The patch starts with the one fixture m_wash, and Twenty models are added where an exact channel
// count matters.
class ViewPatchTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        WriteFile(User() / "Twenty.xml", Wrap("Twenty", c_twenty_models));
        m_twenty = Library().Add("Twenty", true, true);
        // Loaded on the spot, so AddTwenty can look the model up by name at once.
        m_twenty->LoadBlocking();
        CPrxPersManager* mirror = m_root->GetPersonalityManager();
        // The manufacturer was added straight in the engine, so the mirror is told that everything
        // changed. Only after the Carry below does it list the manufacturers that the loop loads.
        mirror->Receive(KitReport(TCmdRecepient::PersManager, {}, ncAll));
        Carry();
        for (unsigned i = 0; i < mirror->GetCount(); ++i) {
            mirror->GetItem(i)->Load();
        }
        // More frames than usual, as all the loads asked for above have to come back.
        Carry(40);
        m_root->GetUniverseManager()->Receive(KitReport(TCmdRecepient::UniverseManager, {}, ncAll));
        m_clipboard = std::make_unique<CPrxClipboard>();
        // The view reaches the clipboard through this global, which owns nothing; m_clipboard
        // does.
        g_clipboard = m_clipboard.get();
        m_view = Place(new CViewPatch(m_top.get(), m_root.get()), 0, 0, 1920, 1080);
        Carry();
        Sent();
    }
    void TearDown() override {
        // The view goes while the proxy and the clipboard it works with still exist. The global is
        // cleared before the clipboard is destroyed, and the base, which holds the tree and the
        // proxy, comes last.
        m_top->RemoveArea(m_view);
        g_clipboard = nullptr;
        m_clipboard.reset();
        CScreenTest::TearDown();
    }
    // The patch changed behind the mirrors' back is reported first.
    void Carry(int frames = 8) {
        // Without this report, changes a test makes directly on engine objects would not reach the
        // proxies.
        Fixtures().Notify(ncAll);
        for (int i = 0; i < frames; ++i) {
            m_engine->GetPersonalityManager()->OnClock();
            m_root->OnClock(0.04f);
            Pump();
        }
    }
    // Appends a twenty-channel fixture to the patch, then sets its address explicitly. The
    // universe counts from zero and the channel from one, so the very first address is (0, 1). The
    // mirrors learn of it only with the next Carry.
    CFixture* AddTwenty(unsigned universe, unsigned channel) {
        CPersModel* model = m_twenty->GetItem("Twenty");
        CFixture* fixture = Fixtures().Add(CPersonality(m_twenty, model, nullptr), std::string(), -1, true);
        fixture->SetAddress(Address(universe, channel), true);
        return fixture;
    }
    // Sets the selection in the engine, not by clicks, and runs two frames so that the view's
    // buttons follow.
    void Select(const std::vector<CFixture*>& fixtures) {
        Selection().Set(fixtures);
        Carry(2);
    }
    // Matches engine and proxy by position in the patch, so it holds only while both have the same
    // order: call Carry after adding, moving or removing before using it.
    CPrxFixture* Mirror(const CFixture* fixture) {
        return m_root->GetFixtureManager()->GetItem(static_cast<unsigned>(Fixtures().IndexOf(fixture)), true);
    }
    void Click(CArea2* button) {
        Press(button);
        Release(button);
        Carry(2);
    }
    // The cell's text and whether it is red.
    std::pair<std::string, bool> Cell(unsigned column, unsigned row) {
        std::string text;
        CColour8 colour;
        bool selected = false;
        std::vector<COrvelImage> icons;
        // Asks the view's own callback for the cell instead of reading painted pixels. Only exact,
        // opaque red counts as red.
        m_view->OnGetCell(m_view->GetGrid(), column, row, text, colour, selected, icons);
        return {text, colour == CColour8(255, 0, 0, 255)};
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < Fixtures().GetCount(); ++i) {
            labels.push_back(Fixtures().GetItem(i)->GetLabel());
        }
        return labels;
    }
    // The order of this list is part of the check: add, remove, replace, rename, address,
    // properties, up, down. The expected lists are written in the same order.
    std::vector<bool> Enabled() const {
        std::vector<bool> enabled;
        for (CAreaButtonSoft* button :
             {m_view->GetAdd(), m_view->GetRemove(), m_view->GetReplace(), m_view->GetRename(), m_view->GetAddress(),
              m_view->GetProperties(), m_view->GetUp(), m_view->GetDown()}) {
            enabled.push_back(button->GetEnabled());
        }
        return enabled;
    }
    CPersonality PersonalityOf(const CFixture* fixture) const { return fixture->GetPersonality(); }

    CPersManufacturer* m_twenty = nullptr;
    std::unique_ptr<CPrxClipboard> m_clipboard;
    CViewPatch* m_view = nullptr;
};

TEST_F(ViewPatchTest, TheEmptyPatchAndTheUniverseButtons) {
    // The set-up leaves one fixture in the patch; this takes it out to reach the empty state.
    Fixtures().Clear();
    Carry();
    EXPECT_EQ(m_view->GetGrid()->GetRows(), 0u);
    // With no fixtures there is nothing to act on, so only the add button is enabled.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, false, false, false, false, false}));
    const unsigned universes = Universes().GetCount();
    ASSERT_GT(universes, 1u);
    for (unsigned i = 0; i < CViewPatch::c_universe_buttons; ++i) {
        SCOPED_TRACE(i);
        // There can be more buttons than universes; those beyond the last universe are disabled.
        EXPECT_EQ(m_view->GetUniverseButton(i)->GetEnabled(), i < universes);
        EXPECT_EQ(m_view->GetUniverseButton(i)->GetOn(), Fixtures().GetFilterUniverse(i));
    }
    // The captions and the widths of the fixed columns.
    std::string caption;
    m_view->OnGetCaption(m_view->GetGrid(), 4, caption);
    EXPECT_EQ(caption, "MANUFACTURER");
    EXPECT_EQ(m_view->GetGrid()->GetCustomWidth(1), 60u);
    EXPECT_EQ(m_view->GetGrid()->GetCustomWidth(3), 80u);
    EXPECT_EQ(m_view->GetGrid()->GetCustomWidth(6), 180u);
}

TEST_F(ViewPatchTest, AddThroughThePickerLandsAfterTheFirstSelected) {
    CFixture* second = AddTwenty(0, 100);
    Carry();
    Select({m_wash});
    Click(m_view->GetAdd());
    CDialogPersonality* picker = m_view->GetDialogAdd();
    ASSERT_NE(picker, nullptr);
    // The picker works with the proxies' personalities, so the choice comes from the fixture's
    // mirror, not from the engine.
    picker->SetPersonality(Mirror(second)->GetPersonality());
    picker->SetCount(3);
    Carry(2);
    Sent();
    // Pressed without the Click helper: a single Pump follows, so the commands are looked at
    // before Carry brings the result back.
    Press(picker->GetConfirmButton());
    Release(picker->GetConfirmButton());
    Pump();
    EXPECT_EQ(m_view->GetDialogAdd(), nullptr);
    // One macro of three, each placed after the one before.
    std::vector<std::string> adds;
    for (const SScreenSent& item : SentOf(TCmdCommand::Add)) {
        // The recipient's number, then the position to insert at. The wash is selected at position
        // 0, so the three go to 1, 2 and 3.
        adds.push_back(std::to_string(item.recipient) + " " + std::to_string(item.indices.at(0)));
    }
    EXPECT_EQ(adds, (std::vector<std::string>{"19 1", "19 2", "19 3"}));
    Carry();
    ASSERT_EQ(Fixtures().GetCount(), 5u);
    EXPECT_EQ(Fixtures().GetItem(0), m_wash);
    // The three new fixtures push the second one from position 1 to 4.
    EXPECT_EQ(Fixtures().GetItem(4), second);
    for (unsigned i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CFixture* added = Fixtures().GetItem(i);
        EXPECT_EQ(added->GetPersonality(), second->GetPersonality());
        EXPECT_FALSE(added->GetLabel().empty());
        EXPECT_EQ(Cell(0, i).first, added->GetLabel());
        // Each on the first free run after the one before.
        if (i > 1) {
            const CFixture* previous = Fixtures().GetItem(i - 1);
            // Each fixture is twenty channels long, so the next free run starts exactly twenty
            // further on.
            EXPECT_EQ(added->GetAddress().address, previous->GetAddress().address + 20u);
        }
    }
    EXPECT_EQ(m_view->GetGrid()->GetRows(), 5u);
}

// The program's first start reads a show file that is not there yet: the
// show it is left with has universes, so two fixtures added together take
// consecutive runs and the first universe buttons are enabled.
TEST_F(ViewPatchTest, AFirstStartOnAMissingShowPatchesOnConsecutiveRuns) {
    CFixture* first = AddTwenty(0, 100);
    Carry();
    // Kept as a value of its own, because the fixture it came from is removed on the next line.
    const CPrxPersonality twenty = Mirror(first)->GetPersonality();
    Fixtures().Clear();
    // With the universes gone as well, any that exist later must come from the load.
    Universes().Clear();
    Carry();
    CFileManager* files = m_engine->GetFileManager();
    ASSERT_NE(files, nullptr);
    files->Load(CApp::GetPathApplicationData() / "first start.xml", true);
    // The number of rounds is limited, so a load that does not finish fails at the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 100 && files->IsLoading(); ++i) {
        files->WaitForDocument();
        files->OnClock(c_cycle);
        Pump();
    }
    ASSERT_FALSE(files->IsLoading());
    Carry();
    EXPECT_TRUE(m_view->GetUniverseButton(0)->GetEnabled());
    EXPECT_TRUE(m_view->GetUniverseButton(1)->GetEnabled());
    // Exactly two universes are expected after such a start, so the third button stays disabled.
    EXPECT_FALSE(m_view->GetUniverseButton(2)->GetEnabled());
    Click(m_view->GetAdd());
    ASSERT_NE(m_view->GetDialogAdd(), nullptr);
    m_view->GetDialogAdd()->SetPersonality(twenty);
    m_view->GetDialogAdd()->SetCount(2);
    Carry(2);
    Click(m_view->GetDialogAdd()->GetConfirmButton());
    Carry();
    ASSERT_EQ(Fixtures().GetCount(), 2u);
    EXPECT_EQ(Fixtures().GetItem(0)->GetAddress(), Address(0, 1));
    // The first fixture fills channels 1 to 20, so the second starts at 21.
    EXPECT_EQ(Fixtures().GetItem(1)->GetAddress(), Address(0, 21));
    EXPECT_FALSE(Cell(1, 0).second);
    EXPECT_FALSE(Cell(2, 1).second);
}

TEST_F(ViewPatchTest, AnAddNeverPassesTheFullPatch) {
    // Stops two short of the limit, so that an add of five meets it halfway: two fit and three are
    // dropped, ending at 512.
    while (Fixtures().GetCount() < 510) {
        Fixtures().Add(PersonalityOf(m_wash), std::string(), -1, true);
    }
    Carry();
    EXPECT_TRUE(m_view->GetAdd()->GetEnabled());
    Click(m_view->GetAdd());
    ASSERT_NE(m_view->GetDialogAdd(), nullptr);
    m_view->GetDialogAdd()->SetPersonality(Mirror(m_wash)->GetPersonality());
    m_view->GetDialogAdd()->SetCount(5);
    Carry(2);
    Click(m_view->GetDialogAdd()->GetConfirmButton());
    Carry();
    EXPECT_EQ(Fixtures().GetCount(), 512u);
    // At the limit the button itself goes off, so no further add can be started.
    EXPECT_FALSE(m_view->GetAdd()->GetEnabled());
}

TEST_F(ViewPatchTest, AddressAndUniverseDialogs) {
    CFixture* a = AddTwenty(0, 100);
    CFixture* b = AddTwenty(0, 200);
    Carry();
    Select({a, b});
    Click(m_view->GetAddress());
    ASSERT_NE(m_view->GetDialogAddress(), nullptr);
    // Only the first selected fixture gets this address; the next follows on behind it. 500 + 20 =
    // 520 passes 512, and the remainder 8 becomes the channel in the next universe, giving (2, 8).
    m_view->GetDialogAddress()->SetValue(Address(1, 500));
    Click(m_view->GetDialogAddress()->GetOkButton());
    Carry();
    EXPECT_EQ(a->GetAddress(), Address(1, 500));
    EXPECT_EQ(b->GetAddress(), Address(2, 8));
    // The position among the rows the filter lets through, negative when the fixture is hidden. A
    // hidden fixture has no cell to check.
    const int row = Mirror(a)->GetIndexFiltered();
    if (row >= 0) {
        // Channels 500 to 519 do not fit into a universe of 512.
        EXPECT_TRUE(Cell(2, static_cast<unsigned>(row)).second) << "it runs past 512";
    }
    // The universe dialog keeps each fixture's channel.
    m_view->OnDblClick(m_view->GetGrid(), 1, 0);
    ASSERT_NE(m_view->GetDialogUniverse(), nullptr);
    // The dialog's number counts from one, as a user sees it, so 3 becomes universe 2 in the
    // address.
    m_view->GetDialogUniverse()->SetValue(3);
    Click(m_view->GetDialogUniverse()->GetOkButton());
    Carry();
    EXPECT_EQ(a->GetAddress(), Address(2, 500));
    EXPECT_EQ(b->GetAddress(), Address(2, 8));
}

TEST_F(ViewPatchTest, OverlapsAndMissingUniversesAreRed) {
    CFixture* a = AddTwenty(0, 10);
    // Universes count from zero, so the count itself is the first one that does not exist.
    CFixture* far = AddTwenty(static_cast<unsigned>(Universes().GetCount()), 1);
    Carry();
    const auto row = [&](const CFixture* fixture) {
        return static_cast<unsigned>(Mirror(fixture)->GetIndexFiltered());
    };
    // The lambda above turns a negative position into a huge row, so the fixture must be known to
    // be visible before it is used.
    ASSERT_GE(Mirror(a)->GetIndexFiltered(), 0);
    // The wash at channel 1 shares channels 10 and on with the first one.
    const bool overlap = m_wash->GetPersonality().GetCountChannel() >= 10;
    EXPECT_EQ(Cell(2, row(a)).second, overlap);
    EXPECT_EQ(Cell(2, row(m_wash)).second, overlap);
    EXPECT_FALSE(Cell(1, row(a)).second);
    // One bit per universe; with all bits set no universe is filtered out.
    Fixtures().SetFilterUniverse(0xFFFFFFFFu);
    Carry();
    if (Mirror(far)->GetIndexFiltered() >= 0) {
        EXPECT_TRUE(Cell(1, row(far)).second);
    }
    // Starts on the wash's last channel. Sharing that single channel is enough for both to turn
    // red, whatever the wash's length.
    a->SetAddress(Address(0, m_wash->GetPersonality().GetCountChannel()), true);
    Carry();
    EXPECT_TRUE(Cell(2, row(a)).second);
    EXPECT_TRUE(Cell(2, row(m_wash)).second);
    Select({a});
    Click(m_view->GetRemove());
    Carry();
    // The red belongs to the overlap, not to the fixture: once the other one is removed, the wash
    // must be normal again.
    EXPECT_FALSE(Cell(2, row(m_wash)).second);
}

TEST_F(ViewPatchTest, ReplaceAndPropertiesGoToEverySelectedFixture) {
    CFixture* a = AddTwenty(0, 100);
    CFixture* b = AddTwenty(0, 200);
    // A label of its own, to show that a replacement changes the personality but leaves label and
    // address alone.
    a->SetLabel("Keep", true);
    Carry();
    Select({a, b, m_wash});
    Click(m_view->GetReplace());
    ASSERT_NE(m_view->GetDialogReplace(), nullptr);
    m_view->GetDialogReplace()->SetPersonality(Mirror(m_wash)->GetPersonality());
    Carry(2);
    Sent();
    Press(m_view->GetDialogReplace()->GetConfirmButton());
    Release(m_view->GetDialogReplace()->GetConfirmButton());
    Pump();
    // The wash already has that personality: two reloads.
    const std::vector<SScreenSent> reloads = SentOf(TCmdCommand::ccSetReload);
    // Three are selected, but a fixture that already has the chosen personality is left out.
    EXPECT_EQ(reloads.size(), 2u);
    Carry();
    EXPECT_EQ(a->GetPersonality(), m_wash->GetPersonality());
    EXPECT_EQ(a->GetLabel(), "Keep");
    EXPECT_EQ(a->GetAddress(), Address(0, 100));
    Click(m_view->GetProperties());
    ASSERT_NE(m_view->GetDialogProperties(), nullptr);
    Sent();
    Click(m_view->GetDialogProperties()->GetOkButton());
    EXPECT_EQ(m_view->GetDialogProperties(), nullptr);
    // Unlike the replacement, properties go to all three selected fixtures, the wash included.
    EXPECT_EQ(SentOf(TCmdCommand::ccSetProperties).size(), 3u);
}

TEST_F(ViewPatchTest, TheArrowsMoveTheOneSelectedFixture) {
    CFixture* a = AddTwenty(0, 100);
    CFixture* b = AddTwenty(0, 200);
    Carry();
    struct SCase {
        const char* what;
        std::vector<CFixture*> selected;
        bool up;
        bool down;
    };
    // Patch order is wash, a, b. An arrow is enabled only if exactly one fixture is selected and
    // there is a place to move to on that side.
    const std::vector<SCase> cases = {
        {"first", {m_wash}, false, true},
        {"middle", {a}, true, true},
        {"last", {b}, true, false},
        {"two", {a, b}, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.selected);
        EXPECT_EQ(m_view->GetUp()->GetEnabled(), c.up);
        EXPECT_EQ(m_view->GetDown()->GetEnabled(), c.down);
    }
    Select({a});
    Click(m_view->GetUp());
    Carry();
    EXPECT_EQ(Fixtures().GetItem(0), a);
    // Shift, Ctrl and a press below the rows.
    Select({});
    CAreaGrid* grid = m_view->GetGrid();
    const CRect rect = grid->GetRectAbsolute();
    // Takes the heading to be one row high, hence row + 1. With rows of 20, row 0 is met at 30 and
    // row 2 at 70 below the grid's top.
    const auto row_point = [&](int row) {
        return CPoint(rect.GetLeft() + 100,
                      rect.GetTop() + grid->GetRowHeight() * (row + 1) + grid->GetRowHeight() / 2);
    };
    // A plain click on row 0 marks where the range begins. With Shift, row 2 extends it to three
    // rows; with Ctrl, row 1 is taken out again, leaving two. Each step builds on the one before,
    // so their order cannot change.
    PressAt(row_point(0));
    ReleaseAt(row_point(0));
    Carry(2);
    SetShift(true);
    PressAt(row_point(2));
    ReleaseAt(row_point(2));
    SetShift(false);
    Carry(2);
    EXPECT_EQ(Selection().GetCount(), 3u);
    SetCtrl(true);
    PressAt(row_point(1));
    ReleaseAt(row_point(1));
    SetCtrl(false);
    Carry(2);
    EXPECT_EQ(Selection().GetCount(), 2u);
    // Only three rows exist, so this point lies on empty ground, and a press there clears the
    // selection.
    PressAt(row_point(10));
    ReleaseAt(row_point(10));
    Carry(2);
    EXPECT_EQ(Selection().GetCount(), 0u);
}

TEST_F(ViewPatchTest, TheUniverseFilterAndItsKeys) {
    Carry();
    Sent();
    Click(m_view->GetUniverseButton(1));
    std::vector<SScreenSent> toggles = SentOf(TCmdCommand::ccToggleFilter);
    ASSERT_EQ(toggles.size(), 1u);
    Click(m_view->GetAll());
    EXPECT_EQ(SentOf(TCmdCommand::ccSetFilter).size(), 1u);
    Fixtures().SetFilterUniverse(0xFFFFFFFFu);
    Carry();
    EXPECT_GT(m_view->GetGrid()->GetRows(), 0u);
    // Every universe is shown at this point, so the same button now turns them all off and the
    // grid empties.
    Click(m_view->GetAll());
    Carry();
    EXPECT_EQ(m_view->GetGrid()->GetRows(), 0u);
    Fixtures().SetFilterUniverse(0xFFFFFFFFu);
    Carry();
    // Keys press and release their buttons.
    for (const int key : {'1', '4'}) {
        SCOPED_TRACE(key);
        // Key 1 stands for universe 0, so '4' - '1' gives 3; key 0 stands for the tenth, index 9.
        // The state before the stroke is kept, since the key toggles it.
        const bool on = Fixtures().GetFilterUniverse(key == '0' ? 9u : static_cast<unsigned>(key - '1'));
        EXPECT_TRUE(KeyDown(key));
        EXPECT_TRUE(KeyUp(key));
        Carry(2);
        EXPECT_NE(Fixtures().GetFilterUniverse(key == '0' ? 9u : static_cast<unsigned>(key - '1')), on);
    }
    // Universe 10 does not exist: its key presses a disabled button.
    EXPECT_TRUE(KeyDown('0'));
    EXPECT_TRUE(KeyUp('0'));
    Carry(2);
    // All bits were set above, so this one still being on shows that the key was taken but changed
    // nothing.
    EXPECT_TRUE(Fixtures().GetFilterUniverse(9));
    EXPECT_TRUE(KeyDown(CViewPatch::c_key_all));
    EXPECT_TRUE(KeyUp(CViewPatch::c_key_all));
    Carry(2);
    EXPECT_TRUE(KeyDown(CViewPatch::c_key_insert));
    EXPECT_TRUE(KeyUp(CViewPatch::c_key_insert));
    EXPECT_NE(m_view->GetDialogAdd(), nullptr);
    // The dialog must be gone before the delete key is tried below, as it would be the one to get
    // the keys.
    m_view->ClosePopup();
    EXPECT_EQ(m_view->GetDialogAdd(), nullptr);
    Fixtures().SetFilterUniverse(0xFFFFFFFFu);
    Carry();
    Select({m_wash});
    // A short stroke removes the selected fixture without a question; holding the key is another
    // matter, covered by the next test.
    EXPECT_TRUE(KeyDown(CViewPatch::c_key_delete));
    EXPECT_TRUE(KeyUp(CViewPatch::c_key_delete));
    Carry();
    EXPECT_EQ(Fixtures().GetCount(), 0u);
}

TEST_F(ViewPatchTest, HoldingDeleteAsksBeforeRemovingAll) {
    AddTwenty(0, 100);
    Carry();
    EXPECT_TRUE(KeyDown(CViewPatch::c_key_delete));
    // Only the toolkit's timer runs here, with the key still down, until the hold is long enough
    // for the question to appear.
    for (int i = 0; i < 24; ++i) {
        m_top->Timer(c_cycle);
    }
    // The release goes to the question, which is up by now.
    KeyUp(CViewPatch::c_key_delete);
    CDialogNotification* question = m_view->GetDialogRemoveAll();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetColourPen(), CColour8(255, 255, 0, 255));
    Carry();
    // Asking alone removes nothing, even after the mirrors have run; both fixtures are still
    // there.
    EXPECT_EQ(Fixtures().GetCount(), 2u);
    // Return confirms the question. Both fixtures then go, although the test selected neither.
    EXPECT_TRUE(KeyDown(CArea2::c_key_return));
    EXPECT_TRUE(KeyUp(CArea2::c_key_return));
    Carry();
    EXPECT_EQ(m_view->GetDialogRemoveAll(), nullptr);
    EXPECT_EQ(Fixtures().GetCount(), 0u);
}

TEST_F(ViewPatchTest, TheClipboard) {
    CFixture* a = AddTwenty(0, 100);
    CFixture* b = AddTwenty(0, 200);
    b->SetInvertPan(true);
    Carry();
    bool handled = false;
    Select({a, b});
    m_view->OnUserEvent(CViewPatch::c_event_copy, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(m_clipboard->GetCount(), 2u);
    // The paste goes in behind the selected wash, not behind the fixtures copied. The order
    // becomes wash, two copies, a, b, which puts b at position 4.
    Select({m_wash});
    handled = false;
    m_view->OnUserEvent(CViewPatch::c_event_paste, handled);
    Carry();
    ASSERT_EQ(Fixtures().GetCount(), 5u);
    EXPECT_EQ(Fixtures().GetItem(1)->GetPersonality(), a->GetPersonality());
    EXPECT_EQ(Fixtures().GetItem(4), b);
    // Nothing selected: appended.
    Select({});
    handled = false;
    m_view->OnUserEvent(CViewPatch::c_event_paste, handled);
    Carry();
    ASSERT_EQ(Fixtures().GetCount(), 7u);
    // Five fixtures were there before, so the first appended copy stands at position 5.
    EXPECT_EQ(Fixtures().GetItem(5)->GetPersonality(), a->GetPersonality());
    // A cut of nothing empties the clipboard and removes nothing.
    handled = false;
    // The selection is still empty here, so the cut has nothing to take.
    m_view->OnUserEvent(CViewPatch::c_event_cut, handled);
    Carry();
    EXPECT_EQ(m_clipboard->GetCount(), 0u);
    EXPECT_EQ(Fixtures().GetCount(), 7u);
    // Select all takes only what the filter shows.
    b->SetAddress(Address(1, 1), true);
    // Only bit 0 is set, so only universe 0 is shown. Of the seven fixtures b has just moved to
    // universe 1, which leaves six to select.
    Fixtures().SetFilterUniverse(0x1u);
    Carry();
    handled = false;
    m_view->OnUserEvent(CViewPatch::c_event_select_all, handled);
    Carry();
    EXPECT_EQ(Selection().GetCount(), 6u);
    // Without a clipboard the events are not handled.
    g_clipboard = nullptr;
    handled = false;
    m_view->OnUserEvent(CViewPatch::c_event_copy, handled);
    EXPECT_FALSE(handled);
}

TEST_F(ViewPatchTest, HidingClosesTheDialogsAndObservesNothing) {
    Click(m_view->GetAdd());
    ASSERT_NE(m_view->GetDialogAdd(), nullptr);
    // Hiding takes the open dialog down and empties the list of fixtures the view follows.
    m_view->SetVisible(false);
    EXPECT_EQ(m_view->GetDialogAdd(), nullptr);
    EXPECT_EQ(m_view->GetFixtureList().GetCount(), 0u);
    const unsigned before = Fixtures().GetCount();
    // Frames run while the view is hidden, with a full report of the patch, and must leave the
    // patch as it was.
    Carry();
    EXPECT_EQ(Fixtures().GetCount(), before);
    m_view->SetVisible(true);
    // Showing the view again fills the list without further help from the test.
    EXPECT_GT(m_view->GetFixtureList().GetCount(), 0u);
}

TEST_F(ViewPatchTest, WithoutARootNothingHappens) {
    // A second view beside the fixture's own, built with a null proxy root. Its actions must end
    // quietly instead of reaching through the null pointer.
    auto* bare = Place(new CViewPatch(m_top.get(), nullptr), 0, 0, 800, 600);
    Pump();
    Click(bare->GetAdd());
    EXPECT_EQ(bare->GetDialogAdd(), nullptr);
    bool handled = false;
    bare->OnUserEvent(CViewPatch::c_event_paste, handled);
    // The global clipboard is set here, so it is the missing root that leaves the event unhandled.
    EXPECT_FALSE(handled);
    bare->OnDblClick(bare->GetGrid(), 0, 0);
    EXPECT_EQ(bare->GetDialogRename(), nullptr);
    // TearDown removes only m_view, so this one is taken out by hand.
    m_top->RemoveArea(bare);
}

} // namespace view_patch_test
