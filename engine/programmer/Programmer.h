#pragma once

#include "app/EnginePart.h"

class CEngine;
class CCue;
class CFixtureManager;
class CFixtureSub;
class CPlayback;
class CSelectionFixture;

// The programmer.
class CProgrammer : public CEnginePart {
public:
    CProgrammer(CEngine* engine, CFixtureManager* fixtures, CSelectionFixture* selection);
    ~CProgrammer() override;
    CProgrammer(const CProgrammer&) = delete;
    CProgrammer& operator=(const CProgrammer&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
    void Release(const CFixtureSub* sub);
    void Load(const CCue* cue);
    void Record(CPlayback* playback);
    void Delete(CPlayback* playback);
    void Reset();
};
