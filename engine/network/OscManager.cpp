#include "engine/network/OscManager.h"
#include "engine/core/Engine.h"

COscManager::COscManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::OscManager) {}

COscManager::~COscManager() = default;

void COscManager::Receive(const CCmdItem& /*item*/) {}

void COscManager::SetManagers() {}

void COscManager::ClearManagers() {}

void COscManager::OnClock(float /*delta*/) {}
