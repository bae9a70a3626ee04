#include "proxy/device/PrxFirmwareManager.h"

CPrxFirmwareManager::CPrxFirmwareManager(CProxy* /*root*/) {}

void CPrxFirmwareManager::Receive(const CCmdItem& /*item*/) {}
