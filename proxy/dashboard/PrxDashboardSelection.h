#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseDashboardSelection.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the selection dashboard's six buttons (119). It
// changes only when the engine reports; presses go out as plain items
// without undo. GUI thread only.
class CPrxDashboardSelection : public CSubject,
                               public CBaseDashboardSelection,
                               public CPrxMirrored<CPrxDashboardSelection> {
public:
    explicit CPrxDashboardSelection(CProxy* root);

    // Sends, also when the mirror shows that state already.
    void SetDown(TDashSelectionButton button, bool down) override;

    // Receive (CPrxMirrored): change reports ask for what they name; replies that differ are stored
    // and told; buttons beyond 5 and other commands are ignored.
    // TakeOwn drops the items of other recipients.
    bool TakeOwn(const CCmdItem& item);
    void Send(const CCmdMacro& macro);

private:
    CProxy* m_root;
};
