/*
 * Works out the port's position on demand, so list changes need no renumbering here.
 */
#include "proxy/device/PrxMidiOutput.h"

#include "proxy/device/PrxMidiManager.h"

int CPrxMidiOutput::GetIndex() const {
    return GetManager() != nullptr ? GetManager()->IndexOf(this) : -1;
}
