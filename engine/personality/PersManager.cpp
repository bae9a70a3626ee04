#include "engine/personality/PersManager.h"
#include "engine/core/Engine.h"

CPersManager::CPersManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::PersManager) {}

CPersManager::~CPersManager() = default;

void CPersManager::Receive(const CCmdItem& /*item*/) {}

void CPersManager::SetManagers() {}

void CPersManager::ClearManagers() {}

void CPersManager::Load() {}
