/*
 * Sets the limit of a page selection and gives its stepping calls empty bodies.
 */
#include "proxy/matrix/PrxSelectionPatternPage.h"

CPrxSelectionPatternPage::CPrxSelectionPatternPage(const CProxyLantara* /*root*/)
    : CPrxSelectionLocal<CPrxPatternPage>(c_limit) {}

void CPrxSelectionPatternPage::All() {}

void CPrxSelectionPatternPage::Next() {}

void CPrxSelectionPatternPage::Previous() {}
