#include "proxy/device/PrxCoreManager.h"

CPrxCoreManager::CPrxCoreManager(CProxy* /*root*/) {}

void CPrxCoreManager::Receive(const CCmdItem& /*item*/) {}
