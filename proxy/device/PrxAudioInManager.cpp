#include "proxy/device/PrxAudioInManager.h"

CPrxAudioInManager::CPrxAudioInManager(CProxy* /*root*/) {}
