#pragma once

#include "gui/toolkit/Area2.h"

#include <vector>

class CAreaButtonSoft;
class CProxyLantara;
class CViewMonitorItem;

// A monitor page: a column of nine buttons at the right edge (up to four
// choose the monitor; "Inputs", "Outputs" and "Clear" act on it) and the one
// monitor that exists left of it. Concrete pages label and enable the
// buttons they use and build their monitor in CreateMonitor. GUI thread
// only.
class CViewMonitor : public CArea2 {
public:
    static constexpr unsigned c_monitor_max = 4;
    static constexpr unsigned c_index_inputs = 5;
    static constexpr unsigned c_index_outputs = 6;
    static constexpr unsigned c_index_clear = 8;
    static constexpr unsigned c_index_max = 9;
    static constexpr unsigned c_no_monitor = 255;
    static constexpr int c_key_clear = 0x4000003E;

    // Nine disabled buttons, "Inputs" and "Outputs" on; no monitor.
    CViewMonitor(CArea2* parent, CProxyLantara* proxy);
    ~CViewMonitor() override;

    CProxyLantara* GetProxy() const { return m_proxy; }
    CAreaButtonSoft* GetButton(unsigned index) const { return m_buttons.at(index); }
    CViewMonitorItem* GetMonitor() const { return m_monitor; }
    unsigned GetActiveMonitor() const { return m_active; }
    // 40, 60 or 100 px wide by the page's width, full height, at the right.
    CRect GetButtonRect() const;

    // F5 clears the shown monitor's history; unhandled without a monitor.
    void OnKeyDown(int key, bool& handled) override;
    void OnResize() override;
    // Shown, exactly the enabled buttons are visible; hidden, none.
    void OnVisible() override;

    // Nothing here.
    virtual void UpdateControls();
    // 4 or more counts as 0; the active index again does nothing.
    virtual void SetActiveMonitor(unsigned index);
    // Builds the monitor of the active index; nothing here.
    virtual void CreateMonitor();

    void OnChange(CArea2* button);
    static void WrapperChange(void* user, CArea2* button);

protected:
    // Takes the monitor in place of the current one (deleted), with the
    // sides that "Inputs" and "Outputs" ask for.
    void SetMonitor(CViewMonitorItem* monitor);

    CProxyLantara* m_proxy;
    // Children, owned through the area tree.
    std::vector<CAreaButtonSoft*> m_buttons;
    unsigned m_active = c_no_monitor;
    CViewMonitorItem* m_monitor = nullptr;

private:
    // One side was switched: the other goes on when both would be off.
    void ToggleSide(unsigned index, unsigned other);
};
