#pragma once

#include "engine/action/BaseActionlist.h"

#include <cstddef>

class CActionTrigger;
class CArg;
class CEngine;

// The built-in OSC remote.
class COscRemote {
public:
    explicit COscRemote(CEngine* engine);
    ~COscRemote();
    COscRemote(const COscRemote&) = delete;
    COscRemote& operator=(const COscRemote&) = delete;

    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
    // Hands an event to the remote's built-in actionlists of that source;
    // the remote has none yet, so it only counts what it is offered.
    void OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value);
    // Counts `count` events of that source as offered.
    void SkipEvents(TActionSource source, size_t count);
    // Events offered since the start, and those of the OSC source.
    size_t GetEventTotal() const { return m_event_total; }
    size_t GetEventTotalOsc() const { return m_event_total_osc; }

private:
    size_t m_event_total = 0;
    size_t m_event_total_osc = 0;
};
