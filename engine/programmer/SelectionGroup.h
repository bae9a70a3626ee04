#pragma once

#include "app/EnginePart.h"

class CEngine;

// A selection of the engine.
class CSelectionGroup : public CEnginePart {
public:
    explicit CSelectionGroup(CEngine* engine);
    ~CSelectionGroup() override;
    CSelectionGroup(const CSelectionGroup&) = delete;
    CSelectionGroup& operator=(const CSelectionGroup&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
};
