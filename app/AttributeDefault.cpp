/*
 * Picks a starting value by attribute alone, whatever the fixture class, and assigns it to the
 * caller's argument; the literal's type (0u, 0.0f, false) selects which CArg assignment runs.
 */
#include "base/AttributeDefault.h"

#include "app/Arg.h"

void GetDefault(TFixtureClass, TAttribute attribute, CArg& value) {
    switch (attribute) {
    case atPosition:
        value = CCoordinate();
        return;
    case atShape:
    case atIntensityFx:
    case atIrisFx:
    case atColourMixFx:
        value = CFx();
        return;
    case atShutter:
    case atLad:
    case atStandAlone:
    case atDisplay:
        value = false;
        return;
    case atFocus:
    case atZoom:
        value = 0.5f;
        return;
    case atColourRgb:
        value = CColour8(0u, 0u, 0u, 255u);
        return;
    case atColourCmy:
    case atColour1:
    case atColour2:
    case atColour3:
        value = CColour8(255u, 255u, 255u, 255u);
        return;
    case atGobo1:
    case atGobo2:
    case atGobo3:
    case atPrism:
    case atMacro:
        value = 0u;
        return;
    case atFrame:
        value = CFrame();
        return;
    case atLampOn:
    case atLampOff:
    case atReset:
        // Nothing is assigned here, so the argument keeps whatever the caller passed in.
        return;
    default:
        // Remaining attributes from 0 to atCustom8 start at 0.0f; one outside that range leaves
        // the argument untouched.
        if (attribute >= 0 && attribute <= atCustom8) {
            value = 0.0f;
        }
        return;
    }
}
