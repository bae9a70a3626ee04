#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "engine/cue/BaseCue.h"
#include "proxy/PrxMirrored.h"
#include "proxy/cue/PrxCueStream.h"

#include <memory>
#include <vector>

class CCmdMacro;
class CPrxAction;
class CPrxCuelist;

// The GUI-side mirror of one cue of a cuelist: its timing, condition,
// label, number and link, where it stands while running, its state, one
// stream per target of the cuelist and the cue's action. Kept in step by
// change reports and digests; edits send undoable macros through the
// cuelist. GUI thread only.
class CPrxCue : public CSubject, public CBaseCue, public CPrxMirroredGathered<CPrxCue> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::Cue;

    // Condition 3 and state 4, values no engine cue has, until it replies.
    explicit CPrxCue(CPrxCuelist* cuelist);
    // The streams go last first, each telling its observers 6.
    ~CPrxCue() override;
    CPrxCue(const CPrxCue&) = delete;
    CPrxCue& operator=(const CPrxCue&) = delete;

    // The position in the cuelist; -1 when not listed there.
    int GetIndex() const;
    CPrxCuelist* GetCuelist() const { return m_cuelist; }
    CPrxAction* GetAction() const { return m_action.get(); }
    unsigned GetCount() const { return m_streams.GetCount(); }
    // Null at or beyond the count.
    CPrxCueStream* GetItem(unsigned index) const { return m_streams.GetItem(index); }
    int IndexOf(const CPrxCueStream* stream) const { return m_streams.IndexOf(stream); }
    // The attributes the streams set, stream by stream in order of first use.
    unsigned GetCountAttribute() const { return static_cast<unsigned>(Attributes().size()); }
    // 60 out of range.
    TAttribute GetItemAttribute(unsigned index) const;
    std::vector<TAttribute> GetListAttribute() const { return Attributes(); }

    // Recipient 48 with the cuelist's position and its own.
    void InitializeCommand(CCmdItem& item) const;
    // Through the cuelist; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): recipient 48 from the rows, 50 and 51
    // to the stream at the third index, 147 and 148 to the action. The
    // requests are sent at once, or gathered by the second form. Replies of
    // another kind are counted and dropped.
    // The streams' and the action's items, reports, counts, digests and
    // the state.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);
    // The attribute list, then the cuelist's, is rebuilt when next read;
    // tells 500. Every stream's report lands here, so an eager rebuild
    // would visit all streams per stream while a cue is mirrored.
    void RefreshAttributes();

    // Undoable; the wait, delay and condition only when they differ, the
    // others always.
    void SetLabel(const std::string& label);
    void SetCondition(TCueCondition condition);
    void SetWait(const CTime& time);
    void SetDelay(const CTime& time);
    void SetFadeIn(const CTime& time);
    void SetFadeOut(const CTime& time);
    void SetLink(const CCueNumber& link);
    // The attribute in every stream; each undone by the other.
    void Add(TAttribute attribute);
    void Remove(TAttribute attribute);

    // The undo items that give a cue made anew at this cue's position its
    // timing, condition, label and values; the second form for a cue that
    // will stand at `cue` of the cuelist at `cuelist`.
    void AddUndos(CCmdMacro& macro) const;
    void AddUndos(CCmdMacro& macro, int cuelist, int cue) const;

    // Position, wait, delay, fade-in, fade-out, condition, label, then every
    // stream's digest: the engine cue's.
    CDigest CalculateDigest() const override;
    void InvalidateDigest() override;

private:
    // What a report with `code` asks; everything includes the action's
    // tasks.
    void AskFor(unsigned code, const CCmdItem& report, CCmdMacro& requests) const;
    void Resize(const CCmdItem& item, CCmdMacro& requests);
    // Sends `command` with `value`, undone by the same with `current`.
    void SendSet(TCmdCommand command, const CArg& value, const CArg& current) const;

    const std::vector<TAttribute>& Attributes() const;

    COwningList<CPrxCueStream> m_streams;
    mutable std::vector<TAttribute> m_attributes;
    mutable bool m_attributes_stale = false;
    CPrxCuelist* m_cuelist;
    std::unique_ptr<CPrxAction> m_action;
};
