#include "engine/network/TouchManager.h"

#include "app/App.h"
#include "base/Hash.h"
#include "base/Tvar.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/common/Options.h"
#include "engine/network/NetworkContext.h"
#include "engine/network/TouchPanelLists.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// 255.255.255.255: with no client known the page count is broadcast.
constexpr uint32_t kTouchBroadcast = 0xFFFFFFFFu;

// Reads an integer as "%i" does (decimal, 0x hexadecimal, leading-0 octal,
// after blanks, with a sign); false for no number or one beyond int.
bool TouchReadInt(const char* text, const char** end, int& value) {
    char* stop = nullptr;
    errno = 0;
    const long long read = std::strtoll(text, &stop, 0);
    if (stop == text || errno == ERANGE || read < INT_MIN || read > INT_MAX) {
        return false;
    }
    value = static_cast<int>(read);
    *end = stop;
    return true;
}

bool TouchStartsWith(const char* text, const char* word) {
    return std::strncmp(text, word, std::strlen(word)) == 0;
}

// The word and one separator after it, which must be there.
const char* TouchAfterWord(const char* text, const char* word) {
    const size_t length = std::strlen(word);
    return std::strncmp(text, word, length) == 0 && text[length] != '\0' ? text + length + 1 : nullptr;
}

std::string TouchFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string TouchFormat(const char* format, ...) {
    char text[CBaseUdpServer::c_max_packet_size];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

std::string TouchVersion() {
    const CVersion version = CApp::GetVersion();
    return TouchFormat("%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());
}

} // namespace

CTouchManager::CTouchManager(const SNetworkContext& context, unsigned short port)
    : CEnginePart(context.root, TCmdRecepient::TouchManager), m_context(&context) {
    SetPort(port);
    m_push.SetIp(kTouchBroadcast);
    m_push.SetPort(c_default_port);
}

CTouchManager::~CTouchManager() {
    // No hook may run on a partly destroyed object.
    SetEnabled(false);
}

void CTouchManager::SetManagers() {
    m_lists = m_context->touch_lists;
    m_events = m_context->events;
    COptions* options = m_context->options;
    if (options != nullptr && options->GetForceBindIp()) {
        m_bind_address = options->GetBindIp();
    }
    SetEnabled(true);
}

void CTouchManager::ClearManagers() {
    SetEnabled(false);
    m_lists = nullptr;
    m_events = nullptr;
}

void CTouchManager::SetPushAddress(const CIpAddress& address) {
    std::lock_guard<std::mutex> lock(m_client_lock);
    m_push = address;
}

void CTouchManager::AfterInitialize() {
    if (GetState() != udpRunning) {
        return;
    }
    const uint32_t ip = GetIP();
    std::string text = TouchFormat(
        "<?xml version=\"1.0\" ?> <orvel_identify label=\"%s\"> <version>%s</version> <os>%s</os> <ip>%u.%u.%u.%u</ip> "
        "<port>%u</port> </orvel_identify>",
        CApp::ApplicationToString().c_str(), TouchVersion().c_str(), CApp::OperatingSystemToString().c_str(),
        (ip >> 24) & 0xFFu, (ip >> 16) & 0xFFu, (ip >> 8) & 0xFFu, ip & 0xFFu, static_cast<unsigned>(GetPort()));
    text.resize(std::min<size_t>(text.size(), 1023));
    std::lock_guard<std::mutex> lock(m_client_lock);
    m_identify = text;
}

void CTouchManager::HandleIncomming(UDPpacket* packet) {
    if (packet == nullptr || packet->len < 0 || packet->len >= c_max_packet_size) {
        return;
    }
    // The request is a C text: it ends at the first zero byte.
    const auto* data = reinterpret_cast<const char*>(packet->data);
    const std::string request(data, packet->len > 0 ? strnlen(data, static_cast<size_t>(packet->len)) : 0);
    bool client = false;
    const std::string answer = Answer(request, client);
    CIpAddress sender;
    sender.SetIp(ntohl(packet->address.host));
    sender.SetPort(ntohs(packet->address.port));
    if (client) {
        AddClient(sender);
    }
    if (!answer.empty()) {
        SendText(answer, sender);
    }
}

std::string CTouchManager::Answer(const std::string& request, bool& client) {
    client = false;
    if (tvar::EqualsIC(request, "orvel_identify")) {
        std::lock_guard<std::mutex> lock(m_client_lock);
        return m_identify;
    }
    // The engine thread changes nothing a request reads until the answer is made.
    std::unique_lock<std::mutex> lists;
    if (m_lists != nullptr) {
        lists = m_lists->LockLists();
    }
    const char* cursor = request.c_str();
    std::string answer;
    if (CompareCommand(&cursor, "touch")) {
        answer = HandleTouch(cursor);
        client = true;
    } else if (CompareCommand(&cursor, "action_list_touch")) {
        answer = HandleActionListTouch(cursor);
    } else if (CompareCommand(&cursor, "action_touch")) {
        answer = HandleTouchAction(cursor);
    }
    if (answer.size() >= c_max_packet_size) {
        answer.resize(c_max_packet_size - 1);
    }
    return answer;
}

bool CTouchManager::CompareCommand(const char** cursor, const std::string& word) const {
    if (std::strncmp(*cursor, word.c_str(), word.size()) != 0) {
        return false;
    }
    *cursor += word.size();
    if (**cursor != '\0') {
        ++*cursor;
    }
    return true;
}

std::string CTouchManager::HandleTouch(const char* text) {
    if (TouchStartsWith(text, "digest")) {
        return "digest " + CalculateDigest().GetString();
    }
    if (TouchStartsWith(text, "getapplication")) {
        return "getapplication " + CApp::ApplicationToString();
    }
    if (TouchStartsWith(text, "getos")) {
        return "getos " + CApp::OperatingSystemToString();
    }
    if (TouchStartsWith(text, "getversion")) {
        return "getversion " + TouchVersion();
    }
    if (const char* rest = TouchAfterWord(text, "action")) {
        return HandleTouchAction(rest);
    }
    if (TouchStartsWith(text, "getcount")) {
        return TouchFormat("action_manager count_touch %u", m_lists != nullptr ? m_lists->GetCount() : 0u);
    }
    return std::string();
}

std::string CTouchManager::HandleActionListTouch(const char* text) {
    int n = 0;
    const char* at = nullptr;
    if (m_lists == nullptr || !TouchReadInt(text, &at, n) || n < 0 || *at != ' ') {
        return std::string();
    }
    const char* item = TouchAfterWord(at, " get");
    const CActionlist* list = m_lists->GetItem(static_cast<unsigned>(n));
    if (item == nullptr || list == nullptr) {
        return std::string();
    }
    const auto index = static_cast<unsigned>(n);
    if (TouchStartsWith(item, "label")) {
        return TouchFormat("action_list_touch %u label %s", index, m_lists->Read(*list).label.c_str());
    }
    if (TouchStartsWith(item, "count_page_label")) {
        return TouchFormat("action_list_touch %u count_page_label %u", index, m_lists->Read(*list).pages);
    }
    if (TouchStartsWith(item, "count")) {
        return TouchFormat("action_list_touch %u count %u", index, m_lists->Read(*list).actions);
    }
    if (TouchStartsWith(item, "digest")) {
        return TouchFormat("action_list_touch %u digest %s", index, m_lists->GetDigest(*list).GetString().c_str());
    }
    int page = 0;
    if (TouchStartsWith(item, "page_label ") && TouchReadInt(item + std::strlen("page_label "), &at, page)) {
        const std::string label = page >= 0 ? m_lists->GetPage(*list, static_cast<unsigned>(page)) : std::string();
        return TouchFormat("action_list_touch %u page_label %i \"%s\"", index, page, label.c_str());
    }
    return std::string();
}

std::string CTouchManager::HandleTouchAction(const char* text) {
    int l = 0;
    int a = 0;
    const char* at = nullptr;
    if (m_lists == nullptr || !TouchReadInt(text, &at, l) || *at != ' ' || !TouchReadInt(at, &at, a) || *at != ' ' ||
        l < 0 || a < 0) {
        return std::string();
    }
    CActionlist* list = m_lists->GetItem(static_cast<unsigned>(l));
    CTouchPanelLists::SAction action;
    if (list == nullptr || !m_lists->Read(*list, static_cast<unsigned>(a), action)) {
        return std::string();
    }
    if (const char* item = TouchAfterWord(at, " get")) {
        if (TouchStartsWith(item, "label")) {
            return TouchFormat("action_touch %i %i label %s", l, a, action.label.c_str());
        }
        if (TouchStartsWith(item, "show_label")) {
            return TouchFormat("action_touch %i %i show_label true", l, a);
        }
        if (TouchStartsWith(item, "image_present")) {
            return TouchFormat("action_touch %i %i image_present false", l, a);
        }
        if (TouchStartsWith(item, "show_image")) {
            return TouchFormat("action_touch %i %i show_image false", l, a);
        }
        if (TouchStartsWith(item, "type")) {
            return TouchFormat("action_touch %i %i type %s", l, a, action.type.c_str());
        }
        if (TouchStartsWith(item, "colour")) {
            return TouchFormat("action_touch %i %i colour %s", l, a, action.colour.GetString().c_str());
        }
        if (TouchStartsWith(item, "confirm")) {
            return TouchFormat("action_touch %i %i confirmation %s", l, a, action.confirm ? "true" : "false");
        }
        return std::string();
    }
    const char* perform = TouchAfterWord(at, " perform");
    const char* space = perform != nullptr ? std::strchr(perform, ' ') : nullptr;
    if (space == nullptr || !m_lists->Read(*list).enabled) {
        return std::string();
    }
    const TArgumentType type = CArg::StringToType(std::string(perform, space));
    if (type == arUnknown) {
        return std::string();
    }
    CArg value(type);
    value.LoadFromString(space + 1);
    m_lists->Queue(*list, static_cast<unsigned>(a), CActionTrigger(attUnsigned, afChange), value);
    if (type == arBool) {
        m_lists->Queue(*list, static_cast<unsigned>(a),
                       CActionTrigger(attUnsigned, static_cast<bool>(value) ? afDown : afUp), value);
    }
    return std::string();
}

void CTouchManager::AddClient(const CIpAddress& client) {
    std::lock_guard<std::mutex> lock(m_client_lock);
    if (std::find(m_clients.begin(), m_clients.end(), client) != m_clients.end()) {
        return;
    }
    if (m_clients.size() >= c_max_clients) {
        m_clients.erase(m_clients.begin());
    }
    m_clients.push_back(client);
}

std::vector<CIpAddress> CTouchManager::GetClients() const {
    std::lock_guard<std::mutex> lock(m_client_lock);
    return m_clients;
}

void CTouchManager::RefreshPageLabels(const CActionlist* actionlist) {
    const int index = m_lists != nullptr ? m_lists->IndexOf(actionlist) : -1;
    // Only touch-panel lists have a place the panels know.
    if (index < 0 || GetState() != udpRunning) {
        return;
    }
    const std::string text = TouchFormat("action_list_touch %u count_page_label %u", static_cast<unsigned>(index),
                                         m_lists->Read(*actionlist).pages);
    std::lock_guard<std::mutex> lock(m_client_lock);
    if (m_clients.empty()) {
        SendText(text, m_push);
    }
    for (const CIpAddress& client : m_clients) {
        SendText(text, client);
    }
}

void CTouchManager::SendText(const std::string& text, const CIpAddress& to) {
    // No terminating zero: the panels take the datagram's length.
    UDPpacket packet{};
    packet.data = reinterpret_cast<Uint8*>(const_cast<char*>(text.data()));
    packet.len = static_cast<int>(text.size());
    packet.maxlen = packet.len;
    packet.address.host = htonl(to.GetIp());
    packet.address.port = htons(to.GetPort());
    SendPacket(&packet);
}

CDigest CTouchManager::CalculateDigest() const {
    CHash hash;
    CTouchPanelLists::SAction action;
    for (unsigned i = 0; m_lists != nullptr && i < m_lists->GetCount(); ++i) {
        const CActionlist& list = *m_lists->GetItem(i);
        const CTouchPanelLists::SList read = m_lists->Read(list);
        hash.Input(read.label);
        for (unsigned a = 0; a < read.actions && m_lists->Read(list, a, action); ++a) {
            hash.Input(action.type);
            hash.Input(static_cast<unsigned>(action.colour.GetUnsigned()));
            hash.Input(action.label);
        }
    }
    return hash.Get();
}

void CTouchManager::TriggerAction(const CIpAddress& /*sender*/, const std::string& text) {
    if (m_events == nullptr) {
        return;
    }
    CActionTrigger trigger(attString, afChange);
    trigger.SetValue(CArg(text));
    m_events->OnEvent(asUdp, trigger, CArg(text), 0);
}
