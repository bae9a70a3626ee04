#include "engine/network/ArtNetManager.h"

#include "app/App.h"
#include "base/ByteOrder.h"
#include "base/DateAndTime.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/input/TimecodeManager.h"
#include "engine/network/NetworkContext.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <SDL_endian.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <span>
#include <string>

namespace {

// Offsets every packet shares.
constexpr unsigned kArtOpcode = 8;
constexpr unsigned kArtVersion = 10;
// ArtPollReply.
constexpr unsigned kArtReplyAddress = 10;
constexpr unsigned kArtReplyPort = 14;
constexpr unsigned kArtReplyOem = 20;
constexpr unsigned kArtReplyShortName = 26;
constexpr unsigned kArtReplyShortNameSize = 18;
constexpr unsigned kArtReplyLongName = 44;
constexpr unsigned kArtReplyLongNameSize = 64;
// ArtDmx.
constexpr unsigned kArtDmxSequence = 12;
constexpr unsigned kArtDmxPhysical = 13;
constexpr unsigned kArtDmxSubUni = 14;
constexpr unsigned kArtDmxNet = 15;
constexpr unsigned kArtDmxLength = 16;
constexpr unsigned kArtDmxData = 18;
// ArtTimeCode.
constexpr unsigned kArtTcFrames = 14;
constexpr unsigned kArtTcSeconds = 15;
constexpr unsigned kArtTcMinutes = 16;
constexpr unsigned kArtTcHours = 17;
constexpr unsigned kArtTcType = 18;

uint64_t ArtNetSteadyTicks() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A terminated text in a zeroed field of `size` bytes.
void ArtWriteName(unsigned char* field, unsigned size, const std::string& name) {
    std::memcpy(field, name.data(), std::min<size_t>(name.size(), size - 1));
}

struct SArtPacketLength {
    uint16_t opcode;
    unsigned length;
};

constexpr SArtPacketLength kArtPacketLengths[] = {
    {CArtNetManager::c_opcode_poll, CArtNetManager::c_length_poll},
    {CArtNetManager::c_opcode_pollreply, CArtNetManager::c_length_pollreply},
    {CArtNetManager::c_opcode_command, CArtNetManager::c_length_command},
    {CArtNetManager::c_opcode_output, CArtNetManager::c_length_output},
    {CArtNetManager::c_opcode_timecode, CArtNetManager::c_length_timecode},
};

} // namespace

CArtNetManager::CArtNetManager(const SNetworkContext& context)
    : CEnginePart(context.root, TCmdRecepient::ArtNetManager), m_context(&context), m_ticks(&ArtNetSteadyTicks),
      m_monitor_item(TCmdRecepient::ArtNetManager, TCmdCommand::ccMonitorIn) {
    m_monitor_bytes.EditBytes(CArtNetInput::c_channels);
    SetPort(c_default_port);
    SetUpdateRate(c_update_rate);
    // Another Art-Net program on this host may hold 6454 as well.
    SetReuseAddress(true);
    // Its own broadcasts are not input: the engine would otherwise parse and
    // report every universe it sends.
    SetDropOwnDatagrams(true);
}

CArtNetManager::~CArtNetManager() {
    // No hook may run on a partly destroyed object.
    SetEnabled(false);
}

void CArtNetManager::Receive(const CCmdItem& /*item*/) {}

void CArtNetManager::SetManagers() {
    if (m_context->root != nullptr) {
        m_universes = m_context->universes;
        m_timecode = m_context->timecode;
        m_events = m_context->events;
        TakeForcedBindAddress(m_context->options);
    }
    SetEnabled(true);
}

unsigned CArtNetManager::InitPacket(UDPpacket* packet, unsigned short opcode, unsigned short port) {
    const auto* row = std::find_if(std::begin(kArtPacketLengths), std::end(kArtPacketLengths),
                                   [opcode](const SArtPacketLength& r) { return r.opcode == opcode; });
    if (packet == nullptr || row == std::end(kArtPacketLengths) || packet->maxlen < static_cast<int>(row->length)) {
        return 0;
    }
    unsigned char* data = packet->data;
    packet->len = static_cast<int>(row->length);
    packet->address.port = SDL_Swap16(port);
    std::memset(data, 0, row->length);
    std::memcpy(data, c_artnet_id, c_artnet_id_size);
    ByteWriteLe16(data + kArtOpcode, opcode);
    // The reply carries the node's address where the others carry the version.
    if (opcode != c_opcode_pollreply) {
        ByteWriteBe16(data + kArtVersion, c_protocol_version);
    }
    return row->length;
}

void CArtNetManager::HandleIncomming(UDPpacket* packet) {
    if (packet == nullptr || packet->len < static_cast<int>(c_length_poll)) {
        return;
    }
    const unsigned char* data = packet->data;
    if (std::memcmp(data, c_artnet_id, c_artnet_id_size) != 0 ||
        ByteReadBe16(data + kArtVersion) < c_protocol_version) {
        return;
    }
    switch (ByteReadLe16(data + kArtOpcode)) {
    case c_opcode_poll:
        HandlePollPacket(packet);
        break;
    case c_opcode_output:
        HandleDmxDataPacket(packet);
        break;
    case c_opcode_timecode:
        HandleTimeCodePacket(packet);
        break;
    default:
        break;
    }
}

void CArtNetManager::HandlePollPacket(UDPpacket* packet) {
    // Built in the received packet, which keeps the poller's address.
    if (InitPacket(packet, c_opcode_pollreply, m_destination_port.load()) == 0) {
        return;
    }
    unsigned char* data = packet->data;
    const uint32_t own = GetIP();
    data[kArtReplyAddress] = static_cast<unsigned char>(own >> 24);
    data[kArtReplyAddress + 1] = static_cast<unsigned char>(own >> 16);
    data[kArtReplyAddress + 2] = static_cast<unsigned char>(own >> 8);
    data[kArtReplyAddress + 3] = static_cast<unsigned char>(own);
    ByteWriteLe16(data + kArtReplyPort, GetPort());
    ByteWriteBe16(data + kArtReplyOem, m_oem);
    const std::string name = CApp::ApplicationToString();
    ArtWriteName(data + kArtReplyShortName, kArtReplyShortNameSize, name);
    ArtWriteName(data + kArtReplyLongName, kArtReplyLongNameSize, name);
    SendPacket(packet);
}

void CArtNetManager::HandleDmxDataPacket(UDPpacket* packet) {
    if (packet == nullptr || packet->len < static_cast<int>(kArtDmxData)) {
        return;
    }
    const unsigned char* data = packet->data;
    const unsigned universe = ByteReadLe16(data + kArtDmxSubUni);
    if (universe >= c_input_universes) {
        return;
    }
    // Never past the Length field, the datagram or the table.
    const unsigned count = std::min({unsigned{ByteReadBe16(data + kArtDmxLength)}, CArtNetInput::c_channels,
                                     static_cast<unsigned>(packet->len) - kArtDmxData});
    CDateAndTime now;
    CApp::ReadClock(now);
    const uint64_t tick = m_ticks();
    std::lock_guard<std::mutex> lock(m_input_lock);
    SReceived& received = m_received[universe];
    received.input.time = now.GetTime();
    received.input.SetSender(SDL_SwapBE32(packet->address.host));
    received.input.sender_port = SDL_SwapBE16(packet->address.port);
    received.input.sequence = data[kArtDmxSequence];
    std::memcpy(received.input.channels, data + kArtDmxData, count);
    ++received.count;
    received.tick = tick;
    ++m_received_total;
}

void CArtNetManager::HandleTimeCodePacket(UDPpacket* packet) {
    // A Type above 3 names no frame rate: the frames could not be read.
    if (m_timecode == nullptr || packet == nullptr || packet->len < static_cast<int>(c_length_timecode) ||
        packet->data[kArtTcType] > tf30) {
        return;
    }
    const unsigned char* data = packet->data;
    const auto rate = static_cast<TTimecodeFps>(data[kArtTcType]);
    CTimecode timecode;
    timecode.SetFps(rate);
    timecode.SetHour(data[kArtTcHours]);
    timecode.SetMinute(data[kArtTcMinutes]);
    timecode.SetSecond(data[kArtTcSeconds]);
    timecode.SetFrame(data[kArtTcFrames]);
    // The source the GUI offers as "Art-Net" is stored as tsOsc.
    m_timecode->Feed(tsOsc, timecode);
    std::lock_guard<std::mutex> lock(m_input_lock);
    m_pending_fps = rate;
    m_fps_pending = true;
}

unsigned CArtNetManager::BuildFrames() {
    const TUdpState state = GetState();
    if (m_unchanged.Holds(m_universes, state)) {
        return 0;
    }
    m_frames.Begin();
    if (m_universes != nullptr && state == udpRunning) {
        const uint16_t port = SDL_Swap16(m_destination_port.load());
        const unsigned count = m_universes->GetCount();
        for (unsigned p = 0; p < count; ++p) {
            const CUniverse* universe = m_universes->GetItem(p);
            if (!universe->GetArtNetEnabled()) {
                continue;
            }
            CFrameHandOver::SFrame& frame = m_frames.Add();
            frame.host = SDL_SwapBE32(universe->GetArtNetIp().GetIp());
            frame.port = port;
            frame.position = static_cast<uint16_t>(p);
            frame.length = static_cast<uint16_t>(c_length_output);
            unsigned char* data = frame.data;
            std::memcpy(data, c_artnet_id, c_artnet_id_size);
            ByteWriteLe16(data + kArtOpcode, c_opcode_output);
            ByteWriteBe16(data + kArtVersion, c_protocol_version);
            // The server thread numbers the pass.
            data[kArtDmxSequence] = 0;
            data[kArtDmxPhysical] = 0;
            data[kArtDmxSubUni] = universe->GetArtNetSubUni();
            data[kArtDmxNet] = 0;
            ByteWriteBe16(data + kArtDmxLength, CUniverse::c_channels);
            std::memcpy(data + kArtDmxData, universe->GetLevels(), CUniverse::c_channels);
        }
    }
    const unsigned built = static_cast<unsigned>(m_frames.Count());
    if (m_frames.Publish()) {
        RequestTimer();
    }
    m_unchanged.Record(m_universes, state, built);
    return built;
}

void CArtNetManager::OnTimer() {
    // A pass without a new set repeats the last one: the cycle stalled.
    m_frames.Take();
    const std::span<CFrameHandOver::SFrame> frames = m_frames.Sending();
    for (CFrameHandOver::SFrame& frame : frames) {
        frame.data[kArtDmxSequence] = m_sequence;
    }
    SendFrames(frames);
    ++m_sequence;
    // With no universe to send the thread sleeps until a cycle builds one.
    SetTimerIdle(frames.empty());
}

void CArtNetManager::OnCloseSocket() {
    m_frames.DropSending();
}

void CArtNetManager::OnClock(float /*delta*/) {
    BuildFrames();
    // Nothing received and no universe receiving: no lock and no clock.
    if (!m_fps_pending.load(std::memory_order_relaxed) &&
        m_received_total.load(std::memory_order_relaxed) == m_seen_total && m_active.none()) {
        m_skip = 0;
        return;
    }
    const uint64_t now = m_ticks();
    std::lock_guard<std::mutex> lock(m_input_lock);
    if (m_fps_pending) {
        m_fps_pending = false;
        if (m_timecode != nullptr) {
            m_timecode->SetFps(tsOsc, m_pending_fps);
        }
    }
    // While no list listens, only the last events of the clock are
    // recorded; those before are counted alone, as if offered.
    m_skip = 0;
    if (m_received_total == m_seen_total && m_active.none()) {
        return;
    }
    m_seen_total = m_received_total;
    if (m_events != nullptr && !m_events->TakesEvents(asArtNet)) {
        const size_t events = CountEvents(now);
        if (events > CEventSink::c_events_recorded) {
            m_skip = events - CEventSink::c_events_recorded;
            m_events->SkipEvents(asArtNet, m_skip);
        }
    }
    for (unsigned n = 0; n < c_input_universes; ++n) {
        if (m_received[n].count != m_seen_count[n]) {
            TakeNewData(n);
        } else if (m_active.test(n)) {
            EndSilentUniverse(n, now);
        }
    }
}

size_t CArtNetManager::CountEvents(uint64_t now) const {
    // As the steps decide: a universe that starts receiving offers two
    // events, each changed channel two, a universe falling silent two.
    size_t events = 0;
    for (unsigned n = 0; n < c_input_universes; ++n) {
        if (m_received[n].count != m_seen_count[n]) {
            events += m_active.test(n) ? 0 : 2;
            const unsigned char* received = m_received[n].input.channels;
            const unsigned char* seen = m_input[n].channels;
            for (unsigned c = 0; c < CArtNetInput::c_channels; ++c) {
                events += received[c] != seen[c] ? 2 : 0;
            }
        } else if (m_active.test(n) && now >= m_seen_tick[n] + c_silence_ms) {
            events += 2;
        }
    }
    return events;
}

void CArtNetManager::TakeNewData(unsigned universe) {
    const SReceived& received = m_received[universe];
    CArtNetInput& seen = m_input[universe];
    const bool starts = !m_active.test(universe);
    m_active.set(universe);
    m_seen_count[universe] = received.count;
    m_seen_tick[universe] = received.tick;
    seen.time = received.input.time;
    std::memcpy(seen.sender, received.input.sender, sizeof seen.sender);
    seen.sender_port = received.input.sender_port;
    seen.sequence = received.input.sequence;
    SendMonitorItem(universe);
    if (m_events != nullptr && starts) {
        RaiseReceiving(universe, true);
    }
    RaiseChannels(universe);
}

void CArtNetManager::EndSilentUniverse(unsigned universe, uint64_t now) {
    if (now < m_seen_tick[universe] + c_silence_ms) {
        return;
    }
    m_active.reset(universe);
    if (m_events != nullptr) {
        RaiseReceiving(universe, false);
    }
}

void CArtNetManager::SendMonitorItem(unsigned universe) {
    const CArtNetInput& received = m_received[universe].input;
    // The block has its size from the start and is filled in place.
    const std::span<unsigned char> channels = m_monitor_bytes.EditBytes(CArtNetInput::c_channels);
    std::memcpy(channels.data(), received.channels, channels.size());
    CCmdItem& item = m_monitor_item;
    item.SetIndex(static_cast<int>(universe));
    item.SetIndexSub(static_cast<int>(received.GetSender()));
    item.SetIndexSubSub(received.sequence);
    item.SetArgument1(m_monitor_bytes);
    item.SetArgument2(CArg(received.time));
    NotifyUpwards(item);
}

void CArtNetManager::RaiseReceiving(unsigned universe, bool receiving) {
    CActionTrigger trigger;
    trigger.SetType(attReceiving);
    trigger.SetIdentifier(CArg(universe));
    const float value = receiving ? 1.0f : 0.0f;
    RaiseEvent(trigger, receiving ? afDown : afUp, value);
    RaiseEvent(trigger, afChange, value);
}

void CArtNetManager::RaiseChannels(unsigned universe) {
    const unsigned char* received = m_received[universe].input.channels;
    unsigned char* seen = m_input[universe].channels;
    if (std::memcmp(received, seen, CArtNetInput::c_channels) == 0) {
        return;
    }
    // Without an event sink the table still follows the input.
    if (m_events == nullptr) {
        std::memcpy(seen, received, CArtNetInput::c_channels);
        return;
    }
    // A fading universe changes most of its channels in every frame: one
    // trigger and one value serve them all, each changed channel only sets
    // its number and level into them.
    CActionTrigger trigger;
    trigger.SetType(attChannel);
    trigger.SetIdentifier(CArg(universe));
    CArg channel(0u);
    CArg level(0.0f);
    for (unsigned c = 0; c < CArtNetInput::c_channels; ++c) {
        if (received[c] == seen[c]) {
            continue;
        }
        seen[c] = received[c];
        if (m_skip >= 2) {
            m_skip -= 2;
            continue;
        }
        channel = c + 1;
        trigger.SetValue(channel);
        level = static_cast<float>(received[c]) / 255.0f;
        RaiseEvent(trigger, received[c] > 0 ? afDown : afUp, level);
        RaiseEvent(trigger, afChange, level);
    }
}

void CArtNetManager::RaiseEvent(CActionTrigger& trigger, TActionFlank flank, float value) {
    RaiseEvent(trigger, flank, CArg(value));
}

void CArtNetManager::RaiseEvent(CActionTrigger& trigger, TActionFlank flank, const CArg& value) {
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    trigger.SetFlank(flank);
    m_events->OnEvent(asArtNet, trigger, value, 0);
}
