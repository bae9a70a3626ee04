/*
 * Caps the selection at 512 members; one more is refused.
 */
#include "proxy/PrxSelectionGroupMember.h"

CPrxSelectionGroupMember::CPrxSelectionGroupMember() : CSelection<CPrxGroupMember>(c_limit) {}
