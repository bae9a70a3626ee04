#pragma once

#include "app/EnginePart.h"

class CEngine;

// UDP-server manager.
class CCITPManager : public CEnginePart {
public:
    explicit CCITPManager(CEngine* engine);
    ~CCITPManager() override;
    CCITPManager(const CCITPManager&) = delete;
    CCITPManager& operator=(const CCITPManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
};
