/*
 * Copies a colour and its label from the mirror into plain values.
 */
#include "proxy/clipboard/PrxClipSlotColour.h"

#include "proxy/personality/PrxPersSlotColour.h"

CPrxClipSlotColour& CPrxClipSlotColour::operator=(const CPrxPersSlotColour& colour) {
    m_colour = colour.GetColour();
    m_label = colour.GetLabel();
    return *this;
}
