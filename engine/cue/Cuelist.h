#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "engine/cue/BaseCuelist.h"

#include <string>
#include <vector>

class CCue;
class CCueManager;
class CCueTarget;
class CEngine;
class CFixtureManager;
class CFixtureSub;
class COptions;

// An ordered list of cues played one after another on the fixture subs that
// its targets stand for. Every cue holds one stream per target: stream i
// belongs to target i.
class CCuelist : public CEnginePart, public CBaseCuelist {
public:
    CCuelist(CEngine* engine, CCueManager* manager, CFixtureManager* fixtures, COptions* options,
             const std::string& label, TCmdRecepient recipient);
    ~CCuelist() override;
    CCuelist(const CCuelist&) = delete;
    CCuelist& operator=(const CCuelist&) = delete;

    void Receive(const CCmdItem& item) override;

    // -1 without a cue manager.
    int GetIndex() const;
    CEngine* GetEngine() const { return m_engine; }

    unsigned GetCountCue() const { return static_cast<unsigned>(m_cues.size()); }
    CCue* GetItemCue(unsigned index) const;
    int IndexOf(const CCue* cue) const;
    unsigned GetCountTarget() const { return static_cast<unsigned>(m_targets.size()); }
    CCueTarget* GetItemTarget(unsigned index) const;
    // Ignoring letter case.
    CCueTarget* GetItemTarget(const std::string& label) const;
    CCueTarget* GetItemTarget(const CFixtureSub* sub) const;
    int IndexOf(const CCueTarget* target) const;

    unsigned GetCountAttribute() const { return static_cast<unsigned>(m_attributes.size()); }
    bool Contains(TAttribute attribute) const;
    // Whether any cue sets the attribute for the target at that index.
    bool Contains(TAttribute attribute, unsigned target) const;
    void RefreshAttributes();
    // The attribute that the playback level scales; cached until the
    // attributes change.
    TAttribute GetLevelAttribute();
    void InvalidateLevelAttribute() { m_level_attribute_known = false; }

    float GetAttack() const { return m_attack; }
    float GetChaseDuration() const { return m_chase_duration; }
    TPlayState GetState() const { return m_state; }
    int GetCueIndex() const { return m_cue_index; }
    unsigned GetCountActive() const { return static_cast<unsigned>(m_active.size()); }
    CCue* GetItemActive(unsigned index) const;
    void SetChase(bool chase);
    void SetAttack(float attack);
    void SetPrecedence(TPrecedence precedence);
    // The length of an eighth of a beat; the chase step follows it.
    void SetBeatDuration(float step);
    void SetState(TPlayState state);
    void SetCueIndex(int index);
    bool GetModified() const;
    void SetModified(bool modified);

    // A new cue at the position, numbered to keep the list sorted; appended
    // when the position is not below the count.
    CCue* AddCue(unsigned position, bool merge, bool quiet);
    CCueTarget* AddTarget(const std::string& label, bool quiet);
    CCueTarget* AddTarget(const CFixtureSub* sub, bool quiet);
    // The fixture sub leaves the system: its targets forget it.
    void Release(const CFixtureSub* sub);

    // Makes the cue at the position current and starts it (and the cues
    // after it that wait for it), skipping their delays.
    void Jump(unsigned position, bool skipFade);
    // When the cue is the newest of two or more active cues, the others stop
    // their changes of the attribute for the target.
    void KillActiveChange(const CCueTarget* target, TAttribute attribute, const CCue* cue);
    // The current cue stores its values in the targets again.
    void RefreshOutput();
    void DoOutputTargets(float level, float fxRate);
    void RefreshCueTimings();

    void Notify(unsigned code);

private:
    void MarkModified();

    CEngine* m_engine;
    bool m_modified = true;
    CCueManager* m_manager;
    CFixtureManager* m_fixtures;
    COptions* m_options;
    std::vector<CCue*> m_cues;
    std::vector<CCue*> m_active;
    std::vector<CCueTarget*> m_targets;
    std::vector<TAttribute> m_attributes;
    float m_attack = 0.0f;
    float m_chase_duration = 1.0f;
    TPlayState m_state = psStopped;
    int m_cue_index = -1;
    bool m_level_attribute_known = false;
    TAttribute m_level_attribute = atParked;
};
