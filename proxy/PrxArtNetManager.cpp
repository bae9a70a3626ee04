#include "proxy/PrxArtNetManager.h"

CPrxArtNetManager::CPrxArtNetManager(CProxy* /*root*/) {}

void CPrxArtNetManager::Receive(const CCmdItem& /*item*/) {}
