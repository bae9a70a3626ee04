/*
 * Keeps one colour of a slot and its name in step with the engine through messages. An edit leaves
 * as a macro through the slot and does not touch the held values; those change when a reply is
 * taken in. A changed value first marks the digest stale, here and in the slot, and then tells the
 * observers. A digest reply that differs from the own digest leads to a request for both values.
 */
#include "proxy/personality/PrxPersSlotColour.h"

#include "base/Attribute.h"
#include "base/Colour16.h"
#include "base/Hash.h"
#include "proxy/personality/PrxPersSlot.h"

CPrxPersSlotColour::CPrxPersSlotColour(CPrxPersSlot* slot, TCmdRecepient recipient)
    : m_slot(slot), m_recipient(recipient) {}

int CPrxPersSlotColour::GetIndex() const {
    return m_slot != nullptr ? m_slot->IndexOf(this) : -1;
}

unsigned CPrxPersSlotColour::SetIndex(CCmdItem& item) const {
    const unsigned level = m_slot != nullptr ? m_slot->SetIndex(item) : 0;
    // Without a slot this writes -1 at level 0 and returns 1.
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
    // The undo reuses the item, so it addresses the same colour, and carries the pair still held
    // here.
    item.SetArgument1(CArg(m_colour));
    item.SetArgument2(CArg(m_label));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersSlotColour::InvalidateDigest() {
    // A stale colour has already told its slot, so repeated changes do not climb again.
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

void CPrxPersSlotColour::AskForValue(const CCmdItem& report) {
    // Starting from the received item keeps its recipient and position; its arguments hold the
    // report's code or a digest and have to go.
    CCmdItem request(report);
    request.ClearArguments();
    request.SetCommand(TCmdCommand::GetValue);
    CCmdMacro requests;
    requests.Add(request);
    Send(requests);
}

void CPrxPersSlotColour::Take(TCmdCommand get, const CArg& value) {
    unsigned code = ncAll;
    if (MirrorTable().TakeValue(*this, get, value, m_counters, code) ==
        CMirrorTable<CBasePersSlotColour>::TTaken::Changed) {
        // The digest goes stale before the observers hear of the change, so one that reads it in
        // its callback does not get the old one.
        InvalidateDigest();
        Notify(code);
    }
}

bool CPrxPersSlotColour::TakeOwn(const CCmdItem& item) {
    static constexpr SPrxOwnReply<CPrxPersSlotColour> c_replies[] = {
        {TCmdCommand::ccDigest, arDigest,
         [](CPrxPersSlotColour& colour, const CCmdItem& reply, CCmdMacro& /*requests*/) {
             if (static_cast<CDigest>(reply.GetArgument1()) != colour.GetDigest()) {
                 colour.AskForValue(reply);
             }
         }},
    };
    if (PrxTakeOwnReply(*this, c_replies, item, m_counters)) {
        return true;
    }
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        // Returning false leaves the item to the caller: a code that is no number, or one that a
        // table row names.
        if (value.GetType() != arUnsigned || MirrorTable().Names(value.GetUnsigned())) {
            return false;
        }
        if (value.GetUnsigned() != ncModified && value.GetUnsigned() != ncRelease) {
            AskForValue(item);
        }
        return true;
    case TCmdCommand::GetValue:
        // This reply carries both values at once. Each is taken as if it had come alone, so a
        // reply can notify twice.
        Take(TCmdCommand::GetColour, value);
        Take(TCmdCommand::GetLabel, item.GetArgument2());
        return true;
    default:
        if (MirrorTable().FindGet(item.GetCommand()) == nullptr) {
            return false;
        }
        Take(item.GetCommand(), value);
        return true;
    }
}

// Both pointers must be valid. A colour without a slot has position -1 and sorts first; the strict
// comparison is what std::sort needs.
bool CPrxPersSlotColour::SortColoursOnIndexAscending(CPrxPersSlotColour* a, CPrxPersSlotColour* b) {
    return a->GetIndex() < b->GetIndex();
}

bool CPrxPersSlotColour::SortColoursOnIndexDescending(CPrxPersSlotColour* a, CPrxPersSlotColour* b) {
    return a->GetIndex() > b->GetIndex();
}
