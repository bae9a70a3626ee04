#pragma once

#include "engine/device/Core.h"
#include "engine/device/PennantPiUpgradeThread.h"

// The engine object of one PennantPi touch panel (type 13). It asks the panel
// for its identity with requests of its own and reads the replies by its own
// rules; its firmware goes up through an upload thread of its own, whose
// state and progress the object mirrors; backup and restore only keep the
// path, since the panel holds no device show. Engine thread only.
class CPennantPi : public CCore {
public:
    // Firmware above this one knows 11 GetPcbSerial.
    static const CVersion c_pcb_serial_firmware;

    // Starts the link thread "PennantPiThread" once the whole object is built
    // and queues the identity requests.
    CPennantPi(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link and any upload before the uploader goes.
    ~CPennantPi() override;
    CPennantPi(const CPennantPi&) = delete;
    CPennantPi& operator=(const CPennantPi&) = delete;

    // Reset 152, blink 367, abort 394, upgrade 405, factory defaults 406,
    // backup 412 and restore 413; the rest to the device object.
    void Receive(const CCmdItem& item) override;
    // The common cycle when idle, calibrating or erasing, nothing during a
    // backup or restore, the uploader's state during an upgrade; the replies
    // in every state.
    void OnClock(float delta) override;
    // The upload ends with the link, and the object waits for neither.
    void RequestStopLink() override;
    bool IsLinkEnded() const override;
    void ParseIncomingData(const CCoreCommand& reply) override;

    CPennantPiUpgradeThread& GetUploader() { return m_uploader; }
    const std::filesystem::path& GetBackupPath() const { return m_backup_path; }

    // Upgrade 405: the uploader starts on the file, then state 4 whatever it said.
    void StartUpgrade(const std::string& path);
    // Abort 394: idle at once, the uploader told to stop, the queue emptied.

    void Abort();

private:
    // The upload thread's state as the link state, with its progress.
    void FollowUploader();

    CPennantPiUpgradeThread m_uploader;
};
