#include "proxy/personality/PrxSelectionPersModel.h"

CPrxSelectionPersModel::CPrxSelectionPersModel() : CSelection<CPrxPersModel>(c_limit) {}
