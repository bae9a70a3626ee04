/*
 * Edits a date and a time as two text fields, with six buttons that turn one part of them into a
 * wildcard. The fields are the working copy: UpdateControls checks both texts, colours them,
 * switches "Ok" and, when both are valid, has Parse carry them into m_value. It runs after each
 * button callback, and from OnTimer when a text differs from the copies kept at the last check.
 * Because m_value follows the typing, it can hold edits even after "Cancel"; a caller has to look
 * at the modal result before using Get.
 */
#include "gui/toolkit/dialogs/DialogDateAndTime.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <vector>

namespace {

constexpr int c_date_time_gap = 4;
constexpr unsigned c_date_time_button_width = 100;
constexpr unsigned c_date_time_field_width = 200;
constexpr unsigned c_date_time_last_month = 12;
constexpr unsigned c_date_time_last_day = 31;
// The values Wildcard stores for "any". 24 and 60 lie just past the last real hour and minute;
// month and day use 0 instead.
constexpr TYear c_date_time_any_year = 2006;
constexpr THour c_date_time_any_hour = 24;
constexpr TMinute c_date_time_any_minute = 60;

const char* const c_date_time_wildcards[] = {"Any year", "Any month",  "Any day",
                                             "Any hour", "Any minute", "Any second"};

// Two digits at `at`, or -1 for "XX".
int DateTimeTwoDigits(const std::string& text, std::size_t at) {
    // There is no length check: the caller must know that both characters exist, as IsValidDate
    // does once the pattern has matched. "07" gives 0 * 10 + 7 = 7.
    const char tens = text[at];
    const char ones = text[at + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') {
        return -1;
    }
    return (tens - '0') * 10 + (ones - '0');
}

CAreaButtonSoft* DateTimeButton(CDialogDateAndTime* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogDateAndTime::OnButtonChange>);
    return button;
}

CAreaEditField* DateTimeField(CDialogDateAndTime* dialog, const char* label) {
    auto* field = new CAreaEditField(dialog, false, true);
    field->SetLabel(label, true, false, false);
    field->SetOnClick(dialog, AreaCallback<&CDialogDateAndTime::OnButtonChange>);
    return field;
}

// The row of wildcard buttons above a field, right of its label.
void DateTimeWildcardRow(CArea2& dialog, CAreaEditField* field, std::vector<CArea2*> buttons) {
    // The row starts where the field's label ends and sits one field height plus the gap above it.
    // A field 200 wide with a label of 60 leaves 140 for the buttons; a label wider than the field
    // leaves 0, not a negative width.
    const int label = static_cast<int>(field->GetLabelWidth());
    CRect rect;
    rect.Init(field->GetLeft() + label, field->GetTop() - static_cast<int>(field->GetHeight()) - c_date_time_gap,
              std::max(0, static_cast<int>(field->GetWidth()) - label), static_cast<int>(field->GetHeight()));
    dialog.ArrangeControls(buttons, rect, c_date_time_gap, 1);
}

} // namespace

CDialogDateAndTime::CDialogDateAndTime(CArea2* parent) : CArea2(parent, false, c_width, c_height) {
    m_class_name = "CDialogDateAndTime";
    m_colour_brush = c_colour_background;
    m_colour_pen = c_colour_text;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Date and Time", true, true, true);
    AddArea(m_caption, false);
    m_date = DateTimeField(this, "Date");
    AddArea(m_date, false);
    m_time = DateTimeField(this, "Time");
    AddArea(m_time, false);
    m_ok = DateTimeButton(this, "Ok");
    AddArea(m_ok, false);
    m_cancel = DateTimeButton(this, "Cancel");
    AddArea(m_cancel, false);
    // The index is both the TWildcard value and the place in the label table, so the enum and
    // c_date_time_wildcards must keep the same order.
    for (int k = 0; k < wcCount; ++k) {
        m_wildcards[k] = DateTimeButton(this, c_date_time_wildcards[k]);
        AddArea(m_wildcards[k], false);
    }
    m_date->SetFocus();
    // Needs both fields and "Ok", so it comes after they are made.
    UpdateControls();
}

CDialogDateAndTime::~CDialogDateAndTime() = default;

// The controls are not refreshed here. If the new texts differ from the last ones checked, the
// next OnTimer sees it and updates the colours and "Ok".
void CDialogDateAndTime::Set(const CDateAndTime& value) {
    m_value = value;
    m_date->SetText(value.GetDate().Save(), false, true);
    m_time->SetText(value.GetTime().GetLabel24(true, true, false), false, true);
}

// Does not check the texts. UpdateControls calls it only when both are valid; the "Ok" branch of
// OnButtonChange calls it directly.
void CDialogDateAndTime::Parse() {
    CTime time;
    time.Parse(m_time->GetText().c_str());
    CDate date;
    date.Parse(m_date->GetText().c_str());
    m_value.SetTime(time);
    m_value.SetDate(date);
}

bool CDialogDateAndTime::IsValidDate(const std::string& text) {
    // regex_match accepts only a text that fits the pattern from end to end, which also makes the
    // fixed positions below usable.
    if (!boost::regex_match(text, CDate::c_YearMonthDayDontCare)) {
        return false;
    }
    // The pattern checks the shape only: month 13 would never fire and the
    // parser reads day 45 as "don't care".
    const int month = DateTimeTwoDigits(text, 5);
    // In "YYYY-MM-DD" the month starts at index 5 and the day at 8.
    const int day = DateTimeTwoDigits(text, 8);
    // A part given as "XX" is -1 and so passes both limits. "2024-13-01" fails with 13 > 12.
    return month <= static_cast<int>(c_date_time_last_month) && day <= static_cast<int>(c_date_time_last_day);
}

bool CDialogDateAndTime::IsValidTime(const std::string& text) {
    return boost::regex_match(text, CTime::c_HourMinuteSecondDontCare);
}

void CDialogDateAndTime::UpdateControls() {
    // The copies are taken before anything else so that OnTimer finds no difference until the next
    // edit; without them each tick would check again.
    m_last_date = m_date->GetText();
    m_last_time = m_time->GetText();
    const bool dateValid = IsValidDate(m_last_date);
    const bool timeValid = IsValidTime(m_last_time);
    m_ok->SetEnabled(dateValid && timeValid);
    for (auto [field, valid] : {std::pair{m_date, dateValid}, std::pair{m_time, timeValid}}) {
        const CColour8 pen = valid ? GetColourPen() : c_colour_invalid;
        // The pen is set only when it really changes, since this runs after every button and every
        // edit.
        if (!(field->GetColourPen() == pen)) {
            field->SetColourPen(pen);
        }
    }
    // One invalid text holds back both: a good date typed beside a half-typed time does not reach
    // m_value until the time is valid as well.
    if (dateValid && timeValid) {
        Parse();
    }
}

void CDialogDateAndTime::Wildcard(TWildcard which) {
    // Relies on the enum order: the first three wildcards belong to the date, the rest to the
    // time.
    if (which <= wcDay) {
        CDate date;
        // Starts from the field's text and not from m_value, which may lag behind the typing. Only
        // the chosen part is replaced, then the whole date is written back.
        date.Parse(m_date->GetText().c_str());
        if (which == wcYear) {
            date.SetYear(c_date_time_any_year);
        } else if (which == wcMonth) {
            date.SetMonth(0);
        } else {
            date.SetDay(0);
        }
        // Stored directly, so the wildcard reaches the value even while the other field is invalid
        // and UpdateControls would not parse.
        m_value.SetDate(date);
        m_date->SetText(date.Save(), false, false);
        return;
    }
    CTime time;
    time.Parse(m_time->GetText().c_str());
    if (which == wcHour) {
        time.SetHour(c_date_time_any_hour);
    } else if (which == wcMinute) {
        time.SetMinute(c_date_time_any_minute);
    } else {
        // Seconds share the minute's "any" value, 60.
        time.SetSecond(c_date_time_any_minute);
    }
    m_value.SetTime(time);
    m_time->SetText(time.GetLabel24(true, true, false), false, false);
}

void CDialogDateAndTime::OnButtonChange(CArea2* source) {
    if (source == nullptr) {
        return;
    }
    if (source == m_ok) {
        // A text may have changed since the last timer check, so "Ok" reads the fields again
        // before it ends the dialog.
        Parse();
        m_modal_result = mrOk;
    } else if (source == m_cancel) {
        m_modal_result = mrCancel;
    } else {
        for (int k = 0; k < wcCount; ++k) {
            if (source == m_wildcards[k]) {
                Wildcard(static_cast<TWildcard>(k));
            }
        }
    }
    UpdateControls();
}

void CDialogDateAndTime::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

// Tab goes from the date to the time, and to the date from anywhere else, also when neither field
// has the focus.
void CDialogDateAndTime::OnKeyUp(int key, bool& handled) {
    if (key == c_key_return) {
        m_ok->ClickUp();
        handled = true;
    } else if (key == c_key_escape) {
        m_cancel->ClickUp();
        handled = true;
    } else if (key == c_key_tab) {
        (m_date->HasFocus() ? m_time : m_date)->SetFocus();
        handled = true;
    }
}

// The fields are given a click callback only, so typing is noticed here by comparing texts.
void CDialogDateAndTime::OnTimer(float) {
    if (m_date->GetText() != m_last_date || m_time->GetText() != m_last_time) {
        UpdateControls();
    }
}

void CDialogDateAndTime::OnResize() {
    // The last wildcard is the last control created; before it exists the layout would reach null
    // pointers.
    if (m_wildcards[wcSecond] == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_date_time_gap;
    // Clamped because a window lower than 16 could give a negative height, which turns huge when
    // cast to unsigned. A height of 350 gives 334 / 5 = 66.
    const int b = std::max(0, (h - 16) / 5);
    m_caption->SetHeight(m_height);
    m_cancel->SetWidthAndHeight(c_date_time_button_width, static_cast<unsigned>(b), false);
    CDialog::Place(m_cancel, w - static_cast<int>(c_date_time_button_width) - gap, h - b - gap);
    m_ok->SetWidthAndHeight(c_date_time_button_width, static_cast<unsigned>(b), false);
    CDialog::Place(m_ok, m_cancel->GetLeft() - static_cast<int>(c_date_time_button_width) - gap, m_cancel->GetTop());
    const int top = h / 2 - static_cast<int>(m_time->GetHeight()) / 2;
    m_date->SetWidth(c_date_time_field_width);
    CDialog::Place(m_date, m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap, top);
    m_time->SetWidth(c_date_time_field_width);
    CDialog::Place(m_time, m_date->GetLeft() + static_cast<int>(m_date->GetWidth()) + gap, top);
    // The rows take their position and size from the fields, so both fields must be placed before
    // this.
    DateTimeWildcardRow(*this, m_date, {m_wildcards[wcYear], m_wildcards[wcMonth], m_wildcards[wcDay]});
    DateTimeWildcardRow(*this, m_time, {m_wildcards[wcHour], m_wildcards[wcMinute], m_wildcards[wcSecond]});
    // The cells are narrower than the labels: their font shrinks to fit.
    for (int k = 0; k < wcCount; ++k) {
        m_wildcards[k]->SetLabel(c_date_time_wildcards[k], true, false, true);
    }
}
