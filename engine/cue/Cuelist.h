#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "engine/cue/BaseCuelist.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class CCue;
class CCueManager;
class CCueNumber;
class CCueTarget;
class CFixtureManager;
class CFixtureSub;
class COptions;
class CPaletteChange;
class CSelectionCue;
class TiXmlElement;
class TiXmlNode;
enum TPlaybackType : int;
struct SCueContext;

// An ordered list of cues played one after another on the fixture subs that
// its targets stand for. Every cue holds one stream per target: stream i
// belongs to target i.
class CCuelist : public CEnginePart, public CBaseCuelist {
public:
    // The cue selection and the root are the context's; its cues are made
    // with it.
    CCuelist(const SCueContext* context, CCueManager* manager, CFixtureManager* fixtures, COptions* options,
             const std::string& label, TCmdRecepient recipient);
    ~CCuelist() override;
    CCuelist(const CCuelist&) = delete;
    CCuelist& operator=(const CCuelist&) = delete;

    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);

    // -1 without a cue manager.
    int GetIndex() const;
    const SCueContext* GetContext() const { return m_context; }

    unsigned GetCountCue() const { return m_cues.GetCount(); }
    CCue* GetItemCue(unsigned index) const;
    int IndexOf(const CCue* cue) const;
    unsigned GetCountTarget() const { return m_targets.GetCount(); }
    // Each running stream asks for its target every cycle.
    CCueTarget* GetItemTarget(unsigned index) const { return m_targets.GetItem(index); }
    // Ignoring letter case.
    CCueTarget* GetItemTarget(const std::string& label) const;
    CCueTarget* GetItemTarget(const CFixtureSub* sub) const;
    int IndexOf(const CCueTarget* target) const;

    // Every attribute that any cue sets, each once, in order of appearance.
    const std::vector<TAttribute>& GetAttributes() const;
    unsigned GetCountAttribute() const;
    TAttribute GetItemAttribute(unsigned index) const;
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
    // The eighth of a beat the chase step was last taken from; 0 before any.
    float GetBeatDuration() const { return m_beat_duration; }
    int GetCueIndex() const { return m_cue_index; }
    CTime GetDuration() const;
    unsigned GetCountActive() const { return static_cast<unsigned>(m_active.size()); }
    CCue* GetItemActive(unsigned index) const;
    CCue* GetReleaseCue() const { return m_release_cue.get(); }
    bool GetHasRunThisCycle() const { return m_has_run; }
    void SetHasRunThisCycle(bool hasRun) { m_has_run = hasRun; }
    unsigned GetCountPlayback() const { return static_cast<unsigned>(m_playback_types.size()); }

    void SetLabel(const std::string& label);
    void SetChase(bool chase);
    void SetRepeat(TClRepeat repeat);
    void SetPrecedence(TPrecedence precedence);
    void SetAttack(float attack);
    // A negative time is stored as zero; unless quiet it becomes the default
    // release time of new cuelists as well.
    void SetReleaseTime(const CTime& time, bool quiet);
    void SetTempoDivider(TTempoDivider divider);
    // The length of an eighth of a beat; the chase step follows it.
    void SetBeatDuration(float step);
    void SetState(TPlayState state);
    void SetCueIndex(int index);
    bool GetModified() const;
    void SetModified(bool modified);

    // A new cue at the position, numbered to keep the list sorted; appended
    // when the position is not below the count.
    CCue* AddCue(unsigned position, bool merge, bool quiet);
    // The recording operations: a new last cue, a new cue at the current
    // one's place, or the programmer into, over or out of a cue.
    CCue* Append();
    CCue* Insert();
    // A negative position means the current cue.
    void Merge(int position);
    void Replace(int position);
    void Knockout();
    void Remove(CCue* cue);
    void ClearCues();
    void SortCues();
    void RefreshActionReferences();
    void Release(const CPaletteChange* change);

    CCueTarget* AddTarget(const std::string& label, bool quiet);
    CCueTarget* AddTarget(const CFixtureSub* sub, bool quiet);
    void Remove(CCueTarget* target);
    void ClearTargets();
    // Deletes the targets that no cue uses.
    void CleanUpTargets();
    // Re-resolves the targets after a patch change; null means all of them.
    void Refresh(const CFixtureSub* sub, bool quiet);
    // The fixture sub leaves the system: its targets forget it.
    void Release(const CFixtureSub* sub);
    void Release(const std::unordered_set<const CFixtureSub*>& subs);
    // Every target lets go of its sub.
    void ReleaseTargets();

    // A playback takes or lets go of the cuelist; the last one to let go
    // stops it.
    void Add(TPlaybackType type);
    void Remove(TPlaybackType type);

    void Save(TiXmlElement* element);
    // Save in parts, as Save writes them: the element's attributes, its
    // targets and its empty cues, then each cue added to that element.
    void SaveHead(TiXmlElement* element) const;
    void SaveCue(unsigned index, TiXmlElement* element) const;
    void Load(TiXmlNode* node);
    void LoadTargets(TiXmlNode* node);
    void LoadCues(TiXmlNode* node);

    // Once per engine cycle; a cuelist shared by playbacks runs only for the
    // first of them.
    void Run(double delta, float speed, bool tempoBreak, float level, float fxRate);
    void GoForward();
    void GoBack();
    // Makes the cue at the position current and starts it (and the cues
    // after it that wait for it), skipping their delays.
    void Jump(unsigned position, bool skipFade);
    void Jump(const CCueNumber& number, bool skipFade);
    void Pause();
    // Fades everything the list sets to its defaults over the release time.
    void ReleasePre();
    // Stops at once.
    void ReleasePost();
    CCue* DetermineNextCue(const CCue* cue);
    // Pulls a running chase step towards the beat.
    void SnapToStep(float step, unsigned stepNumber);
    void TempoRestart();
    // The first cue numbered at least the number; the count when none.
    unsigned CueNumberToIndex(const CCueNumber& number) const;
    // A cycle's time at a speed fader position; 0.5 is normal speed.
    static double ApplySpeed(double time, double speed);

    // When the cue is the newest of two or more active cues, the others stop
    // their changes of the attribute for the target.
    void KillActiveChange(const CCueTarget* target, TAttribute attribute, const CCue* cue);
    // The current cue stores its values in the targets again.
    void RefreshOutput();
    // Sends what changed in the targets, or everything at a new level or FX
    // rate.
    void DoOutputTargets(float level, float fxRate);
    // A target has values to send at the next output (it was clean).
    void ListChangedTarget(CCueTarget* target) {
        if (m_changed_count < m_changed_targets.size()) {
            m_changed_targets[m_changed_count++] = target;
        } else {
            m_output_all = true;
        }
    }
    // The next output visits every target, as after one was added, removed
    // or output on its own.
    void OutputAllTargets() { m_output_all = true; }
    void RefreshCueTimings();

    void Notify(unsigned code);

private:
    void MarkModified();
    std::unique_ptr<CCue> CreateReleaseCue();
    CCue* GetCurrentCue() const;
    bool IsActive(const CCue* cue) const;
    void RunActiveCues(double delta, float level);
    void RemoveTargetAt(size_t position);
    // Before a target goes: the next output visits the rest.
    void ForgetChangedTargets() {
        m_changed_count = 0;
        m_output_all = true;
    }
    void RemoveDuplicateTargets();
    void Renumber(const CCueNumber& first);
    std::string FreeLabel(const std::string& label) const;
    void RebuildAttributes() const;
    void RebuildTargetAttributes() const;
    TCmdRecepient GetCueRecipient() const;

    const SCueContext* m_context;
    bool m_modified = true;
    CCueManager* m_manager;
    CFixtureManager* m_fixtures;
    COptions* m_options;
    CSelectionCue* m_selection = nullptr;
    COwningList<CCue, olgNamed> m_cues;
    // Cues of m_cues, and the release cue, that are running.
    std::vector<CCue*> m_active;
    COwningList<CCueTarget, olgNamed> m_targets;
    mutable std::vector<TAttribute> m_attributes;
    mutable bool m_attributes_known = true;
    std::vector<TPlaybackType> m_playback_types;
    float m_attack = 0.0f;
    float m_chase_duration = 1.0f;
    float m_beat_duration = 0.0f;
    int m_cue_index = -1;
    // 0 forward, 1 backward.
    unsigned m_bounce_direction = 0;
    bool m_went_back = false;
    bool m_level_attribute_known = false;
    bool m_has_run = false;
    TAttribute m_level_attribute = atParked;
    std::unique_ptr<CCue> m_release_cue;
    CCue* m_pending_start = nullptr;
    // The first m_changed_count are the targets that turned changed since
    // the last output, so that an output at an unchanged level and FX rate
    // visits only them; while m_output_all is clear every target was output
    // at these two. Room for every target is kept, a full list falling back
    // to visiting all.
    std::vector<CCueTarget*> m_changed_targets;
    size_t m_changed_count = 0;
    float m_output_level = 0.0f;
    float m_output_fx_rate = 0.0f;
    bool m_output_all = true;
    // Per target, a bit per attribute that any cue sets in its stream: a
    // starting first cue asks for every attribute of every target.
    mutable std::vector<uint64_t> m_target_attributes;
    mutable bool m_target_attributes_known = false;
};

// The tempo divider that a speed fader position picks for a chase.
TTempoDivider FloatToDivider(float speed);
