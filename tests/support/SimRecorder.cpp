/*
 * Lets a simulated device take in recordings and decodes their streams back into frames. The
 * capture handlers file each request under its index1 in m_recordings; a test can then copy one
 * out with GetRecording, join its sectors with Join and pass the stream to
 * CSimFrameDecoder::Decode. m_lock guards that map, while date, time, calibration and identity are
 * kept as properties on the device itself. A prepare request starts a recording afresh, so it has
 * to come before the requests that fill it in.
 */
#include "SimRecorder.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr uint8_t c_sim_rec_escape = 0xC0;
constexpr uint8_t c_sim_rec_etx = 0xD0;
constexpr uint8_t c_sim_rec_eof = 0xE0;

// Low byte first: E8 03 00 00 gives 1000. A payload that is not exactly four bytes long gives 0.
uint32_t SimRecLe32(const std::vector<uint8_t>& bytes) {
    if (bytes.size() != 4) {
        return 0;
    }
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// The text ends at the first zero byte, or at the end of the payload when there is none.
std::string SimRecText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
}

// Reads one byte of a lower byte or value, with its escape.
bool SimRecTake(const std::vector<uint8_t>& s, std::size_t& at, uint8_t& byte) {
    // An escape is dropped and the byte after it is taken literally, so C0 D0 yields the data byte
    // D0. An escape with nothing after it makes the read fail.
    if (at < s.size() && s[at] == c_sim_rec_escape) {
        ++at;
    }
    if (at >= s.size()) {
        return false;
    }
    byte = s[at++];
    return true;
}

} // namespace

bool CSimRecording::Join(std::vector<uint8_t>& stream) const {
    stream.clear();
    for (uint16_t s = 0; s <= last_sector; ++s) {
        const auto found = sectors.find(s);
        if (found == sectors.end()) {
            return false;
        }
        stream.insert(stream.end(), found->second.begin(), found->second.end());
    }
    return true;
}

bool CSimFrameDecoder::Decode(const std::vector<uint8_t>& s, unsigned channels,
                              std::vector<std::vector<uint8_t>>& frames, bool* ended) {
    // Levels carry over from frame to frame, so a record need only name the channels that change;
    // all start at 0.
    std::vector<uint8_t> levels(channels, 0);
    frames.clear();
    if (ended != nullptr) {
        *ended = false;
    }
    std::size_t at = 0;
    while (at < s.size()) {
        const uint8_t first = s[at++];
        if (first == c_sim_rec_etx) {
            frames.push_back(levels);
            continue;
        }
        if (first == c_sim_rec_eof) {
            if (ended != nullptr) {
                *ended = true;
            }
            return true;
        }
        const uint8_t kind = first & 0xF8;
        if (kind != 0x10 && kind != 0x20 && kind != 0x30 && kind != 0x40) {
            return false;
        }
        uint8_t low = 0;
        if (!SimRecTake(s, at, low)) {
            return false;
        }
        // The low three bits of the first byte are the high bits of the channel: 12 05 addresses
        // channel 0x205, or 517, counted from 0.
        const unsigned channel = (first & 0x07u) << 8 | low;
        unsigned count = 1;
        if (kind == 0x30 || kind == 0x40) {
            if (at >= s.size()) {
                return false;
            }
            // The count is read without escape handling; a valid one, 2 to 32, cannot be mistaken
            // for an escape or a marker.
            count = s[at++];
            if (count < 2 || count > 32) {
                return false;
            }
        }
        if (channel + count > channels) {
            return false;
        }
        for (unsigned c = channel; c < channel + count; ++c) {
            uint8_t value = 0;
            // Kinds 0x10 and 0x30 carry one value per channel; 0x20 and 0x40 carry none and set
            // their channels to 0. So 30 00 02 0A 0B sets channels 0 and 1 to 10 and 11.
            if ((kind == 0x10 || kind == 0x30) && !SimRecTake(s, at, value)) {
                return false;
            }
            levels[c] = value;
        }
    }
    // A stream without an end marker succeeds too, and ended tells the two cases apart. Records
    // after the last 0xD0 change levels but give no frame.
    return true;
}

CSimRecorder::CSimRecorder(CSimDevice& device) : m_device(device) {
    SetCalibration(20);
    const auto capture = [this](uint16_t command) {
        m_device.SetHandler(command,
                            [this](CSimDevice&, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
                                {
                                    std::lock_guard<std::mutex> lock(m_lock);
                                    // A request for an index not seen yet creates an empty
                                    // recording, so GetRecording can succeed even where no prepare
                                    // came.
                                    CSimRecording& recording = m_recordings[request.index1];
                                    switch (request.type) {
                                    case c_prepare_dump:
                                        // Drops what an earlier recording under this index left,
                                        // so its sectors cannot mix with the new ones.
                                        recording = CSimRecording();
                                        recording.version = request.payload;
                                        recording.prepare_index3 = request.index3;
                                        break;
                                    case c_set_label:
                                        recording.label = SimRecText(request.payload);
                                        break;
                                    case c_set_loop:
                                        recording.loop = SimRecLe32(request.payload);
                                        break;
                                    case c_set_rate:
                                        recording.rate = SimRecLe32(request.payload);
                                        break;
                                    case c_set_raw:
                                        recording.sectors[request.index2] = request.payload;
                                        break;
                                    // Only c_finish_dump lands here, since this handler is
                                    // installed for the six recording commands alone.
                                    default:
                                        recording.finished = true;
                                        recording.last_sector = request.index2;
                                        recording.frames = SimRecLe32(request.payload);
                                        break;
                                    }
                                }
                                replies.push_back(request);
                            });
    };
    for (uint16_t command : {c_prepare_dump, c_set_label, c_set_loop, c_set_rate, c_set_raw, c_finish_dump}) {
        capture(command);
    }
    // The Vennix1 sends its calibration as decimal text, the others as a number.
    m_device.SetHandler(
        c_set_calibration, [](CSimDevice& device, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
            uint32_t raw = SimRecLe32(request.payload);
            if (device.GetType() == 0) {
                // The bytes 31 32 33 are the text 123 and give the number 123; text that does not
                // start with a number gives 0.
                raw = static_cast<uint32_t>(std::strtoul(SimRecText(request.payload).c_str(), nullptr, 10));
            }
            device.SetProperty(c_get_calibration, 0, CSimPayload::Unsigned(raw));
            replies.push_back(request);
        });
}

void CSimRecorder::SetDate(uint16_t year, uint8_t month, uint8_t day) {
    // The year goes high byte first here, unlike in SetVennix1Identity: 2024 is 07 E8 here and E8
    // 07 there.
    m_device.SetProperty(c_get_date, 0,
                         CSimPayload::Bytes({static_cast<uint8_t>(year >> 8), static_cast<uint8_t>(year), month, day}));
}

void CSimRecorder::SetTime(uint8_t hour, uint8_t minute, uint8_t second) {
    m_device.SetProperty(c_get_time, 0, CSimPayload::Bytes({hour, minute, second}));
}

void CSimRecorder::SetReferenceTime(uint8_t hour, uint8_t minute, uint8_t second) {
    m_device.SetProperty(c_get_reference_time, 0, CSimPayload::Bytes({hour, minute, second}));
}

void CSimRecorder::SetCalibration(uint32_t raw) {
    m_device.SetProperty(c_get_calibration, 0, CSimPayload::Unsigned(raw));
}

uint32_t CSimRecorder::GetCalibration() const {
    CSimPayload value;
    return m_device.GetProperty(c_get_calibration, 0, value) ? SimRecLe32(value.bytes) : 0;
}

void CSimRecorder::SetDmxDirection(const std::string& text) {
    m_device.SetProperty(c_dmx_direction, 0, CSimPayload::Bytes(std::vector<uint8_t>(text.begin(), text.end())));
}

void CSimRecorder::SetVennix1Identity(const CSimIdentity& identity, uint16_t year, uint8_t month, uint8_t day,
                                      uint8_t hour, uint8_t minute, uint8_t second) {
    std::vector<uint8_t> bytes = identity.Build();
    // Padded with zeros or cut to 125 bytes, so that the seven clock bytes fit exactly at 118 to
    // 124.
    bytes.resize(c_identity_size_clock, 0);
    const uint8_t clock[] = {
        static_cast<uint8_t>(year), static_cast<uint8_t>(year >> 8), month, day, hour, minute, second};
    std::copy(std::begin(clock), std::end(clock), bytes.begin() + c_identity_clock);
    m_device.SetProperty(c_get_identity, 0, CSimPayload::Bytes(bytes));
}

bool CSimRecorder::PushSmpte(const std::vector<uint8_t>& payload) {
    return m_device.Push(CSimDatagram::Plain(c_get_smpte, 0, 0, 0, payload));
}

bool CSimRecorder::PushMidi(const std::vector<uint8_t>& bytes) {
    return m_device.Push(CSimDatagram::Plain(c_get_midi, 0, 0, 0, bytes));
}

bool CSimRecorder::GetRecording(uint16_t index, CSimRecording& recording) const {
    std::lock_guard<std::mutex> lock(m_lock);
    const auto found = m_recordings.find(index);
    if (found == m_recordings.end()) {
        return false;
    }
    // A copy, so that the caller can read it without the lock while the device goes on receiving.
    recording = found->second;
    return true;
}

std::vector<CSimReceived> CSimRecorder::GetLiveDmx() const {
    std::vector<CSimReceived> found;
    for (const CSimReceived& entry : m_device.GetReceived()) {
        if (entry.valid && !entry.datagram.text && entry.datagram.type == CSimDatagram::c_dmx_output_set_universe) {
            found.push_back(entry);
        }
    }
    return found;
}
