#pragma once

#include "app/EnginePart.h"

class CEngine;

// The personality library of the engine.
class CPersManager : public CEnginePart {
public:
    explicit CPersManager(CEngine* engine);
    ~CPersManager() override;
    CPersManager(const CPersManager&) = delete;
    CPersManager& operator=(const CPersManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void Load();
};
