#pragma once

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "base/Tvar.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What the action mirrors share in reading the engine: each kind keeps one
// table of rows, a change code and the get it asks for, in the order that
// a code of no row (0 included) asks for all of them. A row whose code is
// ncAll is asked for only then. Each get has one row.
template <class TMirror> struct SPrxActionRow {
    unsigned code;
    TCmdCommand get;
    // Converts the reply's argument to the field's type and stores it;
    // true when it changed. Null for a count, which the mirror resizes by.
    bool (*store)(TMirror& mirror, const CArg& value);
};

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

// Adds to `requests` the report's path without arguments, once for every
// row `code` asks for.
template <class TMirror>
void PrxActionAsk(std::span<const SPrxActionRow<TMirror>> rows, unsigned code, const CCmdItem& report,
                  CCmdMacro& requests) {
    bool named = false;
    for (const SPrxActionRow<TMirror>& row : rows) {
        named = named || (row.code == code && code != ncAll);
    }
    // One block for the wave instead of one per doubling, each moving the
    // items written so far.
    if (!named) {
        requests.Reserve(rows.size());
    }
    for (const SPrxActionRow<TMirror>& row : rows) {
        if (!named || row.code == code) {
            // Written in place: a show's mirror asks hundreds of thousands.
            CCmdItem& request = requests.AddFresh();
            request.SetRecepient(report.GetRecepient());
            request.SetCommand(row.get);
            request.SetIndex(report.GetIndex());
            request.SetIndexSub(report.GetIndexSub());
            request.SetIndexSubSub(report.GetIndexSubSub());
            request.SetIndexSubSubSub(report.GetIndexSubSubSub());
            request.SetIndexSubSubSubSub(report.GetIndexSubSubSubSub());
            request.SetIndexSubSubSubSubSub(report.GetIndexSubSubSubSubSub());
            request.SetIndexSubSubSubSubSubSub(report.GetIndexSubSubSubSubSubSub());
            request.SetReturnAddress(report.GetReturnAddress());
        }
    }
}

// Adds the path of `where` without arguments once with the get of every
// row, as a report of no row asks: a count reply's new children ask for all
// they hold. Written in place, as a copy of an item copies its values one
// by one.
template <class TMirror>
void PrxActionAskAll(std::span<const SPrxActionRow<TMirror>> rows, const CCmdItem& where, CCmdMacro& requests) {
    const TCmdRecepient recipient = where.GetRecepient();
    int path[CCmdItem::c_index_levels] = {where.GetIndex(),
                                          where.GetIndexSub(),
                                          where.GetIndexSubSub(),
                                          where.GetIndexSubSubSub(),
                                          where.GetIndexSubSubSubSub(),
                                          where.GetIndexSubSubSubSubSub(),
                                          where.GetIndexSubSubSubSubSubSub()};
    const CIpAddress address = where.GetReturnAddress();
    for (const SPrxActionRow<TMirror>& row : rows) {
        CCmdItem& request = requests.AddFresh();
        request.SetRecepient(recipient);
        request.SetCommand(row.get);
        for (unsigned level = 0; level < CCmdItem::c_index_levels; ++level) {
            request.SetIndex(level, path[level]);
        }
        request.SetReturnAddress(address);
    }
}

// Commands are numbered below this: a table indexed by the get finds a
// reply's row.
inline constexpr unsigned c_prx_action_commands = 1024;
using TPrxActionRowIndex = std::array<uint8_t, c_prx_action_commands>;

// The position in `rows` of the first row of each get; N for a get of no
// row. A show's mirror takes hundreds of thousands of replies, each of which
// would search the rows.
template <class TMirror, size_t N>
constexpr TPrxActionRowIndex PrxActionRowIndex(const SPrxActionRow<TMirror> (&rows)[N]) {
    static_assert(N < 255, "a row's position fits the index");
    TPrxActionRowIndex index{};
    index.fill(static_cast<uint8_t>(N));
    for (size_t k = N; k-- > 0;) {
        // A get past the table stops the build here.
        index.at(static_cast<size_t>(rows[k].get)) = static_cast<uint8_t>(k);
    }
    return index;
}

// Stores a reply through the row of its get (`index` built from `rows`) and
// tells the row's code when it changed; false when no row stores it.
template <class TMirror, size_t N>
bool PrxActionTake(const SPrxActionRow<TMirror> (&rows)[N], const TPrxActionRowIndex& index, TMirror& mirror,
                   const CCmdItem& reply) {
    const auto get = static_cast<uint32_t>(reply.GetCommand());
    const unsigned k = get < c_prx_action_commands ? index[get] : N;
    if (k >= N || rows[k].store == nullptr) {
        return false;
    }
    const SPrxActionRow<TMirror>& row = rows[k];
    if (row.store(mirror, reply.GetArgument1())) {
        mirror.Tell(row.code);
    }
    return true;
}

// A reply's number for a field of unsigned type, whatever kind it came as;
// a negative or missing number reads as 0.
inline unsigned PrxActionUnsigned(const CArg& value) {
    if (value.GetType() == arFloat) {
        const auto number = static_cast<float>(value);
        return number > 0.0f ? static_cast<unsigned>(number) : 0u;
    }
    return value.GetUnsigned();
}

// A reply's flag, whatever kind it came as: any number but 0 is set.
inline bool PrxActionBool(const CArg& value) {
    return value.GetType() == arFloat ? static_cast<float>(value) != 0.0f : PrxActionUnsigned(value) != 0;
}

// Stores `taken` when it differs; true then.
template <class T> bool PrxActionStore(T& field, const T& taken) {
    if (field == taken) {
        return false;
    }
    field = taken;
    return true;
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
