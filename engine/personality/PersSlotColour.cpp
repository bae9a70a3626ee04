/*
 * Holds one colour and its label for a slot and carries every change upwards. The setters store a
 * new value, drop the cached digest, mark the slot modified and then send a notification along the
 * path through slot and wheel. Receive offers a message to the mirror table first; only what that
 * leaves unanswered is treated as a Set or as a query.
 */
#include "engine/personality/PersSlotColour.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "base/Hash.h"
#include "engine/personality/ColourItem.h"
#include "engine/personality/PersArgument.h"
#include "engine/personality/PersPath.h"
#include "engine/personality/PersSlot.h"

CPersSlotColour::CPersSlotColour(CPersSlot* slot, TCmdRecepient kind) : CEnginePart(slot, kind), m_slot(slot) {}

CPersSlotColour::CPersSlotColour(CPersSlot* slot, TCmdRecepient kind, const CColour8& colour, const std::string& label)
    : CEnginePart(slot, kind), CBasePersSlotColour(colour, label), m_slot(slot) {}

// Only the step from unmodified to modified reaches the slot. Clearing the flag stays local, so
// resetting one colour leaves the slot's own mark alone.
void CPersSlotColour::SetModified(bool modified) {
    const bool rose = modified && !m_modified;
    m_modified = modified;
    if (rose && m_slot != nullptr) {
        m_slot->SetModified(true);
    }
}

int CPersSlotColour::GetIndex() const {
    return m_slot != nullptr ? m_slot->IndexOf(this) : -1;
}

void CPersSlotColour::SetColour(const CColour8& colour, bool /*silent*/) {
    if (colour == m_colour) {
        return;
    }
    m_colour = colour;
    InvalidateDigest();
    SetModified(true);
    Notify(NotifyAttribute(atColour1));
}

void CPersSlotColour::SetLabel(const std::string& label, bool /*silent*/) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    InvalidateDigest();
    SetModified(true);
    Notify(ncLabel);
}

bool CPersSlotColour::operator==(const CPersSlotColour& other) const {
    return m_colour == other.m_colour && m_label == other.m_label;
}

// A colour without a slot, or in a slot without a wheel, such as a stand-alone copy, has no path
// to report on and stays quiet.
void CPersSlotColour::Notify(unsigned code) {
    if (m_slot == nullptr || m_slot->GetWheel() == nullptr) {
        return;
    }
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    SetPathBelow(m_slot, GetIndex(), item, 0);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

CDigest CPersSlotColour::CalculateDigest() const {
    CHash hash;
    hash.Input(m_colour);
    hash.Input(m_label);
    return hash.Get();
}

void CPersSlotColour::Receive(const CCmdItem& item) {
    CCmdMacro replies;
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        replies.Add(reply);
        SendReplies(replies);
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Set: {
        const CArg colour = item.GetArgument1();
        // A first argument that is not a colour rejects the whole command, label included. A label
        // that cannot be read still leaves the new colour in place.
        if (colour.GetType() != arColour) {
            break;
        }
        SetColour(colour.GetColour().ToColour8(), false);
        std::string label;
        if (ReadArgString(item.GetArgument2(), label)) {
            SetLabel(label, false);
        }
        break;
    }
    default:
        CColourItem::AnswerQuery(item, m_colour, m_label, replies);
        break;
    }
    SendRepliesAndDigest(item, replies);
}
