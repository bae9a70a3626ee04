#include "engine/input/AudioInManager.h"
#include "engine/core/Engine.h"

CAudioInManager::CAudioInManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::AudioInManager) {}

CAudioInManager::~CAudioInManager() = default;

void CAudioInManager::Receive(const CCmdItem& /*item*/) {}

void CAudioInManager::SetManagers() {}

void CAudioInManager::OnClock(float /*delta*/) {}

void CAudioInManager::SetDevice(int /*device*/) {}

void CAudioInManager::SetEnabled(bool /*enabled*/) {}

int CAudioInManager::GetDevice() const {
    return -1;
}

bool CAudioInManager::GetEnabled() const {
    return false;
}
