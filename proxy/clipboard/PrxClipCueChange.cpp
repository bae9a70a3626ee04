#include "proxy/clipboard/PrxClipCueChange.h"

#include "proxy/cue/PrxCueChange.h"
#include "proxy/programmer/PrxProgrammerChange.h"

CPrxClipCueChange::CPrxClipCueChange(const CPrxCueChange& change)
    : m_attribute(change.GetAttribute()), m_argument(change.GetArgument()), m_palette_index(change.GetPaletteIndex()) {}

CPrxClipCueChange& CPrxClipCueChange::operator=(const CPrxProgrammerChange& change) {
    m_attribute = change.GetAttribute();
    m_argument = change.GetArgument();
    return *this;
}
