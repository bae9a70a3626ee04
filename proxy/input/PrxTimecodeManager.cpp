#include "proxy/input/PrxTimecodeManager.h"

CPrxTimecodeManager::CPrxTimecodeManager(CProxy* /*root*/) {}

void CPrxTimecodeManager::Receive(const CCmdItem& /*item*/) {}
