/*
 * Carries one parameter's label and value from the mirror into two macro items. Both use the same
 * three indices, so the parameter must already exist at that place.
 */
#include "proxy/clipboard/PrxClipPatternParameter.h"

#include "app/CmdMacro.h"
#include "proxy/matrix/PrxPatternParameter.h"

CPrxClipPatternParameter& CPrxClipPatternParameter::operator=(const CPrxPatternParameter& parameter) {
    m_value = parameter.GetValue();
    m_label = parameter.GetLabel();
    return *this;
}

void CPrxClipPatternParameter::SetCommands(CCmdMacro& macro, unsigned page, unsigned pattern,
                                           unsigned parameter) const {
    CCmdItem item(TCmdRecepient::PatternParameter, TCmdCommand::SetLabel);
    item.SetIndex(static_cast<int>(page));
    item.SetIndexSub(static_cast<int>(pattern));
    item.SetIndexSubSub(static_cast<int>(parameter));
    item.SetArgument1(CArg(m_label));
    macro.Add(item);
    item.SetCommand(TCmdCommand::SetValue);
    // Passed on as stored, without a conversion, so the value keeps the type it was copied with.
    item.SetArgument1(m_value);
    macro.Add(item);
}
