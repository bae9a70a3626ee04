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
    // Only the latest calls: a long run must not grow without bound.
    if (m_fed_raw.size() >= c_fed_raw_kept) {
        m_fed_raw.erase(m_fed_raw.begin());
    }
    m_fed_raw.emplace_back(bytes, bytes + count);
}
