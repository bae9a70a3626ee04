#include "gui/toolkit/WidgetTestSupport.h"

#include "base/DateAndTime.h"
#include "base/WeekdayAndTime.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/dialogs/DialogDateAndTime.h"
#include "gui/toolkit/dialogs/DialogDuration.h"
#include "gui/toolkit/dialogs/DialogWeekdayAndTime.h"

#include <functional>

namespace time_dialog_test {

const CColour8 c_time_red(255, 0, 0, 255);
const CColour8 c_time_yellow(255, 255, 0, 255);

// An owner that reads its dialog in OnClose, as the screens do.
class CTimeTestOwner : public CArea2 {
public:
    CTimeTestOwner(CArea2* parent, unsigned width, unsigned height) : CArea2(parent, false, width, height) {}
    void OnClose(CArea2* popup, TModalResult result) override {
        results.push_back(result);
        if (on_close) {
            on_close(popup, result);
        }
    }
    std::vector<TModalResult> results;
    std::function<void(CArea2*, TModalResult)> on_close;
};

class TimeDialogTest : public CWidgetTest {
public:
    CTimeTestOwner* MakeOwner() { return Place(new CTimeTestOwner(m_root.get(), 800, 600), 0, 0); }
    // A press and release at the centre of a child of the popup, through the
    // owner, so that the focused field is blurred as under a mouse.
    static void Press(CArea2* owner, CArea2* child) {
        const CPoint offset = child->GetTopLeftAbsolute() - owner->GetTopLeftAbsolute();
        const CPoint point(offset.GetX() + static_cast<int>(child->GetWidth()) / 2,
                           offset.GetY() + static_cast<int>(child->GetHeight()) / 2);
        bool handled = false;
        owner->MouseDown(0, point, mbLeft, handled);
        handled = false;
        owner->MouseUp(0, point, handled);
    }
    static bool Key(CArea2* owner, int key, bool down) {
        bool handled = false;
        if (down) {
            owner->KeyDown(key, handled);
        } else {
            owner->KeyUp(key, handled);
        }
        return handled;
    }
    static CDateAndTime Moment(unsigned short year, unsigned char month, unsigned char day, unsigned char hour,
                               unsigned char minute, unsigned char second) {
        CDateAndTime moment;
        moment.SetDate(CDate(year, month, day));
        moment.SetTime(CTime(hour, minute, second));
        return moment;
    }
};

// --- CDialogDuration ---

TEST_F(TimeDialogTest, DurationShowsCompactTextSelectedAndReadsItBack) {
    CTimeTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogDuration(owner);
    EXPECT_EQ(dialog->GetWidth(), 400u);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "EDIT DURATION");
    dialog->Set(CTime(5400.0));
    owner->AddPopup(dialog, false);
    EXPECT_EQ(dialog->GetField()->GetText(), "1h30m");
    EXPECT_TRUE(dialog->GetField()->GetSelection());
    EXPECT_TRUE(dialog->GetField()->HasFocus());
    EXPECT_EQ(dialog->Get(), CTime(5400.0));
    EXPECT_TRUE(dialog->GetClearButton()->GetEnabled());

    // A text the general parser reads as written goes, and the parser reads
    // it when the owner asks; another turns the field red and Ok off.
    const struct {
        const char* text;
        bool readable;
        double seconds;
    } texts[] = {
        {"2m5s", true, 125},
        {"90", true, 90},
        {"", true, 0},
        {"1.5", true, 1.5},
        {"1,50s", true, 1.5},
        {"1:30", true, 5400},
        {"1:02:03", true, 3723},
        {"1:02:03.45", true, 3723.45},
        {"1h30", false, 0},
        {"1h5s", true, 3605},
        {"0s", true, 0},
        {"nonsense", false, 0},
        {"-2", false, 0},
        {"+2", false, 0},
        {"1.5.5", false, 0},
        {"2s5m", false, 0},
        {"5s3", false, 0},
        {"1:2:3:4", false, 0},
        {"1:02:03.456", false, 0},
        {"h", false, 0},
        {"1.", false, 0},
        {"99999999999h", false, 0},
    };
    for (const auto& each : texts) {
        dialog->GetField()->SetText(each.text, false, true);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), each.readable) << each.text;
        EXPECT_EQ(dialog->GetField()->GetColourPen() == CDialogDuration::c_colour_error, !each.readable) << each.text;
        if (each.readable) {
            EXPECT_NEAR(dialog->Get().CastToDouble(), each.seconds, 1e-6) << each.text;
        }
    }
    dialog->GetField()->SetText("2m5s", false, true);
    EXPECT_EQ(dialog->Get(), CTime(125.0));

    // "X" empties the field and then disables itself.
    Press(owner, dialog->GetClearButton());
    EXPECT_EQ(dialog->GetField()->GetText(), "");
    EXPECT_FALSE(dialog->GetClearButton()->GetEnabled());
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    bool handled = false;
    dialog->GetField()->SetFocus();
    owner->TextInput("45s", handled);
    EXPECT_TRUE(dialog->GetClearButton()->GetEnabled());

    CTime read;
    owner->on_close = [&read, dialog](CArea2*, TModalResult) { read = dialog->Get(); };
    Press(owner, dialog->GetOkButton());
    owner->Timer(0.04f);
    ASSERT_EQ(owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(read, CTime(45.0));
}

TEST_F(TimeDialogTest, DurationLayoutCentresTheFieldAboveTheButtons) {
    CTimeTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogDuration(owner);
    owner->AddPopup(dialog, false);
    CAreaButtonSoft* cancel = dialog->GetCancelButton();
    EXPECT_EQ(cancel->GetHeight(), 46u);
    EXPECT_EQ(cancel->GetLeft(), 400 - 100 - 4);
    EXPECT_EQ(cancel->GetTop(), 250 - 46 - 4);
    EXPECT_EQ(dialog->GetOkButton()->GetLeft(), cancel->GetLeft() - 104);
    CAreaEditField* field = dialog->GetField();
    EXPECT_EQ(field->GetTop(), cancel->GetTop() / 2 - static_cast<int>(field->GetHeight()) / 2);
    CAreaButtonSoft* clear = dialog->GetClearButton();
    EXPECT_EQ(clear->GetWidth(), field->GetHeight());
    EXPECT_EQ(clear->GetTop(), field->GetTop());
    EXPECT_EQ(field->GetLeft() + static_cast<int>(field->GetWidth()), clear->GetLeft() - 4);
    EXPECT_TRUE(Key(owner, 27, true));
    EXPECT_TRUE(Key(owner, 27, false));
    EXPECT_EQ(dialog->GetModalResult(), mrCancel);
}

// --- CDialogDateAndTime ---

TEST_F(TimeDialogTest, DateAndTimeShowsTheValueAndWildcardsMarkDontCare) {
    CTimeTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogDateAndTime(owner);
    EXPECT_EQ(dialog->GetMyClassName(), "CDialogDateAndTime");
    EXPECT_FALSE(dialog->GetCopyBackground());
    EXPECT_EQ(dialog->GetWidth(), 600u);
    // Both empty: red, "Ok" disabled, the date field focused.
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->GetDateField()->GetColourPen(), c_time_red);
    EXPECT_EQ(dialog->GetTimeField()->GetColourPen(), c_time_red);
    EXPECT_TRUE(dialog->GetDateField()->HasFocus());

    dialog->Set(Moment(2024, 5, 17, 8, 30, 0));
    owner->AddPopup(dialog, false);
    EXPECT_EQ(dialog->GetDateField()->GetText(), "2024-05-17");
    EXPECT_EQ(dialog->GetTimeField()->GetText(), "08:30:00");
    owner->Timer(0.04f);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->GetDateField()->GetColourPen(), c_time_yellow);

    Press(owner, dialog->GetWildcardButton(CDialogDateAndTime::wcDay));
    EXPECT_EQ(dialog->GetDateField()->GetText(), "2024-05-XX");
    EXPECT_EQ(dialog->Get().GetDate().GetDay(), 0u);
    Press(owner, dialog->GetWildcardButton(CDialogDateAndTime::wcHour));
    EXPECT_EQ(dialog->GetTimeField()->GetText(), "XX:30:00");
    EXPECT_EQ(dialog->Get().GetTime().GetHour(), 24u);
    Press(owner, dialog->GetWildcardButton(CDialogDateAndTime::wcYear));
    Press(owner, dialog->GetWildcardButton(CDialogDateAndTime::wcMonth));
    Press(owner, dialog->GetWildcardButton(CDialogDateAndTime::wcMinute));
    Press(owner, dialog->GetWildcardButton(CDialogDateAndTime::wcSecond));
    EXPECT_EQ(dialog->GetDateField()->GetText(), "XXXX-XX-XX");
    EXPECT_EQ(dialog->GetTimeField()->GetText(), "XX:XX:XX");
    EXPECT_EQ(dialog->Get().GetDate().GetYear(), 2006);
    EXPECT_EQ(dialog->Get().GetTime().GetSecond(), 60u);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());

    CDateAndTime read;
    owner->on_close = [&read, dialog](CArea2*, TModalResult) { read = dialog->Get(); };
    Press(owner, dialog->GetOkButton());
    owner->Timer(0.04f);
    ASSERT_EQ(owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(read.GetDate().GetMonth(), 0u);
    EXPECT_EQ(read.GetTime().GetMinute(), 60u);
}

TEST_F(TimeDialogTest, DateAndTimeTextsAreCheckedForShapeAndRange) {
    struct SCase {
        const char* date;
        const char* time;
        bool dateValid;
        bool timeValid;
    };
    const SCase cases[] = {
        {"2024-05-17", "08:30:00", true, true},
        {"2024-5-17", "8:30:00", false, true},
        {"24-05-17", "08.30.00", false, true},
        {"2024/05/17", "08 30 00", false, true},
        {"2024-13-01", "xx:xx:xx", false, true},
        {"2024-12-32", "08:30", false, false},
        {"xxxx-xx-xx", "25:00:00", true, false},
        {"2024-12-31", " 08:30:00 ", true, true},
        {"2024-00-00", "24:60:60", true, true},
        {"2024-12-31 ", "08:30:00x", false, false},
        {"", "", false, false},
        {"2024-05-1a", "0a:30:00", false, false},
        {"XXXX-12-XX", "08-30/00", true, true},
    };
    CTimeTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogDateAndTime(owner);
    owner->AddPopup(dialog, false);
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " | " + c.time);
        dialog->GetDateField()->SetText(c.date, false, true);
        dialog->GetTimeField()->SetText(c.time, false, true);
        owner->Timer(0.04f);
        EXPECT_EQ(dialog->GetDateField()->GetColourPen(), c.dateValid ? c_time_yellow : c_time_red);
        EXPECT_EQ(dialog->GetTimeField()->GetColourPen(), c.timeValid ? c_time_yellow : c_time_red);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), c.dateValid && c.timeValid);
    }
}

TEST_F(TimeDialogTest, DateAndTimeValidTextsReachTheValueAtOnce) {
    CTimeTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogDateAndTime(owner);
    dialog->Set(Moment(2024, 5, 17, 8, 30, 0));
    owner->AddPopup(dialog, false);
    owner->Timer(0.04f);
    // Typed into the focused date field: one frame later in the value.
    dialog->GetDateField()->SetFocus();
    dialog->GetDateField()->SelectAll();
    bool handled = false;
    owner->TextInput("2025-01-02", handled);
    EXPECT_EQ(dialog->Get().GetDate().GetYear(), 2024);
    owner->Timer(0.04f);
    EXPECT_EQ(dialog->Get().GetDate(), CDate(2025, 1, 2));
    // An invalid text leaves the last parsed value.
    handled = false;
    owner->TextInput("x", handled);
    owner->Timer(0.04f);
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->Get().GetDate(), CDate(2025, 1, 2));

    // Tab released moves the focus between the fields; pressed it does nothing.
    EXPECT_TRUE(dialog->GetDateField()->HasFocus());
    Key(owner, 9, true);
    EXPECT_TRUE(dialog->GetDateField()->HasFocus());
    EXPECT_TRUE(Key(owner, 9, false));
    EXPECT_TRUE(dialog->GetTimeField()->HasFocus());
    EXPECT_TRUE(Key(owner, 9, false));
    EXPECT_TRUE(dialog->GetDateField()->HasFocus());
    EXPECT_FALSE(Key(owner, 0x4000003A, true));

    handled = false;
    owner->KeyDown(8, handled);
    owner->Timer(0.04f);
    dialog->GetTimeField()->SetFocus();
    dialog->GetTimeField()->SelectAll();
    handled = false;
    owner->TextInput("21:15:05", handled);
    // "Ok" within the same frame parses once more.
    Press(owner, dialog->GetOkButton());
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    EXPECT_EQ(dialog->Get().GetTime(), CTime(21, 15, 5));
}

TEST_F(TimeDialogTest, DateAndTimeLayoutPlacesTheWildcardRowsOverTheFields) {
    CTimeTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogDateAndTime(owner);
    owner->AddPopup(dialog, false);
    CAreaEditField* date = dialog->GetDateField();
    CAreaEditField* time = dialog->GetTimeField();
    EXPECT_EQ(date->GetWidth(), 200u);
    EXPECT_EQ(date->GetLeft(), static_cast<int>(dialog->GetCaptionBar()->GetWidth()) + 4);
    EXPECT_EQ(time->GetLeft(), date->GetLeft() + 204);
    EXPECT_EQ(date->GetTop(), 175 - static_cast<int>(time->GetHeight()) / 2);
    CAreaButtonSoft* year = dialog->GetWildcardButton(CDialogDateAndTime::wcYear);
    CAreaButtonSoft* day = dialog->GetWildcardButton(CDialogDateAndTime::wcDay);
    EXPECT_EQ(year->GetLeft(), date->GetLeft() + static_cast<int>(date->GetLabelWidth()));
    EXPECT_EQ(day->GetLeft() + static_cast<int>(day->GetWidth()), date->GetLeft() + 200);
    EXPECT_EQ(year->GetTop(), date->GetTop() - static_cast<int>(date->GetHeight()) - 4);
    EXPECT_EQ(dialog->GetCancelButton()->GetHeight(), 66u);
    EXPECT_EQ(dialog->GetCancelButton()->GetLeft(), 600 - 104);
}

// --- CDialogWeekdayAndTime ---

TEST_F(TimeDialogTest, WeekdayBoxesFollowTheValueAndTypedTimeWaitsForOk) {
    CTimeTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogWeekdayAndTime(owner);
    EXPECT_EQ(dialog->GetTimeField()->GetText(), "00:00:00");
    EXPECT_TRUE(dialog->GetTimeField()->HasFocus());
    CWeekdayAndTime value;
    value.SetTime(CTime(7, 0, 0));
    value.EnableDay(dwMonday, true);
    value.EnableDay(dwFriday, true);
    dialog->Set(value);
    owner->AddPopup(dialog, false);
    EXPECT_EQ(dialog->GetTimeField()->GetText(), "07:00:00");
    for (unsigned k = 0; k < 7; ++k) {
        EXPECT_EQ(dialog->GetDayBox(k)->GetOn(), k == 0 || k == 4) << k;
    }
    EXPECT_EQ(CDialogWeekdayAndTime::DayOfBox(6), dwSunday);

    Press(owner, dialog->GetDayBox(6));
    EXPECT_TRUE(dialog->Get().GetDay(dwSunday));
    EXPECT_TRUE(dialog->GetDayBox(6)->GetOn());
    Press(owner, dialog->GetDayBox(0));
    EXPECT_FALSE(dialog->Get().GetDay(dwMonday));

    Press(owner, dialog->GetWildcardButton(CDialogWeekdayAndTime::wcMinute));
    EXPECT_EQ(dialog->GetTimeField()->GetText(), "07:XX:00");
    EXPECT_EQ(dialog->Get().GetTime().GetMinute(), 60u);

    dialog->GetTimeField()->SetFocus();
    dialog->GetTimeField()->SelectAll();
    bool handled = false;
    owner->TextInput("07:15:00", handled);
    owner->Timer(0.04f);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->Get().GetTime().GetMinute(), 60u);
    handled = false;
    owner->TextInput("x", handled);
    owner->Timer(0.04f);
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->GetTimeField()->GetColourPen(), c_time_red);
    handled = false;
    owner->KeyDown(8, handled);
    owner->Timer(0.04f);

    CWeekdayAndTime read;
    owner->on_close = [&read, dialog](CArea2*, TModalResult) { read = dialog->Get(); };
    Press(owner, dialog->GetOkButton());
    owner->Timer(0.04f);
    ASSERT_EQ(owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(read.GetTime(), CTime(7, 15, 0));
    EXPECT_EQ(read.GetDayMask(), (1u << dwSunday) | (1u << dwFriday));
}

TEST_F(TimeDialogTest, WeekdayLayoutStacksTheDaysInTheMiddleCells) {
    CTimeTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogWeekdayAndTime(owner);
    owner->AddPopup(dialog, false);
    const int left = static_cast<int>(dialog->GetCaptionBar()->GetWidth()) + 4;
    for (unsigned k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(dialog->GetDayBox(k)->GetLeft(), left);
        EXPECT_EQ(dialog->GetDayBox(k)->GetWidth(), 200u);
        EXPECT_NEAR(dialog->GetDayBox(k)->GetHeight(), 35, 1);
        EXPECT_NEAR(dialog->GetDayBox(k)->GetTop(), 39 * static_cast<int>(k + 1), 2);
    }
    EXPECT_EQ(dialog->GetTimeField()->GetLeft(), left + 204);
    EXPECT_EQ(dialog->GetWildcardButton(CDialogWeekdayAndTime::wcHour)->GetTop(),
              dialog->GetTimeField()->GetTop() - static_cast<int>(dialog->GetTimeField()->GetHeight()) - 4);
    // Tab is not the weekday dialog's key.
    EXPECT_FALSE(Key(owner, 9, false));
}

} // namespace time_dialog_test
