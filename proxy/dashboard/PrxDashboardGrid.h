#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseDashboardGrid.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CProxyCue;

// The GUI-side mirror of one button grid of the dashboards: fixtures (120),
// groups (117) or palettes (118), told apart by the recipient fixed at
// construction. It changes only when the engine reports or pushes a value;
// presses, page changes and answers go out as plain items without undo.
// GUI thread only.
class CPrxDashboardGrid : public CSubject, public CBaseDashboardGrid, public CPrxMirrored<CPrxDashboardGrid> {
public:
    CPrxDashboardGrid(CProxyCue* root, TCmdRecepient recipient);

    TCmdRecepient GetRecipient() const { return m_recipient; }

    // Sends the press or release, also when the mirror shows that state.
    void SetDown(TDashGridButton button, bool down) override;
    // Sends only when the page differs from the mirrored one.
    void SetPage(unsigned page);
    // The answers to the record and load questions; always sent.
    void ReplyQueryRecord(TQueryReply reply, int index);
    void ReplyQueryLoad(TQueryReply reply, int index);

    // Receive (CPrxMirrored): change reports ask for what they name; replies and pushed values that
    // differ are stored and told; buttons beyond 71, other recipients and
    // other commands are ignored.
    // TakeOwn drops the items of other recipients.
    bool TakeOwn(const CCmdItem& item);
    void Send(const CCmdMacro& macro);

private:
    CProxyCue* m_root;
    TCmdRecepient m_recipient;
};
