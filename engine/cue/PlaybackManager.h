#pragma once

#include "app/EnginePart.h"

class CEngine;
class CCuelist;
class TiXmlElement;
class TiXmlNode;

// 0 the fader playbacks, 1 the button playbacks.
enum TPlaybackType : int { ptFader = 0, ptButton = 1 };

// The fader and button banks.
class CPlaybackManager : public CEnginePart {
public:
    explicit CPlaybackManager(CEngine* engine);
    ~CPlaybackManager() override;
    CPlaybackManager(const CPlaybackManager&) = delete;
    CPlaybackManager& operator=(const CPlaybackManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(double delta, bool tempo_break);
    void Refresh();
    void OnChange(CCuelist* cuelist);
    void DoNotify(CCuelist* cuelist, unsigned code);
    void Remove(const CCuelist* cuelist);
    void Load(TiXmlNode* section);
    void Save(TiXmlElement* section);
    void Clear();
    bool GetModified() const;
    void StartBackgrounds();
    // The tempo step duration (seconds, an eighth of a beat) and the tempo
    // step number (0 to 63) for the tempo-driven chases of the banks.
    void SetBeatDuration(float duration);
    void SnapToStep(float duration, unsigned int step);
    void TempoRestart();

    float GetBeatDuration() const { return m_beat_duration; }
    // What the tempo passed on so far: calls of each kind and the last step.
    unsigned GetBeatDurationCount() const { return m_beat_durations; }
    unsigned GetSnapCount() const { return m_snaps; }
    float GetSnapDuration() const { return m_snap_duration; }
    unsigned GetSnapStep() const { return m_snap_step; }
    unsigned GetTempoRestartCount() const { return m_restarts; }

private:
    float m_beat_duration = 0.0625f;
    unsigned m_beat_durations = 0;
    unsigned m_snaps = 0;
    float m_snap_duration = 0.0f;
    unsigned m_snap_step = 0;
    unsigned m_restarts = 0;
};
