// The universe window against the real engine universe list and the real
// mirrors, with the engine drained by hand; devices are reported straight
// to the device mirrors.

#include "gui/screens/ScreenTestSupport.h"

#include "base/Connection.h"
#include "engine/device/CoreTypes.h"
#include "engine/universe/BaseUniverseManager.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/common/DialogRename.h"
#include "gui/screens/patch/DialogArtNet.h"
#include "gui/screens/patch/DialogConnection.h"
#include "gui/screens/patch/DialogSAcn.h"
#include "gui/screens/patch/WindowUniverse.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/network/PrxUniverseManager.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace window_universe_test {

// Sent once, in the last case of the table, as a key whose release the window has to leave
// unhandled.
constexpr int c_key_up = 0x40000052;

// Tests change the engine's universes through EngineItem, bring the mirrors level with Resync,
// drive the window by direct calls, and read the result either from the engine or from the cells
// the window would draw.
class WindowUniverseBase : public CScreenTest {
protected:
    // The base set-up goes first because m_top, m_root and the engine are used below. The
    // application, the global clipboard and the four universes are in place before the window is
    // created, so it never sees a half-built state.
    void SetUp() override {
        CScreenTest::SetUp();
        CApp::i_application = apLantaraPro;
        m_clipboard = std::make_unique<CPrxClipboard>();
        g_clipboard = m_clipboard.get();
        Universes(4);
        m_window = Place(new CWindowUniverse(m_top.get(), m_root.get()), 0, 0, 1920, 1080);
        // Hiding and showing forces a real change to visible, whatever state the window was
        // created in. Its universe list is empty while it is hidden, so a window that was never
        // shown would have nothing to test.
        m_window->SetVisible(false);
        m_window->SetVisible(true);
        Pump(2);
        Sent();
    }
    // Undoes SetUp in reverse. The window goes while the clipboard still exists, and g_clipboard
    // is cleared before its owner is reset, so the global pointer never points at a destroyed
    // object. The address list and the application are static and would otherwise leak into the
    // next test.
    void TearDown() override {
        m_top->RemoveArea(m_window);
        CApp::i_list_ip_address.clear();
        CApp::i_application = m_application;
        g_clipboard = nullptr;
        m_clipboard.reset();
        CScreenTest::TearDown();
    }
    CUniverseManager& Engine() const { return *m_engine->GetUniverseManager(); }
    // Looks the universe up afresh by position, so after a removal or a move the same index means
    // whichever universe stands there now.
    CUniverse* EngineItem(unsigned i) const { return Engine().GetItem(i); }
    // The engine holds that many universes, labelled U0, U1, ...; the
    // mirrors follow.
    void Universes(unsigned count) {
        // Takes universes from the end, so those that remain keep their positions. The count is
        // read again on each turn because Remove changes it.
        while (Engine().GetCount() > count) {
            Engine().Remove(Engine().GetItem(Engine().GetCount() - 1));
        }
        while (Engine().GetCount() < count) {
            Engine().Add(false);
        }
        // Universes kept from an earlier call get a fresh label and master flag too, so labels
        // match positions again. Nothing else is reset: Art-Net, sACN and connection settings of a
        // kept universe stay as they were.
        for (unsigned i = 0; i < count; ++i) {
            EngineItem(i)->SetLabel("U" + std::to_string(i));
            EngineItem(i)->SetMaster(false);
        }
        Resync();
    }
    // The mirrors ask for everything: the test changed the engine behind
    // their back.
    void Resync() {
        CPrxUniverseManager* mirror = m_root->GetUniverseManager();
        mirror->Receive(KitReport(TCmdRecepient::UniverseManager, {}, ncAll));
        // The list mirror has to learn its new length before the loop reads GetCount. Without this
        // step the loop would run over the old number of universes and miss added ones.
        Settle();
        for (unsigned i = 0; i < mirror->GetCount(); ++i) {
            mirror->Receive(KitReport(TCmdRecepient::Universe, {static_cast<int>(i)}, ncAll));
        }
        Pump(2);
        Sent();
    }
    // Labels come in engine order, so one comparison shows both which universes are left and how
    // they were moved.
    std::vector<std::string> EngineLabels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < Engine().GetCount(); ++i) {
            labels.push_back(EngineItem(i)->GetLabel());
        }
        return labels;
    }
    // The selection is set on the grid directly, so the controls are updated by hand. Cases that
    // read a button's enabled state at once depend on this.
    void Rect(int left, int top, int width, int height) {
        m_window->GetGrid()->SetSelectionRect(RectOf(left, top, width, height));
        m_window->UpdateControls();
    }
    // Press and release follow each other with no frame between them, so this is a short press. A
    // held key needs Down, some frames and then Up, as in the case that holds delete.
    void Tap(int key) {
        KeyDown(key);
        KeyUp(key);
        Pump(2);
    }
    // Calls the window's handler directly and does not ask whether the button is enabled. A case
    // can therefore check that the window itself refuses an action whose button is disabled.
    void Click(CAreaButtonSoft* button) {
        m_window->OnChange(button);
        Pump(3);
    }
    // Asks the window for a cell as the grid would. Text starts empty and the colour starts as the
    // grid's own font colour, so whatever the window leaves alone comes back as an empty string or
    // the normal colour.
    std::string Cell(unsigned column, unsigned row, CColour8* colour = nullptr) const {
        std::string text;
        CColour8 shown = m_window->GetGrid()->GetColourFont();
        bool highlighted = false;
        std::vector<COrvelImage> icons;
        m_window->OnGetCell(m_window->GetGrid(), column, row, text, shown, highlighted, icons);
        if (colour != nullptr) {
            *colour = shown;
        }
        return text;
    }
    // Devices reported to the device mirrors: type, address, firmware and
    // master of each.
    struct SDevice {
        TCoreType type;
        const char* ip;
        CVersion firmware;
        const char* master;
    };
    // Reports the number of devices first, then the four properties of each one by its index.
    // Resync sends nothing to the device mirrors, so a case may call this in its prepare step,
    // ahead of the Resync that follows.
    void Devices(const std::vector<SDevice>& devices) {
        CPrxCoreManager& cores = *m_root->GetCoreManager();
        CCmdItem count(TCmdRecepient::CoreManager, TCmdCommand::GetCount);
        count.SetArgument1(CArg(static_cast<unsigned>(devices.size())));
        cores.Receive(count);
        for (size_t i = 0; i < devices.size(); ++i) {
            const std::pair<TCmdCommand, CArg> reports[] = {
                {TCmdCommand::ccGetCoreType, CArg(static_cast<unsigned>(devices[i].type))},
                {TCmdCommand::ccGetIp, CArg(CIpAddress(devices[i].ip))},
                {TCmdCommand::ccGetVersion, CArg(devices[i].firmware)},
                {TCmdCommand::ccGetMaster, CArg(CIpAddress(devices[i].master))},
            };
            for (const auto& [command, value] : reports) {
                CCmdItem report(TCmdRecepient::Core, command);
                report.SetIndex(static_cast<int>(i));
                report.SetArgument1(value);
                cores.Receive(report);
            }
        }
        Repaint();
    }

    CWindowUniverse* m_window = nullptr;
    // Owns the clipboard; g_clipboard only borrows the pointer between SetUp and TearDown.
    std::unique_ptr<CPrxClipboard> m_clipboard;
    // Initialised when the fixture is constructed, which is before SetUp changes the application,
    // so it holds the value TearDown has to put back.
    TApplication m_application = CApp::i_application;
};

// The single tests take no parameter, so they have their own fixture beside the parameterised one
// of the table.
class WindowUniverseTest : public WindowUniverseBase {};

TEST_F(WindowUniverseTest, ShowsTheColumnsAndCells) {
    EngineItem(1)->SetMaster(true);
    EngineItem(1)->SetArtNetEnabled(true);
    EngineItem(1)->SetArtNetIP(CIpAddress("127.0.0.1"));
    // The byte is shown as two hexadecimal digits with a dot between them, so 0x12 is expected as
    // 1.2 after the address.
    EngineItem(1)->SetArtNetSubUni(0x12);
    EngineItem(1)->SetsAcnEnabled(true);
    EngineItem(1)->SetsAcnUniverse(5);
    Resync();
    const std::vector<std::string> captions = {"#", "LABEL", "MASTER", "OUTLET", "Art-Net", "sACN"};
    // A zero marks the column without a fixed width. The other five add up to 520 of the window's
    // 1920, and the label column is checked separately to be wider than 500.
    const unsigned widths[] = {20, 0, 50, 150, 150, 150};
    for (unsigned c = 0; c < CWindowUniverse::c_columns; ++c) {
        EXPECT_EQ(m_window->GetGrid()->GetCaption(c), captions[c]);
        if (widths[c] != 0) {
            EXPECT_EQ(m_window->GetGrid()->GetCustomWidth(c), widths[c]);
        }
    }
    EXPECT_GT(m_window->GetGrid()->GetCustomWidth(1), 500u);
    EXPECT_EQ(m_window->GetGrid()->GetRows(), 4u);
    const std::vector<std::string> row0 = {"1", "U0", "No", "-", "Disabled"};
    const std::vector<std::string> row1 = {"2", "U1", "Yes", "-", "127.0.0.1 @ 1.2", "Universe 5"};
    for (unsigned c = 0; c < row1.size(); ++c) {
        EXPECT_EQ(Cell(c, 1), row1[c]) << c;
    }
    for (unsigned c = 0; c < row0.size(); ++c) {
        EXPECT_EQ(Cell(c, 0), row0[c]) << c;
    }
    // Row 9 is past the four universes; the window must leave the text empty and not reach for a
    // universe that does not exist.
    EXPECT_EQ(Cell(0, 9), "");
}

TEST_F(WindowUniverseTest, ConnectionColourFollowsTheDeviceAtItsAddress) {
    CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
    const char* addresses[] = {"127.0.0.21", "127.0.0.22", "127.0.0.23", "127.0.0.24"};
    for (unsigned i = 0; i < 4; ++i) {
        EngineItem(i)->SetConnection(CConnection(CIpAddress(addresses[i])), false);
    }
    Resync();
    // 21 current and mastered here, 22 old firmware, 23 mastered by another
    // computer; nothing answers at 24.
    Devices({{dtVennix1, "127.0.0.21", CVersion(1, 80, 0), "127.0.0.1"},
             {dtVennix1, "127.0.0.22", CVersion(1, 10, 0), "127.0.0.1"},
             {dtVennix1, "127.0.0.23", CVersion(1, 80, 0), "10.9.9.9"}});
    const CColour8 normal = m_window->GetGrid()->GetColourFont();
    const CColour8 expected[] = {normal, CWindowUniverse::c_colour_old_firmware, CWindowUniverse::c_colour_other_master,
                                 CWindowUniverse::c_colour_absent};
    for (unsigned i = 0; i < 4; ++i) {
        CColour8 colour;
        // A connection made from an address alone reads as output A of that address. The text is
        // the same in all four states; only the colour tells them apart.
        EXPECT_EQ(Cell(3, i, &colour), std::string(addresses[i]) + ":A");
        EXPECT_TRUE(colour == expected[i]) << i;
    }
    // The empty connection is red too.
    EngineItem(0)->SetConnection(CConnection(), false);
    Resync();
    CColour8 colour;
    // Row 0 had the normal colour above and its device is still reported, so the red comes from
    // the empty connection alone.
    EXPECT_EQ(Cell(3, 0, &colour), "-");
    EXPECT_TRUE(colour == CWindowUniverse::c_colour_absent);
}

// Universes that send Art-Net to one address show it in red, as the patch
// view shows overlapping addresses; a change of one repaints the others.
TEST_F(WindowUniverseTest, ArtNetClashesAreRed) {
    // Three universes share one address but use sub-universes 0, 1 and 2, so at first nothing
    // clashes. The fourth row is left as it was and must stay out of the result.
    for (unsigned i = 0; i < 3; ++i) {
        EngineItem(i)->SetArtNetEnabled(true);
        EngineItem(i)->SetArtNetIP(CIpAddress("255.255.255.255"));
        EngineItem(i)->SetArtNetSubUni(static_cast<unsigned char>(i));
    }
    Resync();
    const auto red = [this] {
        std::vector<unsigned> rows;
        for (unsigned row = 0; row < 4; ++row) {
            CColour8 colour;
            Cell(CWindowUniverse::ccArtNet, row, &colour);
            if (colour == CWindowUniverse::c_colour_clash) {
                rows.push_back(row);
            }
        }
        return rows;
    };
    EXPECT_EQ(red(), std::vector<unsigned>{});
    // Painting clears the refresh marks. The check that row 0 is unmarked gives the later check
    // its meaning: the mark can then only come from the change to the third universe.
    Repaint();
    EXPECT_FALSE(m_window->GetGrid()->IsRowToRefresh(0));
    // The third universe now has the same address and sub-universe as the first. There is no
    // Resync here: the engine's own report of the change has to reach the mirrors and the window.
    EngineItem(2)->SetArtNetSubUni(0);
    Settle();
    EXPECT_EQ(red(), (std::vector<unsigned>{0, 2}));
    // The first row's look changed with the third's setting.
    EXPECT_TRUE(m_window->GetGrid()->IsRowToRefresh(0));
    // A clash needs two enabled universes, so disabling the first also clears the red from the
    // third, whose settings did not change.
    EngineItem(0)->SetArtNetEnabled(false);
    Pump(2);
    EXPECT_EQ(red(), std::vector<unsigned>{});
}

TEST_F(WindowUniverseTest, HiddenItObservesNothing) {
    // The list must be filled to begin with, otherwise the zero after hiding would prove nothing.
    EXPECT_GT(m_window->GetUniverseList().GetCount(), 0u);
    m_window->SetVisible(false);
    EXPECT_EQ(m_window->GetUniverseList().GetCount(), 0u);
    EXPECT_FALSE(m_window->IsSubject(m_root->GetUniverseManager()));
    EXPECT_FALSE(m_window->IsSubject(m_root->GetCoreManager()));
}

class WindowUniverseCase;

// One case of the table: the engine's universes at the start, the
// selection, what the operator does, and the engine's state after it.
struct SUniverseCase {
    // Also used as the test's name, so it must be unique in the table and hold only characters
    // that GoogleTest accepts there, such as letters and digits.
    const char* name;
    unsigned universes;
    // Counted in cells: left and width are columns, top and height are rows. For example 3, 0, 1,
    // 2 is the OUTLET column over the first two rows, and four zeros select nothing.
    CRect selection;
    // May be null. It runs before the selection is made and is followed by a Resync, so it can
    // change the engine directly.
    std::function<void(WindowUniverseCase&)> prepare;
    // Runs with the selection in place. It may also hold checks that have to be made midway, for
    // instance while a dialog is open.
    std::function<void(WindowUniverseCase&)> act;
    std::function<void(WindowUniverseCase&)> check;
};

// GoogleTest finds this function by the argument's type and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const SUniverseCase& c, std::ostream* out) {
    *out << c.name;
}

// The table's lambdas stand outside the class, so they cannot reach the protected members of the
// base. This class opens those they need, partly by using declarations and partly by public
// wrappers.
class WindowUniverseCase : public WindowUniverseBase, public ::testing::WithParamInterface<SUniverseCase> {
public:
    using WindowUniverseBase::Click;
    using WindowUniverseBase::EngineItem;
    using WindowUniverseBase::EngineLabels;
    using WindowUniverseBase::Tap;
    CWindowUniverse* Window() const { return m_window; }
    CUniverseManager& EngineList() const { return Engine(); }
    void Frames(int n) { Pump(n); }
    void Down(int key) { KeyDown(key); }
    void Up(int key) { KeyUp(key); }
    void Clip(const CPrxClip& clip) { g_clipboard->Add(clip); }
    void DevicesOf(const std::vector<SDevice>& devices) { Devices(devices); }
    void Sync() { Resync(); }
    void Select(int left, int top, int width, int height) { Rect(left, top, width, height); }
};

// Builds a rectangle in a single expression for use inside the table. It only makes the value;
// Select on the fixture is what changes the window's selection.
CRect Sel(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, width, height);
    return rect;
}

using Labels = std::vector<std::string>;

// Closes the open dialog with the key.
template <class TDialog> void Close(WindowUniverseCase& t, TDialog* dialog, int key) {
    // A failed assertion leaves only this function, not the case that called it. Callers that set
    // values in the dialog first therefore check the pointer themselves.
    ASSERT_NE(dialog, nullptr);
    bool handled = false;
    // The key goes straight to the dialog, press and release together, and frames run only
    // afterwards. Once they have run the dialog may be gone, so callers do not use the pointer
    // again.
    dialog->OnKeyDown(key, handled);
    dialog->OnKeyUp(key, handled);
    t.Frames(3);
}

// The lambdas capture nothing and work on the fixture passed to them, so the table can be built
// once while each test still has its own engine and window.
const SUniverseCase c_universe_cases[] = {
    {"FullListDisablesAddAndInsertAddsNothing", CBaseUniverseManager::c_max_universes, Sel(1, 0, 1, 1), nullptr,
     [](WindowUniverseCase& t) {
         // With the list at its maximum the button is disabled, and the insert key, which does not
         // go through the button, has to respect the same limit.
         EXPECT_FALSE(t.Window()->GetAdd()->GetEnabled());
         t.Tap(CWindowUniverse::c_key_insert);
     },
     [](WindowUniverseCase& t) { EXPECT_EQ(t.EngineList().GetCount(), CBaseUniverseManager::c_max_universes); }},
    {"InsertAddsOne", 4, Sel(1, 0, 1, 1), nullptr, [](WindowUniverseCase& t) { t.Tap(CWindowUniverse::c_key_insert); },
     [](WindowUniverseCase& t) { EXPECT_EQ(t.EngineList().GetCount(), 5u); }},
    {"DeleteRemovesTheSelectedRows", 4, Sel(1, 1, 1, 2), nullptr,
     [](WindowUniverseCase& t) { t.Tap(CWindowUniverse::c_key_delete); },
     [](WindowUniverseCase& t) {
         // The selection covers rows 1 and 2, so U1 and U2 go and the outer two remain.
         EXPECT_EQ(t.EngineLabels(), (Labels{"U0", "U3"}));
     }},
    {"DeleteHeldHalfASecondClearsAll", 4, Sel(1, 1, 1, 1), nullptr,
     [](WindowUniverseCase& t) {
         t.Down(CWindowUniverse::c_key_delete);
         // The frames pass while the key is down, which turns the press into a hold. Only one row
         // is selected, so an ordinary delete would leave three universes; an empty list shows
         // that the hold cleared all.
         t.Frames(22);
         t.Up(CWindowUniverse::c_key_delete);
         t.Frames(3);
     },
     [](WindowUniverseCase& t) { EXPECT_EQ(t.EngineList().GetCount(), 0u); }},
    {"UpMovesOneSelectedUniverse", 3, Sel(1, 1, 1, 1), nullptr,
     [](WindowUniverseCase& t) { t.Click(t.Window()->GetUp()); },
     [](WindowUniverseCase& t) {
         EXPECT_EQ(t.EngineLabels(), (Labels{"U1", "U0", "U2"}));
     }},
    {"DownMovesOneSelectedUniverse", 3, Sel(1, 1, 1, 1), nullptr,
     [](WindowUniverseCase& t) { t.Click(t.Window()->GetDown()); },
     [](WindowUniverseCase& t) {
         EXPECT_EQ(t.EngineLabels(), (Labels{"U0", "U2", "U1"}));
     }},
    {"ArrowsMoveNothingOverTwoRows", 3, Sel(1, 0, 1, 2), nullptr,
     [](WindowUniverseCase& t) { t.Click(t.Window()->GetDown()); },
     [](WindowUniverseCase& t) {
         EXPECT_EQ(t.EngineLabels(), (Labels{"U0", "U1", "U2"}));
     }},
    {"ChangeTwoColumnsWideDoesNothing", 3, Sel(2, 0, 2, 3), nullptr,
     [](WindowUniverseCase& t) {
         // The selection spans MASTER and OUTLET, so there is no single column to change. The
         // click is sent although the button is disabled, to show that the handler does nothing
         // either.
         EXPECT_FALSE(t.Window()->GetChange()->GetEnabled());
         t.Click(t.Window()->GetChange());
     },
     [](WindowUniverseCase& t) {
         for (unsigned i = 0; i < 3; ++i) {
             EXPECT_FALSE(t.EngineItem(i)->GetMaster());
         }
     }},
    {"ChangeInColumnZeroDoesNothing", 3, Sel(0, 0, 1, 1), nullptr,
     [](WindowUniverseCase& t) {
         // Here the button is enabled, unlike for a selection two columns wide, yet neither the
         // button nor a double click changes anything or opens the rename dialog.
         EXPECT_TRUE(t.Window()->GetChange()->GetEnabled());
         t.Click(t.Window()->GetChange());
         t.Window()->OnDblClick(t.Window()->GetGrid(), 0, 0);
         EXPECT_EQ(t.Window()->GetDialogRename(), nullptr);
     },
     [](WindowUniverseCase& t) { EXPECT_FALSE(t.EngineItem(0)->GetMaster()); }},
    {"MasterSetsAllToTheOppositeOfTheTopRow", 3, Sel(2, 0, 1, 3),
     [](WindowUniverseCase& t) { t.EngineItem(1)->SetMaster(true); },
     [](WindowUniverseCase& t) { t.Click(t.Window()->GetChange()); },
     [](WindowUniverseCase& t) {
         // The top row starts at No and the second at Yes. All three end at Yes, whereas toggling
         // each row by itself would have turned the second to No.
         for (unsigned i = 0; i < 3; ++i) {
             EXPECT_TRUE(t.EngineItem(i)->GetMaster()) << i;
         }
     }},
    {"DoubleClickOnMasterActsAsChange", 2, Sel(2, 1, 1, 1), nullptr,
     [](WindowUniverseCase& t) {
         // The arguments after the grid are column and row, so this is the MASTER cell of the
         // second universe; the first must keep its value.
         t.Window()->OnDblClick(t.Window()->GetGrid(), 2, 1);
         t.Frames(3);
     },
     [](WindowUniverseCase& t) {
         EXPECT_FALSE(t.EngineItem(0)->GetMaster());
         EXPECT_TRUE(t.EngineItem(1)->GetMaster());
     }},
    {"ArtNetCountsTheSubUniUp", 3, Sel(4, 0, 1, 3), nullptr,
     [](WindowUniverseCase& t) {
         t.Window()->OnDblClick(t.Window()->GetGrid(), 4, 0);
         CDialogArtNet* dialog = t.Window()->GetDialogArtNet();
         ASSERT_NE(dialog, nullptr);
         dialog->SetArtNetEnabled(true);
         dialog->SetIp(CIpAddress("127.0.0.1"));
         // Each further row gets the next value: 0x0F, 0x10, 0x11. Starting at 0x0F makes the
         // count carry into the upper digit, from 0.F to 1.0.
         dialog->SetSubUni(0x0F);
         Close(t, dialog, CArea2::c_key_return);
     },
     [](WindowUniverseCase& t) {
         EXPECT_EQ(t.Window()->GetDialogArtNet(), nullptr);
         const unsigned expected[] = {0x0F, 0x10, 0x11};
         for (unsigned i = 0; i < 3; ++i) {
             EXPECT_EQ(t.EngineItem(i)->GetArtNetSubUni(), expected[i]) << i;
             EXPECT_TRUE(t.EngineItem(i)->GetArtNetEnabled());
             EXPECT_EQ(t.EngineItem(i)->GetArtNetIp().GetV4(), "127.0.0.1");
         }
     }},
    {"ArtNetSubUniFollows255With0", 2, Sel(4, 0, 1, 2), nullptr,
     [](WindowUniverseCase& t) {
         t.Click(t.Window()->GetChange());
         CDialogArtNet* dialog = t.Window()->GetDialogArtNet();
         ASSERT_NE(dialog, nullptr);
         // The value is one byte, so the row after 255 starts again at 0 and is not skipped.
         dialog->SetSubUni(0xFF);
         Close(t, dialog, CArea2::c_key_return);
     },
     [](WindowUniverseCase& t) {
         EXPECT_EQ(t.EngineItem(0)->GetArtNetSubUni(), 0xFF);
         EXPECT_EQ(t.EngineItem(1)->GetArtNetSubUni(), 0x00);
     }},
    {"ArtNetEscapeAppliesNothing", 2, Sel(4, 0, 1, 2), nullptr,
     [](WindowUniverseCase& t) {
         t.Click(t.Window()->GetChange());
         CDialogArtNet* dialog = t.Window()->GetDialogArtNet();
         ASSERT_NE(dialog, nullptr);
         // Values are changed before escape, so anything wrongly applied would show in the engine.
         dialog->SetArtNetEnabled(true);
         dialog->SetSubUni(0x33);
         Close(t, dialog, CArea2::c_key_escape);
     },
     [](WindowUniverseCase& t) {
         EXPECT_EQ(t.Window()->GetDialogArtNet(), nullptr);
         EXPECT_FALSE(t.EngineItem(0)->GetArtNetEnabled());
         EXPECT_NE(t.EngineItem(0)->GetArtNetSubUni(), 0x33);
     }},
    {"SAcnCountsTheUniverseUp", 3, Sel(5, 0, 1, 3), nullptr,
     [](WindowUniverseCase& t) {
         t.Click(t.Window()->GetChange());
         CDialogSAcn* dialog = t.Window()->GetDialogSAcn();
         ASSERT_NE(dialog, nullptr);
         dialog->SetSAcnEnabled(true);
         dialog->SetUniverse(5);
         Close(t, dialog, CArea2::c_key_return);
     },
     [](WindowUniverseCase& t) {
         for (unsigned i = 0; i < 3; ++i) {
             EXPECT_EQ(t.EngineItem(i)->GetsAcnUniverse(), 5 + i) << i;
             EXPECT_TRUE(t.EngineItem(i)->GetsAcnEnabled());
         }
     }},
    {"SAcnCountingUpStopsAt63999", 3, Sel(5, 0, 1, 3),
     [](WindowUniverseCase& t) { t.EngineItem(2)->SetsAcnUniverse(40); },
     [](WindowUniverseCase& t) {
         t.Click(t.Window()->GetChange());
         CDialogSAcn* dialog = t.Window()->GetDialogSAcn();
         ASSERT_NE(dialog, nullptr);
         dialog->SetSAcnEnabled(true);
         // The rows would get 63998, 63999 and 64000. The last is beyond the highest sACN
         // universe, so the third row keeps its 40 and is neither wrapped nor held at the limit.
         dialog->SetUniverse(63998);
         Close(t, dialog, CArea2::c_key_return);
     },
     [](WindowUniverseCase& t) {
         EXPECT_EQ(t.EngineItem(0)->GetsAcnUniverse(), 63998u);
         EXPECT_EQ(t.EngineItem(1)->GetsAcnUniverse(), 63999u);
         EXPECT_EQ(t.EngineItem(2)->GetsAcnUniverse(), 40u);
     }},
    {"SAcnSkipsRowsGoneWhileTheDialogWasOpen", 3, Sel(5, 0, 1, 3), nullptr,
     [](WindowUniverseCase& t) {
         t.Click(t.Window()->GetChange());
         CDialogSAcn* dialog = t.Window()->GetDialogSAcn();
         ASSERT_NE(dialog, nullptr);
         // The higher index is removed first, since removing the second universe would move the
         // third into its place. Sync then tells the mirrors while the dialog is still open, so
         // the selection it was opened for reaches past the end of the list.
         t.EngineList().Remove(t.EngineItem(2));
         t.EngineList().Remove(t.EngineItem(1));
         t.Sync();
         dialog->SetSAcnEnabled(true);
         dialog->SetUniverse(9);
         Close(t, dialog, CArea2::c_key_return);
     },
     [](WindowUniverseCase& t) {
         ASSERT_EQ(t.EngineList().GetCount(), 1u);
         EXPECT_EQ(t.EngineItem(0)->GetsAcnUniverse(), 9u);
     }},
    {"ConnectionsAreDealtToTheRowsInTurn", 3, Sel(3, 0, 1, 3),
     [](WindowUniverseCase& t) {
         t.DevicesOf({{dtVennix1, "127.0.0.21", CVersion(1, 80, 0), "127.0.0.1"}});
     },
     [](WindowUniverseCase& t) {
         t.Click(t.Window()->GetChange());
         CDialogConnection* dialog = t.Window()->GetDialogConnection();
         ASSERT_NE(dialog, nullptr);
         // The one reported device offers two outputs, A and B. Both are selected for three rows,
         // so the row number modulo 2 picks the output: A, B and then A again.
         ASSERT_EQ(dialog->GetOutputs().size(), 2u);
         dialog->GetGrid()->SetSelectionRect(Sel(0, 0, 1, 2));
         Close(t, dialog, CArea2::c_key_return);
     },
     [](WindowUniverseCase& t) {
         const char* expected[] = {"127.0.0.21:A", "127.0.0.21:B", "127.0.0.21:A"};
         for (unsigned i = 0; i < 3; ++i) {
             EXPECT_EQ(t.EngineItem(i)->GetConnection().GetString(), expected[i]) << i;
         }
     }},
    {"NoConnectionReturnedGivesTheEmptyOne", 2, Sel(3, 0, 1, 2),
     [](WindowUniverseCase& t) {
         // Both universes start with a connection, so the dash at the end shows that it was
         // replaced and not merely absent from the start.
         t.EngineItem(0)->SetConnection(CConnection(CIpAddress("127.0.0.21")), false);
         t.EngineItem(1)->SetConnection(CConnection(CIpAddress("127.0.0.22")), false);
     },
     [](WindowUniverseCase& t) {
         t.Click(t.Window()->GetChange());
         CDialogConnection* dialog = t.Window()->GetDialogConnection();
         ASSERT_NE(dialog, nullptr);
         // No device has been reported, so the dialog has nothing to offer. Return then still
         // applies a result, the empty connection, to the selected rows.
         EXPECT_EQ(dialog->GetCount(), 0u);
         Close(t, dialog, CArea2::c_key_return);
     },
     [](WindowUniverseCase& t) {
         EXPECT_EQ(t.EngineItem(0)->GetConnection().GetString(), "-");
         EXPECT_EQ(t.EngineItem(1)->GetConnection().GetString(), "-");
     }},
    {"RenameOverSeveralRowsIsLeftToTheDialog", 3, Sel(1, 0, 1, 3), nullptr,
     [](WindowUniverseCase& t) {
         t.Click(t.Window()->GetChange());
         CDialogRename* dialog = t.Window()->GetDialogRename();
         ASSERT_NE(dialog, nullptr);
         Close(t, dialog, CArea2::c_key_escape);
     },
     [](WindowUniverseCase& t) {
         EXPECT_EQ(t.Window()->GetDialogRename(), nullptr);
         EXPECT_EQ(t.EngineLabels(), (Labels{"U0", "U1", "U2"}));
     }},
    {"CopyAllColumnsMakesUniverseItemsAndPastesThemAsNew", 3, Sel(0, 0, 6, 2), nullptr,
     [](WindowUniverseCase& t) {
         // The selection is six columns wide, which is all of them, so copy stores whole
         // universes, one clip for each of the two rows.
         bool handled = false;
         t.Window()->OnUserEvent(CWindowUniverse::c_event_copy, handled);
         EXPECT_TRUE(handled);
         ASSERT_EQ(g_clipboard->GetCount(), 2u);
         EXPECT_EQ(g_clipboard->GetItem(0).GetType(), ctUniverse);
         // Clears the selection before pasting. The two clips are added as new universes, which
         // takes the count from 3 to 5.
         t.Select(0, 0, 0, 0);
         handled = false;
         t.Window()->OnUserEvent(CWindowUniverse::c_event_paste, handled);
         EXPECT_TRUE(handled);
         t.Frames(4);
     },
     [](WindowUniverseCase& t) { EXPECT_EQ(t.EngineList().GetCount(), 5u); }},
    {"TwoAddressesPasteOntoFiveRowsInTurn", 5, Sel(3, 0, 1, 2),
     [](WindowUniverseCase& t) {
         t.EngineItem(0)->SetConnection(CConnection(CIpAddress("127.0.0.21")), false);
         t.EngineItem(1)->SetConnection(CConnection(CIpAddress("127.0.0.22")), false);
     },
     [](WindowUniverseCase& t) {
         bool handled = false;
         t.Window()->OnUserEvent(CWindowUniverse::c_event_copy, handled);
         ASSERT_EQ(g_clipboard->GetCount(), 2u);
         // With only the OUTLET column selected, copy stores addresses and not universes, and
         // paste then writes into the selected rows without adding any.
         EXPECT_EQ(g_clipboard->GetItem(0).GetType(), ctIpAddress);
         t.Select(3, 0, 1, 5);
         handled = false;
         t.Window()->OnUserEvent(CWindowUniverse::c_event_paste, handled);
         t.Frames(3);
     },
     [](WindowUniverseCase& t) {
         // Five rows take two clips in turn: rows 0, 2 and 4 get the first and rows 1 and 3 the
         // second.
         const char* expected[] = {"127.0.0.21:A", "127.0.0.22:A", "127.0.0.21:A", "127.0.0.22:A", "127.0.0.21:A"};
         for (unsigned i = 0; i < 5; ++i) {
             EXPECT_EQ(t.EngineItem(i)->GetConnection().GetString(), expected[i]) << i;
         }
     }},
    {"CopyOfAnotherSelectionLeavesTheClipboardEmpty", 3, Sel(2, 0, 2, 2), nullptr,
     [](WindowUniverseCase& t) {
         // An old clip is put there first. Two columns are neither a whole universe nor a single
         // column, so copy stores nothing, but it still empties the clipboard and the old clip
         // cannot be pasted by mistake.
         CPrxClip text;
         text = std::string("stale");
         t.Clip(text);
         bool handled = false;
         t.Window()->OnUserEvent(CWindowUniverse::c_event_copy, handled);
         EXPECT_TRUE(handled);
         EXPECT_EQ(g_clipboard->GetCount(), 0u);
     },
     [](WindowUniverseCase& t) { EXPECT_EQ(t.EngineList().GetCount(), 3u); }},
    {"OtherClipboardKindsPasteNothing", 3, Sel(3, 0, 1, 3),
     [](WindowUniverseCase& t) {
         CPrxClip text;
         // The text reads like an address, but the kind of clip decides, not its content, so the
         // OUTLET column stays empty.
         text = std::string("127.0.0.9");
         t.Clip(text);
     },
     [](WindowUniverseCase& t) {
         bool handled = false;
         t.Window()->OnUserEvent(CWindowUniverse::c_event_paste, handled);
         EXPECT_TRUE(handled);
         t.Frames(3);
     },
     [](WindowUniverseCase& t) {
         EXPECT_EQ(t.EngineList().GetCount(), 3u);
         EXPECT_EQ(t.EngineItem(0)->GetConnection().GetString(), "-");
     }},
    {"CutWithAnEmptySelectionEmptiesTheClipboard", 3, Sel(0, 0, 0, 0),
     [](WindowUniverseCase& t) {
         // Fills the clipboard so that the zero count after the cut shows it was emptied. With no
         // row selected, no universe may be removed.
         CPrxClip number;
         number = 7u;
         t.Clip(number);
     },
     [](WindowUniverseCase& t) {
         bool handled = false;
         t.Window()->OnUserEvent(CWindowUniverse::c_event_cut, handled);
         EXPECT_TRUE(handled);
         EXPECT_EQ(g_clipboard->GetCount(), 0u);
         t.Frames(3);
     },
     [](WindowUniverseCase& t) { EXPECT_EQ(t.EngineList().GetCount(), 3u); }},
    {"CutRemovesTheSelectedInOneStep", 3, Sel(1, 0, 1, 2), nullptr,
     [](WindowUniverseCase& t) {
         bool handled = false;
         t.Window()->OnUserEvent(CWindowUniverse::c_event_cut, handled);
         // Checked before any frame runs: the clips are stored during the call itself, while the
         // removal is checked only after the frames.
         EXPECT_EQ(g_clipboard->GetCount(), 2u);
         t.Frames(3);
     },
     [](WindowUniverseCase& t) { EXPECT_EQ(t.EngineLabels(), (Labels{"U2"})); }},
    {"SelectAllIsHandledAndDoesNothing", 3, Sel(1, 0, 1, 1), nullptr,
     [](WindowUniverseCase& t) {
         bool handled = false;
         t.Window()->OnUserEvent(CWindowUniverse::c_event_select_all, handled);
         EXPECT_TRUE(handled);
         t.Frames(2);
     },
     [](WindowUniverseCase& t) { EXPECT_EQ(t.EngineList().GetCount(), 3u); }},
    {"SpaceIsSwallowedOnKeyUpOnly", 3, Sel(1, 0, 1, 1), nullptr,
     [](WindowUniverseCase& t) {
         // Separate flags show which half of the key press was taken: the press is left for others
         // and only the release is marked as handled.
         bool down = false;
         bool up = false;
         t.Window()->OnKeyDown(CWindowUniverse::c_key_space, down);
         t.Window()->OnKeyUp(CWindowUniverse::c_key_space, up);
         EXPECT_FALSE(down);
         EXPECT_TRUE(up);
         bool other = false;
         t.Window()->OnKeyUp(c_key_up, other);
         EXPECT_FALSE(other);
     },
     [](WindowUniverseCase& t) { EXPECT_EQ(t.EngineList().GetCount(), 3u); }},
};

// SetUp has already made four universes and shown the window, so each case changes the count under
// a live window, as would happen in use.
TEST_P(WindowUniverseCase, ActsOnTheEngine) {
    const SUniverseCase& c = GetParam();
    Universes(c.universes);
    if (c.prepare) {
        c.prepare(*this);
        // What prepare changed in the engine must be in the mirrors before the selection and the
        // action, because the window works from the mirrors.
        Resync();
    }
    Rect(c.selection.GetLeft(), c.selection.GetTop(), c.selection.GetWidth(), c.selection.GetHeight());
    c.act(*this);
    // Gives the commands sent by the action time to reach the engine. A failed assertion inside
    // act ends only that lambda, so check runs in any case.
    Pump(3);
    c.check(*this);
}

// Names each test after its case instead of its position, so adding a row to the table does not
// rename the others.
INSTANTIATE_TEST_SUITE_P(Table, WindowUniverseCase, ::testing::ValuesIn(c_universe_cases),
                         [](const ::testing::TestParamInfo<SUniverseCase>& info) { return info.param.name; });

} // namespace window_universe_test
