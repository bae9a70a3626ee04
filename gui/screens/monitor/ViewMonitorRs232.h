#pragma once

#include "gui/screens/monitor/ViewMonitorMessages.h"

class CPrxCoreManager;

// The serial monitor: lines the network devices received on their serial
// port and texts sent to it, by device address. The lists live only in the
// device manager mirror, so clearing empties the shown sides there. GUI
// thread only.
class CViewMonitorRs232 : public CViewMonitorMessages {
public:
    CViewMonitorRs232(CArea2* parent, CProxyLantara* proxy);
    ~CViewMonitorRs232() override;

    // The shown sides' lists only.
    void FlushHistory() override;

protected:
    unsigned GetCount(bool input) const override;
    std::string GetText(bool input, unsigned column, unsigned row) const override;

private:
    CPrxCoreManager* Manager() const;
};
