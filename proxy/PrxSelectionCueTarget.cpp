/*
 * Only hands c_limit, 512, to the CSelection base on construction.
 */
#include "proxy/PrxSelectionCueTarget.h"

CPrxSelectionCueTarget::CPrxSelectionCueTarget() : CSelection<CPrxCueTarget>(c_limit) {}
