/*
 * Fills one E1.31 data packet for each enabled universe on the engine thread, while the server
 * thread numbers and sends them. OnClock calls BuildFrames, which copies the shared header, adds
 * what differs per universe and publishes the set through m_frames; OnTimer takes that set and
 * sends it. Changes of priority or name only raise m_header_stale, so the header bytes are written
 * by the building thread alone.
 */
#include "engine/network/sAcnManager.h"

#include "app/App.h"
#include "engine/common/EngineRoot.h"
#include "engine/network/NetworkContext.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <algorithm>
#include <cstring>

namespace {

// Offsets of the data packet's fields.
constexpr unsigned kSacnRootFlags = 16;
constexpr unsigned kSacnRootVector = 18;
constexpr unsigned kSacnCid = 22;
constexpr unsigned kSacnFramingFlags = 38;
constexpr unsigned kSacnFramingVector = 40;
constexpr unsigned kSacnSourceName = 44;
constexpr unsigned kSacnSourceNameSize = 64;
constexpr unsigned kSacnPriority = 108;
constexpr unsigned kSacnSequence = 111;
constexpr unsigned kSacnUniverse = 113;
constexpr unsigned kSacnDmpFlags = 115;
constexpr unsigned kSacnDmpVector = 117;
constexpr unsigned kSacnAddressType = 118;
constexpr unsigned kSacnIncrement = 121;
constexpr unsigned kSacnValueCount = 123;
// The byte before this one is the start code, which stays 0 from the header. With 512 channels the
// packet ends at 126 + 512 = 638.
constexpr unsigned kSacnValues = 126;
constexpr unsigned char kSacnFlags = 7;
constexpr unsigned char kSacnSetProperty = 0x02;
constexpr unsigned char kSacnAddressAndDataType = 0xA1;

// High byte first, whatever the byte order of the host: 0x1234 is stored as 0x12, 0x34.
void SacnWrite16(unsigned char* at, uint16_t value) {
    at[0] = static_cast<unsigned char>(value >> 8);
    at[1] = static_cast<unsigned char>(value & 0xFFu);
}

void SacnWrite32(unsigned char* at, uint32_t value) {
    SacnWrite16(at, static_cast<uint16_t>(value >> 16));
    SacnWrite16(at + 2, static_cast<uint16_t>(value & 0xFFFFu));
}

} // namespace

CsAcnManager::CsAcnManager(const SNetworkContext& context)
    : CEnginePart(context.root, TCmdRecepient::sAcnManager), m_context(&context),
      m_source_name(CApp::ApplicationToString()) {
    SetPort(c_default_port);
    SetUpdateRate(c_update_rate);
    // What it receives is dropped anyway; its own packets, which a receiver
    // on this host joined the groups for, need not wake it.
    SetOwnGroupsOnly(true);
    for (auto& cid : m_cids) {
        MakeCid(reinterpret_cast<char*>(cid));
    }
}

CsAcnManager::~CsAcnManager() {
    // No hook may run on a partly destroyed object.
    SetEnabled(false);
}

void CsAcnManager::Receive(const CCmdItem& /*item*/) {}

// Until this has run m_universes is null and BuildFrames adds no frame.
void CsAcnManager::SetManagers() {
    m_universes = m_context->universes;
    SetEnabled(true);
}

void CsAcnManager::OnClock(float /*delta*/) {
    BuildFrames();
}

void CsAcnManager::SetPriority(unsigned char priority) {
    priority = std::min(priority, c_max_priority);
    // The exchange stores the new value before the flag goes up. The other way round, the engine
    // thread could clear the flag, refill the header with the old priority and keep it. The
    // comparison uses the cut value: 250 while 200 is held changes nothing.
    if (priority != m_priority.exchange(priority)) {
        m_header_stale = true;
    }
}

void CsAcnManager::SetSourceName(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(m_name_lock);
        if (name == m_source_name) {
            return;
        }
        m_source_name = name;
    }
    // Raised only once the new name is stored, so a refill that sees the flag also finds the name.
    m_header_stale = true;
}

std::string CsAcnManager::GetSourceName() const {
    std::lock_guard<std::mutex> lock(m_name_lock);
    return m_source_name;
}

// Flags 7 and length 622 (0x26E) give 0x726E.
uint16_t CsAcnManager::GetFlagsAndLength(unsigned char flags, unsigned short length) {
    return static_cast<uint16_t>(((flags & 0x0Fu) << 12) | (length & 0x0FFFu));
}

void CsAcnManager::HandleIncomming(UDPpacket* /*packet*/) {}

void CsAcnManager::FillHeader() {
    unsigned char* data = m_header;
    constexpr unsigned length = c_max_packet_size;
    // A refill needs this too: a shorter name would otherwise keep the tail of the old one, and
    // the fields not written below must be 0.
    std::memset(data, 0, sizeof m_header);
    SacnWrite16(data, 0x0010);
    std::memcpy(data + 4, c_packet_ident, std::strlen(c_packet_ident));
    // Each layer's length runs from its own flags field to the end of the packet: 638 - 16 = 622
    // here, then 600 for the framing and 523 for the DMP layer.
    SacnWrite16(data + kSacnRootFlags, GetFlagsAndLength(kSacnFlags, length - kSacnRootFlags));
    SacnWrite32(data + kSacnRootVector, c_root_vector);
    SacnWrite16(data + kSacnFramingFlags, GetFlagsAndLength(kSacnFlags, length - kSacnFramingFlags));
    SacnWrite32(data + kSacnFramingVector, c_framing_vector);
    const std::string name = GetSourceName();
    // The last byte stays 0: the field is a terminated text.
    std::memcpy(data + kSacnSourceName, name.data(), std::min<size_t>(name.size(), kSacnSourceNameSize - 1));
    data[kSacnPriority] = m_priority.load();
    SacnWrite16(data + kSacnDmpFlags, GetFlagsAndLength(kSacnFlags, length - kSacnDmpFlags));
    data[kSacnDmpVector] = kSacnSetProperty;
    data[kSacnAddressType] = kSacnAddressAndDataType;
    SacnWrite16(data + kSacnIncrement, 1);
    // The start code is counted along with the channels.
    SacnWrite16(data + kSacnValueCount, CUniverseOutput::c_channels + 1);
}

unsigned CsAcnManager::BuildFrames() {
    const TUdpState state = GetState();
    if (m_unchanged.Holds(m_universes, state)) {
        return 0;
    }
    m_frames.Begin();
    // When this fails the code still goes on to publish, with a set of no frames.
    if (m_universes != nullptr && state == udpRunning) {
        // The plain load keeps the usual cycle, with nothing changed, cheap. The flag is cleared
        // before FillHeader reads the values, so a change made during the refill raises it again
        // for a later build.
        if (m_header_stale.load(std::memory_order_relaxed) && m_header_stale.exchange(false)) {
            FillHeader();
        }
        const uint16_t port = SDL_Swap16(m_destination_port.load());
        // The cap keeps p within m_cids here and within m_sequence in OnTimer.
        const unsigned count = std::min(m_universes->GetCount(), c_positions);
        for (unsigned p = 0; p < count; ++p) {
            const CUniverse* universe = m_universes->GetItem(p);
            if (!universe->GetsAcnEnabled()) {
                continue;
            }
            // Universe 258 (0x0102) goes to 239.255.1.2.
            const auto number = static_cast<uint16_t>(universe->GetsAcnUniverse());
            CFrameHandOver::SFrame& frame = m_frames.Add();
            // 239.255.H.L, kept in network order as the packet wants it.
            const unsigned char group[4] = {239, 255, static_cast<unsigned char>(number >> 8),
                                            static_cast<unsigned char>(number & 0xFFu)};
            std::memcpy(&frame.host, group, sizeof group);
            frame.port = port;
            // The place in the universe list, not in the set: with the first universe switched
            // off, the first frame has position 1. OnTimer picks the sequence counter by it.
            frame.position = static_cast<uint16_t>(p);
            frame.length = c_max_packet_size;
            unsigned char* data = frame.data;
            // The header has to go in first, since it covers the identifier and universe fields
            // with zeros.
            std::memcpy(data, m_header, sizeof m_header);
            std::memcpy(data + kSacnCid, m_cids[p], sizeof m_cids[p]);
            SacnWrite16(data + kSacnUniverse, number);
            std::memcpy(data + kSacnValues, universe->GetLevels(), CUniverseOutput::c_channels);
        }
    }
    const unsigned built = static_cast<unsigned>(m_frames.Count());
    if (m_frames.Publish()) {
        RequestTimer();
    }
    m_unchanged.Record(m_universes, state, built);
    return built;
}

void CsAcnManager::OnTimer() {
    // A pass without a new set repeats the last one: the cycle stalled.
    m_frames.Take();
    const std::span<CFrameHandOver::SFrame> frames = m_frames.Sending();
    for (CFrameHandOver::SFrame& frame : frames) {
        // Numbered at sending and not at building, so a repeated set gets new numbers as well. The
        // counter is one byte and goes from 255 back to 0.
        frame.data[kSacnSequence] = m_sequence[frame.position]++;
    }
    SendFrames(frames);
    // With no universe to send the thread sleeps until a cycle builds one.
    SetTimerIdle(frames.empty());
}

void CsAcnManager::OnCloseSocket() {
    m_frames.DropSending();
}
