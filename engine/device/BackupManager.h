/*
 * Declares a non-copyable receiver of command items, built from a device context and a sandbox
 * flag.
 */
#pragma once

class CCmdItem;
struct SDeviceContext;

// The device backups.
class CBackupManager {
public:
    CBackupManager(const SDeviceContext& context, bool sandbox);
    ~CBackupManager();
    CBackupManager(const CBackupManager&) = delete;
    CBackupManager& operator=(const CBackupManager&) = delete;

    void Receive(const CCmdItem& item);
};
