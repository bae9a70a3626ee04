#pragma once

#include "gui/toolkit/Area2.h"

class CAreaBankButton;
class CAreaCommandLine;
class CAreaProgrammerButtons;
class CAreaProgrammerKeypad;
class CProxyLantara;

// The console's bottom row between the master and the programmer: the
// playback button bank above, the command line, the programmer keys and,
// when there is room, the command keypad below. It only lays them out.
// GUI thread only.
class CAreaMidSection : public CArea2 {
public:
    // The compact layout: at most this wide and this high.
    static constexpr unsigned c_compact_width = 450;
    static constexpr unsigned c_compact_height = 306;
    // The keypad: wider and higher than these.
    static constexpr unsigned c_keypad_width = 451;
    static constexpr unsigned c_keypad_height = 300;
    // The programmer block of the two wider layouts, reaching a little
    // beyond the right edge.
    static constexpr unsigned c_block_width = 162;
    static constexpr unsigned c_block_height = 204;
    static constexpr int c_block_right = 158;
    static constexpr int c_gap = 4;

    // 400 x 400 with the command line, the programmer keys and the button
    // bank; no keypad yet.
    CAreaMidSection(CArea2* parent, CProxyLantara* root);
    ~CAreaMidSection() override;

    // Keys go to the programmer keys and the command line, not here.
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // Chooses the compact layout, the one with keypad or the one without,
    // creating or deleting the keypad on the way.
    void OnResize() override;
    // Showing the area shows every child; the compact layout hides the
    // bank again.
    void OnVisible() override;

    CAreaCommandLine* GetCommandLine() const { return m_command_line; }
    CAreaProgrammerButtons* GetProgrammerButtons() const { return m_programmer_buttons; }
    CAreaBankButton* GetBankButton() const { return m_bank_button; }
    // Null outside the layout with keypad.
    CAreaProgrammerKeypad* GetKeypad() const { return m_keypad; }
    bool IsCompact() const;

private:
    void LayOutCompact();
    void LayOutWide(bool keypad);

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CAreaCommandLine* m_command_line;
    CAreaProgrammerButtons* m_programmer_buttons;
    CAreaBankButton* m_bank_button;
    CAreaProgrammerKeypad* m_keypad = nullptr;
};
