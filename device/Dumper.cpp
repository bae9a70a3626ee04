/*
 * Appends each start request to m_starts in call order, without checking track or playback; the
 * engine hooks have empty bodies.
 */
#include "device/Dumper.h"

CDumper::~CDumper() = default;

void CDumper::Receive(const CCmdItem& /*item*/) {}

void CDumper::SetManagers(CEngine* /*engine*/) {}

void CDumper::ClearManagers() {}

void CDumper::OnClock() {}

void CDumper::Start(int track, int playback, TPlaybackType type) {
    m_starts.push_back({track, playback, type, false});
}

void CDumper::StartSingleFrame(int track) {
    m_starts.push_back({track, -1, TPlaybackType{}, true});
}
