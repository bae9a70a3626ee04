#pragma once

// What the four pattern mirrors (manager, page, pattern, parameter) do alike:
// following count replies, sending a set with its undo, and building subject
// lists. GUI thread only.

#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "base/OwningList.h"
#include "proxy/SubjectList.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class CObserver;

// A count reply: surplus mirrors go one at a time from the front, missing
// ones are appended, then every mirror is told a change notice of code 0 of
// its own, from position 0 up, so that it asks for its whole state. The notice takes
// the parent's address (as given in `address`) and the child's position at
// index level `level`. The engine never reports a negative count; one that
// reads so counts as 0. True when the list changed.
template <class T, class TParent>
bool PrxPatternResize(COwningList<T>& list, TParent* parent, const CArg& count, CCmdItem address, unsigned level) {
    const auto reported = static_cast<int32_t>(count.GetUnsigned());
    const unsigned wanted = reported < 0 ? 0u : static_cast<unsigned>(reported);
    const bool changed = wanted != list.GetCount();
    while (list.GetCount() > wanted) {
        list.RemoveAt(0);
    }
    while (list.GetCount() < wanted) {
        list.Add(std::make_unique<T>(parent));
    }
    address.SetRecepient(T::c_recipient);
    address.SetCommand(TCmdCommand::Notify);
    address.ClearArguments();
    address.SetArgument1(CArg(unsigned{ncAll}));
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        address.SetIndex(level, static_cast<int>(i));
        list[i]->Receive(address);
    }
    return changed;
}

// One item carrying the new value, whose undo item carries the mirrored one,
// sent by the mirror as one macro.
template <class TMirror>
void PrxPatternSendSet(TMirror& mirror, TCmdCommand command, const CArg& value, const CArg& current) {
    CCmdItem item(TMirror::c_recipient, command);
    mirror.InitializeCommand(item);
    CCmdMacro macro;
    item.SetArgument1(value);
    macro.Add(item);
    item.SetArgument1(current);
    macro.AddUndo(item);
    mirror.Send(macro);
}

// The mirrors of a list that a removal names: those of this list, each once,
// ordered by position.
template <class T>
std::vector<std::pair<int, T*>> PrxPatternPositions(const COwningList<T>& list, const std::vector<T*>& picked) {
    std::vector<std::pair<int, T*>> positions;
    for (T* item : picked) {
        const int at = list.IndexOf(item);
        if (at >= 0) {
            positions.emplace_back(at, item);
        }
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

// A screen's list rebuilt from the mirrors of one list: with no list nothing
// happens, with no observer the list ends empty.
template <class T, class TItems>
void PrxPatternSubjectList(CObserver* observer, CSubjectList<T>* subjects, const TItems* items) {
    if (subjects == nullptr) {
        return;
    }
    subjects->Restart(observer);
    if (items != nullptr) {
        for (T* item : *items) {
            subjects->Visit(observer, item);
        }
    }
}

// A move of the child at position (at index level `level` of item) by
// steps, undone by the opposite move from where it lands. Far steps are
// kept within the index range; the engine refuses them anyway.
inline void PrxPatternMove(CCmdMacro& macro, CCmdItem item, unsigned level, int position, int steps) {
    const auto clamp = [](int64_t value) {
        return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN + 1, INT32_MAX));
    };
    item.SetCommand(TCmdCommand::Move);
    item.SetIndex(level, position);
    item.SetArgument1(CArg(static_cast<float>(steps)));
    macro.Add(item);
    item.SetIndex(level, clamp(static_cast<int64_t>(position) + steps));
    item.SetArgument1(CArg(static_cast<float>(-static_cast<int64_t>(steps))));
    macro.AddUndo(item);
}

// A reply: stored and told only when it differs from the mirrored value.
template <class T> void PrxPatternStore(CSubject& mirror, T& field, const T& value, unsigned code) {
    if (field != value) {
        field = value;
        mirror.Notify(code);
    }
}
