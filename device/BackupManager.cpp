#include "device/BackupManager.h"

CBackupManager::CBackupManager(CEngine* engine, bool /*sandbox*/) : m_engine(engine) {}

CBackupManager::~CBackupManager() = default;

void CBackupManager::Receive(const CCmdItem& /*item*/) {}
