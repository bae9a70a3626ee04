#include "engine/network/BaseUdpServer.h"

// Engine roots are built all over the tests above the media layer; their
// servers stay shut unless a network test opens them on free ports. Set
// before main, after the flag's own constant initialisation.
namespace {
const bool g_engine_servers_off = (CBaseUdpServer::i_servers_allowed = false, true);
} // namespace
