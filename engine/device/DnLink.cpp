#include "engine/device/DnLink.h"

#include <algorithm>

namespace {

// Field offsets within the header.
constexpr unsigned kDnLinkVersionAt = 8;
constexpr unsigned kDnLinkTypeAt = 10;
constexpr unsigned kDnLinkLengthAt = 12;

void DnLinkPutLittle(std::vector<char>& out, uint32_t value, unsigned bytes) {
    for (unsigned i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

uint32_t DnLinkGetLittle(const std::deque<unsigned char>& queue, unsigned at, unsigned bytes) {
    uint32_t value = 0;
    for (unsigned i = 0; i < bytes; ++i) {
        value |= static_cast<uint32_t>(queue[at + i]) << (8 * i);
    }
    return value;
}

template <class TBytes> std::vector<char> DnLinkFrame(TDnLinkData type, const TBytes& payload) {
    std::vector<char> packet = CDnLink::ComposeHeader(type, static_cast<unsigned int>(payload.size()));
    packet.reserve(packet.size() + payload.size());
    for (const auto byte : payload) {
        packet.push_back(static_cast<char>(byte));
    }
    return packet;
}

} // namespace

std::vector<char> CDnLink::ComposeHeader(TDnLinkData type, unsigned int length) {
    std::vector<char> header(c_preamble, c_preamble + sizeof c_preamble);
    header.reserve(c_header_size);
    DnLinkPutLittle(header, c_version, sizeof(uint16_t));
    DnLinkPutLittle(header, type, sizeof(uint16_t));
    DnLinkPutLittle(header, length, sizeof(uint32_t));
    return header;
}

std::vector<char> CDnLink::Compose(const std::string& text) {
    return DnLinkFrame(dnlText, text);
}

std::vector<char> CDnLink::Compose(const std::vector<unsigned char>& bytes) {
    return DnLinkFrame(dnlBytes, bytes);
}

std::vector<char> CDnLink::Compose(const std::vector<char>& bytes) {
    return DnLinkFrame(dnlBytes, bytes);
}

unsigned CDnLink::Push(const std::vector<unsigned char>& bytes) {
    m_queue.insert(m_queue.end(), bytes.begin(), bytes.end());
    ParseHeader();
    CheckSize();
    return m_header_found ? static_cast<unsigned>(m_queue.size()) : 0;
}

void CDnLink::MoveToNextPacket() {
    if (m_complete) {
        m_queue.erase(m_queue.begin(), m_queue.begin() + m_length);
    }
    m_header_found = false;
    m_complete = false;
    ParseHeader();
    CheckSize();
}

void CDnLink::CheckSize() {
    if (m_header_found && m_queue.size() >= m_length) {
        m_complete = true;
    }
}

void CDnLink::Clear() {
    m_queue.clear();
    m_header_found = false;
    m_complete = false;
}

void CDnLink::FindStart() {
    const auto start = std::find(m_queue.begin(), m_queue.end(), static_cast<unsigned char>(c_preamble[0]));
    m_queue.erase(m_queue.begin(), start);
}

void CDnLink::ParseHeader() {
    if (m_header_found) {
        return;
    }
    while (m_queue.size() >= c_header_size) {
        FindStart();
        if (m_queue.size() < c_header_size) {
            return;
        }
        const bool preamble = std::equal(c_preamble, c_preamble + sizeof c_preamble, m_queue.begin(),
                                         [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
        if (preamble && DnLinkGetLittle(m_queue, kDnLinkVersionAt, sizeof(uint16_t)) == c_version) {
            m_type = static_cast<uint16_t>(DnLinkGetLittle(m_queue, kDnLinkTypeAt, sizeof(uint16_t)));
            m_length = DnLinkGetLittle(m_queue, kDnLinkLengthAt, sizeof(uint32_t));
            m_queue.erase(m_queue.begin(), m_queue.begin() + c_header_size);
            m_header_found = true;
            return;
        }
        m_queue.pop_front();
    }
}
