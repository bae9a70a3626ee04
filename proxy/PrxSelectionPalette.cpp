/*
 * Ignores the root, and lets received items fall without effect.
 */
#include "proxy/PrxSelectionPalette.h"

CPrxSelectionPalette::CPrxSelectionPalette(CProxyCue* /*root*/) {}

void CPrxSelectionPalette::Receive(const CCmdItem& /*item*/) {}
