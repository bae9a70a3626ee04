/*
 * Feeds byte streams to CDnLink in chosen chunks and checks which packets come out and what stays
 * queued. A packet is a 16-byte header (an 8-byte preamble, then version, type and length, low
 * byte first) followed by its payload. The helpers build good and damaged streams, and Receive()
 * plays the receiver: push a chunk, take packets while one is valid, move on. The table of worst
 * streams runs through that same loop.
 */
#include "engine/device/DnLink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dn_link_test {

using Bytes = std::vector<unsigned char>;

// Compose() returns char while Push() takes unsigned char, so composed packets pass through here.
Bytes ToBytes(const std::vector<char>& chars) {
    return Bytes(chars.begin(), chars.end());
}

Bytes Packet(const std::string& text) {
    return ToBytes(CDnLink::Compose(text));
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A header as a peer might write it, with any version.
Bytes RawHeader(uint16_t version, uint16_t type, uint32_t length) {
    // The sizeof includes the preamble's zero byte, so 8 bytes are copied.
    Bytes header(CDnLink::c_preamble, CDnLink::c_preamble + sizeof CDnLink::c_preamble);
    for (uint32_t value : {uint32_t{version}, uint32_t{type}}) {
        header.push_back(static_cast<unsigned char>(value & 0xFF));
        header.push_back(static_cast<unsigned char>(value >> 8));
    }
    // Lowest byte first: a length of 3 is written as 3, 0, 0, 0.
    for (int i = 0; i < 4; ++i) {
        header.push_back(static_cast<unsigned char>(length >> (8 * i)));
    }
    return header;
}

// One packet taken by a receiver: after which push, its type and payload.
struct STaken {
    // Index of the push, from 0, so a packet delivered too early or too late fails the comparison
    // as well.
    size_t push;
    uint16_t type;
    std::string payload;
    bool operator==(const STaken& other) const {
        return push == other.push && type == other.type && payload == other.payload;
    }
};

// Used by gtest in failure messages; it prints the payload's size, not its content, because
// payloads here reach 10,000 bytes.
std::ostream& operator<<(std::ostream& out, const STaken& taken) {
    return out << "{push " << taken.push << ", type " << taken.type << ", " << taken.payload.size() << " bytes}";
}

// Pushes each chunk and takes every valid packet as a receiver does.
std::vector<STaken> Receive(CDnLink& link, const std::vector<Bytes>& pushes) {
    std::vector<STaken> taken;
    for (size_t i = 0; i < pushes.size(); ++i) {
        link.Push(pushes[i]);
        // One push can complete several packets, so they are taken until none is left.
        // MoveToNextPacket() has to end each round, or the same packet would stay valid for ever.
        while (link.GetValidPacket()) {
            const auto& queue = link.GetPacket();
            EXPECT_LE(link.GetPacketSize(), queue.size());
            // The header is already off the queue, so the payload starts at its front. Bytes after
            // GetPacketSize() may belong to the next packet, and the text is copied before moving
            // on.
            taken.push_back(
                {i, link.GetPacketType(), std::string(queue.begin(), queue.begin() + link.GetPacketSize())});
            link.MoveToNextPacket();
        }
    }
    return taken;
}

TEST(DnLink, ComposesLittleEndianHeadersOfBothTypes) {
    const std::vector<char> empty = CDnLink::Compose(std::string());
    // The explicit size is needed because the literal contains zero bytes, at which it would
    // otherwise end. Text has type 1, bytes have type 2.
    EXPECT_EQ(std::string(empty.begin(), empty.end()), std::string("dn_link\0\x01\0\x01\0\0\0\0\0", 16));

    const std::vector<char> bytes = CDnLink::Compose(Bytes{0xAA, 0xBB, 0xCC});
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string("dn_link\0\x01\0\x02\0\x03\0\0\0\xAA\xBB\xCC", 19));
    EXPECT_EQ(CDnLink::Compose(std::vector<char>{'x', 'y'}), CDnLink::Compose(Bytes{'x', 'y'}));

    const std::vector<char> header = CDnLink::ComposeHeader(dnlText, 0x01020304u);
    // The length field starts at offset 12, after 8 bytes of preamble and 2 each of version and
    // type.
    EXPECT_EQ(std::string(header.begin() + 12, header.end()), std::string("\x04\x03\x02\x01", 4));
}

TEST(DnLink, AnswersNothingUntilAPacketIsComplete) {
    CDnLink link;
    const Bytes packet = Packet("hello");
    // Ends inside the header, so no payload is counted yet.
    EXPECT_EQ(link.Push(Bytes(packet.begin(), packet.begin() + 10)), 0u);
    // 18 bytes are now in: 16 of header and 2 of payload, and the payload bytes queued are what
    // Push() returns.
    EXPECT_EQ(link.Push(Bytes(packet.begin() + 10, packet.begin() + 18)), 2u);
    EXPECT_FALSE(link.GetValidPacket());
    // Size and type stay 0 although the header has been read, until the payload is complete.
    EXPECT_EQ(link.GetPacketSize(), 0u);
    EXPECT_EQ(link.GetPacketType(), 0u);
    EXPECT_EQ(link.Push(Bytes(packet.begin() + 18, packet.end())), 5u);
    EXPECT_TRUE(link.GetValidPacket());
    EXPECT_EQ(link.GetPacketSize(), 5u);
    EXPECT_EQ(link.GetPacketType(), dnlText);
}

TEST(DnLink, DropsBytesBeforeThePreambleAndChunksWithoutIt) {
    CDnLink link;
    EXPECT_EQ(link.Push(Bytes(40, 'x')), 0u);
    EXPECT_TRUE(link.GetPacket().empty());
    EXPECT_EQ(Receive(link, {Concat({Bytes{'a', 'b', 'c'}, Packet("one")})}),
              (std::vector<STaken>{{0, dnlText, "one"}}));
    EXPECT_TRUE(link.GetPacket().empty());
}

TEST(DnLink, MovingPastAnIncompletePacketResynchronises) {
    CDnLink link;
    // The announced payload never arrives; the next packet starts inside it.
    link.Push(Concat({RawHeader(1, 2, 100), Bytes{'z', 'z'}}));
    EXPECT_FALSE(link.GetValidPacket());
    link.MoveToNextPacket();
    EXPECT_FALSE(link.GetValidPacket());
    // The header is gone, but the two payload bytes stay queued; the next push drops them because
    // they stand before a preamble.
    EXPECT_EQ(link.GetPacket().size(), 2u);
    EXPECT_EQ(Receive(link, {Packet("next")}), (std::vector<STaken>{{0, dnlText, "next"}}));

    link.Push(Packet("left"));
    ASSERT_TRUE(link.GetValidPacket());
    link.Clear();
    EXPECT_FALSE(link.GetValidPacket());
    EXPECT_TRUE(link.GetPacket().empty());
}

// The streams a peer or the network can make worst, each read as a receiver
// reads: every packet taken after the push that completed it.
struct SWorstStream {
    const char* name;
    // A function, so the chunks, a megabyte in one case, are built when the test asks for them.
    std::function<std::vector<Bytes>()> pushes;
    std::vector<STaken> taken;
    // Bytes left in the queue afterwards.
    size_t left;
};

const Bytes kBigPayload(10000, 'p');

const SWorstStream kWorstStreams[] = {
    {"header ending exactly at a push",
     [] {
         return std::vector<Bytes>{RawHeader(1, 1, 3), Bytes{'a', 'b', 'c'}};
     },
     {{1, dnlText, "abc"}},
     0},
    {"'d' and 15 bytes that are no header",
     [] {
         // The 'd' is the preamble's first letter, and with the 15 bytes it makes up a header's
         // length, so the link must reject it and search on.
         return std::vector<Bytes>{Concat({Bytes{'d'}, Bytes(15, 'q'), Packet("ok")})};
     },
     {{0, dnlText, "ok"}},
     0},
    {"preamble without its zero byte",
     [] {
         Bytes bad = RawHeader(1, 1, 0);
         // Index 7 is the zero that ends the preamble.
         bad[7] = '!';
         return std::vector<Bytes>{Concat({bad, Packet("ok")})};
     },
     {{0, dnlText, "ok"}},
     0},
    {"version 0",
     [] {
         return std::vector<Bytes>{Concat({RawHeader(0, 1, 0), Packet("ok")})};
     },
     {{0, dnlText, "ok"}},
     0},
    {"version 2",
     [] {
         return std::vector<Bytes>{Concat({RawHeader(2, 1, 0), Packet("ok")})};
     },
     {{0, dnlText, "ok"}},
     0},
    {"two packets in one push",
     [] {
         return std::vector<Bytes>{Concat({Packet("one"), Packet("two")})};
     },
     {{0, dnlText, "one"}, {0, dnlText, "two"}},
     0},
    {"length 0", [] { return std::vector<Bytes>{RawHeader(1, 2, 0)}; }, {{0, dnlBytes, ""}}, 0},
    {"length 0xFFFFFFFF followed by 1 MB",
     [] {
         // Added to the 16 header bytes in 32 bits this length would wrap to 15 and look complete.
         // No packet may come out, and the whole megabyte stays queued.
         return std::vector<Bytes>{RawHeader(1, 2, 0xFFFFFFFFu), Bytes(1 << 20, 'm')};
     },
     {},
     1u << 20},
    {"10,000-byte packet pushed one byte at a time",
     [] {
         std::vector<Bytes> pushes;
         for (unsigned char byte : ToBytes(CDnLink::Compose(kBigPayload))) {
             pushes.push_back(Bytes{byte});
         }
         // There are 10,016 pushes, and the packet must appear at the last, index 10015.
         return pushes;
     },
     {{16 + 10000 - 1, dnlBytes, std::string(10000, 'p')}},
     0},
};

TEST(DnLink, WorstStreamsYieldOnlyTheirValidPackets) {
    for (const SWorstStream& stream : kWorstStreams) {
        SCOPED_TRACE(stream.name);
        CDnLink link;
        EXPECT_EQ(Receive(link, stream.pushes()), stream.taken);
        EXPECT_EQ(link.GetPacket().size(), stream.left);
        EXPECT_FALSE(link.GetValidPacket());
    }
}

} // namespace dn_link_test
