#pragma once

#include "app/EnginePart.h"

#include <cstdint>
#include <vector>

// A selection over one of the fixed banks of slots (groups, palettes): every
// change tells the mirror with code 3. `M` is the bank's manager.
template <class T, class M> class CSelectionSlots : public CEnginePart {
public:
    CSelectionSlots(CEnginePart* parent, TCmdRecepient recipient, uint32_t maximum)
        : CEnginePart(parent, recipient), m_recipient(recipient), m_maximum(maximum) {}
    CSelectionSlots(const CSelectionSlots&) = delete;
    CSelectionSlots& operator=(const CSelectionSlots&) = delete;

    void Receive(const CCmdItem& item) override;
    void ClearManagers() { m_manager = nullptr; }

    // Null out of range.
    T* GetItem(unsigned index) const;
    unsigned GetCount() const { return static_cast<unsigned>(m_items.size()); }
    bool IsSelected(const T* item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T* item) const;
    std::vector<T*> GetList() const { return m_items; }
    uint32_t GetMaximum() const { return m_maximum; }

    // Nothing is told when `quiet`.
    void Add(T* item, bool quiet);
    void Remove(const T* item);
    void Clear();
    void Set(T* item);
    void Toggle(T* item);
    void All();
    void Next();
    void Previous();
    void Notify(unsigned code);

protected:
    M* m_manager = nullptr;

private:
    void Step(bool forward);

    TCmdRecepient m_recipient;
    // Slots of the manager, which owns them.
    std::vector<T*> m_items;
    uint32_t m_maximum;
};
