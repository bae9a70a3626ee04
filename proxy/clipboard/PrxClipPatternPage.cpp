/*
 * Copies a page as a list of pattern snapshots and rebuilds it pattern by pattern. The page's
 * label goes out first; each Add then creates the pattern that the items after it address.
 */
#include "proxy/clipboard/PrxClipPatternPage.h"

#include "app/CmdMacro.h"
#include "proxy/matrix/PrxPatternPage.h"

CPrxClipPatternPage& CPrxClipPatternPage::operator=(const CPrxPatternPage& page) {
    m_patterns.clear();
    CPrxClipPattern scratch;
    for (unsigned i = 0; i < page.GetCount(); ++i) {
        // Reuse is possible because the pattern's assignment clears its parameter list first;
        // otherwise parameters would pile up from one pattern to the next.
        scratch = *page.GetItem(i);
        m_patterns.push_back(scratch);
    }
    m_label = page.GetLabel();
    return *this;
}

CPrxClipPattern CPrxClipPatternPage::GetItem(unsigned index) const {
    return index < m_patterns.size() ? m_patterns[index] : CPrxClipPattern();
}

void CPrxClipPatternPage::SetCommands(CCmdMacro& macro, unsigned page) const {
    CCmdItem item(TCmdRecepient::PatternPage, TCmdCommand::SetLabel);
    item.SetIndex(static_cast<int>(page));
    item.SetArgument1(CArg(m_label));
    macro.Add(item);
    item.SetCommand(TCmdCommand::Add);
    for (unsigned i = 0; i < m_patterns.size(); ++i) {
        // The engine appends a pattern of the kind to the empty page: it
        // lands at i.
        item.SetArgument1(CArg(static_cast<unsigned>(m_patterns[i].GetType())));
        macro.Add(item);
        m_patterns[i].SetCommands(macro, page, i);
    }
}
