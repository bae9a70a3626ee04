/*
 * Formats a point as "x:y" in unsigned decimal; -1 prints as 4294967295.
 */
#include "base/Point.h"

#include <cstdio>

std::string CPoint::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%u:%u", static_cast<unsigned>(m_x), static_cast<unsigned>(m_y));
    return buffer;
}
