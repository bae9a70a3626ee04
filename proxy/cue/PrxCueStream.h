#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "engine/cue/SmallOwningList.h"
#include "proxy/PrxMirrored.h"
#include "proxy/cue/PrxCueChange.h"

#include <string>
#include <vector>

class CCmdMacro;
class CPrxClipCueChange;
class CPrxCue;
class CPrxPalette;

// The GUI-side mirror of one stream of a cue: the changes of that cue for
// the cuelist's target at the same position, kept in step by digest. Its
// value edits are not undoable; a cue's values come back through the cue's
// own undo. GUI thread only.
class CPrxCueStream : public CSubject, public CPrxMirroredGathered<CPrxCueStream> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::CueStream;

    explicit CPrxCueStream(CPrxCue* cue);
    // The changes go last first, each telling its observers 6.
    ~CPrxCueStream() override;
    CPrxCueStream(const CPrxCueStream&) = delete;
    CPrxCueStream& operator=(const CPrxCueStream&) = delete;

    CPrxCue* GetCue() const { return m_cue; }
    // The position in the cue, which is also its target's; -1 without a cue.
    int GetIndex() const;
    unsigned GetCount() const { return m_changes.GetCount(); }
    // Null at or beyond the count.
    CPrxCueChange* GetItem(unsigned index) const { return m_changes.GetItem(index); }
    int IndexOf(const CPrxCueChange* change) const { return m_changes.IndexOf(change); }
    // The first change of the attribute; null when none.
    CPrxCueChange* GetItemByAttribute(TAttribute attribute) const;
    // The changes' attributes in their order, each once, without 60:
    // worked out from the changes when asked, as a stream holds one or a few
    // and a large show hundreds of thousands of streams.
    unsigned GetCountAttribute() const;
    // 60 out of range.
    TAttribute GetItemAttribute(unsigned index) const;
    // Calls visit(attribute) for each attribute of that list.
    template <class TVisit> void VisitAttributes(TVisit&& visit) const {
        for (size_t i = 0; i < m_changes.size(); ++i) {
            if (ListsAttribute(i)) {
                visit(m_changes[i]->GetAttribute());
            }
        }
    }
    // The label of the cuelist's target at this stream's position; "unknown"
    // without cue, cuelist or target.
    std::string GetLabel() const;

    // Recipient 50 with the cue's two indices and its own position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the cue; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Its one row, the change list's count, which every code asks for; the
    // engine stream answers it from its list.
    static const CMirrorTable<CPrxCueStream>& MirrorTable();

    // Receive (CPrxMirroredGathered): recipient 50 from the row, 51 to the
    // change at the fourth index; the requests are sent at once, or
    // gathered by the second form.
    // A change report other than 4 and 6 asks for the count; a count reply
    // resizes from the front and asks every change for its digest; a
    // differing digest asks for the count. Other recipients are dropped.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);
    // After the changes' attributes changed: refreshes the cue's list and
    // tells 500.
    void RefreshAttributes();

    // A value for the attribute: its change gets it when there is one,
    // otherwise the engine adds one with it. Not undoable.
    void Add(TAttribute attribute, const CArg& value);
    // The palette for the attribute: its change refers to it when there is
    // one; otherwise item 206 asks the engine's stream to make the change
    // with the palette. Nothing for a null palette or one outside a
    // manager. Not undoable.
    void Add(TAttribute attribute, const CPrxPalette* palette);
    // A copied change: the change of the attribute gets its palette, or its
    // value when it had none; a new change gets the value, then the palette.
    void Add(const CPrxClipCueChange& snapshot);

    // The changes' digests from the first: the engine stream's.
    CDigest CalculateDigest() const override;
    void InvalidateDigest() override;

private:
    void Resize(const CCmdItem& item, CCmdMacro& requests);
    void SendAdd(TCmdCommand command, TAttribute attribute, const CArg& value);
    // One item to the stream: the attribute and a value or palette index.
    void AddItem(CCmdMacro& macro, TCmdCommand command, TAttribute attribute, const CArg& value) const;

    CPrxCue* m_cue;
    // Whether the change at the position brings an attribute of the list.
    bool ListsAttribute(size_t position) const;

    // The hint below fills the tail of the list's layout: a large show holds
    // hundreds of thousands of streams.
    [[no_unique_address]] CSmallOwningList<CPrxCueChange> m_changes;
    // Where GetIndex last found this stream: every item to or from the
    // engine names it, and a search of a cue of thousands of streams per
    // item made mirroring a large cue quadratic.
    mutable unsigned m_index_hint = 0;
};
