/*
 * Ignores both constructor arguments and drops every item Receive is given.
 */
#include "engine/device/BackupManager.h"

CBackupManager::CBackupManager(const SDeviceContext& /*context*/, bool /*sandbox*/) {}

CBackupManager::~CBackupManager() = default;

void CBackupManager::Receive(const CCmdItem& /*item*/) {}
