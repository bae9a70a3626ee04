#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CEngine;

// Timecode: runs the internal timecode clock. Until its
// family is built it does nothing on events and keeps the parameters as the
// base made them.
class CActionTaskTimecode : public CActionTask {
public:
    CActionTaskTimecode(CAction* action, CEngine* engine, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;
};
