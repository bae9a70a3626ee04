#pragma once

class CEngine;
class CCmdItem;

// The device backups.
class CBackupManager {
public:
    CBackupManager(CEngine* engine, bool sandbox);
    ~CBackupManager();
    CBackupManager(const CBackupManager&) = delete;
    CBackupManager& operator=(const CBackupManager&) = delete;

    void Receive(const CCmdItem& item);
};
