#include "engine/device/Core.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/DateAndTime.h"
#include "base/NotifyCode.h"
#include "base/Tvar.h"
#include "engine/device/CoreManager.h"

#include <SDL_thread.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

// The texts StringToType accepts, each with the type it gives; the first
// match decides.
struct CCoreTypeText {
    std::string_view text;
    TCoreType type;
};

// clang-format off
constexpr CCoreTypeText c_core_type_texts[] = {
    {"Vennix", dtVennix1},       {"Vennix1", dtVennix1},       {"Corble", dtVennix1},
    {"Bramble", dtBramble1},     {"Bramble1", dtBramble1},     {"Nestra", dtBramble1},
    {"Quillon", dtQuillon},      {"Quillon1", dtQuillon},      {"Brindle", dtQuillon},
    {"Tamberline", dtQuillon},   {"Harlo6", dtQuillon},        {"Dorrit", dtDorrit},
    {"Posset", dtSkarn1},        {"Skarn-1", dtSkarn1},        {"Glaive1", dtSkarn1},
    {"Glaive-1", dtSkarn1},      {"Skarn-2", dtSkarn2},        {"Glaive2", dtSkarn2},
    {"Glaive-2", dtSkarn2},      {"Trellis", dtTrellis},       {"Vennix2", dtVennix2},
    {"CORBLE 2", dtVennix2},     {"Welkin", dtWelkin},         {"Bramble2", dtBramble2},
    {"Bramble2Tester", dtBramble2Tester}, {"TrellisTester", dtTrellisTester}, {"Pennant Touch", dtPennantTouch},
    {"Vennix3", dtVennix3},      {"Quillon2", dtQuillon2},     {"Ombra", dtOmbra},
    {"OmbraTester", dtOmbraTester},
};
// clang-format on

// The application variants that show the OEM names.
bool CoreIsOemApplication() {
    return CApp::i_application == apKManager || CApp::i_application == apNManager ||
           CApp::i_application == apVevevazuvUva;
}

constexpr TLogLevel kCoreLogInfo = 2;
const CVersion kCoreFastUploadProtocol(0, 4, 0);
constexpr unsigned kCoreProgressDotsMax = 6;
constexpr float kCoreProgressDotPeriod = 0.5f;
constexpr float kCoreRestoreDelay = 5.0f;
constexpr unsigned kCoreAllSections = 0xFFFFFFFFu;

std::string CoreDotted(const CIpAddress& address) {
    const uint32_t ip = address.GetIp();
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", (ip >> 24) & 0xFFu, (ip >> 16) & 0xFFu, (ip >> 8) & 0xFFu,
                  ip & 0xFFu);
    return text;
}

} // namespace

const CIpAddress CCore::c_default_router("192.168.1.1");
float CCore::i_progress_accumulator = 0.0f;

CCore::CCore(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type)
    : CBaseCore(type), m_manager(manager), m_action_manager(actionManager), m_backup(this) {
    m_ip = address;
    m_oem = GetOemApplication();
    m_gpi_hold.assign(GetNumberOfGpi(), 0.0f);
    CCoreCommand first;
    first.type = dcGetVersionProtocol;
    m_outgoing.push_back(first);
}

CCore::~CCore() {
    StopLink();
}

void CCore::StartLink(const char* name) {
    if (m_thread == nullptr) {
        m_quit = false;
        m_link_ended = false;
        m_thread = SDL_CreateThread(&CCore::ThreadHandler, name, this);
    }
}

void CCore::StopLink() {
    m_quit = true;
    if (m_thread != nullptr) {
        SDL_WaitThread(m_thread, nullptr);
        m_thread = nullptr;
    }
}

int CCore::ThreadHandler(void* object) {
    if (object != nullptr) {
        auto* device = static_cast<CCore*>(object);
        device->Execute();
        device->m_link_ended = true;
    }
    return 0;
}

void CCore::SetUniverseOut(unsigned /*output*/, unsigned char* /*levels*/) {}

void CCore::SetManagers(const SDeviceContext& /*context*/) {}

void CCore::ClearManagers() {}

void CCore::SetEnableMaster(unsigned output, bool master) {
    if (output < c_max_outputs) {
        m_enable_master[output] = master;
    }
}

bool CCore::IsMastered() const {
    return std::any_of(std::begin(m_enable_master), std::end(m_enable_master), [](bool on) { return on; }) ||
           m_identifier_users > 0;
}

void CCore::SetUsedAsIdentifer(bool used) {
    if (used) {
        ++m_identifier_users;
    } else if (m_identifier_users > 0) {
        --m_identifier_users;
    }
}

// --- Transfers ---------------------------------------------------------------

void CCore::SetState(TCoreState state) {
    if (state == m_state) {
        return;
    }
    m_state = state;
    if (state == dsCalibration) {
        CDateAndTime now;
        CApp::ReadClock(now);
        m_calibration_start = now.GetTime();
    }
    Notify(ncState);
    SetProgress(std::string());
}

void CCore::SetProgress(float fraction) {
    // A device may report anything; the text never reads "nan".
    if (!std::isfinite(fraction)) {
        fraction = 0.0f;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", std::clamp(fraction, 0.0f, 1.0f) * 100.0f);
    SetProgress(std::string(text));
}

void CCore::SetProgress(const std::string& text) {
    if (text != m_progress) {
        m_progress = text;
        Notify(ncProgress);
    }
}

void CCore::IncreaseProgress(float delta) {
    i_progress_accumulator += delta;
    while (i_progress_accumulator > kCoreProgressDotPeriod) {
        i_progress_accumulator -= kCoreProgressDotPeriod;
        SetProgress(m_progress.size() < kCoreProgressDotsMax ? m_progress + "." : std::string());
    }
}

void CCore::CheckForCompletion(float delta) {
    {
        std::lock_guard<std::mutex> lock(m_outgoing_lock);
        if (!m_outgoing.empty()) {
            m_idle_time = 0.0f;
            return;
        }
        m_idle_time += delta;
        if (m_idle_time <= c_completion_idle) {
            return;
        }
    }
    if (m_state == dsBackup) {
        m_backup.Save(m_backup_path);
    }
    m_idle_time = 0.0f;
    SetState(dsIdle);
    if (m_quit_on_completion && m_manager != nullptr) {
        m_manager->ExitApplication();
    }
}

void CCore::RunTransfer(float delta) {
    if (m_state == dsBackup) {
        IncreaseProgress(delta);
    } else if ((m_state == dsRestore || m_state == dsErase) && m_transfer_total > 0) {
        SetProgress(1.0f - static_cast<float>(GetNumberOfOutgoingCommands()) / static_cast<float>(m_transfer_total));
    }
    CheckForCompletion(delta);
}

void CCore::Restore(const std::filesystem::path& file, unsigned sections) {
    Restore(file, sections, m_type);
}

void CCore::Restore(const std::filesystem::path& file, unsigned sections, TCoreType fileType) {
    SetState(dsRestore);
    m_backup.Load(file, sections, fileType);
    AddToOutgoingData(m_backup.GetRestoreCommands(sections));
    m_transfer_total = GetNumberOfOutgoingCommands();
}

void CCore::RestoreDelayed(const std::filesystem::path& file) {
    m_restore_path = file;
    m_restore_delay = kCoreRestoreDelay;
}

void CCore::RunDelayedRestore(float delta) {
    if (m_restore_delay < 0.0f) {
        return;
    }
    m_restore_delay -= delta;
    if (m_restore_delay <= 0.0f) {
        m_restore_delay = -1.0f;
        Restore(m_restore_path, kCoreAllSections);
    }
}

std::vector<CCoreCommand> CCore::GetEraseCommands() {
    return m_backup.GetFactoryDefaultsCommands();
}

// --- Properties --------------------------------------------------------------

void CCore::SetLabel(const std::string& label) {
    if (label != m_label) {
        m_label = label;
        Notify(ncLabel);
    }
}

void CCore::SetNotes(const std::string& notes) {
    m_notes = notes;
}

void CCore::SetVersionFirmware(const CVersion& version) {
    if (version == m_version_firmware) {
        return;
    }
    // A device that reports another version than the one known was upgraded.
    if (m_version_firmware != CVersion()) {
        m_firmware_upgraded = true;
    }
    m_version_firmware = version;
    Notify(ncCoreFirmware);
}

void CCore::SetVersionPcb(const CVersion& version) {
    if (version != m_version_pcb) {
        m_version_pcb = version;
        Notify(ncCorePcb);
    }
}

void CCore::SetVersionProtocol(const CVersion& version) {
    m_upload_block_size = version >= kCoreFastUploadProtocol ? c_upload_block_extended : c_upload_block_plain;
    if (version != m_version_protocol) {
        m_version_protocol = version;
        Notify(ncCoreProtocol);
    }
}

void CCore::SetVersionOperatingSystem(const CVersion& version) {
    m_version_operating_system = version;
}

void CCore::SetMac(const CMacAddress& mac) {
    if (mac != m_mac) {
        m_mac = mac;
        Notify(ncCoreMac);
    }
}

void CCore::SetSubnet(const CIpAddress& subnet) {
    if (subnet != m_subnet) {
        m_subnet = subnet;
        Notify(ncSubnet);
    }
}

void CCore::SetRouter(const CIpAddress& router) {
    if (router != m_router) {
        m_router = router;
        Notify(ncCoreRouter);
    }
}

void CCore::SetMaster(const CIpAddress& master) {
    if (master == m_master) {
        return;
    }
    m_master = master;
    CApp::Log("Core",
              "Master of " + TypeToString(m_type) + " at " + CoreDotted(m_ip) + " is set to " + CoreDotted(master),
              kCoreLogInfo);
    Notify(ncMaster);
}

void CCore::SetPcbSerial(unsigned serial) {
    if (serial != m_pcb_serial) {
        m_pcb_serial = serial;
        Notify(ncCorePcbSerial);
    }
}

void CCore::SetOem(TOem oem) {
    if (oem != m_oem) {
        m_oem = oem;
        Notify(ncCoreOem);
    }
}

void CCore::SetArtNetDestination(const CIpAddress& destination) {
    if (destination != m_artnet_destination) {
        m_artnet_destination = destination;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetArtNetDestination, CArg(destination));
    }
}

void CCore::SetShowControlCount(unsigned count) {
    if (count != m_show_control_count) {
        m_show_control_count = count;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetShowControlCount, CArg(count));
    }
}

void CCore::SetDhcp(bool dhcp) {
    if (dhcp != m_dhcp) {
        m_dhcp = dhcp;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetDhcp, CArg(dhcp));
    }
}

void CCore::SetSlowDmx(bool slow) {
    if (slow != m_slow_dmx) {
        m_slow_dmx = slow;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetSlowDmx, CArg(slow));
    }
}

void CCore::SetPasswordProtected(bool protectedByPassword) {
    if (protectedByPassword != m_password_flag) {
        m_password_flag = protectedByPassword;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetPasswordProtected, CArg(protectedByPassword));
    }
}

void CCore::SetCommunicationSuccessful(bool answered) {
    if (answered != m_communication_successful) {
        m_communication_successful = answered;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetCommunicationSuccessful, CArg(answered));
    }
}

void CCore::SetRtcRunning(bool running) {
    if (running != m_rtc_running) {
        m_rtc_running = running;
        UpdateProxy(GetIndex(), TCmdCommand::ccGetRtcRunning, CArg(running));
    }
}

void CCore::SetTimeCode(const std::string& text) {
    CTimecode timecode;
    if (!timecode.Parse(text)) {
        return;
    }
    m_smpte = timecode;
    Notify(ncCoreTimecode);
    UpdateProxy(GetIndex(), TCmdCommand::ccGetCoreTimecode, CArg(timecode));
}

void CCore::DetermineIfRtcIsRunning(float delta) {
    if (m_device_time != m_last_device_time) {
        m_last_device_time = m_device_time;
        m_clock_check_time = 0.0f;
        SetRtcRunning(true);
    } else if (m_clock_check_time > c_rtc_stopped_after) {
        SetRtcRunning(false);
    } else {
        m_clock_check_time += delta;
    }
}

// --- Reports -----------------------------------------------------------------

void CCore::NotifyError(unsigned code) {
    if (code != ncCoreError || (m_type != dtTrellis && m_type != dtVennix2) || m_manager == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::Core, TCmdCommand::ccCoreError);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    m_manager->NotifyUpwards(item);
}

void CCore::Notify(unsigned code) {
    if (m_manager == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::Core, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    m_manager->NotifyUpwards(item);
}

void CCore::UpdateProxy(int index, TCmdCommand command, const CArg& value) {
    if (m_manager == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::Core, command);
    item.SetIndex(index);
    item.SetArgument1(value);
    m_manager->NotifyUpwards(item);
}

void CCore::UpdateProxy(int index, int subIndex, TCmdCommand command, const CArg& value) {
    if (m_manager == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::Core, command);
    item.SetIndex(index);
    item.SetIndexSub(subIndex);
    item.SetArgument1(value);
    m_manager->NotifyUpwards(item);
}

void CCore::Send(const CCmdMacro& macro) {
    if (m_manager != nullptr) {
        m_manager->Send(macro);
    }
}

int CCore::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

std::string CCore::TypeToString(TCoreType type) {
    if (type < dtVennix1 || type > dtNone) {
        return "";
    }
    // Types 8 and above have no OEM name of their own.
    return CoreIsOemApplication() ? GetOemTypeName(type) : GetTypeLabel(type, omMaker);
}

TCoreType CCore::StringToType(const std::string& text) {
    for (const CCoreTypeText& entry : c_core_type_texts) {
        if (tvar::EqualsIC(entry.text, text)) {
            return entry.type;
        }
    }
    return dtNone;
}

TOem CCore::GetOemApplication() {
    switch (CApp::i_application) {
    case apDuriraroz:
    case apKManager:
    case apVevevazuvUva:
        return omOem;
    case apNManager:
        return omNorvane;
    default:
        return omMaker;
    }
}
