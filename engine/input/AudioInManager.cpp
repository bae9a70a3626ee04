#include "engine/input/AudioInManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Options.h"

CAudioInManager::CAudioInManager(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::AudioInManager), m_engine(engine) {}

CAudioInManager::~CAudioInManager() = default;

void CAudioInManager::Receive(const CCmdItem& /*item*/) {}

void CAudioInManager::SetManagers() {}

void CAudioInManager::OnClock(float /*delta*/) {}

void CAudioInManager::SetDevice(int device) {
    if (device == m_device) {
        return;
    }
    m_device = device;
    MarkSettingsModified();
}

void CAudioInManager::SetEnabled(bool enabled) {
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    MarkSettingsModified();
}

void CAudioInManager::MarkSettingsModified() {
    if (COptions* options = m_engine != nullptr ? m_engine->GetOptions() : nullptr) {
        options->SetModified(true);
    }
}
