#include "proxy/PrxColourManager.h"

CPrxColourManager::CPrxColourManager(CProxy* /*root*/) {}

void CPrxColourManager::Receive(const CCmdItem& /*item*/) {}

unsigned CPrxColourManager::GetCount() const {
    return 0;
}

CPrxColourLibrary* CPrxColourManager::GetItem(unsigned /*index*/) const {
    return nullptr;
}
