/*
 * Maps a control level onto a stretch of DMX values and back, and carries the stretch with its
 * function name to and from XML. Names come from one table indexed by type, with a set of older
 * names beside it that reading also accepts. Setting a limit or the offset marks the range valid,
 * as does loading from an element.
 */
#include "base/DmxRange.h"

#include "base/Tvar.h"

#include <tinyxml.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// Indexed by TRangeType up to rtUnknown, so the order has to follow the enum. The names are also
// what Save writes and StringToType looks for, so changing one affects stored files.
const char* const c_names[64] = {"On",
                                 "Off",
                                 "Idle",
                                 "Reserved",
                                 "Control",
                                 "Control LSB",
                                 "Closed",
                                 "Random",
                                 "Linear",
                                 "Pulse",
                                 "Shake",
                                 "Index MSB",
                                 "Index LSB",
                                 "Rotate CW",
                                 "Rotate CCW",
                                 "",
                                 "Red",
                                 "Red LSB",
                                 "Green",
                                 "Green LSB",
                                 "Blue",
                                 "Blue LSB",
                                 "Cold White",
                                 "Cold White LSB",
                                 "Warm White",
                                 "Warm White LSB",
                                 "Amber",
                                 "Amber LSB",
                                 "UV",
                                 "UV LSB",
                                 "Cyan",
                                 "Cyan LSB",
                                 "Magenta",
                                 "Magenta LSB",
                                 "Yellow",
                                 "Yellow LSB",
                                 "Hue MSB",
                                 "Saturation MSB",
                                 "Pan",
                                 "Pan LSB",
                                 "Tilt",
                                 "Tilt LSB",
                                 "Scroll",
                                 "Function Manual",
                                 "Function Scroll",
                                 "Function Random",
                                 "Function Rotation CW",
                                 "Function Rotation CCW",
                                 "Function Shake",
                                 "Function Scroll and Rotation CW",
                                 "Function Scroll and Rotation CCW",
                                 "Blade 1A",
                                 "Blade 1B",
                                 "Blade 2A",
                                 "Blade 2B",
                                 "Blade 3A",
                                 "Blade 3B",
                                 "Blade 4A",
                                 "Blade 4B",
                                 "Rotation",
                                 "Speed",
                                 "Z",
                                 "Z LSB",
                                 "Unknown"};

// Names of the earlier file format where they differ from the current ones.
const char* OldStyleName(TRangeType type) {
    // Null tells the callers that the type has no separate older name: one then takes the table's
    // name, the other skips the type.
    switch (type) {
    case rtControl:
        return "Control MSB";
    case rtRed:
        return "Red MSB";
    case rtGreen:
        return "Green MSB";
    case rtBlue:
        return "Blue MSB";
    case rtColdWhite:
        return "White MSB";
    case rtColdWhiteLsb:
        return "White LSB";
    case rtWarmWhite:
        return "Warm MSB";
    case rtWarmWhiteLsb:
        return "Warm LSB";
    case rtAmber:
        return "Amber MSB";
    case rtUv:
        return "UV MSB";
    case rtCyan:
        return "Cyan MSB";
    case rtMagenta:
        return "Magenta MSB";
    case rtYellow:
        return "Yellow MSB";
    case rtPan:
        return "Pan MSB";
    case rtTilt:
        return "Tilt MSB";
    default:
        return nullptr;
    }
}

unsigned char ClampByte(int value) {
    // Limiting comes before the cast, which would otherwise wrap: 256 would turn into 0 instead of
    // 255.
    return static_cast<unsigned char>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

} // namespace

bool CDmxRange::operator==(const CDmxRange& other) const {
    // The valid flag counts as well: a range that was never set differs from one set to the same
    // numbers.
    return m_type == other.m_type && m_min == other.m_min && m_max == other.m_max && m_offset == other.m_offset &&
           m_valid == other.m_valid;
}

void CDmxRange::SetMin(int min) {
    // Not compared with the maximum: a minimum above the maximum is kept and gives a range that
    // runs downwards.
    m_min = ClampByte(min);
    m_valid = true;
}

void CDmxRange::SetMax(int max) {
    m_max = ClampByte(max);
    m_valid = true;
}

void CDmxRange::SetOffset(int offset) {
    // Limited to 0 to 511, the channel offsets within one DMX universe of 512.
    m_offset = static_cast<unsigned>(offset < 0 ? 0 : (offset > 511 ? 511 : offset));
    m_valid = true;
}

unsigned char CDmxRange::Output(unsigned char level) const {
    // Signed, because a range that runs downwards has a negative span.
    const int span = static_cast<int>(m_max) - static_cast<int>(m_min);
    const float value = static_cast<float>(m_min) + static_cast<float>(span) * (static_cast<float>(level) / 255.0f);
    // The cast drops the fraction. Level 128 on 0 to 100 gives 50.2 and so 50; on 200 down to 100
    // it gives 149.8 and so 149.
    return static_cast<unsigned char>(value);
}

// Returns a share of the range, where Output takes a level of 0 to 255. Values outside the range
// are not limited: on 100 to 200, 150 gives 0.5, 250 gives 1.5 and 50 gives -0.5.
float CDmxRange::Input(unsigned char dmx) const {
    const int span = static_cast<int>(m_max) - static_cast<int>(m_min);
    // A range of a single value has no share to work out, and the division below would be by zero.
    if (span == 0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<int>(dmx) - static_cast<int>(m_min)) / static_cast<float>(span);
}

std::string CDmxRange::TypeToString(TRangeType type) {
    // A number above rtUnknown would index past the end of the table, so it gives an empty text.
    return type <= rtUnknown ? c_names[type] : "";
}

std::string CDmxRange::TypeToStringOldStyle(TRangeType type) {
    if (type > rtUnknown) {
        return "";
    }
    const char* old = OldStyleName(type);
    // Types whose name did not change fall back to the current table.
    return old ? old : c_names[type];
}

// Tries the special spellings first, then the current names, then the older ones. A name found
// nowhere gives rtUnknown, which Load takes as a reason to keep the type it has.
TRangeType CDmxRange::StringToType(const std::string& name) {
    if (tvar::EqualsIC(name, "Function Index")) {
        return rtFunctionManual;
    }
    // "White" is in neither set of names, yet Save writes it for cold white; without this list
    // such a range would not get its type back on loading.
    for (const char* alias : {"Cold White", "Cold", "White", "White MSB"}) {
        if (tvar::EqualsIC(name, alias)) {
            return rtColdWhite;
        }
    }
    for (const char* alias : {"Cold White LSB", "Cold LSB", "White LSB"}) {
        if (tvar::EqualsIC(name, alias)) {
            return rtColdWhiteLsb;
        }
    }
    // Stops before rtUnknown, since that is the result for an unmatched name anyway.
    for (uint32_t t = 0; t < rtUnknown; ++t) {
        if (tvar::EqualsIC(name, c_names[t])) {
            return static_cast<TRangeType>(t);
        }
    }
    // Reached by names such as "Red MSB", which the current table lists as plain "Red".
    for (uint32_t t = 0; t < rtUnknown; ++t) {
        const char* old = OldStyleName(static_cast<TRangeType>(t));
        if (old && tvar::EqualsIC(name, old)) {
            return static_cast<TRangeType>(t);
        }
    }
    return rtUnknown;
}

void CDmxRange::Save(TiXmlElement* parent) const {
    if (!parent) {
        return;
    }
    // Allocated without a delete because LinkEndChild hands the node to its parent, which frees it
    // with the document tree. The same holds for the text node.
    TiXmlElement* element = new TiXmlElement("range");
    std::string function;
    // Cold white is stored under its short names, not the ones TypeToString gives.
    if (GetType() == rtColdWhite) {
        function = "White";
    } else if (GetType() == rtColdWhiteLsb) {
        function = "White LSB";
    } else {
        function = TypeToString(GetType());
    }
    element->SetAttribute("function", function);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%u", m_offset);
    element->SetAttribute("offset", buffer);
    // The limits become the element's text, as in "0,255", the form Load scans.
    std::snprintf(buffer, sizeof buffer, "%u,%u", static_cast<unsigned>(m_min), static_cast<unsigned>(m_max));
    element->LinkEndChild(new TiXmlText(buffer));
    parent->LinkEndChild(element);
}

void CDmxRange::Load(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    // Null or a node that is not an element leaves the whole range as it was, the valid flag
    // included.
    if (!element) {
        return;
    }
    if (const char* function = element->Attribute("function")) {
        const TRangeType type = StringToType(function);
        // An unknown function name does not overwrite the type; offset and limits are still read.
        if (type != rtUnknown) {
            SetType(type);
        }
    }
    if (const char* offset = element->Attribute("offset")) {
        // Read as a C int (a number out of its range is limited to it) and
        // kept bit for bit.
        long long value = std::strtoll(offset, nullptr, 10);
        if (value > INT_MAX) {
            value = INT_MAX;
        } else if (value < INT_MIN) {
            value = INT_MIN;
        }
        m_offset = static_cast<unsigned>(static_cast<int>(value));
    }
    if (const char* text = element->GetText()) {
        // Scanned into wider variables, since "%u" writes a whole unsigned and the members are
        // single bytes.
        unsigned min = m_min;
        unsigned max = m_max;
        const int read = std::sscanf(text, "%u,%u", &min, &max);
        // The count tells which numbers were present: "10" alone changes the minimum and keeps the
        // maximum, and text without a number changes neither.
        if (read >= 1) {
            m_min = static_cast<unsigned char>(min);
        }
        if (read >= 2) {
            m_max = static_cast<unsigned char>(max);
        }
    }
    // Reached for every element, even one with no attributes and no text.
    m_valid = true;
}
