#include "engine/network/KiNetManager.h"
#include "engine/core/Engine.h"

CKiNetManager::CKiNetManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::KiNetManager) {}

CKiNetManager::~CKiNetManager() = default;

void CKiNetManager::Receive(const CCmdItem& /*item*/) {}

void CKiNetManager::SetManagers() {}
