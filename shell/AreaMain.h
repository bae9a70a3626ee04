#pragma once

#include "gui/toolkit/Area2.h"

class CAreaBankFader;
class CAreaCleanerLantaraPro;
class CAreaClipboard;
class CAreaDisplay;
class CAreaMaster;
class CAreaMidSection;
class CAreaProgrammer;
class CProxyLantara;
class CPrxCommandLine;

// The one top-level area: the shell makes it at the window's size with the
// root of the mirror tree, sends it every input event and makes it anew
// when the screen resolution changes. It lays out the console: the display
// across the top between the master and clipboard strips, and below them the
// fader bank, the mid-section and the programmer. Typed text goes to the
// engine's command line, and undo and redo that no screen took go to the
// proxy tree. It vetoes no quit. GUI thread only.
class CAreaMain : public CArea2 {
public:
    // The top band's height in hundredths of the window's height, by size.
    static unsigned BandPercent(unsigned width, unsigned height);

    // The shell passes no parent and the window's size.
    CAreaMain(CArea2* parent, unsigned width, unsigned height, CProxyLantara* root);
    ~CAreaMain() override;

    // Called once the shell has rebuilt the area for a new resolution: the
    // display shows the engine's current window at once.
    void UpdateResolution();
    // The display's update notice; the shell does not call it.
    void CheckForUpdate();
    CProxyLantara* GetRoot() const { return m_root; }

    void OnPaint(CTexture& target) override;
    // Backspace and Return go to the command line, unhandled.
    void OnKeyDown(int key, bool& handled) override;
    // One byte of the command line's alphabet is fed and handled.
    void OnTextInput(std::string text, bool& handled) override;
    void OnResize() override;
    // 8 undo and 9 redo, handled; 2, 3 and 10 handled without action.
    void OnUserEvent(int code, bool& handled) override;

    CAreaDisplay* GetDisplay() const { return m_display; }
    CAreaProgrammer* GetProgrammer() const { return m_programmer; }
    CAreaBankFader* GetBankFader() const { return m_bank_fader; }
    CAreaMidSection* GetMidSection() const { return m_mid_section; }
    CAreaMaster* GetMaster() const { return m_master; }
    CAreaClipboard* GetClipboard() const { return m_clipboard; }
    CAreaCleanerLantaraPro* GetCleaner() const { return m_cleaner; }

private:
    // The root of the mirror tree; not owned.
    CProxyLantara* m_root;
    // Children, owned through the child list; no cleaner without a root.
    CAreaCleanerLantaraPro* m_cleaner = nullptr;
    CAreaDisplay* m_display = nullptr;
    CAreaProgrammer* m_programmer = nullptr;
    CAreaBankFader* m_bank_fader = nullptr;
    CAreaMidSection* m_mid_section = nullptr;
    CAreaMaster* m_master = nullptr;
    CAreaClipboard* m_clipboard = nullptr;
    // Not owned.
    CPrxCommandLine* m_command_line = nullptr;
};
