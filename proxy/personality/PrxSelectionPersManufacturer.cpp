#include "proxy/personality/PrxSelectionPersManufacturer.h"

CPrxSelectionPersManufacturer::CPrxSelectionPersManufacturer() : CSelection<CPrxPersManufacturer>(c_limit) {}
