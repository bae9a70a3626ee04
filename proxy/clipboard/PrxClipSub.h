#pragma once

#include "app/CmdMacro.h"
#include "proxy/clipboard/PrxClipWheel.h"

#include <vector>

class CPrxPersSub;

// A copied sub-fixture definition on the clipboard: its wheels, as plain
// values.
class CPrxClipSub {
public:
    CPrxClipSub() = default;
    explicit CPrxClipSub(std::vector<CPrxClipWheel> wheels) : m_wheels(std::move(wheels)) {}
    // The wheels emptied and refilled in the mirror's order; nothing is
    // sent.
    CPrxClipSub& operator=(const CPrxPersSub& sub);

    const std::vector<CPrxClipWheel>& GetWheels() const { return m_wheels; }
    unsigned GetCount() const { return static_cast<unsigned>(m_wheels.size()); }
    // A copy; past the count the default wheel.
    CPrxClipWheel GetItem(unsigned index) const;

    // The items that give the new, empty sub-fixture at that place the
    // copied wheels: per wheel one 34 with its part, then the wheel's own.
    // A model's common sub-fixture (12):
    void SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned sub) const;
    // A mode's sub-fixture (16):
    void SetCommands(CCmdMacro& macro, unsigned manufacturer, unsigned model, unsigned mode, unsigned sub) const;

private:
    std::vector<CPrxClipWheel> m_wheels;
};
