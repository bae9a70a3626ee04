#include "proxy/PrxGoboManager.h"

CPrxGoboManager::CPrxGoboManager(CProxy* /*root*/) {}
