#include "engine/cue/PlaybackManager.h"
#include "engine/core/Engine.h"

CPlaybackManager::CPlaybackManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::PlaybackManager) {}

CPlaybackManager::~CPlaybackManager() = default;

void CPlaybackManager::Receive(const CCmdItem& /*item*/) {}

void CPlaybackManager::SetManagers() {}

void CPlaybackManager::ClearManagers() {}

void CPlaybackManager::OnClock(double /*delta*/, bool /*tempo_break*/) {}

void CPlaybackManager::Refresh() {}

void CPlaybackManager::OnChange(CCuelist* /*cuelist*/) {}

void CPlaybackManager::DoNotify(CCuelist* /*cuelist*/, unsigned /*code*/) {}

void CPlaybackManager::Remove(const CCuelist* /*cuelist*/) {}

void CPlaybackManager::Load(TiXmlNode* /*section*/) {}

void CPlaybackManager::Save(TiXmlElement* /*section*/) {}

void CPlaybackManager::Clear() {}

bool CPlaybackManager::GetModified() const {
    return false;
}

void CPlaybackManager::StartBackgrounds() {}

void CPlaybackManager::SetBeatDuration(float duration) {
    m_beat_duration = duration;
    ++m_beat_durations;
}

void CPlaybackManager::SnapToStep(float duration, unsigned int step) {
    m_snap_duration = duration;
    m_snap_step = step;
    ++m_snaps;
}

void CPlaybackManager::TempoRestart() {
    ++m_restarts;
}
