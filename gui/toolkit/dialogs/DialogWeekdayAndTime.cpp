#include "gui/toolkit/dialogs/DialogWeekdayAndTime.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <vector>

namespace {

constexpr int c_weekday_gap = 4;
constexpr unsigned c_weekday_button_width = 100;
constexpr unsigned c_weekday_column_width = 200;
constexpr unsigned c_weekday_field_width = 200;
constexpr THour c_weekday_any_hour = 24;
constexpr TMinute c_weekday_any_minute = 60;

const char* const c_weekday_names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const char* const c_weekday_wildcards[] = {"Any hour", "Any minute", "Any second"};

CAreaButtonSoft* WeekdayButton(CDialogWeekdayAndTime* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogWeekdayAndTime::OnButtonChange>);
    return button;
}

} // namespace

CDialogWeekdayAndTime::CDialogWeekdayAndTime(CArea2* parent) : CDialog(parent, c_width, c_height) {
    m_class_name = "CDialogWeekdayAndTime";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Weekday and Time", true, true, true);
    AddArea(m_caption, false);
    m_time = new CAreaEditField(this, false, true);
    m_time->SetLabel("Time", true, false, false);
    m_time->SetOnClick(this, AreaCallback<&CDialogWeekdayAndTime::OnButtonChange>);
    AddArea(m_time, false);
    m_time->SetFocus();
    m_ok = WeekdayButton(this, "Ok");
    AddArea(m_ok, false);
    m_cancel = WeekdayButton(this, "Cancel");
    AddArea(m_cancel, false);
    for (unsigned k = 0; k < c_day_count; ++k) {
        m_days[k] = new CAreaCheckbox(this, true);
        m_days[k]->SetLabel(c_weekday_names[k], true, false, false);
        m_days[k]->SetOnChange(this, AreaCallback<&CDialogWeekdayAndTime::OnButtonChange>);
        AddArea(m_days[k], false);
    }
    for (int k = 0; k < wcCount; ++k) {
        m_wildcards[k] = WeekdayButton(this, c_weekday_wildcards[k]);
        AddArea(m_wildcards[k], false);
    }
    UpdateControls();
    m_time->SetText(m_value.GetTime().GetLabel24(true, true, false), false, true);
}

CDialogWeekdayAndTime::~CDialogWeekdayAndTime() = default;

void CDialogWeekdayAndTime::Set(const CWeekdayAndTime& value) {
    m_value = value;
    m_time->SetText(value.GetTime().GetLabel24(true, true, false), false, true);
    UpdateControls();
}

TDayOfWeek CDialogWeekdayAndTime::DayOfBox(unsigned index) {
    // Monday is 1 and Sunday, the last box, 0.
    return static_cast<TDayOfWeek>((index + 1) % c_day_count);
}

void CDialogWeekdayAndTime::UpdateControls() {
    m_last_time = m_time->GetText();
    const bool valid = boost::regex_match(m_last_time, CTime::c_HourMinuteSecondDontCare);
    for (unsigned k = 0; k < c_day_count; ++k) {
        m_days[k]->SetOn(m_value.GetDay(DayOfBox(k)));
    }
    m_ok->SetEnabled(valid);
    const CColour8 pen = valid ? GetColourPen() : c_colour_invalid;
    if (!(m_time->GetColourPen() == pen)) {
        m_time->SetColourPen(pen);
    }
}

void CDialogWeekdayAndTime::OnButtonChange(CArea2* source) {
    if (source == nullptr) {
        return;
    }
    if (source == m_ok) {
        CTime time;
        time.Parse(m_time->GetText().c_str());
        m_value.SetTime(time);
        m_modal_result = mrOk;
    } else if (source == m_cancel) {
        m_modal_result = mrCancel;
    }
    for (unsigned k = 0; k < c_day_count; ++k) {
        if (source == m_days[k]) {
            m_value.EnableDay(DayOfBox(k), m_days[k]->GetOn());
        }
    }
    for (int k = 0; k < wcCount; ++k) {
        if (source != m_wildcards[k]) {
            continue;
        }
        CTime time;
        time.Parse(m_time->GetText().c_str());
        if (k == wcHour) {
            time.SetHour(c_weekday_any_hour);
        } else if (k == wcMinute) {
            time.SetMinute(c_weekday_any_minute);
        } else {
            time.SetSecond(c_weekday_any_minute);
        }
        m_value.SetTime(time);
        m_time->SetText(time.GetLabel24(true, true, false), false, false);
    }
    UpdateControls();
}

void CDialogWeekdayAndTime::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogWeekdayAndTime::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogWeekdayAndTime::OnTimer(float) {
    if (m_time->GetText() != m_last_time) {
        UpdateControls();
    }
}

void CDialogWeekdayAndTime::OnResize() {
    if (m_wildcards[wcSecond] == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_weekday_gap;
    const int b = std::max(0, (h - 16) / 5);
    m_caption->SetHeight(m_height);
    // Nine cells, the first and the last empty.
    std::vector<CArea2*> column(1, nullptr);
    column.insert(column.end(), m_days, m_days + c_day_count);
    column.push_back(nullptr);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    CRect rect;
    rect.Init(left, 0, static_cast<int>(c_weekday_column_width), h);
    ArrangeControls(column, rect, gap, 0);

    m_cancel->SetWidthAndHeight(c_weekday_button_width, static_cast<unsigned>(b), false);
    Place(m_cancel, w - static_cast<int>(c_weekday_button_width) - gap, h - b - gap);
    m_ok->SetWidthAndHeight(c_weekday_button_width, static_cast<unsigned>(b), false);
    Place(m_ok, m_cancel->GetLeft() - static_cast<int>(c_weekday_button_width) - gap, m_cancel->GetTop());

    m_time->SetWidth(c_weekday_field_width);
    Place(m_time, left + static_cast<int>(c_weekday_column_width) + gap,
          h / 2 - static_cast<int>(m_time->GetHeight()) / 2);
    const int label = static_cast<int>(m_time->GetLabelWidth());
    CRect row;
    row.Init(m_time->GetLeft() + label, m_time->GetTop() - static_cast<int>(m_time->GetHeight()) - gap,
             std::max(0, static_cast<int>(m_time->GetWidth()) - label), static_cast<int>(m_time->GetHeight()));
    ArrangeControls({m_wildcards[wcHour], m_wildcards[wcMinute], m_wildcards[wcSecond]}, row, gap, 1);
    // The cells are narrower than the labels: their font shrinks to fit.
    for (int k = 0; k < wcCount; ++k) {
        m_wildcards[k]->SetLabel(c_weekday_wildcards[k], true, false, true);
    }
    CDialog::OnResize();
}
