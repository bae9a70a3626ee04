#pragma once

#include "engine/personality/BasePersonalityMode.h"
#include "proxy/PrxMirrored.h"
#include "proxy/personality/PrxPersSub.h"

#include <string>
#include <vector>

class CPrxClipSub;

// The mirror of one mode of a model (recipient 7): a sub-fixture definition
// with a label, matrix settings and sub-fixtures of its own (recipient 16).
// The wheels of the base are the mode's own wheels. The model mirror derives
// it for its common part. GUI thread only.
class CPrxPersMode : public CBasePersonalityMode, public CPrxPersSub, public CPrxMirrored<CPrxPersMode> {
public:
    CPrxPersMode(CProxyPersonality* root, CPrxPersModel* model);
    // Sub-fixtures last first, then (base) the own wheels last first.
    ~CPrxPersMode() override;

    unsigned GetCountSub() const { return m_subs.GetCount(); }
    // Null at or past the count.
    CPrxPersSub* GetItemSub(unsigned index) const { return m_subs.GetItem(index); }
    int IndexOfSub(const CPrxPersSub* sub) const { return m_subs.IndexOf(sub); }
    bool Exists(const CPrxPersSub* sub) const { return sub != nullptr && m_subs.Contains(sub); }

    // Position in the model's mode list; -1 without a model.
    int GetIndex() const override;
    // The model's levels, then the own position; without a model nothing is
    // written and the next level is 1.
    unsigned SetIndex(CCmdItem& item) const override;
    // The own kind through its rows (CPrxMirrored); the kinds of the own
    // wheels' and of the sub-fixtures' families to the child at level 3;
    // the rest is dropped.
    void Receive(const CCmdItem& item) override;
    // Undo items that refill a re-created mode: label, matrix settings, then
    // each sub-fixture and each own wheel re-added and refilled.
    void AddUndos(CCmdMacro& macro) const override;
    // Mapping, width, label, the sub-fixtures' digests, the own wheels':
    // the engine twin's order.
    CDigest CalculateDigest() const override;

    // The offsets of the own wheels alone, worked out again when stale.
    std::set<unsigned> GetOffsetsExcSubs();
    // The largest channel count (highest offset plus one) of the own wheels.
    unsigned GetCountChannelOwn() const;
    // The slots of the own Colour Fix wheels, added up.
    unsigned GetCountColours() const;

    // Brings the sub-fixture list to the engine's count and asks every
    // sub-fixture for its digest, changed or not.
    void SetCountSub(unsigned count, CCmdMacro& macro);

    // Editing of the own values and sub-fixtures, with undo, as for the
    // wheels of the base. Sent also with the held label.
    void SetLabel(const std::string& label);
    // The engine adds at least one; the undo removes every one it adds.
    void AddSub(unsigned count);
    // Pasted at the end: the clip's items fill position count (+ i).
    void AddSub(const CPrxClipSub& clip);
    void AddSub(const std::vector<CPrxClipSub>& clips);
    // Each re-created at its old position, then refilled.
    void RemoveSub(const std::vector<CPrxPersSub*>& subs);
    void ClearSubs();

    // The mode's own items beside its rows' requests and replies (the
    // counts, the matrix layout in one reply, the digest check and the codes
    // that ask for no row, 4 and 6 for nothing, any other for the full
    // refresh); a row's reply invalidates the digest when it changes. A
    // count or digest of another type is counted and dropped.
    bool TakeOwn(const CCmdItem& item);

protected: // Stores `value` as the reply to the row of `get`, invalidating the
    // digest and telling the row's code when it changed; true then. A value
    // of another kind is counted and stored as that kind's default.
    bool TakeRow(TCmdCommand get, const CArg& value);
    // Own wheels and sub-fixtures share one channel block: their offsets
    // join without any shift.
    void CalculateCountChannel() override;
    // A wheel of the mode (10), or of the model's common part (8).
    std::unique_ptr<CPrxPersWheel> CreateWheel() override;
    // A sub-fixture of the mode (16), or a common one of the model (12).
    std::unique_ptr<CPrxPersSub> CreateSub();

    // Stores a matrix reply (380, 381 or 383), telling what changed.
    void ReceiveMatrix(const CCmdItem& item);

private:
    // A change report: what its code asks for, through the rows.
    void TakeReport(const CCmdItem& report);
    // The full refresh: the label, the counts and the matrix layout.
    void AskForAll(const CCmdItem& report, CCmdMacro& requests) const;

    COwningList<CPrxPersSub> m_subs;
    std::set<unsigned> m_offsets_own;
};
