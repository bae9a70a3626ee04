#include "engine/device/CoreCommand.h"

#include "base/Tvar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// clang-format off
constexpr std::string_view c_core_command_names[] = {
    "GetMac", "SetMac", "SetIp", "GetSubnet", "SetSubnet", "GetRouter", "SetRouter", "GetOem", "SetOem",
    "GetVersionFirmware", "GetVersionPcb", "GetPcbSerial", "SetPcbSerial", "GetDate", "SetDate", "GetTime",
    "SetTime", "GetLabel", "SetLabel", "GetCalibration", "SetCalibration", "FactoryDefaults", "Blink",
    "GetReferenceTime", "FirmwareUpload", "FirmwarePrepare", "FirmwareVerify", "FirmwareUpgrade",
    "SettingsGetDuplicate", "SettingsSetDuplicate", "SettingsGetUdpPort", "SettingsSetUdpPort", "SettingsGetOscPort",
    "SettingsSetOscPort", "SettingsGetOscOut0", "SettingsSetOscOut0", "SettingsGetOscOut1", "SettingsSetOscOut1",
    "SettingsGetOscOut2", "SettingsSetOscOut2", "SettingsGetOscOut3", "SettingsSetOscOut3", "SettingsGetLatitude",
    "SettingsSetLatitude", "SettingsGetLongitude", "SettingsSetLongitude", "SettingsGetUtc", "SettingsSetUtc",
    "SettingsGetArtnetSubnetInA", "SettingsSetArtnetSubnetInA", "SettingsGetArtnetSubnetInB",
    "SettingsSetArtnetSubnetInB", "SettingsGetArtnetSubnetOutA", "SettingsSetArtnetSubnetOutA",
    "SettingsGetArtnetSubnetOutB", "SettingsSetArtnetSubnetOutB", "SettingsGetTimecodeSource",
    "SettingsSetTimecodeSource", "SettingsGetTimecodeFps", "SettingsSetTimecodeFps", "SettingsGetTimecodeOutputMtc",
    "SettingsSetTimecodeOutputMtc", "SettingsGetTimecodeOutputOsc", "SettingsSetTimecodeOutputOsc",
    "SettingsGetTimecodeOutputArtnet", "SettingsSetTimecodeOutputArtnet", "ShowControlGetRouteToDmx",
    "ShowControlSetRouteToDmx", "ShowControlGetRouteToArtnet", "ShowControlSetRouteToArtnet", "ShowControlGetCount",
    "ShowControlClear", "ShowControlAddSource", "ShowControlAddTemplate", "ActionListGetSource",
    "ActionListGetEnable", "ActionListSetEnable", "ActionListGetCount", "ActionListAdd", "ActionAdd",
    "ActionGetLabel", "ActionSetLabel", "ActionGetCount", "ActionSetCount", "ActionGetType", "ActionSetType",
    "ActionGetColour", "ActionSetColour", "ActionGetTriggerType", "ActionSetTriggerType", "ActionGetTriggerValue",
    "ActionSetTriggerValue", "ActionGetTriggerFlank", "ActionSetTriggerFlank", "ActionTaskGetType",
    "ActionTaskSetType", "ActionTaskGetFeature", "ActionTaskSetFeature", "ActionTaskGetFunction",
    "ActionTaskSetFunction", "ActionTaskGetParameterType0", "ActionTaskSetParameterType0",
    "ActionTaskGetParameterString0", "ActionTaskSetParameterString0", "ActionTaskGetParameterType1",
    "ActionTaskSetParameterType1", "ActionTaskGetParameterString1", "ActionTaskSetParameterString1",
    "ConsoleGetRouteToDmx", "ConsoleSetRouteToDmx", "ConsoleGetRouteToArtnet", "ConsoleSetRouteToArtnet",
    "CueGetLabel", "CueSetLabel", "CueGetFade", "CueSetFade", "CueGetHold", "CueSetHold", "CueGetLinkForward",
    "CueSetLinkForward", "CueGetLinkBack", "CueSetLinkBack", "CueGetNonZeroData", "CueGetSection", "CueSetSection",
    "CueClearChannels", "GroupGetLabel", "GroupSetLabel", "GroupGetNonZeroData", "GroupGetSection",
    "GroupSetSection", "GroupClearChannels", "RecorderGetRouteToDmx", "RecorderSetRouteToDmx",
    "RecorderGetRouteToArtnet", "RecorderSetRouteToArtnet", "RecorderGetMemories", "RecorderSetMemories",
    "RecorderGetPrecedence", "RecorderSetPrecedence", "RecorderGetTrigger", "RecorderSetTrigger",
    "RecorderGetSampleRate", "RecorderSetSampleRate", "RecorderGetSource", "RecorderSetSource", "RecorderStopAll",
    "RecordingGetLabel", "RecordingSetLabel", "RecordingGetVersion", "RecordingGetFrames", "RecordingGetFilesize",
    "RecordingGetSampleRate", "RecordingSetSampleRate", "RecordingGetLoop", "RecordingSetLoop",
    "RecordingGetTimecode", "RecordingSetTimecode", "RecordingGetSection", "RecordingErase", "RecordingPrepareDump",
    "RecordingDump", "RecordingFinishDump", "GetIp", "GpiGet", "GpiGetMode", "GpiSetMode", "GpoGet",
    "GpoSetIndividual", "GpoSetAll", "GpoToggle", "SettingsGetDmxDirection", "SettingsSetDmxDirection",
    "RecordingClear", "FirmwareUploadEncrypted", "RecordingGetIntensity", "RecordingSetIntensity", "RecordingSetRaw",
    "RecordingGetRaw", "GpiGetAll", "GpoGetAll", "DmxOutputGetUniverse", "DmxOutputSetUniverse",
    "SettingsSetDSTMode", "SettingsGetDSTMode", "SettingsGetDSTFlag", "SettingsGetSunriseOffset",
    "SettingsSetSunriseOffset", "SettingsGetSunsetOffset", "SettingsSetSunsetOffset", "SettingsGetScratchpadCount",
    "SettingsClearScratchpad", "SettingsGetScratchpadValue", "SettingsSetScratchpadValue",
    "RecordingGetTimecodeOffset", "RecordingSetTimecodeOffset", "SettingsGetBaudrate", "SettingsSetBaudrate",
    "SettingsGetDatabits", "SettingsSetDatabits", "SettingsGetStopbits", "SettingsSetStopbits", "SettingsGetParity",
    "SettingsSetParity", "GetVersionProtocol", "OrvelDiscover", "SettingsGetArtnetEnabled",
    "SettingsSetArtnetEnabled", "GetFixtureCount", "GetFixture", "SetFixture", "GetCuelistCount", "GetCuelistInfo",
    "SetCuelistInfo", "GetCue", "SetCue", "AddCue", "RemoveCue", "GetMaster", "SetMaster", "DmxInputGetUniverse",
    "GetMidiData", "SetMidiData", "GetSerialPortData", "SetSerialPortData", "GpoGetMode", "GpoSetMode",
    "RecordingIsErased", "GetSmpte", "ShowControlGetDmxAddress", "ShowControlSetDmxAddress",
    "EraseExceptIpAndReboot", "ConsoleCueGetRaw", "ConsoleCueSetRaw", "GetDhcp", "SetDhcp", "SetIpBroadcasted",
    "SetSubnetBroadcasted", "ActionListSetCount", "SettingsGetSacnEnabled", "SettingsGetSacnUniverseOut",
    "SettingsGetArtnetDestination", "SettingsSetArtnetDestination", "SettingsSetSacnEnabled",
    "SettingsSetSacnUniverseOut", "PlaybackGetLabel", "PlaybackSetLabel", "PlaybackGetIntensity",
    "PlaybackSetIntensity", "PlaybackGetRate", "PlaybackSetRate", "PlaybackGetRelease", "PlaybackSetRelease",
    "PlaybackGetPrecendence", "PlaybackSetPrecendence", "PlaybackGetRepeat", "PlaybackSetRepeat",
    "PlaybackGetTimecodeEnabled", "PlaybackSetTimecodeEnabled", "PlaybackGetTimecodeOffset",
    "PlaybackSetTimecodeOffset", "PlaybackGetCount", "PlaybackSetCount", "CueGetDuration", "CueSetDuration",
    "CueGetCondition", "CueSetCondition", "CueGetTrack", "CueSetTrack", "SettingsGetArtnetSubnetInC",
    "SettingsSetArtnetSubnetInC", "SettingsGetArtnetSubnetInD", "SettingsSetArtnetSubnetInD",
    "SettingsGetArtnetSubnetOutC", "SettingsSetArtnetSubnetOutC", "SettingsGetArtnetSubnetOutD",
    "SettingsSetArtnetSubnetOutD", "SettingsGetSacnUniverseIn", "SettingsSetSacnUniverseIn", "SettingsGetTcpPort",
    "SettingsSetTcpPort", "SettingsGetOscForward", "SettingsSetOscForward", "SettingsGetKinet", "SettingsSetKinet",
    "SettingsGetSlave", "SettingsSetSlave", "PlaybackClear", "GetIntensityMap", "SetIntensityMap", "GetDmxSlow",
    "SetDmxSlow", "GetAllowEmbeddedMaster", "SetAllowEmbeddedMaster", "GetTimeServerIp", "SetTimeServerIp",
    "ResetUnit", "ClearIntensityMap", "GetPlaybackMasterFadeEnabled", "SetPlaybackMasterFadeEnabled",
    "SettingsGetTcSmpteFps", "SettingsSetTcSmpteFps", "SettingsGetTcMtcFps", "SettingsSetTcMtcFps",
    "SettingsGetTcArtFps", "SettingsSetTcArtFps", "SettingsGetTcRtpFps", "SettingsSetTcRtpFps",
    "SettingsGetTcSmpteEnable", "SettingsSetTcSmpteEnable", "SettingsGetTcMtcEnable", "SettingsSetTcMtcEnable",
    "SettingsGetTcArtEnable", "SettingsSetTcArtEnable", "SettingsGetTcRtpEnable", "SettingsSetTcRtpEnable",
    "SettingsGetTcAutonoomPause", "SettingsSetTcAutonoomPause", "SettingsGetTcSmpteSignal",
    "SettingsSetTcSmpteSignal", "SettingsGetTcArtSignal", "SettingsSetTcArtSignal", "GetTimecode",
    "GetMasterIntensity", "SetMasterIntensity", "GetMasterRate", "SetMasterRate", "GetMasterFade", "SetMasterFade",
    "GpiGetCalibration", "GpiSetCalibration", "GpiGetLabel", "GpiSetLabel", "GpoGetLabel", "GpoSetLabel",
    "GetPasswordProtected", "GetRtpServiceName", "SetRtpServiceName", "GetRtpMode", "SetRtpMode", "GetRtpThroughput",
    "SetRtpThroughput", "", "", "RecorderGetMode", "RecorderSetMode", "GetShareAnalytics", "SetShareAnalytics",
    "GetTimespanStartTime", "SetTimespanStartTime", "GetTimespanStartTimeEnabled", "SetTimespanStartTimeEnabled",
    "GetTimespanStartDate", "SetTimespanStartDate", "GetTimespanStartDateEnabled", "SetTimespanStartDateEnabled",
    "GetTimespanEndTime", "SetTimespanEndTime", "GetTimespanEndTimeEnabled", "SetTimespanEndTimeEnabled",
    "GetTimespanEndDate", "SetTimespanEndDate", "GetTimespanEndDateEnabled", "SetTimespanEndDateEnabled",
    "SettingsGetFreewheel", "SettingsSetFreewheel", "BackupUpload", "BackupPrepare", "RestoreUpload",
    "RestorePrepare", "SettingsGetSacnUniversePrio", "SettingsSetSacnUniversePrio", "SettingsGetApiPrefix",
    "SettingsSetApiPrefix", "SettingsGetLedIntensity", "SettingsSetLedIntensity", "SettingsGetLedColour",
    "SettingsSetLedColour", "SettingsGetCloudId", "SettingsSetCloudId", "GetRdmEnabled", "SetRdmEnabled",
    "SetFixtureCount", "GetDaliFixtureCount", "SetDaliFixtureCount", "GetDaliFixtureLabel", "SetDaliFixtureLabel",
    "GetDaliFixtureAddress", "SetDaliFixtureAddress", "GetDaliFixtureMinimum", "SetDaliFixtureMinimum",
    "GetDaliFixtureMaximum", "SetDaliFixtureMaximum", "GetDaliFixturePowerOnLevel", "SetDaliFixturePowerOnLevel",
    "GetDaliFixtureFailureLevel", "SetDaliFixtureFailureLevel", "GetDaliFixtureFadeTime", "SetDaliFixtureFadeTime",
    "GetDaliFixtureFadeRate", "SetDaliFixtureFadeRate", "GetDaliFixtureGroup", "SetDaliFixtureGroup",
    "GetDaliFixtureScene", "SetDaliFixtureScene", "GetDaliFixtureDeviceType", "SetDaliFixtureDeviceType", "", "", "",
    "", "GetNotes", "SetNotes", "SyslogGetEnabled", "SyslogSetEnabled", "SyslogGetAddress", "SyslogSetAddress", "",
};
// clang-format on

constexpr unsigned c_core_command_count = sizeof(c_core_command_names) / sizeof(c_core_command_names[0]);
static_assert(c_core_command_count == dcUnknown, "one name per command number");

constexpr TCoreCommand c_core_sector_commands[] = {
    dcRecordingSetRaw,     dcRecordingGetRaw, dcDmxOutputGetUniverse, dcDmxOutputSetUniverse,
    dcDmxInputGetUniverse, dcGetIntensityMap, dcSetIntensityMap};
constexpr TCoreCommand c_core_extended_send_commands[] = {
    dcFirmwareUpload, dcFirmwareUploadEncrypted, dcGetFixture, dcSetFixture, dcConsoleCueSetRaw,
    dcBackupUpload,   dcRestoreUpload,           dcGetNotes,   dcSetNotes};
constexpr TCoreCommand c_core_extended_reply_commands[] = {dcFirmwareUpload,   dcGetFixture,   dcSetFixture,
                                                           dcConsoleCueGetRaw, dcBackupUpload, dcRestoreUpload,
                                                           dcGetNotes,         dcSetNotes};
// Payloads shown as text in log lines.
constexpr TCoreCommand c_core_text_commands[] = {dcGetLabel,
                                                 dcSetLabel,
                                                 dcActionGetLabel,
                                                 dcActionSetLabel,
                                                 dcActionTaskGetParameterString0,
                                                 dcActionTaskSetParameterString0,
                                                 dcActionTaskGetParameterString1,
                                                 dcActionTaskSetParameterString1};
constexpr TCoreCommand c_core_switch_commands[] = {dcActionListGetEnable, dcActionListSetEnable};
constexpr TCoreCommand c_core_count_commands[] = {dcActionListGetCount, dcActionGetCount, dcActionSetCount};

template <std::size_t N> bool CoreCommandListed(const TCoreCommand (&list)[N], TCoreCommand command) {
    return std::find(std::begin(list), std::end(list), command) != std::end(list);
}

uint16_t CoreCommandReadBigEndian(const unsigned char* bytes) {
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

void CoreCommandWriteBigEndian(unsigned char* bytes, uint32_t value) {
    bytes[0] = static_cast<unsigned char>(value >> 8);
    bytes[1] = static_cast<unsigned char>(value);
}

} // namespace

void CCoreCommand::SetData(const unsigned char* bytes, unsigned int count) {
    length = 0;
    while (length < count && length < c_max_plain) {
        data[length] = bytes[length];
        ++length;
    }
}

void CCoreCommand::SetData(const std::vector<unsigned char>& bytes) {
    SetData(bytes.data(), static_cast<unsigned>(bytes.size()));
}

void CCoreCommand::SetSector(const unsigned char* sector) {
    std::memcpy(data, sector, c_sector_size);
    length = c_sector_size / c_block_size;
}

void CCoreCommand::SetExtendLengthData(const unsigned char* bytes, unsigned int count) {
    const unsigned n = std::min(count, c_max_extended);
    if (n > 0) {
        std::memcpy(data, bytes, n);
    }
    index2 = static_cast<uint16_t>(n);
    index3 = c_extended_index3;
    length = c_extended_length;
}

void CCoreCommand::SetExtendLengthData(const std::vector<unsigned char>& bytes) {
    const auto count = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), c_max_extended));
    SetExtendLengthData(bytes.data(), count);
}

void CCoreCommand::SetUnsigned(uint32_t value) {
    for (unsigned i = 0; i < 4; ++i) {
        data[i] = static_cast<unsigned char>(value >> (8 * i));
    }
    length = 4;
}

uint32_t CCoreCommand::GetUnsigned() const {
    if (length != 4) {
        return 0;
    }
    return static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 | static_cast<uint32_t>(data[2]) << 16 |
           static_cast<uint32_t>(data[3]) << 24;
}

void CCoreCommand::SetAddress(const CIpAddress& address) {
    const uint32_t ip = address.GetIp();
    for (unsigned octet = 0; octet < 4; ++octet) {
        data[octet] = static_cast<unsigned char>(ip >> (24 - 8 * octet));
    }
    data[4] = static_cast<unsigned char>(address.GetPort());
    data[5] = static_cast<unsigned char>(address.GetPort() >> 8);
    length = c_address_size;
}

CIpAddress CCoreCommand::GetAddress() const {
    CIpAddress address;
    if (length == c_address_size) {
        address.SetIp(static_cast<uint32_t>(data[0]) << 24 | static_cast<uint32_t>(data[1]) << 16 |
                      static_cast<uint32_t>(data[2]) << 8 | data[3]);
        address.SetPort(static_cast<uint16_t>(data[4] | data[5] << 8));
    }
    return address;
}

bool CCoreCommand::operator==(const CCoreCommand& other) const {
    return type == other.type && index1 == other.index1 && index2 == other.index2 && index3 == other.index3 &&
           length == other.length && std::memcmp(data, other.data, length) == 0;
}

std::string CCoreCommand::CommandToString(TCoreCommand command) {
    if (command < 0 || static_cast<unsigned>(command) >= c_core_command_count) {
        return "????";
    }
    return std::string(c_core_command_names[command]);
}

bool CCoreCommand::IsSectorCommand(TCoreCommand command) {
    return CoreCommandListed(c_core_sector_commands, command);
}

bool CCoreCommand::IsExtendedSendCommand(TCoreCommand command) {
    return CoreCommandListed(c_core_extended_send_commands, command);
}

bool CCoreCommand::IsExtendedReplyCommand(TCoreCommand command) {
    return CoreCommandListed(c_core_extended_reply_commands, command);
}

std::string CCoreCommand::GetText() const {
    const bool extended = (IsExtendedSendCommand(type) || IsExtendedReplyCommand(type)) && HasExtendedMarker();
    const std::size_t limit = extended ? std::min<std::size_t>(index2, c_data_size) : c_data_size;
    const auto* end = static_cast<const unsigned char*>(std::memchr(data, 0, limit));
    return std::string(reinterpret_cast<const char*>(data),
                       end != nullptr ? static_cast<std::size_t>(end - data) : limit);
}

std::string CCoreCommand::GetLogString() const {
    char indexes[64];
    std::snprintf(indexes, sizeof indexes, " with indexes %d,%d,%d and data [", index1, index2, index3);
    std::string line = CommandToString(type) + indexes;
    char number[32];
    if (CoreCommandListed(c_core_text_commands, type)) {
        line += GetText();
    } else if (CoreCommandListed(c_core_switch_commands, type)) {
        line += GetUnsigned() != 0 ? "true" : "false";
    } else if (CoreCommandListed(c_core_count_commands, type)) {
        std::snprintf(number, sizeof number, "%u", GetUnsigned());
        line += number;
    } else {
        std::snprintf(number, sizeof number, "%u bytes", static_cast<unsigned>(length));
        line += number;
    }
    return line + "]";
}

unsigned CCoreCommand::GetPayloadSizeToSend() const {
    // A record filled from outside may claim more than the data area holds.
    if (IsSectorCommand(type)) {
        return std::min<unsigned>(length, c_sector_size / c_block_size) * c_block_size;
    }
    if (IsExtendedSendCommand(type) && HasExtendedMarker()) {
        return std::min<unsigned>(index2, c_data_size);
    }
    return length;
}

unsigned CCoreCommand::ToDatagram(unsigned char* datagram) const {
    CoreCommandWriteBigEndian(datagram, static_cast<uint32_t>(type));
    CoreCommandWriteBigEndian(datagram + 2, index1);
    CoreCommandWriteBigEndian(datagram + 4, index2);
    CoreCommandWriteBigEndian(datagram + 6, index3);
    datagram[8] = length;
    const unsigned payload = GetPayloadSizeToSend();
    std::memcpy(datagram + c_header_size, data, payload);
    return c_header_size + payload;
}

void CCoreCommand::ReadShortText(const unsigned char* datagram, std::size_t size) {
    const std::string_view word(reinterpret_cast<const char*>(datagram), c_text_name_size);
    type = dcUnknown;
    for (unsigned i = 0; i < c_core_command_count; ++i) {
        if (tvar::EqualsIC(c_core_command_names[i], word)) {
            type = static_cast<TCoreCommand>(i);
            break;
        }
    }
    length = static_cast<uint8_t>(size - c_text_name_size);
    std::memcpy(data, datagram + c_text_name_size, length);
    data[length] = 0;
}

bool CCoreCommand::FromDatagram(const unsigned char* datagram, std::size_t size) {
    *this = CCoreCommand();
    if (size < c_min_datagram_size) {
        return false;
    }
    if (size < c_header_size) {
        ReadShortText(datagram, size);
        return true;
    }
    type = static_cast<TCoreCommand>(CoreCommandReadBigEndian(datagram));
    index1 = CoreCommandReadBigEndian(datagram + 2);
    index2 = CoreCommandReadBigEndian(datagram + 4);
    index3 = CoreCommandReadBigEndian(datagram + 6);
    length = datagram[8];
    const std::size_t available = size - c_header_size;
    const unsigned char* payload = datagram + c_header_size;
    if (IsSectorCommand(type)) {
        const std::size_t declared = std::min<std::size_t>(std::size_t{length} * c_block_size, c_max_extended);
        std::memcpy(data, payload, std::min(declared, available));
    } else if (IsExtendedReplyCommand(type) && HasExtendedMarker()) {
        // Every later reader of index2 bytes stays inside the record.
        index2 = static_cast<uint16_t>(std::min<unsigned>(index2, c_data_size));
        std::memcpy(data, payload, std::min<std::size_t>(index2, available));
    } else {
        length = static_cast<uint8_t>(std::min<std::size_t>(available, c_max_plain));
        std::memcpy(data, payload, length);
        data[length] = 0;
        // 239 plain bytes with index3 190 read as the extended form later on.
        if (HasExtendedMarker() && (IsExtendedSendCommand(type) || IsExtendedReplyCommand(type))) {
            index2 = static_cast<uint16_t>(std::min<unsigned>(index2, c_data_size));
        }
    }
    return true;
}
