#include "engine/network/UdpManager.h"
#include "engine/core/Engine.h"

CUdpManager::CUdpManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::UdpManager) {}

CUdpManager::~CUdpManager() = default;

void CUdpManager::Receive(const CCmdItem& /*item*/) {}

void CUdpManager::SetManagers() {}

void CUdpManager::ClearManagers() {}

void CUdpManager::OnClock(float /*delta*/) {}
