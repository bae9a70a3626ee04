#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/CueTypes.h"
#include "base/OwningList.h"
#include "base/Time.h"
#include "engine/cue/SmallOwningList.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCue;
class CCueChange;
class CCueTarget;
class CCuelist;
class CFixtureSub;
class CPaletteChange;
struct SCueTiming;
class TiXmlElement;
class TiXmlNode;

// The changes of one cue for one target of its cuelist: stream i of every
// cue belongs to target i. At most one change per attribute.
class CCueStream : public CEnginePart {
public:
    // The engine is the cue's: a stream keeps no pointer of its own, as a
    // show holds hundreds of thousands of them.
    CCueStream(CCue* cue, TCmdRecepient recipient);
    // A stream with a fixture sub of its own instead of its target's.
    CCueStream(CCue* cue, TCmdRecepient recipient, CFixtureSub* sub);
    ~CCueStream() override;
    CCueStream(const CCueStream&) = delete;
    CCueStream& operator=(const CCueStream&) = delete;

    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;
    void Process(const CCmdItem& item);

    // -1 without a cue; the index of the stream's target as well.
    int GetIndex() const { return m_index; }
    // Kept by the cue whenever its stream list changes.
    void SetIndex(int index) { m_index = index; }
    CCue* GetCue() const { return m_cue; }
    CCuelist* GetCueList() const;
    bool GetChase() const;
    float GetChaseDuration() const;
    CTime GetDelay() const;
    CTime GetFadeIn() const;
    CTime GetFadeOut() const;
    CFixtureSub* GetFixtureSub() const;

    unsigned GetCount() const { return m_changes.GetCount(); }
    CCueChange* GetItem(unsigned index) const;
    int IndexOf(const CCueChange* change) const;
    CCueChange* GetItemAttribute(TAttribute attribute) const;
    bool Contains(TAttribute attribute) const { return GetItemAttribute(attribute) != nullptr; }
    // The changes' attributes in their order, each once, without 60:
    // worked out from the changes when asked, as a stream holds one or a few
    // and a show hundreds of thousands of streams.
    unsigned GetCountAttribute() const;
    // 60 out of range.
    TAttribute GetItemAttribute(unsigned index) const;
    std::vector<TAttribute> GetAttributes() const;
    // Calls visit(attribute) for each attribute of that list.
    template <class TVisit> void VisitAttributes(TVisit&& visit) const {
        for (size_t i = 0; i < m_changes.size(); ++i) {
            if (ListsAttribute(i)) {
                visit(AttributeAt(i));
            }
        }
    }
    unsigned GetCountTracked() const { return m_rare != nullptr ? m_rare->running.GetCount() : 0; }
    CCueChange* GetItemTracked(unsigned index) const;
    // What a run reads of the stream, and of its changes once the stream is
    // in the cache: a cue runs thousands of streams scattered in the heap,
    // and asks for those ahead while it runs the current one.
    void PrefetchRunParts() const;
    void PrefetchChanges() const;

    // The existing change of the attribute, or a new one.
    CCueChange* Add(TAttribute attribute, bool silent);
    void Remove(CCueChange* change);
    void Remove(TAttribute attribute);
    void Clear();

    // Its own flag alone: a change that turns modified, or is made, sets
    // it, and only clearing the stream (which clears its changes) resets
    // it, so no walk over the changes is needed.
    bool GetModified() const;
    void SetModified(bool modified);

    void Reset();
    void KillChange(TAttribute attribute);
    void AcquireStartValue(const CCueTarget* target);
    void RefreshOutput(CCueTarget* target);
    void Release(const CPaletteChange* change);
    // The cue's list, after this stream's changes changed.
    void RefreshAttributes();
    void ResetTrackedChanges();
    // Started, running or finished.
    TCueState Run(double time, CCueTarget* target, float level);
    // With the cue's clock worked out by the cue for all its streams.
    TCueState Run(const SCueTiming& timing, CCueTarget* target);

    // A cue reading all its streams refreshes its own list once after the
    // last (refreshCue false) instead of once per stream.
    void Load(TiXmlNode* node, bool refreshCue = true);
    // Sorts the changes by attribute first.
    void Save(TiXmlElement* element);
    void Notify(unsigned code);

private:
    std::unique_ptr<CCueChange> MakeChange(TAttribute attribute);
    // A change of the list (not a tracked one), modified as it is new.
    CCueChange* AddChange(TAttribute attribute);
    void EditDone();
    TCmdRecepient GetChangeRecipient() const;
    // Whether the change at the position brings an attribute of the list.
    bool ListsAttribute(size_t position) const;
    TAttribute AttributeAt(size_t position) const;

    // First: it fills the tail of the engine part's layout, as the counts
    // and flags below fill the change list's; a show holds hundreds of
    // thousands of streams.
    int m_index = -1;
    CCue* m_cue;
    [[no_unique_address]] CSmallOwningList<CCueChange, olgNamed> m_changes;
    // How many changes of m_changes carry the running mark (the changes
    // hold it: a list of them per stream cost more than the changes).
    uint16_t m_running = 0;
    bool m_modified = true;
    // Set by the run that loads the changes; cleared when the stream is done
    // or reset.
    bool m_entered = false;
    // What few streams hold: the tracked changes of the current run, and
    // those of earlier runs kept for the next (a looping first cue then
    // tracks without allocating), and a fixture sub of the stream's own.
    struct SRare {
        COwningList<CCueChange> running;
        COwningList<CCueChange> spare;
        CFixtureSub* fixture_sub = nullptr;
    };
    // A tracked change of an earlier run for the attribute, its value of the
    // same type, ready to run again; else a new one.
    std::unique_ptr<CCueChange> MakeTracked(TAttribute attribute, const CArg& value);
    SRare& Rare();

    // Made on the first tracked change or with an own fixture sub, and kept.
    std::unique_ptr<SRare> m_rare;
};

bool SortLT(const CCueChange* a, const CCueChange* b);
