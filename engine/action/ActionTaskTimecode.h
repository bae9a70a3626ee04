#pragma once

#include "engine/action/ActionTask.h"

class CAction;
struct SActionContext;
class CTimecodeManager;

// Timecode: runs the transport of the internal timecode clock, one feature
// per command; the manager lets only "Pause" act on another source. Engine
// thread.
class CActionTaskTimecode : public CActionTask {
public:
    CActionTaskTimecode(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    // The parameters are not used and stay as they are.
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CTimecodeManager* m_timecode;
};
