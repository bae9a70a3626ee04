#include "proxy/PrxClipCueChange.h"

#include "proxy/PrxCueChange.h"
#include "proxy/PrxProgrammerChange.h"

CPrxClipCueChange::CPrxClipCueChange(const CPrxCueChange& change)
    : m_attribute(change.GetAttribute()), m_argument(change.GetArgument()),
      m_palette_index(change.GetPaletteIndex()) {}

CPrxClipCueChange& CPrxClipCueChange::operator=(const CPrxProgrammerChange& change) {
    m_attribute = change.GetAttribute();
    m_argument = change.GetArgument();
    return *this;
}
