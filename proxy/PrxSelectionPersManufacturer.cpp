/*
 * Passes c_limit to the base selection as its item limit.
 */
#include "proxy/PrxSelectionPersManufacturer.h"

CPrxSelectionPersManufacturer::CPrxSelectionPersManufacturer() : CSelection<CPrxPersManufacturer>(c_limit) {}
