#include "proxy/personality/PrxSelectionPersMode.h"

CPrxSelectionPersMode::CPrxSelectionPersMode() : CSelection<CPrxPersMode>(c_limit) {}
