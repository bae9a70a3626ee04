#include "proxy/PrxBootManager.h"

CPrxBootManager::CPrxBootManager(CProxy* /*root*/) {}

void CPrxBootManager::Receive(const CCmdItem& /*item*/) {}

unsigned CPrxBootManager::GetCount() const {
    return 0;
}

CPrxBootItem* CPrxBootManager::GetItem(unsigned /*index*/) const {
    return nullptr;
}
