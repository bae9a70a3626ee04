/*
 * Declares a non-copyable engine part, built explicitly from an engine pointer, that overrides
 * command receipt and adds a separate manager hookup.
 */
#pragma once

#include "app/EnginePart.h"

class CEngine;

// A selection of the engine.
class CSelectionActionTask : public CEnginePart {
public:
    explicit CSelectionActionTask(CEngine* engine);
    ~CSelectionActionTask() override;
    CSelectionActionTask(const CSelectionActionTask&) = delete;
    CSelectionActionTask& operator=(const CSelectionActionTask&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
};
