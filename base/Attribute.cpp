#include "base/Attribute.h"

#include "base/Tvar.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

struct CAttributeRow {
    const char* name;
    const char* short_name;
    const char* function;
    TPart part;
    unsigned index; // position within a numbered family
};

// Indexed by attribute number: the fixtures look these up per channel.
constexpr CAttributeRow c_attributes[] = {
    {"Position", "posi", "Position", ptPosition, 0},
    {"Shape", "shap", "Shape", ptPosition, 0},
    {"Speed", "spee", "Speed", ptPosition, 0},
    {"Dimmer", "dimm", "Dimmer", ptDimmer, 0},
    {"Intensity FX", "infx", "Intensity FX", ptDimmer, 0},
    {"Shutter", "shut", "Shutter", ptShutter, 0},
    {"Iris", "iris", "Iris", ptIris, 0},
    {"Iris FX", "irfx", "Iris Fx", ptIris, 0},
    {"Focus", "focu", "Focus", ptFocus, 0},
    {"Zoom", "zoom", "Zoom", ptZoom, 0},
    {"Frost", "fros", "Frost", ptFrost, 0},
    {"Strobe linear", "slin", "Strobe", ptShutter, 0},
    {"Strobe pulse", "spul", "Strobe", ptShutter, 0},
    {"Strobe random", "sran", "Strobe", ptShutter, 0},
    {"Colour RGB", "rgb", "Colour RGB", ptColourMix, 0},
    {"Colour Mix FX", "cmfx", "ColourMix FX", ptColourMix, 0},
    {"Colour CMY", "cmy", "Colour CMY", ptColourMix, 0},
    {"Colour 1", "col1", "Colour", ptColourFix, 0},
    {"Colour 2", "col2", "Colour", ptColourFix, 1},
    {"Colour 3", "col3", "Colour", ptColourFix, 2},
    {"Colour 1 scroll", "csc1", "Colour 1 scroll", ptColourFix, 0},
    {"Colour 2 scroll", "csc2", "Colour 2 scroll", ptColourFix, 1},
    {"Colour 3 scroll", "csc3", "Colour 3 scroll", ptColourFix, 2},
    {"Colour 1 random", "cra1", "Colour random", ptColourFix, 0},
    {"Colour 2 random", "cra2", "Colour random", ptColourFix, 1},
    {"Colour 3 random", "cra3", "Colour random", ptColourFix, 2},
    {"Ctc", "ctc", "Ctc", ptCtc, 0},
    {"Gobo 1", "gob1", "Gobo", ptGobo, 0},
    {"Gobo 1 rotation", "rot1", "Gobo rotation", ptGobo, 0},
    {"Gobo 2", "gob2", "Gobo", ptGobo, 1},
    {"Gobo 2 rotation", "rot2", "Gobo rotation", ptGobo, 1},
    {"Gobo 3", "gob3", "Gobo", ptGobo, 2},
    {"Gobo 3 rotation", "rot3", "Gobo rotation", ptGobo, 2},
    {"Gobo scroll", "gscr", "Gobo scroll", ptGobo, 0},
    {"Gobo index", "gndx", "Gobo index", ptGobo, 0},
    {"Gobo shake", "gsha", "Gobo shake", ptGobo, 0},
    {"Prism", "prsm", "Prism", ptPrism, 0},
    {"Prism scroll", "pscr", "Prism scroll", ptPrism, 0},
    {"Prism shake", "prsh", "Prism shake", ptPrism, 0},
    {"Prism rotation", "prot", "Prism rotation", ptPrism, 0},
    {"Prism index", "pndx", "Prism index", ptPrism, 0},
    {"Lamp on", "laon", "Lamp", ptLamp, 0},
    {"Lamp off", "laof", "Lamp", ptLamp, 0},
    {"Reset", "rese", "Reset", ptReset, 0},
    {"Fog", "fog", "Fog", ptFog, 0},
    {"Fan", "fan", "Fan", ptFan, 0},
    {"LAD", "lad", "LAD", ptLad, 0},
    {"Stand alone", "stan", "Stand alone", ptStandAlone, 0},
    {"Display", "disp", "Display", ptDisplay, 0},
    {"Barrel", "barr", "Barrel", ptBarrel, 0},
    {"Macro", "macr", "Macro", ptMacro, 0},
    {"Frame", "fram", "Frame", ptFrame, 0},
    {"Custom 1", "cus1", "Custom", ptCustom, 0},
    {"Custom 2", "cus2", "Custom", ptCustom, 1},
    {"Custom 3", "cus3", "Custom", ptCustom, 2},
    {"Custom 4", "cus4", "Custom", ptCustom, 3},
    {"Custom 5", "cus5", "Custom", ptCustom, 4},
    {"Custom 6", "cus6", "Custom", ptCustom, 5},
    {"Custom 7", "cus7", "Custom", ptCustom, 6},
    {"Custom 8", "cus8", "Custom", ptCustom, 7},
    {"Parked", "unkn", "Parked", ptParked, 0},
};
constexpr std::size_t c_attribute_count = std::size(c_attributes);
static_assert(c_attribute_count == atParked + 1);

struct CPartRow {
    const char* name;
    TAttribute first;
};

constexpr CPartRow c_parts[] = {
    {"Position", atPosition},
    {"Dimmer", atDimmer},
    {"Shutter", atShutter},
    {"Iris", atIris},
    {"Focus", atFocus},
    {"Zoom", atZoom},
    {"Frost", atFrost},
    {"Colour Mix", atColourRgb},
    {"Colour Fix", atColour1},
    {"CTC", atCtc},
    {"Gobo", atGobo1},
    {"Prism", atPrism},
    {"Lamp", atLampOn},
    {"Reset", atReset},
    {"Fog", atFog},
    {"Fan", atFan},
    {"LAD", atLad},
    {"Stand alone", atStandAlone},
    {"Display", atDisplay},
    {"Barrel", atBarrel},
    {"Macro", atMacro},
    {"Frame", atFrame},
    {"Custom", atCustom1},
    {"Parked", atParked},
};
constexpr std::size_t c_part_count = std::size(c_parts);
static_assert(c_part_count == ptParked + 1);

constexpr const char* c_fixture_classes[] = {
    "Scanner",      "Yoke spot",  "Colour changer", "Strobe", "Fog", "Dimmer", "Dimmer Channel",
    "Conventional", "Yoke wash",  "Panel",          "Pixel",  "Fan", "Barrel", "Flower",
    "Led",          "Switchpack", "Switch Channel", "Laser",
};
constexpr std::size_t c_fixture_class_count = std::size(c_fixture_classes);
static_assert(c_fixture_class_count == fcUnknown);

constexpr const char* c_matrix_mappings[] = {
    "hlvt", "hrvt", "vbhr", "vbhl", "vthl", "cwtl", "cctl", "cwbr", "cwbl", "Unknown",
};
constexpr std::size_t c_matrix_mapping_count = std::size(c_matrix_mappings);
static_assert(c_matrix_mapping_count == mmUnknown + 1);

// Old names still found in files, and what they stand for now.
struct CAlias {
    const char* text;
    int value;
};

constexpr CAlias c_attribute_aliases[] = {
    {"Gobo rotation", atGobo1Rotation},
    {"Colour scroll", atColour1Scroll},
    {"Colour random", atColour1Random},
    {"Colour mix", atColourRgb},
    {"Colourmix", atColourRgb},
    {"Unknown", atColourRgb},
    {"Preset", atParked},
};

constexpr CAlias c_fixture_class_aliases[] = {
    {"color", fcColourChanger},
    {"colour", fcColourChanger},
    {"yokespot", fcYokeSpot},
};

// Enumerations carry any int; negative values become huge and fail the test.
bool InTable(int value, std::size_t count) {
    return static_cast<unsigned>(value) < count;
}

template <std::size_t N> bool FindAlias(const CAlias (&aliases)[N], const std::string& text, int& value) {
    for (const CAlias& alias : aliases) {
        if (tvar::EqualsIC(text, alias.text)) {
            value = alias.value;
            return true;
        }
    }
    return false;
}

} // namespace

std::string AttributeToString(TAttribute attribute) {
    return InTable(attribute, c_attribute_count) ? c_attributes[attribute].name : "";
}

std::string AttributeToStringShort(TAttribute attribute) {
    return InTable(attribute, c_attribute_count) ? c_attributes[attribute].short_name : "";
}

TAttribute StringToAttribute(const std::string& text) {
    int alias = 0;
    if (FindAlias(c_attribute_aliases, text, alias)) {
        return static_cast<TAttribute>(alias);
    }
    for (int i = atPosition; i < atParked; ++i) {
        if (tvar::EqualsIC(text, c_attributes[i].name)) {
            return static_cast<TAttribute>(i);
        }
    }
    return atParked;
}

std::string PartToString(TPart part) {
    return InTable(part, c_part_count) ? c_parts[part].name : "";
}

TPart StringToPart(const std::string& text) {
    for (int i = ptPosition; i < ptParked; ++i) {
        if (tvar::EqualsIC(text, c_parts[i].name)) {
            return static_cast<TPart>(i);
        }
    }
    return ptParked;
}

std::string FunctionToString(TAttribute attribute) {
    return InTable(attribute, c_attribute_count) ? c_attributes[attribute].function : "";
}

TAttribute StringToFunction(const std::string& text) {
    if (tvar::EqualsIC(text, "Intensity")) {
        return atDimmer;
    }
    for (int i = atPosition; i < atParked; ++i) {
        if (tvar::EqualsIC(text, c_attributes[i].function)) {
            return static_cast<TAttribute>(i);
        }
    }
    return atParked;
}

std::string FixtureClassToString(TFixtureClass fixture_class) {
    return InTable(fixture_class, c_fixture_class_count) ? c_fixture_classes[fixture_class] : "Unknown";
}

TFixtureClass StringToFixtureClass(const std::string& text) {
    int alias = 0;
    if (FindAlias(c_fixture_class_aliases, text, alias)) {
        return static_cast<TFixtureClass>(alias);
    }
    for (std::size_t i = 0; i < c_fixture_class_count; ++i) {
        if (tvar::EqualsIC(text, c_fixture_classes[i])) {
            return static_cast<TFixtureClass>(i);
        }
    }
    return fcUnknown;
}

std::string MatrixMappingToString(TMatrixMapping mapping) {
    return InTable(mapping, c_matrix_mapping_count) ? c_matrix_mappings[mapping] : "";
}

TMatrixMapping StringToMatrixMapping(const std::string& text) {
    for (int i = mmHlvt; i < mmUnknown; ++i) {
        if (tvar::EqualsIC(text, c_matrix_mappings[i])) {
            return static_cast<TMatrixMapping>(i);
        }
    }
    return mmUnknown;
}

TAttribute PartToAttribute(TPart part) {
    // Callers pass real parts; anything else gets the fallback attribute.
    return InTable(part, c_part_count) ? c_parts[part].first : atParked;
}

TPart AttributeToPart(TAttribute attribute) {
    return InTable(attribute, c_attribute_count) ? c_attributes[attribute].part : ptPosition;
}

void AttributeToPart(TAttribute attribute, TPart& part, unsigned& index) {
    if (!InTable(attribute, c_attribute_count)) {
        index = 0;
        return;
    }
    part = c_attributes[attribute].part;
    index = c_attributes[attribute].index;
}

TAttribute CalcNewAttribute(TAttribute attribute, unsigned char count) {
    // Signed arithmetic: a large count must not wrap back into a valid attribute.
    const int shift = count;
    int lowest = 0;
    int result = 0;
    switch (attribute) {
    case atColour2:
    case atColour3:
        lowest = atColour1;
        result = attribute - shift;
        break;
    case atColour2Scroll:
    case atColour3Scroll:
        lowest = atColour1Scroll;
        result = attribute - shift;
        break;
    case atColour2Random:
    case atColour3Random:
        lowest = atColour1Random;
        result = attribute - shift;
        break;
    case atGobo2:
    case atGobo2Rotation:
    case atGobo3:
    case atGobo3Rotation:
        // Gobos and their rotations interleave.
        lowest = atGobo1;
        result = attribute - 2 * shift;
        break;
    case atCustom2:
    case atCustom3:
    case atCustom4:
    case atCustom5:
    case atCustom6:
    case atCustom7:
    case atCustom8:
        lowest = atCustom1;
        result = attribute - shift;
        break;
    default:
        return attribute;
    }
    return result >= lowest ? static_cast<TAttribute>(result) : attribute;
}

bool IsSwitchedWheel(TAttribute attribute) {
    switch (attribute) {
    case atColour1:
    case atColour2:
    case atColour3:
    case atGobo1:
    case atGobo2:
    case atGobo3:
    case atPrism:
        return true;
    default:
        return false;
    }
}

bool IsScenery(TFixtureClass fixture_class) {
    return fixture_class == fcConventional;
}

bool FixtureClassIsSelectable(TFixtureClass fixture_class) {
    switch (fixture_class) {
    case fcDimmerChannel:
    case fcConventional:
    case fcPixel:
    case fcSwitchChannel:
        return false;
    default:
        return true;
    }
}

unsigned FixtureClassSelectableCount() {
    unsigned count = 0;
    for (std::size_t i = 0; i < c_fixture_class_count; ++i) {
        if (FixtureClassIsSelectable(static_cast<TFixtureClass>(i))) {
            ++count;
        }
    }
    return count;
}

void FloatTo16Bit(float value, unsigned char& msb, unsigned char& lsb) {
    // Written so that NaN takes this branch too.
    if (!(value >= 0.0f)) {
        msb = 0;
        lsb = 0;
        return;
    }
    const int64_t scaled = attribute_detail::ScaleLevel(value);
    msb = static_cast<unsigned char>(scaled >> 8);
    lsb = static_cast<unsigned char>(scaled);
}
