#include "proxy/PrxAction.h"

void CPrxAction::Receive(const CCmdItem& /*item*/) {}
