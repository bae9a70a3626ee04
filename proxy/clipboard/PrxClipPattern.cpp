/*
 * Copies a pattern with its parameters and writes the items that restore their labels and values.
 * SetCommands sends neither the kind nor any add of a parameter, so the pattern must already exist
 * with a parameter at each copied position.
 */
#include "proxy/clipboard/PrxClipPattern.h"

#include "app/CmdMacro.h"
#include "proxy/matrix/PrxPattern.h"

CPrxClipPattern& CPrxClipPattern::operator=(const CPrxPattern& pattern) {
    m_parameters.clear();
    CPrxClipPatternParameter scratch;
    for (unsigned i = 0; i < pattern.GetCount(); ++i) {
        // The assignment overwrites both value and label, so reusing scratch leaves nothing from
        // the parameter before.
        scratch = *pattern.GetItem(i);
        m_parameters.push_back(scratch);
    }
    m_type = pattern.GetType();
    m_label = pattern.GetLabel();
    return *this;
}

CPrxClipPatternParameter CPrxClipPattern::GetItem(unsigned index) const {
    return index < m_parameters.size() ? m_parameters[index] : CPrxClipPatternParameter();
}

void CPrxClipPattern::SetCommands(CCmdMacro& macro, unsigned page, unsigned pattern) const {
    CCmdItem item(TCmdRecepient::Pattern, TCmdCommand::SetLabel);
    item.SetIndex(static_cast<int>(page));
    item.SetIndexSub(static_cast<int>(pattern));
    item.SetArgument1(CArg(m_label));
    macro.Add(item);
    for (unsigned i = 0; i < m_parameters.size(); ++i) {
        m_parameters[i].SetCommands(macro, page, pattern, i);
    }
}
