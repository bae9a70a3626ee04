#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// What a link packet's payload was composed from.
enum TDnLinkData : uint16_t {
    dnlText = 1,
    dnlBytes = 2,
};

// Frames payloads for the device-side link and reassembles framed packets from
// its TCP byte stream. A packet is a 16-byte header (preamble "dn_link" with
// its zero byte, version, type, payload length; little-endian) followed by the
// payload, without checksum or trailer. The receiving side is the reader of
// outside bytes: it never trusts a length beyond what has arrived.
class CDnLink {
public:
    static constexpr char c_preamble[8] = {'d', 'n', '_', 'l', 'i', 'n', 'k', '\0'};
    static constexpr unsigned c_header_size = 16;
    static constexpr uint16_t c_version = 1;

    // The 16 header bytes for a payload of that type and length.
    static std::vector<char> ComposeHeader(TDnLinkData type, unsigned int length);
    // Header of type text, then the text's bytes.
    static std::vector<char> Compose(const std::string& text);
    // Header of type bytes, then the bytes.
    static std::vector<char> Compose(const std::vector<unsigned char>& bytes);
    static std::vector<char> Compose(const std::vector<char>& bytes);

    // Appends a chunk of the stream and looks for a header. The queue's size
    // once a header has been found, otherwise 0.
    unsigned Push(const std::vector<unsigned char>& bytes);

    bool GetValidPacket() const { return m_complete; }
    // Length and type of the complete packet; 0 while none is complete.
    unsigned GetPacketSize() const { return m_complete ? m_length : 0; }
    uint16_t GetPacketType() const { return m_complete ? m_type : 0; }
    // While a packet is complete, its payload is the first GetPacketSize()
    // bytes.
    const std::deque<unsigned char>& GetPacket() const { return m_queue; }

    // Drops the complete packet's payload (an incomplete one stays, so the
    // search for the next preamble starts inside it), then looks for the
    // next header.
    void MoveToNextPacket();
    // Marks the packet complete once its whole payload has arrived; never
    // clears the mark.
    void CheckSize();
    void Clear();

    // Drops everything before the first 'd', or the whole queue without one.
    void FindStart();
    // Consumes bytes up to and including the next valid header.
    void ParseHeader();

private:
    uint16_t m_type = 0;
    uint32_t m_length = 0;
    std::deque<unsigned char> m_queue;
    bool m_header_found = false;
    bool m_complete = false;
};
