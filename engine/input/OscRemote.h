#pragma once

#include "engine/action/BaseActionlist.h"

class CActionTrigger;
class CArg;
class CEngine;

// The built-in OSC remote.
class COscRemote {
public:
    explicit COscRemote(CEngine* engine);
    ~COscRemote();
    COscRemote(const COscRemote&) = delete;
    COscRemote& operator=(const COscRemote&) = delete;

    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
    // Hands an event to the remote's built-in actionlists of that source;
    // the remote has none yet.
    void OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value);
};
