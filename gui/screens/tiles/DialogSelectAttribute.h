#pragma once

#include "base/Attribute.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;

// "Select Attribute": one attribute picked from a list, by default every
// attribute 0 to 59. "Ok" (1) is enabled only while one is picked; "Cancel"
// 2. Return and Escape press them. GUI thread only.
class CDialogSelectAttribute : public CDialog {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 500;

    explicit CDialogSelectAttribute(CArea2* owner);
    ~CDialogSelectAttribute() override;

    // The attributes offered, in that order; the pick is dropped.
    void SetList(const std::vector<TAttribute>& attributes);
    const std::vector<TAttribute>& GetList() const { return m_list; }
    // The picked attribute, 60 (atParked) when none.
    TAttribute GetAttribute() const;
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

private:
    void OnChange(CArea2* sender);

    std::vector<TAttribute> m_list;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaGrid* m_grid = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
};
