/*
 * Ignores the root passed in and drops received items unread.
 */
#include "proxy/PrxFileManager.h"

CPrxFileManager::CPrxFileManager(CProxy* /*root*/) {}

void CPrxFileManager::Receive(const CCmdItem& /*item*/) {}
