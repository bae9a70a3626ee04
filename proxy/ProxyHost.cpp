/*
 * Keeps the current host pointer on a static silent host whenever none is installed.
 */
#include "proxy/ProxyHost.h"

namespace {

CProxyHost g_absent_host;
CProxyHost* g_host = &g_absent_host;

} // namespace

CProxyHost& CProxyHost::Get() {
    return *g_host;
}

void CProxyHost::Install(CProxyHost* host) {
    g_host = host != nullptr ? host : &g_absent_host;
}
