#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "base/CueNumber.h"
#include "base/OwningList.h"
#include "engine/cue/BaseCuelist.h"
#include "proxy/PrxMirrored.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueTarget.h"

#include <string>
#include <string_view>
#include <vector>

class CCmdMacro;
class CPrxClipCue;
class CPrxCueManager;

// The GUI-side mirror of one cuelist: its settings, current cue and play
// state, its cues and targets in the engine's order and the attributes its
// cues set. Edits send macros through the manager, most of them undoable.
// GUI thread only.
class CPrxCuelist : public CSubject, public CBaseCuelist, public CPrxMirroredGathered<CPrxCuelist> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::CueList;

    // The base's defaults, stopped, at cue 0, until the engine replies.
    explicit CPrxCuelist(CPrxCueManager* manager, TCmdRecepient recipient = TCmdRecepient::CueList);
    // Cues, then targets, go last first, each telling its observers 6.
    ~CPrxCuelist() override;
    CPrxCuelist(const CPrxCuelist&) = delete;
    CPrxCuelist& operator=(const CPrxCuelist&) = delete;

    // The position in the manager; -1 without one, when not listed or for
    // another recipient.
    int GetIndex() const;
    CPrxCueManager* GetManager() const { return m_manager; }
    unsigned GetCountCue() const { return m_cues.GetCount(); }
    CPrxCue* GetItemCue(unsigned index) const { return m_cues.GetItem(index); }
    int IndexOf(const CPrxCue* cue) const { return m_cues.IndexOf(cue); }
    unsigned GetCountTarget() const { return m_targets.GetCount(); }
    CPrxCueTarget* GetItemTarget(unsigned index) const { return m_targets.GetItem(index); }
    int IndexOf(const CPrxCueTarget* target) const { return m_targets.IndexOf(target); }
    // The attributes the cues set, cue by cue in order of first use.
    unsigned GetCountAttribute() const;
    // 60, which stands for all attributes, out of range.
    TAttribute GetItemAttribute(unsigned index) const;
    unsigned GetCueIndex() const { return m_cue_index; }

    // Recipient 47 with its position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the manager; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): recipient 47 from the rows; 48, 50,
    // 51, 147 and 148 to the cue at the second index, 49 to the target
    // there. The requests are sent at once, or gathered by the second form.
    // Replies of another kind are counted and dropped.
    // The cues' and targets' items, reports, counts, digests and the index.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);
    // The attribute list is rebuilt when next read; tells 500.
    void RefreshAttributes();

    // The label always goes; the others only when they differ. Undoable.
    void SetLabel(const std::string& label);
    void SetRepeat(TClRepeat repeat);
    void SetPrecedence(TPrecedence precedence);
    void SetChase(bool chase);
    void SetReleaseTime(const CTime& time);

    // A cue after the last, recorded from the programmer when `store`;
    // undone by removing it.
    void AddCue(bool store);
    // An empty cue at the position; undone by removing it.
    void InsertCue(unsigned position);
    // A copied cue at the position (negative or past the end: after the
    // last) with its targets, values, times, palettes, action and settings;
    // each stream goes to the target of its label (without regard to case),
    // one this cuelist lacks being added. Undone by removing the cue.
    void AddCue(const CPrxClipCue& snapshot, int position);
    // Removes the cues, highest position first; undo brings them back,
    // lowest first, with their contents. Duplicates and strangers drop.
    void Remove(const std::vector<CPrxCue*>& cues);
    void ClearCue();
    void AddTarget(const std::string& label);
    void Remove(const std::vector<CPrxCueTarget*>& targets);
    // Neither is undoable.
    void ClearTarget();
    void Jump(unsigned position);
    void SetNumberOnCurrentSelection(const CCueNumber& number);

    // The undo items that rebuild this cuelist, made anew at its position,
    // or at `index` by the second form: its settings but the tempo divider,
    // its targets, then its cues with their contents.
    void AddUndos(CCmdMacro& macro) const;
    void AddUndos(CCmdMacro& macro, int index) const;

private:
    // The items of its cues and targets.
    void ReceiveChild(const CCmdItem& item, CCmdMacro& requests);
    void ResizeCues(const CCmdItem& item, CCmdMacro& requests);
    void ResizeTargets(const CCmdItem& item, CCmdMacro& requests);
    void SendSet(TCmdCommand command, const CArg& value, const CArg& current) const;
    // One item to the cuelist, not undoable.
    void SendCommand(TCmdCommand command, const CArg& value, int sub = -1) const;
    // Where each stream of the snapshot lands: the position of the target
    // of its label, or the one its AddTarget gives it.
    std::vector<unsigned> StreamMap(const CPrxClipCue& snapshot) const;
    // The target of that label, else its place among the labels `added`
    // after the targets, where it joins them when new.
    unsigned LabelPosition(std::string_view label, std::vector<std::string_view>& added) const;
    // Every cue made anew at its position with its contents.
    void AddCueUndos(CCmdMacro& macro) const;
    // A new cue at the position, recorded when `store`; undone by removing
    // it where the engine put it.
    void SendInsert(unsigned position, bool store);

    COwningList<CPrxCue> m_cues;
    COwningList<CPrxCueTarget> m_targets;
    // Rebuilt on demand: a show of long cuelists tells every change's
    // attribute up here while it loads.
    mutable std::vector<TAttribute> m_attributes;
    mutable bool m_attributes_stale = false;
    CPrxCueManager* m_manager;
    unsigned m_cue_index = 0;
    TCmdRecepient m_recipient;
};
