#include "app/OscItem.h"

void COscItem::Clear() {
    m_time = CTime(0.0);
    m_address = CIpAddress();
    m_index = 0;
    m_pattern.clear();
}
