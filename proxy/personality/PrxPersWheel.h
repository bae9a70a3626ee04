#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/personality/BasePersonalityWheel.h"
#include "proxy/PrxMirrored.h"
#include "proxy/SubjectList.h"

#include <set>
#include <string>
#include <vector>

class CPrxClipRange;
class CPrxClipSlot;
class CPrxGoboManager;
class CPrxPersMode;
class CPrxPersSlotColour;
class CPrxPersModel;
class CPrxPersRange;
class CPrxPersSlot;
class CPrxPersSub;

// The mirror of one wheel of a fixture type: its part, label and time, its
// slots and its own DMX ranges, in one of four places (recipients 8, 10, 13,
// 17). Its label and time are rows of the base; it follows the engine's
// part and counts, works out the channels it uses and names them. GUI
// thread only.
class CPrxPersWheel : public CSubject, public CBasePersonalityWheel, public CPrxMirrored<CPrxPersWheel> {
public:
    // A wheel of a model's common part (8).
    CPrxPersWheel(CPrxGoboManager* gobo_manager, CPrxPersModel* model);
    // A wheel of a mode (10).
    CPrxPersWheel(CPrxGoboManager* gobo_manager, CPrxPersMode* mode);
    // A wheel of a model's sub-fixture (13).
    CPrxPersWheel(CPrxGoboManager* gobo_manager, CPrxPersModel* model, CPrxPersSub* sub);
    // A wheel of a mode's sub-fixture (17).
    CPrxPersWheel(CPrxGoboManager* gobo_manager, CPrxPersMode* mode, CPrxPersSub* sub);
    // Slots last first, then ranges last first; each tells its observers 6.
    ~CPrxPersWheel() override;
    CPrxPersWheel(const CPrxPersWheel&) = delete;
    CPrxPersWheel& operator=(const CPrxPersWheel&) = delete;

    CPrxPersModel* GetModel() const { return m_model; }
    CPrxPersMode* GetMode() const { return m_mode; }
    CPrxPersSub* GetSub() const { return m_sub; }
    TCmdRecepient GetRecepient() const { return m_recipient; }
    // The kinds the wheel gives its slots and its ranges.
    TCmdRecepient GetRecepientSlot() const;
    TCmdRecepient GetRecepientRange() const;

    unsigned GetCountSlot() const { return m_slots.GetCount(); }
    unsigned GetCountRange() const { return m_ranges.GetCount(); }
    // Null at or past the count.
    CPrxPersSlot* GetItemSlot(unsigned index) const { return m_slots.GetItem(index); }
    CPrxPersRange* GetItemRange(unsigned index) const { return m_ranges.GetItem(index); }
    int IndexOf(const CPrxPersSlot* slot) const { return m_slots.IndexOf(slot); }
    int IndexOf(const CPrxPersRange* range) const { return m_ranges.IndexOf(range); }

    // Position in the parent's wheel list; -1 without a parent.
    int GetIndex() const;
    // The parent's levels, then the own position; returns the next level.
    // Without a parent: -1 at level 0, returns 1.
    unsigned SetIndex(CCmdItem& item) const;
    // Up through the parent; dropped without one.
    void Send(const CCmdMacro& macro);
    // The own kinds through the rows and asks (CPrxMirrored), the slots' and
    // ranges' kinds to the child at their level; the rest is dropped.
    void Receive(const CCmdItem& item);
    // The part and the count replies, then the rows and asks (CPrxPersRows);
    // the release report is not told.
    static constexpr bool c_tells_release = false;
    bool TakeOwn(const CCmdItem& item);
    // Digest stale and the code told.
    void RowChanged(unsigned code);
    void InvalidateDigest() override;
    // Part, label, time, every slot's digest, every range's: the engine
    // twin's order.
    CDigest CalculateDigest() const override;
    // Undo items that refill a re-created wheel: label, time, then each slot
    // and each range re-added and refilled.
    void AddUndos(CCmdMacro& macro) const;

    // Bring the child lists to the engine's counts and ask every child for
    // its digest.
    void SetCountSlot(unsigned count, CCmdMacro& macro);
    void SetCountRange(unsigned count, CCmdMacro& macro);

    // Add the slots, or every slot's ranges and then the own ones, to an
    // observer's list, each once and within the list's limit.
    void SubjectListAddSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list) const;
    void SubjectListAddRange(CObserver* observer, CSubjectList<CPrxPersRange>* list) const;
    // Empty the list, then add one wheel's.
    static void SubjectListBuildSlot(CObserver* observer, CSubjectList<CPrxPersSlot>* list, CPrxPersWheel* wheel);
    static void SubjectListBuildRange(CObserver* observer, CSubjectList<CPrxPersRange>* list, CPrxPersWheel* wheel);

    // Channels. The offsets of the own ranges and of the slots' ranges are
    // a cache, recalculated on the next read after this mark; the parents
    // hear of the mark at once.
    void InvalidateCountChannel();
    void CalculateCountChannel();
    // The highest offset in use plus one: 1 without any range.
    unsigned GetCountChannel();
    std::set<unsigned> GetOffsets();
    bool IsOffsetUsed(unsigned offset);
    // Only the wheel's own ranges count, not those of its slots.
    unsigned GetCountRange(TRangeType type) const override;
    bool GetSlotsHave(TRangeType type) const override;
    // The name of what the wheel puts on that offset, from its first own
    // range there.
    std::string GetStringParts(unsigned offset) const;
    // Appends the names of every own range there; the list is not cleared.
    void GetStringParts(std::vector<std::string>& texts, unsigned offset) const;

    // Editing. Each operation sends one macro with the undo items that take
    // it back and leaves the mirror to the engine's reports. Positions,
    // offsets and steps go unchecked: the engine decides. Lists are taken
    // without duplicates and without members of other wheels, removed from
    // the highest position down and re-created from the lowest up.
    // Nothing when the value is held (a NaN time always differs).
    void SetLabel(const std::string& label);
    void SetTime(float time);
    // -1, or a position past the end, appends; the undo removes the new slot.
    void AddSlot(bool defaults, int position);
    void AddSlot(unsigned min, unsigned max, int position);
    void AddSlot(const CPrxClipSlot& clip);
    void AddSlot(const std::vector<CPrxClipSlot>& clips);
    void Remove(const std::vector<CPrxPersSlot*>& slots);
    void Move(const CPrxPersSlot* slot, int step);
    void ClearSlots();
    // Not undoable.
    void SetOffsetAllSlots(unsigned offset);
    void Add(const std::vector<TRangeType>& types);
    // Not undoable.
    void Add(const CDmxRange& range);
    void AddRange(const CPrxClipRange& clip);
    void AddRange(const std::vector<CPrxClipRange>& clips);
    // The slots first, then the ranges, in one macro.
    void AddSlotAndRange(const std::vector<CPrxClipSlot>& slots, const std::vector<CPrxClipRange>& ranges);
    // Only the wheel's own ranges; the undo appends each and moves it back.
    void Remove(const std::vector<CPrxPersRange*>& ranges);
    void Move(const CPrxPersRange* range, int step);
    // A second flip restores: the items are their own undo.
    void Flip(const std::vector<CPrxPersRange*>& ranges);
    void ClearRanges();
    // Not undoable.
    void SetOffsetAllRanges(unsigned offset);
    // Ranges or colours of this wheel's slots, slot by slot.
    void RemoveInSlots(const std::vector<CPrxPersRange*>& ranges);
    void RemoveInSlots(const std::vector<CPrxPersSlotColour*>& colours);

private:
    // A wheel item of that command, levels filled; `level` gets W + 1.
    CCmdItem MakeEditItem(TCmdCommand command, unsigned& level) const;
    // The clip's items for the new slot or range at that position, by the
    // wheel's place.
    void AppendClip(CCmdMacro& macro, const CPrxClipSlot& clip, unsigned position) const;
    void AppendClip(CCmdMacro& macro, const CPrxClipRange& clip, unsigned position) const;
    void AppendSlots(CCmdMacro& macro, const std::vector<CPrxClipSlot>& clips) const;
    void AppendRanges(CCmdMacro& macro, const std::vector<CPrxClipRange>& clips) const;

    CPrxPersWheel(CPrxGoboManager* gobo_manager, CPrxPersModel* model, CPrxPersMode* mode, CPrxPersSub* sub,
                  TCmdRecepient recipient);
    // Stores a part reply and asks for what the part holds.
    void TakePart(const CCmdItem& item, CCmdMacro& requests);
    void AskForPart(const CCmdItem& copy, unsigned slots, CCmdMacro& requests, bool changed);
    // The child kind's digest requests for positions 0 to count - 1.
    void AskChildren(TCmdRecepient kind, unsigned count, CCmdMacro& macro) const;
    // The first own range at the offset, or null.
    const CPrxPersRange* FirstRangeAt(unsigned offset) const;
    // The slot level of an item of that kind: -1 when the wheel routes no
    // such kind to a slot.
    static int SlotLevel(TCmdRecepient kind);
    static int RangeLevel(TCmdRecepient kind);

    COwningList<CPrxPersSlot> m_slots;
    COwningList<CPrxPersRange> m_ranges;
    std::set<unsigned> m_offsets;
    CPrxGoboManager* m_gobo_manager;
    CPrxPersModel* m_model;
    CPrxPersMode* m_mode;
    CPrxPersSub* m_sub;
    TCmdRecepient m_recipient;
    bool m_count_dirty = true;
    unsigned m_highest_offset = 0;
};
