#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/MirrorAsks.h"

// How a personality mirror takes the engine's items through its rows and
// asks. A change report asks what its code asks for; the release report
// (6) is told to the mirror's observers instead when TMirror::c_tells_release;
// a digest that differs from the mirror's own asks for the full refresh; a
// reply to a row or an ask is stored, each changed row reported through
// TMirror::RowChanged(code), which makes the digest stale and tells. GUI
// thread only.
class CPrxPersRows {
public:
    // True when `item` was one of those; its requests are added to
    // `requests`. A report whose code is no number, or names no row or ask,
    // is counted.
    template <class TMirror, class TState>
    static bool Take(TMirror& mirror, const CMirrorTable<TState>& table, const CMirrorAsks<TState>& asks,
                     const CCmdItem& item, SMirrorCounters& counters, CCmdMacro& requests) {
        const CArg& value = item.GetArgument1();
        switch (item.GetCommand()) {
        case TCmdCommand::Notify:
            if (value.GetType() != arUnsigned) {
                ++counters.wrong_kind;
                return true;
            }
            if (TMirror::c_tells_release && value.GetUnsigned() == ncRelease) {
                mirror.Notify(ncRelease);
            } else if (!asks.AddRequestsOrRows(table, mirror, value.GetUnsigned(), item, requests) &&
                       !asks.Names(value.GetUnsigned())) {
                ++counters.unknown;
            }
            return true;
        case TCmdCommand::ccDigest:
            if (static_cast<CDigest>(value) != mirror.GetDigest()) {
                asks.AddRequestsOrRows(table, mirror, ncAll, item, requests);
            }
            return true;
        default:
            return asks.TakeOrRow(table, mirror, item, counters, [&mirror](unsigned code) { mirror.RowChanged(code); });
        }
    }
};
