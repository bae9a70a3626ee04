// DrawAttribute: which picture each attribute's value gets.

#include "gui/screens/programmer/AttributePreview.h"

#include "app/App.h"
#include "app/Arg.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/Fx.h"
#include "base/OrvelImage.h"
#include "gui/screens/programmer/XyPainter.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/IconFit.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/fixture/PrxGobo.h"
#include "proxy/fixture/PrxGoboManager.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/personality/PrxPersonality.h"

#include <array>
#include <cstdio>
#include <string>

namespace {

// The kind picks the branch of the switch in DrawAttribute, so a new kind needs a case there as
// well as a row in the table.
enum TPreviewKind : uint8_t {
    pkText,
    pkXy,
    pkShape,
    pkGraphText,
    pkGraph,
    pkGraphSigned,
    pkColourRgb,
    pkColourWheel,
    pkGobo,
    pkPrism,
    pkSwitch,
    pkBackground,
};

// Ties an attribute to its kind of picture. on_glyph is read for pkSwitch rows and must not be
// null there, because PreviewDrawSwitch builds a string from it; the other rows leave it null.
struct SPreviewRow {
    TAttribute attribute;
    TPreviewKind kind;
    // The glyph of page "display" for a true switch value.
    const char* on_glyph;
};

// Every attribute that is not a text; the rest default to the text preview.
constexpr SPreviewRow c_preview_rows[] = {
    {atPosition, pkXy, nullptr},
    {atShape, pkShape, nullptr},
    {atIntensityFx, pkShape, nullptr},
    {atIrisFx, pkShape, nullptr},
    {atColourMixFx, pkShape, nullptr},
    {atDimmer, pkGraphText, nullptr},
    {atShutter, pkSwitch, "shutter_on"},
    {atLampOn, pkSwitch, "lamp_on"},
    {atLampOff, pkSwitch, "lamp_off"},
    {atReset, pkSwitch, "reset"},
    {atSpeed, pkGraph, nullptr},
    {atIris, pkGraph, nullptr},
    {atFocus, pkGraph, nullptr},
    {atZoom, pkGraph, nullptr},
    {atFrost, pkGraph, nullptr},
    {atStrobeLinear, pkGraph, nullptr},
    {atStrobePulse, pkGraph, nullptr},
    {atStrobeRandom, pkGraph, nullptr},
    {atColour1Scroll, pkGraph, nullptr},
    {atColour2Scroll, pkGraph, nullptr},
    {atColour3Scroll, pkGraph, nullptr},
    {atColour1Random, pkGraph, nullptr},
    {atColour2Random, pkGraph, nullptr},
    {atCtc, pkGraph, nullptr},
    {atGoboScroll, pkGraph, nullptr},
    {atGoboIndex, pkGraph, nullptr},
    {atPrismIndex, pkGraph, nullptr},
    {atFog, pkGraph, nullptr},
    {atFan, pkGraph, nullptr},
    {atCustom1, pkGraph, nullptr},
    {atCustom2, pkGraph, nullptr},
    {atCustom3, pkGraph, nullptr},
    {atCustom4, pkGraph, nullptr},
    {atCustom5, pkGraph, nullptr},
    {atCustom6, pkGraph, nullptr},
    {atCustom7, pkGraph, nullptr},
    {atCustom8, pkGraph, nullptr},
    {atColourRgb, pkColourRgb, nullptr},
    {atColourCmy, pkColourWheel, nullptr},
    {atColour1, pkColourWheel, nullptr},
    {atColour2, pkColourWheel, nullptr},
    {atColour3, pkColourWheel, nullptr},
    {atGobo1, pkGobo, nullptr},
    {atGobo2, pkGobo, nullptr},
    {atGobo3, pkGobo, nullptr},
    {atGobo1Rotation, pkGraphSigned, nullptr},
    {atGobo2Rotation, pkGraphSigned, nullptr},
    {atGobo3Rotation, pkGraphSigned, nullptr},
    {atPrismRotation, pkGraphSigned, nullptr},
    {atPrism, pkPrism, nullptr},
    {atFrame, pkBackground, nullptr},
    {atParked, pkBackground, nullptr},
};

// Null means the attribute has no row, which DrawAttribute takes as a request for the text
// preview. The pointer leads into the constant table and stays valid.
const SPreviewRow* PreviewRowOf(TAttribute attribute) {
    for (const SPreviewRow& row : c_preview_rows) {
        if (row.attribute == attribute) {
            return &row;
        }
    }
    return nullptr;
}

// The picture stretched into a square of the image's shorter side, and
// that square in the image's middle: stretched over a cell of another shape
// a gobo's circle would read as an oval.
void PreviewStretchSquare(COrvelImage& image, const COrvelImage& picture) {
    // Works on a copy because the shrinking changes the size, while the caller's image has to keep
    // its own. A 60 x 40 image gives a 40 x 40 square, which goes back into the middle.
    COrvelImage square = image;
    square.ShrinkToProportion(1.0f);
    square.StretchDraw(picture, true);
    CIconFit::Draw(image, square);
}

// The size at which the prism glyph is asked for: the side of the square that PreviewStretchSquare
// will paint it into.
unsigned PreviewSquareSide(const COrvelImage& image) {
    return image.GetWidth() < image.GetHeight() ? image.GetWidth() : image.GetHeight();
}

// Slots count from 0, so on a wheel of 8 the last valid n is 7. A missing wheel or a number past
// the end gives null, which callers take as nothing to draw.
CPrxPersSlot* PreviewWheelSlot(const CPrxPersonality& personality, TAttribute attribute, unsigned n) {
    const CPrxPersWheel* wheel = personality.GetItemWheelAttribute(attribute);
    if (wheel == nullptr || n >= wheel->GetCountSlot()) {
        return nullptr;
    }
    return wheel->GetItemSlot(n);
}

// A gobo is named either by a tag or by a slot number. An unsigned value that also carries a
// string counts as a tag, and the tag then decides alone: if the manager is null or finds nothing,
// the slot number is not tried.
CPrxGobo* PreviewFindGobo(TAttribute attribute, const CArg& value, const CPrxPersonality& personality,
                          CPrxGoboManager* gobos) {
    const TArgumentType type = value.GetType();
    const bool by_tag = type == arString || (type == arUnsigned && !value.GetString().empty());
    if (by_tag) {
        return gobos != nullptr ? gobos->StringToGobo(value.GetString()) : nullptr;
    }
    if (type != arUnsigned) {
        return nullptr;
    }
    const CPrxPersSlot* slot = PreviewWheelSlot(personality, attribute, value.GetUnsigned());
    return slot != nullptr ? slot->GetGobo() : nullptr;
}

// Floats read as rounded percentages, 0.5 as "50%"; unsigned values as plain numbers, and switches
// as "on" or "off". Any other type gives an empty text.
std::string PreviewText(const CArg& value) {
    char text[48] = "";
    switch (value.GetType()) {
    case arFloat:
        std::snprintf(text, sizeof text, "%.0f%%", static_cast<double>(static_cast<float>(value) * 100.0f));
        break;
    case arUnsigned:
        std::snprintf(text, sizeof text, "%u", value.GetUnsigned());
        break;
    case arBool:
        return static_cast<bool>(value) ? "on" : "off";
    default:
        break;
    }
    return text;
}

// The background goes first, so a value without a text still leaves a clean cell in the background
// colour instead of the previous picture.
void PreviewDrawText(const CArg& value, const CColour8& foreground, const CColour8& background, COrvelImage& image) {
    image.Fill(background, false);
    constexpr TAlignment centre = 2;
    CArea2::RenderTextToImage(image, PreviewText(value), foreground, "Arial", 10,
                              CPoint(image.GetWidth() / 2, image.GetHeight() / 2), centre, centre);
}

// A true value shows the row's own glyph, a false one the same "attribute_off" for each switch
// attribute. A value that is not a bool leaves the image as it was.
void PreviewDrawSwitch(const SPreviewRow& row, const CArg& value, COrvelImage& image) {
    if (value.GetType() != arBool) {
        return;
    }
    const bool on = static_cast<bool>(value);
    const std::string name = on ? row.on_glyph : "attribute_off";
    COrvelImage glyph;
    // Lamp on asks for the variant nearest the size itself, the others for
    // the one nearest twice the size.
    if (row.attribute == atLampOn) {
        CToolkitPages::i_glyph_man.Get(glyph, "display", name, 32);
    } else {
        glyph = CToolkitPages::i_glyph_man.Get("display", name, 32);
    }
    // An image without a size means that no glyph was found; the cell then keeps what it had.
    if (glyph.GetWidth() != 0 && glyph.GetHeight() != 0) {
        CIconFit::Draw(image, glyph);
    }
}

} // namespace

// Finds the attribute's row, then lets its kind choose the picture. The text preview and
// pkBackground paint whatever the value is, while the kinds that need a certain type check it
// first and otherwise leave the image untouched.
void DrawAttribute(TAttribute attribute, const CArg& value, const CColour8& foreground, const CColour8& background,
                   const CPrxPersonality& personality, COrvelImage& image, CPrxGoboManager* gobos) {
    const SPreviewRow* row = PreviewRowOf(attribute);
    if (row == nullptr) {
        PreviewDrawText(value, foreground, background, image);
        return;
    }
    // The graphs take a 16-bit colour, so the foreground is converted once for all three graph
    // kinds.
    const CColour16 pen(foreground);
    switch (row->kind) {
    case pkText:
        PreviewDrawText(value, foreground, background, image);
        break;
    case pkXy:
        if (value.GetType() == arCoordinate) {
            // A copy gives the painter an icon of the cell's size to work on; the result is then
            // stretched back over the image.
            COrvelImage icon = image;
            g_xy_painter.DrawXYIcon(icon, static_cast<CCoordinate>(value), TShape(13));
            image.StretchDraw(icon, true);
        }
        break;
    case pkShape: {
        const CFx fx = static_cast<CFx>(value);
        COrvelImage glyph;
        CToolkitPages::i_glyph_man.Get(glyph, "shape", CFx::ShapeToString(fx.GetShape()), image.GetWidth());
        if (glyph.GetWidth() != 0 && glyph.GetHeight() != 0) {
            CIconFit::Draw(image, glyph);
        }
        break;
    }
    case pkGraphText:
        DrawGraph(image, static_cast<float>(value), pen, true);
        break;
    case pkGraph:
        DrawGraph(image, static_cast<float>(value), pen, false);
        break;
    case pkGraphSigned:
        DrawGraphSigned(image, static_cast<float>(value), pen, false);
        break;
    case pkColourRgb:
        if (value.GetType() == arColour) {
            image.Fill(value.GetColour().GetRenderRGBCWAU(), false);
        }
        break;
    case pkColourWheel:
        // A colour is drawn from the value itself, up to four colours of it. An unsigned value is
        // a slot number, and all colours of that slot are drawn; a number without a slot yields
        // null, which that overload ignores.
        if (value.GetType() == arColour) {
            DrawMultiColour(value, image);
        } else if (value.GetType() == arUnsigned) {
            DrawMultiColour(PreviewWheelSlot(personality, attribute, value.GetUnsigned()), image);
        }
        break;
    case pkGobo:
        if (CPrxGobo* gobo = PreviewFindGobo(attribute, value, personality, gobos)) {
            const COrvelImage picture = gobo->GetImage();
            // A gobo may be known and still have no picture; stretching is skipped then.
            if (picture.GetWidth() != 0 && picture.GetHeight() != 0) {
                PreviewStretchSquare(image, picture);
            }
        }
        break;
    case pkPrism: {
        // A count of 0 is shown as a single facet: 0 and 1 both ask for "facet_1", 3 asks for
        // "facet_3".
        const unsigned facets = value.GetUnsigned() == 0 ? 1 : value.GetUnsigned();
        const COrvelImage glyph =
            CToolkitPages::i_glyph_man.Get("prism", "facet_" + std::to_string(facets), PreviewSquareSide(image));
        if (glyph.GetWidth() != 0 && glyph.GetHeight() != 0) {
            PreviewStretchSquare(image, glyph);
        }
        break;
    }
    case pkSwitch:
        PreviewDrawSwitch(*row, value, image);
        break;
    case pkBackground:
        // These attributes have no picture of their own, so the cell is just cleared to the
        // background.
        image.Fill(background, false);
        break;
    }
}
