#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/DmxRange.h"
#include "engine/personality/BasePersRange.h"
#include "proxy/PrxMirrored.h"

class CPrxPersSlot;
class CPrxPersWheel;

// The mirror of one DMX range of a personality wheel or of one of its slots
// (recipients 22 to 29), through the rows and asks of the base. Setters
// only send; the values change when the engine's replies come back. GUI
// thread only.
class CPrxPersRange : public CSubject, public CBasePersRange, public CPrxMirrored<CPrxPersRange> {
public:
    // A wheel's own range: type Control until the engine tells.
    CPrxPersRange(CPrxPersWheel* wheel, TCmdRecepient recipient);
    // A slot's range: type On until the engine tells.
    CPrxPersRange(CPrxPersSlot* slot, TCmdRecepient recipient);
    ~CPrxPersRange() override = default;
    CPrxPersRange(const CPrxPersRange&) = delete;
    CPrxPersRange& operator=(const CPrxPersRange&) = delete;

    // Offset 0, minimum 0, maximum 255; type, parent and recipient stay.
    void Initialise();

    CPrxPersWheel* GetWheel() const { return m_wheel; }
    CPrxPersSlot* GetSlot() const { return m_slot; }
    TCmdRecepient GetRecepient() const { return m_recipient; }

    // Position in the parent's range list; -1 without a parent.
    int GetIndex() const;
    // The parent's levels, then the own position; returns the next level.
    // Without a parent: -1 at level 0, returns 1.
    unsigned SetIndex(CCmdItem& item) const;
    // Up through the parent; dropped without one.
    void Send(const CCmdMacro& macro);
    // The parent's channel offsets may have moved.
    void InvalidateOffset();
    // Marks this digest stale and the parent's with it.
    void InvalidateDigest() override;
    // Offset, minimum, maximum, type: the engine twin's order.
    CDigest CalculateDigest() const override;

    // Each sends the set item with the held value as its undo item; nothing
    // when the value is held already. The pair is sent as given, even when
    // the minimum lies above the maximum.
    void SetMin(unsigned char min);
    void SetMax(unsigned char max);
    void SetMinMax(unsigned char min, unsigned char max);
    void SetOffset(unsigned offset);
    // Always sent; a second flip undoes it.
    void Flip();
    // Undo items only: offset, minimum, maximum. The parent re-adds the range
    // with its type before these.
    void AddUndos(CCmdMacro& macro) const;

    // The release report (6) is told; every other report and reply goes
    // through the rows and asks (CPrxPersRows).
    static constexpr bool c_tells_release = true;
    bool TakeOwn(const CCmdItem& item);
    // Digest stale and the code told; a new offset also marks the parent's
    // channels stale.
    void RowChanged(unsigned code);

    // By position, signed; for ordering a selection before removing it.
    static bool SortRangesOnIndexAscending(CPrxPersRange* a, CPrxPersRange* b);
    static bool SortRangesOnIndexDescending(CPrxPersRange* a, CPrxPersRange* b);

private:
    CCmdItem MakeItem(TCmdCommand command) const;
    void SendSet(TCmdCommand command, const CArg& value, const CArg& held);

    CPrxPersWheel* m_wheel = nullptr;
    CPrxPersSlot* m_slot = nullptr;
    TCmdRecepient m_recipient;
};
