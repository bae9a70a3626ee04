/*
 * Counts the events offered, singly or in bulk, with a second count for source asOsc; trigger and
 * value are not read, and the remaining methods do nothing.
 */
#include "engine/input/OscRemote.h"

COscRemote::COscRemote(CEngine* /*engine*/) {}

COscRemote::~COscRemote() = default;

void COscRemote::SetManagers() {}

void COscRemote::ClearManagers() {}

void COscRemote::OnClock(float /*delta*/) {}

void COscRemote::OnEvent(TActionSource source, CActionTrigger& /*trigger*/, const CArg& /*value*/) {
    ++m_event_total;
    m_event_total_osc += source == asOsc ? 1 : 0;
}

void COscRemote::SkipEvents(TActionSource source, size_t count) {
    m_event_total += count;
    m_event_total_osc += source == asOsc ? count : 0;
}
