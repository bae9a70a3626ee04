/*
 * Turns plain-text datagrams into engine events and sends texts out again. HandleIncomming works
 * on the receive thread and does no more than cut out the text, stamp it and push it to
 * m_incoming. OnClock drains that queue on the engine thread, where HandleMessage logs each text,
 * raises its event, forwards it and records it. The queue is the hand-over between the two
 * threads, so the receive path touches neither the event sink, the options nor the monitor lists.
 * SetManagers has to run before events can be raised or texts forwarded.
 */
#include "engine/network/UdpManager.h"

#include "app/App.h"
#include "app/PartCommands.h"
#include "base/DateAndTime.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/common/Options.h"
#include "engine/network/NetworkContext.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr TLogLevel kUdpTextLogMessage = 3;
constexpr TLogLevel kUdpTextLogDrops = 1;
constexpr uint64_t kUdpTextLargest = 4294967295ull;

// The process clock's time of day; the receive thread and the engine thread
// both stamp messages, so it is read under its guard.
CTime UdpTextNow() {
    CDateAndTime now;
    return CApp::ReadClock(now) ? now.GetTime() : CTime();
}

bool UdpTextPrintable(unsigned char c) {
    return c >= 0x20 && c <= 0x7E;
}

// The event value of a value text: a decimal number of at most 32 bits,
// negative ones as their two's complement, else the text itself.
CArg UdpTextValue(const std::string& text) {
    // A sign counts only with digits after it: "+" alone, like an empty text, stays text. So does
    // anything with another character in it, such as "1.5" or "12 ".
    size_t at = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        at = 1;
    }
    if (at == text.size()) {
        return CArg(text);
    }
    uint64_t number = 0;
    for (size_t i = at; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return CArg(text);
        }
        number = number * 10 + static_cast<uint64_t>(text[i] - '0');
        // Checked after every digit, so the number is below 2^32 before the next multiplication by
        // ten and cannot overflow its 64 bits. "4294967295" is still a number, "4294967296"
        // becomes text.
        if (number > kUdpTextLargest) {
            return CArg(text);
        }
    }
    const auto value = static_cast<unsigned>(number);
    // Unsigned subtraction wraps by definition: "-5" gives 4294967291.
    return CArg(negative ? 0u - value : value);
}

std::string UdpTextSender(const CIpAddress& address) {
    const uint32_t ip = address.GetIp();
    // The longest result has 21 characters: four numbers of three digits, three dots, a colon and
    // a port of five digits. The shifts expect the address in host byte order, highest byte first.
    char text[32];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u:%u", (ip >> 24) & 0xFFu, (ip >> 16) & 0xFFu, (ip >> 8) & 0xFFu,
                  ip & 0xFFu, static_cast<unsigned>(address.GetPort()));
    return text;
}

} // namespace

CUdpManager::CUdpManager(const SNetworkContext& context)
    : CEnginePart(context.root, TCmdRecepient::UdpManager), m_context(&context),
      m_incoming(c_max_queued, context.root) {}

CUdpManager::~CUdpManager() {
    // No hook may run on a partly destroyed object.
    SetEnabled(false);
}

void CUdpManager::SetManagers() {
    // The sink, the options, the port and the bind address are in place before the server is
    // enabled, since datagrams may arrive from then on. Without options the port and the bind
    // address stay as they were.
    m_actions = m_context->events;
    m_options = m_context->options;
    if (m_options != nullptr) {
        SetPort(m_options->GetUdpPort());
        if (m_options->GetForceBindIp()) {
            m_bind_address = m_options->GetBindIp();
        }
    }
    SetEnabled(true);
}

void CUdpManager::ClearManagers() {
    // Messages still queued at this point are drained by later clock steps: they are logged and
    // recorded, but the null sink raises no event and the null options end the forwarding.
    SetEnabled(false);
    m_actions = nullptr;
    m_options = nullptr;
}

void CUdpManager::SetPort(unsigned short port) {
    // The qualified name is needed: a plain SetPort would call this override again without end.
    CBaseUdpServer::SetPort(port);
    Notify(ncPort);
}

void CUdpManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::UdpManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CUdpManager::HandleIncomming(UDPpacket* packet) {
    // A first byte that is not printable drops the whole datagram, so a queued text has at least
    // one character.
    if (packet == nullptr || packet->len <= 0 || !UdpTextPrintable(packet->data[0])) {
        return;
    }
    const auto* data = reinterpret_cast<const char*>(packet->data);
    // The text ends before the first byte that is not printable, which cuts off a closing zero or
    // line end: "a=1\r\n" is kept as "a=1".
    size_t length = 0;
    // Only the first 31 characters are kept, so there is no need to look further.
    while (length < static_cast<size_t>(packet->len) && length < CUdpMessage::c_text_size - 1 &&
           UdpTextPrintable(packet->data[length])) {
        ++length;
    }
    CIpAddress sender;
    // SDL_net gives host and port in network byte order, while CIpAddress holds them in host order
    // here; Transmit turns them back.
    sender.SetIp(ntohl(packet->address.host));
    sender.SetPort(ntohs(packet->address.port));
    AddToIncomingData(CUdpMessage(UdpTextNow(), sender, std::string(data, length)));
}

void CUdpManager::AddToIncomingData(const CUdpMessage& message) {
    m_incoming.Push(message);
}

size_t CUdpManager::GetCountDropped() const {
    return m_incoming.GetCountDropped();
}

void CUdpManager::OnClock(float /*delta*/) {
    m_incoming.Drain([this](const CUdpMessage& message) { HandleMessage(message); });
    LogDrops();
}

void CUdpManager::HandleMessage(const CUdpMessage& message) {
    const std::string text = message.GetText();
    CApp::Log("UdpManager", "\"" + text + "\" from " + UdpTextSender(message.GetAddress()), kUdpTextLogMessage);
    // The event comes before the forwarding, so a task that turns the forward switch already
    // decides about this very message.
    TriggerAction(message.GetAddress(), text);
    // The switch is read again for every destination: a task of the event
    // may have turned it.
    for (unsigned d = 0; m_options != nullptr && d < m_options->GetCountForwardUdp() && m_options->GetForwardUdp();
         ++d) {
        Transmit(m_options->GetForwardUdp(d), text);
    }
    AddToMonitorIn(message);
}

void CUdpManager::LogDrops() {
    if (const size_t dropped = m_incoming.TakeDropsToLog()) {
        CApp::Log("UdpManager", "Dropped " + std::to_string(dropped) + " messages: queue full", kUdpTextLogDrops);
    }
}

void CUdpManager::TriggerAction(const CIpAddress& /*sender*/, const std::string& text) {
    if (m_actions == nullptr) {
        return;
    }
    // The first "=" splits the text: "a=b=c" has key "a" and value "b=c", and "a=12" carries the
    // number 12. Without one, find returns npos, so substr takes the whole text as key and the
    // value is an empty CArg; "a=" differs from that by carrying an empty text.
    const size_t equals = text.find('=');
    const std::string key = text.substr(0, equals);
    const CArg value = equals == std::string::npos ? CArg() : UdpTextValue(text.substr(equals + 1));
    CActionTrigger trigger;
    trigger.SetType(attString);
    trigger.SetValue(CArg(key));
    trigger.SetFlank(afChange);
    m_actions->OnEvent(asUdp, trigger, value, 0);
}

void CUdpManager::Transmit(const CIpAddress& destination, const std::string& text) {
    // The zero byte counts towards the packet size, hence the + 1 here and in the length below.
    if (GetState() != udpRunning || text.size() + 1 >= c_max_packet_size) {
        return;
    }
    // Recorded before the packet is allocated, so the monitor shows the text even when the
    // allocation fails.
    AddToMonitorOut(CUdpMessage(UdpTextNow(), destination, text));
    const int length = static_cast<int>(text.size() + 1);
    UDPpacket* packet = SDLNet_AllocPacket(length);
    if (packet == nullptr) {
        return;
    }
    std::memcpy(packet->data, text.c_str(), static_cast<size_t>(length));
    // The allocation fixes only the capacity; len is the number of bytes to send.
    packet->len = length;
    packet->address.host = htonl(destination.GetIp());
    packet->address.port = htons(destination.GetPort());
    SendPacket(packet);
    SDLNet_FreePacket(packet);
}

void CUdpManager::TransmitToOutputList(const std::string& text) {
    for (unsigned d = 0; m_options != nullptr && d < m_options->GetCountForwardUdp(); ++d) {
        Transmit(m_options->GetForwardUdp(d), text);
    }
}

void CUdpManager::Forward(const std::string& text) {
    // The switch is read once for the whole list here, unlike in HandleMessage, which reads it
    // before every destination.
    if (m_options != nullptr && m_options->GetForwardUdp()) {
        TransmitToOutputList(text);
    }
}

void CUdpManager::AddToMonitorIn(const CUdpMessage& message) {
    AddToMonitor(m_monitor_in, message, TCmdCommand::ccMonitorIn, TCmdCommand::GetCountInput);
}

void CUdpManager::AddToMonitorOut(const CUdpMessage& message) {
    AddToMonitor(m_monitor_out, message, TCmdCommand::ccMonitorOut, TCmdCommand::GetCountOutput);
}

void CUdpManager::AddToMonitor(std::deque<CUdpMessage>& list, const CUdpMessage& message, TCmdCommand added,
                               TCmdCommand count) {
    // The newest message is at index 0. The size is compared only after the trimming: a full list
    // grows by one, loses its oldest entry and ends at its former size, so the added message is
    // reported but no new count.
    const size_t before = list.size();
    list.push_front(message);
    UpdateProxy(added, CArg(message));
    if (list.size() > c_max_monitor) {
        list.pop_back();
    }
    if (list.size() != before) {
        UpdateProxy(count, CArg(static_cast<unsigned>(list.size())));
    }
}

void CUdpManager::ClearMonitor() {
    m_monitor_in.clear();
    m_monitor_out.clear();
    UpdateProxy(TCmdCommand::GetCountInput, CArg(0u));
    UpdateProxy(TCmdCommand::GetCountOutput, CArg(0u));
}

void CUdpManager::Receive(const CCmdItem& item) {
    using M = CUdpManager;
    using I = const CCmdItem&;
    // The lambdas capture nothing, which lets the table be a constant shared by all calls; the
    // manager and the item reach them as parameters.
    static constexpr auto c_commands = PartCommands<M>({
        {TCmdCommand::GetCountInput, [](M& m, I i) { m.SendAnswer(i, CArg(m.GetCountMonitorIn())); }},
        {TCmdCommand::GetCountOutput, [](M& m, I i) { m.SendAnswer(i, CArg(m.GetCountMonitorOut())); }},
        {TCmdCommand::ccGetMonitorIn,
         [](M& m, I i) { m.SendAnswer(i, CArg(m.GetItemMonitorIn(static_cast<unsigned>(i.GetIndex())))); }},
        {TCmdCommand::ccGetMonitorOut,
         [](M& m, I i) { m.SendAnswer(i, CArg(m.GetItemMonitorOut(static_cast<unsigned>(i.GetIndex())))); }},
        {TCmdCommand::ccGetPort, [](M& m, I i) { m.SendAnswer(i, CArg(static_cast<unsigned>(m.GetPort()))); }},
        {TCmdCommand::ccSetPort,
         [](M& m, I i) {
             // Only the low 16 bits count: 65537 becomes port 1.
             m.SetPort(static_cast<unsigned short>(i.GetArgument1().GetUnsigned() & 0xFFFFu));
             if (m.m_options != nullptr) {
                 // A refused port stores the one in use again.
                 m.m_options->SetUdpPort(m.GetPort());
             }
         }},
        {TCmdCommand::ccClearMonitor, [](M& m, I) { m.ClearMonitor(); }},
    });
    RunPartCommand<M>(c_commands, *this, item);
}
