#pragma once

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "base/Colour8.h"
#include "base/DmxRange.h"
#include "base/OwningList.h"
#include "proxy/PrxMirrored.h"

#include <set>
#include <string>
#include <vector>

class CPrxClipRange;
class CPrxGobo;
class CPrxGoboManager;
class CPrxPersRange;
class CPrxPersSlotColour;
class CPrxPersWheel;

// The mirror of one slot of a personality wheel (recipients 9, 11, 14, 18):
// its colours, gobo or prism facet count by the wheel's part, and the DMX
// ranges that select it. It owns its colour and range mirrors and follows
// the engine's counts. Setters only send. GUI thread only.
class CPrxPersSlot : public CSubject {
public:
    CPrxPersSlot(CPrxGoboManager* gobo_manager, CPrxPersWheel* wheel, TPart part, TCmdRecepient recipient);
    // Ranges last first, then colours; each tells its observers 6.
    ~CPrxPersSlot() override;
    CPrxPersSlot(const CPrxPersSlot&) = delete;
    CPrxPersSlot& operator=(const CPrxPersSlot&) = delete;

    TPart GetPart() const { return m_part; }
    unsigned GetFacet() const { return m_facet; }
    CPrxGobo* GetGobo() const { return m_gobo; }
    CPrxPersWheel* GetWheel() const { return m_wheel; }
    TCmdRecepient GetRecepient() const { return m_recipient; }

    unsigned GetCountColour() const { return m_colours.GetCount(); }
    unsigned GetCountRange() const { return m_ranges.GetCount(); }
    // Null at or past the count.
    CPrxPersSlotColour* GetItemColour(unsigned index) const { return m_colours.GetItem(index); }
    CPrxPersRange* GetItemRange(unsigned index) const { return m_ranges.GetItem(index); }
    // Opaque black at or past the count.
    CColour8 GetColour(unsigned index) const;
    // Ranges of that type.
    unsigned GetCount(TRangeType type) const;
    // The n-th range of that type in list order, or null.
    CPrxPersRange* GetItemRange(TRangeType type, unsigned n) const;
    int IndexOf(const CPrxPersRange* range) const { return m_ranges.IndexOf(range); }
    int IndexOf(const CPrxPersSlotColour* colour) const { return m_colours.IndexOf(colour); }

    // Position in the wheel; -1 without one.
    int GetIndex() const;
    // The wheel's levels, then the own position; returns the level of the
    // children. Without a wheel: -1 at level 0, returns 1.
    unsigned SetIndex(CCmdItem& item) const;
    void Send(const CCmdMacro& macro);
    // The recipient kinds of the slot's children.
    TCmdRecepient GetRecepientRange() const;
    TCmdRecepient GetRecepientColour() const;

    // The attribute value that selects the slot: the gobo's tag, the facet
    // count, up to four colours, or an empty colour value.
    CArg GetArgument() const;

    // The set of distinct range offsets is a cache, rebuilt on next use; a
    // rebuild that changes it tells the wheel.
    void InvalidateOffsets();
    void CalculateOffsets();
    std::set<unsigned> GetOffsets();
    // For the wheel's count: the cache without a copy.
    const std::set<unsigned>& RefreshOffsets();

    void InvalidateDigest() override;
    // Facets, part, gobo tag, every colour's digest, every range's: the
    // engine twin's order.
    CDigest CalculateDigest() const override;

    // Editing requests; each sends one macro with its undo items.
    void SetFacet(unsigned facet);
    // Nothing for null; the held gobo is still sent.
    void SetGobo(const CPrxGobo* gobo);
    void AddColour(const CColour8& colour, const std::string& label);
    // Its undo puts the colour back at the same position.
    void RemoveColour(unsigned index);
    void SplitColour();
    void AddRange(const CDmxRange& range);
    void RemoveRange(unsigned index);
    // Replaces the ranges with the copied ones, on the first range's offset
    // when the slot has ranges; its undo gives the old ranges back.
    void SetRanges(const std::vector<CPrxClipRange>& clips);
    // Undo items that refill a re-created slot.
    void AddUndos(CCmdMacro& macro) const;

    // Brings the colour or range list to the engine's count and asks every
    // child for its digest.
    void SetCountItem(unsigned count, CCmdMacro& macro);
    void SetCountRange(unsigned count, CCmdMacro& macro);

    // How its values travel: the colour count, the part, the gobo tag and
    // the facet count (whose code asks for the one the part holds) and the
    // range count. Each end answers and takes them with its own code.
    static const CMirrorTable<CPrxPersSlot>& MirrorTable();
    // Routes one engine message: a range's or colour's to the child; of the
    // own kind, a change report asks for what it names (4 and 6 nothing, a
    // code no row names and 0 the part and the range count), and a reply is
    // taken when it carries its row's type. What it cannot use is counted.
    void Receive(const CCmdItem& item);
    const SMirrorCounters& GetCounters() const { return m_counters; }

private:
    CCmdItem MakeItem(TCmdCommand command) const;
    unsigned GetChildLevel() const;
    void TakeReport(const CCmdItem& report);
    void AskForAll(const CCmdItem& report, CCmdMacro& requests) const;
    void AskForContent(const CCmdItem& reply, CCmdMacro& requests) const;
    void AskForFacet(const CCmdItem& report, CCmdMacro& requests) const;
    void StorePart(TPart part);
    void StoreGobo(const std::string& tag);
    void StoreFacet(unsigned facet);
    template <class TChild> void AskChildren(const COwningList<TChild>& list, TCmdRecepient kind, CCmdMacro& macro);

    CPrxGoboManager* m_gobo_manager;
    CPrxPersWheel* m_wheel;
    COwningList<CPrxPersRange> m_ranges;
    COwningList<CPrxPersSlotColour> m_colours;
    unsigned m_facet = 1;
    TPart m_part;
    CPrxGobo* m_gobo = nullptr;
    TCmdRecepient m_recipient;
    std::set<unsigned> m_offsets;
    bool m_offsets_dirty = true;
    SMirrorCounters m_counters;
};
