#pragma once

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
