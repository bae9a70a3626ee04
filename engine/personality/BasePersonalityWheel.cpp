/*
 * Tells which attributes a wheel can drive, judged by its part and the range types it has.
 * SupportsAttribute picks the rules by m_part and then tests the attribute; a part without rules
 * of its own is settled by the AttributeToPart lookup at the end. The shake and rotation tests
 * serve both gobo and prism wheels and ask the slots as well as the wheel.
 */
#include "engine/personality/BasePersonalityWheel.h"

bool CBasePersonalityWheel::GetSupportsShake() const {
    return GetSlotsHave(rtShake) || Has(rtShake);
}

// A range of type rtNone on the wheel is enough for a yes, even with no rotation range anywhere.
bool CBasePersonalityWheel::GetSupportsRotation() const {
    return GetSlotsHave(rtRotateCw) || GetSlotsHave(rtRotateCcw) || Has(rtRotateCw) || Has(rtRotateCcw) || Has(rtNone);
}

bool CBasePersonalityWheel::SupportsAttribute(TAttribute attribute) const {
    switch (m_part) {
    case ptPosition:
        if (attribute == atPosition || attribute == atShape) {
            return true;
        }
        return attribute == atSpeed && Has(rtSpeed);
    case ptDimmer:
        return attribute == atDimmer || attribute == atIntensityFx;
    case ptShutter:
        switch (attribute) {
        case atShutter:
            return Has(rtClosed) || Has(rtOn);
        case atStrobeLinear:
            return Has(rtLinear);
        case atStrobePulse:
            return Has(rtPulse);
        case atStrobeRandom:
            return Has(rtRandom);
        default:
            return false;
        }
    case ptColourMix: {
        // One of the three is enough. A wheel with only rtAmber supports atColourRgb but neither
        // atDimmer nor atShutter, which need rgb.
        const bool rgb = Has(rtRed) || Has(rtGreen) || Has(rtBlue);
        switch (attribute) {
        case atColourRgb:
        case atColourMixFx:
            return rgb || Has(rtHueMsb) || Has(rtColdWhite) || Has(rtWarmWhite) || Has(rtAmber) || Has(rtUv);
        case atColourCmy:
            // Cyan alone decides; the other two colours are not looked at.
            return Has(rtCyan);
        case atDimmer:
        case atShutter:
            return rgb;
        default:
            return false;
        }
    }
    case ptColourFix:
        switch (attribute) {
        // The three numbers get the same answer: which of the fixture's colour wheels this is
        // plays no part here.
        case atColour1:
        case atColour2:
        case atColour3:
            return true;
        case atColour1Scroll:
        case atColour2Scroll:
        case atColour3Scroll:
            return Has(rtScroll);
        // The third wheel's random form too, as the colour unit drives it.
        case atColour1Random:
        case atColour2Random:
        case atColour3Random:
            return Has(rtRandom);
        default:
            return false;
        }
    case ptGobo:
        switch (attribute) {
        case atGobo1:
        case atGobo2:
        case atGobo3:
            return true;
        case atGobo1Rotation:
        case atGobo2Rotation:
        case atGobo3Rotation:
            return GetSupportsRotation();
        case atGoboScroll:
            return Has(rtScroll);
        case atGoboIndex:
            return Has(rtIndexMsb);
        case atGoboShake:
            return GetSupportsShake();
        default:
            return false;
        }
    case ptPrism:
        switch (attribute) {
        case atPrism:
            return true;
        case atPrismScroll:
            return Has(rtScroll);
        case atPrismShake:
            return GetSupportsShake();
        case atPrismRotation:
            return GetSupportsRotation();
        case atPrismIndex:
            return Has(rtIndexMsb);
        default:
            return false;
        }
    case ptLamp:
        // On and off are judged apart: a wheel with only rtOn answers no to atLampOff.
        if (attribute == atLampOn) {
            return Has(rtOn);
        }
        return attribute == atLampOff && Has(rtOff);
    // Only parts without a case reach the lookup below, as each case above returns for every
    // attribute. A case added here has to do the same, or its leftover attributes are answered by
    // the table.
    default:
        break;
    }
    // AttributeToPart gives Position for values beyond the table; a Position
    // wheel never gets here.
    return AttributeToPart(attribute) == m_part;
}
