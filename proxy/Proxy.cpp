#include "proxy/Proxy.h"

void CProxy::SendToProxy(const CCmdMacro& /*macro*/) {}
