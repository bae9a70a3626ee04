#pragma once

#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CProxyLantara;
class CPrxFixtureManager;
class CPrxFixtureSub;
class CPrxSelectionFixture;
template <typename T> class CAreaGridSmart;

// "SELECT FIXTURES": a grid of the patched fixtures and their parts whose
// presses edit the GUI fixture selection itself (click sets, Shift spans,
// Ctrl toggles, a drag sets the rows passed). "Ok" ends with 1, "Cancel"
// with 2; what stays selected is the pick. GUI thread only.
class CDialogSelectFixture : public CDialog {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 400;

    CDialogSelectFixture(CArea2* parent, CProxyLantara* root);
    ~CDialogSelectFixture() override;

    // The first selected fixture or part, or null.
    CPrxFixtureSub* GetFixtureSub() const;

    CAreaGridSmart<CPrxFixtureSub>* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }

    static void WrapperButton(void* self, CArea2* sender);
    static int WrapperGetCount(void* self, CArea2* grid);
    static CPrxFixtureSub* WrapperGetItem(void* self, CArea2* grid, unsigned row);
    static void WrapperDoSelection(void* self, CArea2* grid, TSelectionAction action);
    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    CAreaButtonSoft* ButtonOfKey(int key) const;

    // Not owned; the root proxy outlives the dialog.
    CPrxFixtureManager* m_fixtures;
    CPrxSelectionFixture* m_selection;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaGridSmart<CPrxFixtureSub>* m_grid = nullptr;
};
