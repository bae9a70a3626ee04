/*
 * Keeps the host pointer non-null: it starts at, and returns to, g_absent_host.
 */
#include "engine/common/EngineHost.h"

namespace {

CEngineHost g_absent_host;
CEngineHost* g_host = &g_absent_host;

} // namespace

CEngineHost& CEngineHost::Get() {
    return *g_host;
}

void CEngineHost::Install(CEngineHost* host) {
    g_host = host != nullptr ? host : &g_absent_host;
}
