/*
 * Receive drops each item without a Notify; the root is ignored.
 */
#include "proxy/PrxPlaybackManager.h"

CPrxPlaybackManager::CPrxPlaybackManager(CProxyCue* /*root*/) {}

void CPrxPlaybackManager::Receive(const CCmdItem& /*item*/) {}
