#pragma once

#include "engine/device/CoreStorage.h"
#include "engine/device/Vennix3TrackEncoder.h"
#include "engine/device/Vennix3UpgradeThread.h"

#include <bitset>
#include <string>
#include <vector>

// The engine object of one Vennix3 show controller (type 14), a recording
// device. Its identity replies come as text and its Set replies carry the
// new value; it has four DMX inputs; from firmware 1.22 it sends its live
// DMX itself; firmware below 1.9 is backed up, restored and sent firmware by
// packet transfers of its own; upgrades run on its own upload thread, whose
// state it mirrors; recordings go up in the Vennix3 track encoding.
// Everything but the link and the upload thread runs on the engine thread.
class CVennix3 : public CCoreStorage {
public:
    static constexpr unsigned c_packet_size = 1024;
    // Packets are numbered in the 16-bit index 1.
    static constexpr std::size_t c_max_packets = 65536;
    static constexpr unsigned c_input_universes = 4;
    static constexpr float c_output_interval = 1.0f;
    // Characters of a MAC address text that are read.
    static constexpr std::size_t c_mac_text_limit = 18;

    // Starts the link thread "Vennix3Thread", then asks for the identity.
    CVennix3(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address);
    // Stops the link and the upload thread first: neither may meet a
    // half-destroyed object.
    ~CVennix3() override;
    CVennix3(const CVennix3&) = delete;
    CVennix3& operator=(const CVennix3&) = delete;

    // Abort, upgrade, and the old firmware's backup and restore; the rest
    // goes to the recording base.
    void Receive(const CCmdItem& item) override;
    // By firmware and state: the base's clock, nothing while an old
    // transfer runs, or the upload thread's mirror; then live DMX (1.22 on)
    // and the replies.
    void OnClock(float delta) override;
    // The upload ends with the link, and the object waits for neither.
    void RequestStopLink() override;
    bool IsLinkEnded() const override;
    // Universes 0 to 3; the next clock sends. Other numbers are ignored.
    void SetUniverseOut(unsigned universe, unsigned char* channels) override;
    // Firmware above 0.0.0 up to 1.26.4 implies operating system 1.0.0.
    void SetVersionFirmware(const CVersion& version) override;
    void ParseIncomingData(const CCoreCommand& reply) override;
    // No command is withheld from a Vennix3.
    bool ValidateCommandWithVersion(const CCoreCommand& command) const override;
    unsigned char* GetInputUniverseBuffer(unsigned universe) override;
    unsigned GetNumberOfInputUniverses() const override { return c_input_universes; }

    // The recording in the track encoding: nothing reaches the upload queue
    // before StoreFinish, so StoreBytesRemaining stays 0 while encoding.
    void StoreStart(unsigned int recording) override;
    void StoreFrame(const std::bitset<512>& mask0, const std::bitset<512>& mask1, const std::bitset<512>& mask2,
                    const std::bitset<512>& mask3) override;
    void StoreFinish() override;
    // 160 with encoding version 2.0, 148 label, 153 rate; no loop.
    void StorePrepareSend(int recording, const std::string& label, bool loop, unsigned int rate) override;

    // Universes first and first + 1 in one unqueued datagram of 182.
    void SendDmxOutputUniverse(unsigned char first);
    // Hexadecimal groups of the first 18 characters; all zero unless six.
    void SetMacAddress(const std::string& text);
    // Two bytes major.minor, three major.minor.build, else 0.0.0.
    static CVersion ParseVersion(const CCoreCommand& reply);

    // Reads the file (369 restore: the argument's text, 25 firmware: its
    // path) into packets and announces the size at once; nothing when the
    // file gives no data.
    void PrepareTransfer(const CCmdItem& item, TCoreCommand command);
    // Fills the transfer packets; the byte count, 0 when nothing was read.
    unsigned PrepareData(const std::string& path, bool restore);
    // The Base64 image of a top-level "firmware" element; empty otherwise.
    static std::vector<unsigned char> GetRawFirmwareData(const std::string& path);
    std::vector<unsigned char> GetDataPacket(unsigned index) const;
    // Packet `index` as `command` in the extended form; false when there is
    // no such packet and nothing is to be sent.
    bool PrepareReply(TCoreCommand command, unsigned index, CCoreCommand& reply) const;
    void BackupUpload(const CCoreCommand& reply);
    void RestoreUpload(const CCoreCommand& reply);
    void FirmwareUpload(const CCoreCommand& reply);

    // Below 1.9: the packet transfers; from 1.22: live DMX.
    bool IsOldFirmware() const;
    bool HasLiveDmx() const;

    float GetTransferProgress() const { return m_transfer_progress; }
    std::size_t GetPacketCount() const { return m_packets.size(); }
    std::size_t GetBackupHeld() const { return m_backup_buffer.size(); }
    uint32_t GetBackupSize() const { return m_backup_size; }
    uint32_t GetBackupPacketIndex() const { return m_backup_index; }
    float GetOutputTimer() const { return m_output_timer; }
    bool GetOutputOrder() const { return m_output_order; }
    CVennix3TrackEncoder& GetEncoder() { return m_encoder; }
    CVennix3UpgradeThread& GetUpgradeThread() { return m_upgrade; }

private:
    struct CReplyRow {
        TCoreCommand type;
        void (*apply)(CVennix3& core, const CCoreCommand& reply);
    };
    static const CReplyRow c_reply_rows[];

    void Abort();
    void StartOldBackup(const CCoreCommand& reply);
    // The upload thread's state and progress into the device object.
    void MirrorUpgrade();
    void RunLiveOutput(float delta);
    // One step of a restore or firmware transfer; `clear` empties the queue
    // before the next packet goes.
    void TransferStep(const CCoreCommand& reply, TCoreCommand command, bool clear);
    void SendPacket(TCoreCommand command, unsigned index, bool queued);
    // The payload of a reply: index2 bytes in the extended form, else length.
    static std::size_t PayloadSize(const CCoreCommand& reply);

    float m_transfer_progress = 0.0f;
    std::vector<std::vector<unsigned char>> m_packets;
    std::vector<unsigned char> m_backup_buffer;
    uint32_t m_backup_size = 0;
    uint32_t m_backup_index = 0;
    // Data beyond the announced size came: nothing more is taken or written.
    bool m_backup_overrun = false;
    float m_output_timer = 0.0f;
    bool m_output_order = false;
    unsigned char m_input_universes[c_input_universes - 1][c_dmx_universe_size] = {};
    unsigned m_store_recording = 0;
    CVennix3TrackEncoder m_encoder;
    CVennix3UpgradeThread m_upgrade;
};
