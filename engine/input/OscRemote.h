#pragma once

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
};
