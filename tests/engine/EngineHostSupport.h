#pragma once

#include "engine/common/EngineHost.h"

// Counts what the engine asked of the application; installed for its own
// lifetime, so that a test's engine reaches it and nothing else does.
class CRecordingEngineHost : public CEngineHost {
public:
    CRecordingEngineHost() { Install(this); }
    ~CRecordingEngineHost() override { Install(nullptr); }
    CRecordingEngineHost(const CRecordingEngineHost&) = delete;
    CRecordingEngineHost& operator=(const CRecordingEngineHost&) = delete;

    void ExitApplication() override { ++exits; }
    void RestartScreen() override { ++restarts; }
    void SetAudioOutEnabled(bool on) override { audio_out = on ? 1 : 0; }

    int exits = 0;
    int restarts = 0;
    // -1 until the switch is first passed on.
    int audio_out = -1;
};
