/*
 * Sets the limit of 512 pages; the root goes unused.
 */
#include "proxy/PrxSelectionPatternPage.h"

CPrxSelectionPatternPage::CPrxSelectionPatternPage(const CProxyLantara* /*root*/)
    : CSelection<CPrxPatternPage>(c_limit) {}
