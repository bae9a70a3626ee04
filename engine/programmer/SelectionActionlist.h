/*
 * Declares an engine part that takes an engine pointer, forbids copying, overrides command receipt
 * and has its own manager hookup call.
 */
#pragma once

#include "app/EnginePart.h"

class CEngine;

// A selection of the engine.
class CSelectionActionlist : public CEnginePart {
public:
    explicit CSelectionActionlist(CEngine* engine);
    ~CSelectionActionlist() override;
    CSelectionActionlist(const CSelectionActionlist&) = delete;
    CSelectionActionlist& operator=(const CSelectionActionlist&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
};
