#pragma once

#include "app/EnginePart.h"

class CEngine;

// The audio input.
class CAudioInManager : public CEnginePart {
public:
    explicit CAudioInManager(CEngine* engine);
    ~CAudioInManager() override;
    CAudioInManager(const CAudioInManager&) = delete;
    CAudioInManager& operator=(const CAudioInManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void OnClock(float delta);
    void SetDevice(int device);
    void SetEnabled(bool enabled);
    int GetDevice() const;
    bool GetEnabled() const;
};
