/*
 * Replays a track's records over one array of channel values and copies that array out at each
 * frame mark. The array carries over from frame to frame, so a record only states what changes,
 * while an image resets the whole array to its fill value. Each record's fixed part is measured
 * and bounds-checked first, and the branches then check any variable part before reading it.
 */
#include "SimVennix3Track.h"

#include <algorithm>
#include <utility>

namespace {

// Reads the highest byte first, so 01 2C gives 300. The caller checks the bounds.
uint32_t SimTrackNumber(const std::vector<uint8_t>& t, std::size_t at, unsigned bytes) {
    uint32_t value = 0;
    for (unsigned b = 0; b < bytes; ++b) {
        value = value << 8 | t[at + b];
    }
    return value;
}

// Bytes a record takes from its first byte; 0 for an unknown record, and the
// count's bytes are read by the caller.
std::size_t SimTrackFixedSize(uint8_t first) {
    // Channel records by their high five bits: single, 8-bit block, 16-bit
    // block, copy; the count's bytes are read by the caller.
    constexpr std::pair<uint8_t, std::size_t> c_sim_track_channel_records[] = {
        {0x00, 3}, {0x10, 3}, {0x20, 4}, {0x40, 5}};
    for (const auto& [kind, size] : c_sim_track_channel_records) {
        // The low three bits are masked off because they carry the top of the channel number or
        // copy length.
        if ((first & 0xF8) == kind) {
            return size;
        }
    }
    if ((first & 0xF0) == 0x30) {
        return 15;
    }
    if (first == 0x50 || first == 0x51) {
        return 1;
    }
    if (first == 0x60) {
        return 2;
    }
    if (first == 0x65) {
        return 4;
    }
    return 0;
}

} // namespace

bool CSimTrackDecoder::Decode(const std::vector<uint8_t>& t, std::vector<std::vector<uint8_t>>& frames,
                              std::vector<CSimTrackImage>* images, bool* ended) {
    std::vector<uint8_t> values(c_channels, 0);
    frames.clear();
    if (images != nullptr) {
        images->clear();
    }
    if (ended != nullptr) {
        *ended = false;
    }
    std::size_t at = 0;
    while (at < t.size()) {
        const uint8_t first = t[at];
        const std::size_t fixed = SimTrackFixedSize(first);
        // Passing this check lets the branches read the fixed bytes without further tests.
        if (fixed == 0 || at + fixed > t.size()) {
            return false;
        }
        // A one-byte record at the very end has no second byte, so its own byte stands in; the
        // value matters only to channel records.
        const unsigned channel = (first & 0x07u) << 8 | t[at + 1 < t.size() ? at + 1 : at];
        const uint8_t kind = first & 0xF8;
        if (first == 0x51) {
            if (ended != nullptr) {
                *ended = true;
            }
            return true;
        }
        if (first == 0x50) {
            frames.push_back(values);
            at += 1;
        } else if (first == 0x60) {
            const unsigned k = t[at + 1];
            if (k < 1 || k > 4 || at + 2 + k > t.size()) {
                return false;
            }
            const uint32_t count = SimTrackNumber(t, at + 2, k);
            // 60 02 01 2C repeats the current values as 300 frames; a count of 0 adds none.
            for (uint32_t f = 0; f < count; ++f) {
                frames.push_back(values);
            }
            at += 2 + k;
        } else if (first == 0x65) {
            if (t[at + 1] != 0x02) {
                return false;
            }
            at += 4;
        } else if ((first & 0xF0) == 0x30) {
            CSimTrackImage image;
            image.position = at;
            // The low four bits of the first byte extend the distance to 20 bits: 31 00 10 gives
            // 65552.
            image.forward = (first & 0x0Fu) << 16 | SimTrackNumber(t, at + 1, 2);
            image.next_frame = SimTrackNumber(t, at + 3, 4);
            image.backward = SimTrackNumber(t, at + 7, 3);
            image.frame = SimTrackNumber(t, at + 10, 4);
            image.fill = t[at + 14];
            std::fill(values.begin(), values.end(), image.fill);
            if (images != nullptr) {
                images->push_back(image);
            }
            at += 15;
        } else if (kind == 0x40) {
            const unsigned length = (first & 0x07u) << 8 | t[at + 1];
            // Source and destination share the fourth byte: 40 10 06 41 2C copies 16 channels from
            // 100 to 300.
            const unsigned source = static_cast<unsigned>(t[at + 2] & 0x7F) << 4 | t[at + 3] >> 4;
            const unsigned destination = (t[at + 3] & 0x07u) << 8 | t[at + 4];
            if (source + length > c_channels || destination + length > c_channels) {
                return false;
            }
            // Rising order matters when the ranges overlap: copying three channels from 0 to 1
            // spreads channel 0 over channels 1 to 3.
            for (unsigned x = 0; x < length; ++x) {
                values[destination + x] = values[source + x];
            }
            at += 5;
        } else {
            unsigned count = 1;
            std::size_t data = at + 2;
            if (kind == 0x10) {
                count = t[at + 2];
                data = at + 3;
                if (count < 2) {
                    return false;
                }
            } else if (kind == 0x20) {
                count = SimTrackNumber(t, at + 2, 2);
                data = at + 4;
                // Counts below 256 belong to the 8-bit block, which in turn leaves a count of 1 to
                // the single record.
                if (count < 256 || count > c_channels) {
                    return false;
                }
            }
            if (channel + count > c_channels || data + count > t.size()) {
                return false;
            }
            std::copy_n(t.begin() + static_cast<std::ptrdiff_t>(data), count,
                        values.begin() + static_cast<std::ptrdiff_t>(channel));
            at = data + count;
        }
    }
    // Running out of bytes at a record boundary also succeeds, with ended left false; values
    // changed after the last frame mark yield no frame.
    return true;
}
