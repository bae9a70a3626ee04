#include "engine/network/OscManager.h"

#include "app/App.h"
#include "app/PartCommands.h"
#include "base/Colour8.h"
#include "base/Coordinate.h"
#include "base/DateAndTime.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/common/Options.h"
#include "engine/network/NetworkContext.h"

#include <arpa/inet.h>

#include <cmath>
#include <cstring>

namespace {

constexpr TLogLevel kOscLogDrops = 1;
constexpr unsigned char kOscBundle[8] = {'#', 'b', 'u', 'n', 'd', 'l', 'e', 0};
// The bundle header and its time tag.
constexpr unsigned kOscBundleHeader = 16;

// The process clock's time of day; the receive thread and the engine thread
// both stamp messages, so it is read under its guard.
CTime OscNow() {
    CDateAndTime now;
    return CApp::ReadClock(now) ? now.GetTime() : CTime();
}

bool OscPrintable(unsigned char c) {
    return c >= 0x20 && c <= 0x7E;
}

// The smallest multiple of 4 that is at least `position` + 1.
unsigned OscNextSlot(unsigned position) {
    return (position / 4 + 1) * 4;
}

uint32_t OscReadBe32(const unsigned char* at) {
    return (static_cast<uint32_t>(at[0]) << 24) | (static_cast<uint32_t>(at[1]) << 16) |
           (static_cast<uint32_t>(at[2]) << 8) | at[3];
}

float OscReadFloat(const unsigned char* at) {
    const uint32_t bits = OscReadBe32(at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The end of the printable run that starts at `from`.
unsigned OscPrintableEnd(const unsigned char* data, unsigned length, unsigned from) {
    while (from < length && OscPrintable(data[from])) {
        ++from;
    }
    return from;
}

// Builds one message in a buffer of fixed capacity; once anything does not
// fit, the writer is spoilt and the message has no size.
class COscWriter {
public:
    COscWriter(unsigned char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity) {}

    void Bytes(const void* data, size_t size) {
        if (!m_ok || size > m_capacity - m_size) {
            m_ok = false;
            return;
        }
        std::memcpy(m_buffer + m_size, data, size);
        m_size += size;
    }
    // A zero byte, then zero bytes up to the next multiple of 4.
    void Text(const std::string& text) {
        Bytes(text.data(), text.size());
        Pad(1 + (3 - text.size() % 4));
    }
    void Pad(size_t count) {
        static const unsigned char zeros[4] = {0, 0, 0, 0};
        Bytes(zeros, count);
    }
    void Be32(uint32_t value) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(value >> 24),
                                        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 8),
                                        static_cast<unsigned char>(value)};
        Bytes(bytes, 4);
    }
    size_t Size() const { return m_ok ? m_size : 0; }

private:
    unsigned char* m_buffer;
    size_t m_capacity;
    size_t m_size = 0;
    bool m_ok = true;
};

// The type tag of a value and whether it has an encoding at all.
char OscTagOf(const CArg& value) {
    switch (value.GetType()) {
    case arFloat:
    case arPercentage:
        return COscManager::c_type_float;
    case arUnsigned:
        return COscManager::c_type_int32;
    case arMidiAddress:
        return COscManager::c_type_midi;
    case arString:
        // An empty text has nothing to send.
        return value.GetString().empty() ? 0 : COscManager::c_type_string;
    case arColour:
        return COscManager::c_type_rgba;
    case arBool:
        return static_cast<bool>(value) ? COscManager::c_type_true : COscManager::c_type_false;
    default:
        return 0;
    }
}

TActionFlank OscFlankOf(const CArg& value) {
    switch (value.GetType()) {
    case arUnsigned:
        return value.GetUnsigned() != 0 ? afDown : afUp;
    case arBool:
        return static_cast<bool>(value) ? afDown : afUp;
    case arFloat:
        // Not a number compares false: "Up".
        return static_cast<float>(value) > 0.5f ? afDown : afUp;
    default:
        return afChange;
    }
}

} // namespace

COscManager::COscManager(const SNetworkContext& context)
    : CEnginePart(context.root, TCmdRecepient::OscManager), m_context(&context), m_incoming(c_max_queued, context.root),
      m_send_packet(SDLNet_AllocPacket(c_max_packet_size)) {}

COscManager::~COscManager() {
    // No hook may run on a partly destroyed object.
    SetEnabled(false);
    if (m_send_packet != nullptr) {
        SDLNet_FreePacket(m_send_packet);
    }
}

void COscManager::SetManagers() {
    m_actions = m_context->events;
    m_options = m_context->options;
    if (m_options != nullptr) {
        SetPort(m_options->GetOscPort());
        TakeForcedBindAddress(m_options);
    }
    SetEnabled(true);
}

void COscManager::ClearManagers() {
    SetEnabled(false);
    m_actions = nullptr;
    m_options = nullptr;
}

void COscManager::SetPort(unsigned short port) {
    CBaseUdpServer::SetPort(port);
    Notify(ncPort);
}

void COscManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::OscManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void COscManager::HandleIncomming(UDPpacket* packet) {
    if (packet == nullptr || packet->data == nullptr || packet->len <= 0) {
        return;
    }
    CIpAddress sender;
    sender.SetIp(ntohl(packet->address.host));
    sender.SetPort(ntohs(packet->address.port));
    const auto length = static_cast<unsigned>(packet->len);
    if (length >= sizeof kOscBundle && std::memcmp(packet->data, kOscBundle, sizeof kOscBundle) == 0) {
        HandleBundle(packet->data, length, sender);
    } else {
        HandleIncommingOsc(packet->data, length, sender);
    }
}

void COscManager::HandleBundle(const unsigned char* data, unsigned length, const CIpAddress& sender) {
    // The time tag is not used: every element is handled at once. An element
    // whose size runs past the datagram ends the walk unread; a nested
    // bundle does not begin with "/" and is ignored as a message.
    size_t at = kOscBundleHeader;
    while (at + 4 <= length) {
        const size_t size = OscReadBe32(data + at);
        at += 4;
        if (size > length - at) {
            return;
        }
        HandleIncommingOsc(data + at, static_cast<unsigned>(size), sender);
        at += size;
    }
}

void COscManager::HandleIncommingOsc(const unsigned char* data, unsigned length, const CIpAddress& sender) {
    if (data == nullptr || length == 0 || data[0] != '/') {
        return;
    }
    const unsigned pattern_end = OscPrintableEnd(data, length, 0);
    if (std::memchr(data, ' ', pattern_end) != nullptr) {
        return;
    }
    // The padding is passed over without counting it.
    const auto* comma = static_cast<const unsigned char*>(std::memchr(data + pattern_end, ',', length - pattern_end));
    if (comma == nullptr) {
        return;
    }
    const auto tags_start = static_cast<unsigned>(comma - data) + 1;
    const unsigned tags_end = OscPrintableEnd(data, length, tags_start);
    if (tags_end == tags_start) {
        return;
    }
    const std::string tags(reinterpret_cast<const char*>(data + tags_start), tags_end - tags_start);
    CArg value = ParseArgument(tags, data, length, tags_end);
    if (value.GetType() == arUnknown) {
        return;
    }
    AddToIncomingData(
        COscItem(OscNow(), sender, std::string(reinterpret_cast<const char*>(data), pattern_end), 0, value));
}

CArg COscManager::ParseArgument(const std::string& tags, const unsigned char* data, unsigned length,
                                unsigned position) const {
    if (tags == "ff") {
        // A two-dimensional pad: 0..1 each way to -1..1, y reversed.
        const unsigned first = OscNextSlot(position);
        if (first >= length || length - first < 8) {
            return CArg();
        }
        const float a = OscReadFloat(data + first);
        const float b = OscReadFloat(data + first + 4);
        return CArg(CCoordinate(2.0f * a - 1.0f, 1.0f - 2.0f * b));
    }
    CArg value;
    unsigned p = position;
    for (const char tag : tags) {
        if (tag == c_type_true || tag == c_type_false || tag == c_type_nil || tag == c_type_infinitum) {
            value = tag == c_type_true ? CArg(true) : tag == c_type_false ? CArg(false) : CArg();
            continue;
        }
        p = OscNextSlot(p);
        if (p >= length) {
            // Past the message: this tag changes nothing.
            continue;
        }
        const bool whole_slot = length - p >= 4;
        switch (tag) {
        case c_type_int32:
            if (whole_slot) {
                value = CArg(static_cast<unsigned>(OscReadBe32(data + p)));
            }
            break;
        case c_type_float:
            if (whole_slot) {
                value = CArg(OscReadFloat(data + p));
            }
            break;
        case c_type_string:
        case c_type_char: {
            // Without a terminating zero the text stops at the message end.
            const auto* zero = static_cast<const unsigned char*>(std::memchr(data + p, 0, length - p));
            const unsigned end = zero != nullptr ? static_cast<unsigned>(zero - data) : length;
            value = CArg(std::string(reinterpret_cast<const char*>(data + p), end - p));
            p = end;
            break;
        }
        case c_type_rgba:
            if (whole_slot) {
                value = CArg(CColour8(data[p], data[p + 1], data[p + 2], data[p + 3]));
            }
            break;
        default:
            // Blobs, MIDI and unknown tags: one slot, not read.
            break;
        }
    }
    return value;
}

void COscManager::AddToIncomingData(const COscItem& item) {
    m_incoming.Push(item);
}

size_t COscManager::GetCountDropped() const {
    return m_incoming.GetCountDropped();
}

void COscManager::OnClock(float /*delta*/) {
    m_incoming.Drain([this](const COscItem& item) { HandleItem(item); });
    LogDrops();
}

void COscManager::HandleItem(const COscItem& item) {
    const std::string address = item.GetUri();
    const CArg value = item.GetArgument();
    const CIpAddress sender = item.GetIp();
    CCmdItem report(TCmdRecepient::OscManager, TCmdCommand::ccMonitorIn);
    report.SetIndex(0, static_cast<int>(item.GetTime().CastToUnsigned()));
    report.SetIndex(1, static_cast<int>(sender.GetIp()));
    report.SetIndex(2, static_cast<int>(sender.GetPort()));
    report.SetIndex(3, 0);
    report.SetArgument1(value);
    report.SetArgument2(CArg(address));
    NotifyUpwards(report);
    TriggerAction(sender, address, value);
    if (m_options != nullptr && m_options->GetForwardOsc()) {
        TransmitToOutputList(address, value);
    }
}

void COscManager::LogDrops() {
    if (const size_t dropped = m_incoming.TakeDropsToLog()) {
        CApp::Log("OscManager", "Dropped " + std::to_string(dropped) + " messages: queue full", kOscLogDrops);
    }
}

void COscManager::TriggerAction(const CIpAddress& /*sender*/, const std::string& address, const CArg& value) {
    if (m_actions == nullptr) {
        return;
    }
    CActionTrigger trigger;
    trigger.SetType(attString);
    trigger.SetValue(CArg(address));
    trigger.SetFlank(OscFlankOf(value));
    // The sink passes the event on to the OSC remote as well, so the remote
    // is not called here: it would see every message twice.
    m_actions->OnEvent(asOsc, trigger, value, 0);
}

size_t COscManager::CreateMessage(unsigned char* buffer, const std::string& address, const CArg& value) const {
    const char tag = OscTagOf(value);
    if (buffer == nullptr || tag == 0) {
        return 0;
    }
    COscWriter writer(buffer, c_max_packet_size);
    writer.Text(address);
    const char tags[2] = {',', tag};
    writer.Bytes(tags, sizeof tags);
    writer.Pad(2);
    switch (tag) {
    case c_type_float: {
        const float number = static_cast<float>(value);
        uint32_t bits;
        std::memcpy(&bits, &number, sizeof bits);
        writer.Be32(bits);
        break;
    }
    case c_type_int32:
    case c_type_midi:
        writer.Be32(value.GetUnsigned());
        break;
    case c_type_string:
        writer.Text(value.GetString());
        break;
    case c_type_rgba: {
        const CColour16 colour = value.GetColour();
        const unsigned char bytes[4] = {colour.GetRed8(), colour.GetGreen8(), colour.GetBlue8(), colour.GetAlpha()};
        writer.Bytes(bytes, sizeof bytes);
        break;
    }
    default:
        // True and false carry no data.
        break;
    }
    return writer.Size();
}

bool COscManager::TransmitInternal(const std::string& address, const CArg& value, const CIpAddress& destination) {
    if (m_send_packet == nullptr) {
        return false;
    }
    const size_t size = CreateMessage(m_send_packet->data, address, value);
    const uint32_t ip = destination.GetIp();
    // An empty datagram would be reported as a sent message that nobody can
    // read, so a value without an encoding sends nothing.
    if (GetState() != udpRunning || size == 0 || size >= c_max_packet_size || ip == 0 || (ip & 0xFFu) == 0xFFu) {
        return false;
    }
    m_send_packet->len = static_cast<int>(size);
    m_send_packet->address.host = htonl(ip);
    m_send_packet->address.port = htons(destination.GetPort());
    SendPacket(m_send_packet);
    return true;
}

void COscManager::Transmit(const CIpAddress& destination, const std::string& address, const CArg& value) {
    if (TransmitInternal(address, value, destination)) {
        ReportItem(TCmdCommand::ccMonitorOut, destination, 1, address, value);
    }
}

void COscManager::TransmitToOutputList(const std::string& address, const CArg& value) {
    unsigned sent = 0;
    CIpAddress last;
    for (unsigned d = 0; m_options != nullptr && d < m_options->GetCountForwardOsc(); ++d) {
        const CIpAddress destination = m_options->GetForwardOsc(d);
        if (TransmitInternal(address, value, destination)) {
            ++sent;
            last = destination;
        }
    }
    if (sent > 0) {
        ReportItem(TCmdCommand::ccMonitorOut, sent == 1 ? last : CIpAddress(), 1, address, value);
    }
}

void COscManager::Forward(const std::string& address, const CArg& value) {
    if (m_options != nullptr && m_options->GetForwardOsc()) {
        TransmitToOutputList(address, value);
    }
}

void COscManager::ReportItem(TCmdCommand command, const CIpAddress& peer, unsigned index, const std::string& address,
                             const CArg& value) {
    CCmdItem report(TCmdRecepient::OscManager, command);
    report.SetIndex(0, static_cast<int>(OscNow().CastToUnsigned()));
    report.SetIndex(1, static_cast<int>(peer.GetIp()));
    report.SetIndex(2, static_cast<int>(peer.GetPort()));
    report.SetIndex(3, static_cast<int>(index));
    report.SetArgument1(value);
    report.SetArgument2(CArg(address));
    NotifyUpwards(report);
}

void COscManager::Receive(const CCmdItem& item) {
    using M = COscManager;
    using I = const CCmdItem&;
    static constexpr auto c_commands = PartCommands<M>({
        {TCmdCommand::ccGetPort, [](M& m, I i) { m.SendAnswer(i, CArg(static_cast<unsigned>(m.GetPort()))); }},
        {TCmdCommand::ccSetPort,
         [](M& m, I i) {
             m.SetPort(static_cast<unsigned short>(i.GetArgument1().GetUnsigned() & 0xFFFFu));
             if (m.m_options != nullptr) {
                 // A refused port stores the one in use again.
                 m.m_options->SetOscPort(m.GetPort());
             }
         }},
    });
    RunPartCommand<M>(c_commands, *this, item);
}
