#pragma once

#include "app/EnginePart.h"

class CEngine;
class CCue;

// The selected cues.
class CSelectionCue : public CEnginePart {
public:
    explicit CSelectionCue(CEngine* engine);
    ~CSelectionCue() override;
    CSelectionCue(const CSelectionCue&) = delete;
    CSelectionCue& operator=(const CSelectionCue&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void Remove(const CCue* cue);
};
