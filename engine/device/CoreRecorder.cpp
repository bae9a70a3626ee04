// What the recording devices share of the device object: the datagrams sent
// outside the queue and the transfer orders.
#include "engine/device/Core.h"

bool CCore::SendUnqueued(const CCoreCommand& command) {
    std::lock_guard<std::mutex> lock(m_outgoing_lock);
    if (m_socket == nullptr) {
        return false;
    }
    Write(command, m_socket);
    return true;
}

void CCore::AbortTransfer() {
    // An upgrade whose file is still being checked has sent nothing yet.
    if (IsReadingFirmware() && m_firmware_reading_for == frCheck) {
        m_firmware_reading = nullptr;
    }
    switch (m_state) {
    case dsBackup:
    case dsRestore:
        ClearOutgoingData();
        SetState(dsIdle);
        break;
    case dsUpgradePrepare:
    case dsUpload:
    case dsVerify:
        SetAbortRequest(true);
        break;
    default:
        break;
    }
}

void CCore::StartBackup(const std::filesystem::path& path, unsigned sections) {
    m_backup_path = path;
    SetState(dsBackup);
    AddToOutgoingData(m_backup.GetInitialCommands(sections));
}
