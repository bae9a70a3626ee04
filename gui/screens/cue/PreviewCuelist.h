#pragma once

#include "gui/toolkit/AreaGrid.h"

#include <string>
#include <vector>

class CProxyLantara;
class CPrxCuelist;

// A grid previewing the cues of one cuelist (number and label), following
// the cuelist's notifications and letting go of it at its release. GUI
// thread only.
class CPreviewCuelist : public CAreaGrid {
public:
    CPreviewCuelist(CArea2* parent, CProxyLantara* root);
    ~CPreviewCuelist() override;

    // Null shows none; the old cuelist is no longer observed.
    void SetCuelist(CPrxCuelist* cuelist);
    CPrxCuelist* GetCuelist() const { return m_cuelist; }

    void UpdateObserver(CSubject* subject, unsigned code) override;

    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);
    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);

private:
    void UpdateRows();

    // Not owned; nothing reads it yet.
    [[maybe_unused]] CProxyLantara* m_root;
    CPrxCuelist* m_cuelist = nullptr;
};
