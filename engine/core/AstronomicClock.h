#pragma once

#include "app/EnginePart.h"

class CEngine;

// Raises sunrise and sunset events.
class CAstronomicClock : public CEnginePart {
public:
    explicit CAstronomicClock(CEngine* engine);
    ~CAstronomicClock() override;
    CAstronomicClock(const CAstronomicClock&) = delete;
    CAstronomicClock& operator=(const CAstronomicClock&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
};
