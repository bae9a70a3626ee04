#pragma once

#include "app/EnginePart.h"

#include <vector>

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
    // Every entry of the cue leaves the list.
    void Remove(const CCue* cue);
    // In the order they were selected.
    std::vector<CCue*>& GetCues() { return m_cues; }

private:
    std::vector<CCue*> m_cues;
};
