#include "engine/network/sAcnManager.h"
#include "engine/core/Engine.h"

CsAcnManager::CsAcnManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::sAcnManager) {}

CsAcnManager::~CsAcnManager() = default;

void CsAcnManager::Receive(const CCmdItem& /*item*/) {}

void CsAcnManager::SetManagers() {}

void CsAcnManager::OnClock(float /*delta*/) {}
