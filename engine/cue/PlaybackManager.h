#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/cue/BasePlayback.h"
#include "engine/cue/BasePlaybackManager.h"
#include "engine/fixture/BeatFollower.h"

#include <memory>
#include <vector>

class CBankPanel;
class CCuelist;
class CPlayback;
class CPlaybackBank;
class TiXmlElement;
class TiXmlNode;
struct SCueContext;

// All playbacks of the show, in an ordered list of fader banks and one of
// button banks. Runs them every cycle, button banks first.
class CPlaybackManager : public CEnginePart, public CBasePlaybackManager, public CBeatFollower {
public:
    explicit CPlaybackManager(const SCueContext& context);
    ~CPlaybackManager() override;
    CPlaybackManager(const CPlaybackManager&) = delete;
    CPlaybackManager& operator=(const CPlaybackManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);
    void SetManagers();
    void ClearManagers();
    // The context its banks are made with.
    const SCueContext& GetContext() const { return *m_context; }

    // Fader banks for 0, button banks for 1, 0 for any other type.
    unsigned GetCount(TPlaybackType type) const;
    // Type 0 the fader banks, any other the button banks; null out of range.
    CPlaybackBank* GetItem(TPlaybackType type, unsigned index) const;
    // Slot n mod 8 of bank n div 8; null when the bank does not exist.
    CPlayback* GetItemPlayback(TPlaybackType type, unsigned number) const;
    // The first playback bound to the cuelist, fader banks first.
    CPlayback* GetItem(const CCuelist* cuelist) const;
    int IndexOf(TPlaybackType type, const CPlaybackBank* bank) const;

    // Null when the list is full. A position from 1 to size - 1 inserts
    // there; any other appends.
    CPlaybackBank* Add(TPlaybackType type, int position, bool quiet);
    void Remove(const CPlaybackBank* bank);
    // One bank of each type remains.
    void Clear();
    // Two playbacks by running number exchange cuelists and bundles.
    void Swap(unsigned first, TPlaybackType firstType, unsigned second, TPlaybackType secondType);
    void Swap(CPlayback* first, CPlayback* second);

    void OnClock(double delta, bool tempoBreak);
    void Run(double delta, bool tempoBreak) { OnClock(delta, tempoBreak); }
    // All but the background playbacks.
    void StopAll();
    void StartBackgrounds();
    void ReleasePage(TPlaybackType type, unsigned index);
    // Bundle 0 releases nothing; background playbacks are not spared.
    void ReleaseBundle(unsigned bundle, const CPlayback* spare);
    bool MutedByOtherSolo(unsigned bundle) const;
    void OnSoloChanged(bool on);

    void Remove(const CCuelist* cuelist);
    void Refresh();
    void OnChange(CCuelist* cuelist);
    void DoNotify(CCuelist* cuelist, unsigned code);

    // The tempo step duration (seconds, an eighth of a beat) and the tempo
    // step number (0 to 63) for the tempo-driven chases of the banks.
    float GetBeatDuration() const { return m_beat_duration; }
    void SetBeatDuration(float duration) override;
    void SnapToStep(float duration, unsigned int step) override;
    void TempoRestart() override;
    // What the tempo passed on so far: calls of each kind and the last step.
    unsigned GetBeatDurationCount() const { return m_beat_durations; }
    unsigned GetSnapCount() const { return m_snaps; }
    float GetSnapDuration() const { return m_snap_duration; }
    unsigned GetSnapStep() const { return m_snap_step; }
    unsigned GetTempoRestartCount() const { return m_restarts; }

    bool GetModified() const;
    void SetModified(bool modified);

    void Save(TiXmlElement* section);
    void Load(TiXmlNode* section);
    void LoadBank(TiXmlNode* node, TPlaybackType type, COwningList<CPlaybackBank>& banks);
    void Notify(unsigned code);
    void CreateHandleDumpForDebug() {}

private:
    COwningList<CPlaybackBank>& List(TPlaybackType type) { return type == ptFader ? m_faders : m_buttons; }
    const COwningList<CPlaybackBank>& List(TPlaybackType type) const { return type == ptFader ? m_faders : m_buttons; }
    CBankPanel* Dashboard(TPlaybackType type) const { return type == ptFader ? m_dashboard_fader : m_dashboard_button; }
    void MarkModified();
    void ReportCount(TPlaybackType type);
    void DeleteBank(std::unique_ptr<CPlaybackBank> bank);
    void DeleteAll();
    void Move(TPlaybackType type, int index, float steps);

    COwningList<CPlaybackBank> m_faders;
    COwningList<CPlaybackBank> m_buttons;
    const SCueContext* m_context;
    CBankPanel* m_dashboard_fader = nullptr;
    CBankPanel* m_dashboard_button = nullptr;
    bool m_modified = false;
    float m_beat_duration = 0.5f;
    // Soloed playbacks of every bank: with none, nothing is muted and no bank
    // needs a look.
    unsigned m_solos = 0;

    unsigned m_beat_durations = 0;
    unsigned m_snaps = 0;
    float m_snap_duration = 0.0f;
    unsigned m_snap_step = 0;
    unsigned m_restarts = 0;
};
