#pragma once

#include "app/EnginePart.h"

class CEngine;

// A selection of the engine.
class CSelectionPalette : public CEnginePart {
public:
    explicit CSelectionPalette(CEngine* engine);
    ~CSelectionPalette() override;
    CSelectionPalette(const CSelectionPalette&) = delete;
    CSelectionPalette& operator=(const CSelectionPalette&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
};
