#include "proxy/device/PrxBackupManager.h"

CPrxBackupManager::CPrxBackupManager(CProxy* /*root*/) {}

void CPrxBackupManager::Receive(const CCmdItem& /*item*/) {}
