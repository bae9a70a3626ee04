/*
 * Addresses one parameter inside its pattern, sends changes of it and stores the value that comes
 * back. Both address and macros go through the pattern, which supplies the outer index levels. The
 * setters leave the mirrored fields alone, so these still serve as the undo values.
 */
#include "proxy/matrix/PrxPatternParameter.h"

#include "app/CmdMacro.h"
#include "proxy/matrix/PrxPattern.h"
#include "proxy/matrix/PrxPatternTree.h"

CPrxPatternParameter::CPrxPatternParameter(CPrxPattern* pattern) : m_pattern(pattern) {}

int CPrxPatternParameter::GetIndex() const {
    return m_pattern != nullptr ? m_pattern->IndexOf(this) : -1;
}

void CPrxPatternParameter::InitializeCommand(CCmdItem& item) const {
    if (m_pattern == nullptr) {
        return;
    }
    m_pattern->InitializeCommand(item);
    // Set after the pattern has filled the item, so the parameter's recipient replaces whatever
    // the pattern wrote there.
    item.SetRecepient(c_recipient);
    item.SetIndexSubSub(GetIndex());
}

void CPrxPatternParameter::Send(const CCmdMacro& macro) const {
    if (m_pattern != nullptr) {
        m_pattern->Send(macro);
    }
}

void CPrxPatternParameter::SetValue(const CArg& value) {
    if (value != m_value) {
        PrxPatternSendSet(*this, TCmdCommand::SetValue, value, m_value);
    }
}

void CPrxPatternParameter::SetLabel(const std::string& label) {
    if (label != m_label) {
        PrxPatternSendSet(*this, TCmdCommand::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxPatternParameter::AddUndos(CCmdMacro& macro) const {
    CCmdItem item(c_recipient, TCmdCommand::SetValue);
    InitializeCommand(item);
    item.SetArgument1(m_value);
    macro.AddUndo(item);
}

bool CPrxPatternParameter::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() != c_recipient) {
        return true;
    }
    // False hands any other command back to the caller as not taken.
    if (item.GetCommand() != TCmdCommand::GetValue) {
        return false;
    }
    // Type and value: a value of another type is a change too.
    PrxPatternStore(*this, m_value, item.GetArgument1(), ncValue);
    return true;
}
