#pragma once

#include "app/EnginePart.h"

class CEngine;

// UDP-server manager.
class COscManager : public CEnginePart {
public:
    explicit COscManager(CEngine* engine);
    ~COscManager() override;
    COscManager(const COscManager&) = delete;
    COscManager& operator=(const COscManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
};
