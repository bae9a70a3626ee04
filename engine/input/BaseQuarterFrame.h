#pragma once

#include "base/Timecode.h"

#include <cstdint>

// Assembles the eight quarter-frame messages of MIDI time code into hours,
// minutes, seconds and frames, and reports each complete position with its
// frame rate to the subclass.
class CBaseQuarterFrame {
public:
    CBaseQuarterFrame() = default;
    virtual ~CBaseQuarterFrame() = default;

    virtual void NotifyManager(TTimecodeFps fps) = 0;

    // One received MIDI byte: the 0xF1 status or its data byte.
    void Feed(unsigned char byte);
    bool GetActive() const { return m_active != 0; }

protected:
    uint8_t m_active = 0;
    uint8_t m_hours = 0;
    uint8_t m_minutes = 0;
    uint8_t m_seconds = 0;
    uint8_t m_frames = 0;
};
