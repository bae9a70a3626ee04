#include "engine/device/BaseUpgradeThread.h"

#include "app/App.h"
#include "base/Base64.h"
#include "base/Sha1Bytes.h"
#include "base/XmlDepthScan.h"
#include "engine/device/BaseCore.h"
#include "engine/device/TcpConnection.h"

#include <SDL.h>
#include <SDL_net.h>
#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

constexpr TLogLevel kUpgradeThreadLogError = 1;
constexpr unsigned kUpgradeThreadDigestSize = 20;
constexpr const char* kUpgradeThreadLogSource = "Firmware";

// Held for the single read or write, never across a call out.
class CUpgradeThreadLock {
public:
    explicit CUpgradeThreadLock(SDL_mutex* mutex) : m_mutex(mutex) { SDL_LockMutex(m_mutex); }
    ~CUpgradeThreadLock() { SDL_UnlockMutex(m_mutex); }
    CUpgradeThreadLock(const CUpgradeThreadLock&) = delete;
    CUpgradeThreadLock& operator=(const CUpgradeThreadLock&) = delete;

private:
    SDL_mutex* m_mutex;
};

// Whether the reply acknowledges the front command by echoing it: the same
// type and index 1, and the payload unless the forms or sizes differ.
bool UpgradeThreadEchoes(const CCoreCommand& front, const CCoreCommand& reply) {
    if (reply.type != front.type || reply.index1 != front.index1) {
        return false;
    }
    if (CCoreCommand::IsExtendedSendCommand(reply.type) && reply.HasExtendedMarker()) {
        if (front.index2 == 0 || reply.index2 != front.index2 || front.type == dcFirmwareVerify) {
            return true;
        }
        const unsigned count = std::min<unsigned>(front.index2, CCoreCommand::c_data_size);
        return std::memcmp(front.data, reply.data, count) == 0;
    }
    if (reply.index2 != front.index2 || reply.index3 != front.index3) {
        return false;
    }
    if (front.length == 0 || reply.length != front.length || front.type == dcFirmwareVerify) {
        return true;
    }
    return std::memcmp(front.data, reply.data, front.length) == 0;
}

} // namespace

struct CBaseUpgradeThread::CLink {
    SDLNet_SocketSet set = nullptr;
    UDPpacket* packet = nullptr;
};

CBaseUpgradeThread::CBaseUpgradeThread(TCoreType type, const CIpAddress& device)
    : m_progress_lock(SDL_CreateMutex()), m_state_lock(SDL_CreateMutex()), m_device(device), m_type(type) {}

CBaseUpgradeThread::~CBaseUpgradeThread() {
    StopThread();
    SDL_DestroyMutex(m_progress_lock);
    SDL_DestroyMutex(m_state_lock);
}

void CBaseUpgradeThread::StopThread() {
    if (m_thread == nullptr) {
        return;
    }
    SetState(fsIdle);
    SDL_WaitThread(m_thread, nullptr);
    m_thread = nullptr;
}

bool CBaseUpgradeThread::Upgrade(const std::string& path, const CBaseCore& device) {
    {
        CUpgradeThreadLock lock(m_state_lock);
        if (m_state != fsIdle) {
            return false;
        }
        // An aborted upload ends only after its current wait or reading;
        // its thread runs this one next, so nobody waits for it here.
        if (m_running) {
            m_request = CRequest{path, device.GetVersionFirmware(), device.GetVersionOperatingSystem(),
                                 device.GetVersionPcb(), device.GetVersionProtocol()};
            m_state = fsStarted;
            return true;
        }
    }
    // The former thread has taken its last step: joining only collects it.
    if (m_thread != nullptr) {
        SDL_WaitThread(m_thread, nullptr);
        m_thread = nullptr;
    }
    CopyDeviceVersions(device);
    m_path = path;
    SetProgress(0.0f);
    {
        CUpgradeThreadLock lock(m_state_lock);
        m_state = fsStarted;
        m_running = true;
    }
    m_thread = SDL_CreateThread(&CBaseUpgradeThread::ThreadHandler, "UpgradeThread", this);
    if (m_thread == nullptr) {
        {
            CUpgradeThreadLock lock(m_state_lock);
            m_state = fsIdle;
            m_running = false;
        }
        CApp::Log(kUpgradeThreadLogSource, std::string("Could not start the upload thread: ") + SDL_GetError(),
                  kUpgradeThreadLogError);
        return false;
    }
    return true;
}

void CBaseUpgradeThread::CopyDeviceVersions(const CBaseCore& device) {
    m_version_firmware = device.GetVersionFirmware();
    m_version_operating_system = device.GetVersionOperatingSystem();
    m_version_pcb = device.GetVersionPcb();
    m_version_protocol = device.GetVersionProtocol();
}

void CBaseUpgradeThread::SetState(TFirmwareState state) {
    CUpgradeThreadLock lock(m_state_lock);
    m_state = state;
    if (state == fsIdle) {
        m_request.reset();
    }
}

TFirmwareState CBaseUpgradeThread::GetState() const {
    CUpgradeThreadLock lock(m_state_lock);
    return m_state;
}

bool CBaseUpgradeThread::BeginTransmitting() {
    CUpgradeThreadLock lock(m_state_lock);
    if (m_state != fsStarted || m_request) {
        return false;
    }
    m_state = fsTransmitting;
    return true;
}

void CBaseUpgradeThread::SetProgress(float progress) {
    CUpgradeThreadLock lock(m_progress_lock);
    m_progress = progress;
}

float CBaseUpgradeThread::GetProgress() const {
    CUpgradeThreadLock lock(m_progress_lock);
    return m_progress;
}

TCoreState CBaseUpgradeThread::LinkStateFor(TFirmwareState upload, TCoreState link) {
    switch (upload) {
    case fsStarted:
    case fsVerifying:
        return link;
    case fsTransmitting:
    case fsVerified:
        return dsUpload;
    default:
        return dsIdle;
    }
}

int CBaseUpgradeThread::ThreadHandler(void* object) {
    auto* uploader = static_cast<CBaseUpgradeThread*>(object);
    do {
        uploader->Execute();
    } while (uploader->TakeRequest());
    return 0;
}

bool CBaseUpgradeThread::TakeRequest() {
    CUpgradeThreadLock lock(m_state_lock);
    if (!m_request) {
        m_running = false;
        return false;
    }
    m_path = m_request->path;
    m_version_firmware = m_request->firmware;
    m_version_operating_system = m_request->operating_system;
    m_version_pcb = m_request->pcb;
    m_version_protocol = m_request->protocol;
    m_request.reset();
    return true;
}

bool CBaseUpgradeThread::HasEnded() const {
    CUpgradeThreadLock lock(m_state_lock);
    return !m_running;
}

bool CBaseUpgradeThread::IsWanted() const {
    CUpgradeThreadLock lock(m_state_lock);
    return m_state != fsIdle && !m_request;
}

void CBaseUpgradeThread::LogRefusal(const std::string& path, const std::string& reason) {
    CApp::Log(kUpgradeThreadLogSource, "Firmware file " + path + " not uploaded: " + reason, kUpgradeThreadLogError);
}

std::string CBaseUpgradeThread::VersionText(const CVersion& version) {
    return std::to_string(version.GetMajor()) + "." + std::to_string(version.GetMinor()) + "." +
           std::to_string(version.GetBuild());
}

bool CBaseUpgradeThread::DeviceNameMatches(const std::string& value, const std::string& expected) {
    return value.size() <= expected.size() && expected.compare(0, value.size(), value) == 0;
}

bool CBaseUpgradeThread::DecodeImage(const TiXmlElement& element, const std::string& path,
                                     std::vector<unsigned char>& image) {
    const char* text = element.GetText();
    if (text == nullptr || *text == 0) {
        LogRefusal(path, "the element \"" + element.ValueStr() + "\" holds no image");
        return false;
    }
    std::vector<unsigned char> decoded;
    CBase64::Decode(text, decoded);
    if (const char* checksum = element.Attribute("chksum")) {
        std::vector<unsigned char> digest;
        CBase64::Decode(checksum, digest);
        const auto actual = Sha1Bytes(decoded);
        if (digest.size() != kUpgradeThreadDigestSize || !std::equal(digest.begin(), digest.end(), actual.begin())) {
            LogRefusal(path, "the image does not match its checksum");
            return false;
        }
    }
    image = std::move(decoded);
    return true;
}

bool CBaseUpgradeThread::LoadFirmware(const std::string& path, std::vector<unsigned char>& image) {
    TiXmlDocument document;
    std::string reason;
    if (!CXmlDepthScan::LoadDocument(path, document, reason)) {
        LogRefusal(path, reason);
        return false;
    }
    const TiXmlElement* root = document.FirstChildElement("firmware");
    if (root == nullptr) {
        LogRefusal(path, "no element \"firmware\"");
        return false;
    }
    return DecodeImage(*root, path, image);
}

void CBaseUpgradeThread::AddToOutgoingData(const CCoreCommand& command) {
    m_queue.push_back(command);
}

bool CBaseUpgradeThread::Prepare(const std::string& path) {
    m_queue.clear();
    m_prepared = 0;
    SetProgress(0.0f);
    std::vector<unsigned char> image;
    if (!LoadFirmware(path, image)) {
        return false;
    }
    if (image.empty()) {
        LogRefusal(path, "the image is empty");
        return false;
    }
    // Chunk numbers that wrap would overwrite the start of the image.
    if (image.size() > c_max_image_size) {
        LogRefusal(path, "the image of " + std::to_string(image.size()) + " bytes is larger than " +
                             std::to_string(c_max_image_size));
        return false;
    }
    CCoreCommand prepare;
    prepare.type = dcFirmwarePrepare;
    prepare.SetUnsigned(static_cast<uint32_t>(image.size()));
    AddToOutgoingData(prepare);
    for (std::size_t at = 0, chunk = 0; at < image.size(); at += c_chunk_size, ++chunk) {
        CCoreCommand upload;
        upload.type = dcFirmwareUpload;
        upload.index1 = static_cast<uint16_t>(chunk);
        upload.SetExtendLengthData(image.data() + at,
                                   static_cast<unsigned>(std::min<std::size_t>(c_chunk_size, image.size() - at)));
        AddToOutgoingData(upload);
    }
    m_prepared = m_queue.size();
    return true;
}

bool CBaseUpgradeThread::Process(const CCoreCommand& reply) {
    if (m_queue.empty()) {
        return false;
    }
    const CCoreCommand& front = m_queue.front();
    // A device may acknowledge a chunk by asking for the next one.
    const bool next = reply.type == dcFirmwareUpload && reply.index1 == front.index1 + 1;
    if (!next && !UpgradeThreadEchoes(front, reply)) {
        return false;
    }
    m_queue.pop_front();
    if (m_prepared > 0) {
        const std::size_t done = m_prepared - std::min(m_prepared, m_queue.size());
        SetProgress(static_cast<float>(static_cast<double>(done) / static_cast<double>(m_prepared)));
    }
    return true;
}

void CBaseUpgradeThread::Execute() {
    RunUpload(std::string());
}

void CBaseUpgradeThread::RunUpload(const std::string& greeting) {
    if (!Prepare(m_path)) {
        EndUpload();
        return;
    }
    // An abort while the image was read ends here.
    if (!BeginTransmitting()) {
        EndUpload();
        return;
    }
    CLink link;
    if (!OpenSocket(link)) {
        CApp::Log(kUpgradeThreadLogSource, "Could not open a socket for the upload to " + m_device.GetString(),
                  kUpgradeThreadLogError);
        EndUpload();
        return;
    }
    if (!greeting.empty()) {
        Write(greeting, m_socket);
    }
    TransmitLoop(link);
    CloseSocket(link);
    EndUpload();
}

void CBaseUpgradeThread::EndUpload() {
    m_queue.clear();
    m_prepared = 0;
    // Last, so that whoever sees idle sees the queue empty too.
    CUpgradeThreadLock lock(m_state_lock);
    if (!m_request) {
        m_state = fsIdle;
    }
}

bool CBaseUpgradeThread::OpenSocket(CLink& link) {
    CTcpConnection::StartNet();
    m_socket = SDLNet_UDP_Open(0);
    if (m_socket != nullptr) {
        link.packet = SDLNet_AllocPacket(c_receive_packet_size);
        if (link.packet != nullptr) {
            link.set = SDLNet_AllocSocketSet(1);
            if (link.set != nullptr && SDLNet_UDP_AddSocket(link.set, m_socket) > 0) {
                return true;
            }
        }
    }
    if (link.set != nullptr) {
        SDLNet_FreeSocketSet(link.set);
        link.set = nullptr;
    }
    SDLNet_FreePacket(link.packet);
    link.packet = nullptr;
    SDLNet_UDP_Close(m_socket);
    m_socket = nullptr;
    return false;
}

void CBaseUpgradeThread::CloseSocket(CLink& link) {
    SDLNet_UDP_DelSocket(link.set, m_socket);
    SDLNet_FreeSocketSet(link.set);
    SDLNet_FreePacket(link.packet);
    SDLNet_UDP_Close(m_socket);
    link.set = nullptr;
    link.packet = nullptr;
    m_socket = nullptr;
}

bool CBaseUpgradeThread::IsFromDevice(const CLink& link) const {
    const IPaddress& from = link.packet->address;
    return SDLNet_Read32(&from.host) == m_device.GetIp() && SDLNet_Read16(&from.port) == m_device.GetPort();
}

void CBaseUpgradeThread::TransmitLoop(CLink& link) {
    unsigned rejected = 0;
    auto heard = std::chrono::steady_clock::now();
    const std::chrono::milliseconds silence(m_max_silence_ms);
    while (IsWanted()) {
        if (std::chrono::steady_clock::now() - heard >= silence) {
            CApp::Log(kUpgradeThreadLogSource,
                      "Upload to " + m_device.GetString() + " given up: no answer for " +
                          std::to_string(m_max_silence_ms) + " ms",
                      kUpgradeThreadLogError);
            return;
        }
        if (rejected >= c_max_rejects) {
            CApp::Log(kUpgradeThreadLogSource,
                      "Upload to " + m_device.GetString() + " ended after " + std::to_string(c_max_rejects) +
                          " replies that acknowledged nothing",
                      kUpgradeThreadLogError);
            return;
        }
        // Complete: EndUpload goes idle once the socket is closed.
        if (m_queue.empty()) {
            return;
        }
        Write(m_socket);
        // Silence, a stranger and a datagram too short to carry a command
        // only make the front command go out again; none counts as a reject.
        if (SDLNet_CheckSockets(link.set, c_wait_ms) <= 0 || SDLNet_UDP_Recv(m_socket, link.packet) <= 0 ||
            !IsFromDevice(link) || link.packet->len < static_cast<int>(CCoreCommand::c_min_datagram_size)) {
            continue;
        }
        heard = std::chrono::steady_clock::now();
        CCoreCommand reply;
        reply.FromDatagram(link.packet->data, static_cast<std::size_t>(link.packet->len));
        rejected = Process(reply) ? 0 : rejected + 1;
    }
}

void CBaseUpgradeThread::Write(const CCoreCommand& command, _UDPsocket* socket) const {
    unsigned char datagram[CCoreCommand::c_max_datagram_size];
    const unsigned size = command.ToDatagram(datagram);
    Send(datagram, size, socket);
}

void CBaseUpgradeThread::Write(const std::string& text, _UDPsocket* socket) const {
    Send(reinterpret_cast<const unsigned char*>(text.data()), text.size(), socket);
}

void CBaseUpgradeThread::Send(const unsigned char* bytes, std::size_t size, _UDPsocket* socket) const {
    if (socket == nullptr) {
        return;
    }
    const uint32_t ip = m_device.GetIp();
    char host[16];
    std::snprintf(host, sizeof host, "%u.%u.%u.%u", ip >> 24, (ip >> 16) & 0xFFu, (ip >> 8) & 0xFFu, ip & 0xFFu);
    IPaddress to{};
    // The next pass sends again; nothing is lost by skipping this one.
    if (SDLNet_ResolveHost(&to, host, m_device.GetPort()) != 0) {
        return;
    }
    UDPpacket* packet = SDLNet_AllocPacket(static_cast<int>(std::max<std::size_t>(size, 1)));
    if (packet == nullptr) {
        return;
    }
    if (size > 0) {
        std::memcpy(packet->data, bytes, size);
    }
    packet->len = static_cast<int>(size);
    packet->address = to;
    SDLNet_UDP_Send(socket, -1, packet);
    SDLNet_FreePacket(packet);
}

void CBaseUpgradeThread::Write(_UDPsocket* socket) const {
    if (!m_queue.empty()) {
        Write(m_queue.front(), socket);
    }
}
