#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/cue/BasePlaybackBank.h"

#include <string>
#include <vector>

class CBankPanel;
class CCuelist;
class CPlayback;
class CPlaybackManager;
class TiXmlElement;
class TiXmlNode;
struct SCueContext;

// Eight playbacks of one type, a page of the fader or button dashboard.
class CPlaybackBank : public CEnginePart, public CBasePlaybackBank {
public:
    // The dashboard of its type is the context's; its playbacks are made
    // with it.
    CPlaybackBank(CPlaybackManager* manager, const SCueContext* context, TPlaybackType type);
    ~CPlaybackBank() override;
    CPlaybackBank(const CPlaybackBank&) = delete;
    CPlaybackBank& operator=(const CPlaybackBank&) = delete;

    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);

    unsigned GetCount() const { return m_playbacks.GetCount(); }
    // Null out of range.
    CPlayback* GetItem(unsigned index) const;
    // The first playback bound to the cuelist, or null.
    CPlayback* GetItem(const CCuelist* cuelist) const;
    int IndexOf(const CPlayback* playback) const;
    // The position in the manager's list, -1 without manager.
    int GetIndex() const;
    CPlaybackManager* GetManager() const { return m_manager; }
    // Told by the manager first thing when the bank goes.
    void ClearManager() { m_manager = nullptr; }

    void SetLabel(const std::string& label);
    bool GetModified() const;
    void SetModified(bool modified);

    float GetBeatDuration() const { return m_beat_duration; }
    void SetBeatDuration(float step);
    void SnapToStep(float step, unsigned stepNumber);
    void TempoRestart();

    void Run(double delta, bool tempoBreak);
    // Both spare the background playbacks.
    void StopAll();
    void Release();
    void StartBackgrounds();
    // Forwarded to the manager, which reaches every bank of both lists.
    void ReleaseBundleSystemWide(unsigned bundle, const CPlayback* spare);
    void ReleaseBundleInBank(unsigned bundle, const CPlayback* spare);
    bool MutedByOtherSolo(unsigned bundle) const;
    bool MutedByOtherSoloInBank(unsigned bundle) const;
    // Keeps the manager's count of soloed playbacks.
    void OnSoloChanged(bool on);
    unsigned GetCountSolo() const;

    void Remove(const CCuelist* cuelist);
    void Refresh();
    void OnChange(CCuelist* cuelist);
    void DoNotify(CCuelist* cuelist, unsigned code);
    // Refreshes the dashboard strip when the dashboard shows this bank.
    void Update(const CPlayback* playback);
    // Label, bundle, fader start and background of every playback back.
    void Clear();
    // The working swap is the manager's.
    void Swap(CPlayback* first, CPlayback* second);
    void Notify(unsigned code);

    void Save(TiXmlElement* element);
    void Load(TiXmlNode* node);

private:
    bool ShownOnDashboard() const;

    CPlaybackManager* m_manager;
    bool m_modified = true;
    float m_beat_duration = 0.0625f;
    COwningList<CPlayback, olgNamed> m_playbacks;
    CBankPanel* m_dashboard = nullptr;
};
