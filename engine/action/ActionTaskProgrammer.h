#pragma once

#include "engine/action/ActionTask.h"

class CAction;
struct SActionContext;
class CPlaybackManager;
class CProgrammer;

// Programmer: "Clear" clears the programmer, "Clear Selection" the streams
// of the selected fixtures, "Release All" stops every playback. Engine
// thread.
class CActionTaskProgrammer : public CActionTask {
public:
    CActionTaskProgrammer(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    // Neither parameter is used.
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CProgrammer* m_programmer;
    CPlaybackManager* m_playbacks;
};
