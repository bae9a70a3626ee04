#include "proxy/device/PrxFirmwareManager.h"

CPrxFirmwareManager::CPrxFirmwareManager(CProxy* /*root*/) {}
