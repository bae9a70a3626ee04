#include "engine/input/MidiManager.h"
#include "engine/core/Engine.h"

CMidiManager::CMidiManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::MidiManager) {}

CMidiManager::~CMidiManager() = default;

void CMidiManager::Receive(const CCmdItem& /*item*/) {}

void CMidiManager::SetManagers() {}

void CMidiManager::ClearManagers() {}

void CMidiManager::OnClock(float /*delta*/) {}

void CMidiManager::RefreshCores() {
    ++m_refresh_cores;
}

void CMidiManager::FeedIncommingRawMidi(CCore* /*device*/, const unsigned char* bytes, unsigned int count) {
    m_fed_raw.emplace_back(bytes, bytes + count);
}
