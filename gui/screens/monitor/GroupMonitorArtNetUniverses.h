#pragma once

#include "gui/toolkit/AreaGroup.h"

#include <vector>

class CGroupMonitorUniverseItem;
class CProxyLantara;
class CPrxArtNetManager;

// One of the Art-Net monitor's two lists of 16 (the universe or the
// sub-net of the monitored sub-uni), in two columns of 8: a press on
// another item selects it, tells the owner, then re-marks the items.
// Starts at 0 whatever the manager mirror held. GUI thread only.
class CGroupMonitorArtNetUniverses : public CAreaGroup {
public:
    static constexpr unsigned c_items = 16;
    static constexpr unsigned c_rows = 8;

    // Captioned "Universes"; item 0 selected.
    CGroupMonitorArtNetUniverses(CArea2* parent, CProxyLantara* proxy);
    ~CGroupMonitorArtNetUniverses() override;

    unsigned GetSelected() const { return m_selected; }
    // A different index below 16 is stored, told, then marked.
    void SetSelected(unsigned index);
    void SetOnChange(void* user, TCallback callback) {
        m_change_user = user;
        m_change = callback;
    }
    CGroupMonitorUniverseItem* GetItem(unsigned index) const { return m_items.at(index); }

    // Not marked handled.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnResize() override;

private:
    void MarkItems();

    // Held, not used.
    CPrxArtNetManager* m_manager;
    // Children, owned through the area tree.
    std::vector<CGroupMonitorUniverseItem*> m_items;
    void* m_change_user = nullptr;
    TCallback m_change = nullptr;
    unsigned m_selected = 0;
};
