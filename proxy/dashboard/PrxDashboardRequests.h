#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/NotifyCode.h"

class CProxy;

// What the dashboard mirrors do alike beyond their rows: requests are copies
// of the change report with the command replaced; values are stored and told
// only when they differ; operations go out as plain items.

// Appends a copy of `request` with the command replaced.
inline void PrxDashboardAsk(CCmdMacro& requests, CCmdItem& request, TCmdCommand command) {
    request.SetCommand(command);
    requests.Add(request);
}

// Stores a different value and tells `code`.
template <class TValue> void PrxDashboardStore(CSubject& mirror, TValue& field, const TValue& value, unsigned code) {
    if (field != value) {
        field = value;
        mirror.Notify(code);
    }
}

// One plain item without undo items to the engine; nothing without a root.
void PrxDashboardSend(CProxy* root, TCmdRecepient recipient, TCmdCommand command, const CArg& argument1,
                      const CArg& argument2 = CArg(), int index = -1);
// A macro to the engine when there is a root and the macro holds items.
void PrxDashboardSendMacro(CProxy* root, const CCmdMacro& macro);
