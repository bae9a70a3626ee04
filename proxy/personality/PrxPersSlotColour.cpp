#include "proxy/personality/PrxPersSlotColour.h"

#include "base/Attribute.h"
#include "base/Colour16.h"
#include "base/Hash.h"
#include "proxy/personality/PrxPersSlot.h"

namespace {

// The code of a colour change, as the engine twin reports it.
constexpr unsigned c_prx_slot_colour_changed = NotifyAttribute(atColour1);

} // namespace

CPrxPersSlotColour::CPrxPersSlotColour(CPrxPersSlot* slot, TCmdRecepient recipient)
    : m_slot(slot), m_recipient(recipient) {}

int CPrxPersSlotColour::GetIndex() const {
    return m_slot != nullptr ? m_slot->IndexOf(this) : -1;
}

unsigned CPrxPersSlotColour::SetIndex(CCmdItem& item) const {
    const unsigned level = m_slot != nullptr ? m_slot->SetIndex(item) : 0;
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPrxPersSlotColour::Send(const CCmdMacro& macro) {
    if (m_slot != nullptr) {
        m_slot->Send(macro);
    }
}

void CPrxPersSlotColour::Set(const CColour8& colour, const std::string& label) {
    if (colour == m_colour && label == m_label) {
        return;
    }
    CCmdItem item(m_recipient, TCmdCommand::Set);
    SetIndex(item);
    CCmdMacro macro;
    item.SetArgument1(CArg(colour));
    item.SetArgument2(CArg(label));
    macro.Add(item);
    item.SetArgument1(CArg(m_colour));
    item.SetArgument2(CArg(m_label));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersSlotColour::InvalidateDigest() {
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_slot != nullptr) {
        m_slot->InvalidateDigest();
    }
}

CDigest CPrxPersSlotColour::CalculateDigest() const {
    CHash hash;
    hash.Input(m_colour);
    hash.Input(m_label);
    return hash.Get();
}

// The first colour of a colour value, narrowed to eight bits; anything else
// is no colour and is left alone.
void CPrxPersSlotColour::StoreColour(const CArg& value) {
    if (value.GetType() != arColour || value.GetCountColour() == 0) {
        return;
    }
    const CColour8 colour = value.GetColour().ToColour8();
    if (!(colour == m_colour)) {
        m_colour = colour;
        InvalidateDigest();
        Notify(c_prx_slot_colour_changed);
    }
}

void CPrxPersSlotColour::StoreLabel(const std::string& label) {
    if (label != m_label) {
        m_label = label;
        InvalidateDigest();
        Notify(ncLabel);
    }
}

void CPrxPersSlotColour::Receive(const CCmdItem& item) {
    CCmdItem request(item);
    request.ClearArguments();
    CCmdMacro requests;
    unsigned code = ncAll;
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        code = item.GetArgument1().GetUnsigned();
        break;
    case TCmdCommand::GetLabel:
        StoreLabel(item.GetArgument1().GetString());
        return;
    case TCmdCommand::GetColour:
        StoreColour(item.GetArgument1());
        return;
    case TCmdCommand::GetValue:
        StoreColour(item.GetArgument1());
        StoreLabel(item.GetArgument2().GetString());
        return;
    case TCmdCommand::ccDigest:
        if (static_cast<CDigest>(item.GetArgument1()) == GetDigest()) {
            return;
        }
        break;
    default:
        return;
    }
    if (code == ncModified || code == ncRelease) {
        return;
    }
    if (code == c_prx_slot_colour_changed) {
        request.SetCommand(TCmdCommand::GetColour);
    } else if (code == ncLabel) {
        request.SetCommand(TCmdCommand::GetLabel);
    } else {
        request.SetCommand(TCmdCommand::GetValue);
    }
    requests.Add(request);
    Send(requests);
}

bool CPrxPersSlotColour::SortColoursOnIndexAscending(CPrxPersSlotColour* a, CPrxPersSlotColour* b) {
    return a->GetIndex() < b->GetIndex();
}

bool CPrxPersSlotColour::SortColoursOnIndexDescending(CPrxPersSlotColour* a, CPrxPersSlotColour* b) {
    return a->GetIndex() > b->GetIndex();
}
