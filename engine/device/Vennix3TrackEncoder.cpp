#include "engine/device/Vennix3TrackEncoder.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char kV3EncImage = 0x30;
constexpr unsigned char kV3EncBlock8 = 0x10;
constexpr unsigned char kV3EncBlock16 = 0x20;
constexpr unsigned char kV3EncCopy = 0x40;
constexpr unsigned char kV3EncVersionTag = 0x02;
constexpr unsigned char kV3EncMajor = 2;
constexpr unsigned char kV3EncMinor = 0;
// Room the track gets at the start of a recording: two image spans.
constexpr std::size_t kV3EncTrackReserve = 2 * CVennix3TrackEncoder::c_image_distance;

unsigned char V3EncHigh(unsigned channel) {
    return static_cast<unsigned char>((channel >> 8) & 0x07);
}

} // namespace

CVennix3TrackEncoder::CVennix3TrackEncoder() {
    Reset();
}

void CVennix3TrackEncoder::Reset() {
    m_staged = 0;
    m_staging.fill(0);
    m_track.clear();
    m_track.reserve(kV3EncTrackReserve);
    m_written = 0;
    m_last_image = 0;
    m_frame_number = 0;
    m_pending_marks = 0;
    m_block_start = c_none;
    m_block_count = 0;
    m_values.fill(0);
    m_head.fill(c_none);
    m_tail.fill(c_none);
    m_next.fill(c_none);
}

void CVennix3TrackEncoder::Append(unsigned char byte) {
    // One frame never fills the buffer; a caller stacking records without a
    // frame end only makes the staged bytes move to the track early.
    if (m_staged == c_staging_size) {
        Flush();
    }
    m_staging[m_staged++] = byte;
}

void CVennix3TrackEncoder::AppendNumber(uint32_t value, unsigned bytes) {
    for (unsigned b = bytes; b-- > 0;) {
        Append(static_cast<unsigned char>(value >> (8 * b)));
    }
}

unsigned CVennix3TrackEncoder::Flush() {
    const unsigned moved = m_staged;
    const std::size_t end = std::size_t{m_written} + moved;
    if (m_track.size() < end) {
        m_track.resize(end);
    }
    std::memcpy(m_track.data() + m_written, m_staging.data(), moved);
    std::memset(m_staging.data(), 0, moved);
    m_written += moved;
    m_staged = 0;
    return moved;
}

void CVennix3TrackEncoder::WriteImage(unsigned number, unsigned char fill) {
    const uint32_t p = m_staged + m_written;
    const uint32_t q = m_last_image;
    m_last_image = p;
    Append(kV3EncImage);
    Append(0);
    Append(0);
    AppendNumber(number, 4);
    AppendNumber(p - q, 3);
    AppendNumber(number, 4);
    Append(fill);
    m_values.fill(fill);
    m_head.fill(c_none);
    m_tail.fill(c_none);
    for (unsigned c = 0; c < c_channels; ++c) {
        m_next[c] = c + 1 < c_channels ? static_cast<uint16_t>(c + 1) : c_none;
    }
    m_head[fill] = 0;
    m_tail[fill] = c_channels - 1;
    Flush();
    // The previous image learns how far on this one lies and its frame.
    const uint32_t distance = p - q;
    unsigned char* previous = m_track.data() + q;
    previous[0] = static_cast<unsigned char>(kV3EncImage + ((distance >> 16) & 0x0F));
    previous[1] = static_cast<unsigned char>(distance >> 8);
    previous[2] = static_cast<unsigned char>(distance);
    for (unsigned b = 0; b < 4; ++b) {
        previous[3 + b] = static_cast<unsigned char>(number >> (8 * (3 - b)));
    }
    m_written = p + c_image_size;
}

void CVennix3TrackEncoder::WriteEncodingVersion(unsigned char major, unsigned char minor) {
    Append(c_version);
    Append(kV3EncVersionTag);
    Append(major);
    Append(minor);
}

void CVennix3TrackEncoder::WriteEndOfFrame() {
    const uint32_t m = m_pending_marks;
    if (m == 1 || m == 2) {
        for (uint32_t k = 0; k < m; ++k) {
            Append(c_end_of_frame);
        }
    } else if (m >= 3) {
        const unsigned bytes = m < 0x100u ? 1 : m < 0x10000u ? 2 : m < 0x1000000u ? 3 : 4;
        Append(c_end_of_frames);
        Append(static_cast<unsigned char>(bytes));
        AppendNumber(m, bytes);
    }
    m_pending_marks = 0;
    Flush();
}

void CVennix3TrackEncoder::WriteBlock(unsigned short start, unsigned short count, const unsigned char* frame) {
    if (count == 0) {
        return;
    }
    if (count == 1) {
        Append(V3EncHigh(start));
        Append(static_cast<unsigned char>(start));
    } else if (count < 256) {
        Append(static_cast<unsigned char>(kV3EncBlock8 + V3EncHigh(start)));
        Append(static_cast<unsigned char>(start));
        Append(static_cast<unsigned char>(count));
    } else {
        Append(static_cast<unsigned char>(kV3EncBlock16 + V3EncHigh(start)));
        Append(static_cast<unsigned char>(start));
        AppendNumber(count, 2);
    }
    for (unsigned c = start; c < unsigned{start} + count && c < c_channels; ++c) {
        Append(frame[c]);
    }
}

void CVennix3TrackEncoder::WriteChannel(unsigned channel, const unsigned char* frame) {
    if (m_block_start != c_none && channel > unsigned{m_block_start} + m_block_count + 2) {
        WriteChannelsNow(frame);
    }
    if (m_block_start == c_none) {
        m_block_start = static_cast<uint16_t>(channel);
        m_block_count = 1;
    } else {
        m_block_count = static_cast<uint16_t>(channel + 1 - m_block_start);
    }
}

void CVennix3TrackEncoder::WriteChannelsNow(const unsigned char* frame) {
    if (m_block_start == c_none) {
        return;
    }
    WriteBlock(m_block_start, m_block_count, frame);
    m_block_start = c_none;
    m_block_count = 0;
}

void CVennix3TrackEncoder::UpdatePositionTable(unsigned char from, unsigned char to) {
    const uint16_t p = m_head[from];
    if (p == c_none) {
        return;
    }
    if (p == m_tail[from]) {
        m_head[from] = c_none;
        m_tail[from] = c_none;
    } else {
        m_head[from] = m_next[p];
    }
    if (m_head[to] == c_none) {
        m_head[to] = p;
    } else {
        m_next[m_tail[to]] = p;
    }
    m_tail[to] = p;
    m_next[p] = c_none;
    m_values[p] = to;
}

void CVennix3TrackEncoder::MoveChannels(unsigned first, unsigned count, const unsigned char* frame) {
    for (unsigned c = first; c < first + count; ++c) {
        UpdatePositionTable(m_values[c], frame[c]);
    }
}

unsigned CVennix3TrackEncoder::MeasureCopy(unsigned i, unsigned c, const unsigned char* frame, bool& stop) const {
    const unsigned limit = c > i ? c_channels - c : c_channels - i;
    const unsigned period = c > i ? c_channels - c : i - c;
    unsigned h = 0;
    unsigned run = 0;
    unsigned offset = 0; // x mod period, kept without a division
    for (unsigned x = 0; x < limit; ++x) {
        const unsigned char t = m_values[c + offset];
        if (++offset == period) {
            offset = 0;
        }
        if (frame[i + x] != t) {
            break;
        }
        if (m_values[i + x] != t) {
            h = x + 1;
            run = 0;
        } else if (++run > c_max_unchanged_run) {
            stop = true;
            break;
        }
    }
    return h;
}

void CVennix3TrackEncoder::GetCopy(unsigned short channel, const unsigned char* frame, unsigned& source,
                                   unsigned& length) const {
    const unsigned i = channel;
    const unsigned char v = frame[i];
    unsigned best = 0;
    unsigned from = 0;
    for (uint16_t c = m_head[v]; c != c_none; c = m_next[c]) {
        if (unsigned{c} + best > c_channels - 1) {
            break;
        }
        if (c == i || m_values[c] != v) {
            continue;
        }
        bool stop = false;
        const unsigned h = MeasureCopy(i, c, frame, stop);
        if (stop) {
            best = h;
            from = c;
            break;
        }
        if (h >= best) {
            best = h;
            from = c;
        }
    }
    source = from;
    length = best;
}

void CVennix3TrackEncoder::WriteCopy(unsigned short length, unsigned short source, unsigned short destination,
                                     const unsigned char* frame) {
    Append(static_cast<unsigned char>(kV3EncCopy + V3EncHigh(length)));
    Append(static_cast<unsigned char>(length));
    Append(static_cast<unsigned char>((source >> 4) & 0x7F));
    Append(static_cast<unsigned char>(((source & 0x0F) << 4) | V3EncHigh(destination)));
    Append(static_cast<unsigned char>(destination));
    MoveChannels(destination, std::min<unsigned>(length, c_channels - destination), frame);
}

void CVennix3TrackEncoder::WriteFrame(const unsigned char* output, const std::bitset<c_channels>& mask) {
    for (unsigned n = 0; n < c_channels; ++n) {
        m_frame[n] = mask[n] ? output[n] : 0;
    }
    const unsigned char* frame = m_frame.data();
    if (m_written == 0) {
        WriteImage(m_frame_number, 0);
        WriteEncodingVersion(kV3EncMajor, kV3EncMinor);
    } else if (m_written - m_last_image > c_image_distance) {
        WriteEndOfFrame();
        WriteImage(m_frame_number, 0);
    }
    unsigned i = 0;
    while (i < c_channels) {
        if (frame[i] == m_values[i]) {
            UpdatePositionTable(frame[i], frame[i]);
            ++i;
            continue;
        }
        WriteEndOfFrame();
        unsigned source = 0;
        unsigned length = 0;
        GetCopy(static_cast<unsigned short>(i), frame, source, length);
        if (length < c_min_copy) {
            WriteChannel(i, frame);
            UpdatePositionTable(m_values[i], frame[i]);
            ++i;
            continue;
        }
        WriteChannelsNow(frame);
        WriteCopy(static_cast<unsigned short>(length), static_cast<unsigned short>(source),
                  static_cast<unsigned short>(i), frame);
        i += length;
    }
    WriteChannelsNow(frame);
    ++m_frame_number;
    ++m_pending_marks;
}

void CVennix3TrackEncoder::WriteEndOfTrack() {
    if (!HasEncoded()) {
        return;
    }
    Append(c_end_of_track);
    Flush();
}

std::vector<unsigned char> CVennix3TrackEncoder::TakeTrack() {
    std::vector<unsigned char> track;
    track.swap(m_track);
    return track;
}
