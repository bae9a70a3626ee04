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
        m_items.clear();
        for (unsigned i = 0; i < count; ++i) {
            T* object = itemAt(i);
            if (object != nullptr && !IsSelected(object)) {
                m_items.push_back(object);
            }
        }
        Notify(ncList);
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
    void ReplyCount(const CCmdItem& request) {
        CCmdItem reply(request);
        reply.ClearArguments();
        reply.SetArgument1(CArg(GetCount()));
        Reply(reply);
    }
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
            Reply(reply);
        }
    }
    void Reply(const CCmdItem& reply) {
        CCmdMacro macro;
        macro.Add(reply);
        Send(macro);
    }

    // Items of the manager, which owns them.
    std::vector<T*> m_items;

private:
    uint32_t m_maximum;
};
