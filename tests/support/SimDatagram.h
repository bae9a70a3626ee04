#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The device simulator's own view of one device datagram, written from the
// protocol's layout and not from the program's record, so that a fault of
// the program's codec cannot cancel itself out in a test.
//
// Layout: type, index1, index2, index3 (16 bits each, big-endian), one length
// byte, then the payload. Plain form: the length byte counts the bytes.
// Sector form (the sector commands): it counts 512-byte blocks. Extended form
// (the extended-capable commands with index3 190 and length byte 239): index2
// counts the bytes. Datagrams of 5 to 8 bytes are short texts: a five-letter
// command name and up to three bytes after it.
enum TSimForm : uint32_t { sfPlain = 0, sfSector = 1, sfExtended = 2 };

struct CSimDatagram {
    static constexpr std::size_t c_header_size = 9;
    static constexpr std::size_t c_block_size = 512;
    static constexpr uint16_t c_extended_index3 = 190;
    static constexpr uint8_t c_extended_length = 239;
    static constexpr std::size_t c_text_name_size = 5;
    // Command numbers the simulator needs to know by name.
    static constexpr uint16_t c_dmx_output_set_universe = 182;

    uint16_t type = 0;
    uint16_t index1 = 0;
    uint16_t index2 = 0;
    uint16_t index3 = 0;
    uint8_t length = 0;
    TSimForm form = sfPlain;
    std::vector<uint8_t> payload;
    // A short text datagram: the name's five letters as sent.
    bool text = false;
    std::string name;
    // The payload size the header declares, and whether the datagram held
    // fewer or more bytes than that.
    std::size_t declared = 0;
    bool truncated = false;
    bool excess = false;

    static bool IsSectorCommand(uint16_t type);
    static bool IsExtendedRequest(uint16_t type);
    static bool IsExtendedReply(uint16_t type);

    // A datagram as a device receives it from the program; false below 5 bytes.
    static bool ParseRequest(const uint8_t* bytes, std::size_t size, CSimDatagram& out);
    // A datagram as the program receives it from a device (for checks of what
    // the simulator or the program sends back).
    static bool ParseReply(const uint8_t* bytes, std::size_t size, CSimDatagram& out);

    // The header fields and the payload as they stand; the builders below set
    // the header fields of each form.
    std::vector<uint8_t> Build() const;
    static CSimDatagram Plain(uint16_t type, uint16_t index1, uint16_t index2, uint16_t index3,
                              const std::vector<uint8_t>& payload);
    static CSimDatagram Sector(uint16_t type, uint16_t index1, const std::vector<uint8_t>& payload);
    static CSimDatagram Extended(uint16_t type, uint16_t index1, const std::vector<uint8_t>& payload);
    // The bytes of a short text datagram: the name, then up to three bytes.
    static std::vector<uint8_t> Text(const std::string& name, const std::vector<uint8_t>& extra = {});
};

// Payload values in the protocol's payload kinds.
struct CSimPayload {
    TSimForm form = sfPlain;
    std::vector<uint8_t> bytes;

    // 4 bytes little-endian.
    static CSimPayload Unsigned(uint32_t value);
    static CSimPayload Float(float value);
    // Major byte, minor byte.
    static CSimPayload Version(uint8_t major, uint8_t minor);
    // The four octets in dotted order, then the port little-endian.
    static CSimPayload Ip(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t port = 0);
    static CSimPayload Mac(const uint8_t (&mac)[6]);
    // One 16-bit big-endian value per input, input 0 first.
    static CSimPayload Gpi(const std::vector<uint16_t>& values);
    // The text and a closing NUL.
    static CSimPayload Text(const std::string& text);
    static CSimPayload Bytes(const std::vector<uint8_t>& bytes, TSimForm form = sfPlain);
};

// What a device tells about itself in its reply to 205 OrvelDiscover.
struct CSimIdentity {
    // The payload size of a current device; older devices send less.
    static constexpr std::size_t c_size = 100;

    std::string label;
    // Numbers with the first octet most significant.
    uint32_t subnet = 0;
    uint32_t router = 0;
    uint32_t oem = 0;
    uint32_t serial = 0;
    uint8_t mac[6] = {};
    uint8_t firmware[2] = {}; // major, minor
    uint8_t pcb[2] = {};
    uint8_t protocol[2] = {};
    uint16_t show_control = 0;
    std::vector<uint16_t> gpi;

    // Label (20 bytes, NUL-terminated), subnet at 20, router at 24, OEM at 32,
    // serial at 36, MAC at 40, versions at 46, 48 and 50 minor byte first,
    // show-control count at 52, then the GPI values big-endian from 54;
    // numbers little-endian; c_size bytes in all.
    std::vector<uint8_t> Build() const;
};
