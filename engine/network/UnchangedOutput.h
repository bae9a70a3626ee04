#pragma once

#include "engine/network/BaseUdpServer.h"
#include "engine/universe/UniverseManager.h"

#include <cstdint>

// Engine thread: whether a sender's next build would find what its last one
// found, no frame at all. A build reads the universes' levels and settings
// and the server's state; the universe manager counts its clocks and says
// when one is due, so an unchanged pair of counts means unchanged universes.
// Only an empty build is taken as standing: one with frames hands them over
// every cycle, which is what paces the server.
class CUnchangedOutput {
public:
    // True when the last build found no frame and nothing it read changed.
    bool Holds(const CUniverseManager* universes, TUdpState state) const {
        if (!m_none || universes != m_universes || state != m_state) {
            return false;
        }
        return universes == nullptr || (!universes->NeedsClock() && universes->GetClocks() == m_clocks);
    }
    // After a build of `built` frames from these universes in this state.
    void Record(const CUniverseManager* universes, TUdpState state, unsigned built) {
        m_universes = universes;
        m_state = state;
        m_clocks = universes != nullptr ? universes->GetClocks() : 0;
        m_none = built == 0;
    }

private:
    const CUniverseManager* m_universes = nullptr;
    TUdpState m_state = udpClosed;
    uint64_t m_clocks = 0;
    bool m_none = false;
};
