#pragma once

#include "engine/network/ArtNetManager.h"

#include <SDL_net.h>
#include <arpa/inet.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Art-Net 4 packets written out field by field from the published layout,
// for feeding the node and for comparison with what it sent.
using TArtBytes = std::vector<unsigned char>;

inline void ArtPut(TArtBytes& p, unsigned value) {
    p.push_back(static_cast<unsigned char>(value));
}

// "Art-Net\0", OpCode low byte first, ProtVer high byte first.
inline TArtBytes ArtHeader(uint16_t opcode, uint16_t version = 14) {
    TArtBytes p = {'A', 'r', 't', '-', 'N', 'e', 't', 0};
    ArtPut(p, opcode & 0xFF);
    ArtPut(p, opcode >> 8);
    ArtPut(p, version >> 8);
    ArtPut(p, version & 0xFF);
    return p;
}

inline TArtBytes ArtPollGolden() {
    TArtBytes p = ArtHeader(0x2000);
    ArtPut(p, 0); // Flags
    ArtPut(p, 0); // DiagPriority
    return p;
}

// An ArtDmx: Sequence, Physical 0, SubUni, Net, Length (high byte first),
// then the values as given (their count need not match Length).
inline TArtBytes ArtDmxGolden(uint8_t sequence, uint8_t subUni, uint8_t net, uint16_t length, const TArtBytes& values) {
    TArtBytes p = ArtHeader(0x5000);
    ArtPut(p, sequence);
    ArtPut(p, 0);
    ArtPut(p, subUni);
    ArtPut(p, net);
    ArtPut(p, length >> 8);
    ArtPut(p, length & 0xFF);
    p.insert(p.end(), values.begin(), values.end());
    return p;
}

// An ArtTimeCode: Filler1, StreamId, Frames, Seconds, Minutes, Hours, Type.
inline TArtBytes ArtTimeCodeGolden(uint8_t hours, uint8_t minutes, uint8_t seconds, uint8_t frames, uint8_t type) {
    TArtBytes p = ArtHeader(0x9700);
    for (unsigned v :
         {0u, 0u, unsigned{frames}, unsigned{seconds}, unsigned{minutes}, unsigned{hours}, unsigned{type}}) {
        ArtPut(p, v);
    }
    return p;
}

// The ArtPollReply this node sends: all zero but ID, OpCode, address,
// port, OEM and the two names.
inline TArtBytes ArtPollReplyGolden(uint32_t address, uint16_t port, const std::string& name) {
    TArtBytes p(239, 0);
    const TArtBytes head = ArtHeader(0x2100);
    std::memcpy(p.data(), head.data(), 10);
    for (unsigned i = 0; i < 4; ++i) {
        p[10 + i] = static_cast<unsigned char>(address >> (24 - 8 * i));
    }
    p[14] = static_cast<unsigned char>(port & 0xFF);
    p[15] = static_cast<unsigned char>(port >> 8);
    p[20] = 0x00; // OemHi
    p[21] = 0xFF; // Oem
    std::memcpy(p.data() + 26, name.data(), std::min<size_t>(name.size(), 17));
    std::memcpy(p.data() + 44, name.data(), std::min<size_t>(name.size(), 63));
    return p;
}

// Hands the bytes to the node as one received datagram, in a packet of
// exactly their size, so that a read past them is caught by the sanitizer.
inline void ArtFeed(CArtNetManager& node, const TArtBytes& bytes, const char* sender = "10.0.0.7",
                    uint16_t port = 6454) {
    UDPpacket* packet = SDLNet_AllocPacket(static_cast<int>(bytes.empty() ? 1 : bytes.size()));
    if (!bytes.empty()) {
        std::memcpy(packet->data, bytes.data(), bytes.size());
    }
    packet->len = static_cast<int>(bytes.size());
    inet_pton(AF_INET, sender, &packet->address.host);
    packet->address.port = htons(port);
    node.HandleIncomming(packet);
    SDLNet_FreePacket(packet);
}
