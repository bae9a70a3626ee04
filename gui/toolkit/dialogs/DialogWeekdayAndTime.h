#pragma once

#include "base/WeekdayAndTime.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaCheckbox;
class CAreaEditField;

// A time of day on chosen weekdays: seven check boxes for the days, a time
// field whose parts may be "don't care", and wildcard buttons for them. The
// typed time reaches the value only on "Ok"; the boxes always show the
// value's days. GUI thread only.
class CDialogWeekdayAndTime : public CDialog {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 350;
    static constexpr CColour8 c_colour_invalid = CColour8(255, 0, 0, 255);
    static constexpr unsigned c_day_count = 7;
    enum TWildcard { wcHour, wcMinute, wcSecond, wcCount };

    // The field holds "00:00:00" (checked at the next tick), no day is on.
    explicit CDialogWeekdayAndTime(CArea2* parent);
    ~CDialogWeekdayAndTime() override;

    // Copied; the time written into the field, the boxes set.
    void Set(const CWeekdayAndTime& value);
    CWeekdayAndTime Get() const { return m_value; }

    // Checks the time text, colours the field, sets "Ok" and the boxes.
    void UpdateControls();
    // The day of the box at that index, Monday first.
    static TDayOfWeek DayOfBox(unsigned index);

    void OnButtonChange(CArea2* source);

    CAreaEditField* GetTimeField() const { return m_time; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetWildcardButton(TWildcard which) const { return m_wildcards[which]; }
    // Index 0 is Monday, 6 Sunday.
    CAreaCheckbox* GetDayBox(unsigned index) const { return index < c_day_count ? m_days[index] : nullptr; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // Checks the text when it changed since the last check.
    void OnTimer(float delta) override;
    void OnResize() override;

private:
    std::string m_last_time;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_wildcards[wcCount] = {};
    CAreaCheckbox* m_days[c_day_count] = {};
    CAreaEditField* m_time = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    CWeekdayAndTime m_value;
};
