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
    void SetBeatDuration(float duration);
    void SnapToStep(float duration, unsigned int step);
    void TempoRestart();
};
