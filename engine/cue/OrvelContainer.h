#pragma once

#include <vector>

// One step of a generated chase: the target indices that are on in it.
class COrvelContainer {
public:
    // No duplicate check.
    void Add(unsigned index) { m_indices.push_back(index); }
    bool Contains(unsigned index) const;
    const std::vector<unsigned>& GetIndices() const { return m_indices; }

    bool operator==(const COrvelContainer& other) const = default;

private:
    std::vector<unsigned> m_indices;
};
