#include "base/UdpItem.h"

void CUdpItem::Clear() {
    m_time = CTime(0.0);
    m_address = CIpAddress();
    m_command.clear();
}
