#pragma once

#include "gui/toolkit/AreaGroup.h"

#include <vector>

class CGroupMonitorUniverseItem;
class CProxyLantara;
class CPrxOptions;
class CPrxUniverseManager;

// The output monitor's list of every possible universe (70, in two columns
// of 35): a press on another item selects it, re-marks the items, then
// tells the owner. Observes the universe manager and the options only while
// shown. GUI thread only.
class CGroupMonitorUniverses : public CAreaGroup {
public:
    static constexpr unsigned c_columns = 2;

    CGroupMonitorUniverses(CArea2* parent, CProxyLantara* proxy);
    ~CGroupMonitorUniverses() override;

    unsigned GetSelected() const { return m_selected; }
    // A different index (beyond the list ignored) is stored, marked and told.
    void SetSelected(unsigned index);
    void SetOnChange(void* user, TCallback callback) {
        m_change_user = user;
        m_change = callback;
    }
    // Two columns of `rows` rows in the client rectangle, numbered left to
    // right, then down; sizes floored at 0. The Art-Net lists share it.
    static void PlaceItems(const std::vector<CGroupMonitorUniverseItem*>& items, const CRect& client, unsigned rows);

    CGroupMonitorUniverseItem* GetItem(unsigned index) const { return m_items.at(index); }
    unsigned GetCount() const { return static_cast<unsigned>(m_items.size()); }

    // Any report of the universe manager re-marks; of the options relabels.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Not marked handled, so the group's own press handling stays as it is.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;

private:
    void MarkItems();

    CPrxOptions* m_options;
    CPrxUniverseManager* m_manager;
    // Children, owned through the area tree.
    std::vector<CGroupMonitorUniverseItem*> m_items;
    void* m_change_user = nullptr;
    TCallback m_change = nullptr;
    unsigned m_selected = 0;
};
