/*
 * Gives the manager empty bodies, so constructor arguments and received items are ignored.
 */
#include "device/FirmwareManager.h"

CFirmwareManager::CFirmwareManager(CEngine* /*engine*/, bool /*sandbox*/) {}

CFirmwareManager::~CFirmwareManager() = default;

void CFirmwareManager::Receive(const CCmdItem& /*item*/) {}
