/*
 * Turns the engine's replies into the mirrored attribute and value, and turns an edit into a
 * command that climbs through the stream, palette and manager mirrors. The stored value moves only
 * on the reply path, so an edit shows here once the engine has answered. A new attribute also
 * makes the lists cached above it stale.
 */
#include "proxy/programmer/PrxPaletteChange.h"

#include "app/CmdMacro.h"
#include "proxy/PrxChangeList.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteStream.h"
#include "proxy/programmer/PrxPaletteTree.h"

CPrxPaletteChange::CPrxPaletteChange(CPrxPaletteStream* stream) : CBasePaletteChange(atParked), m_stream(stream) {}

int CPrxPaletteChange::GetIndex() const {
    return m_stream != nullptr ? m_stream->IndexOf(this) : -1;
}

void CPrxPaletteChange::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    if (m_stream != nullptr) {
        m_stream->InitializeCommand(item);
        // The stream fills in the upper index levels but leaves its own recipient in the item;
        // without this second call the command would address the stream.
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

bool CPrxPaletteChange::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient) {
        return true;
    }
    if (item.GetCommand() == TCmdCommand::GetAttribute) {
        if (MirrorFitsRow(MirrorTable(), item, m_counters) &&
            CPrxChangeList<CPrxPaletteChange>::AttributeRow().store(*this, item.GetArgument1())) {
            Notify(ncAttributeBase);
        }
        return true;
    }
    if (item.GetCommand() == TCmdCommand::GetArgument) {
        if (MirrorStoreChanged(m_argument, item.GetArgument1())) {
            Notify(ncArgument);
        }
        return true;
    }
    return PrxPaletteAskRows(MirrorTable(), item, requests);
}

void CPrxPaletteChange::StoreAttribute(TAttribute attribute) {
    // Stored before the lists go stale, because an observer told there may rebuild them at once
    // from this value.
    m_attribute = attribute;
    if (m_stream != nullptr) {
        m_stream->InvalidateAttributes();
    }
}

void CPrxPaletteChange::SetArgument(const CArg& value) {
    if (value != m_argument) {
        PrxPaletteSendSet(*this, TCmdCommand::ccSetArgument, value, m_argument);
    }
}
