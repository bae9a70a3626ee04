#pragma once

#include "engine/action/ActionTask.h"
#include "engine/cue/BasePlayback.h"

class CAction;
struct SActionContext;
class CPlayback;
class CPlaybackManager;

// Playback Fader and Playback Button: drive one playback, the eight of one
// bank or every playback of every bank of the task's kind (fader banks for
// Playback Fader, button banks for Playback Button), as the identifier says.
// Banks and playbacks that do not exist are skipped. Engine thread.
class CActionTaskPlayback : public CActionTask {
public:
    // Which playbacks the identifier names.
    enum TSelectionMode : unsigned {
        smPlayback = 0,
        smBank = 1,
        smAll = 2,
    };

    CActionTaskPlayback(CAction* action, const SActionContext* context, TCmdRecepient recipient, TActionTaskType type);

    // "b.p" one playback, "b.x", "bank b" or a bare "b" one bank, any other
    // text every bank; numbers are limited to the last bank and slot. An
    // Unsigned is the overall playback number and keeps the mode. The bank
    // forms are stored as "b.x", the others as "x.x".
    void SetIdentifier(const CArg& identifier) override;
    using CActionTask::SetIdentifier;
    // Applies the feature to every addressed playback.
    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    TSelectionMode GetMode() const { return m_mode; }
    // The overall playback number in smPlayback, the bank index in smBank.
    unsigned GetIndexSelected() const { return m_index; }
    // 1, 8, or eight per bank of the kind.
    unsigned GetCount() const;
    // Null when the bank or playback does not exist.
    CPlayback* GetPlayback(unsigned i) const;

    // The event's level for "Control": texts that are no number give 0, an
    // Unsigned counts to 255.
    static float EventValue(const CArg& value);

private:
    void OnEvent(CPlayback* playback, const CArg& value);
    void OnEventIntensity(CPlayback* playback, const CArg& value);
    void OnEventJump(CPlayback* playback, const CArg& value);
    // Both from the event for "Control", the first mapped from 0..1 onto
    // -1..1 when the event's range starts at 0; else parameter 1 twice.
    void Levels(const CArg& value, float& centred, float& plain) const;

    CPlaybackManager* m_playbacks = nullptr;
    TPlaybackType m_kind;
    TSelectionMode m_mode = smPlayback;
    unsigned m_index = 0;
};
