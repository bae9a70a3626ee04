#include "proxy/personality/PrxColourItem.h"

#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "proxy/personality/PrxColourLibrary.h"

CPrxColourItem::CPrxColourItem(CPrxColourLibrary* library) : m_library(library) {}

int CPrxColourItem::GetIndex() const {
    return m_library != nullptr ? m_library->IndexOf(this) : -1;
}

CCmdItem CPrxColourItem::Address(TCmdCommand command) const {
    CCmdItem item(TCmdRecepient::Colour, command);
    item.SetIndex(m_library != nullptr ? m_library->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
    return item;
}

void CPrxColourItem::Receive(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::Colour) {
        return;
    }
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const unsigned code = value.GetUnsigned();
        if (code == ncModified || code == ncRelease) {
            break;
        }
        CCmdItem request(item);
        request.ClearArguments();
        request.SetCommand(code == c_code_colour ? TCmdCommand::GetColour
                           : code == ncLabel     ? TCmdCommand::GetLabel
                                                 : TCmdCommand::GetValue);
        CCmdMacro requests;
        requests.Add(request);
        Send(requests);
        break;
    }
    case TCmdCommand::GetLabel:
        StoreLabel(value);
        break;
    case TCmdCommand::GetColour:
        StoreColour(value);
        break;
    case TCmdCommand::GetValue:
        StoreColour(value);
        StoreLabel(item.GetArgument2());
        break;
    default:
        break;
    }
}

void CPrxColourItem::StoreLabel(const CArg& value) {
    if (value.GetType() == arString && value.GetString() != m_label) {
        m_label = value.GetString();
        Notify(ncLabel);
    }
}

void CPrxColourItem::StoreColour(const CArg& value) {
    if (value.GetType() != arColour) {
        return;
    }
    // A colour value without a colour reads as the all-zero colour.
    const CColour8 colour(value.GetColour(0));
    if (!(colour == m_colour)) {
        m_colour = colour;
        Notify(c_code_colour);
    }
}

void CPrxColourItem::SetLabel(const std::string& label) {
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
