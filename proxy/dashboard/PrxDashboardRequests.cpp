/*
 * Gives the dashboard mirrors one way out to the engine: single items are wrapped in a macro, and
 * the check for a root and a non-empty macro sits in one place, so callers need neither.
 */
#include "proxy/dashboard/PrxDashboardRequests.h"

#include "proxy/Proxy.h"

void PrxDashboardSend(CProxy* root, TCmdRecepient recipient, TCmdCommand command, const CArg& argument1,
                      const CArg& argument2, int index) {
    CCmdItem item(recipient, command);
    item.SetIndex(index);
    item.SetArgument1(argument1);
    item.SetArgument2(argument2);
    CCmdMacro macro;
    macro.Add(item);
    PrxDashboardSendMacro(root, macro);
}

void PrxDashboardSendMacro(CProxy* root, const CCmdMacro& macro) {
    if (root != nullptr && macro.GetCount() != 0) {
        root->SendToEngine(macro);
    }
}
