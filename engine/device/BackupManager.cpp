#include "engine/device/BackupManager.h"

CBackupManager::CBackupManager(CEngine* /*engine*/, bool /*sandbox*/) {}

CBackupManager::~CBackupManager() = default;

void CBackupManager::Receive(const CCmdItem& /*item*/) {}
