#pragma once

#include "app/EnginePart.h"

#include <vector>

class CEngine;
class CCore;

// The MIDI device slots.
class CMidiManager : public CEnginePart {
public:
    explicit CMidiManager(CEngine* engine);
    ~CMidiManager() override;
    CMidiManager(const CMidiManager&) = delete;
    CMidiManager& operator=(const CMidiManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
    // Stand-in until MIDI ports live on devices: counts the calls.
    void RefreshCores();
    unsigned GetRefreshCoresCount() const { return m_refresh_cores; }
    void FeedIncommingRawMidi(CCore* device, const unsigned char* bytes, unsigned int count);
    static constexpr std::size_t c_fed_raw_kept = 64;
    // Stand-in: the latest raw MIDI fed, one entry per call, oldest first.
    const std::vector<std::vector<unsigned char>>& GetFedRawMidi() const { return m_fed_raw; }

private:
    unsigned m_refresh_cores = 0;
    std::vector<std::vector<unsigned char>> m_fed_raw;
};
