#include "proxy/device/PrxCoreManager.h"

CPrxCoreManager::CPrxCoreManager(CProxy* /*root*/) {}
