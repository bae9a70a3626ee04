#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/MirrorTable.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

// What a mirror of a table of rows needs of its own: Receive, from the rows
// of TDerived::MirrorTable() (a change report asks, a reply is stored and
// told), and the counters of what it could not use. A mirror with items of
// its own (a list, a count, a value that is no field) declares
//     bool TakeOwn(const CCmdItem& item);
// which sees every item first and returns true for the ones it took.
// TDerived derives from the table's state and has Send(const CCmdMacro&)
// and Notify(unsigned). GUI thread only.
template <class TDerived> class CPrxMirrored {
public:
    void Receive(const CCmdItem& item) {
        TDerived& mirror = static_cast<TDerived&>(*this);
        if (!mirror.TakeOwn(item)) {
            TDerived::MirrorTable().Receive(mirror, item, m_counters);
        }
    }

    const SMirrorCounters& GetCounters() const { return m_counters; }

    // Hidden by a mirror's own.
    bool TakeOwn(const CCmdItem& /*item*/) { return false; }

protected:
    SMirrorCounters m_counters;
};

// As CPrxMirrored, for a mirror whose requests travel with its neighbours'
// (the cue family gathers what a drain asks into one macro): the second
// Receive adds what a report asks to `requests`, the first sends them
// through TDerived::Send when there are any. A mirror with items of its own
// declares
//     bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);
// which sees every item first. GUI thread only.
template <class TDerived> class CPrxMirroredGathered {
public:
    void Receive(const CCmdItem& item) {
        CCmdMacro requests;
        Receive(item, requests);
        if (requests.GetCount() != 0) {
            static_cast<TDerived&>(*this).Send(requests);
        }
    }
    void Receive(const CCmdItem& item, CCmdMacro& requests) {
        TDerived& mirror = static_cast<TDerived&>(*this);
        if (!mirror.TakeOwn(item, requests)) {
            TDerived::MirrorTable().Receive(mirror, item, m_counters, requests);
        }
    }

    const SMirrorCounters& GetCounters() const { return m_counters; }

    // Hidden by a mirror's own.
    bool TakeOwn(const CCmdItem& /*item*/, CCmdMacro& /*requests*/) { return false; }

protected:
    SMirrorCounters m_counters;
};

// For a mirror that keeps nothing of its kinds yet: every item that reaches
// it is counted as one no row knows. GUI thread only.
class CPrxKeepsNothing {
public:
    void Receive(const CCmdItem& /*item*/) { ++m_counters.unknown; }

    const SMirrorCounters& GetCounters() const { return m_counters; }

private:
    SMirrorCounters m_counters;
};

// A reply a mirror takes with code of its own rather than through a row's
// store: a count that brings a list in step and asks its members, a digest
// check. `take` sees only a reply whose first argument is of `kind`, and
// adds what it asks to `requests`.
template <class TMirror> struct SPrxOwnReply {
    TCmdCommand get;
    TArgumentType kind;
    void (*take)(TMirror& mirror, const CCmdItem& reply, CCmdMacro& requests);
};

// Hands `item` to the row of its command among `replies` and sends what
// that asks through TMirror::Send; a reply of another kind is counted and
// dropped. False when no row is the item's. GUI thread only.
template <class TMirror, size_t N>
bool PrxTakeOwnReply(TMirror& mirror, const SPrxOwnReply<TMirror> (&replies)[N], const CCmdItem& item,
                     SMirrorCounters& counters) {
    for (const SPrxOwnReply<TMirror>& reply : replies) {
        if (reply.get != item.GetCommand()) {
            continue;
        }
        if (item.GetArgument1().GetType() != reply.kind) {
            ++counters.wrong_kind;
            return true;
        }
        CCmdMacro requests;
        reply.take(mirror, item, requests);
        if (requests.GetCount() != 0) {
            mirror.Send(requests);
        }
        return true;
    }
    return false;
}

// Whether `item` is a change report of one of `codes`: those that concern
// nothing a mirror keeps, such as its going or its modified flag.
inline bool PrxIsReportOf(const CCmdItem& item, std::initializer_list<unsigned> codes) {
    return item.GetCommand() == TCmdCommand::Notify && item.GetArgument1().GetType() == arUnsigned &&
           std::find(codes.begin(), codes.end(), item.GetArgument1().GetUnsigned()) != codes.end();
}
