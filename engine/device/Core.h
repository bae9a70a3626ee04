#pragma once

#include "base/IpAddress.h"
#include "base/Time.h"
#include "engine/device/BaseCore.h"
#include "engine/device/CoreBackup.h"
#include "engine/device/CoreCommand.h"
#include "engine/universe/UniverseDevice.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CArg;
class CCmdItem;
class CCmdMacro;
class CCoreManager;
class CEventSink;
struct SDL_Thread;
struct SDeviceContext;
struct _UDPsocket;
enum class TCmdCommand : int32_t;

// One of the maker's network devices as the engine sees it: the device record
// kept up to date by polling and replies, and the link that carries the
// device's commands. The link is one UDP socket served by a thread of its
// own: any thread queues commands, the link thread repeats the head of the
// outgoing queue until the device acknowledges it, and the engine thread
// parses the replies once per cycle. The base starts no thread; each device
// type starts it in its constructor (StartLink) and stops it first thing in
// its destructor (StopLink), so that the thread never runs into a half
// destroyed object.
class CCore : public CBaseCore, public CUniverseDevice {
public:
    static constexpr unsigned c_max_outputs = 4;
    static constexpr float c_refresh_cycle_fast = 0.5f;
    static constexpr float c_refresh_cycle_medium = 1.0f;
    static constexpr float c_refresh_cycle_slow = 5.0f;
    static const CIpAddress c_default_router;
    // Longest wait of the link thread for a datagram; the head is sent again
    // after every wait.
    static constexpr unsigned c_link_wait_ms = 50;
    static constexpr unsigned c_receive_packet_size = 2048;
    // Orders that wait for the link socket; the few address changes an
    // operator gives fit, a link that never opens does not pile them up.
    static constexpr std::size_t c_max_direct_waiting = 16;
    static constexpr unsigned c_upload_block_plain = 249;
    static constexpr unsigned c_upload_block_extended = 1074;
    // A transfer ends this long after its queue ran empty.
    static constexpr float c_completion_idle = 1.0f;
    // A device clock that has not moved for this long is reported stopped.
    static constexpr float c_rtc_stopped_after = 3.0f;
    static constexpr float c_long_press = 1.0f;
    static constexpr float c_dmx_input_hold = 1.0f;

    // Queues 204 GetVersionProtocol; starts no thread. The device raises its
    // input events through the sink; null for none.
    CCore(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type);
    // Stops the link when a device type has not done so already.
    ~CCore() override;
    CCore(const CCore&) = delete;
    CCore& operator=(const CCore&) = delete;

    // --- Engine side -------------------------------------------------------

    // One command item of recipient Core from the GUI: a query is answered
    // with a copy of the item carrying the value as argument 1, an order
    // queues device commands. Unknown commands are ignored.
    virtual void Receive(const CCmdItem& item);
    // Once per engine cycle: refresh cycles or transfer progress by state,
    // then the replies, the input timers and the delayed restore.
    virtual void OnClock(float delta);
    // Hands the device 512 levels for one output; each device type copies
    // them into its output buffer and arms its send. The base has no output.
    void SetUniverseOut(unsigned output, unsigned char* levels) override;
    virtual void SetManagers(const SDeviceContext& context);
    virtual void ClearManagers();

    // Whether the device takes the levels of that output from this program.
    // Outputs the device does not have are ignored.
    void SetEnableMaster(unsigned output, bool master) override;
    bool GetEnableMaster(unsigned output) const { return output < c_max_outputs && m_enable_master[output]; }
    // Any output mastered here, or any trigger naming the device.
    bool IsMastered() const;
    // Counts the triggers naming this device; never below 0.
    void SetUsedAsIdentifer(bool used);
    unsigned GetIdentifierUsers() const { return m_identifier_users; }

    // --- Link ---------------------------------------------------------------

    static int ThreadHandler(void* object);
    // Any thread: asks the link thread to end without waiting for it, so
    // that dropping a device never holds up the engine thread. A device with
    // an upload thread asks that one too.
    virtual void RequestStopLink() { m_quit = true; }
    // Engine thread: true once the link thread has left its body, or when
    // none was started, and any upload thread has ended; the object can then
    // be deleted without a wait.
    virtual bool IsLinkEnded() const { return m_thread == nullptr || m_link_ended.load(); }
    // The link thread's body: open the socket, broadcast GetMac, then wait,
    // receive and send until told to quit.
    virtual void Execute();

    // Any thread. Polling commands (0, 11, 13, 15, 205) already queued are not
    // queued again; every other command is.
    void AddToOutgoingData(const CCoreCommand& command);
    // A whole list in order, without the commands the firmware cannot take.
    void AddToOutgoingData(const std::vector<CCoreCommand>& commands);
    // Queues the command unless an equal one is queued: the refresh cycles'
    // requests and the master claim, which a silent device would otherwise
    // pile up without bound.
    void AddToOutgoingDataOnce(const CCoreCommand& command);
    void ClearOutgoingData();
    unsigned GetNumberOfOutgoingCommands() const;
    // A copy of the outgoing queue, head first.
    std::vector<CCoreCommand> GetOutgoingData() const;
    void AddToIncomingData(const CCoreCommand& reply);
    // Link thread: queues the reply, then removes the command it answers.
    void TakeReply(const CCoreCommand& reply);
    // Engine thread: parses every queued reply, or feeds it to the device
    // show model while a backup runs.
    void ReadIncomingData();
    // The acknowledgement rule: removes the head when the reply answers it.
    // True when it did.
    bool RemoveFirstCommandIfMatchesReply(const CCoreCommand& reply);
    // Sends the head of the outgoing queue; 0 GetMac leaves the queue at once.
    virtual void Write(_UDPsocket*& socket);
    // Sends one datagram to the device, or to the broadcast address for 236
    // and 237. Takes no lock: the caller holds the outgoing lock.
    void Write(const CCoreCommand& command, _UDPsocket*& socket);
    void BroadcastGetMac(_UDPsocket*& socket);
    virtual bool ValidateCommandWithVersion(const CCoreCommand& command) const;
    bool SupportsFastUploadCommands() const;
    bool SupportsActionListSetCountCommands() const;

    // Process-clock time of the last acknowledgement.
    CTime GetTimeStamp() const;
    void SetTimeStamp(const CTime& time);

    // Changes the device's IP address or subnet mask: broadcast at once while
    // the device has not answered yet, queued afterwards.
    void AddSetIpCommand(CIpAddress& address);
    void AddSetSubnetCommand(CIpAddress& address);

    // --- Transfers ------------------------------------------------------------

    void SetState(TCoreState state);
    void SetProgress(float fraction);
    void SetProgress(const std::string& text);
    void IncreaseProgress(float delta);
    virtual void CheckForCompletion(float delta);
    void SetQuitOnCompletion(bool quit) { m_quit_on_completion = quit; }
    // Loads the backup file into the device show model and queues its restore
    // list; the transfer ends through the completion check.
    void Restore(const std::filesystem::path& file, unsigned sections);
    // Restore of every section, 5 seconds from now.
    void RestoreDelayed(const std::filesystem::path& file);
    virtual std::vector<CCoreCommand> GetEraseCommands();
    // State 7 with the erase list queued.
    void StartErase();
    CCoreBackup& GetCoreBackup() { return m_backup; }
    unsigned GetUploadBlockSize() const { return m_upload_block_size; }
    bool IsFirmwareUpgraded() const { return m_firmware_upgraded; }
    unsigned GetTransferTotal() const { return m_transfer_total; }

    // --- Firmware upgrade (engine thread) ----------------------------------------

    // What a firmware file holds, as a worker reads it: any thread.
    struct SFirmwareFile {
        // A readable "firmware" element was found.
        bool loaded = false;
        std::vector<unsigned char> image;
        CVersion format;
        std::array<unsigned char, 20> digest{};
        bool digest_valid = false;
        // The "chksum" attribute was there but not 20 bytes of Base64.
        bool digest_broken = false;
    };
    // How the device takes an upload: the payload bytes of a block, whether
    // in the extended form, and whether the verify carries the file's digest.
    struct SUploadForm {
        unsigned block_size = 0;
        bool extended = false;
        bool digest_verify = false;
    };
    // The blocks of the image and the verify after them, as the upload queues
    // them, with the sum of the bytes: any thread.
    struct SUpload {
        std::deque<CCoreCommand> commands;
        uint32_t sum = 0;
    };
    static SUpload ComposeUpload(const SFirmwareFile& file, const SUploadForm& form);
    // 24 up to format 1.0.0, 174 beyond.
    static TCoreCommand UploadCommandFor(const CVersion& format);
    static SFirmwareFile ReadFirmwareFile(const std::filesystem::path& path);
    // Why nothing may be sent of the file; empty when it may.
    static std::string FirmwareFileRefusal(const SFirmwareFile& file);

    // Has a worker read and check the file, so that a large image never holds
    // up the cycle; an upgrade asked for meanwhile replaces this one. The
    // cycle then takes the result: a file that cannot be read, has no image
    // or does not match its "chksum" is logged and nothing is sent;
    // otherwise state 4 and 25 FirmwarePrepare queued, and the replies drive
    // the rest.
    void Upgrade(const std::filesystem::path& file);
    // Engine thread, first thing in every cycle: goes on with a reading the
    // worker has finished; true when there was one. With wait (tests and
    // fuzzing), waits for the reading under way first.
    bool TakeFirmwareFile(bool wait = false);
    // True while a worker reads a firmware file for this object.
    bool IsReadingFirmware() const { return m_firmware_reading != nullptr; }
    // Notifies a change; any value but 2 frees the image, which the upload's
    // own reading brings.
    void SetFirmwareState(TFirmwareState state);
    TFirmwareState GetFirmwareState() const { return m_firmware_state; }
    // Reads the firmware path into the image, format and file digest on the
    // calling thread (tests and fuzzing; the cycle reads through a worker);
    // false when there is no readable "firmware" element.
    bool LoadFirmware();
    // 24 up to format 1.0.0, 174 beyond.
    virtual TCoreCommand GetUploadCommand() const;
    // Queues every block of the image, then 26 FirmwareVerify.
    void AddFirmwareUploadMessages();
    // The next block into the command as one pass of the upload loop; false
    // when no byte was left.
    bool GetFirmwareUploadData(CCoreCommand& command);
    // The image sum as a 4-byte payload.
    void GetChecksum(CCoreCommand& command);
    // The older payload: block number and count, then the bytes.
    void GetUploadData(int block, CCoreCommand& command);
    // Set by the device types' abort while a firmware transfer runs.
    void SetAbortRequest(bool abort) { m_abort_request = abort; }
    bool GetAbortRequest() const { return m_abort_request; }
    const std::vector<unsigned char>& GetFirmwareImage() const { return m_firmware_image; }
    CVersion GetFirmwareFormat() const { return m_firmware_format; }
    uint32_t GetImageSum() const { return m_image_sum; }
    bool IsFileDigestValid() const { return m_file_digest_valid; }
    // The firmware replies 24, 174, 25 and 26.
    void ParseFirmwarePrepareReply(const CCoreCommand& reply);
    void ParseFirmwareBlockReply(const CCoreCommand& reply);
    void ParseFirmwareVerifyReply(const CCoreCommand& reply);

    // --- Properties -----------------------------------------------------------

    virtual void ParseIncomingData(const CCoreCommand& reply);
    virtual void ParseOrvelDiscoverReply(const CCoreCommand& reply);

    void SetLabel(const std::string& label);
    void SetNotes(const std::string& notes);
    std::string GetNotes() const { return m_notes; }
    virtual void SetVersionFirmware(const CVersion& version);
    void SetVersionPcb(const CVersion& version);
    void SetVersionProtocol(const CVersion& version);
    virtual void SetVersionOperatingSystem(const CVersion& version);
    void SetMac(const CMacAddress& mac);
    void SetSubnet(const CIpAddress& subnet);
    void SetRouter(const CIpAddress& router);
    virtual void SetMaster(const CIpAddress& master);
    void SetPcbSerial(unsigned serial);
    void SetOem(TOem oem);
    void SetArtNetDestination(const CIpAddress& destination);
    void SetShowControlCount(unsigned count);
    void SetDhcp(bool dhcp);
    void SetSlowDmx(bool slow);
    void SetPasswordProtected(bool protectedByPassword);
    bool GetPasswordProtectedFlag() const { return m_password_flag; }
    void SetCommunicationSuccessful(bool answered);
    void SetRtcRunning(bool running);
    void SetTimeCode(const std::string& text);
    void SetSyslogEnabled(bool enabled) { m_syslog_enabled = enabled; }
    bool GetSyslogEnabled() const { return m_syslog_enabled; }
    void SetSyslogAddress(const CIpAddress& address) { m_syslog_address = address; }
    CIpAddress GetSyslogAddress() const { return m_syslog_address; }
    // The device's clock as a recording device type reads it.
    void SetTime(const CTime& time) { m_device_time = time; }
    // The clock check of OnClock.
    void DetermineIfRtcIsRunning(float delta);

    // --- Inputs ---------------------------------------------------------------

    // A block of big-endian GPI values, GPI 0 first.
    void SetGpiInternal(const unsigned char* values, unsigned char length);
    // The events of one GPI change; nothing without an action manager.
    void TriggerGpiAction(unsigned gpi, unsigned short value, unsigned depth);
    // One event with every closed digital GPI as a bit.
    void TriggerGpiActionBinary();
    virtual void RefreshGpi(unsigned depth);
    void SetGpiMode(unsigned gpi, const std::string& mode);
    void SetGpoInternal(unsigned bits);
    unsigned GetGpiValue(unsigned gpi) const { return gpi < c_max_gpi ? m_gpi[gpi] : 0u; }
    // A sector reply of 220 DmxInputGetUniverse.
    void ProcessIncomingUniverse(const CCoreCommand& reply);
    virtual unsigned char* GetInputUniverseBuffer(unsigned universe);
    virtual unsigned GetNumberOfInputUniverses() const;
    void AddDmxMessages() {}
    CEventSink* GetActionManager() const { return m_action_manager; }

    // --- Reports ----------------------------------------------------------------

    virtual void NotifyError(unsigned code);
    void Notify(unsigned code);
    void UpdateProxy(int index, TCmdCommand command, const CArg& value);
    void UpdateProxy(int index, int subIndex, TCmdCommand command, const CArg& value);
    void Send(const CCmdMacro& macro);
    // Position in the manager; -1 without one.
    int GetIndex() const;

    bool operator<(const CCore& other) const { return GetIp().GetIp() < other.GetIp().GetIp(); }

    // The type's name as files, dialogs and logs show it; the OEM variants of
    // the application give the OEM names of types 0 to 7.
    static std::string TypeToString(TCoreType type);
    // Case-insensitive, blanks kept; 18 for any text it does not know. Not
    // the exact inverse of TypeToString.
    static TCoreType StringToType(const std::string& text);
    // The brand the application variant (CApp::i_application) stands for.
    static TOem GetOemApplication();

protected:
    // Restore with the backup file read as that device type's.
    void Restore(const std::filesystem::path& file, unsigned sections, TCoreType fileType);
    // Starts the link thread under that name; once.
    void StartLink(const char* name);
    // Sets the quit flag and joins the link thread; safe to call again.
    void StopLink();

    CCoreManager* m_manager;
    CEventSink* m_action_manager;
    CCoreBackup m_backup;
    std::filesystem::path m_backup_path;

private:
    void RefreshSlow();
    void RefreshMedium();
    void RefreshFast();
    void ReleaseMaster();
    void RunRefreshCycles(float delta);
    void RunTransfer(float delta);
    void OnClockInputs(float delta);
    void RunDelayedRestore(float delta);
    // Queues a request with no payload, once.
    void Poll(TCoreCommand command, uint16_t index1 = 0);
    // Sends one datagram right away under the outgoing lock; before the link
    // socket is open it waits, and goes out in order once it opens.
    void SendDirect(const CCoreCommand& command);
    // Link thread, under the outgoing lock: what SendDirect kept waiting.
    void SendDirectWaiting();
    void AddBroadcastAddressCommand(TCoreCommand broadcast, TCoreCommand queued, const CIpAddress& address);
    bool IsAcknowledgedBy(const CCoreCommand& head, const CCoreCommand& reply) const;
    void Answer(const CCmdItem& item, const CArg& value);
    bool ReceiveQuery(const CCmdItem& item);
    bool ReceiveOrder(const CCmdItem& item);
    void RaiseDmxChannel(unsigned channel, unsigned char level, const CArg& identifier);
    void RaiseDmxReceiving(bool receiving);
    CIpAddress GetDmxInputIdentifier(unsigned universe) const;

    // Incoming before outgoing when both are needed.
    mutable std::mutex m_incoming_lock;
    mutable std::mutex m_outgoing_lock;
    std::deque<CCoreCommand> m_incoming;
    std::deque<CCoreCommand> m_outgoing;
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_link_ended{false};
    SDL_Thread* m_thread = nullptr;
    // Guarded by the outgoing lock; null while the link has no socket.
    _UDPsocket* m_socket = nullptr;
    // Guarded by the outgoing lock: orders given before the socket opened.
    std::vector<CCoreCommand> m_direct_waiting;
    CTime m_time_stamp;
    unsigned m_transfer_total = 0;
    unsigned m_upload_block_size = c_upload_block_plain;
    float m_idle_time = 0.0f;
    bool m_quit_on_completion = false;
    bool m_firmware_upgraded = false;

    bool m_enable_master[c_max_outputs] = {false, false, false, false};
    unsigned m_identifier_users = 0;
    bool m_password_flag = false;
    bool m_syslog_enabled = false;
    CIpAddress m_syslog_address;
    CTime m_device_time;
    CTime m_last_device_time;
    float m_clock_check_time = 0.0f;
    float m_timer_slow = c_refresh_cycle_slow;
    float m_timer_medium = c_refresh_cycle_medium;
    float m_timer_fast = c_refresh_cycle_fast;
    CTime m_calibration_start;

    std::filesystem::path m_restore_path;
    float m_restore_delay = -1.0f;

    void AbortFirmwareTransfer();
    // The abort asked for is done: no request left, firmware and device idle.
    void EndAbortedFirmware();
    // A worker's reading and what its result is for.
    struct CFirmwareReading;
    enum TFirmwareReadingFor { frCheck, frUpload };
    // Starts the reading of the firmware path, letting go of one under way.
    void StartFirmwareReading(TFirmwareReadingFor purpose);
    void TakeFirmwareImage(SFirmwareFile&& file);
    // The reading's results: Upgrade's check, and the image of the upload.
    void CheckedFirmwareFile(const SFirmwareFile& file);
    void LoadedFirmwareFile(SFirmwareFile&& file, SUpload&& upload);
    // Appends the commands to the outgoing queue without copying them.
    void AddToOutgoingData(std::deque<CCoreCommand>&& commands);
    SUploadForm GetUploadForm() const;
    // Shared with the worker, which lets go of it once done; null while none
    // runs for this object.
    std::shared_ptr<CFirmwareReading> m_firmware_reading;
    TFirmwareReadingFor m_firmware_reading_for = frCheck;
    std::filesystem::path m_firmware_path;
    TFirmwareState m_firmware_state = fsIdle;
    CVersion m_firmware_format;
    std::vector<unsigned char> m_firmware_image;
    std::size_t m_image_cursor = 0;
    uint64_t m_image_size = 0;
    uint64_t m_bytes_uploaded = 0;
    uint32_t m_image_sum = 0;
    std::array<unsigned char, 20> m_file_digest{};
    bool m_file_digest_valid = false;
    // The "chksum" attribute was there but not 20 bytes of Base64.
    bool m_file_digest_broken = false;
    bool m_abort_request = false;

    std::vector<float> m_gpi_hold;
    unsigned char m_input_universe[c_dmx_universe_size] = {};
    float m_dmx_input_hold = 0.0f;

    // Shared by every device object; engine thread only.
    static float i_progress_accumulator;

    // --- Recording devices ---------------------------------------------------
public:
    // The device's clock as last reported.
    CTime GetDeviceTime() const { return m_device_time; }
    // Engine command 394: a backup or restore stops with its queue emptied,
    // a firmware transfer is asked to stop; nothing in other states.
    void AbortTransfer();
    // Engine command 412: state 1 and the show model's requests for the
    // sections; the finished backup is written to the path.
    void StartBackup(const std::filesystem::path& path, unsigned sections);

protected:
    // Sends one datagram at once under the outgoing lock, outside the queue
    // and without acknowledgement; false, and nothing logged, while the link
    // has no socket. For output that is sent again soon anyway.
    bool SendUnqueued(const CCoreCommand& command);

    // --- Device types ----------------------------------------------------------
public:
    // A reply's text: in the extended form (index 3 190, length byte 239) at
    // most index 2 characters, always up to the first NUL and never past the
    // data area, whatever the command.
    static std::string GetReplyText(const CCoreCommand& reply);
    // The link thread's name as the system keeps it; empty without a thread.
    std::string GetLinkThreadName() const;
    // Engine command 413 of the device types: a restore with the file read
    // as no particular type's, its command total recorded.
    void StartRestore(const std::filesystem::path& path, unsigned sections) { Restore(path, sections, dtNone); }

protected:
    // Answers a query item with the value as argument 1, as the common queries do.
    void AnswerQuery(const CCmdItem& item, const CArg& value) { Answer(item, value); }
    // A 18 SetLabel reply as the production testers take it: the text is the
    // label, and the label is reported once more even when unchanged. False
    // for any other reply.
    bool ParseEchoedLabel(const CCoreCommand& reply);
};
