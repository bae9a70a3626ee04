#pragma once

#include "base/IpAddress.h"
#include "base/Version.h"
#include "engine/device/CoreCommand.h"
#include "engine/device/CoreTypes.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class CBaseCore;
class TiXmlElement;
struct SDL_mutex;
struct SDL_Thread;
struct _UDPsocket;

// Uploads one firmware image to one device on a thread of its own, so that
// the engine goes on while the image travels in small acknowledged steps:
// FirmwarePrepare with the image size, then FirmwareUpload chunks of 1024
// bytes. Only the front command of the queue is ever in flight; it is sent
// again until a reply from the device acknowledges it. The engine thread
// starts an upload, aborts it (SetState(fsIdle)) and reads state and
// progress; everything else belongs to the upload thread.
class CBaseUpgradeThread {
public:
    static constexpr unsigned c_chunk_size = 1024;
    // The chunk number travels in the 16-bit index 1.
    static constexpr std::size_t c_max_chunks = 65536;
    static constexpr std::size_t c_max_image_size = c_max_chunks * c_chunk_size;
    // Longest wait for a reply before the front command goes out again.
    static constexpr unsigned c_wait_ms = 250;
    // Replies in a row that acknowledge nothing end the upload.
    static constexpr unsigned c_max_rejects = 100;
    // A device at work answers each command within milliseconds, and one
    // that erases its flash after FirmwarePrepare is quiet for a few seconds
    // at most. Silence this long is a device that went away or ignores the
    // upload: it ends, logged once, before the device manager's 20 s drop of
    // silent devices, so that the device object shows idle, not a progress
    // that never moves.
    static constexpr unsigned c_max_silence_ms = 10000;
    static constexpr unsigned c_receive_packet_size = 2048;

    // State idle, progress 0, no thread. The address carries the device's
    // command port: datagrams go there and only datagrams from there count.
    CBaseUpgradeThread(TCoreType type, const CIpAddress& device);
    // Aborts a running upload and waits for its thread.
    virtual ~CBaseUpgradeThread();
    CBaseUpgradeThread(const CBaseUpgradeThread&) = delete;
    CBaseUpgradeThread& operator=(const CBaseUpgradeThread&) = delete;

    // Engine thread, never waiting for an upload thread. False, changing
    // nothing, while an upload runs. Otherwise state fsStarted with the
    // device's versions and the descriptor path: when the thread of an
    // aborted upload is still winding down, that thread takes this upload on
    // once it has ended; else "UpgradeThread" starts for it (the former
    // thread, which has ended, joined first); false and back to idle
    // (logged) when it cannot be created.
    bool Upgrade(const std::string& path, const CBaseCore& device);

    // Engine thread, while no upload runs: the silence that ends an upload,
    // c_max_silence_ms unless set; tests shorten it.
    void SetMaxSilence(unsigned milliseconds) { m_max_silence_ms = milliseconds; }

    // Any thread: no upload thread runs any more, so that the destructor
    // only collects it.
    bool HasEnded() const;
    // Any thread; each under its own mutex. Setting fsIdle aborts, an upload
    // waiting for the former thread to end included.
    void SetState(TFirmwareState state);
    TFirmwareState GetState() const;
    void SetProgress(float progress);
    // Share of the prepared commands acknowledged, 0 to 1.
    float GetProgress() const;

    // The link state a device object takes from its uploader's state each
    // cycle while upgrading: transmitting (and 4, read alike) is dsUpload,
    // started (and 3, read alike) keeps `link`, anything else is dsIdle.
    static TCoreState LinkStateFor(TFirmwareState upload, TCoreState link);

    // The versions LoadFirmware tests. Upgrade copies them; callers that read
    // descriptors without an upload (tests, fuzzing) set them while no upload runs.
    void CopyDeviceVersions(const CBaseCore& device);
    TCoreType GetCoreType() const { return m_type; }
    const CIpAddress& GetDeviceAddress() const { return m_device; }

    // Reads the image out of a descriptor; false leaves `image` as it was.
    // This reading: the Base64 text of the root element "firmware".
    virtual bool LoadFirmware(const std::string& path, std::vector<unsigned char>& image);

    // Upload thread, or any thread while no upload runs. Replaces the queue
    // with FirmwarePrepare and the image's chunks; false with an empty queue
    // when the descriptor is refused, the image is empty or has more chunks
    // than index 1 can number (the last two logged).
    bool Prepare(const std::string& path);
    // Same threads as Prepare. True when the reply acknowledges the front
    // command, which is then dropped and the progress moved on.
    bool Process(const CCoreCommand& reply);
    const std::deque<CCoreCommand>& GetQueue() const { return m_queue; }
    void AddToOutgoingData(const CCoreCommand& command);

protected:
    // The thread body: prepare, then the conversation on a socket of its own.
    virtual void Execute();
    // Execute's steps; a non-empty greeting goes out as a text datagram
    // once the socket is open, before the first command.
    void RunUpload(const std::string& greeting);
    // Derived destructors call it first, so that the thread never runs on a
    // half-destroyed object. Aborts and joins; harmless when nothing runs.
    void StopThread();

    // Decodes the Base64 text of the element; false when the text is absent
    // or empty, or when the element's "chksum" (Base64 SHA-1) does not match
    // the image (logged with the path).
    static bool DecodeImage(const TiXmlElement& element, const std::string& path, std::vector<unsigned char>& image);
    // A device value passes when it is the beginning of the expected name,
    // the empty value included.
    static bool DeviceNameMatches(const std::string& value, const std::string& expected);
    // Refusals of a descriptor go to the log with source "Firmware".
    static void LogRefusal(const std::string& path, const std::string& reason);
    // "major.minor.build", for those messages.
    static std::string VersionText(const CVersion& version);

    CVersion m_version_firmware;
    CVersion m_version_operating_system;
    CVersion m_version_pcb;
    CVersion m_version_protocol;

private:
    struct CLink;
    // An upload asked for while the thread of an aborted one still ran.
    struct CRequest {
        std::string path;
        CVersion firmware;
        CVersion operating_system;
        CVersion pcb;
        CVersion protocol;
    };

    // Runs uploads until no request waits behind the last one.
    static int ThreadHandler(void* object);
    // Upload thread: takes the waiting request as its next upload; false,
    // and the thread counted as ended, when none waits.
    bool TakeRequest();
    // Upload thread: whether its upload is still wanted, neither aborted nor
    // superseded by a waiting request.
    bool IsWanted() const;
    // Moves fsStarted to fsTransmitting in one step, so that an abort in
    // between is never overwritten; false when the state was no longer
    // fsStarted or a request waits.
    bool BeginTransmitting();
    // Goes idle, unless a waiting request already holds fsStarted.
    void EndUpload();
    // Releases what it opened when a later step fails.
    bool OpenSocket(CLink& link);
    void CloseSocket(CLink& link);
    void TransmitLoop(CLink& link);
    // Whether the datagram came from the device's address and port.
    bool IsFromDevice(const CLink& link) const;

    void Write(const CCoreCommand& command, _UDPsocket* socket) const;
    void Write(const std::string& text, _UDPsocket* socket) const;
    void Write(_UDPsocket* socket) const;
    // One datagram to the device's address, resolved from its dotted text.
    void Send(const unsigned char* bytes, std::size_t size, _UDPsocket* socket) const;

    _UDPsocket* m_socket = nullptr;
    SDL_Thread* m_thread = nullptr;
    std::deque<CCoreCommand> m_queue;
    // The count Prepare queued, the base of the progress.
    std::size_t m_prepared = 0;
    unsigned m_max_silence_ms = c_max_silence_ms;
    float m_progress = 0.0f;
    TFirmwareState m_state = fsIdle;
    // Under the state mutex: a thread runs (until its very last step), and
    // the upload it is to run next.
    bool m_running = false;
    std::optional<CRequest> m_request;
    SDL_mutex* m_progress_lock = nullptr;
    SDL_mutex* m_state_lock = nullptr;
    const CIpAddress m_device;
    const TCoreType m_type;
    std::string m_path;
};
