#include "proxy/PrxCueManager.h"

CPrxCueManager::CPrxCueManager(CProxy* /*root*/) {}

void CPrxCueManager::Receive(const CCmdItem& /*item*/) {}
