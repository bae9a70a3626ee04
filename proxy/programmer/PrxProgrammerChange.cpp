/*
 * Holds one attribute and value as the engine last reported them, and builds the commands that
 * edit the value. An edit travels up through the stream and the programmer to the root, while the
 * stored value waits for the engine's reply. Replies arrive in TakeOwn, which stores them and
 * tells observers only of real differences.
 */
#include "proxy/programmer/PrxProgrammerChange.h"

#include "proxy/PrxChangeList.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/programmer/PrxProgrammerStream.h"

CPrxProgrammerChange::CPrxProgrammerChange(CPrxProgrammerStream* stream)
    : CBaseProgrammerChange(atParked), m_stream(stream) {}

CPrxProgrammerChange::CPrxProgrammerChange(TAttribute attribute)
    : CBaseProgrammerChange(attribute), m_stream(nullptr) {}

bool CPrxProgrammerChange::operator==(const CPrxProgrammerChange& other) const {
    return m_attribute == other.m_attribute && m_argument == other.m_argument;
}

// Looked up at each call and not stored, because the stream removes changes from the front and so
// shifts the positions of the rest.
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

bool CPrxProgrammerChange::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    // Items for other recipients end here without effect.
    if (item.GetRecepient() != c_recipient) {
        return true;
    }
    if (item.GetCommand() == TCmdCommand::Notify) {
        // A report without a code asks for everything, as code 0 does.
        const unsigned code = PrxCueCode(item);
        if (code != ncRelease) {
            MirrorTable().AddRequests(code, item, requests);
        }
        return true;
    }
    if (item.GetCommand() == TCmdCommand::GetAttribute) {
        // The order matters: the store runs only for a reply that fits the row, and observers are
        // told only when the store reports a difference.
        if (MirrorFitsRow(MirrorTable(), item, m_counters) &&
            CPrxChangeList<CPrxProgrammerChange>::AttributeRow().store(*this, item.GetArgument1())) {
            Notify(ncAttributeBase);
        }
        return true;
    }
    if (item.GetCommand() == TCmdCommand::GetValue) {
        if (PrxCueStore(m_argument, item.GetArgument1())) {
            Notify(ncArgument);
        }
        return true;
    }
    return false;
}

void CPrxProgrammerChange::StoreAttribute(TAttribute attribute) {
    // Set before the list is marked stale, so that an observer who recalculates on that notice
    // already finds the new attribute.
    m_attribute = attribute;
    if (m_stream != nullptr) {
        m_stream->InvalidateAttributes();
    }
}

void CPrxProgrammerChange::SetArgument(const CArg& value) {
    if (m_stream == nullptr || value == m_argument) {
        return;
    }
    CCmdItem item = PrxCueItem(*this, TCmdCommand::SetValue);
    item.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(item);
    // The mirrored value is still the old one here, which makes it the right undo value. Going
    // from 10 to 20 sends SetValue 20 with SetValue 10 as its undo.
    SetAttributeUndo(macro);
    Send(macro);
}

void CPrxProgrammerChange::SetAttributeUndo(CCmdMacro& macro) const {
    CCmdItem item = PrxCueItem(*this, TCmdCommand::SetValue);
    item.SetArgument1(m_argument);
    macro.AddUndo(item);
}
