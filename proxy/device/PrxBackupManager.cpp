#include "proxy/device/PrxBackupManager.h"

CPrxBackupManager::CPrxBackupManager(CProxy* /*root*/) {}
