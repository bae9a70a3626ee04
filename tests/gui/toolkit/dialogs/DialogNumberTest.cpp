/*
 * Drives the number, unsigned and float value dialogs as popups of a test owner and checks how
 * typed, pasted, stepped and clicked input becomes a value. A test opens a dialog, sends input
 * through the owner and reads the answer in the owner's reader callback, which runs when a frame
 * lets the answered dialog close. The kinds treat bad input differently: the number dialog keeps
 * the text, shows an error and disables its OK button, while the other two limit the value to
 * their range and stay answerable.
 */
#include "DialogValueTestSupport.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCounter.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaUpDownDual.h"
#include "gui/toolkit/dialogs/DialogFloat.h"
#include "gui/toolkit/dialogs/DialogNumber.h"
#include "gui/toolkit/dialogs/DialogUnsigned.h"

#include <string>

namespace number_dialog_test {

// Fixture shared by the number and the unsigned dialog tests. Its helper sends keys to the owner
// rather than to the field, so they take the way through the popup that other typed input takes.
class DialogNumberTest : public CValueDialogTest {
public:
    // Replaces the field's text as typing would, select-all then typing.
    static void Retype(CValueDialogOwner* owner, CDialogNumber* dialog, const std::string& text) {
        // With the whole text selected, one Delete clears the field whatever the previous text
        // was.
        dialog->GetEditField()->SelectAll();
        bool handled = false;
        owner->KeyDown(CAreaEditField::c_key_delete, handled);
        // For an empty text the cleared field is already the wanted state, which is how the "" row
        // of the table below gets checked.
        if (!text.empty()) {
            Type(owner, text);
        }
    }
};

// --- CDialogNumber ---

TEST_F(DialogNumberTest, NumberStartsInvalidAndSetSelectsAValidText) {
    // A new dialog has an empty field, and that counts as an error: message visible, OK disabled,
    // red pen. Set(5) must undo all of it and leave the text selected, so that typing 7 gives 7
    // and not 57.
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogNumber(owner));
    EXPECT_EQ(dialog->GetWidth(), 600u);
    EXPECT_EQ(dialog->GetHeight(), 250u);
    EXPECT_EQ(dialog->GetColourBrush(), CColour8(48, 48, 48, 255));
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Set Number", true));
    EXPECT_EQ(dialog->GetErrorLabel()->GetLabel(), "Invalid value");
    EXPECT_TRUE(dialog->GetErrorLabel()->GetVisible());
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->GetEditField()->GetColourPen(), CColour8(255, 0, 0, 255));
    EXPECT_TRUE(dialog->GetEditField()->HasFocus());

    dialog->Set(5);
    EXPECT_EQ(dialog->GetEditField()->GetText(), "5");
    EXPECT_TRUE(dialog->GetEditField()->GetSelection());
    EXPECT_FALSE(dialog->GetErrorLabel()->GetVisible());
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    // An accepted text takes the dialog's own pen, so the comparison is with that pen and not with
    // a fixed colour.
    EXPECT_EQ(dialog->GetEditField()->GetColourPen(), dialog->GetColourPen());

    // The next typed digit replaces the selection.
    Type(owner, "7");
    unsigned read = 0;
    // The value is read while the dialog is closing. After the frame the owner has no popup any
    // more, so the pointer is not used past this callback.
    owner->reader = [&read, dialog](TModalResult) { read = dialog->Get(); };
    Click(dialog->GetOkButton());
    Frame(owner);
    ASSERT_EQ(owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(read, 7u);
    EXPECT_EQ(owner->GetPopup(), nullptr);
}

// Each row is retyped into the same open dialog, so a row also shows that the error state of the
// row before it is replaced in both directions.
TEST_F(DialogNumberTest, NumberChecksEveryTypedText) {
    // A row without a fourth entry keeps the minimum of 10. Leading zeros do not count against a
    // text: "007" is 7 with the minimum at 0, and "0010" just meets 10. 4294967295 is the largest
    // 32-bit unsigned value, and one more is reported as invalid, not as wrapped round to 0.
    const struct {
        const char* text;
        const char* message; // empty: accepted
        unsigned value;      // Get() when accepted
        unsigned min = 10;
    } cases[] = {
        {"9", "Value too low", 0},
        {"10", "", 10},
        {"007", "", 7, 0},
        {"0010", "", 10},
        {"4294967295", "", 4294967295u},
        {"", "Invalid value", 0},
        {" 5", "Invalid value", 0},
        {"5 ", "Invalid value", 0},
        {"+5", "Invalid value", 0},
        {"-5", "Invalid value", 0},
        {"5.0", "Invalid value", 0},
        {"a", "Invalid value", 0},
        {"1e3", "Invalid value", 0},
        {"4294967296", "Invalid value", 0},
        {"12345678901234567890", "Invalid value", 0},
        {"\xc2\xb2", "Invalid value", 0},
        {"\xd9\xa3", "Invalid value", 0},
    };
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogNumber(owner));
    dialog->SetMin(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The minimum is set before the text, so that the check run by the typing already uses
        // this row's limit.
        dialog->SetMin(c.min);
        Retype(owner, dialog, c.text);
        // The field keeps a refused text unchanged; the dialog judges what is typed and does not
        // filter it. If the text differed, the checks below would speak about another input, hence
        // the assert.
        ASSERT_EQ(dialog->GetEditField()->GetText(), c.text);
        const bool accepted = std::string(c.message).empty();
        // The flag, the visible label and the OK button have to tell the same story, so a change
        // to one of them must keep the other two in step.
        EXPECT_EQ(dialog->GetErrorShown(), !accepted);
        EXPECT_EQ(dialog->GetErrorLabel()->GetVisible(), !accepted);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), accepted);
        if (accepted) {
            // Only accepted rows are asked for their value. The 0 in the refused rows fills the
            // column and is compared with nothing.
            EXPECT_EQ(dialog->Get(), c.value);
        } else {
            EXPECT_EQ(dialog->GetErrorLabel()->GetLabel(), c.message);
        }
    }
    // A pasted text past the matcher's limit is refused, not matched.
    Retype(owner, dialog, std::string(CDialogNumber::c_match_limit + 1, '0'));
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    // Lowering the minimum checks again.
    dialog->SetMin(10);
    Retype(owner, dialog, "9");
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    // Nothing is typed between the two checks, so SetMin itself has to judge the text held by the
    // field: 9 fails against 10 and passes against 0.
    dialog->SetMin(0);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
}

// Return answers only while OK is enabled, and Escape cancels even so. Either key reports itself
// unhandled here, unlike in the unsigned dialog below.
TEST_F(DialogNumberTest, NumberKeysPressTheButtonsButStayUnhandled) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogNumber(owner));
    // The field is still empty, so OK is disabled. Return leaves the result at mrOpen and the
    // following frame has nothing to close.
    EXPECT_EQ(Key(owner, CDialog::c_key_return), std::make_pair(false, false));
    Frame(owner);
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    EXPECT_EQ(owner->GetPopup(), dialog);
    // The field still takes typing after a refused Return.
    Type(owner, "42");
    EXPECT_EQ(dialog->GetEditField()->GetText(), "42");
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());

    bool read = false;
    // The reader runs for a cancelled dialog too, so code reading a value there has to look at the
    // result first.
    owner->reader = [&read](TModalResult) { read = true; };
    EXPECT_EQ(Key(owner, CDialog::c_key_escape), std::make_pair(false, false));
    Frame(owner);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrCancel});
    EXPECT_TRUE(read);

    // A second owner starts with an empty result list, so the mrOk expected below is not mixed
    // with the mrCancel recorded above.
    CValueDialogOwner* second = MakeOwner();
    auto* other = Open(second, new CDialogNumber(second));
    other->Set(3);
    ASSERT_TRUE(other->GetOkButton()->GetEnabled());
    unsigned value = 0;
    second->reader = [&value, other](TModalResult) { value = other->Get(); };
    Key(second, CDialog::c_key_return);
    Frame(second);
    EXPECT_EQ(second->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(value, 3u);
}

// A paste puts a whole text in at once and has to pass the same check as typing. The refused rows
// hold a space, non-ASCII bytes and a number too large for an unsigned.
TEST_F(DialogNumberTest, NumberChecksPastedText) {
    const struct {
        const char* pasted;
        bool accepted;
    } cases[] = {{"12 34", false}, {"1234", true}, {"\xef\xbc\x91", false}, {"99999999999999999999", false}};
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogNumber(owner));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        // Set leaves a valid, selected "1", so each paste starts from an accepted state and
        // replaces the text: pasting 1234 gives 1234, not 11234.
        dialog->Set(1);
        ASSERT_EQ(SDL_SetClipboardText(c.pasted), 0);
        bool handled = false;
        // The paste arrives as a user event on the owner, without any key shortcut being involved.
        owner->UserEvent(CAreaEditField::c_event_paste, handled);
        EXPECT_EQ(dialog->GetEditField()->GetText(), c.pasted);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), c.accepted);
    }
}

// The buttons sit flush in the lower right corner of the 600 by 250 dialog: 500 + 100 is 600 and
// 204 + 46 is 250. OK ends 4 before Cancel, at 396 + 100.
TEST_F(DialogNumberTest, NumberLayout) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogNumber(owner));
    EXPECT_EQ(dialog->GetCancelButton()->GetRect(), CRecArea::MakeRect(500, 204, 100, 46));
    EXPECT_EQ(dialog->GetOkButton()->GetRect(), CRecArea::MakeRect(396, 204, 100, 46));
    EXPECT_EQ(dialog->GetCaptionBar()->GetHeight(), 250u);
    // The caption bar runs down the left side at full height. The other positions are derived from
    // its width plus a gap of 4, so a bar of another width does not break the test.
    const int left = static_cast<int>(dialog->GetCaptionBar()->GetWidth()) + 4;
    EXPECT_EQ(dialog->GetEditField()->GetLeft(), left);
    EXPECT_EQ(dialog->GetEditField()->GetLeft() + static_cast<int>(dialog->GetEditField()->GetWidth()), 600);
    EXPECT_EQ(dialog->GetErrorLabel()->GetLeft(), left);
    EXPECT_EQ(dialog->GetErrorLabel()->GetWidth(), 100u);
}

// --- CDialogUnsigned ---

TEST_F(DialogNumberTest, UnsignedTypesThreeDigitsToANumber) {
    // The unlooped range is 1 to 32. "0" is raised to 1 and "45" is lowered to 32. An entry takes
    // three digits, so in "1234" the 4 begins a new entry and the result is 4, not a limited 1234.
    const struct {
        const char* keys;
        unsigned value;
    } cases[] = {
        {"05", 5}, {"45", 32}, {"7", 7}, {"123", 32}, {"1234", 4}, {"0", 1}, {"999", 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each row gets a new dialog, since digits typed for one row could otherwise join the
        // entry of the next.
        CValueDialogOwner* owner = MakeOwner();
        auto* dialog = Open(owner, new CDialogUnsigned(owner));
        Keys(owner, c.keys);
        unsigned read = 0;
        owner->reader = [&read, dialog](TModalResult) { read = dialog->GetValue(); };
        // Return succeeds in every row, even for "999", because the value is limited and never
        // left in an error state.
        Key(owner, CDialog::c_key_return);
        Frame(owner);
        EXPECT_EQ(owner->results, std::vector<TModalResult>{mrOk});
        EXPECT_EQ(read, c.value);
    }
}

// Arrows change the value by one and stop at the limits. The dialog takes the arrow and Escape
// keys as handled but lets a letter pass.
TEST_F(DialogNumberTest, UnsignedArrowsStepAndKeysAreHandled) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogUnsigned(owner));
    EXPECT_EQ(dialog->GetWidth(), 400u);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Set Value", true));
    dialog->SetValue(10);
    EXPECT_EQ(Key(owner, SDLK_UP), std::make_pair(true, false));
    EXPECT_EQ(dialog->GetValue(), 11u);
    Key(owner, SDLK_DOWN);
    Key(owner, SDLK_DOWN);
    EXPECT_EQ(dialog->GetValue(), 9u);
    dialog->SetValue(32);
    // Looping has not been switched on yet, so a step up from 32 stays at 32.
    Key(owner, SDLK_UP);
    EXPECT_EQ(dialog->GetValue(), 32u);
    dialog->SetLoop(true);
    EXPECT_TRUE(dialog->GetCounter()->GetCounter()->GetLoop());
    EXPECT_EQ(Key(owner, 'a'), std::make_pair(false, false));
    // A value outside the range is shown limited.
    dialog->SetValue(99);
    EXPECT_EQ(dialog->GetValue(), 32u);
    // The raised minimum applies to values set afterwards: 2 comes back as 5.
    dialog->SetMin(5);
    dialog->SetValue(2);
    EXPECT_EQ(dialog->GetValue(), 5u);

    EXPECT_EQ(Key(owner, CDialog::c_key_escape), std::make_pair(true, true));
    Frame(owner);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrCancel});
}

// OK is stacked above Cancel here, with a gap of 4: 153 + 46 + 4 is 203. The buttons end at 399,
// one short of the width of 400, and the counter ends at 295, which is 4 before them.
TEST_F(DialogNumberTest, UnsignedLayout) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogUnsigned(owner));
    EXPECT_EQ(dialog->GetCancelButton()->GetRect(), CRecArea::MakeRect(299, 203, 100, 46));
    EXPECT_EQ(dialog->GetOkButton()->GetRect(), CRecArea::MakeRect(299, 153, 100, 46));
    const int left = static_cast<int>(dialog->GetCaptionBar()->GetWidth()) + 4;
    EXPECT_EQ(dialog->GetCounter()->GetRect(), CRecArea::MakeRect(left, 1, static_cast<unsigned>(295 - left), 248));
}

// --- CDialogFloat ---

class DialogFloatTest : public CValueDialogTest {};

// Digits build a whole percentage, and the level is a hundredth of it: 5 then 0 gives 5 * 10 + 0 =
// 50, so 0.5. In "-", 0, 5 the sign has to outlast the leading zero to give -0.05. With a minimum
// of 0, "-", 2 is limited to 0.
TEST_F(DialogFloatTest, FloatTypesPercentages) {
    const struct {
        float min;
        float max;
        std::vector<int> keys;
        float level;
    } cases[] = {
        {0, 1, {'5', '0'}, 0.5f},
        {0, 1, {'5', '0', '0'}, 1.0f},
        {0, 1, {'7'}, 0.07f},
        {-1, 1, {'-', '2'}, -0.02f},
        {-1, 1, {'-', '2', '5'}, -0.25f},
        {-1, 1, {'-', '0', '5'}, -0.05f},
        {0, 1, {'-', '2'}, 0.0f},
        // The fourth digit starts a new entry.
        {0, 1, {'1', '2', '3', '4'}, 0.04f},
        // A too large entry is limited before it grows: 9 9 is 99, then
        // 99 * 10 + 9 is limited by the fader.
        {0, 0.5f, {'9', '9', '1'}, 0.5f},
    };
    for (const auto& c : cases) {
        CValueDialogOwner* owner = MakeOwner();
        auto* dialog = Open(owner, new CDialogFloat(owner));
        dialog->SetMin(c.min);
        dialog->SetMax(c.max);
        for (int key : c.keys) {
            Key(owner, key);
        }
        // -9 lies outside every range in the table, so a reader that never ran cannot pass for a
        // correct level.
        float read = -9;
        owner->reader = [&read, dialog](TModalResult) { read = dialog->GetValue(); };
        Key(owner, CDialog::c_key_return);
        Frame(owner);
        EXPECT_EQ(owner->results, std::vector<TModalResult>{mrOk});
        EXPECT_NEAR(read, c.level, 1e-6) << c.min << ".." << c.max << " keys " << c.keys.size();
    }
}

// The typed entry has a time limit, advanced by the frames passed to the owner. A digit that comes
// later starts a new number instead of extending the old one.
TEST_F(DialogFloatTest, FloatEntryEndsAfterASecond) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogFloat(owner));
    // The default minimum is 0, which would turn the -0.04 expected near the end into 0.
    dialog->SetMin(-1);
    Key(owner, '5');
    // 26 frames of 0.04 make 1.04 seconds, just past the limit, so 3 gives 0.03 and not 0.53.
    for (int i = 0; i < 26; ++i) {
        Frame(owner, 0.04f);
    }
    Key(owner, '3');
    EXPECT_NEAR(dialog->GetValue(), 0.03f, 1e-6);
    // Within the second the digit extends the entry.
    Frame(owner, 0.5f);
    Key(owner, '2');
    EXPECT_NEAR(dialog->GetValue(), 0.32f, 1e-6);
    // A "-" waiting past the timeout is dropped with it.
    Frame(owner, 1.5f);
    Key(owner, '-');
    Frame(owner, 0.2f);
    Key(owner, '4');
    EXPECT_NEAR(dialog->GetValue(), -0.04f, 1e-6);
    // "-" is not the dialog's.
    EXPECT_EQ(Key(owner, '-'), std::make_pair(false, false));
}

// The preset buttons stand for the two ends of the range and its midpoint, and their labels are
// renewed when a limit changes: 0 to 1 has 50% in the middle, -1 to 1 has 0%.
TEST_F(DialogFloatTest, FloatPresetsFollowTheRange) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogFloat(owner));
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("set value", true));
    EXPECT_EQ(dialog->GetMinButton()->GetLabel(), "0%");
    EXPECT_EQ(dialog->GetMiddleButton()->GetLabel(), "50%");
    EXPECT_EQ(dialog->GetMaxButton()->GetLabel(), "100%");
    dialog->SetMin(-1);
    dialog->SetMax(1);
    EXPECT_EQ(dialog->GetMinButton()->GetLabel(), "-100%");
    EXPECT_EQ(dialog->GetMiddleButton()->GetLabel(), "0%");
    EXPECT_EQ(dialog->GetMaxButton()->GetLabel(), "100%");
    const struct {
        CAreaButtonSoft* button;
        float level;
    } presets[] = {{dialog->GetMinButton(), -1}, {dialog->GetMaxButton(), 1}, {dialog->GetMiddleButton(), 0}};
    for (const auto& preset : presets) {
        Click(preset.button);
        EXPECT_EQ(dialog->GetValue(), preset.level);
    }
    EXPECT_EQ(dialog->GetUserData(), 0u);
    // The user data is a number the dialog merely carries, so that the closing callback can tell
    // what the answer belongs to.
    dialog->SetUserData(17);
    float read = 9;
    unsigned data = 0;
    owner->reader = [&, dialog](TModalResult) {
        read = dialog->GetValue();
        data = dialog->GetUserData();
    };
    Click(dialog->GetOkButton());
    Frame(owner);
    EXPECT_EQ(read, 0.0f);
    EXPECT_EQ(data, 17u);
}

// Up and Right add 0.01, Down and Left take it away.
TEST_F(DialogFloatTest, FloatArrowsStepWithinTheRange) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogFloat(owner));
    dialog->SetValue(0.5f);
    const struct {
        int key;
        float level;
    } steps[] = {{SDLK_UP, 0.51f}, {SDLK_RIGHT, 0.52f}, {SDLK_DOWN, 0.51f}, {SDLK_LEFT, 0.50f}};
    for (const auto& step : steps) {
        EXPECT_EQ(Key(owner, step.key).first, true);
        EXPECT_NEAR(dialog->GetValue(), step.level, 1e-5);
    }
    // A full step would reach 1.005, so the level stops at the limit. The result is the limit
    // itself, which allows an exact comparison.
    dialog->SetValue(0.995f);
    Key(owner, SDLK_UP);
    EXPECT_EQ(dialog->GetValue(), 1.0f);
    dialog->SetValue(0.0f);
    Key(owner, SDLK_DOWN);
    EXPECT_EQ(dialog->GetValue(), 0.0f);
    // Outside the range SetValue is shown limited.
    dialog->SetValue(7.0f);
    EXPECT_EQ(dialog->GetValue(), 1.0f);
}

TEST_F(DialogFloatTest, FloatPresetOrFaderEmptiesTheTypedText) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogFloat(owner));
    Key(owner, '4');
    EXPECT_EQ(dialog->GetTypedText(), "4");
    Click(dialog->GetMaxButton());
    EXPECT_EQ(dialog->GetTypedText(), "");
    EXPECT_EQ(dialog->GetValue(), 1.0f);
    // The next digit of the same entry starts anew.
    Key(owner, '6');
    EXPECT_EQ(dialog->GetTypedText(), "6");
    EXPECT_NEAR(dialog->GetValue(), 0.06f, 1e-6);

    // The operator drags the fader.
    CAreaFaderSoft* fader = dialog->GetFader();
    // The owner expects positions relative to itself, so its absolute origin is taken off the
    // fader's absolute rectangle.
    const CPoint origin = owner->GetTopLeftAbsolute();
    const CRect rect = fader->GetRectAbsolute();
    const CPoint at(rect.GetLeft() + rect.GetWidth() / 4 - origin.GetX(),
                    rect.GetTop() + rect.GetHeight() / 2 - origin.GetY());
    bool handled = false;
    owner->MouseDown(0, at, mbLeft, handled);
    handled = false;
    owner->MouseUp(0, at, handled);
    EXPECT_EQ(dialog->GetTypedText(), "");
    // The press is a quarter of the way along a range of 0 to 1. The bounds lie loosely round
    // 0.25, so the test does not depend on the fader's exact geometry.
    EXPECT_GT(dialog->GetValue(), 0.1f);
    EXPECT_LT(dialog->GetValue(), 0.4f);
}

// The fader is centred on half the height of 250 and ends at 499. The middle preset is checked by
// its centre, 30 being half of a 60 wide button, which has to lie over the middle of the fader.
TEST_F(DialogFloatTest, FloatLayout) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogFloat(owner));
    EXPECT_EQ(dialog->GetWidth(), 500u);
    EXPECT_FALSE(dialog->GetCopyBackground());
    EXPECT_EQ(dialog->GetCancelButton()->GetRect(), CRecArea::MakeRect(396, 200, 100, 46));
    EXPECT_EQ(dialog->GetOkButton()->GetRect(), CRecArea::MakeRect(292, 200, 100, 46));
    const int left = static_cast<int>(dialog->GetCaptionBar()->GetWidth()) + 4;
    EXPECT_EQ(dialog->GetFader()->GetRect(), CRecArea::MakeRect(left, 125 - 41, static_cast<unsigned>(499 - left), 83));
    EXPECT_EQ(dialog->GetMinButton()->GetRect(), CRecArea::MakeRect(left, 4, 60, 60));
    EXPECT_EQ(dialog->GetMaxButton()->GetRect(), CRecArea::MakeRect(436, 4, 60, 60));
    EXPECT_EQ(dialog->GetMiddleButton()->GetLeft() + 30, left + (499 - left) / 2);
    // Typed text passes a plain dialog.
    bool handled = false;
    owner->TextInput("x", handled);
    EXPECT_FALSE(handled);
}

} // namespace number_dialog_test
