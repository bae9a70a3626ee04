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
    // Both mark the settings modified when the value changes.
    void SetDevice(int device);
    void SetEnabled(bool enabled);
    // -1 while no device is chosen.
    int GetDevice() const { return m_device; }
    bool GetEnabled() const { return m_enabled; }

private:
    void MarkSettingsModified();

    CEngine* m_engine;
    int m_device = -1;
    bool m_enabled = false;
};
