#include "engine/programmer/PaletteChange.h"

#include "engine/programmer/PaletteStream.h"

CPaletteChange::CPaletteChange(CPaletteStream* stream, CEngine* /*engine*/, TAttribute attribute)
    : CEnginePart(stream, TCmdRecepient::PaletteChange), CBaseChange(attribute), m_stream(stream) {}

CPaletteChange::~CPaletteChange() = default;

void CPaletteChange::Receive(const CCmdItem& /*item*/) {}

int CPaletteChange::GetPaletteIndex() const {
    return m_stream != nullptr ? m_stream->GetPaletteIndex() : -1;
}

int CPaletteChange::GetIndex() const {
    return m_stream != nullptr ? m_stream->IndexOf(this) : -1;
}

void CPaletteChange::SetArgument(const CArg& value) {
    if (value == m_argument) {
        return;
    }
    m_argument = value;
    if (m_attribute == atGobo1 || m_attribute == atGobo2 || m_attribute == atGobo3) {
        m_argument.SetType(arString);
    }
    Notify(56);
    m_modified = true;
}

void CPaletteChange::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::PaletteChange, TCmdCommand::Notify);
    item.SetIndex(GetPaletteIndex());
    item.SetIndexSub(m_stream != nullptr ? m_stream->GetIndex() : -1);
    item.SetIndexSubSub(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}
