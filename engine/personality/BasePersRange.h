#pragma once

#include "app/MirrorAsks.h"
#include "app/MirrorTable.h"
#include "base/DmxRange.h"

// What the engine's personality range and its GUI mirror share: the range
// type on a channel offset and its span of DMX values.
class CBasePersRange {
public:
    unsigned GetOffset() const { return m_offset; }
    unsigned char GetMin() const { return m_min; }
    unsigned char GetMax() const { return m_max; }
    TRangeType GetType() const { return m_type; }

    // The values the mirror keeps. The sets clamp and swap on the engine's
    // side, so they stay the engine part's own commands.
    static const CMirrorTable<CBasePersRange>& MirrorTable() {
        using B = CBasePersRange;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_type>(ncType, C::ccGetType),
            MirrorMember<&B::m_offset>(ncOffset, C::ccGetOffset, C::ccSetOffset),
            MirrorMember<&B::m_max>(ncMax, C::ccGetMax, C::ccSetMax),
            MirrorMember<&B::m_min>(ncMin, C::ccGetMin, C::ccSetMin),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

    // The full refresh asks for the values in two pairs, and the type and
    // the offset are asked for with what the mirror holds: a range that is
    // up to date costs no reply.
    static const CMirrorAsks<CBasePersRange>& MirrorAsks() {
        using C = TCmdCommand;
        static constexpr SMirrorAsk c_asks[] = {
            {ncAll, C::ccGetOffsetType, C::ccGetOffset, C::ccGetType, true},
            {ncAll, C::ccGetMinMax, C::ccGetMin, C::ccGetMax, true},
            {ncType, C::ccGetType, C::ccGetType, SMirrorAsk::c_none, true},
            {ncOffset, C::ccGetOffset, C::ccGetOffset, SMirrorAsk::c_none, true},
        };
        static constexpr CMirrorAsks<CBasePersRange> c_asks_table(c_asks);
        return c_asks_table;
    }

protected:
    explicit CBasePersRange(TRangeType type) : m_type(type) {}
    ~CBasePersRange() = default;
    CBasePersRange(const CBasePersRange&) = default;
    CBasePersRange& operator=(const CBasePersRange&) = default;

    unsigned m_offset = 0;
    unsigned char m_min = 0;
    unsigned char m_max = 255;
    TRangeType m_type;
};
