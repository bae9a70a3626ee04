#include "proxy/device/PrxAudioInManager.h"

CPrxAudioInManager::CPrxAudioInManager(CProxy* /*root*/) {}

void CPrxAudioInManager::Receive(const CCmdItem& /*item*/) {}
