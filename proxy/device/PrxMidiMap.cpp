/*
 * Asks the manager for the position on each call instead of storing it.
 */
#include "proxy/device/PrxMidiMap.h"

#include "proxy/device/PrxMidiManager.h"

int CPrxMidiMap::GetIndex() const {
    return GetManager() != nullptr ? GetManager()->IndexOf(this) : -1;
}
