#pragma once

#include "app/MirrorTable.h"
#include "base/ActionTypes.h"
#include "base/IpAddress.h"
#include "base/MacAddress.h"
#include "base/Timecode.h"
#include "base/Version.h"
#include "engine/device/CoreTypes.h"

#include <cstdint>
#include <string>

// Versions and MAC addresses travel as kinds of their own.
template <> struct SMirrorValue<CVersion> : SMirrorOwnKind<CVersion, arVersion> {};
template <> struct SMirrorValue<CMacAddress> : SMirrorOwnKind<CMacAddress, arMacAddress> {};

// What the program knows about one of the maker's network devices, and every
// answer that depends only on the device type (inputs, outputs, names,
// minimum firmware, recording sizes). The engine's device object and the
// GUI's device mirror derive from it and write its fields.
class CBaseCore {
public:
    static constexpr unsigned c_default_nr_of_recordings = 16;
    static constexpr unsigned c_dmx_universe_size = 512;
    static constexpr unsigned c_max_gpi = 8;
    static const CIpAddress c_default_artnet_destination;

    // GPI mode 'D' for each input the type has, a blank for the rest.
    explicit CBaseCore(TCoreType type);
    virtual ~CBaseCore();

    CVersion GetVersionFirmware() const { return m_version_firmware; }
    CVersion GetVersionOperatingSystem() const { return m_version_operating_system; }
    CVersion GetVersionPcb() const { return m_version_pcb; }
    CVersion GetVersionProtocol() const { return m_version_protocol; }
    // Address and command port.
    CIpAddress GetIp() const { return m_ip; }
    CIpAddress GetSubnet() const { return m_subnet; }
    CIpAddress GetRouter() const { return m_router; }
    CIpAddress GetMaster() const { return m_master; }
    CIpAddress GetArtNetDestination() const { return m_artnet_destination; }
    CMacAddress GetMac() const { return m_mac; }
    std::string GetLabel() const { return m_label; }
    std::string GetProgress() const { return m_progress; }
    std::string GetGpiMode() const { return m_gpi_mode; }
    TCoreState GetState() const { return m_state; }
    TCoreType GetCoreType() const { return m_type; }
    TOem GetOem() const { return m_oem; }
    unsigned GetShowControlCount() const { return m_show_control_count; }
    unsigned GetPcbSerial() const { return m_pcb_serial; }
    // Bit n is output n.
    unsigned GetGpo() const { return m_gpo; }
    unsigned GetNrOfRecordings() const { return m_nr_of_recordings; }
    bool GetDhcp() const { return m_dhcp; }
    bool GetSlowDmx() const { return m_slow_dmx; }
    bool IsCommunicationSuccessful() const { return m_communication_successful; }
    bool IsRtcRunning() const { return m_rtc_running; }
    bool GetPasswordProtected() const { return m_password_protected; }
    CTimecode GetSmpte() const { return m_smpte; }
    CTimecode GetMtcTimecode() const { return m_mtc; }

    // Whether this computer drives the device: the master is one of the
    // local addresses, port ignored.
    bool MyMaster() const;
    // The label, a blank and the address without port.
    std::string GetIdent() const;

    unsigned GetNumberOfGpi() const { return DetermineNumberOfGpi(m_type); }
    static unsigned DetermineNumberOfGpi(TCoreType type);
    unsigned GetNumberOfGpo() const;
    unsigned GetNumberDmxOut() const;
    unsigned GetNumberDmxIn() const;
    bool SupportsSource(TActionSource source) const;
    bool SupportsTask(TActionTaskType task) const;
    // False for the types the program has no minimum firmware for.
    bool IsMininumSupportedVersionForLantara() const;
    // The closing verify of a firmware upload carries the digest, not the length.
    bool UseFirmwareChecksumForVerify() const;
    bool IsDhcpCapable() const;

    std::string GetTypeLabel() const { return GetTypeLabel(m_type, m_oem); }
    static std::string GetTypeLabel(TCoreType type, TOem oem);
    std::string GetDefaultLabel() const { return GetDefaultLabel(m_type, m_oem); }
    std::string GetDefaultLabel(TOem oem) const { return GetDefaultLabel(m_type, oem); }
    static std::string GetDefaultLabel(TCoreType type, TOem oem);
    // Base name of the device's picture in device lists; empty when none.
    std::string GetIconName() const;

    // Input n is not zero (n below 8).
    bool GetGpiPort(unsigned n) const { return n < c_max_gpi && m_gpi[n] != 0; }
    // Bit n modulo 32 of the output mask.
    bool GetGpoPort(unsigned n) const { return ((m_gpo >> (n % 32)) & 1u) != 0; }
    // '0' below 256, 'F' above 65280, else '1' to '9'.
    char GetAnalogCharacter(unsigned short level) const;
    // One character per input: analogue inputs by level, digital ones '0' or '1'.
    std::string GetGpiString() const;
    // One character per output, output 0 first; empty for types without outputs.
    std::string GetGpoString() const;

    // Bytes per recording when the memory is split into count recordings.
    static unsigned GetRecordingSize(unsigned count, TCoreType type);

    // The mask of device show sections a backup, restore or reset covers.
    static unsigned SetBackupFlags(bool settings, bool showControl, bool console, bool recorder, bool patch);
    static bool GetIncludeSettings(unsigned mask) { return (mask & c_backup_settings) != 0; }
    static bool GetIncludeShowControl(unsigned mask) { return (mask & c_backup_show_control) != 0; }
    static bool GetIncludeConsole(unsigned mask) { return (mask & c_backup_console) != 0; }
    static bool GetIncludeRecorder(unsigned mask) { return (mask & c_backup_recorder) != 0; }
    static bool GetIncludePatch(unsigned mask) { return (mask & c_backup_patch) != 0; }

    // The values a device's mirror asks for on a change code, in the order
    // a full request asks for them. The rows without a store are the
    // mirror's own values (date, time, calibration, DMX input ports), which
    // its own code takes.
    static const CMirrorTable<CBaseCore>& MirrorTable();
    // The values the device object reports of itself when they change and
    // that only their own code asks for; a full request leaves them out. The
    // timecodes' reply carries the SMPTE and the MTC timecode, which the
    // mirror takes by its own code.
    static const CMirrorTable<CBaseCore>& MirrorTableReported();

protected:
    // The name the OEM application variants give the type; the type label
    // where the type has no OEM name.
    static std::string GetOemTypeName(TCoreType type);

    static constexpr unsigned c_backup_settings = 1u << 0;
    static constexpr unsigned c_backup_show_control = 1u << 1;
    static constexpr unsigned c_backup_console = 1u << 2;
    static constexpr unsigned c_backup_recorder = 1u << 3;
    static constexpr unsigned c_backup_patch = 1u << 4;

    CVersion m_version_firmware;
    CVersion m_version_operating_system;
    CVersion m_version_pcb;
    CVersion m_version_protocol;
    CIpAddress m_ip;
    CIpAddress m_subnet;
    CIpAddress m_router;
    CIpAddress m_master;
    CIpAddress m_artnet_destination;
    CMacAddress m_mac;
    CTimecode m_smpte;
    CTimecode m_mtc;
    std::string m_label;
    std::string m_notes;
    std::string m_progress;
    // Exactly c_max_gpi characters.
    std::string m_gpi_mode;
    unsigned m_pcb_serial = 0;
    unsigned m_show_control_count = 0;
    uint16_t m_gpi[c_max_gpi] = {};
    unsigned m_gpo = 0;
    unsigned m_nr_of_recordings = c_default_nr_of_recordings;
    TOem m_oem = omMaker;
    TCoreState m_state = dsIdle;
    TCoreType m_type;
    bool m_dhcp = false;
    bool m_slow_dmx = false;
    bool m_communication_successful = false;
    bool m_rtc_running = false;
    bool m_password_protected = false;
};
