/*
 * Answers backup and restore requests sent to a simulated device and serves its identity and
 * version values. The identity and version setters only hand properties to the device, while the
 * transfers run through handlers that the constructor installs and that append their replies to
 * the vector passed in. The backup setters store a script that the handlers follow, and both sides
 * work under m_lock. A prepare request clears what the previous transfer of its kind had logged or
 * stored.
 */
#include "SimVennix3.h"

namespace {

CSimPayload SimV3Version(uint8_t major, uint8_t minor, uint8_t build) {
    return CSimPayload::Bytes({major, minor, build});
}

// Any length but four gives 0, so a malformed announcement reads the same as an announced size of
// zero.
uint32_t SimV3Le32(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != 4) {
        return 0;
    }
    // The lowest byte comes first, so 00 04 00 00 reads as 1024. The top byte is widened before
    // its shift because a promoted int cannot hold 0x80 or more moved up by 24 bits.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

} // namespace

CSimVennix3::CSimVennix3(CSimDevice& device) : m_device(device) {
    m_device.SetHandler(c_backup_prepare,
                        [this](CSimDevice&, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
                            OnBackupPrepare(request, replies);
                        });
    m_device.SetHandler(c_backup_upload,
                        [this](CSimDevice&, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
                            OnBackupUpload(request, replies);
                        });
    m_device.SetHandler(c_restore_prepare,
                        [this](CSimDevice&, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
                            OnRestorePrepare(request, replies);
                        });
    m_device.SetHandler(c_restore_upload,
                        [this](CSimDevice&, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
                            OnRestoreUpload(request, replies);
                        });
}

void CSimVennix3::SetIdentityText(const std::string& mac, const std::string& subnet, const std::string& router) {
    m_device.SetProperty(c_get_mac, 0, CSimPayload::Text(mac));
    m_device.SetProperty(c_get_subnet, 0, CSimPayload::Text(subnet));
    m_device.SetProperty(c_get_router, 0, CSimPayload::Text(router));
}

void CSimVennix3::SetFirmware(uint8_t major, uint8_t minor, uint8_t build) {
    m_device.SetProperty(c_get_firmware, 0, SimV3Version(major, minor, build));
}

void CSimVennix3::SetPcb(uint8_t major, uint8_t minor, uint8_t build) {
    m_device.SetProperty(c_get_pcb, 0, SimV3Version(major, minor, build));
}

void CSimVennix3::SetOperatingSystem(uint8_t major, uint8_t minor, uint8_t build) {
    m_device.SetProperty(c_get_os, 0, SimV3Version(major, minor, build));
}

void CSimVennix3::SetBackup(const std::vector<uint8_t>& bytes, const std::vector<std::size_t>& packets,
                            int64_t announced) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_backup = bytes;
    // An empty list would leave BackupPacket without a last size to repeat, and its size() - 1
    // would wrap.
    m_packet_sizes = packets.empty() ? std::vector<std::size_t>{1024} : packets;
    m_announced = announced;
    // The silent and late-repeat indexes are left as they were; only a raw prepare payload is
    // switched off.
    m_prepare_raw = false;
}

void CSimVennix3::SetBackupPrepareRaw(const std::vector<uint8_t>& payload) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_prepare_raw = true;
    m_prepare_payload = payload;
}

void CSimVennix3::SetBackupSilentFrom(unsigned index) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_silent_from = index;
}

void CSimVennix3::SetBackupLateRepeat(unsigned index) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_late_repeat = index;
}

std::vector<uint16_t> CSimVennix3::GetBackupRequests() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_backup_requests;
}

int64_t CSimVennix3::GetRestoreAnnounced() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_restore_announced;
}

std::vector<uint8_t> CSimVennix3::GetRestored() const {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<uint8_t> joined;
    // The map runs in rising index, so packets that arrived out of order still join in order; a
    // missing index leaves no gap.
    for (const auto& entry : m_restore_packets) {
        joined.insert(joined.end(), entry.second.begin(), entry.second.end());
    }
    return joined;
}

std::vector<std::size_t> CSimVennix3::GetRestorePacketSizes() const {
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<std::size_t> sizes;
    for (const auto& entry : m_restore_packets) {
        sizes.push_back(entry.second.size());
    }
    return sizes;
}

std::vector<std::vector<uint8_t>> CSimVennix3::GetDmxDatagrams() const {
    std::vector<std::vector<uint8_t>> found;
    for (const CSimReceived& entry : m_device.GetReceived()) {
        if (entry.valid && !entry.datagram.text && entry.datagram.type == c_dmx_output) {
            found.push_back(entry.bytes);
        }
    }
    return found;
}

// Callers already hold m_lock, which is not recursive, so none is taken here. With sizes 100 and
// 50 and a backup of 220 bytes, packets 0 to 3 hold 100, 50, 50 and 20 bytes; packet 4 would start
// at 250, which gives false and leaves the buffer untouched.
bool CSimVennix3::BackupPacket(unsigned index, std::vector<uint8_t>& packet) const {
    std::size_t at = 0;
    for (unsigned k = 0; k < index; ++k) {
        at += m_packet_sizes[std::min<std::size_t>(k, m_packet_sizes.size() - 1)];
    }
    if (at >= m_backup.size()) {
        return false;
    }
    const std::size_t size = m_packet_sizes[std::min<std::size_t>(index, m_packet_sizes.size() - 1)];
    packet.assign(m_backup.begin() + static_cast<std::ptrdiff_t>(at),
                  m_backup.begin() + static_cast<std::ptrdiff_t>(std::min(m_backup.size(), at + size)));
    return true;
}

void CSimVennix3::OnBackupPrepare(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_backup_requests.clear();
    std::vector<uint8_t> payload = m_prepare_payload;
    if (!m_prepare_raw) {
        // An announced size of 0 or more wins over the real one, so the reply can disagree with
        // the bytes handed out.
        const uint32_t size =
            m_announced >= 0 ? static_cast<uint32_t>(m_announced) : static_cast<uint32_t>(m_backup.size());
        payload = CSimPayload::Unsigned(size).bytes;
    }
    replies.push_back(CSimDatagram::Plain(request.type, 0, 0, 0, payload));
}

void CSimVennix3::OnBackupUpload(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Logged before the silence check, so requests that get no reply are listed too.
    m_backup_requests.push_back(request.index1);
    if (request.index1 >= m_silent_from) {
        return;
    }
    std::vector<uint8_t> packet;
    // With m_late_repeat at 3, a request for packet 3 is answered by packet 2 and then packet 3.
    // Index 0 has no predecessor.
    if (request.index1 == m_late_repeat && request.index1 > 0 && BackupPacket(request.index1 - 1u, packet)) {
        replies.push_back(CSimDatagram::Extended(request.type, static_cast<uint16_t>(request.index1 - 1u), packet));
    }
    // Past the end a reply still goes out, with an empty payload. The clear drops the earlier
    // packet that a late repeat may have left in the buffer.
    if (!BackupPacket(request.index1, packet)) {
        packet.clear();
    }
    replies.push_back(CSimDatagram::Extended(request.type, request.index1, packet));
}

void CSimVennix3::OnRestorePrepare(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_restore_announced = SimV3Le32(request.payload);
    m_restore_packets.clear();
    replies.push_back(request);
}

void CSimVennix3::OnRestoreUpload(const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
    std::lock_guard<std::mutex> lock(m_lock);
    // A resent packet replaces the one stored under its index, so it is not joined twice.
    m_restore_packets[request.index1] = request.payload;
    replies.push_back(CSimDatagram::Plain(request.type, static_cast<uint16_t>(request.index1 + 1u), 0, 0, {}));
}
