#pragma once

#include "app/EnginePart.h"
#include "base/DmxRange.h"
#include "engine/personality/BasePersRange.h"

class CCmdItem;
class TiXmlElement;
class CPersSlot;
class CPersWheel;

// One DMX range of a personality wheel or of one of its slots: a range type on
// a channel offset of the sub-fixture with a span of DMX values.
class CPersRange : public CEnginePart, public CBasePersRange {
public:
    static constexpr unsigned c_max_offset = 511;

    CPersRange(CPersWheel* wheel, TCmdRecepient kind, const CDmxRange& range);
    CPersRange(CPersSlot* slot, TCmdRecepient kind, const CDmxRange& range);
    ~CPersRange() override = default;
    CPersRange(const CPersRange&) = delete;
    CPersRange& operator=(const CPersRange&) = delete;

    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;

    // Always valid.
    CDmxRange GetDmxRange() const;
    bool GetModified() const { return m_modified; }
    CPersWheel* GetWheel() const { return m_wheel; }
    CPersSlot* GetSlot() const { return m_slot; }
    // Position in the owner's list, -1 when not in it.
    int GetIndex() const;

    // Above c_max_offset stores c_max_offset.
    void SetOffset(unsigned offset, bool silent);
    void SetMin(unsigned char min);
    void SetMax(unsigned char max);
    void SetType(TRangeType type);
    // Swaps min and max so the range runs the other way.
    void Flip();
    void SetModified(bool modified);
    // Appends a "range" element and clears the modified flag.
    void Save(TiXmlElement* parent);

    // Writes the owner's path and the own position; returns the next level.
    unsigned SetIndex(CCmdItem& item) const;
    void Notify(unsigned code);

private:
    void Initialise(const CDmxRange& range);
    // The sets and the flip; any other command does nothing.
    void Apply(const CCmdItem& item);
    void InvalidateOwnerCountChannel();

    CPersWheel* m_wheel = nullptr;
    CPersSlot* m_slot = nullptr;
    bool m_modified = false;
};
