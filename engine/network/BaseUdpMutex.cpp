/*
 * Holds the storage of the static lock, one per process.
 */
#include "engine/network/BaseUdpMutex.h"

std::mutex CBaseUdpMutex::i_mutex;
