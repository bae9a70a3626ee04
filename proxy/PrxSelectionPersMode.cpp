/*
 * Starts as an empty selection that holds at most c_limit modes.
 */
#include "proxy/PrxSelectionPersMode.h"

CPrxSelectionPersMode::CPrxSelectionPersMode() : CSelection<CPrxPersMode>(c_limit) {}
