#pragma once

#include "base/Attribute.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;

// "SELECT ATTRIBUTE": one attribute picked from a list, by default every
// attribute 0 to 59, each row with its glyph. A click chooses the row (60
// below the last one), "Ok" (mrOk) is enabled while one is chosen, a double
// click ends with 1 whatever is chosen, "Cancel" with 2; Return and Escape
// press them. GUI thread only.
class CDialogSelectAttribute : public CDialog {
public:
    static constexpr unsigned c_width = 500;
    static constexpr unsigned c_height = 300;

    explicit CDialogSelectAttribute(CArea2* owner);
    CDialogSelectAttribute(CArea2* owner, const std::vector<TAttribute>& attributes);
    ~CDialogSelectAttribute() override;

    // The attributes offered, in that order; the chosen one stays chosen.
    void SetList(const std::vector<TAttribute>& attributes);
    const std::vector<TAttribute>& GetList() const { return m_list; }
    // The chosen attribute, 60 (atParked) when none; openers read it only
    // on 1.
    TAttribute GetAttribute() const { return m_attribute; }
    // Rows from the list, "Ok" from the choice.
    void UpdateControls();

    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;
    void OnClick(CArea2* grid, unsigned column, unsigned row);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnChange(CArea2* sender);

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

    CAreaGrid* GetGrid() const { return m_grid; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

private:
    std::vector<TAttribute> m_list;
    TAttribute m_attribute = atParked;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaGrid* m_grid = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
};
