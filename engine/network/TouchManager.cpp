#include "engine/network/TouchManager.h"
#include "engine/core/Engine.h"

CTouchManager::CTouchManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::TouchManager) {}

CTouchManager::~CTouchManager() = default;

void CTouchManager::Receive(const CCmdItem& /*item*/) {}

void CTouchManager::SetManagers() {}

void CTouchManager::ClearManagers() {}
