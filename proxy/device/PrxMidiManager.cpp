#include "proxy/device/PrxMidiManager.h"

CPrxMidiManager::CPrxMidiManager(CProxy* /*root*/) {}

void CPrxMidiManager::Receive(const CCmdItem& /*item*/) {}
