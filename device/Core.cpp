#include "device/Core.h"

CCore::CCore(CCoreManager* manager, const CIpAddress& address) : m_manager(manager), m_ip(address) {}

CCore::~CCore() = default;

void CCore::SetUniverseOut(unsigned /*output*/, unsigned char* /*levels*/) {}

void CCore::SetEnableMaster(unsigned output, bool master) {
    if (output < c_max_outputs) {
        m_enable_master[output] = master;
    }
}
