#pragma once

#include "base/Connection.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;
class CProxyLantara;
class CPrxCoreManager;

// The device-output picker in its least form: one row per DMX output of
// every device the device mirrors list ("ip:A"), as they stand when it
// opens. Its choice is the connections of the selected rows in order, or
// the double-clicked row's alone, which also closes it with 1. "Ok" 1,
// "Cancel" 2. GUI thread only.
class CDialogConnection : public CDialog {
public:
    static constexpr unsigned c_width = 500;
    static constexpr unsigned c_height = 400;

    CDialogConnection(CArea2* parent, CProxyLantara* root);
    ~CDialogConnection() override;

    // Selects the row of that connection; none when it is not listed.
    void Set(const CConnection& connection);
    unsigned GetCount() const;
    // The empty connection out of range.
    CConnection GetItem(unsigned index) const;
    // The listed outputs, in device order.
    const std::vector<CConnection>& GetOutputs() const { return m_outputs; }

    void OnChange(CArea2* sender);
    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaGrid* GetGrid() const { return m_grid; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    // The rows the choice is made of.
    std::vector<unsigned> ChosenRows() const;

    CPrxCoreManager* m_cores;
    std::vector<CConnection> m_outputs;
    // The double-clicked row; -1 while the selection is the choice.
    int m_double_clicked = -1;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaGrid* m_grid = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
};
