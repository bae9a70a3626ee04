#pragma once

#include "app/EnginePart.h"

class CEngine;

// Dashboard part of the engine.
class CDashboardCommand : public CEnginePart {
public:
    explicit CDashboardCommand(CEngine* engine);
    ~CDashboardCommand() override;
    CDashboardCommand(const CDashboardCommand&) = delete;
    CDashboardCommand& operator=(const CDashboardCommand&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
};
