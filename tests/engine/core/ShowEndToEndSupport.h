#pragma once

#include "app/App.h"
#include "app/CmdMacro.h"
#include "base/Attribute.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/DmxAddress.h"
#include "engine/core/GuiHost.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The GUI's side of a show run through the engine's two queues: the macros
// it sends and what it makes of the items the engine sends back.

using TUniverse = std::array<uint8_t, 512>;
using TBuffers = std::array<TUniverse, 2>;

// Every item the GUI was handed, in order.
class CGuiRecorder : public CGuiHost {
public:
    void SendToProxy(const CCmdMacro& macro) override {
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            items.push_back(macro.GetItem(i));
        }
    }
    std::vector<CCmdItem> items;
};

inline CCmdItem Command(TCmdRecepient recipient, TCmdCommand command, int index = -1, int sub = -1) {
    CCmdItem item(recipient, command);
    item.SetIndex(index);
    item.SetIndexSub(sub);
    return item;
}

inline CCmdItem With(CCmdItem item, const CArg& first, const CArg& second = CArg()) {
    item.SetArgument1(first);
    item.SetArgument2(second);
    return item;
}

inline CCmdMacro MacroOf(const std::vector<CCmdItem>& items) {
    CCmdMacro macro;
    for (const CCmdItem& item : items) {
        macro.Add(item);
    }
    return macro;
}

inline CDmxAddress Address(unsigned universe, unsigned channel) {
    CDmxAddress address;
    address.universe = static_cast<uint8_t>(universe);
    address.address = static_cast<uint16_t>(channel);
    return address;
}

// The coarse and fine byte of a level 0..1 on a full 0..255 range.
inline uint8_t Coarse(float level) {
    unsigned char msb = 0, lsb = 0;
    FloatTo16Bit(level, msb, lsb);
    return msb;
}
inline uint8_t Fine(float level) {
    unsigned char msb = 0, lsb = 0;
    FloatTo16Bit(level, msb, lsb);
    return lsb;
}

// Where one patched fixture's channels lie, as offsets from its first
// channel; -1 where the model has none.
struct SLayout {
    int dimmer = -1, dimmer_fine = -1;
    int pan = -1, pan_fine = -1, tilt = -1, tilt_fine = -1;
    // The first channel of each slot of the first colour wheel.
    int wheel = -1;
    std::vector<uint8_t> wheel_slots;
    // Red, green and blue of the main cell, or of every pixel cell.
    int red = -1, green = -1, blue = -1;
    // Cyan, magenta and yellow follow each other.
    int cyan = -1;
    int cells = 0, cell_first = 0, cell_stride = 3;
};

// The values of a cue (or of the fixture at rest) that the test follows.
struct SLook {
    float dimmer = 0.0f;
    CCoordinate position;
    unsigned slot = 0;
    CColour16 colour = CColour16(CColour8(0u, 0u, 0u, 255u));
    std::vector<CColour16> cells;
};

// Values fade from the start value towards the target by r, in the engine's
// own arithmetic; wheel slots do not fade.
inline SLook Blend(const SLook& from, const SLook& to, float r) {
    SLook look = to;
    look.dimmer = from.dimmer + (to.dimmer - from.dimmer) * r;
    look.position = CCoordinate(from.position.GetX() + (to.position.GetX() - from.position.GetX()) * r,
                                from.position.GetY() + (to.position.GetY() - from.position.GetY()) * r);
    look.colour = from.colour.Interpolate(to.colour, r);
    for (size_t i = 0; i < look.cells.size(); ++i) {
        const CColour16 start = i < from.cells.size() ? from.cells[i] : CColour16(CColour8(0u, 0u, 0u, 255u));
        look.cells[i] = start.Interpolate(to.cells[i], r);
    }
    return look;
}
