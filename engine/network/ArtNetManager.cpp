#include "engine/network/ArtNetManager.h"
#include "engine/core/Engine.h"

CArtNetManager::CArtNetManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::ArtNetManager) {}

CArtNetManager::~CArtNetManager() = default;

void CArtNetManager::Receive(const CCmdItem& /*item*/) {}

void CArtNetManager::SetManagers() {}

void CArtNetManager::OnClock(float /*delta*/) {}
