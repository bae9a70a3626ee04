#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/cue/BaseCue.h"
#include "engine/cue/CueAction.h"

#include <memory>
#include <vector>

class CAction;
class CCueChange;
class CCueStream;
class CCueTarget;
class CCuelist;
class CFixtureSub;
class COptions;
class CPaletteChange;
class CProgrammer;
class TiXmlElement;
class TiXmlNode;
struct SCueContext;

// One cue of a cuelist: one stream of changes per target of the list, its
// timing and an action it executes when it runs. The cuelist runs it once a
// cycle while it is active.
class CCue : public CEnginePart, public CBaseCue {
public:
    // Two hours; nothing here applies it.
    static constexpr float c_max_duration = 7200.0f;

    // The options, the programmer, the root and the maker of its action are
    // the context's; without a context the cue has no action.
    CCue(CCuelist* cuelist, unsigned streamCount, TCmdRecepient recipient, const SCueContext* context);
    ~CCue() override;
    CCue(const CCue&) = delete;
    CCue& operator=(const CCue&) = delete;

    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;
    void Process(const CCmdItem& item);

    // In a chase the step of the cuelist gives the times.
    CTime GetDelay() const override;
    CTime GetFadeIn() const override;
    CTime GetFadeOut() const override;
    CTime GetDuration() const;

    CCuelist* GetCuelist() const { return m_cuelist; }
    const SCueContext* GetContext() const { return m_context; }
    CAction* GetAction() const { return m_action != nullptr ? m_action->AsAction() : nullptr; }
    int GetIndex() const;
    double GetRemaining() const { return m_remaining; }
    bool GetChase() const;
    float GetChaseDuration() const;
    CCueTarget* GetTarget(int index) const;

    unsigned GetCount() const { return m_streams.GetCount(); }
    CCueStream* GetItem(unsigned index) const;
    int IndexOf(const CCueStream* stream) const;
    unsigned GetCountAttribute() const { return static_cast<unsigned>(m_attributes.size()); }
    TAttribute GetItemAttribute(unsigned index) const;
    CCueChange* GetFirst(TAttribute attribute) const;
    bool Contains(TAttribute attribute, unsigned index) const;

    CCueStream* Add(bool silent);
    void Remove(CCueStream* stream);
    void Remove(unsigned index);
    void Clear(bool silent);
    void RefreshAttributes();

    void SetLabel(const std::string& label);
    void SetNumber(const CCueNumber& number);
    void SetLink(const CCueNumber& link);
    void SetCondition(TCueCondition condition);
    void SetWait(const CTime& time);
    void SetDelay(const CTime& time, bool silent);
    void SetFadeIn(const CTime& time, bool silent);
    void SetFadeOut(const CTime& time, bool silent);
    void SetPosition(const CTime& time);
    void SetState(TCueState state);
    bool GetModified() const;
    void SetModified(bool modified);
    // A stream turned modified or was made; kept until the cue is cleared,
    // so that GetModified needs no walk over the streams.
    void MarkStreamModified() { m_streams_modified = true; }

    void Reset();
    void Run(double delta, float level);
    // Only shortens the remaining time.
    void RefreshTimings();
    void PrepareTimeRemaining();
    void AcquireStartValue();
    void KillChange(const CCueTarget* target, TAttribute attribute);
    void RefreshOutput();
    void Release(const CPaletteChange* change);
    void RefreshActionReferences();

    // Records the programmer into the cue, or takes its attributes out.
    void Merge();
    void Knockout();

    void Load(TiXmlNode* node);
    void Save(TiXmlElement* element);
    void Notify(unsigned code);

private:
    void MarkModified();
    void RecomputeRemaining();
    // Asks the cache for what the run reads of the streams ahead of the
    // running one at `position`.
    void PrefetchAhead(size_t position) const;
    // Once the time has run out: the streams still running take their
    // values at the cue's end.
    void FinishStreams();
    // Resets the streams a reset can change: those with changes and those
    // still running.
    void ResetStreams();
    void SetTime(CTime CCue::*field, unsigned code, void (COptions::*remember)(const CTime&), const CTime& time,
                 bool silent);
    int GetCuelistIndex() const;
    TCmdRecepient GetStreamRecipient() const;
    // The cuelist's target of the fixture sub, made when missing.
    CCueTarget* FindOrAddTarget(CFixtureSub* sub);
    // Each programmer stream of a fixture sub with this cue's stream of its
    // target, the target added when missing; a missing stream is added when
    // `add`, else that programmer stream is passed over. A paused list then
    // shows the result.
    template <class TVisit> void ForProgrammerStreams(bool add, TVisit&& visit);

    const SCueContext* m_context;
    CCuelist* m_cuelist;
    COptions* m_options = nullptr;
    CProgrammer* m_programmer = nullptr;
    std::unique_ptr<CCueAction> m_action;
    COwningList<CCueStream> m_streams;
    // Streams of m_streams still running.
    std::vector<CCueStream*> m_running;
    // Streams of m_streams that hold changes, in their order, renewed with
    // the attributes: a cue of a large list sets a few of its targets, and
    // a start that visits every stream reaches memory untouched since the
    // cue last ran.
    std::vector<CCueStream*> m_filled;
    std::vector<TAttribute> m_attributes;
    bool m_modified = true;
    // The streams made with the cue are modified as it is.
    bool m_streams_modified = true;
    bool m_action_done = false;
    double m_remaining = 0.0;
};

// The strict order of a cuelist's cues: lower number first.
bool SortOnCueNumber(const CCue* a, const CCue* b);
