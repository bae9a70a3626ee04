#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CEngine;
class CMidiManager;

// MIDI: sends a message through a slot of the MIDI manager. Until its
// family is built it does nothing on events and keeps the parameters as the
// base made them.
class CActionTaskMidi : public CActionTask {
public:
    CActionTaskMidi(CAction* action, CEngine* engine, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CMidiManager* m_midi;
};
