#pragma once

// What the cue family's mirrors (manager, cuelist, cue, target, stream,
// change) do alike: reading change reports, count and digest replies,
// asking for values and sending a set with its undo. GUI thread only.

#include "app/CmdMacro.h"
#include "app/MirrorTable.h"
#include "app/Subject.h"

// The code of a change report; a report without an argument reads as 0.
inline unsigned PrxCueCode(const CCmdItem& item) {
    const CArg& argument = item.GetArgument1();
    return argument.GetType() == arUnknown ? 0u : argument.GetUnsigned();
}

// The count of a count reply; a negative or missing count reads as 0.
inline unsigned PrxCueCount(const CCmdItem& item) {
    const CArg& argument = item.GetArgument1();
    if (argument.GetType() == arUnsigned) {
        return argument.GetUnsigned();
    }
    const float value = static_cast<float>(argument);
    return value > 0.0f ? static_cast<unsigned>(value) : 0u;
}

// A digest reply of another type cannot match, so it counts as different.
inline bool PrxCueDigestDiffers(const CCmdItem& item, CSubject& mirror) {
    const CArg& argument = item.GetArgument1();
    return argument.GetType() != arDigest || static_cast<CDigest>(argument) != mirror.GetDigest();
}

// A request: the received item with its arguments cleared and the command
// replaced.
inline void PrxCueAsk(const CCmdItem& item, TCmdCommand command, CCmdMacro& requests) {
    CCmdItem request(item);
    request.ClearArguments();
    request.SetCommand(command);
    requests.Add(request);
}

// The local change report with code 0 that a differing digest turns into.
inline CCmdItem PrxCueReportAll(const CCmdItem& item) {
    CCmdItem report(item);
    report.ClearArguments();
    report.SetCommand(TCmdCommand::Notify);
    report.SetArgument1(CArg(0u));
    return report;
}

// The cue family's answer to a change report from a mirror's rows: codes 4
// and 6 ask nothing, a report without a code asks as code 0 does, any
// other as the table says. False for an item that is no report.
template <class TState>
bool PrxCueAskRows(const CMirrorTable<TState>& table, const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetCommand() != TCmdCommand::Notify) {
        return false;
    }
    const unsigned code = PrxCueCode(item);
    if (code != ncModified && code != ncRelease) {
        table.AddRequests(code, item, requests);
    }
    return true;
}

// The cue family's reports and digests for a mirror of rows (TMirror has
// MirrorTable() and is a subject): a report asks as PrxCueAskRows does, a
// digest reply that differs asks as code 0 does. False for any other item.
template <class TMirror> bool PrxCueTakeReport(TMirror& mirror, const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetCommand() != TCmdCommand::ccDigest) {
        return PrxCueAskRows(TMirror::MirrorTable(), item, requests);
    }
    if (PrxCueDigestDiffers(item, mirror)) {
        PrxCueAskRows(TMirror::MirrorTable(), PrxCueReportAll(item), requests);
    }
    return true;
}

// A stored value replaced only when it differs; true when it did.
template <class TValue> bool PrxCueStore(TValue& field, const TValue& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

// One macro of `item` carrying `value`, undone by the same item carrying
// `current`.
inline CCmdMacro PrxCueSetMacro(CCmdItem item, const CArg& value, const CArg& current) {
    CCmdMacro macro;
    item.SetArgument1(value);
    macro.Add(item);
    item.SetArgument1(current);
    macro.AddUndo(item);
    return macro;
}

// The item a mirror addresses to itself: its recipient and index path.
template <class TMirror> CCmdItem PrxCueItem(const TMirror& mirror, TCmdCommand command) {
    CCmdItem item(TMirror::c_recipient, command);
    mirror.InitializeCommand(item);
    return item;
}
