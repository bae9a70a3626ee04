#pragma once

#include "engine/common/EngineHost.h"

// The shell's answers to the engine: quitting through the event queue, the
// screen restart flag of the frame loop and the UI sound player's switch.
class CShellEngineHost : public CEngineHost {
public:
    // Engine thread.
    void ExitApplication() override;
    // Engine thread.
    void RestartScreen() override;
    // Engine thread.
    void SetAudioOutEnabled(bool enabled) override;
    // Any thread.
    void WakeGui() override;
};
