/*
 * Collects the pattern mirrors of a page and selects them in one Set call; a null page keeps the
 * current selection, whereas an empty page passes on an empty list.
 */
#include "proxy/matrix/PrxSelectionPattern.h"

#include "proxy/matrix/PrxPatternPage.h"

#include <vector>

CPrxSelectionPattern::CPrxSelectionPattern() : CPrxSelectionLocal<CPrxPattern>(c_limit) {}

void CPrxSelectionPattern::All(const CPrxPatternPage* page) {
    if (page == nullptr) {
        return;
    }
    std::vector<CPrxPattern*> patterns;
    patterns.reserve(page->GetCount());
    for (unsigned i = 0; i < page->GetCount(); ++i) {
        patterns.push_back(page->GetItem(i));
    }
    Set(patterns);
}

void CPrxSelectionPattern::Next(const CPrxPatternPage* /*page*/) {}

void CPrxSelectionPattern::Previous(const CPrxPatternPage* /*page*/) {}
