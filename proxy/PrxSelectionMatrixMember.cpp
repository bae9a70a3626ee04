/*
 * Fixes the selection's limit at 512 and ignores the root.
 */
#include "proxy/PrxSelectionMatrixMember.h"

CPrxSelectionMatrixMember::CPrxSelectionMatrixMember(CProxyLantara* /*root*/) : CSelection<CPrxMatrixMember>(c_limit) {}
