#pragma once

#include "engine/input/BaseQuarterFrame.h"

class CTimecodeManager;

// The MIDI time code assembler of one MIDI input; hands every complete
// position to the timecode manager as MTC.
class CMidiQuarterFrame : public CBaseQuarterFrame {
public:
    explicit CMidiQuarterFrame(CTimecodeManager* manager) : m_manager(manager) {}
    ~CMidiQuarterFrame() override = default;

    void NotifyManager(TTimecodeFps fps) override;

private:
    CTimecodeManager* m_manager; // not owned
};
