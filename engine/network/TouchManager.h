#pragma once

#include "app/EnginePart.h"

class CEngine;

// UDP-server manager.
class CTouchManager : public CEnginePart {
public:
    explicit CTouchManager(CEngine* engine);
    ~CTouchManager() override;
    CTouchManager(const CTouchManager&) = delete;
    CTouchManager& operator=(const CTouchManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
};
