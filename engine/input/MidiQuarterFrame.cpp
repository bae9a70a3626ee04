#include "engine/input/MidiQuarterFrame.h"

#include "engine/input/TimecodeManager.h"

// Reported as assembled, without making up for the two frames the eight
// messages take to arrive.
void CMidiQuarterFrame::NotifyManager(TTimecodeFps fps) {
    if (m_manager == nullptr) {
        return;
    }
    CTimecode timecode;
    timecode.SetHour(m_hours);
    timecode.SetMinute(m_minutes);
    timecode.SetSecond(m_seconds);
    timecode.SetFrame(m_frames);
    timecode.SetFps(fps);
    m_manager->Feed(tsMtc, timecode);
}
