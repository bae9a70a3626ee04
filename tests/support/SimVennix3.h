#pragma once

#include "SimDevice.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The Vennix3 side of a simulated device: its identity as text (MAC
// address, subnet, router), versions of three bytes (firmware, PCB,
// operating system 417), and the packet transfers of its old firmware:
// BackupPrepare announcing a backup and BackupUpload handing it out in
// packets of chosen sizes, RestorePrepare and RestoreUpload taking a restore
// and asking for packet c + 1 after packet c. The firmware transfer's side
// is CSimUploader in its saNext form. Label, notes and syslog settings are
// echoed by the device as sets. Attach once per device; the object must
// outlive the simulator's use of the device.
class CSimVennix3 {
public:
    static constexpr uint16_t c_get_mac = 0;
    static constexpr uint16_t c_get_subnet = 3;
    static constexpr uint16_t c_get_router = 5;
    static constexpr uint16_t c_get_firmware = 9;
    static constexpr uint16_t c_get_pcb = 10;
    static constexpr uint16_t c_get_protocol = 204;
    static constexpr uint16_t c_get_os = 417;
    static constexpr uint16_t c_backup_upload = 366;
    static constexpr uint16_t c_backup_prepare = 367;
    static constexpr uint16_t c_restore_upload = 368;
    static constexpr uint16_t c_restore_prepare = 369;
    static constexpr uint16_t c_dmx_output = 182;

    explicit CSimVennix3(CSimDevice& device);

    void SetIdentityText(const std::string& mac, const std::string& subnet, const std::string& router);
    void SetFirmware(uint8_t major, uint8_t minor, uint8_t build);
    void SetPcb(uint8_t major, uint8_t minor, uint8_t build);
    void SetOperatingSystem(uint8_t major, uint8_t minor, uint8_t build);

    // The backup handed out: the bytes, the packet sizes in order (the last
    // one repeats), and the size BackupPrepare announces (-1: the bytes').
    void SetBackup(const std::vector<uint8_t>& bytes, const std::vector<std::size_t>& packets, int64_t announced = -1);
    // The BackupPrepare reply carries this payload instead of a 4-byte size.
    void SetBackupPrepareRaw(const std::vector<uint8_t>& payload);
    // Requests for packets from this index on get no reply.
    void SetBackupSilentFrom(unsigned index);
    // Before packet `index` leaves, the packet before it is sent again.
    void SetBackupLateRepeat(unsigned index);
    // The BackupUpload packet indexes requested, in order.
    std::vector<uint16_t> GetBackupRequests() const;

    // The size the last RestorePrepare announced; -1 before any.
    int64_t GetRestoreAnnounced() const;
    // The restore packets taken, joined in packet order, and their sizes.
    std::vector<uint8_t> GetRestored() const;
    std::vector<std::size_t> GetRestorePacketSizes() const;

    // The live DMX datagrams received, in order, as sent.
    std::vector<std::vector<uint8_t>> GetDmxDatagrams() const;

private:
    void OnBackupPrepare(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    void OnBackupUpload(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    void OnRestorePrepare(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    void OnRestoreUpload(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    // The backup's packet `index`; false when it lies past the end.
    bool BackupPacket(unsigned index, std::vector<uint8_t>& packet) const;

    CSimDevice& m_device;
    mutable std::mutex m_lock;
    std::vector<uint8_t> m_backup;
    std::vector<std::size_t> m_packet_sizes{1024};
    int64_t m_announced = -1;
    bool m_prepare_raw = false;
    std::vector<uint8_t> m_prepare_payload;
    unsigned m_silent_from = 0xFFFFFFFFu;
    unsigned m_late_repeat = 0xFFFFFFFFu;
    std::vector<uint16_t> m_backup_requests;
    int64_t m_restore_announced = -1;
    std::map<uint16_t, std::vector<uint8_t>> m_restore_packets;
};
