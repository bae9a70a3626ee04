#pragma once

#include "app/EnginePart.h"

class CEngine;

// UDP-server manager.
class CKiNetManager : public CEnginePart {
public:
    explicit CKiNetManager(CEngine* engine);
    ~CKiNetManager() override;
    CKiNetManager(const CKiNetManager&) = delete;
    CKiNetManager& operator=(const CKiNetManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
};
