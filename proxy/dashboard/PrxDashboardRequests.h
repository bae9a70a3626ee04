#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/NotifyCode.h"

#include <bitset>
#include <cmath>

class CProxy;

// What every dashboard mirror does alike: requests are copies of the change
// report with the command replaced, and argument 1 set where a button or
// level is named (the engine reads it nowhere else, so it keeps its old value
// otherwise); replies are stored and told only when they differ.

// Appends a copy of `request` with the command replaced.
inline void PrxDashboardAsk(CCmdMacro& requests, CCmdItem& request, TCmdCommand command) {
    request.SetCommand(command);
    requests.Add(request);
}

// The same, with argument 1 set to a button or level number.
inline void PrxDashboardAskFor(CCmdMacro& requests, CCmdItem& request, TCmdCommand command, unsigned number) {
    request.SetArgument1(CArg(number));
    PrxDashboardAsk(requests, request, command);
}

// The button or level number a reply names in argument 1, or `limit` when it
// is not an unsigned number below `limit`.
inline unsigned PrxDashboardNumber(const CCmdItem& reply, unsigned limit) {
    if (reply.GetArgument1().GetType() != arUnsigned) {
        return limit;
    }
    const unsigned number = reply.GetArgument1().GetUnsigned();
    return number < limit ? number : limit;
}

// A bit reply (button in argument 1, flag in argument 2) into one bit of
// `bits`, told as base + button; buttons out of range are ignored.
template <size_t N>
void PrxDashboardStoreBit(CSubject& mirror, std::bitset<N>& bits, const CCmdItem& reply, unsigned base) {
    const unsigned button = PrxDashboardNumber(reply, N);
    if (button >= N) {
        return;
    }
    const bool flag = static_cast<bool>(reply.GetArgument2());
    if (bits[button] != flag) {
        bits[button] = flag;
        mirror.Notify(base + button);
    }
}

// A level differs also when either side is not a number, so a NaN reply is
// always stored and told.
inline void PrxDashboardStoreLevel(CSubject& mirror, float& level, float value, unsigned code) {
    if (!(level == value)) {
        level = value;
        mirror.Notify(code);
    }
}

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
