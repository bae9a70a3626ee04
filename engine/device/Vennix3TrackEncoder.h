#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

// The recording encoder of a Vennix3: each frame of 2048 channel levels
// becomes change records against the channel values the device holds at
// that point of the track: blocks of changed channels, back-references
// (copies) into the current values, end-of-frame marks, and an image record
// at the start and then whenever more than c_image_distance bytes followed
// the previous one, the images linked both ways for seeking. Engine thread
// only; nothing allocates per frame except the track's amortised growth.
//
// Channel values and value lists: for every byte value a list of the
// channels holding it. While channel i is encoded each list holds first
// the channels from i upward (previous frame's values), then those below i
// (this frame's), each in rising order, so every move is head to tail.
class CVennix3TrackEncoder {
public:
    static constexpr unsigned c_channels = 2048;
    static constexpr unsigned c_staging_size = 16388;
    // Bytes after an image before the next frame starts with a new one.
    static constexpr uint32_t c_image_distance = 198656;
    static constexpr uint16_t c_none = 0xFFFF;
    static constexpr unsigned c_image_size = 15;
    static constexpr unsigned char c_end_of_frame = 0x50;
    static constexpr unsigned char c_end_of_track = 0x51;
    static constexpr unsigned char c_end_of_frames = 0x60;
    static constexpr unsigned char c_version = 0x65;
    // A copy shorter than this is written as changed channels.
    static constexpr unsigned c_min_copy = 3;
    // A candidate copy ends the search after this many unchanged channels in a row.
    static constexpr unsigned c_max_unchanged_run = 6;

    CVennix3TrackEncoder();

    // Everything back to the start of a recording: no track, no frames, no
    // pending block, empty value lists.
    void Reset();

    // Encodes one frame: `output` holds 2048 levels, masked channels read 0.
    // Starts the track (image, version) on the first frame and a new image
    // when the last one lies too far back. Leaves one pending mark.
    void WriteFrame(const unsigned char* output, const std::bitset<c_channels>& mask);
    // Writes the pending marks (0x50, 0x50 0x50, or 0x60 with a count) and
    // moves the staged bytes into the track.
    void WriteEndOfFrame();
    // An image record for frame `number`: every channel takes `fill`, and the
    // previous image is rewritten to point at this one.
    void WriteImage(unsigned number, unsigned char fill);
    void WriteEncodingVersion(unsigned char major, unsigned char minor);
    // One record for `count` channels of `frame` from `start` on: a single
    // channel, a block with 8-bit count or one with 16-bit count.
    void WriteBlock(unsigned short start, unsigned short count, const unsigned char* frame);
    // Adds a changed channel to the pending block, writing the block first
    // when more than two unchanged channels lie between.
    void WriteChannel(unsigned channel, const unsigned char* frame);
    void WriteChannelsNow(const unsigned char* frame);
    // The longest back-reference for channel `channel`, whose frame value
    // differs from its current value; length 0 when there is none.
    void GetCopy(unsigned short channel, const unsigned char* frame, unsigned& source, unsigned& length) const;
    void WriteCopy(unsigned short length, unsigned short source, unsigned short destination,
                   const unsigned char* frame);
    // The head of `from`'s list goes to the tail of `to`'s and takes `to`.
    void UpdatePositionTable(unsigned char from, unsigned char to);
    // The staged bytes into the track at `written`; their count.
    unsigned Flush();
    // 0x51 and a flush, when anything was encoded.
    void WriteEndOfTrack();

    // Hands the track over and empties it; the position counters stay.
    std::vector<unsigned char> TakeTrack();
    const std::vector<unsigned char>& GetTrack() const { return m_track; }
    bool HasEncoded() const { return m_staged + m_written != 0; }
    unsigned GetStagedLength() const { return m_staged; }
    uint32_t GetWritten() const { return m_written; }
    uint32_t GetLastImage() const { return m_last_image; }
    uint32_t GetFrameNumber() const { return m_frame_number; }
    uint32_t GetPendingMarks() const { return m_pending_marks; }
    void AddPendingMarks(uint32_t marks) { m_pending_marks += marks; }
    unsigned char GetChannelValue(unsigned channel) const { return m_values[channel % c_channels]; }

private:
    void Append(unsigned char byte);
    void AppendNumber(uint32_t value, unsigned bytes);
    // Moves channels [first, first + count) to their frame values.
    void MoveChannels(unsigned first, unsigned count, const unsigned char* frame);
    // The copy length from candidate `c`; `stop` set when the search ends here.
    unsigned MeasureCopy(unsigned i, unsigned c, const unsigned char* frame, bool& stop) const;

    std::array<unsigned char, c_staging_size> m_staging{};
    unsigned m_staged = 0;
    std::vector<unsigned char> m_track;
    uint32_t m_written = 0;
    uint32_t m_last_image = 0;
    uint32_t m_frame_number = 0;
    uint32_t m_pending_marks = 0;
    uint16_t m_block_start = c_none;
    uint16_t m_block_count = 0;
    std::array<unsigned char, c_channels> m_frame{};
    std::array<unsigned char, c_channels> m_values{};
    std::array<uint16_t, 256> m_head{};
    std::array<uint16_t, 256> m_tail{};
    std::array<uint16_t, c_channels> m_next{};
};
