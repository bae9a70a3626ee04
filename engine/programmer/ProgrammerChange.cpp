#include "engine/programmer/ProgrammerChange.h"

#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/ProgrammerStream.h"

CProgrammerChange::CProgrammerChange(CProgrammerStream* stream, TAttribute attribute, bool blind)
    : CEnginePart(stream, TCmdRecepient::ProgrammerChange), CBaseChange(attribute), m_stream(stream), m_blind(blind) {}

CProgrammerChange::~CProgrammerChange() = default;

void CProgrammerChange::Receive(const CCmdItem& /*item*/) {}

CArg CProgrammerChange::GetArgument() const {
    return m_palette != nullptr ? m_palette->GetArgument() : m_argument;
}

void CProgrammerChange::SetArgument(const CArg& value) {
    if (m_palette != nullptr) {
        m_argument = m_palette->GetArgument();
        m_palette = nullptr;
        m_palette_index = -1;
    }
    if (value != m_argument) {
        m_argument = value;
    }
}

void CProgrammerChange::SetPalette(const CPaletteChange* change) {
    if (change == m_palette) {
        return;
    }
    m_palette = change;
    m_palette_index = change != nullptr ? change->GetPaletteIndex() : -1;
}
