#pragma once

#include "gui/screens/monitor/ViewMonitorItem.h"

#include <string>

class CSubject;

// What the message monitors (MIDI, OSC, UDP, RS-232) share: a manager
// mirror that keeps both lists newest first, followed only while the
// monitor is shown; one column table per monitor; rows read from the mirror
// at every paint, no copy kept. GUI thread only.
class CViewMonitorMessages : public CViewMonitorItem {
public:
    // A fixed width in pixels, or one of the two kinds of rest.
    static constexpr int c_rest_left = -1;  // CAreaGrid::GetColumnWidthLeft of the column
    static constexpr int c_rest_width = -2; // the grid's width minus the fixed columns

    struct SColumn {
        const char* caption_in;
        // Null: the input side's caption on both sides.
        const char* caption_out;
        bool translated;
        int width;
    };
    struct SLayout {
        const SColumn* columns;
        unsigned count;
        const char* bar_in;
        const char* bar_out;
    };

    // Observes nothing until shown; the page shows the sides.
    CViewMonitorMessages(CArea2* parent, CProxyLantara* proxy, CSubject* manager, const SLayout& layout);
    ~CViewMonitorMessages() override;

    CSubject* GetManager() const { return m_manager; }
    // The grid of the side, the monitor's own ones included; null hidden.
    virtual CAreaGrid* GetSideGrid(bool input) const;

    // Shown, follows the manager and catches up; hidden, lets it go.
    void OnVisible() override;
    // The manager's 0 recounts; 273 and 274 repaint and recount their
    // side only, when it is shown; its release drops it.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnResize() override;

    void OnAddInputArea() override;
    void OnAddOutputArea() override;
    void UpdateControls() override;
    void OnGetCaption(CArea2* grid, unsigned column, std::string& text) override;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   std::vector<COrvelImage>& images) override;

protected:
    // Entries of the side's list; 0 without a manager.
    virtual unsigned GetCount(bool input) const = 0;
    // The text of the column for entry `row`; empty beyond the list.
    virtual std::string GetText(bool input, unsigned column, unsigned row) const = 0;
    // The layout of the sides before the column widths; the base's here.
    virtual void LayOutSides();
    // Columns, custom widths and the bar's caption of a new side.
    void SetUpSide(CAreaGrid* grid, CAreaCaptionBar* bar, bool input);
    // The table's widths on an existing grid; negative rests are 0.
    void SetWidths(CAreaGrid* grid) const;
    // The count, and a repaint whatever it was.
    static void SetRows(CAreaGrid* grid, unsigned count);

    // Not owned; null once released.
    CSubject* m_manager;
    const SLayout& m_layout;
};
