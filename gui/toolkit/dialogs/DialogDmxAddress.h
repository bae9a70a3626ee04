#pragma once

#include "base/DmxAddress.h"
#include "gui/toolkit/Area2.h"

#include <cstdint>
#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaDip;
class CAreaLabel;
class CAreaUpDownSingle;
class CAreaUpDownTriple;

// Asks for a DMX start address (1 .. 512) on a three-digit counter, a row
// of DIP switches and typed digits (three to an address), with an optional
// universe counter (1 .. the number of universes). Picture, counters and
// stored value agree after every change. "Ok" 1, "Cancel" 2. A plain
// rectangle. GUI thread only.
class CDialogDmxAddress : public CArea2 {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 250;
    static constexpr uint16_t c_max_address = 512;

    // Without the universe the index passes from SetValue to GetValue.
    CDialogDmxAddress(CArea2* parent, bool withUniverse);
    ~CDialogDmxAddress() override;

    // Nothing when equal; otherwise stored as given (the counters show it
    // clamped) and shown.
    void SetValue(const CDmxAddress& value);
    CDmxAddress GetValue() const;
    // The picture and the counters show the stored value.
    void UpdateControls();
    // 0 becomes 1, above 512 becomes 512.
    static uint16_t ClampAddress(long long address);

    void OnChange(CArea2* source);

    CAreaDip* GetDip() const { return m_dip; }
    CAreaLabel* GetDipLabel() const { return m_dip_label; }
    CAreaUpDownSingle* GetUniverseCounter() const { return m_universe_counter; }
    CAreaUpDownTriple* GetAddressCounter() const { return m_address_counter; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    unsigned GetDigitsTyped() const { return m_digits; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // A digit's text is taken with its key, so that it never reaches the
    // command line behind the dialog.
    void OnTextInput(std::string text, bool& handled) override;
    void OnResize() override;

private:
    CAreaUpDownSingle* m_universe_counter = nullptr;
    CAreaUpDownTriple* m_address_counter = nullptr;
    CAreaLabel* m_dip_label = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaDip* m_dip = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    // Digits typed into the current address: 0, 1 or 2.
    unsigned m_digits = 0;
    uint8_t m_universe = 0;
    uint16_t m_address = 1;
};
