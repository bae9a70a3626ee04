#pragma once

#include "gui/toolkit/AreaBezel.h"

class CAreaLabel;
class CProxyLantara;
class CPrxCommandLine;

// The display of the lighting command line in the mid-section: a bezel with
// as many one-line rows as fit, the newest line at the bottom. It only
// shows; typing reaches the command line through the root area and the
// keypad. GUI thread only.
class CAreaCommandLine : public CAreaBezel {
public:
    static constexpr int c_first_row_top = 10;
    static constexpr unsigned c_row_height = 20;
    static constexpr int c_row_gap = 1;
    // Between the area's edge and its client rectangle.
    static constexpr int c_client_inset = 3;

    // 200 x 200 without a saved background.
    CAreaCommandLine(CArea2* parent, CProxyLantara* root);
    ~CAreaCommandLine() override;

    // Any notice: with n rows, row j shows history line n - 1 - j, left
    // aligned and untranslated; rows beyond the history are empty.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // The frame for the size, then the rows built anew with the mirror's
    // lines.
    void OnResize() override;
    CRect GetClientRect() const override;

    unsigned GetCountRow() const { return GetCountArea(); }
    // Null beyond the rows.
    CAreaLabel* GetRow(unsigned index) const;

private:
    void ShowLines();

    // Not owned; the root proxy outlives the console.
    CPrxCommandLine* m_command_line;
};
