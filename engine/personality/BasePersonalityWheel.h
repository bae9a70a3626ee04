#pragma once

#include "app/MirrorAsks.h"
#include "app/MirrorTable.h"
#include "base/Attribute.h"
#include "base/DmxRange.h"

#include <string>

// What the engine's personality wheel and its GUI mirror share: the wheel's
// name, attribute group and hold time, and which attributes it serves.
class CBasePersonalityWheel {
public:
    static constexpr float c_default_time = 5.0f;
    // A fixture colour wheel takes at most this many slots.
    static constexpr unsigned c_max_slot = 128;

    explicit CBasePersonalityWheel(TPart part) : m_part(part) {}

    const std::string& GetLabel() const { return m_label; }
    TPart GetPart() const { return m_part; }
    float GetTime() const { return m_time; }

    // The wheel's own ranges of that type; for rtIdle its idle ranges.
    virtual unsigned GetCountRange(TRangeType type) const = 0;
    virtual bool SupportsAttribute(TAttribute attribute) const;
    // Whether any slot holds a range of that type.
    virtual bool GetSlotsHave(TRangeType type) const = 0;
    // The engine and its mirror answer these by one rule, so that the
    // screens offer what the engine then does.
    bool GetSupportsShake() const;
    // The unnamed rotation type counts among the wheel's own ranges only.
    bool GetSupportsRotation() const;

    // The values the mirror keeps as rows. The part travels with the slot
    // count, and the counts build the mirror's lists: they stay both ends'
    // own items.
    static const CMirrorTable<CBasePersonalityWheel>& MirrorTable() {
        using B = CBasePersonalityWheel;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
            MirrorMember<&B::m_time>(ncTime, C::ccGetTime, C::ccSetTime),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

    // The full refresh, and any code neither names, asks for the part and
    // the range count; the time is asked for with the mirror's, which the
    // engine answers only when its own differs.
    static const CMirrorAsks<CBasePersonalityWheel>& MirrorAsks() {
        using C = TCmdCommand;
        static constexpr SMirrorAsk c_asks[] = {
            {ncAll, C::ccGetPart},
            {ncAll, C::ccGetCountRange},
            {ncModified},
            {ncRelease},
            {ncTime, C::ccGetTime, C::ccGetTime, SMirrorAsk::c_none, true},
            {ncListSlot, C::ccGetCountSlot},
            {ncListRange, C::ccGetCountRange},
        };
        static constexpr CMirrorAsks<CBasePersonalityWheel> c_asks_table(
            c_asks, CMirrorAsks<CBasePersonalityWheel>::TUnknownCode::AsksEverything);
        return c_asks_table;
    }

protected:
    // Objects are deleted through their engine-part or subject base.
    ~CBasePersonalityWheel() = default;
    CBasePersonalityWheel(const CBasePersonalityWheel&) = default;
    CBasePersonalityWheel& operator=(const CBasePersonalityWheel&) = default;

    bool Has(TRangeType type) const { return GetCountRange(type) != 0; }

    std::string m_label;
    TPart m_part;
    float m_time = c_default_time;
};
