// Feeds arbitrary datagrams of up to 2048 bytes to the device datagram codec
// as the link receives them: decoded, logged, encoded and decoded again,
// which must give the same command and indexes.

#include "engine/device/CoreCommand.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t c_fuzz_device_max_datagram = 2048;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > c_fuzz_device_max_datagram) {
        return 0;
    }
    CCoreCommand record;
    if (!record.FromDatagram(data, size)) {
        return 0;
    }
    const std::string line = record.GetLogString();
    if (line.empty()) {
        std::abort();
    }
    unsigned char datagram[CCoreCommand::c_max_datagram_size];
    const unsigned length = record.ToDatagram(datagram);
    if (length > sizeof datagram) {
        std::abort();
    }
    CCoreCommand again;
    if (!again.FromDatagram(datagram, length) || again.type != record.type || again.index1 != record.index1 ||
        again.index2 != record.index2 || again.index3 != record.index3) {
        std::abort();
    }
    return 0;
}
