#include "proxy/device/PrxMidiInput.h"

#include "proxy/device/PrxMidiManager.h"

int CPrxMidiInput::GetIndex() const {
    return GetManager() != nullptr ? GetManager()->IndexOf(this) : -1;
}
