#pragma once

#include "base/DateAndTime.h"
#include "gui/toolkit/Area2.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;

// A calendar date and a time of day, each typed as text, whose parts may be
// "don't care" ("XXXX", "XX"), as clock triggers use them. Both texts are
// checked at the next timer tick; while both are valid they reach the value
// at once. A plain rectangle, not a rounded dialog. GUI thread only.
class CDialogDateAndTime : public CArea2 {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 350;
    static constexpr CColour8 c_colour_background = CColour8(48, 48, 48, 255);
    static constexpr CColour8 c_colour_text = CColour8(255, 255, 0, 255);
    static constexpr CColour8 c_colour_invalid = CColour8(255, 0, 0, 255);
    // The wildcard buttons, in their order.
    enum TWildcard { wcYear, wcMonth, wcDay, wcHour, wcMinute, wcSecond, wcCount };

    // Both fields empty: red, "Ok" disabled; the date field has the focus.
    explicit CDialogDateAndTime(CArea2* parent);
    ~CDialogDateAndTime() override;

    // Stored, and written into the fields as "YYYY-MM-DD" and "HH:MM:SS".
    void Set(const CDateAndTime& value);
    CDateAndTime Get() const { return m_value; }
    // Both fields into the value.
    void Parse();

    // The shape of each text, and a month of at most 12 and a day of at
    // most 31 where they are given.
    static bool IsValidDate(const std::string& text);
    static bool IsValidTime(const std::string& text);
    void UpdateControls();

    void OnButtonChange(CArea2* source);

    CAreaEditField* GetDateField() const { return m_date; }
    CAreaEditField* GetTimeField() const { return m_time; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetWildcardButton(TWildcard which) const { return m_wildcards[which]; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }

    void OnKeyDown(int key, bool& handled) override;
    // Tab released moves the focus between the two fields.
    void OnKeyUp(int key, bool& handled) override;
    // Checks the texts when either changed since the last check.
    void OnTimer(float delta) override;
    void OnResize() override;

private:
    void Wildcard(TWildcard which);

    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_wildcards[wcCount] = {};
    CAreaEditField* m_date = nullptr;
    CAreaEditField* m_time = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    CDateAndTime m_value;
    std::string m_last_date;
    std::string m_last_time;
};
