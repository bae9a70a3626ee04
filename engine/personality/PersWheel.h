#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/DmxRange.h"
#include "base/OwningList.h"
#include "engine/personality/BasePersonalityWheel.h"

#include <set>
#include <string>
#include <vector>

class CArg;
class CCmdItem;
class CColourManager;
class CGoboManager;
class CPersRange;
class CPersSlot;
class CPersSub;
class TiXmlElement;
class TiXmlNode;

// How one attribute group of a personality sub-fixture is driven: its own DMX
// ranges and its slots, from which it derives the channel offsets it uses and
// the DMX values of those channels that no range claims (idle ranges).
class CPersWheel : public CEnginePart, public CBasePersonalityWheel {
public:
    CPersWheel(CPersSub* owner, TPart part, TCmdRecepient kind, CColourManager* colour_manager,
               CGoboManager* gobo_manager);
    ~CPersWheel() override;
    CPersWheel(const CPersWheel&) = delete;
    // Takes slots, ranges, part, label and time of the source; the recipient
    // kind stays the one the owner chose.
    CPersWheel& operator=(const CPersWheel& other);

    void Receive(const CCmdItem& item) override;
    using CEnginePart::UpdateProxy;
    void UpdateProxy(TCmdCommand command, const CArg& arg) override;
    CDigest CalculateDigest() const override;
    unsigned GetCountRange(TRangeType type) const override;
    virtual void Notify(unsigned code);
    virtual void Process(const CCmdItem& item);
    bool GetSlotsHave(TRangeType type) const override;

    CPersSub* GetOwner() const { return m_owner; }

    // Own ranges.
    unsigned GetCountRange() const { return m_ranges.GetCount(); }
    CPersRange* GetItemRange(unsigned index) const;
    // A default, invalid range when out of range.
    CDmxRange GetItemDmxRange(unsigned index) const;
    // The n-th own range of that type (for rtIdle the n-th idle range), or a
    // default, invalid range.
    CDmxRange GetItemDmxRange(TRangeType type, unsigned n) const;
    int IndexOf(const CPersRange* range) const;

    // Slots.
    unsigned GetCountSlot() const { return m_slots.GetCount(); }
    CPersSlot* GetItemSlot(unsigned index) const;
    int IndexOf(const CPersSlot* slot) const;
    // The first slot whose value equals the argument.
    CPersSlot* GetItemSlotArgument(const CArg& arg) const;
    // The slot count the mirror is told: for a Macro wheel its On ranges.
    unsigned GetCountSlotReported() const;

    // Idle ranges: the DMX values of the used channels that no range claims.
    unsigned GetCountIdle() const;
    CDmxRange GetItemIdle(unsigned index) const;
    // Cuts a range out of the idle ranges.
    void ProcessRange(const CDmxRange& range);

    // Channel offsets used by the own ranges and the slots' ranges.
    bool IsOffsetUsed(unsigned offset) const;
    bool IsOffsetUsed(const std::set<unsigned>& offsets) const;
    void GetOffsets(std::set<unsigned>& offsets) const;
    // -1 when no offset is used.
    int GetMaxOffsets() const;
    // Highest used offset plus one.
    unsigned GetCountChannel();
    void CalculateCountChannel();
    // The layout changed: offsets and idle ranges are rebuilt on next use and
    // the owner learns that its channel count is stale.
    void InvalidateCountChannel();

    bool GetModified() const;
    void SetModified(bool modified);
    // Position in the owner, -1 without one.
    int GetIndex() const;
    // Writes the owner's path and the own position; returns the next level.
    unsigned SetIndex(CCmdItem& item) const;

    // Editing; quiet leaves the modified flag and the mirror alone.
    CPersRange* AddRange(const CDmxRange& range, bool quiet);
    void RemoveRange(const CPersRange* range, bool quiet);
    void ClearRanges(bool quiet);
    CPersSlot* AddSlot(bool quiet, int position, bool with_range);
    void RemoveSlot(const CPersSlot* slot, bool quiet);
    void ClearSlots(bool quiet);
    // One place per step, stopping at the ends; steps beyond +-511 do nothing.
    void Move(const CPersRange* range, int steps);
    void Move(const CPersSlot* slot, int steps);
    void SetLabel(const std::string& label, bool quiet);
    void SetTime(float seconds, bool quiet);

    // Co-operating wheels share this wheel's channels; Finalize cuts the own
    // ranges out of their idle ranges.
    void AddCoop(CPersWheel* wheel);
    void ClearCoop() { m_coop.clear(); }
    void RemoveCoop(const CPersWheel* wheel) { std::erase(m_coop, wheel); }
    unsigned GetCountCoop() const { return static_cast<unsigned>(m_coop.size()); }
    void Finalize();

    // The "part" element of a personality file; reading announces nothing.
    void Load(TiXmlNode* node);
    void Save(TiXmlElement* parent);

    // How many ranges of a type one wheel may hold; 0 refuses the type.
    static unsigned MaximumAllowed(TRangeType type);
    // The type a range added to a wheel of the part is kept as: a Shutter
    // wheel renames Control to Linear and On to Closed. Public so that the
    // mirrors predict a paste by this very rule.
    static TRangeType KeptRangeType(TPart part, TRangeType type);

    TCmdRecepient GetRecepientSlot() const;
    TCmdRecepient GetRecepientRange() const;
    // The index level of a slot's position in an item for this wheel.
    unsigned GetSlotLevel() const;

private:
    void RebuildOffsets() const;
    void CalculateIdleRanges() const;
    void MarkDerivedStale();
    void DeleteSlots();
    void DeleteRanges();
    template <class T> bool MoveItem(COwningList<T, olgNamed>& list, const T* item, int steps);

    // Wheels of the same sub, owned by it.
    std::vector<CPersWheel*> m_coop;
    mutable std::vector<CDmxRange> m_idle;
    COwningList<CPersRange, olgNamed> m_ranges;
    COwningList<CPersSlot, olgNamed> m_slots;
    CGoboManager* m_gobo_manager;
    bool m_count_stale = true;
    int m_highest_offset = 0;
    CPersSub* m_owner;
    bool m_modified = false;
    CColourManager* m_colour_manager;
    mutable std::set<unsigned> m_offsets;
    mutable bool m_offsets_stale = true;
    mutable bool m_idle_stale = true;
};
