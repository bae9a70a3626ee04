#pragma once

#include "gui/screens/monitor/ViewMonitorMessages.h"

class CPrxUdpManager;

// The UDP text monitor: the messages the UDP text server received and
// sent, with the peer's address and port. Clearing asks the engine, which
// empties both lists. GUI thread only.
class CViewMonitorUdp : public CViewMonitorMessages {
public:
    CViewMonitorUdp(CArea2* parent, CProxyLantara* proxy);
    ~CViewMonitorUdp() override;

    // Both lists, the hidden side's too, once the engine reports.
    void FlushHistory() override;

protected:
    unsigned GetCount(bool input) const override;
    std::string GetText(bool input, unsigned column, unsigned row) const override;

private:
    CPrxUdpManager* Manager() const;
};
