/*
 * Turns datagrams into fields and back, and builds the payloads that go inside them. Parsing first
 * tells short text datagrams from those with a binary header, then picks the sector, extended or
 * plain form, which decides where the payload size is read from. The factories set the header
 * fields to match the form they build, and Build writes them out unchanged. Header words are
 * big-endian, while most payload numbers are little-endian.
 */
#include "SimDatagram.h"

#include <algorithm>
#include <cstring>

namespace {

// Command numbers by form, as the protocol lists them.
constexpr uint16_t c_sim_sector_commands[] = {177, 178, 181, 182, 220, 288, 289};
constexpr uint16_t c_sim_extended_requests[] = {24, 174, 209, 210, 233, 366, 368, 411, 412};
// The two lists differ on purpose in the parse: 174 and 233 are extended only as requests, 232
// only as a reply.
constexpr uint16_t c_sim_extended_replies[] = {24, 209, 210, 232, 366, 368, 411, 412};

template <std::size_t N> bool SimListed(const uint16_t (&list)[N], uint16_t type) {
    return std::find(std::begin(list), std::end(list), type) != std::end(list);
}

// The caller must make sure that two bytes are there; 0x01 0x2C gives 300.
uint16_t SimBigEndian(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

void SimPutBigEndian(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

bool SimParse(const uint8_t* bytes, std::size_t size, CSimDatagram& out, bool request) {
    // Cleared first, so a reused object keeps nothing from an earlier datagram, even when the
    // parse fails.
    out = CSimDatagram();
    if (size < CSimDatagram::c_text_name_size) {
        return false;
    }
    // Too short for a binary header, so the bytes are a fixed-size name followed by whatever is
    // left.
    if (size < CSimDatagram::c_header_size) {
        out.text = true;
        out.name.assign(reinterpret_cast<const char*>(bytes), CSimDatagram::c_text_name_size);
        out.payload.assign(bytes + CSimDatagram::c_text_name_size, bytes + size);
        out.length = static_cast<uint8_t>(out.payload.size());
        out.declared = out.payload.size();
        return true;
    }
    out.type = SimBigEndian(bytes);
    out.index1 = SimBigEndian(bytes + 2);
    out.index2 = SimBigEndian(bytes + 4);
    out.index3 = SimBigEndian(bytes + 6);
    out.length = bytes[8];
    const bool marker = out.index3 == CSimDatagram::c_extended_index3 && out.length == CSimDatagram::c_extended_length;
    // The marker alone is not enough: the type must also be listed for this direction. A reply of
    // type 233 carrying the marker is read as plain, with the length byte as its size.
    const bool extended =
        marker && (request ? CSimDatagram::IsExtendedRequest(out.type) : CSimDatagram::IsExtendedReply(out.type));
    if (CSimDatagram::IsSectorCommand(out.type)) {
        out.form = sfSector;
        // Here the length byte counts blocks, not bytes.
        out.declared = std::size_t{out.length} * CSimDatagram::c_block_size;
    } else if (extended) {
        out.form = sfExtended;
        out.declared = out.index2;
    } else {
        out.declared = out.length;
    }
    const std::size_t available = size - CSimDatagram::c_header_size;
    // A size mismatch is flagged but does not fail the parse. With 4 bytes declared, 6 available
    // sets excess and keeps 4, while 2 available sets truncated and keeps 2.
    out.truncated = available < out.declared;
    out.excess = available > out.declared;
    const std::size_t taken = std::min(available, out.declared);
    out.payload.assign(bytes + CSimDatagram::c_header_size, bytes + CSimDatagram::c_header_size + taken);
    return true;
}

} // namespace

bool CSimDatagram::IsSectorCommand(uint16_t type) {
    return SimListed(c_sim_sector_commands, type);
}

bool CSimDatagram::IsExtendedRequest(uint16_t type) {
    return SimListed(c_sim_extended_requests, type);
}

bool CSimDatagram::IsExtendedReply(uint16_t type) {
    return SimListed(c_sim_extended_replies, type);
}

bool CSimDatagram::ParseRequest(const uint8_t* bytes, std::size_t size, CSimDatagram& out) {
    return SimParse(bytes, size, out, true);
}

bool CSimDatagram::ParseReply(const uint8_t* bytes, std::size_t size, CSimDatagram& out) {
    return SimParse(bytes, size, out, false);
}

std::vector<uint8_t> CSimDatagram::Build() const {
    if (text) {
        return Text(name, payload);
    }
    std::vector<uint8_t> out;
    out.reserve(c_header_size + payload.size());
    SimPutBigEndian(out, type);
    SimPutBigEndian(out, index1);
    SimPutBigEndian(out, index2);
    SimPutBigEndian(out, index3);
    // Written as stored, not worked out from the payload, so a caller can send a length that
    // disagrees with it.
    out.push_back(length);
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

CSimDatagram CSimDatagram::Plain(uint16_t type, uint16_t index1, uint16_t index2, uint16_t index3,
                                 const std::vector<uint8_t>& payload) {
    CSimDatagram d;
    d.type = type;
    d.index1 = index1;
    d.index2 = index2;
    d.index3 = index3;
    // The length byte stops at 255 while payload and declared keep the full size: 300 bytes give
    // length 255 and declared 300.
    d.length = static_cast<uint8_t>(std::min<std::size_t>(payload.size(), 255));
    d.payload = payload;
    d.declared = payload.size();
    return d;
}

CSimDatagram CSimDatagram::Sector(uint16_t type, uint16_t index1, const std::vector<uint8_t>& payload) {
    CSimDatagram d = Plain(type, index1, 0, 0, payload);
    d.form = sfSector;
    // Rounded up to whole blocks, so one byte more than a block counts as 2. The payload is not
    // padded to match.
    d.length = static_cast<uint8_t>((payload.size() + c_block_size - 1) / c_block_size);
    return d;
}

CSimDatagram CSimDatagram::Extended(uint16_t type, uint16_t index1, const std::vector<uint8_t>& payload) {
    // The real size travels in index2, as the length byte is taken by the marker.
    CSimDatagram d = Plain(type, index1, static_cast<uint16_t>(payload.size()), c_extended_index3, payload);
    d.form = sfExtended;
    d.length = c_extended_length;
    return d;
}

std::vector<uint8_t> CSimDatagram::Text(const std::string& name, const std::vector<uint8_t>& extra) {
    std::vector<uint8_t> out(name.begin(), name.end());
    // Pads a short name with spaces and cuts a long one; at most three extra bytes follow.
    out.resize(c_text_name_size, ' ');
    out.insert(out.end(), extra.begin(),
               extra.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(extra.size(), 3)));
    return out;
}

CSimPayload CSimPayload::Unsigned(uint32_t value) {
    // Low byte first, unlike the header words: 0x01020304 becomes 04 03 02 01.
    return Bytes({static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                  static_cast<uint8_t>(value >> 24)});
}

CSimPayload CSimPayload::Float(float value) {
    uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    // Copies the bit pattern instead of converting the value, so 1.0 is sent as 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    return Unsigned(bits);
}

CSimPayload CSimPayload::Version(uint8_t major, uint8_t minor) {
    return Bytes({major, minor});
}

CSimPayload CSimPayload::Ip(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t port) {
    // The address keeps its written order but the port goes low byte first: 8080, or 0x1F90, ends
    // as 90 1F.
    return Bytes({a, b, c, d, static_cast<uint8_t>(port), static_cast<uint8_t>(port >> 8)});
}

CSimPayload CSimPayload::Mac(const uint8_t (&mac)[6]) {
    return Bytes(std::vector<uint8_t>(std::begin(mac), std::end(mac)));
}

CSimPayload CSimPayload::Gpi(const std::vector<uint16_t>& values) {
    CSimPayload payload;
    for (uint16_t value : values) {
        // These values are big-endian, unlike those from Unsigned.
        SimPutBigEndian(payload.bytes, value);
    }
    return payload;
}

CSimPayload CSimPayload::Text(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // The closing zero is part of the payload, so an empty text still gives one byte.
    bytes.push_back(0);
    return Bytes(bytes);
}

CSimPayload CSimPayload::Bytes(const std::vector<uint8_t>& bytes, TSimForm form) {
    CSimPayload payload;
    payload.form = form;
    payload.bytes = bytes;
    return payload;
}

// Fills a zeroed block at fixed offsets, so bytes not written, such as 28 to 31, stay zero. Writes
// reach up to byte 85, so c_size must be at least 86.
std::vector<uint8_t> CSimIdentity::Build() const {
    std::vector<uint8_t> bytes(c_size, 0);
    const auto put32 = [&](std::size_t at, uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
        }
    };
    // Stops at 19 characters, which leaves byte 19 as the terminating zero.
    for (std::size_t i = 0; i < label.size() && i < 19; ++i) {
        bytes[i] = static_cast<uint8_t>(label[i]);
    }
    put32(20, subnet);
    put32(24, router);
    put32(32, oem);
    put32(36, serial);
    std::copy(std::begin(mac), std::end(mac), bytes.begin() + 40);
    const uint8_t* versions[] = {firmware, pcb, protocol};
    for (std::size_t v = 0; v < 3; ++v) {
        // Each pair is stored in reverse: firmware {1, 2} puts 2 in byte 46 and 1 in byte 47.
        bytes[46 + 2 * v] = versions[v][1];
        bytes[47 + 2 * v] = versions[v][0];
    }
    bytes[52] = static_cast<uint8_t>(show_control);
    bytes[53] = static_cast<uint8_t>(show_control >> 8);
    // Room for 16 values: index 15 ends at byte 85, and further ones are dropped. They are high
    // byte first, unlike show_control just before.
    for (std::size_t i = 0; i < gpi.size() && 54 + 2 * i + 1 < 86; ++i) {
        bytes[54 + 2 * i] = static_cast<uint8_t>(gpi[i] >> 8);
        bytes[55 + 2 * i] = static_cast<uint8_t>(gpi[i]);
    }
    return bytes;
}
