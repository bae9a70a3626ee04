#include "proxy/PrxPaletteManager.h"

CPrxPaletteManager::CPrxPaletteManager(CProxy* /*root*/) {}

void CPrxPaletteManager::Receive(const CCmdItem& /*item*/) {}
