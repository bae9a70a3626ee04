#pragma once

// What the four palette mirrors (manager, palette, stream, change) do alike:
// reading the engine's messages, following count replies, asking for values
// and sending a set with its undo. GUI thread only.

#include "app/CmdMacro.h"
#include "app/MirrorTable.h"
#include "base/OwningList.h"
#include "proxy/SubjectList.h"

#include <memory>

class CObserver;

// The engine's palette bank holds at most this many palettes, a palette this
// many streams and a stream this many changes; a larger count is no reply of
// the engine's and is dropped.
constexpr unsigned c_prx_palette_count_limit = 256;

// The code of a change notice; a notice without an argument reads as code 0.
// False for an argument of another type.
inline bool PrxPaletteCode(const CCmdItem& item, unsigned& code) {
    const CArg& argument = item.GetArgument1();
    if (argument.GetType() == arUnknown) {
        code = ncAll;
        return true;
    }
    if (argument.GetType() != arUnsigned) {
        return false;
    }
    code = argument.GetUnsigned();
    return true;
}

// The count of a count reply; false for another type or a count above the
// limit.
inline bool PrxPaletteCount(const CCmdItem& item, unsigned& count) {
    const CArg& argument = item.GetArgument1();
    if (argument.GetType() != arUnsigned || argument.GetUnsigned() > c_prx_palette_count_limit) {
        return false;
    }
    count = argument.GetUnsigned();
    return true;
}

// A change notice of a palette, stream or change mirror, from its rows:
// codes 4 and 6 and a code of another type ask for nothing, a notice
// without a code asks as code 0 does, any other code as the table says.
// False for an item that is no notice.
template <class TState>
bool PrxPaletteAskRows(const CMirrorTable<TState>& table, const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetCommand() != TCmdCommand::Notify) {
        return false;
    }
    unsigned code = 0;
    if (PrxPaletteCode(item, code) && code != ncModified && code != ncRelease) {
        table.AddRequests(code, item, requests);
    }
    return true;
}

// A count reply: surplus mirrors go one at a time from the end (each tells
// its observers 6), missing ones are appended, then every mirror is told a
// change notice of its own with code 0, from position 0 up, so that it asks
// for its whole state; a mirror whose position now stands for another
// engine object is refreshed too. The notice takes the parent's address (as
// given in `address`) and the child's position at index level `level`.
// True when the list changed.
template <class T, class TParent>
bool PrxPaletteResize(COwningList<T>& list, TParent* parent, unsigned count, CCmdItem address, unsigned level,
                      CCmdMacro& requests) {
    const bool changed = count != list.GetCount();
    while (list.GetCount() > count) {
        list.RemoveAt(list.GetCount() - 1);
    }
    while (list.GetCount() < count) {
        list.Add(std::make_unique<T>(parent));
    }
    address.SetRecepient(T::c_recipient);
    address.SetCommand(TCmdCommand::Notify);
    address.ClearArguments();
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        address.SetIndex(level, static_cast<int>(i));
        list[i]->Receive(address, requests);
    }
    return changed;
}

// One item carrying the new value, whose undo item carries the mirrored
// one, sent by the mirror as one macro.
template <class TMirror>
void PrxPaletteSendSet(const TMirror& mirror, TCmdCommand command, const CArg& value, const CArg& current) {
    CCmdItem item(TMirror::c_recipient, command);
    mirror.InitializeCommand(item);
    CCmdMacro macro;
    item.SetArgument1(value);
    macro.Add(item);
    item.SetArgument1(current);
    macro.AddUndo(item);
    mirror.Send(macro);
}

// A screen's list rebuilt from mirrors visited in order by `visit`, which
// is handed one function to call per candidate: with no list nothing
// happens; the observer leaves every listed subject and the list empties.
template <class T, class TVisit>
void PrxPaletteSubjectList(CObserver* observer, CSubjectList<T>* list, TVisit&& visit) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    visit([observer, list](T* item) { list->Visit(observer, item); });
}
