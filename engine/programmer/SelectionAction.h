/*
 * Declares an engine part that is constructed with the engine, cannot be copied and overrides
 * Receive for its commands.
 */
#pragma once

#include "app/EnginePart.h"

class CEngine;

// A selection of the engine.
class CSelectionAction : public CEnginePart {
public:
    explicit CSelectionAction(CEngine* engine);
    ~CSelectionAction() override;
    CSelectionAction(const CSelectionAction&) = delete;
    CSelectionAction& operator=(const CSelectionAction&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
};
