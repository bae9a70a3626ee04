#include "proxy/programmer/PrxPaletteChange.h"

#include "app/CmdMacro.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteStream.h"
#include "proxy/programmer/PrxPaletteTree.h"

CPrxPaletteChange::CPrxPaletteChange(CPrxPaletteStream* stream) : CBaseChange(atParked), m_stream(stream) {}

int CPrxPaletteChange::GetIndex() const {
    return m_stream != nullptr ? m_stream->IndexOf(this) : -1;
}

void CPrxPaletteChange::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    if (m_stream != nullptr) {
        m_stream->InitializeCommand(item);
        item.SetRecepient(c_recipient);
    }
    item.SetIndexSubSub(GetIndex());
}

void CPrxPaletteChange::Send(const CCmdMacro& macro) const {
    if (m_stream != nullptr) {
        m_stream->Send(macro);
    }
}

void CPrxPaletteChange::AddUndos(CCmdMacro& /*macro*/) const {}

void CPrxPaletteChange::Receive(const CCmdItem& item) {
    CCmdMacro requests;
    Process(item, requests);
    if (requests.GetCount() != 0) {
        Send(requests);
    }
}

void CPrxPaletteChange::Process(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        unsigned code = 0;
        if (!PrxPaletteCode(item, code) || code == ncModified || code == ncRelease) {
            return;
        }
        if (code != ncArgument) {
            PrxPaletteAsk(*this, TCmdCommand::GetAttribute, requests);
        }
        if (code != ncAttributeBase) {
            PrxPaletteAsk(*this, TCmdCommand::GetArgument, requests);
        }
        return;
    }
    case TCmdCommand::GetAttribute:
        StoreAttribute(item.GetArgument1());
        return;
    case TCmdCommand::GetArgument:
        StoreArgument(item.GetArgument1());
        return;
    default:
        return;
    }
}

void CPrxPaletteChange::StoreAttribute(const CArg& value) {
    if (value.GetType() != arUnsigned || value.GetUnsigned() > static_cast<unsigned>(atParked)) {
        return;
    }
    const auto attribute = static_cast<TAttribute>(value.GetUnsigned());
    if (attribute == m_attribute) {
        return;
    }
    m_attribute = attribute;
    Notify(ncAttributeBase);
    if (m_stream != nullptr) {
        m_stream->InvalidateAttributes();
    }
}

void CPrxPaletteChange::StoreArgument(const CArg& value) {
    if (value == m_argument) {
        return;
    }
    m_argument = value;
    Notify(ncArgument);
}

void CPrxPaletteChange::SetArgument(const CArg& value) {
    if (value != m_argument) {
        PrxPaletteSendSet(*this, TCmdCommand::ccSetArgument, value, m_argument);
    }
}
