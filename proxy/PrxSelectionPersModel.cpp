/*
 * Starts the base selection empty, with room for c_limit models.
 */
#include "proxy/PrxSelectionPersModel.h"

CPrxSelectionPersModel::CPrxSelectionPersModel() : CSelection<CPrxPersModel>(c_limit) {}
