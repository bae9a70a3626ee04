#include "proxy/PrxClipCueChange.h"

#include "proxy/PrxProgrammerChange.h"

CPrxClipCueChange& CPrxClipCueChange::operator=(const CPrxProgrammerChange& change) {
    m_attribute = change.GetAttribute();
    m_argument = change.GetArgument();
    return *this;
}
