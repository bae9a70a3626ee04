/*
 * Gives the base selection its limit of 512 patterns.
 */
#include "proxy/PrxSelectionPattern.h"

CPrxSelectionPattern::CPrxSelectionPattern() : CSelection<CPrxPattern>(c_limit) {}
