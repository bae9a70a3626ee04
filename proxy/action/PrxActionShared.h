#pragma once

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/MirrorTable.h"
#include "base/NotifyCode.h"
#include "base/Tvar.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What the action mirrors share beside their rows: the reading of change
// reports and counts, and the edits they send with their undo.

// The code of a change report; a report without an argument reads as 0.
inline unsigned PrxActionCode(const CCmdItem& item) {
    const CArg& argument = item.GetArgument1();
    return argument.GetType() == arUnknown ? static_cast<unsigned>(ncAll) : argument.GetUnsigned();
}

// A count travels as a signed number: 2^31 and more, like any negative
// count, read as 0.
inline unsigned PrxActionCount(const CCmdItem& item) {
    const auto count = static_cast<int32_t>(item.GetArgument1().GetUnsigned());
    return count < 0 ? 0u : static_cast<unsigned>(count);
}

// Adds what the change report `report` asks of the rows of `table`: the
// rows of its code, or all of them for a code no row names; a code telling
// that the part was modified or goes asks nothing.
template <class TState>
void PrxActionAsk(const CMirrorTable<TState>& table, const CCmdItem& report, CCmdMacro& requests) {
    const unsigned code = PrxActionCode(report);
    if (code != ncModified && code != ncRelease) {
        table.AddRequests(code, report, requests);
    }
}

// Adds the get of every row of `table` on the path of `where`, in the rows'
// order, as a code 0 asks: a count reply's new children ask for all they
// hold. The path is read once and each request written in place, as a
// show's wave writes hundreds of thousands of them.
template <class TState>
void PrxActionAskAll(const CMirrorTable<TState>& table, const CCmdItem& where, CCmdMacro& requests) {
    const TCmdRecepient recipient = where.GetRecepient();
    const int path[CCmdItem::c_index_levels] = {where.GetIndex(),
                                                where.GetIndexSub(),
                                                where.GetIndexSubSub(),
                                                where.GetIndexSubSubSub(),
                                                where.GetIndexSubSubSubSub(),
                                                where.GetIndexSubSubSubSubSub(),
                                                where.GetIndexSubSubSubSubSubSub()};
    const CIpAddress address = where.GetReturnAddress();
    for (const SMirrorField<TState>& field : table.GetFields()) {
        CCmdItem& request = requests.AddFresh();
        request.SetRecepient(recipient);
        request.SetCommand(field.row.get);
        for (unsigned level = 0; level < CCmdItem::c_index_levels; ++level) {
            request.SetIndex(level, path[level]);
        }
        request.SetReturnAddress(address);
    }
}

// Stores a reply through `rows` (a CMirrorTable, or its rows in line,
// CMirrorRowsInline) and tells the row's code when it changed
// (TMirror::Tell); a reply of the wrong kind is counted and stores nothing,
// one no row stores (a digest) is counted as unknown. Built into the
// caller, as the rows in line are.
template <class TRows, class TMirror>
[[gnu::always_inline]] inline void PrxActionTake(const TRows& rows, TMirror& mirror, const CCmdItem& reply,
                                                 SMirrorCounters& counters) {
    using TTaken = typename TRows::TTaken;
    unsigned code = ncAll;
    switch (rows.Take(mirror, reply, counters, code)) {
    case TTaken::Changed:
        mirror.Tell(code);
        return;
    case TTaken::NotOurs:
        ++counters.unknown;
        return;
    case TTaken::WrongKind:
    case TTaken::Same:
        return;
    }
}

// Labels of actionlists and actions are looked up letter case aside.
inline bool PrxActionSameLabel(const std::string& a, const std::string& b) {
    return a.size() == b.size() && tvar::ToUpperAscii(a) == tvar::ToUpperAscii(b);
}

// A setter's comparison: a value of another type is another value, as the
// replies are stored.
inline bool PrxActionSame(const CArg& a, const CArg& b) {
    return a == b && a.GetType() == b.GetType();
}

// Appends to `macro` `command` with `value` on the path of `where`, undone
// by the same command with `old`.
inline void PrxActionSet(const CCmdItem& where, TCmdCommand command, const CArg& value, const CArg& old,
                         CCmdMacro& macro) {
    CCmdItem item(where);
    item.ClearArguments();
    item.SetCommand(command);
    CCmdItem undo(item);
    item.SetArgument1(value);
    undo.SetArgument1(old);
    macro.Add(item);
    macro.AddUndo(std::move(undo));
}

// Appends the undo item `command` with `value` on the path of `where`.
inline void PrxActionUndo(const CCmdItem& where, TCmdCommand command, const CArg& value, CCmdMacro& macro) {
    CCmdItem undo(where);
    undo.ClearArguments();
    undo.SetCommand(command);
    undo.SetArgument1(value);
    macro.AddUndo(std::move(undo));
}

// A move by `offset` of what `item` names, undone by the move back from
// where `undo` names; both are the owner's paths of the command Move.
inline CCmdMacro PrxActionMove(CCmdItem item, CCmdItem undo, int offset) {
    item.SetArgument1(CArg(static_cast<float>(offset)));
    undo.SetArgument1(CArg(static_cast<float>(-offset)));
    CCmdMacro macro;
    macro.Add(item);
    macro.AddUndo(std::move(undo));
    return macro;
}

// The positions of the mirrors that `IndexOf` finds, each once, lowest
// first: a removal in click order would otherwise take the wrong objects
// once the first is gone. Null mirrors and strangers are left out.
template <class TList, class TChild>
std::vector<unsigned> PrxActionPositions(const TList& list, const std::vector<TChild*>& children) {
    std::vector<unsigned> positions;
    positions.reserve(children.size());
    for (const TChild* child : children) {
        const int index = child != nullptr ? list.IndexOf(child) : -1;
        if (index >= 0) {
            positions.push_back(static_cast<unsigned>(index));
        }
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

// Where an insert at `position` lands among `count` children: there when
// it lies inside, otherwise at the end.
inline unsigned PrxActionLanding(int position, unsigned count) {
    return position >= 0 && static_cast<unsigned>(position) < count ? static_cast<unsigned>(position) : count;
}
