#pragma once

#include "app/EnginePart.h"
#include "base/CueNumber.h"
#include "engine/cue/BasePlayback.h"

#include <string>

class CCueManager;
class CCuelist;
class CEventSink;
class CPlaybackBank;
class TiXmlElement;
class TiXmlNode;
struct SCueContext;

// One fader or button of a bank: the operator's handle on a cuelist, held by
// label. It keeps the level and run settings, turns button presses into go,
// back, release, flash and solo, and runs its cuelist once per cycle.
class CPlayback : public CEnginePart, public CBasePlayback {
public:
    // The cue manager and the sink of its events are the context's.
    CPlayback(CPlaybackBank* bank, const SCueContext* context, TPlaybackType type, TCmdRecepient recipient);
    ~CPlayback() override;
    CPlayback(const CPlayback&) = delete;
    CPlayback& operator=(const CPlayback&) = delete;

    void Receive(const CCmdItem& item) override;

    // The position in the bank, -1 when the bank does not hold it.
    int GetIndex() const;
    CPlaybackBank* GetBank() const { return m_bank; }
    CCuelist* GetCuelist() const { return m_cuelist; }
    bool GetValidLabel() const { return m_cuelist != nullptr; }
    bool GetModified() const { return m_modified; }
    CCueNumber GetCueNumber() const { return m_cue_number; }
    TContinuousMode GetContinuousMode() const { return m_continuous_mode; }
    // Whether the show file needs this playback's element.
    bool HasContent() const;
    // The level the cuelist runs with: solo, muted by another solo of the
    // bundle, flash, then the fader.
    float DetermineIntensity() const;
    // 1, 3, 8, 4 for Playing, Paused, Releasing, Stopped; 8 otherwise.
    static unsigned PlayStateConvert(TPlayState state);

    // Binding by label; the cuelist is looked up in the cue manager.
    void Assign(const CCuelist* cuelist);
    void Refresh(bool quiet);
    void Remove(const CCuelist* cuelist);
    void Update(bool full);
    void DoNotify(CCuelist* cuelist, unsigned code);
    // Label, fader start, background and bundle back; the cuelist stays.
    void Clear();

    void SetIntensity(float intensity);
    void SetIntensityContinuous(TContinuousMode mode, float rate);
    void SetSpeed(float speed);
    void SetAttack(float attack);
    void SetFxRate(float rate);
    void SetBundle(unsigned bundle);
    void SetFaderStart(bool on);
    void SetBackground(bool on);
    void SetFunctionButtonPrimair(TPlaybackFunction function);
    void SetFunctionButtonSecundair(TPlaybackFunction function);
    void SetLabel(const std::string& label, bool quiet);
    void SetFlash(bool on);
    void SetSolo(bool on);
    void SetState(TPlayState state);
    void SetStepIndex(unsigned index);
    void SetStepCount(unsigned count);
    void SetCueNumber(const CCueNumber& number);
    void SetModified(bool modified);

    void GoForward();
    void GoBack();
    // Goes only when stopped.
    void Start();
    void Release();
    void StopInstantly();
    void Pause();
    void Jump(unsigned index, bool skipFade);
    void Jump(const CCueNumber& number, bool skipFade);
    // A fraction of the cue count.
    void Jump(float fraction, bool skipFade);
    void TempoRestart();
    void SnapToStep(float step, unsigned stepNumber);
    void SetBeatDuration(float step);

    // First flag: pressed; second: the modifier is held.
    void SetButtonPrimair(bool pressed, bool modifier);
    void SetButtonSecundair(bool pressed, bool modifier);
    void SetButtonTertiair(bool pressed, bool modifier);
    void SetButtonQuadruple(bool pressed, bool modifier);
    void PerformFunction(TPlaybackFunction function, bool pressed, bool modifier);

    // Once per engine cycle.
    void Run(double delta, bool tempoBreak);

    void Notify(unsigned code);
    void TriggerActions(unsigned code);
    void Invalidate() { Notify(ncAll); }

    void Save(TiXmlElement* element);
    void Load(TiXmlNode* node);

private:
    void MarkModified();
    void ReleaseBundle();
    // The events come before the cuelist moves.
    void GoForwardCuelist();
    void GoBackCuelist();
    void ReleaseCuelist();
    void DetachCuelist();
    void TakeOverLabel(bool quiet);
    void MirrorState();
    void MirrorCount();
    void MirrorAttack();

    CPlaybackBank* m_bank;
    CCueManager* m_cue_manager;
    CEventSink* m_events;
    CCuelist* m_cuelist = nullptr;
    bool m_modified = true;
    CCueNumber m_cue_number;
    TContinuousMode m_continuous_mode = cmOff;
    float m_continuous_rate = 0.0f;
    bool m_bounce_rising = false;
    // Solo was switched on by a Flash press with the modifier, so letting go
    // of that button ends it; a solo that goes off any other way clears it.
    bool m_solo_by_flash = false;
};
