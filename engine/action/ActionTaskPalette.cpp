/*
 * Writes an attribute of a palette or brings its fixtures into the selection. OnEvent finds the
 * palette in the identifier's slot and looks the feature up in the attribute table: a hit stores
 * the value in the palette and ends there, a miss leaves Select and Activate, which work through
 * the shared fixture selection.
 */
#include "engine/action/ActionTaskPalette.h"

#include "engine/action/ActionContext.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/SelectionFixture.h"

#include "base/Attribute.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The features that set one attribute, with the kind parameter 1 takes.
struct SPaletteAttribute {
    TActionTaskFeature feature;
    TAttribute attribute;
    TArgumentType kind;
};

// One row both routes a feature to its attribute in OnEvent and gives parameter 1 its type in
// InitializeParameters, so a new attribute feature needs just a row here.
const SPaletteAttribute c_attributes[] = {
    {atfeIntensity, atDimmer, arFloat},      {atfePosition, atPosition, arCoordinate},
    {atfeColourRgb, atColourRgb, arColour},  {atfeColourCmy, atColourCmy, arColour},
    {atfeColourWheel1, atColour1, arColour},
};

// Null means the feature sets no attribute; OnEvent relies on that to go on to the selection
// features.
const SPaletteAttribute* FindAttribute(TActionTaskFeature feature) {
    const auto row = std::find_if(std::begin(c_attributes), std::end(c_attributes),
                                  [feature](const SPaletteAttribute& each) { return each.feature == feature; });
    return row != std::end(c_attributes) ? row : nullptr;
}

} // namespace

CActionTaskPalette::CActionTaskPalette(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attPalette),
      m_palettes(context != nullptr ? context->palette_manager : nullptr),
      m_selection(context != nullptr ? context->selection_fixture : nullptr) {
    SetupParameters();
}

CPalette* CActionTaskPalette::GetPalette() const {
    return m_palettes != nullptr ? m_palettes->GetItem(m_identifier.GetUnsigned()) : nullptr;
}

void CActionTaskPalette::OnEvent(const CArg& value, unsigned /*depth*/) {
    CPalette* palette = GetPalette();
    if (palette == nullptr) {
        return;
    }
    const TActionTaskFeature feature = GetFeature();
    if (const SPaletteAttribute* row = FindAttribute(feature)) {
        // Control takes the event as it comes, without converting it to the row's kind; any other
        // function uses parameter 1.
        const CArg& level = GetFunction() == atfuControl ? value : m_parameter1;
        // An OSC float may be NaN; the attribute units would make DMX of it.
        if (level.GetType() == arFloat && !std::isfinite(static_cast<float>(level))) {
            return;
        }
        palette->SetParameter(row->attribute, level);
        return;
    }
    // The event's value is not read here, so an event carrying false selects the fixtures just as
    // true does. Without a selection, Activate does not load the palette either.
    if ((feature == atfeSelect || feature == atfeActivate) && m_selection != nullptr) {
        m_selection->Set(palette->GetListFixtures());
        if (feature == atfeActivate) {
            palette->Load();
        }
    }
}

void CActionTaskPalette::InitializeParameters(CArg& parameter1, CArg& parameter2) const {
    const SPaletteAttribute* row = FindAttribute(GetFeature());
    static_cast<void>(parameter1.SetType(row != nullptr && GetFunction() == atfuSet ? row->kind : arUnknown));
    static_cast<void>(parameter2.SetType(arUnknown));
}
