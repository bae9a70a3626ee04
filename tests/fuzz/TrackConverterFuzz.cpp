// Converts arbitrary bytes as an old device track: the conversion ends, reads
// nothing beyond the track and writes only the text encoding's characters.

#include "engine/device/Vennix3Track.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A vector of exactly the input's bytes, so that reading past it is caught.
    const std::vector<unsigned char> track(data, data + size);
    const std::string text = Vennix3Track().OldTrackTypeToNew(track);
    if (text.find_first_not_of("0123456789-/#") != std::string::npos) {
        std::abort();
    }
    return 0;
}
