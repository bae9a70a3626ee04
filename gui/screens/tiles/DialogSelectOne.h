#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;

// The dialogs that pick one entry of a list: a caption bar, the list under
// it and "Ok" beside "Cancel" at the foot. "Ok" (mrOk) is enabled and ends the
// dialog only while an entry is picked; a double click is "Ok"; "Cancel" 2.
// Return and Escape press them. What the entries are is each dialog's own.
// GUI thread only.
class CDialogSelectOne : public CDialog {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 500;

    ~CDialogSelectOne() override;

    // Enables "Ok" as an entry is picked or not.
    void UpdateControls();

    CAreaGrid* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    static void WrapperChange(void* self, CArea2* sender);
    static void WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

protected:
    // `caption` heads the dialog, `column` the list. The list starts empty:
    // the dialog sets its rows and then calls UpdateControls.
    CDialogSelectOne(CArea2* owner, const char* class_name, const char* caption, const char* column);

    // The row of the picked entry, -1 for none.
    int GetPickedRow() const;
    // Whether the picked row is an entry.
    virtual bool IsPicked() const = 0;
    // The text of the entry in `row`; false for a row without one.
    virtual bool GetRowText(unsigned row, std::string& text) const = 0;

    CAreaGrid* m_grid = nullptr;

private:
    void OnChange(CArea2* sender);

    const char* m_column;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
};
