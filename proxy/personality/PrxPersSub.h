#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "proxy/PrxMirrored.h"

#include <memory>
#include <set>
#include <vector>

class CProxyPersonality;
class CPrxClipWheel;
class CPrxPersMode;
class CPrxPersModel;
class CPrxPersWheel;

// The mirror of one sub-fixture definition: a common one of a model
// (recipient 12) or one of a mode (recipient 16); also the wheel-owning base
// of the mode and model mirrors. It follows the engine's wheel count, routes
// the messages of its wheels, counts the channels they use and answers which
// attributes and colour mixes it serves. GUI thread only.
class CPrxPersSub : public CSubject {
public:
    // A common sub-fixture of the model; also the base of the mode mirror,
    // which then sets its own recipient.
    CPrxPersSub(CProxyPersonality* root, CPrxPersModel* model);
    // A sub-fixture of that mode.
    CPrxPersSub(CProxyPersonality* root, CPrxPersModel* model, CPrxPersMode* mode);
    // Wheels last first; each tells its observers 6.
    ~CPrxPersSub() override;
    CPrxPersSub(const CPrxPersSub&) = delete;
    CPrxPersSub& operator=(const CPrxPersSub&) = delete;

    TCmdRecepient GetRecipient() const { return m_recipient; }
    CPrxPersModel* GetModel() const { return m_model; }
    CPrxPersMode* GetMode() const { return m_mode; }

    virtual unsigned GetCountWheel() const { return m_wheels.GetCount(); }
    virtual unsigned GetCountWheel(TPart part) const;
    // Null at or past the count.
    CPrxPersWheel* GetItemWheel(unsigned index) const { return m_wheels.GetItem(index); }
    // The n-th wheel of that part, or null.
    CPrxPersWheel* GetItemWheelPart(TPart part, unsigned n) const;
    // The wheel that serves the attribute: the n-th of its part.
    CPrxPersWheel* GetItemWheelAttribute(TAttribute attribute) const;
    int IndexOfWheel(const CPrxPersWheel* wheel) const { return m_wheels.IndexOf(wheel); }

    // Position in the owner's sub-fixture list; -1 when it holds none.
    virtual int GetIndex() const;
    // Writes the owner's levels and its own after them; returns the next
    // free level, that of the wheels.
    virtual unsigned SetIndex(CCmdItem& item) const;
    // The own kind to Process, a wheel family's kinds to that wheel.
    virtual void Receive(const CCmdItem& item);
    // Undo items that refill a re-created sub-fixture: each wheel re-added
    // with its part, then refilled.
    virtual void AddUndos(CCmdMacro& macro) const;
    // Up through the model to the root.
    virtual void Send(const CCmdMacro& macro);
    // Marks this digest stale and the model's and mode's with it.
    void InvalidateDigest() override;
    // Every wheel's digest in list order: the engine twin's.
    CDigest CalculateDigest() const override;

    // The highest channel offset of the wheels, not that plus one: 0 without
    // any. Worked out again on the first read after an invalidation.
    virtual unsigned GetCountChannel();
    std::set<unsigned> GetOffsets();
    // The same without a copy, for the owner's union; valid until the next
    // change.
    const std::set<unsigned>& RefreshOffsets();
    // Tells the owners and the observers (1201, then 1200) once until the
    // count is worked out again.
    virtual void InvalidateCountChannel();

    // Brings the wheel list to the engine's count and asks every wheel for
    // its digest, changed or not.
    void SetCountWheel(unsigned count, CCmdMacro& macro);

    // How a sub-fixture's own value travels: its wheel count, asked for by
    // any code but 4 and 6 and answered and taken by each end's own code.
    static const CMirrorTable<CPrxPersSub>& SubTable();
    // What a sub-fixture of its own kind could not use: a count or digest of
    // another type, a report code that is no number. A mode or model counts
    // in its own counters.
    const SMirrorCounters& GetSubCounters() const { return m_sub_counters; }

    virtual bool SupportsAttribute(TAttribute attribute) const;
    virtual bool GetSupportsColourMix() const;
    bool GetSupportsColourRgb() const;
    bool SupportsColourRgb() const;
    bool SupportsColourWhite() const;

    // Editing of the wheels. Each operation sends one macro with the undo
    // items that take it back; the mirror follows the engine's reports.
    // Lists are taken without duplicates and without wheels of other
    // owners, removed from the highest position down and re-created from
    // the lowest up; an empty list, a null or foreign wheel send nothing.
    void AddWheel(TPart part, bool flag);
    // Pasted at the end: the clip's items fill position count (+ i).
    void AddWheel(const CPrxClipWheel& clip);
    void AddWheel(const std::vector<CPrxClipWheel>& clips);
    void RemoveWheel(const std::vector<CPrxPersWheel*>& wheels);
    void ClearParts();
    void Move(const CPrxPersWheel* wheel, int delta);

protected:
    // An item of the own kind with the own levels; `level` gets the next.
    CCmdItem MakeEditItem(TCmdCommand command, unsigned& level) const;
    // The positions of manufacturer and model, for the clips' items.
    unsigned GetIndexManufacturer() const;
    unsigned GetIndexModel() const;
    // The own kind: a change report asks through the sub-fixture's rows, a
    // count or digest reply is taken when of its type.
    virtual void Process(const CCmdItem& item);
    virtual void CalculateCountChannel();
    // A new wheel mirror of this place.
    virtual std::unique_ptr<CPrxPersWheel> CreateWheel();
    // The kind of the wheels of this place, -1 level when it routes none.
    TCmdRecepient GetRecepientWheel() const;

    CProxyPersonality* m_root;
    CPrxPersModel* m_model;
    CPrxPersMode* m_mode = nullptr;
    TCmdRecepient m_recipient;
    COwningList<CPrxPersWheel> m_wheels;
    bool m_count_dirty = true;
    unsigned m_count_channel = 0;
    std::set<unsigned> m_offsets;
    SMirrorCounters m_sub_counters;

private:
    // The first Colour Mix wheel has a range of one of those types.
    bool MixHas(std::initializer_list<TRangeType> types) const;
};
