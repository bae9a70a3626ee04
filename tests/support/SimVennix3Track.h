#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One image record of a Vennix3 track as the decoder met it.
struct CSimTrackImage {
    std::size_t position = 0;
    uint32_t forward = 0;    // bytes to the next image, 0 for none
    uint32_t next_frame = 0; // the next image's frame number, or its own
    uint32_t backward = 0;   // bytes from the previous image
    uint32_t frame = 0;      // frames complete before it
    uint8_t fill = 0;
};

// The reference decoder of the Vennix3 track encoding, written from the
// record table alone: channel records, blocks, copies (applied channel by
// channel in rising order), images, frame marks and the end of the track.
// Each complete frame is the 2048 channel values at its end.
class CSimTrackDecoder {
public:
    static constexpr unsigned c_channels = 2048;

    // Decodes up to the end-of-track record (bytes after it, sector filler,
    // are ignored) or to the end. False on an unknown record, a channel
    // range past 2048, a block count outside its record's range, a frame
    // count of a size other than 1 to 4, or a record cut short.
    static bool Decode(const std::vector<uint8_t>& track, std::vector<std::vector<uint8_t>>& frames,
                       std::vector<CSimTrackImage>* images = nullptr, bool* ended = nullptr);
};
