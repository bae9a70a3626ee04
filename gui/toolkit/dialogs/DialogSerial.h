#pragma once

#include "gui/toolkit/Area2.h"

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaUpDownDual;
class CAreaUpDownSingle;
class CAreaUpDownTriple;

// Asks for a device serial number: year (2011 .. 2030), week (0 .. 52) and
// number (1 .. 300) on three counters, read as one value, year * 100000 +
// week * 1000 + number. Up, Down and typed digits (three to a number) act
// on the number. "Ok" 1, "Cancel" 2. A plain rectangle. GUI thread only.
class CDialogSerial : public CArea2 {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 300;

    // 1200 x 600 on a high-density display.
    explicit CDialogSerial(CArea2* parent);
    ~CDialogSerial() override;

    // Each part the counter's value, never below its minimum.
    unsigned Get() const;
    // Split into the counters, each limiting its part to its maximum.
    void Set(unsigned serial);

    // "Ok" 1, "Cancel" 2.
    void OnButtonChange(CArea2* source);

    CAreaUpDownSingle* GetYearCounter() const { return m_year; }
    CAreaUpDownDual* GetWeekCounter() const { return m_week; }
    CAreaUpDownTriple* GetNumberCounter() const { return m_number; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    CAreaUpDownSingle* m_year = nullptr;
    CAreaUpDownDual* m_week = nullptr;
    CAreaUpDownTriple* m_number = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    // Digits typed into the current number: 0, 1 or 2.
    unsigned m_digits = 0;
};
