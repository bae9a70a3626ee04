#include "engine/device/Vennix3Track.h"

#include <cstdio>

namespace {

constexpr unsigned char c_track_dle = 0xC0;
constexpr unsigned char c_track_image_end = 0xD0;
constexpr unsigned char c_track_image_abort = 0xE0;

// The high four bits of a record byte.
enum TTrackRecord : unsigned char {
    trSingle = 0x1,
    trSingleClear = 0x2,
    trBlock = 0x3,
    trBlockClear = 0x4,
    trImage = 0x5,
    trFrameEnd = 0xD,
    trFrameAbort = 0xE,
    trFrameDrop = 0xF,
};

// The readers of the kinds that carry a channel, one row per kind.
struct CTrackChannelReader {
    TTrackRecord kind;
    bool (Vennix3Track::*read)(Vennix3Track::iterator&, Vennix3Track::iterator, std::string&, unsigned char) const;
};

constexpr CTrackChannelReader c_track_channel_readers[] = {
    {trSingle, &Vennix3Track::ReadSingle},
    {trSingleClear, &Vennix3Track::ReadSingleClear},
    {trBlock, &Vennix3Track::ReadBlock},
    {trBlockClear, &Vennix3Track::ReadBlockClear},
};

unsigned short TrackChannel(unsigned char channel_high, unsigned char low, unsigned offset) {
    return static_cast<unsigned short>((channel_high & 0x0F) * 256u + low + offset);
}

} // namespace

std::string Vennix3Track::OldTrackTypeToNew(const std::vector<unsigned char>& track) const {
    std::string result;
    std::string frame;
    iterator it = track.begin();
    const iterator end = track.end();
    while (it != end) {
        frame.clear();
        if (ReadFrame(it, end, frame)) {
            result += frame;
            result += '#';
        } else if (it != end) {
            ++it;
        }
    }
    return result;
}

bool Vennix3Track::ReadFrame(iterator& it, iterator end, std::string& frame) const {
    while (it != end) {
        const unsigned char record = *it;
        const auto kind = static_cast<TTrackRecord>(record >> 4);
        const auto channel_high = static_cast<unsigned char>(record & 0x0F);
        if (kind == trFrameAbort) {
            return false;
        }
        ++it;
        if (kind == trFrameEnd) {
            return true;
        }
        if (kind == trFrameDrop) {
            frame.clear();
            return true;
        }
        if (kind == trImage) {
            if (!ReadImage(it, end, frame)) {
                return false;
            }
            continue;
        }
        bool known = false;
        for (const CTrackChannelReader& reader : c_track_channel_readers) {
            if (reader.kind == kind) {
                known = true;
                if (!(this->*reader.read)(it, end, frame, channel_high)) {
                    return false;
                }
                break;
            }
        }
        if (!known) {
            return false;
        }
    }
    return false;
}

bool Vennix3Track::ReadSingle(iterator& it, iterator end, std::string& frame, unsigned char channel_high) const {
    unsigned char low = 0;
    unsigned char value = 0;
    if (!ReadByte(it, end, low) || !ReadByte(it, end, value)) {
        return false;
    }
    AddChannel(frame, TrackChannel(channel_high, low, 0), value);
    return true;
}

bool Vennix3Track::ReadSingleClear(iterator& it, iterator end, std::string& frame, unsigned char channel_high) const {
    unsigned char low = 0;
    if (!ReadByte(it, end, low)) {
        return false;
    }
    AddChannel(frame, TrackChannel(channel_high, low, 0), 0);
    return true;
}

bool Vennix3Track::ReadBlock(iterator& it, iterator end, std::string& frame, unsigned char channel_high) const {
    return ReadRun(it, end, frame, channel_high, true);
}

bool Vennix3Track::ReadBlockClear(iterator& it, iterator end, std::string& frame, unsigned char channel_high) const {
    return ReadRun(it, end, frame, channel_high, false);
}

bool Vennix3Track::ReadRun(iterator& it, iterator end, std::string& frame, unsigned char channel_high,
                           bool with_values) const {
    unsigned char low = 0;
    unsigned char count = 0;
    if (!ReadByte(it, end, low) || !ReadByte(it, end, count)) {
        return false;
    }
    for (unsigned i = 0; i < count; ++i) {
        unsigned char value = 0;
        if (with_values && !ReadByte(it, end, value)) {
            return false;
        }
        AddChannel(frame, TrackChannel(channel_high, low, i), value);
    }
    return true;
}

bool Vennix3Track::ReadImage(iterator& it, iterator end, std::string& frame) const {
    if (it == end) {
        return false;
    }
    ++it;
    while (it != end) {
        const unsigned char byte = *it++;
        if (byte == c_track_image_end || byte == c_track_image_abort) {
            return true;
        }
        AddChannel(frame, 0, byte);
        if (byte == c_track_dle) {
            // The byte after the escape is data, even a terminator's value.
            if (it == end) {
                return false;
            }
            AddChannel(frame, 0, *it++);
        }
    }
    return false;
}

void Vennix3Track::SkipDLE(iterator& it, iterator end) const {
    if (it != end && *it == c_track_dle) {
        ++it;
    }
}

bool Vennix3Track::ReadByte(iterator& it, iterator end, unsigned char& value) const {
    SkipDLE(it, end);
    if (it == end) {
        return false;
    }
    value = *it++;
    return true;
}

void Vennix3Track::AddChannel(std::string& frame, unsigned short channel, unsigned char value) const {
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%d-%d/", channel, value);
    frame.append(text, static_cast<size_t>(length));
}
