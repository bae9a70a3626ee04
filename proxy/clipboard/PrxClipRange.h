#pragma once

#include "app/CmdMacro.h"
#include "base/DmxRange.h"

class CPrxPersRange;

// A copied DMX range on the clipboard: its type, offset, minimum and maximum,
// kept as plain values so that pasting needs no mirror of the source.
class CPrxClipRange {
public:
    // All fields zero: what a getter past the count gives.
    CPrxClipRange() = default;
    CPrxClipRange(TRangeType type, unsigned offset, unsigned char min, unsigned char max)
        : m_type(type), m_offset(offset), m_min(min), m_max(max) {}
    // Offset, minimum, maximum and type as the mirror holds them; nothing
    // is sent.
    CPrxClipRange& operator=(const CPrxPersRange& range);

    TRangeType GetType() const { return m_type; }
    unsigned GetOffset() const { return m_offset; }
    unsigned char GetMin() const { return m_min; }
    unsigned char GetMax() const { return m_max; }

    // The items that give the range at that place the copied offset, then
    // the minimum unless 0 and the maximum unless 255, addressed with the
    // range kind of the place: a wheel's own (22 to 25) or a slot's (26 to
    // 29), the owner's path first.
    void SetCommandsModel(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned wheel,
                          unsigned range) const;
    void SetCommandsMode(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode, unsigned wheel,
                         unsigned range) const;
    void SetCommandsModelSub(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned sub, unsigned wheel,
                             unsigned range) const;
    void SetCommandsModeSub(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode, unsigned sub,
                            unsigned wheel, unsigned range) const;
    void SetCommandsModelSlot(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned wheel, unsigned slot,
                              unsigned range) const;
    void SetCommandsModeSlot(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode, unsigned wheel,
                             unsigned slot, unsigned range) const;
    void SetCommandsModelSubSlot(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned sub, unsigned wheel,
                                 unsigned slot, unsigned range) const;
    void SetCommandsModeSubSlot(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode, unsigned sub,
                                unsigned wheel, unsigned slot, unsigned range) const;

private:
    void Append(CCmdMacro& macro, TCmdRecepient recipient, std::initializer_list<unsigned> path) const;

    TRangeType m_type = rtOn;
    unsigned m_offset = 0;
    unsigned char m_min = 0;
    unsigned char m_max = 0;
};
