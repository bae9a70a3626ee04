#pragma once

#include "app/EnginePart.h"
#include "device/BaseDumper.h"

class CEngine;

// Records a playback into a device track.
class CDumper : public CEnginePart, public CBaseDumper {
public:
    // Defined in engine/core/DumperEngine.cpp: handing the engine root to
    // the base needs its definition.
    explicit CDumper(CEngine* engine);
    ~CDumper() override;
    CDumper(const CDumper&) = delete;
    CDumper& operator=(const CDumper&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers(CEngine* engine);
    void ClearManagers();
    void OnClock();
};
