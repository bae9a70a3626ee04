/*
 * Drives one Vennix3 from the engine clock: commands come in through Receive, device replies
 * through ParseIncomingData, and a table maps reply types to handlers. The device paces
 * old-firmware transfers: a reply names the packet it wants or carries the next piece of a backup,
 * and the handler answers with the next message. The device state and the packet list decide
 * whether such a reply still counts, so Abort ends a transfer by resetting both. Upgrades run on a
 * separate thread object whose state OnClock copies. A recording goes through StoreStart,
 * StoreFrame and StoreFinish in that order, and reaches the upload queue as one finished track.
 */
#include "engine/device/Vennix3.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "base/Base64.h"
#include "base/NotifyCode.h"
#include "base/XmlDepthScan.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr TLogLevel kVennix3LogError = 1;
constexpr unsigned kVennix3MacGroups = 6;
const CVersion kVennix3OperatingSystem(1, 0, 0);
const CVersion kVennix3LastFirstOsFirmware(1, 26, 4);
// Equals what ParseVersion returns for a reply of unexpected length, so SetVersionFirmware can
// tell it from a real version.
const CVersion kVennix3NoVersion(0, 0, 0);
constexpr unsigned kVennix3PrepareIndex3 = 1;
constexpr unsigned char kVennix3TrackVersion[] = {2, 0};

// The identity requests a new object queues after the base's first one.
constexpr TCoreCommand c_vennix3_identity[] = {dcGetMac,    dcGetVersionFirmware, dcGetVersionPcb, dcGetLabel,
                                               dcGetSubnet, dcGetRouter,          dcGetDhcp};

CCoreCommand Vennix3Request(TCoreCommand type, uint16_t index1 = 0) {
    CCoreCommand command;
    command.type = type;
    command.index1 = index1;
    return command;
}

// Gives 0 to 15, or -1 for any other character, so callers test the sign before they use the
// value.
int Vennix3HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

CIpAddress Vennix3TextAddress(const CCoreCommand& reply) {
    CIpAddress address;
    address.Parse(reply.GetText());
    return address;
}

} // namespace

// clang-format off
const CVennix3::CReplyRow CVennix3::c_reply_rows[] = {
    {dcGetMac, [](CVennix3& core, const CCoreCommand& reply) { core.SetMacAddress(reply.GetText()); }},
    {dcSetIp, [](CVennix3&, const CCoreCommand&) {}},
    {dcGetSubnet, [](CVennix3& core, const CCoreCommand& reply) { core.SetSubnet(Vennix3TextAddress(reply)); }},
    {dcGetRouter, [](CVennix3& core, const CCoreCommand& reply) { core.SetRouter(Vennix3TextAddress(reply)); }},
    {dcGetVersionFirmware, [](CVennix3& core, const CCoreCommand& reply) { core.SetVersionFirmware(ParseVersion(reply)); }},
    {dcGetVersionPcb, [](CVennix3& core, const CCoreCommand& reply) { core.SetVersionPcb(ParseVersion(reply)); }},
    {dcGetLabel, [](CVennix3& core, const CCoreCommand& reply) {
         // Only the label reply marks the communication as successful; the other identity replies
         // just store their value.
         core.SetCommunicationSuccessful(true);
         core.SetLabel(reply.GetText());
     }},
    {dcSetLabel, [](CVennix3& core, const CCoreCommand& reply) {
         core.SetLabel(reply.GetText());
         core.Notify(ncLabel);
     }},
    {dcFirmwareUpload, [](CVennix3& core, const CCoreCommand& reply) {
         // A stray reply outside a transfer changes nothing.
         if (!core.m_packets.empty()) {
             // The state is set before the step, because the step that finds the transfer complete
             // sets dsIdle and that has to stand last.
             core.SetState(dsUpload);
             core.FirmwareUpload(reply);
         }
     }},
    {dcFirmwarePrepare, [](CVennix3& core, const CCoreCommand&) {
         if (!core.m_packets.empty()) {
             core.SetState(dsUpgradePrepare);
             // The first packet goes out directly; the later ones are sent when the device asks
             // for them by index.
             core.SendPacket(dcFirmwareUpload, 0, false);
         }
     }},
    {dcGetVersionProtocol, [](CVennix3& core, const CCoreCommand& reply) { core.SetVersionProtocol(ParseVersion(reply)); }},
    {dcGetDhcp, [](CVennix3& core, const CCoreCommand& reply) { core.SetDhcp(reply.GetUnsigned() != 0); }},
    {dcGetDmxSlow, [](CVennix3& core, const CCoreCommand& reply) { core.SetSlowDmx(reply.GetUnsigned() != 0); }},
    {dcBackupUpload, [](CVennix3& core, const CCoreCommand& reply) {
         // Once a backup has finished or been aborted the state is no longer dsBackup, so a late
         // piece cannot start filling the buffer again.
         if (core.GetState() == dsBackup) {
             core.BackupUpload(reply);
         }
     }},
    {dcBackupPrepare, [](CVennix3& core, const CCoreCommand& reply) { core.StartOldBackup(reply); }},
    {dcRestoreUpload, [](CVennix3& core, const CCoreCommand& reply) {
         if (!core.m_packets.empty()) {
             core.SetState(dsRestore);
             core.RestoreUpload(reply);
         }
     }},
    {dcRestorePrepare, [](CVennix3& core, const CCoreCommand&) { core.SendPacket(dcRestoreUpload, 0, true); }},
    {dcSetNotes, [](CVennix3& core, const CCoreCommand& reply) { core.SetNotes(reply.GetText()); }},
    {dcSyslogSetEnabled, [](CVennix3& core, const CCoreCommand& reply) { core.SetSyslogEnabled(reply.GetUnsigned() != 0); }},
    {dcSyslogSetAddress, [](CVennix3& core, const CCoreCommand& reply) { core.SetSyslogAddress(reply.GetAddress()); }},
    {dcGetVersionOperatingSystem, [](CVennix3& core, const CCoreCommand& reply) {
         core.SetVersionOperatingSystem(ParseVersion(reply));
     }},
};
// clang-format on

CVennix3::CVennix3(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address)
    : CCoreStorage(manager, actionManager, address, dtVennix3), m_upgrade(dtVennix3, address) {
    StartLink("Vennix3Thread");
    for (TCoreCommand type : c_vennix3_identity) {
        AddToOutgoingData(Vennix3Request(type));
    }
    SetPcbSerial(1);
}

CVennix3::~CVennix3() {
    StopLink();
    // The upload thread object is a member, so it is told to go idle here, before the members are
    // destroyed.
    m_upgrade.SetState(fsIdle);
}

bool CVennix3::IsOldFirmware() const {
    const CVersion firmware = GetVersionFirmware();
    // 1.8 counts as old and 1.9 does not. Major 0 counts too, so a device whose version reply
    // could not be read (0.0.0) is treated as old firmware.
    return firmware.GetMajor() == 0 || (firmware.GetMajor() == 1 && firmware.GetMinor() <= 8);
}

bool CVennix3::HasLiveDmx() const {
    const CVersion firmware = GetVersionFirmware();
    // 1.21 is too low, 1.22 and 2.0 qualify. The minor number matters only for major 1, otherwise
    // 2.0 would fail the test.
    return firmware.GetMajor() >= 2 || (firmware.GetMajor() == 1 && firmware.GetMinor() >= 22);
}

bool CVennix3::ValidateCommandWithVersion(const CCoreCommand& /*command*/) const {
    return true;
}

unsigned char* CVennix3::GetInputUniverseBuffer(unsigned universe) {
    // Universe 0 lives in the base class, so the array here starts at universe 1: universe 3 is
    // element 2. Numbers of 4 and above are left to the base.
    if (universe >= 1 && universe < c_input_universes) {
        return m_input_universes[universe - 1];
    }
    return CCoreStorage::GetInputUniverseBuffer(universe);
}

void CVennix3::SetVersionFirmware(const CVersion& version) {
    // The lower bound keeps an unreadable version from implying an operating system. Above 1.26.4
    // the value comes from the reply to dcGetVersionOperatingSystem instead.
    if (version > kVennix3NoVersion && version <= kVennix3LastFirstOsFirmware) {
        SetVersionOperatingSystem(kVennix3OperatingSystem);
    }
    CCoreStorage::SetVersionFirmware(version);
}

CVersion CVennix3::ParseVersion(const CCoreCommand& reply) {
    if (reply.length == 2) {
        return {reply.data[0], reply.data[1], 0};
    }
    if (reply.length == 3) {
        return {reply.data[0], reply.data[1], reply.data[2]};
    }
    return {};
}

void CVennix3::SetMacAddress(const std::string& text) {
    const std::string kept = text.substr(0, std::min(text.size(), c_mac_text_limit));
    // As "%X:%X:%X:%X:%X:%X" would read it, with each group kept to its low
    // byte as it is read, so that a long group cannot overflow.
    unsigned char bytes[kVennix3MacGroups] = {};
    std::size_t at = 0;
    unsigned groups = 0;
    for (; groups < kVennix3MacGroups; ++groups) {
        if (groups > 0) {
            // One character that is not a hexadecimal digit separates two groups, whatever it is.
            // Two in a row end the scan, because the next group must begin with a digit.
            if (at >= kept.size() || Vennix3HexDigit(kept[at]) >= 0) {
                break;
            }
            ++at;
        }
        if (at >= kept.size() || Vennix3HexDigit(kept[at]) < 0) {
            break;
        }
        unsigned value = 0;
        for (; at < kept.size() && Vennix3HexDigit(kept[at]) >= 0; ++at) {
            // The mask keeps the last two digits: "1AB" runs through 0x01 and 0x1A to 0xAB.
            value = ((value << 4) | static_cast<unsigned>(Vennix3HexDigit(kept[at]))) & 0xFFu;
        }
        bytes[groups] = static_cast<unsigned char>(value);
    }
    // Text without separators, such as "001A2B3C4D5E", is a single group and therefore gives the
    // default address. Anything after the sixth group is ignored.
    SetMac(groups == kVennix3MacGroups ? CMacAddress(bytes) : CMacAddress());
}

// --- Engine commands ------------------------------------------------------------

void CVennix3::Receive(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::ccAbort:
        Abort();
        return;
    case TCmdCommand::ccUpgrade:
        // From here on the upgrade thread does the work. The state set next makes OnClock follow
        // that thread instead of running the base's clock.
        m_upgrade.Upgrade(item.GetArgument1().GetPath().string(), *this);
        SetState(dsUpgradePrepare);
        return;
    case TCmdCommand::ccBackup:
        if (IsOldFirmware()) {
            // The path is only remembered here; BackupUpload writes the file once the last piece
            // has arrived. Newer firmware leaves the switch and is handled by the base.
            m_backup_path = item.GetArgument1().GetString();
            AddToOutgoingData(Vennix3Request(dcBackupPrepare));
            return;
        }
        break;
    case TCmdCommand::ccRestore:
        if (IsOldFirmware()) {
            m_backup_path = item.GetArgument1().GetString();
            // No state is set yet: dsRestore begins with the first dcRestoreUpload reply, so a
            // file that gives no packets leaves the device state unchanged.
            PrepareTransfer(item, dcRestorePrepare);
            return;
        }
        break;
    default:
        break;
    }
    CCoreStorage::Receive(item);
}

void CVennix3::Abort() {
    SetState(dsIdle);
    // The upload thread must go idle too, or it would carry on with an upgrade that the device
    // object no longer shows.
    m_upgrade.SetState(fsIdle);
    ClearOutgoingData();
    // Whatever the device still asks for afterwards finds nothing to send.
    m_packets.clear();
    m_transfer_progress = 0.0f;
    m_backup_buffer.clear();
    m_backup_overrun = false;
}

// --- Clock ----------------------------------------------------------------------------

void CVennix3::RequestStopLink() {
    CCore::RequestStopLink();
    m_upgrade.SetState(fsIdle);
}

bool CVennix3::IsLinkEnded() const {
    // Both the link and the upload must have ended, since either may still be using this object.
    return CCore::IsLinkEnded() && m_upgrade.HasEnded();
}

void CVennix3::OnClock(float delta) {
    // The state is read once, so a change made by MirrorUpgrade takes effect on the next clock.
    // Replies are read last, and a state they set is likewise seen one clock later.
    const TCoreState state = GetState();
    const bool upgrading = state == dsUpgradePrepare || state == dsUpload || state == dsVerify;
    if (upgrading) {
        MirrorUpgrade();
    } else if (!(IsOldFirmware() && (state == dsBackup || state == dsRestore))) {
        CCoreStorage::OnClock(delta);
    }
    if (HasLiveDmx()) {
        RunLiveOutput(delta);
    }
    ReadIncomingData();
}

void CVennix3::MirrorUpgrade() {
    switch (m_upgrade.GetState()) {
    case fsStarted:
    // While the upload thread is starting or verifying, the device object keeps the state it has,
    // so the upgrade goes on being mirrored.
    case fsVerifying:
        break;
    case fsTransmitting:
    case fsVerified:
        SetState(dsUpload);
        SetProgress(m_upgrade.GetProgress());
        break;
    default:
        // A thread state not listed above ends the upgrade here. With dsIdle set, the next OnClock
        // returns to the base's clock.
        SetState(dsIdle);
        break;
    }
}

void CVennix3::SetUniverseOut(unsigned universe, unsigned char* channels) {
    if (universe >= c_outputs || channels == nullptr) {
        return;
    }
    std::memcpy(m_output + universe * c_dmx_universe_size, channels, c_dmx_universe_size);
    // Raising the timer makes the next clock send without waiting for the interval. Several writes
    // before that clock lead to one round of sending with the latest values.
    m_output_timer = c_output_interval;
}

void CVennix3::RunLiveOutput(float delta) {
    if (m_output_timer < c_output_interval) {
        // With a delta of 0.4 the timer reads 0.4, 0.8 and 1.2 after three clocks, and the fourth
        // sends.
        m_output_timer += delta;
        return;
    }
    if (MyMaster()) {
        const bool low = GetEnableMaster(0) || GetEnableMaster(1);
        const bool high = GetEnableMaster(2) || GetEnableMaster(3);
        if (low && high) {
            // With both pairs enabled the order swaps each time: 0 then 2, next time 2 then 0, so
            // neither pair is always the later one.
            SendDmxOutputUniverse(m_output_order ? 2 : 0);
            SendDmxOutputUniverse(m_output_order ? 0 : 2);
            m_output_order = !m_output_order;
        } else if (low) {
            SendDmxOutputUniverse(0);
        } else if (high) {
            SendDmxOutputUniverse(2);
        }
    }
    // Reset even when this computer is not master, so the check is repeated once per interval and
    // not on every clock.
    m_output_timer = 0.0f;
}

void CVennix3::SendDmxOutputUniverse(unsigned char first) {
    // Two universes are read from the buffer, so 2 is the highest start that fits; 3 would run
    // past its end.
    if (first + 1u >= c_outputs) {
        return;
    }
    // The pair's first universe travels in the header's third byte.
    CCoreCommand command = Vennix3Request(dcDmxOutputSetUniverse, static_cast<uint16_t>(first << 8));
    command.SetSector(m_output + first * c_dmx_universe_size);
    SendUnqueued(command);
}

// --- Replies -------------------------------------------------------------------------

void CVennix3::ParseIncomingData(const CCoreCommand& reply) {
    // The first row with the reply's type wins and the base never sees that reply. The row for
    // dcSetIp does nothing, yet it still keeps the reply from the base.
    for (const CReplyRow& row : c_reply_rows) {
        if (row.type == reply.type) {
            row.apply(*this, reply);
            return;
        }
    }
    CCoreStorage::ParseIncomingData(reply);
}

std::size_t CVennix3::PayloadSize(const CCoreCommand& reply) {
    const std::size_t size = reply.HasExtendedMarker() ? reply.index2 : reply.length;
    // The size comes from the device, so it is capped at the size of the data array; without the
    // cap a copy could read past its end.
    return std::min<std::size_t>(size, CCoreCommand::c_data_size);
}

// --- Old firmware: backup -------------------------------------------------------------

void CVennix3::StartOldBackup(const CCoreCommand& reply) {
    m_backup_buffer.clear();
    m_backup_index = 0;
    m_backup_overrun = false;
    // The prepare reply carries the total size in bytes. BackupUpload measures the end of the
    // transfer and its percentage against it.
    m_backup_size = reply.GetUnsigned();
    if (m_backup_size == 0) {
        // Nothing to receive, and a size to divide by there is not.
        CApp::Log("Vennix", "Backup of " + GetIp().GetV4() + " announced no data; nothing is requested",
                  kVennix3LogError);
        SetState(dsIdle);
        return;
    }
    // Asks for piece 0; each accepted piece then triggers the request for the next one.
    AddToOutgoingData(Vennix3Request(dcBackupUpload));
    SetState(dsBackup);
}

void CVennix3::BackupUpload(const CCoreCommand& reply) {
    const std::size_t size = PayloadSize(reply);
    // Only the piece asked for is taken. If piece 0 comes twice, the index is already 1 and the
    // repeat is dropped, so no data is stored double.
    if (m_backup_overrun || m_backup_size == 0 || reply.index1 != m_backup_index || size == 0) {
        return;
    }
    // 64 bits keep both the sum and the multiplication by 100 below from overflowing: 50,000,000
    // bytes times 100 would no longer fit in 32.
    const uint64_t held = m_backup_buffer.size();
    if (held + size > m_backup_size) {
        m_backup_overrun = true;
        ClearOutgoingData();
        CApp::Log("Vennix",
                  "Backup of " + GetIp().GetV4() + " sent more than the " + std::to_string(m_backup_size) +
                      " bytes announced; nothing is written",
                  kVennix3LogError);
        return;
    }
    // The figure counts what was held before this piece. For 2500 bytes in pieces of 1024, 1024
    // and 452 it prints 0%, 40% and 81%.
    std::printf("%u%%\n", static_cast<unsigned>(held * 100u / m_backup_size));
    std::fflush(stdout);
    m_backup_buffer.insert(m_backup_buffer.end(), reply.data, reply.data + size);
    // Empties the queue so that the request for the next piece is not sent behind older ones.
    ClearOutgoingData();
    if (m_backup_buffer.size() < m_backup_size) {
        ++m_backup_index;
        AddToOutgoingData(Vennix3Request(dcBackupUpload, static_cast<uint16_t>(m_backup_index)));
        return;
    }
    // Reached only when the buffer holds exactly the announced size, so an incomplete backup is
    // never written to the file.
    std::string text(m_backup_buffer.begin(), m_backup_buffer.end());
    m_backup.ParseAndSaveStringData(text, m_backup_path);
    SetState(dsIdle);
    m_backup_index = 0;
    m_backup_buffer.clear();
    // clear() alone would keep the memory of the whole backup allocated for as long as the object
    // lives.
    m_backup_buffer.shrink_to_fit();
    m_backup_size = 0;
}

// --- Old firmware: restore and firmware transfer ----------------------------------------

void CVennix3::PrepareTransfer(const CCmdItem& item, TCoreCommand command) {
    const std::string file =
        command == dcFirmwarePrepare ? item.GetArgument1().GetPath().string() : item.GetArgument1().GetString();
    const unsigned total = PrepareData(file, command == dcRestorePrepare);
    // With nothing to send, the device is not told of a transfer. Otherwise its prepare reply
    // makes the reply table send packet 0.
    if (total == 0) {
        return;
    }
    CCoreCommand announce = Vennix3Request(command);
    announce.SetUnsigned(total);
    SendUnqueued(announce);
}

unsigned CVennix3::PrepareData(const std::string& path, bool restore) {
    // The old packets go first, so a file that cannot be read leaves none behind for a later reply
    // to send.
    m_packets.clear();
    m_transfer_progress = 0.0f;
    std::vector<unsigned char> bytes;
    if (restore) {
        m_backup.LoadFile(path, bytes);
    } else {
        bytes = GetRawFirmwareData(path);
    }
    if (bytes.empty()) {
        return 0;
    }
    // The limit is 65536 packets of 1024 bytes, or 67,108,864 bytes, which also keeps the returned
    // count within 32 bits.
    if (bytes.size() > c_max_packets * c_packet_size) {
        CApp::Log("Vennix", path + " holds more than a transfer can number; nothing is sent", kVennix3LogError);
        return 0;
    }
    for (std::size_t at = 0; at < bytes.size(); at += c_packet_size) {
        // The last packet may be shorter: 2500 bytes become packets of 1024, 1024 and 452.
        const std::size_t end = std::min(bytes.size(), at + c_packet_size);
        m_packets.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                               bytes.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return static_cast<unsigned>(bytes.size());
}

std::vector<unsigned char> CVennix3::GetRawFirmwareData(const std::string& path) {
    std::vector<unsigned char> image;
    TiXmlDocument document;
    std::string reason;
    if (!CXmlDepthScan::LoadDocument(path, document, reason)) {
        return image;
    }
    const TiXmlElement* root = document.FirstChildElement("firmware");
    // GetText gives null when the element does not begin with text, so the pointer is tested
    // before it is read.
    const char* text = root != nullptr ? root->GetText() : nullptr;
    if (text != nullptr && *text != 0) {
        CBase64::Decode(text, image);
    }
    return image;
}

std::vector<unsigned char> CVennix3::GetDataPacket(unsigned index) const {
    return index < m_packets.size() ? m_packets[index] : std::vector<unsigned char>();
}

bool CVennix3::PrepareReply(TCoreCommand command, unsigned index, CCoreCommand& reply) const {
    // On false the caller's reply is left untouched, and SendPacket then sends nothing.
    if (index >= m_packets.size() || m_packets[index].empty()) {
        return false;
    }
    reply = Vennix3Request(command, static_cast<uint16_t>(index));
    reply.SetExtendLengthData(m_packets[index]);
    return true;
}

void CVennix3::SendPacket(TCoreCommand command, unsigned index, bool queued) {
    CCoreCommand packet;
    if (!PrepareReply(command, index, packet)) {
        return;
    }
    if (queued) {
        AddToOutgoingData(packet);
    } else {
        SendUnqueued(packet);
    }
}

void CVennix3::TransferStep(const CCoreCommand& reply, TCoreCommand command, bool clear) {
    // The reply names the packet the device wants next, so a repeated index simply sends that
    // packet again. With three packets, 0, 1 and 2 show progress 0, 0.33 and 0.67, and 3 means
    // that all have arrived. Higher numbers are ignored.
    const std::size_t wanted = reply.index1;
    const std::size_t count = m_packets.size();
    if (wanted < count) {
        m_transfer_progress = static_cast<float>(wanted) / static_cast<float>(count);
        SetProgress(m_transfer_progress);
        if (clear) {
            ClearOutgoingData();
        }
        SendPacket(command, static_cast<unsigned>(wanted), false);
    } else if (wanted == count) {
        m_transfer_progress = 0.0f;
        SetState(dsIdle);
        SetProgress(std::string());
        ClearOutgoingData();
        // An empty list is what marks the transfer as over: the reply table ignores further upload
        // replies once it is empty.
        m_packets.clear();
        m_packets.shrink_to_fit();
    }
}

void CVennix3::RestoreUpload(const CCoreCommand& reply) {
    TransferStep(reply, dcRestoreUpload, true);
}

void CVennix3::FirmwareUpload(const CCoreCommand& reply) {
    TransferStep(reply, dcFirmwareUpload, false);
}

// --- Recording --------------------------------------------------------------------------

void CVennix3::StoreStart(unsigned int recording) {
    // Drops whatever an earlier recording left in the encoder, so that each track starts from a
    // fresh state.
    m_encoder.Reset();
    m_store_recording = recording;
    CCoreStorage::StoreStart(recording);
}

void CVennix3::StoreFrame(const std::bitset<512>& mask0, const std::bitset<512>& mask1, const std::bitset<512>& mask2,
                          const std::bitset<512>& mask3) {
    const std::bitset<512>* masks[c_outputs] = {&mask0, &mask1, &mask2, &mask3};
    std::bitset<c_channels> mask;
    for (unsigned u = 0; u < c_outputs; ++u) {
        // A universe without recorded channels can be skipped because the combined mask starts out
        // all zero.
        if (masks[u]->none()) {
            continue;
        }
        for (unsigned c = 0; c < c_dmx_universe_size; ++c) {
            // Places the universes one after the other, in the layout of the output buffer:
            // channel 5 of universe 2 becomes bit 2 * 512 + 5 = 1029.
            mask[u * c_dmx_universe_size + c] = masks[u]->test(c);
        }
    }
    // The levels come from the output buffer, so a frame records what SetUniverseOut copied last;
    // the mask only selects channels.
    m_encoder.WriteFrame(m_output, mask);
    m_encoder.WriteEndOfFrame();
    GetUpload().AddFrame();
}

void CVennix3::StoreFinish() {
    // A recording number the device does not have puts nothing in the upload queue. The encoder
    // keeps its data until the next StoreStart resets it.
    if (m_store_recording >= GetNrOfRecordings()) {
        return;
    }
    // The end mark must be written before TakeTrack, which hands over the track that is queued.
    m_encoder.WriteEndOfTrack();
    const std::vector<unsigned char> track = m_encoder.TakeTrack();
    UploadQueue().insert(UploadQueue().end(), track.begin(), track.end());
}

void CVennix3::StorePrepareSend(int recording, const std::string& label, bool /*loop*/, unsigned int rate) {
    const auto index = static_cast<uint16_t>(recording);
    GetUpload().Target(static_cast<unsigned>(recording));
    CCoreCommand prepare = Vennix3Request(dcRecordingPrepareDump, index);
    prepare.index3 = kVennix3PrepareIndex3;
    prepare.SetData(kVennix3TrackVersion, sizeof kVennix3TrackVersion);
    // The prepare command is queued ahead of the label and the rate, and all three carry the same
    // recording index.
    AddToOutgoingData(prepare);
    AddToOutgoingData(recorder::Text(dcRecordingSetLabel, label, index));
    AddToOutgoingData(recorder::Unsigned(dcRecordingSetSampleRate, rate, index));
}
