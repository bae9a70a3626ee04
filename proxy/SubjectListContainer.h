#pragma once

#include <memory>
#include <vector>

class CObserver;
class CPrxPersWheel;

// The per-wheel entries of one screen, in the builder's wheel order. The
// entries are owned; clearing or destroying the container detaches each
// entry's observer from its subjects (the entry's own destructor). GUI
// thread only.
template <class TEntry> class CSubjectListContainer {
public:
    CSubjectListContainer() = default;
    CSubjectListContainer(const CSubjectListContainer&) = delete;
    CSubjectListContainer& operator=(const CSubjectListContainer&) = delete;

    unsigned GetCount() const { return static_cast<unsigned>(m_entries.size()); }
    // Null beyond the count.
    TEntry* GetItem(unsigned index) const { return index < m_entries.size() ? m_entries[index].get() : nullptr; }

    void Clear() { m_entries.clear(); }
    // A new entry at the end, its list empty.
    TEntry& Append(CPrxPersWheel* wheel, CObserver* observer) {
        return *m_entries.emplace_back(std::make_unique<TEntry>(wheel, observer));
    }

private:
    std::vector<std::unique_ptr<TEntry>> m_entries;
};
