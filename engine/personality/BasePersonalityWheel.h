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
    virtual bool GetSupportsShake() const = 0;
    virtual bool GetSupportsRotation() const = 0;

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
