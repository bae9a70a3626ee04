#include "proxy/programmer/PrxProgrammerChange.h"

#include "proxy/cue/PrxCueTree.h"
#include "proxy/programmer/PrxProgrammerStream.h"

CPrxProgrammerChange::CPrxProgrammerChange(CPrxProgrammerStream* stream) : CBaseChange(atParked), m_stream(stream) {}

CPrxProgrammerChange::CPrxProgrammerChange(TAttribute attribute) : CBaseChange(attribute), m_stream(nullptr) {}

bool CPrxProgrammerChange::operator==(const CPrxProgrammerChange& other) const {
    return m_attribute == other.m_attribute && m_argument == other.m_argument;
}

int CPrxProgrammerChange::GetIndex() const {
    return m_stream != nullptr ? m_stream->IndexOf(this) : -1;
}

void CPrxProgrammerChange::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(m_stream != nullptr ? m_stream->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
}

void CPrxProgrammerChange::Send(const CCmdMacro& macro) const {
    if (m_stream != nullptr) {
        m_stream->Send(macro);
    }
}

void CPrxProgrammerChange::Receive(const CCmdItem& item) {
    CCmdMacro requests;
    Receive(item, requests);
    if (requests.GetCount() != 0) {
        Send(requests);
    }
}

void CPrxProgrammerChange::Receive(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const unsigned code = PrxCueCode(item);
        if (code == ncArgument) {
            PrxCueAsk(item, TCmdCommand::GetValue, requests);
        } else if (code != ncRelease) {
            PrxCueAsk(item, TCmdCommand::GetAttribute, requests);
            PrxCueAsk(item, TCmdCommand::GetValue, requests);
        }
        return;
    }
    case TCmdCommand::GetAttribute:
        StoreAttribute(item.GetArgument1());
        return;
    case TCmdCommand::GetValue:
        if (PrxCueStore(m_argument, item.GetArgument1())) {
            Notify(ncArgument);
        }
        return;
    default:
        return;
    }
}

void CPrxProgrammerChange::StoreAttribute(const CArg& value) {
    const unsigned number = value.GetUnsigned();
    // Past 60 names no attribute.
    if (number > static_cast<unsigned>(atParked) || number == static_cast<unsigned>(m_attribute)) {
        return;
    }
    m_attribute = static_cast<TAttribute>(number);
    if (m_stream != nullptr) {
        m_stream->InvalidateAttributes();
    }
    Notify(ncAttributeBase);
}

void CPrxProgrammerChange::SetArgument(const CArg& value) {
    if (m_stream == nullptr || value == m_argument) {
        return;
    }
    CCmdItem item = PrxCueItem(*this, TCmdCommand::SetValue);
    item.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(item);
    SetAttributeUndo(macro);
    Send(macro);
}

void CPrxProgrammerChange::SetAttributeUndo(CCmdMacro& macro) const {
    CCmdItem item = PrxCueItem(*this, TCmdCommand::SetValue);
    item.SetArgument1(m_argument);
    macro.AddUndo(item);
}
