#include "proxy/device/PrxMidiManager.h"

CPrxMidiManager::CPrxMidiManager(CProxy* /*root*/) {}
