/*
 * Keeps one colour and label in step with the engine. The setters leave m_label and m_colour
 * alone: they send a set item and its undo up through the library, and the members change when a
 * reply is taken in. TakeOwn() turns a general change report into one GetValue request and splits
 * the answer into its two values; where it returns false, the item is left to the caller.
 */
#include "proxy/personality/PrxColourItem.h"

#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "proxy/personality/PrxColourLibrary.h"

CPrxColourItem::CPrxColourItem(CPrxColourLibrary* library)
    : CBaseColourItem(CColour8(0, 0, 0, 255)), m_library(library) {}

int CPrxColourItem::GetIndex() const {
    return m_library != nullptr ? m_library->IndexOf(this) : -1;
}

// Both levels are looked up at each call, so the address follows the colour when its position in
// the list changes; without a library both are -1.
CCmdItem CPrxColourItem::Address(TCmdCommand command) const {
    CCmdItem item(TCmdRecepient::Colour, command);
    item.SetIndex(m_library != nullptr ? m_library->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
    return item;
}

bool CPrxColourItem::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::Colour) {
        ++m_counters.unknown;
        return true;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const CArg& code = item.GetArgument1();
        // A code with a row of its own in the table is left to the caller, which can ask for that
        // one value instead of both.
        if (code.GetType() != arUnsigned || MirrorTable().Names(code.GetUnsigned())) {
            return false;
        }
        if (code.GetUnsigned() != ncModified && code.GetUnsigned() != ncRelease) {
            // The copy keeps the report's address, so the request names the same colour; the
            // report's code must not travel along as an argument.
            CCmdItem request(item);
            request.ClearArguments();
            request.SetCommand(TCmdCommand::GetValue);
            CCmdMacro requests;
            requests.Add(request);
            Send(requests);
        }
        return true;
    }
    case TCmdCommand::GetValue:
        // The two values are judged separately: a reply that differs in both notifies twice, one
        // that differs in neither stays silent.
        TakeValue(TCmdCommand::GetColour, item.GetArgument1());
        TakeValue(TCmdCommand::GetLabel, item.GetArgument2());
        return true;
    default:
        return false;
    }
}

void CPrxColourItem::TakeValue(TCmdCommand get, const CArg& value) {
    unsigned code = ncAll;
    if (MirrorTable().TakeValue(*this, get, value, m_counters, code) ==
        CMirrorTable<CBaseColourItem>::TTaken::Changed) {
        Notify(code);
    }
}

void CPrxColourItem::SetLabel(const std::string& label) {
    // The test is against the mirror, not the last label sent: a second call before the engine
    // reports is sent again, still with the old label as undo.
    if (label == m_label) {
        return;
    }
    CCmdItem item = Address(TCmdCommand::SetLabel);
    CCmdMacro macro;
    item.SetArgument1(CArg(label));
    macro.Add(item);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxColourItem::SetColour(const CColour8& colour) {
    if (colour == m_colour) {
        return;
    }
    CCmdItem item = Address(TCmdCommand::SetColour);
    CCmdMacro macro;
    item.SetArgument1(CArg(colour));
    macro.Add(item);
    item.SetArgument1(CArg(m_colour));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxColourItem::Send(const CCmdMacro& macro) {
    if (m_library != nullptr) {
        m_library->Send(macro);
    }
}
