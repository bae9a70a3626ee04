/*
 * Answers what a networked device of a given type can do and how it is named, largely from one
 * constant table. BaseCoreRow picks the row by type, and many queries just return a field of that
 * row. Other methods turn the device's live state, such as input levels and output ports, into
 * text, or work out recording sizes and backup masks. Two mirror tables at the end tie notify
 * codes and commands to the members that hold the state.
 */
#include "engine/device/BaseCore.h"

#include "app/App.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr uint32_t BaseCoreSourceBit(TActionSource source) {
    return 1u << source;
}

constexpr uint64_t BaseCoreTaskBit(TActionTaskType task) {
    return uint64_t{1} << task;
}

// The answers that depend only on the device type, one row per type; the last
// row answers for every type from 18 up.
struct CBaseCoreTypeRow {
    unsigned gpi;
    unsigned gpo;
    unsigned dmx_out;
    unsigned dmx_in;
    bool has_minimum_firmware;
    // Compared only where has_minimum_firmware is true; the other rows hold a default version.
    CVersion minimum_firmware;
    bool dhcp_capable;
    bool firmware_checksum;
    uint32_t sources;
    uint64_t tasks;
    const char* type_label;
    // Brand variants 1 and 2.
    const char* type_label_oem;
    // The type's name in the OEM application variants.
    const char* oem_name;
    const char* default_label;
    const char* default_label_oem;
    // Brand variants 0, 1 and 2; a single icon holds for every brand variant.
    const char* icons[3];
    // Has to be true for a row that lists one icon: the pointers left out are null, and
    // GetIconName would build a string from one of them.
    bool single_icon;
};

// These masks are shared between rows, the first pair by three and the other two pairs by two
// each, so a bit added here reaches all of them.
constexpr uint32_t c_base_core_sources_vennix =
    BaseCoreSourceBit(asDmxInput) | BaseCoreSourceBit(asMidi) | BaseCoreSourceBit(asGpi);
constexpr uint64_t c_base_core_tasks_vennix =
    BaseCoreTaskBit(attDmx) | BaseCoreTaskBit(attMidi) | BaseCoreTaskBit(attGpi);
constexpr uint32_t c_base_core_sources_bramble =
    BaseCoreSourceBit(asDmxInput) | BaseCoreSourceBit(asGpi) | BaseCoreSourceBit(asSerial);
constexpr uint64_t c_base_core_tasks_bramble =
    BaseCoreTaskBit(attGpo) | BaseCoreTaskBit(attDmx) | BaseCoreTaskBit(attSerial) | BaseCoreTaskBit(attGpi);
constexpr uint32_t c_base_core_sources_quillon = BaseCoreSourceBit(asGpi);
constexpr uint64_t c_base_core_tasks_quillon = BaseCoreTaskBit(attLed) | BaseCoreTaskBit(attGpi);

// clang-format off
const CBaseCoreTypeRow c_base_core_types[] = {
    {4, 0, 2, 1, true, CVersion(1, 71, 0), false, false, c_base_core_sources_vennix, c_base_core_tasks_vennix,
     "Vennix1", "Corble", "Corble", "MyVennix", "MyCorble", {"vennix1", "corble1", "corble1_norvane"}, false},
    {8, 8, 1, 1, true, CVersion(1, 26, 0), false, false, c_base_core_sources_bramble, c_base_core_tasks_bramble,
     "Bramble1", "Nestra", "Nestra", "MyBramble", "MyNestra", {"bramble1", "nestra", "nestra_norvane"}, false},
    {6, 0, 1, 0, true, CVersion(1, 0, 0), false, false, c_base_core_sources_quillon, c_base_core_tasks_quillon,
     "Quillon", "Tamberline", "Tamberline", "MyQuillon", "MyTamberline", {"quillon1"}, true},
    {0, 0, 1, 0, false, CVersion(), false, false, BaseCoreSourceBit(asGpi), 0, "Dorrit", "Tamberline", "Ulmott",
     "MyDorrit", "MyTamberline", {"dorrit"}, true},
    {0, 0, 1, 0, false, CVersion(), true, true, 0, 0, "Skarn-1", "Glaive1", "Glaive1", "MySkarn", "MyGlaive1",
     {"skarn", "glaive1", ""}, false},
    {0, 0, 1, 0, false, CVersion(), true, true, 0, 0, "Skarn-2", "Glaive2", "Glaive2", "MySkarn", "MyGlaive2",
     {"skarn", "glaive2", ""}, false},
    {0, 0, 4, 4, true, CVersion(0, 3, 0), true, true, BaseCoreSourceBit(asDmxInput), BaseCoreTaskBit(attDmx),
     "Trellis", "-", "Trellis", "MyTrellis", "-", {"trellis"}, true},
    {4, 0, 2, 2, true, CVersion(0, 3, 0), true, true, c_base_core_sources_vennix, c_base_core_tasks_vennix,
     "Vennix2", "CORBLE 2", "Corble2", "MyVennix", "MyCorble", {"vennix2", "corble2", "corble2"}, false},
    {2, 0, 0, 0, true, CVersion(0, 3, 0), true, true, BaseCoreSourceBit(asMidi) | BaseCoreSourceBit(asGpi),
     BaseCoreTaskBit(attMidi) | BaseCoreTaskBit(attGpi), "Welkin", "-", "Welkin", "MyWelkin", "-", {"welkin"},
     true},
    {8, 8, 1, 1, true, CVersion(0, 1, 0), true, true, c_base_core_sources_bramble, c_base_core_tasks_bramble,
     "Bramble2", "-", "Bramble2", "MyBramble", "-", {"bramble2"}, true},
    {0, 0, 0, 0, false, CVersion(), true, true, 0, 0, "Bramble2Tester", "-", "Bramble2Tester", "-", "-",
     {"bramble2tester"}, true},
    {0, 0, 0, 0, false, CVersion(), true, true, 0, 0, "TrellisTester", "-", "TrellisTester", "-", "-",
     {"trellistester"}, true},
    {0, 0, 0, 0, false, CVersion(), true, true, 0, 0, "Vennix2Tester", "-", "Vennix2Tester", "-", "-",
     {"vennix2tester"}, true},
    {0, 0, 0, 0, false, CVersion(), true, true, 0, 0, "Pennant Touch", "-", "Pennant Touch", "MyPennant", "-",
     {"pennanttouch"}, true},
    {4, 0, 4, 4, true, CVersion(0, 96, 0), true, true, c_base_core_sources_vennix, c_base_core_tasks_vennix,
     "Vennix3", "-", "Vennix3", "MyVennix", "-", {"vennix3"}, true},
    {6, 0, 1, 0, true, CVersion(1, 0, 0), true, true, c_base_core_sources_quillon, c_base_core_tasks_quillon,
     "Quillon2", "-", "Quillon2", "MyQuillon", "-", {"quillon2"}, true},
    {4, 0, 1, 1, true, CVersion(0, 5, 0), true, true, BaseCoreSourceBit(asDmxInput) | BaseCoreSourceBit(asGpi),
     BaseCoreTaskBit(attDmx) | BaseCoreTaskBit(attGpi), "Ombra", "-", "Ombra", "MyOmbra", "-", {"ombra"}, true},
    {0, 0, 0, 0, false, CVersion(), false, true, 0, 0, "OmbraTester", "-", "OmbraTester", "-", "-",
     {"ombratester"}, true},
    {0, 0, 0, 0, false, CVersion(), false, true, 0, 0, "-", "-", "-", "-", "-", {""}, true},
};
// clang-format on

constexpr unsigned c_base_core_type_count = sizeof(c_base_core_types) / sizeof(c_base_core_types[0]);

// Rows are found by position, so a new type needs its row at the index of its enum value, before
// the last one. A type out of range is cut to the last row: 25 gives min(25, 18) = 18, and a
// negative value becomes a large unsigned one and ends there too.
const CBaseCoreTypeRow& BaseCoreRow(TCoreType type) {
    const auto index = static_cast<unsigned>(type);
    return c_base_core_types[std::min(index, c_base_core_type_count - 1)];
}

// The maker's text, the OEM text for the two OEM brands, "-" without a brand.
const char* BaseCoreBrandText(TOem oem, const char* maker, const char* oem_text) {
    if (oem == omMaker) {
        return maker;
    }
    return oem == omOem || oem == omNorvane ? oem_text : "-";
}

// Recording memory of the types that split it.
constexpr unsigned c_base_core_vennix1_memory = 4194304;
constexpr unsigned c_base_core_vennix1_max_recordings = 16;
constexpr unsigned c_base_core_trellis_memory = 25165824;
constexpr unsigned c_base_core_trellis_max_recordings = 128;
constexpr unsigned c_base_core_vennix3_recording = 251658240;

} // namespace

// The IPv4 limited broadcast address, which reaches hosts on the local network without knowing
// their addresses.
const CIpAddress CBaseCore::c_default_artnet_destination("255.255.255.255");

CBaseCore::CBaseCore(TCoreType type) : m_type(type) {
    const unsigned gpi = DetermineNumberOfGpi(type);
    // Position n is the mode of input n. A type with 4 inputs starts as DDDD followed by spaces up
    // to c_max_gpi; D, like any character but A, makes GetGpiString show the input as 0 or 1.
    m_gpi_mode.assign(c_max_gpi, ' ');
    m_gpi_mode.replace(0, gpi, gpi, 'D');
}

CBaseCore::~CBaseCore() = default;

bool CBaseCore::MyMaster() const {
    return CApp::IsLocalIpAddress(m_master);
}

std::string CBaseCore::GetIdent() const {
    return m_label + " " + m_ip.GetV4();
}

unsigned CBaseCore::DetermineNumberOfGpi(TCoreType type) {
    return BaseCoreRow(type).gpi;
}

unsigned CBaseCore::GetNumberOfGpo() const {
    return BaseCoreRow(m_type).gpo;
}

unsigned CBaseCore::GetNumberDmxOut() const {
    return BaseCoreRow(m_type).dmx_out;
}

unsigned CBaseCore::GetNumberDmxIn() const {
    return BaseCoreRow(m_type).dmx_in;
}

bool CBaseCore::SupportsSource(TActionSource source) const {
    // The range test has to stand before the mask, because shifting a 32-bit value by 32 or more
    // is undefined. SupportsTask does the same with 64, the width of its mask.
    return source < 32 && (BaseCoreRow(m_type).sources & BaseCoreSourceBit(source)) != 0;
}

bool CBaseCore::SupportsTask(TActionTaskType task) const {
    return task < 64 && (BaseCoreRow(m_type).tasks & BaseCoreTaskBit(task)) != 0;
}

// A type without a minimum answers false whatever its firmware. Otherwise the minimum itself
// passes: where 1.26.0 is required, 1.26.0 is accepted.
bool CBaseCore::IsMininumSupportedVersionForLantara() const {
    const CBaseCoreTypeRow& row = BaseCoreRow(m_type);
    return row.has_minimum_firmware && m_version_firmware >= row.minimum_firmware;
}

bool CBaseCore::UseFirmwareChecksumForVerify() const {
    return BaseCoreRow(m_type).firmware_checksum;
}

bool CBaseCore::IsDhcpCapable() const {
    return BaseCoreRow(m_type).dhcp_capable;
}

std::string CBaseCore::GetTypeLabel(TCoreType type, TOem oem) {
    const CBaseCoreTypeRow& row = BaseCoreRow(type);
    return BaseCoreBrandText(oem, row.type_label, row.type_label_oem);
}

// Kept apart from the OEM label: several types whose type_label_oem is "-" still have a name here.
std::string CBaseCore::GetOemTypeName(TCoreType type) {
    return BaseCoreRow(type).oem_name;
}

std::string CBaseCore::GetDefaultLabel(TCoreType type, TOem oem) {
    const CBaseCoreTypeRow& row = BaseCoreRow(type);
    return BaseCoreBrandText(oem, row.default_label, row.default_label_oem);
}

// The icons stand in the order of the brand values 0, 1 and 2. A brand beyond them gives an empty
// name, not the "-" used for labels.
std::string CBaseCore::GetIconName() const {
    const CBaseCoreTypeRow& row = BaseCoreRow(m_type);
    if (row.single_icon) {
        return row.icons[0];
    }
    const auto oem = static_cast<unsigned>(m_oem);
    return oem < 3 ? row.icons[oem] : "";
}

// Squeezes a level into one character: 0 below 256, F above 65280, and 1 to 9 in nine equal steps
// between. For 32768, (32768 - 256) / 65024 * 9 is 4.5, cut to 4, which gives the character 5.
char CBaseCore::GetAnalogCharacter(unsigned short level) const {
    constexpr unsigned short c_low = 256;
    constexpr unsigned short c_high = 65280;
    if (level < c_low) {
        return '0';
    }
    if (level > c_high) {
        return 'F';
    }
    const auto step = static_cast<int>(static_cast<float>(level - c_low) / static_cast<float>(c_high - c_low) * 9.0f);
    // A level of exactly 65280 yields step 9; the cap brings it back to 8, so the result is the
    // character 9 and not the one after it.
    return static_cast<char>('1' + std::min(step, 8));
}

// Writes one character per input, input 0 first. With modes AD and levels 32768 and 5 the text is
// 51: the first level is scaled, the second only counts as non-zero.
std::string CBaseCore::GetGpiString() const {
    std::string text;
    const unsigned count = std::min(GetNumberOfGpi(), c_max_gpi);
    for (unsigned n = 0; n < count; ++n) {
        // The mode string is a mirrored member of no fixed length, so its size is checked first;
        // an input without a mode is shown as 0 or 1.
        if (m_gpi_mode.size() > n && m_gpi_mode[n] == 'A') {
            text += GetAnalogCharacter(m_gpi[n]);
        } else {
            text += m_gpi[n] != 0 ? '1' : '0';
        }
    }
    return text;
}

std::string CBaseCore::GetGpoString() const {
    std::string text;
    for (unsigned n = 0; n < GetNumberOfGpo(); ++n) {
        text += GetGpoPort(n) ? '1' : '0';
    }
    return text;
}

// Gives the size of one recording when the memory is split for count recordings, or 0 for a count
// or type that has no such split. Four recordings of dtVennix1 get 4194304 / 4 = 1048576 each;
// asking for three gives 0.
unsigned CBaseCore::GetRecordingSize(unsigned count, TCoreType type) {
    switch (type) {
    case dtVennix1:
        // Only whole powers of two up to 16 split the memory.
        return count != 0 && count <= c_base_core_vennix1_max_recordings && std::has_single_bit(count)
                   ? c_base_core_vennix1_memory / count
                   : 0;
    case dtTrellis:
    case dtVennix2:
        // No count, no recording: a count of 0 has no largest power-of-two divisor.
        if (count == 0 || count > c_base_core_trellis_max_recordings) {
            return 0;
        }
        // Shifts by the trailing zero bits, so the memory is divided by the largest power of two
        // in count and not by count itself: 12 has two such bits, giving 25165824 >> 2 = 6291456.
        return c_base_core_trellis_memory >> std::countr_zero(count);
    case dtVennix3:
        // The size is fixed for this type, so count is not looked at, not even when it is 0.
        return c_base_core_vennix3_recording;
    default:
        return 0;
    }
}

// Works by removal: the mask starts with all bits set and loses the bit of each section left out.
// With only patch false the result is ~c_backup_patch; with all five true nothing is cleared, so
// bits that belong to no section stay set as well.
unsigned CBaseCore::SetBackupFlags(bool settings, bool showControl, bool console, bool recorder, bool patch) {
    unsigned mask = ~0u;
    const std::pair<bool, unsigned> sections[] = {{settings, c_backup_settings},
                                                  {showControl, c_backup_show_control},
                                                  {console, c_backup_console},
                                                  {recorder, c_backup_recorder},
                                                  {patch, c_backup_patch}};
    for (const auto& [included, bit] : sections) {
        if (!included) {
            mask &= ~bit;
        }
    }
    return mask;
}

// Each row ties a notify code to the command that gets the value and, where there is one, the
// command that sets it. Rows made by MirrorMember name the member holding the value; those written
// out with two null pointers name none and state the argument type instead.
const CMirrorTable<CBaseCore>& CBaseCore::MirrorTable() {
    using B = CBaseCore;
    using C = TCmdCommand;
    constexpr TCmdCommand none = SMirrorRow::c_no_set;
    static constexpr SMirrorField<B> c_fields[] = {
        MirrorMember<&B::m_type>(ncCoreType, C::ccGetCoreType),
        MirrorMember<&B::m_version_pcb>(ncCorePcb, C::ccGetVersionPcb),
        MirrorMember<&B::m_version_firmware>(ncCoreFirmware, C::ccGetVersion),
        MirrorMember<&B::m_version_protocol>(ncCoreProtocol, C::ccGetVersionProtocol),
        {{ncDate, C::ccGetDate, C::ccSetDate, arDate}, nullptr, nullptr},
        {{ncTime, C::ccGetTime, C::ccSetTime, arTime}, nullptr, nullptr},
        MirrorMember<&B::m_ip>(ncArtNetIp, C::ccGetIp, C::ccSetIp),
        MirrorMember<&B::m_dhcp>(ncCoreDhcp, C::ccGetDhcp, C::ccSetDhcp),
        MirrorMember<&B::m_slow_dmx>(ncCoreSlowDmx, C::ccGetSlowDmx, C::ccSetSlowDmx),
        MirrorMember<&B::m_subnet>(ncSubnet, C::ccGetSubnet, C::ccSetSubnet),
        MirrorMember<&B::m_router>(ncCoreRouter, C::ccGetRouter, C::ccSetRouter),
        MirrorMember<&B::m_master>(ncMaster, C::ccGetMaster),
        MirrorMember<&B::m_mac>(ncCoreMac, C::ccGetMac, C::ccSetMac),
        MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
        MirrorMember<&B::m_state>(ncState, C::GetState),
        MirrorMember<&B::m_progress>(ncProgress, C::ccGetProgress),
        MirrorMember<&B::m_pcb_serial>(ncCorePcbSerial, C::ccGetPcbSerial, C::ccSetPcbSerial),
        MirrorMember<&B::m_oem>(ncCoreOem, C::ccGetOem),
        MirrorMember<&B::m_gpi_mode>(ncCoreGpiMode, C::ccGetGpiMode),
        MirrorMember<&B::m_gpo>(ncCoreGpo, C::ccGetGpo),
        {{ncCoreCalibration, C::ccGetCalibration, none, arFloat}, nullptr, nullptr},
        {{ncCoreRecommendedCalibration, C::ccGetRecommendedCalibration, none, arFloat}, nullptr, nullptr},
        MirrorMember<&B::m_nr_of_recordings>(ncCoreRecordings, C::ccGetNrOfRecordings),
        MirrorMember<&B::m_artnet_destination>(ncCoreArtNetDestination, C::ccGetArtNetDestination,
                                               C::ccSetArtNetDestination),
        MirrorMember<&B::m_communication_successful>(ncCoreCommunication, C::ccGetCommunicationSuccessful),
        MirrorMember<&B::m_rtc_running>(ncCoreRtc, C::ccGetRtcRunning),
        {{ncCoreDmxInputPorts, C::ccGetDmxInputPorts, none, arString}, nullptr, nullptr},
        MirrorMember<&B::m_password_protected>(ncCorePassword, C::ccGetPasswordProtected),
    };
    // Static, because callers get a reference that has to stay valid after the return; the one
    // table is shared by all devices.
    static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
    return c_table;
}

// Holds two further values, neither with a set command, in a table built without the unknown-code
// argument that MirrorTable passes.
const CMirrorTable<CBaseCore>& CBaseCore::MirrorTableReported() {
    using B = CBaseCore;
    using C = TCmdCommand;
    static constexpr SMirrorField<B> c_fields[] = {
        MirrorMember<&B::m_show_control_count>(ncCoreShowControlCount, C::ccGetShowControlCount),
        {{ncCoreTimecode, C::ccGetCoreTimecode, SMirrorRow::c_no_set, arTimecode}, nullptr, nullptr},
    };
    static constexpr CMirrorTable<B> c_table(c_fields);
    return c_table;
}
