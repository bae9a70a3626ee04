#include "proxy/PrxPersManager.h"

CPrxPersManager::CPrxPersManager(CProxyPersonality* /*root*/) {}

void CPrxPersManager::Receive(const CCmdItem& /*item*/) {}

unsigned CPrxPersManager::GetCount() const {
    return 0;
}

CPrxPersManufacturer* CPrxPersManager::GetItem(unsigned /*index*/) const {
    return nullptr;
}

void CPrxPersManager::OnClock(float /*delta*/) {}
