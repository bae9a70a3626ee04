#pragma once

#include "app/EnginePart.h"

class CEngine;

// The selected playbacks.
class CSelectionPlayback : public CEnginePart {
public:
    explicit CSelectionPlayback(CEngine* engine);
    ~CSelectionPlayback() override;
    CSelectionPlayback(const CSelectionPlayback&) = delete;
    CSelectionPlayback& operator=(const CSelectionPlayback&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers(CEngine* engine);
};
