#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;

// The playback dialogs that pick one row of a list: the caption bar at the
// left, the one-column list, and Ok over Cancel at the right. OK ends with
// 1, Cancel with 2; return and escape press them. What a row shows and what
// a click on it chooses is each dialog's own. GUI thread only.
class CDialogPlaybackList : public CDialog {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 300;

    ~CDialogPlaybackList() override;

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaGrid* GetList() const { return m_list; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    static void WrapperSelect(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperButton(void* self, CArea2* sender);

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

protected:
    // Builds the caption bar, both buttons and a list of `rows` rows.
    CDialogPlaybackList(CArea2* parent, const char* class_name, const std::string& caption, unsigned rows);

    // The text of `row` and whether it is the chosen one; false for a row
    // that shows nothing, whose colour then stays the list's own.
    virtual bool GetRow(unsigned row, std::string& text, bool& highlighted) const = 0;
    // A click on `row`.
    virtual void Choose(unsigned row) = 0;

    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaGrid* m_list = nullptr;
};
