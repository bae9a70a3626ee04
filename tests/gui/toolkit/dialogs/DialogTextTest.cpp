#include "DialogValueTestSupport.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaUpDownDual.h"
#include "gui/toolkit/AreaUpDownSingle.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "gui/toolkit/dialogs/DialogNumberDotSeparated.h"
#include "gui/toolkit/dialogs/DialogSerial.h"
#include "gui/toolkit/dialogs/DialogString.h"

#include <string>

namespace text_dialog_test {

class DialogTextTest : public CValueDialogTest {
public:
    static std::string Umlauts(int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += "\xc3\xa4";
        }
        return text;
    }
    static void Retype(CValueDialogOwner* owner, CAreaEditField* field, const std::string& text) {
        field->SelectAll();
        bool handled = false;
        owner->KeyDown(CAreaEditField::c_key_delete, handled);
        if (!text.empty()) {
            Type(owner, text);
        }
    }
};

// --- CDialogString ---

TEST_F(DialogTextTest, StringChecksEveryTypedText) {
    const struct {
        std::string text;
        const char* message; // empty: accepted
    } cases[] = {
        {"", ""},
        {"Front wash", ""},
        {"a/b", "Invalid character(s)"},
        {"12:30", "Invalid character(s)"},
        {"say \"hi\"", "Invalid character(s)"},
        {"back\\slash", "Invalid character(s)"},
        {std::string(64, 'x'), ""},
        {std::string(65, 'x'), "Label too long"},
        // Bytes count: 32 two-byte characters fit, 33 do not.
        {Umlauts(32), ""},
        {Umlauts(33), "Label too long"},
        {" 5.0 +-", ""},
    };
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogString(owner));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Retype(owner, dialog->GetEditField(), c.text);
        ASSERT_EQ(dialog->Get(), c.text);
        const bool accepted = std::string(c.message).empty();
        EXPECT_EQ(dialog->GetErrorLabel()->GetVisible(), !accepted);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), accepted);
        EXPECT_EQ(dialog->GetClearButton()->GetEnabled(), !c.text.empty());
        if (!accepted) {
            EXPECT_EQ(dialog->GetErrorLabel()->GetLabel(), c.message);
            EXPECT_EQ(dialog->GetEditField()->GetColourPen(), CColour8(255, 0, 0, 255));
        }
    }
}

TEST_F(DialogTextTest, StringClearForbiddenCharactersAndIp) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogString(owner));
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Edit String", true));
    EXPECT_EQ(dialog->GetClearButton()->GetLabel(), "X");
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    EXPECT_FALSE(dialog->GetClearButton()->GetEnabled());
    EXPECT_FALSE(dialog->GetErrorLabel()->GetVisible());

    dialog->Set("a|b");
    EXPECT_TRUE(dialog->GetEditField()->GetSelection());
    EXPECT_EQ(dialog->GetErrorLabel()->GetLabel(), "Invalid character(s)");
    Click(dialog->GetClearButton());
    EXPECT_EQ(dialog->Get(), "");
    EXPECT_FALSE(dialog->GetClearButton()->GetEnabled());
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());

    dialog->Set("a/b:c");
    dialog->SetInvalidChars("");
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    dialog->SetInvalidChars("#");
    Type(owner, "x#");
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());

    dialog->SetInvalidChars("");
    dialog->SetIpValidation(true);
    const struct {
        const char* text;
        bool valid;
    } addresses[] = {{"1.2.3", false}, {"1.2.3.4", true}, {"10.0.0.1:6454", true}, {"", false}, {"a.b.c.d", false}};
    for (const auto& address : addresses) {
        SCOPED_TRACE(address.text);
        dialog->Set(address.text);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), address.valid);
        if (!address.valid) {
            EXPECT_EQ(dialog->GetErrorLabel()->GetLabel(), "Invalid IP");
        }
    }
    dialog->Set("192.168.1.20");
    std::string read;
    owner->reader = [&read, dialog](TModalResult) { read = dialog->Get(); };
    // Return works although Set left the text selected; it is handled.
    EXPECT_EQ(Key(owner, CDialog::c_key_return), std::make_pair(true, true));
    Frame(owner);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(read, "192.168.1.20");
}

TEST_F(DialogTextTest, StringSizeFollowsTheDisplayKind) {
    const struct {
        int device;
        bool retina;
        unsigned width;
        unsigned height;
        unsigned dialog_width;
        unsigned dialog_height;
    } cases[] = {
        {10, false, 1920, 1080, 360, 240}, {0, false, 1920, 1080, 360, 240}, {10, false, 300, 400, 250, 200},
        {8, false, 1920, 1080, 400, 250},  {9, true, 1920, 1080, 800, 500},  {11, false, 1920, 1080, 400, 250},
        {3, false, 1920, 1080, 1600, 960}, {1, false, 600, 1080, 500, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        EXPECT_EQ(CDialogString::CalculateSize(c.device, c.retina, c.width, c.height),
                  std::make_pair(c.dialog_width, c.dialog_height));
    }
    // The constructor sizes from its parent and the current kind.
    TestHost().device = 10;
    CValueDialogOwner* owner = MakeOwner(1920, 1080);
    auto* dialog = new CDialogString(owner);
    EXPECT_EQ(dialog->GetWidth(), 360u);
    EXPECT_EQ(dialog->GetHeight(), 240u);
    TestHost().device = 3;
    auto* wide = new CDialogString(owner);
    EXPECT_EQ(wide->GetWidth(), 1600u);
    EXPECT_EQ(wide->GetHeight(), 960u);
    Open(owner, dialog);
    Open(owner, wide);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrOpen});
}

TEST_F(DialogTextTest, StringLayoutAndEscape) {
    CValueDialogOwner* owner = MakeOwner(1920, 1080);
    auto* dialog = Open(owner, new CDialogString(owner));
    ASSERT_EQ(dialog->GetWidth(), 360u);
    EXPECT_EQ(dialog->GetCancelButton()->GetRect(), CRecArea::MakeRect(256, 192, 100, 44));
    EXPECT_EQ(dialog->GetOkButton()->GetRect(), CRecArea::MakeRect(152, 192, 100, 44));
    CAreaEditField* field = dialog->GetEditField();
    CAreaButtonSoft* clear = dialog->GetClearButton();
    EXPECT_EQ(clear->GetWidth(), field->GetHeight());
    EXPECT_EQ(clear->GetLeft() + static_cast<int>(clear->GetWidth()), 356);
    EXPECT_EQ(clear->GetTop(), field->GetTop());
    EXPECT_EQ(field->GetTop(), 96 - static_cast<int>(field->GetHeight()) / 2);
    EXPECT_EQ(field->GetLeft() + static_cast<int>(field->GetWidth()), clear->GetLeft() - 4);
    EXPECT_EQ(dialog->GetErrorLabel()->GetLeft() + static_cast<int>(dialog->GetErrorLabel()->GetWidth()), 148);
    dialog->Set("kept");
    EXPECT_EQ(Key(owner, CDialog::c_key_escape), std::make_pair(true, true));
    Frame(owner);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrCancel});
}

// --- CDialogSerial ---

TEST_F(DialogTextTest, SerialRoundTripsAndLimitsItsParts) {
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogSerial(owner));
    EXPECT_EQ(dialog->GetWidth(), 600u);
    EXPECT_EQ(dialog->GetHeight(), 300u);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Serial Number", true));
    dialog->Set(201523123);
    EXPECT_EQ(dialog->GetYearCounter()->GetValue(), 2015u);
    EXPECT_EQ(dialog->GetWeekCounter()->GetValue(), 23u);
    EXPECT_EQ(dialog->GetNumberCounter()->GetValue(), 123u);
    const struct {
        unsigned serial;
        unsigned read;
    } cases[] = {
        {201523123, 201523123}, {200001000, 201101001},   {0, 201100001},
        {209999999, 203052300}, {4294967295u, 203052295},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        dialog->Set(c.serial);
        EXPECT_EQ(dialog->Get(), c.read);
        EXPECT_GE(dialog->Get() / 100000, 2011u);
    }
    dialog->Set(201523123);
    unsigned read = 0;
    owner->reader = [&read, dialog](TModalResult) { read = dialog->Get(); };
    // Twice the size on a high-density display.
    CApp::i_retina = true;
    CDialogSerial dense(owner);
    CApp::i_retina = false;
    EXPECT_EQ(dense.GetWidth(), 1200u);
    EXPECT_EQ(dense.GetHeight(), 600u);
    Click(dialog->GetOkButton());
    Frame(owner);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(read, 201523123u);
}

TEST_F(DialogTextTest, SerialKeysActOnTheNumber) {
    const struct {
        std::vector<int> keys;
        unsigned number;
    } cases[] = {
        {{'0', '7'}, 7}, {{'4', '5', '6'}, 300},    {{'1', '2', '3', '4'}, 4},
        {{'0'}, 1},      {{'2', '0', SDLK_UP}, 21}, {{'5', SDLK_DOWN, SDLK_DOWN}, 3},
    };
    for (const auto& c : cases) {
        CValueDialogOwner* owner = MakeOwner();
        auto* dialog = Open(owner, new CDialogSerial(owner));
        dialog->Set(201523050);
        for (int key : c.keys) {
            EXPECT_TRUE(Key(owner, key).first);
        }
        unsigned read = 0;
        owner->reader = [&read, dialog](TModalResult) { read = dialog->Get(); };
        EXPECT_EQ(Key(owner, CDialog::c_key_return), std::make_pair(true, true));
        Frame(owner);
        EXPECT_EQ(read, 201523000u + c.number) << c.keys.size();
    }
    CValueDialogOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogSerial(owner));
    EXPECT_EQ(Key(owner, SDLK_LEFT), std::make_pair(false, false));
    EXPECT_EQ(dialog->GetCancelButton()->GetRect(), CRecArea::MakeRect(500, 244, 100, 56));
    EXPECT_EQ(dialog->GetOkButton()->GetRect(), CRecArea::MakeRect(396, 244, 100, 56));
    EXPECT_EQ(dialog->GetYearCounter()->GetRect(), CRecArea::MakeRect(75, 75, 150, 150));
    EXPECT_EQ(dialog->GetWeekCounter()->GetLeft(), 250);
    EXPECT_EQ(dialog->GetNumberCounter()->GetLeft(), 425);
    Key(owner, CDialog::c_key_escape);
    Frame(owner);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrCancel});
}

// --- CDialogNumberDotSeparated ---

class DialogDotTest : public DialogTextTest {
public:
    CDialogNumberDotSeparated* MakeDot(CValueDialogOwner* owner) {
        auto* dialog = Open(owner, new CDialogNumberDotSeparated(owner));
        dialog->SetMajorMin(1);
        dialog->SetMajorMax(512);
        dialog->SetMinorMin(0);
        dialog->SetMinorMax(512);
        return dialog;
    }
};

TEST_F(DialogDotTest, DotParsesAndKeepsWhatItCouldRead) {
    const struct {
        const char* text;
        bool valid;
        const char* value; // the kept numbers afterwards
    } cases[] = {
        {"12.3", true, "12.3"}, {"12", false, "12.3"},        {"12.", false, "12.3"},         {"1.2.3", false, "1.2"},
        {"0.5", false, "0.5"},  {"512.512", true, "512.512"}, {"513.0", false, "513.0"},      {"7.513", false, "7.513"},
        {".4", false, "7.4"},   {"a.b", false, "7.4"},        {"4294967296.1", false, "7.1"}, {"+3.2", false, "3.2"},
        {" 9.2", false, "9.2"}, {"-2.1", false, "9.1"},       {"\xc2\xb2.1", false, "9.1"},   {"007.010", true, "7.10"},
        {"", false, "7.10"},
    };
    CValueDialogOwner* owner = MakeOwner();
    CDialogNumberDotSeparated* dialog = MakeDot(owner);
    EXPECT_EQ(dialog->GetWidth(), 300u);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Number", true));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dialog->SetValue(c.text);
        EXPECT_EQ(dialog->GetValid(), c.valid);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), c.valid);
        EXPECT_EQ(dialog->GetEditField()->GetColourPen(), c.valid ? dialog->GetColourPen() : CColour8(255, 0, 0, 255));
        EXPECT_EQ(dialog->GetValue(), c.value);
    }
    dialog->SetValue("12.3");
    std::string read;
    owner->reader = [&read, dialog](TModalResult) { read = dialog->GetValue(); };
    EXPECT_EQ(Key(owner, CDialog::c_key_return), std::make_pair(true, true));
    Frame(owner);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(read, "12.3");
}

TEST_F(DialogDotTest, DotTypedTextIsCheckedWithinOneFrame) {
    CValueDialogOwner* owner = MakeOwner();
    CDialogNumberDotSeparated* dialog = MakeDot(owner);
    Type(owner, "4");
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    Type(owner, ".2");
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    Frame(owner);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->GetValue(), "4.2");
    Type(owner, ".");
    Frame(owner);
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->GetValue(), "4.2");
}

TEST_F(DialogDotTest, DotStepButtonsStayInTheirRange) {
    CValueDialogOwner* owner = MakeOwner();
    CDialogNumberDotSeparated* dialog = MakeDot(owner);
    dialog->SetValue("1.0");
    // A press on a button takes the focus from the field, so the value is
    // written back into it.
    PointerClick(owner, dialog->GetMajorDownButton());
    EXPECT_EQ(dialog->GetValue(), "1.0");
    EXPECT_EQ(dialog->GetEditField()->GetText(), "1.0");
    PointerClick(owner, dialog->GetMajorUpButton());
    PointerClick(owner, dialog->GetMinorUpButton());
    PointerClick(owner, dialog->GetMinorUpButton());
    EXPECT_EQ(dialog->GetEditField()->GetText(), "2.2");
    PointerClick(owner, dialog->GetMinorDownButton());
    EXPECT_EQ(dialog->GetValue(), "2.1");
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    dialog->SetValue("512.512");
    PointerClick(owner, dialog->GetMajorUpButton());
    PointerClick(owner, dialog->GetMinorUpButton());
    EXPECT_EQ(dialog->GetValue(), "512.512");
    // An out-of-range text is brought back by a step.
    dialog->SetValue("0.600");
    PointerClick(owner, dialog->GetMinorDownButton());
    EXPECT_EQ(dialog->GetValue(), "1.512");
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
}

TEST_F(DialogDotTest, DotHoldingAStepButtonSpeedsUpAfterThreeSeconds) {
    CValueDialogOwner* owner = MakeOwner();
    CDialogNumberDotSeparated* dialog = MakeDot(owner);
    dialog->SetValue("1.0");
    CAreaButtonSoft* up = dialog->GetMinorUpButton();
    const CRect rect = up->GetRectAbsolute();
    const CPoint at(rect.GetLeft() + 5, rect.GetTop() + 5);
    bool handled = false;
    owner->MouseDown(0, at, mbLeft, handled);
    std::vector<int64_t> minors;
    // 4 s: the long click at 0.5 s, steps of 11 from 3.5 s on.
    for (int i = 0; i < 100; ++i) {
        Frame(owner, 0.04f);
        if (minors.empty() || minors.back() != dialog->GetMinor()) {
            minors.push_back(dialog->GetMinor());
        }
    }
    EXPECT_EQ(dialog->GetStep(), 11u);
    ASSERT_GE(minors.size(), 3u);
    EXPECT_EQ(minors[1] - minors[0], 1);
    EXPECT_EQ(minors.back() - minors[minors.size() - 2], 11);
    handled = false;
    owner->MouseUp(0, at, handled);
    EXPECT_EQ(dialog->GetStep(), 1u);
    const int64_t before = dialog->GetMinor();
    PointerClick(owner, up);
    EXPECT_EQ(dialog->GetMinor(), before + 1);
}

TEST_F(DialogDotTest, DotLayout) {
    CValueDialogOwner* owner = MakeOwner();
    CDialogNumberDotSeparated* dialog = MakeDot(owner);
    const int left = static_cast<int>(dialog->GetCaptionBar()->GetWidth()) + 4;
    const unsigned width = 300 - dialog->GetCaptionBar()->GetWidth() - 8;
    EXPECT_EQ(dialog->GetEditField()->GetRect(), CRecArea::MakeRect(left, 75, width, 50));
    EXPECT_EQ(dialog->GetOkButton()->GetTop(), 196);
    EXPECT_EQ(dialog->GetOkButton()->GetLeft(), left);
    EXPECT_EQ(dialog->GetCancelButton()->GetLeft() + static_cast<int>(dialog->GetCancelButton()->GetWidth()),
              left + static_cast<int>(width));
    EXPECT_EQ(dialog->GetMajorUpButton()->GetRect().GetTop(), 21);
    EXPECT_EQ(dialog->GetMinorDownButton()->GetRect().GetTop(), 129);
    EXPECT_EQ(dialog->GetMinorUpButton()->GetLeft(),
              dialog->GetMajorUpButton()->GetLeft() + static_cast<int>(dialog->GetMajorUpButton()->GetWidth()) + 4);
    EXPECT_FALSE(dialog->GetMajorUpButton()->GetIcon().GetWidth() == 0);
}

} // namespace text_dialog_test
