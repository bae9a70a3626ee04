#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CEngine;

// Playback Fader and Playback Button: drive a playback named by its bank and position. Until its
// family is built it does nothing on events and keeps the parameters as the
// base made them.
class CActionTaskPlayback : public CActionTask {
public:
    CActionTaskPlayback(CAction* action, CEngine* engine, TCmdRecepient recipient, TActionTaskType type);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
