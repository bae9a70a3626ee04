/*
 * Sets the value's minimum to -1 for the three gobo rotations, the prism rotation and the barrel;
 * other attributes keep theirs.
 */
#include "engine/programmer/BaseChange.h"

CBaseChange::CBaseChange(TAttribute attribute) : m_attribute(attribute) {
    ApplyArgumentMin();
}

void CBaseChange::ApplyArgumentMin() {
    switch (m_attribute) {
    case atGobo1Rotation:
    case atGobo2Rotation:
    case atGobo3Rotation:
    case atPrismRotation:
    case atBarrel:
        m_argument.SetMin(-1.0f);
        break;
    default:
        break;
    }
}
