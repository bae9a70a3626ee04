// Feeds arbitrary bytes to the link framing as a TCP stream arrives: the
// first byte chooses where the rest is cut into pushes (0: one push; n: pieces
// of 1 to n bytes from a generator seeded by n), and every valid packet is
// taken as a receiver takes it.

#include "engine/device/DnLink.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// A packet takes at least its header from the stream, so a stream can never
// yield more packets than this; more means the reader loops on old bytes.
std::size_t DnLinkFuzzMaxPackets(std::size_t size) {
    return size / CDnLink::c_header_size;
}

void DnLinkFuzzTakeAll(CDnLink& link, std::size_t& taken) {
    while (link.GetValidPacket()) {
        if (link.GetPacketSize() > link.GetPacket().size()) {
            std::abort();
        }
        ++taken;
        link.MoveToNextPacket();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const unsigned cut = data[0];
    const uint8_t* stream = data + 1;
    const std::size_t length = size - 1;
    uint32_t state = 0x9E3779B9u ^ cut;
    CDnLink link;
    std::size_t taken = 0;
    for (std::size_t at = 0; at < length;) {
        std::size_t piece = length - at;
        if (cut != 0) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            piece = std::min<std::size_t>(piece, 1 + state % cut);
        }
        const unsigned answer = link.Push(std::vector<unsigned char>(stream + at, stream + at + piece));
        if (answer != 0 && answer != link.GetPacket().size()) {
            std::abort();
        }
        at += piece;
        DnLinkFuzzTakeAll(link, taken);
        if (taken > DnLinkFuzzMaxPackets(at)) {
            std::abort();
        }
    }
    if (link.GetPacketSize() != 0 || link.GetPacketType() != 0) {
        std::abort();
    }
    return 0;
}
