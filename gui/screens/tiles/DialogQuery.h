#pragma once

#include "engine/dashboard/BaseDashboardGrid.h"
#include "gui/screens/tiles/DialogQueryCues.h"

#include <cstdint>

class CAreaButtonSoft;

// What a grid question is about: the console's fixture grid asks with 0,
// the group and palette grids with 1 and 2.
enum TQueryObject : uint32_t {
    qoFixture = 0,
    qoGroup = 1,
    qoPalette = 2,
};

// The record-method question of a dashboard grid: how to record into a
// target that already has content. The fixture grid's offers "Append" over
// the cues of the first selected playback, with "Insert", "Replace",
// "Merge" and "Cancel" beside them; the group and palette grids' offer
// "Replace", "Merge" and "Cancel" alone. A button sends its answer to the
// grid, again on every press. GUI thread only.
class CDialogQuery : public CDialogQueryCues {
public:
    CDialogQuery(CArea2* parent, CProxyLantara* root, CPrxDashboardGrid* grid, TQueryObject kind);
    ~CDialogQuery() override;

    TQueryObject GetKind() const { return m_kind; }
    // Null when the question does not offer it.
    CAreaButtonSoft* GetInsertButton() const { return m_insert; }
    CAreaButtonSoft* GetAppendButton() const { return m_append; }
    CAreaButtonSoft* GetReplaceButton() const { return m_replace; }
    CAreaButtonSoft* GetMergeButton() const { return m_merge; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    // The button Enter presses, marked white; null above the palette grid.
    CAreaButtonSoft* GetDefaultButton() const { return m_default; }

    void OnChange(CArea2* sender);
    void OnResize() override;

protected:
    std::vector<SQueryKey> Keys() const override;

private:
    CAreaButtonSoft* m_insert = nullptr;
    CAreaButtonSoft* m_replace = nullptr;
    CAreaButtonSoft* m_merge = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_append = nullptr;
    CAreaButtonSoft* m_default = nullptr;
    TQueryObject m_kind;
};
