#pragma once

#include "app/EnginePart.h"

#include <cstdint>
#include <vector>

class CEngine;
class CGroup;
class CGroupManager;

// The groups the operator works on. Every change tells the mirror with code 3.
class CSelectionGroup : public CEnginePart {
public:
    explicit CSelectionGroup(CEngine* engine);
    ~CSelectionGroup() override;
    CSelectionGroup(const CSelectionGroup&) = delete;
    CSelectionGroup& operator=(const CSelectionGroup&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    // Null out of range.
    CGroup* GetItem(unsigned index) const;
    unsigned GetCount() const { return static_cast<unsigned>(m_items.size()); }
    bool IsSelected(const CGroup* group) const { return IndexOf(group) >= 0; }
    int IndexOf(const CGroup* group) const;
    std::vector<CGroup*> GetList() const { return m_items; }
    uint32_t GetMaximum() const { return m_maximum; }

    // Nothing is told when `quiet`.
    void Add(CGroup* group, bool quiet);
    void Remove(const CGroup* group);
    void Clear();
    void Set(CGroup* group);
    void Toggle(CGroup* group);
    void All();
    void Next();
    void Previous();
    void Notify(unsigned code);

private:
    void Step(bool forward);

    CEngine* m_engine;
    CGroupManager* m_manager = nullptr;
    std::vector<CGroup*> m_items;
    uint32_t m_maximum;
};
