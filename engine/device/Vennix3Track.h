#pragma once

#include <string>
#include <vector>

// Converts a track recorded by the older device types (records of channel
// and value bytes with an escape byte) into the text the Vennix3 device keeps:
// "channel-value/" for every entry and "#" after every complete frame. Every
// reader stops at the end of the track, so a record cut short never reads
// beyond it; the frame it was in counts as incomplete.
class Vennix3Track {
public:
    using iterator = std::vector<unsigned char>::const_iterator;

    Vennix3Track() = default;

    // Entries of incomplete frames are dropped; an empty track gives "".
    std::string OldTrackTypeToNew(const std::vector<unsigned char>& track) const;

    // Reads one frame's records into `frame`: true for a complete frame,
    // false for an incomplete one. Stops after an end-of-frame byte (0xDn), on
    // an 0xEn byte, one past a byte of an unknown kind, or at `end`. An 0xFn
    // byte drops the entries gathered so far and completes the frame; the
    // position moves past it, so that a track of such bytes comes to an end.
    bool ReadFrame(iterator& it, iterator end, std::string& frame) const;

    // With `it` just after the record byte, whose low four bits are
    // `channel_high`: read one record of the kinds 1 to 4 and append its
    // entries, leaving `it` after the record. False when the track ends first.
    bool ReadSingle(iterator& it, iterator end, std::string& frame, unsigned char channel_high) const;
    bool ReadSingleClear(iterator& it, iterator end, std::string& frame, unsigned char channel_high) const;
    bool ReadBlock(iterator& it, iterator end, std::string& frame, unsigned char channel_high) const;
    bool ReadBlockClear(iterator& it, iterator end, std::string& frame, unsigned char channel_high) const;
    // With `it` just after an image record byte: skips one byte, then appends
    // an entry on channel 0 for every data byte up to an unescaped 0xD0 or
    // 0xE0, which is passed over. The escape byte makes an entry of its own.
    bool ReadImage(iterator& it, iterator end, std::string& frame) const;

    // Steps over an escape byte 0xC0 when `it` is on one.
    void SkipDLE(iterator& it, iterator end) const;
    void AddChannel(std::string& frame, unsigned short channel, unsigned char value) const;

private:
    // A run of `count` channels from the low byte on, each with a value of
    // its own or with 0.
    bool ReadRun(iterator& it, iterator end, std::string& frame, unsigned char channel_high, bool with_values) const;
    // One data byte of a record, unescaped; false at the end of the track.
    bool ReadByte(iterator& it, iterator end, unsigned char& value) const;
};
