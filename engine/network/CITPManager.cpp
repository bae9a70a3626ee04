#include "engine/network/CITPManager.h"
#include "engine/core/Engine.h"

CCITPManager::CCITPManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::CITPManager) {}

CCITPManager::~CCITPManager() = default;

void CCITPManager::Receive(const CCmdItem& /*item*/) {}

void CCITPManager::SetManagers() {}
