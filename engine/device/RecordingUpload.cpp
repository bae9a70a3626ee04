/*
 * Cuts a queue of encoded bytes into fixed-size sector commands for a device and builds or decodes
 * the small commands around them. Start comes before the bytes are added, because it empties the
 * queue; Announce then queues the header commands, and repeated SendSector calls drain the bytes
 * until the closing command goes out. The recording number and sector counter carry over between
 * these calls. The recorder functions further down hold no state and work only from their
 * arguments or the application variant.
 */
#include "engine/device/RecordingUpload.h"

#include "app/App.h"
#include "base/Date.h"
#include "base/Time.h"
#include "engine/device/Core.h"

#include <algorithm>

namespace {

constexpr unsigned kRecordingUploadDateSize = 4;
constexpr unsigned kRecordingUploadTimeSize = 3;
// RecordingPrepareDump carries the firmware version in a header index.
constexpr uint16_t kRecordingUploadPrepareIndex3 = 1;

} // namespace

void CRecordingUpload::Start(unsigned recording) {
    m_recording = recording;
    m_frames = 0;
    m_sector = 0;
    m_bytes.clear();
}

void CRecordingUpload::Announce(CCore& core, int recording, const std::string& label, bool loop, unsigned rate) {
    m_recording = static_cast<unsigned>(recording);
    // The bytes and the frame count stay untouched, so a recording encoded beforehand can still be
    // announced.
    m_sector = 0;
    const uint16_t index = static_cast<uint16_t>(recording);
    CCoreCommand prepare = recorder::Command(dcRecordingPrepareDump, index);
    prepare.index3 = kRecordingUploadPrepareIndex3;
    const CVersion firmware = core.GetVersionFirmware();
    const unsigned char version[2] = {static_cast<unsigned char>(firmware.GetMajor()),
                                      static_cast<unsigned char>(firmware.GetMinor())};
    prepare.SetData(version, 2);
    core.AddToOutgoingData(prepare);
    core.AddToOutgoingData(recorder::Text(dcRecordingSetLabel, label, index));
    core.AddToOutgoingData(recorder::Unsigned(dcRecordingSetLoop, loop ? 1u : 0u, index));
    core.AddToOutgoingData(recorder::Unsigned(dcRecordingSetSampleRate, rate, index));
}

void CRecordingUpload::SendSector(CCore& core, bool force) {
    // An empty byte queue ends the call even with force, so calls after the last sector do not
    // queue a second finish command.
    if (m_bytes.empty() || (!force && core.GetNumberOfOutgoingCommands() != 0)) {
        return;
    }
    unsigned char sector[c_sector_size];
    const std::size_t taken = std::min<std::size_t>(c_sector_size, m_bytes.size());
    std::copy_n(m_bytes.begin(), taken, sector);
    // A short last piece still fills a whole sector; without the filler its tail would be
    // uninitialised stack bytes.
    std::fill(sector + taken, sector + c_sector_size, c_sector_filler);
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(taken));
    CCoreCommand raw = recorder::Command(dcRecordingSetRaw, static_cast<uint16_t>(m_recording));
    raw.index2 = static_cast<uint16_t>(m_sector);
    raw.SetSector(sector);
    core.AddToOutgoingData(raw);
    ++m_sector;
    // The finish command follows the last sector in the same call. The counter has already moved
    // on, hence the minus one: after sectors 0, 1 and 2 it stands at 3 and the command carries 2.
    // Adding bytes only after the queue has run dry would therefore finish the recording too
    // early.
    if (m_bytes.empty()) {
        CCoreCommand finish = recorder::Unsigned(dcRecordingFinishDump, m_frames, static_cast<uint16_t>(m_recording));
        finish.index2 = static_cast<uint16_t>(m_sector - 1);
        core.AddToOutgoingData(finish);
    }
}

namespace recorder {

// Callers needing index2 or index3 set them on the returned command, as Announce and SendSector
// do.
CCoreCommand Command(TCoreCommand type, uint16_t index1) {
    CCoreCommand command;
    command.type = type;
    command.index1 = index1;
    return command;
}

CCoreCommand Unsigned(TCoreCommand type, uint32_t value, uint16_t index1) {
    CCoreCommand command = Command(type, index1);
    command.SetUnsigned(value);
    return command;
}

CCoreCommand Text(TCoreCommand type, const std::string& text, uint16_t index1) {
    CCoreCommand command = Command(type, index1);
    const unsigned count = static_cast<unsigned>(std::min<std::size_t>(text.size(), CCoreCommand::c_max_plain));
    command.SetData(reinterpret_cast<const unsigned char*>(text.data()), count);
    // Written after SetData, so the terminator is not part of the count passed there.
    command.data[count] = 0;
    return command;
}

CCoreCommand SetDate(const CDate& date) {
    // The year is split into two bytes: 2024 is 0x07E8 and goes out as 7, then 232.
    const unsigned year = date.GetYear();
    const unsigned char bytes[kRecordingUploadDateSize] = {static_cast<unsigned char>(year >> 8),
                                                           static_cast<unsigned char>(year & 0xFF),
                                                           static_cast<unsigned char>(date.GetMonth()), date.GetDay()};
    CCoreCommand command = Command(dcSetDate);
    command.SetData(bytes, kRecordingUploadDateSize);
    return command;
}

CCoreCommand SetTime(const CTime& time) {
    const unsigned char bytes[kRecordingUploadTimeSize] = {static_cast<unsigned char>(time.GetHour()),
                                                           static_cast<unsigned char>(time.GetMinute()),
                                                           static_cast<unsigned char>(time.GetSecond())};
    CCoreCommand command = Command(dcSetTime);
    command.SetData(bytes, kRecordingUploadTimeSize);
    return command;
}

CDate ReadDate(const CCoreCommand& reply) {
    CDate date;
    if (reply.length == kRecordingUploadDateSize) {
        // Out-of-range months and days are kept as the device sent them.
        date.SetYear(static_cast<TYear>(reply.data[0] << 8 | reply.data[1]));
        date.SetMonth(reply.data[2]);
        date.SetDay(reply.data[3]);
    }
    return date;
}

CTime ReadTime(const CCoreCommand& reply) {
    // The exact length check keeps the three reads below within what the reply carried.
    if (reply.length != kRecordingUploadTimeSize) {
        return {};
    }
    return {reply.data[0], reply.data[1], reply.data[2]};
}

std::string InputPorts(const CCoreCommand& reply) {
    const std::string text = reply.GetText();
    std::string ports;
    // The position in the text gives the letter, so "IOI" yields "AC". Both bounds apply, as the
    // text may be shorter than the reply length.
    for (std::size_t p = 0; p < reply.length && p < text.size(); ++p) {
        if (text[p] == 'I') {
            ports.push_back(static_cast<char>('A' + p));
        }
    }
    return ports;
}

uint32_t ProductionOem() {
    const TApplication variant = CApp::i_application;
    // The result is the distance from apMManager in the enum, so reordering TApplication changes
    // it. apMManager itself gives 0, the same as the variants not listed.
    return variant == apMManager || variant == apKManager || variant == apNManager
               ? static_cast<uint32_t>(variant - apMManager)
               : 0u;
}

} // namespace recorder
