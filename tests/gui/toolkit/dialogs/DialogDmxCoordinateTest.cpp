#include "DialogValueTestSupport.h"

#include "engine/universe/BaseUniverseManager.h"
#include "gui/toolkit/AreaAxis.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaDip.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaUpDownSingle.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "gui/toolkit/dialogs/DialogCoordinate.h"
#include "gui/toolkit/dialogs/DialogDmxAddress.h"

#include <string>

namespace dmx_coordinate_dialog_test {

class DialogDmxTest : public CValueDialogTest {
public:
    // Picture, counters and stored value agree.
    static void ExpectInStep(CDialogDmxAddress* dialog) {
        const CDmxAddress value = dialog->GetValue();
        EXPECT_EQ(dialog->GetDip()->Get(), value.address);
        EXPECT_EQ(dialog->GetAddressCounter()->GetValue(), value.address);
        if (dialog->GetUniverseCounter() != nullptr) {
            EXPECT_EQ(dialog->GetUniverseCounter()->GetValue(), value.universe + 1u);
        }
    }
    // The value the owner reads after "Ok".
    static CDmxAddress ReadOnOk(CValueDialogOwner* owner, CDialogDmxAddress* dialog) {
        CDmxAddress read;
        read.address = 0;
        owner->reader = [&read, dialog](TModalResult) { read = dialog->GetValue(); };
        EXPECT_EQ(Key(owner, CDialog::c_key_return), std::make_pair(true, true));
        Frame(owner);
        EXPECT_EQ(owner->results, std::vector<TModalResult>{mrOk});
        return read;
    }
};

TEST_F(DialogDmxTest, DmxTypedAddresses) {
    const struct {
        std::vector<int> keys;
        uint16_t address;
    } cases[] = {
        {{'5', '1', '3'}, 512},      {{'0'}, 1},
        {{'1', '2', '8'}, 128},      {{'7', '0', '0'}, 512},
        {{'1', '2', SDLK_UP}, 13},   {{'1', '2', SDLK_UP, '4'}, 134},
        {{'1', '2', '3', '4'}, 4},   {{'0', '0', '0'}, 100},
        {{'9', SDLK_DOWN, '9'}, 89},
    };
    for (const auto& c : cases) {
        CValueDialogOwner* owner = MakeOwner();
        auto* dialog = Open(owner, new CDialogDmxAddress(owner, true));
        for (int key : c.keys) {
            EXPECT_EQ(Key(owner, key), std::make_pair(true, false));
            ExpectInStep(dialog);
        }
        EXPECT_EQ(ReadOnOk(owner, dialog).address, c.address) << c.keys.size();
    }
}

// A typed digit arrives as a key and as its text: the dialog takes both, so
// that the text never reaches the command line behind it.
TEST_F(DialogDmxTest, DmxTypedDigitsKeepTheirText) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogDmxAddress(owner, true));
    for (const char digit : std::string("128")) {
        bool down = false;
        bool text = false;
        owner->KeyDown(digit, down);
        owner->TextInput(std::string(1, digit), text);
        EXPECT_TRUE(down) << digit;
        EXPECT_TRUE(text) << digit;
        bool up = false;
        owner->KeyUp(digit, up);
    }
    EXPECT_EQ(ReadOnOk(owner, dialog).address, 128);
}

TEST_F(DialogDmxTest, DmxEndsSwitchesAndUniverse) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogDmxAddress(owner, true));
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Set Start Address", true));
    EXPECT_EQ(dialog->GetValue(), CDmxAddress());
    EXPECT_EQ(dialog->GetUniverseCounter()->GetValue(), 1u);
    ExpectInStep(dialog);

    CDmxAddress value;
    value.universe = 3;
    value.address = 512;
    dialog->SetValue(value);
    ExpectInStep(dialog);
    Key(owner, SDLK_UP);
    EXPECT_EQ(dialog->GetValue().address, 512);
    value.address = 1;
    dialog->SetValue(value);
    Key(owner, SDLK_DOWN);
    EXPECT_EQ(dialog->GetValue().address, 1);

    // All ten switches: 1023 is limited to 512; none is 1.
    for (const auto& [switches, address] :
         {std::make_pair(1023u, 512), std::make_pair(0u, 1), std::make_pair(37u, 37)}) {
        dialog->GetDip()->Set(switches);
        dialog->OnChange(dialog->GetDip());
        EXPECT_EQ(dialog->GetValue().address, address);
        ExpectInStep(dialog);
    }
    // A real press on a switch flips it.
    CAreaDip* dip = dialog->GetDip();
    const CRect rect = dip->GetRectAbsolute();
    bool handled = false;
    owner->MouseDown(0, CPoint(rect.GetLeft() + 8, rect.GetTop() + static_cast<int>(rect.GetHeight()) / 2), mbLeft,
                     handled);
    EXPECT_NE(dialog->GetValue().address, 37);
    ExpectInStep(dialog);

    // The universe counter at its end gives the last index.
    CAreaUpDownSingle* universe = dialog->GetUniverseCounter();
    universe->SetValue(CBaseUniverseManager::c_max_universes - 1);
    universe->Increment();
    EXPECT_EQ(dialog->GetValue().universe, 69);
    universe->Increment();
    EXPECT_EQ(dialog->GetValue().universe, 69);
    dialog->GetAddressCounter()->SetValue(99);
    dialog->GetAddressCounter()->Increment();
    EXPECT_EQ(dialog->GetValue().address, 100);
    ExpectInStep(dialog);

    // Keypad digits and other keys are the parent's.
    EXPECT_EQ(Key(owner, SDLK_KP_5), std::make_pair(false, false));
    EXPECT_EQ(Key(owner, 'a'), std::make_pair(false, false));
    const CDmxAddress read = ReadOnOk(owner, dialog);
    EXPECT_EQ(read.universe, 69);
    EXPECT_EQ(read.address, 100);
}

TEST_F(DialogDmxTest, DmxValuesPassUnchangedUntilEdited) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogDmxAddress(owner, false));
    EXPECT_EQ(dialog->GetUniverseCounter(), nullptr);
    CDmxAddress value;
    value.universe = 5;
    value.address = 10;
    dialog->SetValue(value);
    EXPECT_EQ(ReadOnOk(owner, dialog), value);

    // Outside the counters' ranges: shown limited, returned as given.
    CValueDialogOwner* other = MakeOwner();
    auto* wide = Open(other, new CDialogDmxAddress(other, true));
    value.universe = 200;
    value.address = 900;
    wide->SetValue(value);
    EXPECT_EQ(wide->GetValue(), value);
    EXPECT_EQ(wide->GetAddressCounter()->GetValue(), 512u);
    EXPECT_EQ(wide->GetUniverseCounter()->GetValue(), 70u);
    value.address = 0;
    wide->SetValue(value);
    EXPECT_EQ(wide->GetValue().address, 0);
    EXPECT_EQ(wide->GetAddressCounter()->GetValue(), 1u);
    // An edit brings it into the range.
    Key(other, SDLK_UP);
    EXPECT_EQ(wide->GetValue().address, 1);
    EXPECT_EQ(wide->GetValue().universe, 200);
    EXPECT_EQ(Key(other, CDialog::c_key_escape), std::make_pair(true, true));
    Frame(other);
    EXPECT_EQ(other->results, std::vector<TModalResult>{mrCancel});
}

TEST_F(DialogDmxTest, DmxLayout) {
    for (const bool universe : {true, false}) {
        SCOPED_TRACE(universe);
        CValueDialogOwner* owner = MakeOwner();
        auto* dialog = Open(owner, new CDialogDmxAddress(owner, universe));
        EXPECT_EQ(dialog->GetWidth(), 600u);
        EXPECT_FALSE(dialog->GetCopyBackground());
        EXPECT_EQ(dialog->GetCancelButton()->GetRect(), CRecArea::MakeRect(500, 204, 100, 46));
        EXPECT_EQ(dialog->GetOkButton()->GetRect(), CRecArea::MakeRect(396, 204, 100, 46));
        const int left = static_cast<int>(dialog->GetCaptionBar()->GetWidth()) + 4;
        CAreaUpDownTriple* address = dialog->GetAddressCounter();
        if (universe) {
            EXPECT_EQ(dialog->GetUniverseCounter()->GetRect(), CRecArea::MakeRect(left, 4, 40, 242));
            EXPECT_EQ(address->GetLeft(), left + 44);
            EXPECT_EQ(address->GetTop(), 4);
            EXPECT_EQ(address->GetHeight(), 242u);
        } else {
            EXPECT_EQ(address->GetLeft(), left);
            EXPECT_EQ(address->GetTop(), 125 - static_cast<int>(address->GetHeight()) / 2);
        }
        CAreaDip* dip = dialog->GetDip();
        EXPECT_EQ(dip->GetLeft(), address->GetLeft() + static_cast<int>(address->GetWidth()) + 4);
        EXPECT_EQ(dip->GetLeft() + static_cast<int>(dip->GetWidth()), 600);
        EXPECT_EQ(dialog->GetDipLabel()->GetTop() + static_cast<int>(dialog->GetDipLabel()->GetHeight()),
                  dip->GetTop());
        EXPECT_EQ(dialog->GetDipLabel()->GetLabel(), CApp::Translate("Dipswitch", true));
    }
}

// --- CDialogCoordinate ---

class DialogCoordinateTest : public CValueDialogTest {};

TEST_F(DialogCoordinateTest, CoordinateReadOutFollowsThePad) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogCoordinate(owner));
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("set position", true));
    EXPECT_EQ(dialog->GetReadOut()->GetLabel(), "0% : 0%");
    const struct {
        CCoordinate value;
        const char* text;
    } cases[] = {
        {CCoordinate(1, -0.5f), "100% : -50%"},
        {CCoordinate(0.5f, -0.25f), "50% : -25%"},
        {CCoordinate(-1, 1), "-100% : 100%"},
        {CCoordinate(0.126f, 0.004f), "13% : 0%"},
    };
    for (const auto& c : cases) {
        dialog->SetValue(c.value);
        EXPECT_EQ(dialog->GetReadOut()->GetLabel(), c.text);
        EXPECT_EQ(dialog->GetValue(), c.value);
    }
    Click(dialog->GetCenterButton());
    EXPECT_EQ(dialog->GetReadOut()->GetLabel(), "0% : 0%");
    EXPECT_EQ(dialog->GetValue(), CCoordinate());
    // The label goes to the pad; the caption stays.
    dialog->SetLabel("Position");
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("set position", true));
}

TEST_F(DialogCoordinateTest, CoordinateArrowsStepThePad) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogCoordinate(owner));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Key(owner, SDLK_RIGHT), std::make_pair(true, false));
    }
    EXPECT_EQ(dialog->GetReadOut()->GetLabel(), "10% : 0%");
    EXPECT_NEAR(dialog->GetValue().GetX(), 0.1f, 1e-6);
    Key(owner, SDLK_UP);
    Key(owner, SDLK_UP);
    EXPECT_EQ(dialog->GetReadOut()->GetLabel(), "10% : 5%");
    Key(owner, SDLK_LEFT);
    Key(owner, SDLK_DOWN);
    EXPECT_NEAR(dialog->GetValue().GetX(), 0.075f, 1e-6);
    EXPECT_NEAR(dialog->GetValue().GetY(), 0.025f, 1e-6);
    dialog->SetValue(CCoordinate(1, 1));
    Key(owner, SDLK_RIGHT);
    EXPECT_EQ(dialog->GetValue(), CCoordinate(1, 1));
    EXPECT_EQ(Key(owner, 'x'), std::make_pair(false, false));

    CCoordinate read;
    owner->reader = [&read, dialog](TModalResult) { read = dialog->GetValue(); };
    EXPECT_EQ(Key(owner, CDialog::c_key_return), std::make_pair(true, true));
    Frame(owner);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(read, CCoordinate(1, 1));
}

TEST_F(DialogCoordinateTest, CoordinateLayoutAndCancel) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogCoordinate(owner));
    EXPECT_EQ(dialog->GetWidth(), 500u);
    EXPECT_EQ(dialog->GetHeight(), 290u);
    EXPECT_EQ(dialog->GetCenterButton()->GetRect(), CRecArea::MakeRect(400, 0, 100, 54));
    EXPECT_EQ(dialog->GetReadOut()->GetRect(), CRecArea::MakeRect(400, 58, 100, 54));
    EXPECT_EQ(dialog->GetCancelButton()->GetRect(), CRecArea::MakeRect(400, 236, 100, 54));
    EXPECT_EQ(dialog->GetOkButton()->GetRect(), CRecArea::MakeRect(400, 178, 100, 54));
    const int left = static_cast<int>(dialog->GetCaptionBar()->GetWidth()) + 4;
    EXPECT_EQ(dialog->GetPad()->GetRect(), CRecArea::MakeRect(left, 0, 290, 290));
    Click(dialog->GetCancelButton());
    Frame(owner);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrCancel});
}

} // namespace dmx_coordinate_dialog_test
