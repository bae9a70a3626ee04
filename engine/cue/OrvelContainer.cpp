/*
 * Membership is a linear search, since Add keeps no order.
 */
#include "engine/cue/OrvelContainer.h"

#include <algorithm>

bool COrvelContainer::Contains(unsigned index) const {
    return std::find(m_indices.begin(), m_indices.end(), index) != m_indices.end();
}
