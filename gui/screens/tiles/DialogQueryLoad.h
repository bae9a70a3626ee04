#pragma once

#include "gui/screens/tiles/DialogQuery.h"
#include "gui/screens/tiles/DialogQueryCues.h"

class CAreaButtonSoft;

// The load question of a dashboard grid: which cue of the first selected
// playback's cuelist goes into the programmer. "Ok" sends the selected row
// and is enabled while that row is a cue (or before any playback was
// shown); a double click on a cue sends it at once. The buttons answer on
// press. GUI thread only.
class CDialogQueryLoad : public CDialogQueryCues {
public:
    // The kind is accepted for the owners' sake: the question is the same
    // for every grid.
    CDialogQueryLoad(CArea2* parent, CProxyLantara* root, CPrxDashboardGrid* grid, TQueryObject kind);
    ~CDialogQueryLoad() override;

    TQueryObject GetKind() const { return m_kind; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    void OnChange(CArea2* sender);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnResize() override;

protected:
    std::vector<SQueryKey> Keys() const override;
    void OnRowsChanged() override;

private:
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    TQueryObject m_kind;
};
