#pragma once

#include "app/EnginePart.h"

#include <cstdint>
#include <vector>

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

    // The list becomes exactly the object.
    void Set(T* object) {
        m_items.clear();
        m_items.push_back(object);
        AnnounceCount();
    }

protected:
    void AnnounceCount() { UpdateProxy(TCmdCommand::GetCount, CArg(static_cast<unsigned>(m_items.size()))); }

    std::vector<T*> m_items;

private:
    uint32_t m_maximum;
};
