#pragma once

#include "app/EnginePart.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace selection {

// The object a step leads to, or null when the step changes nothing: an
// empty list takes the container's first (last) object, one selected object
// steps on and wraps (an object no longer in the container gives the first,
// or the last), several selected reduce to the first (last) one.
template <class T, class TItemAt, class TIndexOf>
T* StepCandidate(const std::vector<T*>& list, bool forward, unsigned count, TItemAt&& itemAt, TIndexOf&& indexOf) {
    if (list.empty()) {
        if (count == 0) {
            return nullptr;
        }
        return itemAt(forward ? 0u : count - 1);
    }
    if (list.size() > 1) {
        return forward ? list.front() : list.back();
    }
    if (list.front() == nullptr || count == 0) {
        return nullptr;
    }
    const long total = static_cast<long>(count);
    long at = static_cast<long>(indexOf(list.front())) + (forward ? 1 : -1);
    if (forward && at >= total) {
        at = 0;
    } else if (!forward && at < 0) {
        at = total - 1;
    }
    return itemAt(static_cast<unsigned>(at));
}

// `list` becomes every object of the container in its order, each once.
template <class T, class TItemAt> void FillAll(std::vector<T*>& list, unsigned count, TItemAt&& itemAt) {
    list.clear();
    for (unsigned i = 0; i < count; ++i) {
        T* object = itemAt(i);
        if (object != nullptr && std::find(list.begin(), list.end(), object) == list.end()) {
            list.push_back(object);
        }
    }
}

// `reply` answers a count (GetCount) or position (ccGetIndex) request on
// `list`; `name` fills in the levels that name the object at the position.
// False, nothing to send, for a position outside the list.
template <class T, class TName>
bool AnswerRequest(const CCmdItem& request, const std::vector<T*>& list, CCmdItem& reply, TName&& name) {
    reply = request;
    reply.ClearArguments();
    if (request.GetCommand() == TCmdCommand::GetCount) {
        reply.SetArgument1(CArg(static_cast<unsigned>(list.size())));
        return true;
    }
    const int position = request.GetIndex();
    if (position < 0 || static_cast<unsigned>(position) >= list.size()) {
        return false;
    }
    name(reply, list[static_cast<unsigned>(position)]);
    return true;
}

// Clear, and Add, Remove, Set and Toggle of the object `named()` finds, for
// a selection that keeps its own list. False for any other command.
template <class TSelection, class TNamed> bool ReceiveEdit(TSelection& list, TCmdCommand command, TNamed&& named) {
    switch (command) {
    case TCmdCommand::Clear:
        list.Clear();
        return true;
    case TCmdCommand::Add:
        list.Add(named(), false);
        return true;
    case TCmdCommand::Remove:
        list.Remove(named());
        return true;
    case TCmdCommand::Set:
        list.Set(named());
        return true;
    case TCmdCommand::Toggle:
        list.Toggle(named());
        return true;
    default:
        return false;
    }
}

// The object at a non-negative index level of a container, null otherwise.
template <class TGet> auto AtLevel(int index, TGet&& get) -> decltype(get(0u)) {
    return index >= 0 ? get(static_cast<unsigned>(index)) : nullptr;
}

} // namespace selection

// An engine selection: an ordered list of objects that others own. After a
// change it announces its count, and the GUI mirror fetches every position
// again. The maximum is kept for the users; the list is not held to it.
template <class T> class CBaseSelection : public CEnginePart {
public:
    CBaseSelection(CEnginePart* parent, TCmdRecepient recipient, uint32_t maximum)
        : CEnginePart(parent, recipient), m_maximum(maximum) {}
    ~CBaseSelection() override = default;
    CBaseSelection(const CBaseSelection&) = delete;
    CBaseSelection& operator=(const CBaseSelection&) = delete;

    unsigned GetCount() const { return static_cast<unsigned>(m_items.size()); }
    // Null out of range.
    T* GetItem(unsigned index) const { return index < m_items.size() ? m_items[index] : nullptr; }
    uint32_t GetMaximum() const { return m_maximum; }
    // -1 when not selected.
    int IndexOf(const T* object) const {
        const auto found = std::find(m_items.begin(), m_items.end(), object);
        return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    }
    bool IsSelected(const T* object) const { return IndexOf(object) >= 0; }
    const std::vector<T*>& GetList() const { return m_items; }

    void Add(T* object) {
        if (object == nullptr || IsSelected(object)) {
            return;
        }
        m_items.push_back(object);
        AnnounceCount();
    }
    void Remove(const T* object) {
        const auto found = std::find(m_items.begin(), m_items.end(), object);
        if (found == m_items.end()) {
            return;
        }
        m_items.erase(found);
        AnnounceCount();
    }
    // The list becomes exactly the object.
    void Set(T* object) {
        if (object == nullptr) {
            return;
        }
        m_items.clear();
        m_items.push_back(object);
        AnnounceCount();
    }
    // A selected object leaves, any other joins at the end.
    void Toggle(T* object) {
        if (object == nullptr) {
            return;
        }
        const auto found = std::find(m_items.begin(), m_items.end(), object);
        if (found != m_items.end()) {
            m_items.erase(found);
        } else {
            m_items.push_back(object);
        }
        AnnounceCount();
    }
    void Clear() {
        if (m_items.empty()) {
            return;
        }
        m_items.clear();
        AnnounceCount();
    }
    // Owners announce the unchanged count after reordering their own list, so
    // that the mirror fetches every position again.
    void AnnounceCount() { UpdateProxy(TCmdCommand::GetCount, CArg(static_cast<unsigned>(m_items.size()))); }
    void Notify(unsigned code) {
        CCmdItem item(GetRecipient(), TCmdCommand::Notify);
        item.SetArgument1(CArg(code));
        NotifyUpwards(item);
    }

protected:
    // Every object of the container in its order, then code 3 even when the
    // container is empty.
    template <class TItemAt> void AllOf(unsigned count, TItemAt&& itemAt) {
        selection::FillAll(m_items, count, itemAt);
        Notify(ncList);
    }
    // All and a step through a container that offers GetCount, GetItem and
    // IndexOf; nothing without one.
    template <class TContainer> void AllIn(const TContainer* container) {
        if (container != nullptr) {
            AllOf(container->GetCount(), [container](unsigned i) { return container->GetItem(i); });
        }
    }
    template <class TContainer> void StepIn(const TContainer* container, bool forward) {
        if (container != nullptr) {
            Step(
                forward, container->GetCount(), [container](unsigned i) { return container->GetItem(i); },
                [container](const T* object) { return container->IndexOf(object); });
        }
    }
    // All, Next and Previous through `container` (as AllIn and StepIn); false
    // for any other command.
    template <class TContainer> bool ReceiveSteps(const CCmdItem& item, const TContainer* container) {
        switch (item.GetCommand()) {
        case TCmdCommand::All:
            AllIn(container);
            return true;
        case TCmdCommand::Next:
            StepIn(container, true);
            return true;
        case TCmdCommand::Previous:
            StepIn(container, false);
            return true;
        default:
            return false;
        }
    }
    // The commands every selection takes alike: the count, the position that
    // `name` fills in (as ReplyIndex), Clear, and Add, Remove, Set and Toggle
    // of what `named(command)` finds. False for any other command.
    template <class TNamed, class TName> bool ReceiveCommon(const CCmdItem& item, TNamed&& named, TName&& name) {
        switch (item.GetCommand()) {
        case TCmdCommand::GetCount:
            ReplyCount(item);
            return true;
        case TCmdCommand::ccGetIndex:
            ReplyIndex(item, name);
            return true;
        case TCmdCommand::Clear:
            Clear();
            return true;
        case TCmdCommand::Add:
            Add(named(TCmdCommand::Add));
            return true;
        case TCmdCommand::Remove:
            Remove(named(TCmdCommand::Remove));
            return true;
        case TCmdCommand::Set:
            Set(named(TCmdCommand::Set));
            return true;
        case TCmdCommand::Toggle:
            Toggle(named(TCmdCommand::Toggle));
            return true;
        default:
            return false;
        }
    }
    template <class TItemAt, class TIndexOf>
    void Step(bool forward, unsigned count, TItemAt&& itemAt, TIndexOf&& indexOf) {
        T* candidate = selection::StepCandidate(m_items, forward, count, itemAt, indexOf);
        if (candidate == nullptr) {
            return;
        }
        m_items.assign(1, candidate);
        AnnounceCount();
    }
    void ReplyCount(const CCmdItem& request) { SendReply(request, CArg(GetCount())); }
    // The object at the position level 0 asks for, handed to `name` to fill
    // in the following levels; no reply when the position is not below the
    // count or `name` finds nothing to name.
    template <class TName> void ReplyIndex(const CCmdItem& request, TName&& name) {
        const int position = request.GetIndex();
        if (position < 0 || static_cast<unsigned>(position) >= GetCount()) {
            return;
        }
        CCmdItem reply(request);
        reply.ClearArguments();
        if (name(reply, m_items[static_cast<unsigned>(position)])) {
            SendItem(reply);
        }
    }

    // Items of the manager, which owns them.
    std::vector<T*> m_items;

private:
    uint32_t m_maximum;
};
