// How a device object applies the device's replies, and the GPI values the
// replies carry.
#include "engine/device/Core.h"

#include "app/Arg.h"
#include "base/ByteOrder.h"
#include "base/CmdVocabulary.h"
#include "base/NotifyCode.h"
#include "base/Tvar.h"

#include <algorithm>

namespace {

constexpr unsigned kCoreReplyVersionSize = 2;
constexpr unsigned kCoreReplyMacSize = 6;
constexpr unsigned kCoreReplyGpiValueSize = 2;

// The identity reply of 205 OrvelDiscover; shorter ones come from old devices.
constexpr unsigned kCoreIdentityMinimum = 100;
// Byte offsets into the identity payload. The last field read, the GPI values, starts at 54 and is
// 32 bytes long, so it ends before byte 86. The minimum of 100 therefore covers every read, and a
// field added beyond byte 99 would need its own length check.
constexpr unsigned kCoreIdentityLabel = 0;
constexpr unsigned kCoreIdentityLabelSize = 20;
constexpr unsigned kCoreIdentitySubnet = 20;
constexpr unsigned kCoreIdentityRouter = 24;
constexpr unsigned kCoreIdentityOem = 32;
constexpr unsigned kCoreIdentitySerial = 36;
constexpr unsigned kCoreIdentityMac = 40;
constexpr unsigned kCoreIdentityFirmware = 46;
constexpr unsigned kCoreIdentityPcb = 48;
constexpr unsigned kCoreIdentityProtocol = 50;
constexpr unsigned kCoreIdentityShowControl = 52;
constexpr unsigned kCoreIdentityGpi = 54;
// Room for 16 inputs of two bytes each; SetGpiInternal cuts this down to the number the device
// has.
constexpr unsigned char kCoreIdentityGpiSize = 32;
// Lies below the 0.4 limit of the refresh cycles, so a device given this version is polled for its
// identity item by item.
const CVersion kCoreOldProtocol(0, 3, 0);

CVersion CoreReplyVersion(const CCoreCommand& reply) {
    // Any other length yields a default version instead of reading bytes that did not arrive. The
    // bytes come major first here: 1, 26 gives 1.26.0.
    if (reply.length != kCoreReplyVersionSize) {
        return {};
    }
    return {reply.data[0], reply.data[1], 0};
}

CMacAddress CoreReplyMac(const CCoreCommand& reply) {
    return reply.length == kCoreReplyMacSize ? CMacAddress(reply.data) : CMacAddress();
}

// A version stored minor byte first.
CVersion CoreIdentityVersion(const unsigned char* at) {
    // The reverse of CoreReplyVersion: the bytes 26, 1 give 1.26.0. Swapping the two helpers would
    // turn that into 26.1.0.
    return {at[1], at[0], 0};
}

CIpAddress CoreIdentityAddress(const unsigned char* at) {
    CIpAddress address;
    // The lowest byte comes first: the bytes 1, 0, 0, 10 are read as 0x0A000001.
    address.SetIp(ByteReadLe32(at));
    return address;
}

// One reply and what it sets; every handler reads its payload kind.
struct CCoreReplyRow {
    TCoreCommand type;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // device as an argument.
    void (*apply)(CCore& core, const CCoreCommand& reply);
};

// clang-format off
const CCoreReplyRow c_core_reply_rows[] = {
    {dcGetMac, [](CCore& core, const CCoreCommand& reply) { core.SetMac(CoreReplyMac(reply)); }},
    {dcGetSubnet, [](CCore& core, const CCoreCommand& reply) { core.SetSubnet(reply.GetAddress()); }},
    {dcGetRouter, [](CCore& core, const CCoreCommand& reply) { core.SetRouter(reply.GetAddress()); }},
    {dcGetOem, [](CCore& core, const CCoreCommand& reply) { core.SetOem(static_cast<TOem>(reply.GetUnsigned())); }},
    {dcGetVersionFirmware, [](CCore& core, const CCoreCommand& reply) { core.SetVersionFirmware(CoreReplyVersion(reply)); }},
    {dcGetVersionPcb, [](CCore& core, const CCoreCommand& reply) { core.SetVersionPcb(CoreReplyVersion(reply)); }},
    {dcGetPcbSerial, [](CCore& core, const CCoreCommand& reply) { core.SetPcbSerial(reply.GetUnsigned()); }},
    {dcGetLabel, [](CCore& core, const CCoreCommand& reply) {
         // The one row that reports successful communication. The label in a discover reply is set
         // without it.
         core.SetCommunicationSuccessful(true);
         core.SetLabel(reply.GetText());
     }},
    {dcShowControlGetCount, [](CCore& core, const CCoreCommand& reply) { core.SetShowControlCount(reply.GetUnsigned()); }},
    {dcGpiGetMode, [](CCore& core, const CCoreCommand& reply) { core.SetGpiMode(reply.index1, reply.GetText()); }},
    {dcGpiGetAll, [](CCore& core, const CCoreCommand& reply) { core.SetGpiInternal(reply.data, reply.length); }},
    {dcGpoGetAll, [](CCore& core, const CCoreCommand& reply) { core.SetGpoInternal(reply.GetUnsigned()); }},
    {dcGetVersionProtocol, [](CCore& core, const CCoreCommand& reply) { core.SetVersionProtocol(CoreReplyVersion(reply)); }},
    {dcOrvelDiscover, [](CCore& core, const CCoreCommand& reply) { core.ParseOrvelDiscoverReply(reply); }},
    {dcGetMaster, [](CCore& core, const CCoreCommand& reply) { core.SetMaster(reply.GetAddress()); }},
    {dcSetMaster, [](CCore& core, const CCoreCommand& reply) { core.SetMaster(reply.GetAddress()); }},
    {dcGetDhcp, [](CCore& core, const CCoreCommand& reply) { core.SetDhcp(reply.GetUnsigned() != 0); }},
    {dcSettingsGetArtnetDestination,
     [](CCore& core, const CCoreCommand& reply) { core.SetArtNetDestination(reply.GetAddress()); }},
    {dcGetDmxSlow, [](CCore& core, const CCoreCommand& reply) { core.SetSlowDmx(reply.GetUnsigned() != 0); }},
    {dcGetTimecode, [](CCore& core, const CCoreCommand& reply) { core.SetTimeCode(reply.GetText()); }},
    {dcGetPasswordProtected,
     [](CCore& core, const CCoreCommand& reply) { core.SetPasswordProtected(reply.GetUnsigned() != 0); }},
    {dcGetNotes, [](CCore& core, const CCoreCommand& reply) { core.SetNotes(reply.GetText()); }},
    {dcSyslogGetEnabled, [](CCore& core, const CCoreCommand& reply) { core.SetSyslogEnabled(reply.GetUnsigned() != 0); }},
    {dcSyslogGetAddress, [](CCore& core, const CCoreCommand& reply) { core.SetSyslogAddress(reply.GetAddress()); }},
    {dcFirmwarePrepare, [](CCore& core, const CCoreCommand& reply) { core.ParseFirmwarePrepareReply(reply); }},
    {dcFirmwareUpload, [](CCore& core, const CCoreCommand& reply) { core.ParseFirmwareBlockReply(reply); }},
    {dcFirmwareUploadEncrypted, [](CCore& core, const CCoreCommand& reply) { core.ParseFirmwareBlockReply(reply); }},
    {dcFirmwareVerify, [](CCore& core, const CCoreCommand& reply) { core.ParseFirmwareVerifyReply(reply); }},
};
// clang-format on

} // namespace

// Applies the first row of the matching type and stops, so a second row for the same type would
// never run. A reply without a row is dropped silently. CCoreStorage handles its own reply types
// first and passes the others on to this method.
void CCore::ParseIncomingData(const CCoreCommand& reply) {
    for (const CCoreReplyRow& row : c_core_reply_rows) {
        if (row.type == reply.type) {
            row.apply(*this, reply);
            return;
        }
    }
}

void CCore::ParseOrvelDiscoverReply(const CCoreCommand& reply) {
    // The count of payload bytes as decoded; the length byte on the wire is
    // not trusted.
    if (reply.length < kCoreIdentityMinimum) {
        // A short reply sets nothing but the old protocol version. That is enough to get the
        // identity another way, because RefreshSlow then sends the single requests.
        SetVersionProtocol(kCoreOldProtocol);
        return;
    }
    const unsigned char* payload = reply.data;
    const unsigned char* labelEnd = payload + kCoreIdentityLabel + kCoreIdentityLabelSize;
    // The label ends at its first zero byte or after 20 bytes. A label that fills the whole field
    // has no terminator, which is why the search is bounded by labelEnd.
    SetLabel(std::string(payload + kCoreIdentityLabel, std::find(payload + kCoreIdentityLabel, labelEnd, 0)));
    SetOem(static_cast<TOem>(ByteReadLe32(payload + kCoreIdentityOem)));
    SetMac(CMacAddress(payload + kCoreIdentityMac));
    SetPcbSerial(ByteReadLe32(payload + kCoreIdentitySerial));
    SetSubnet(CoreIdentityAddress(payload + kCoreIdentitySubnet));
    SetRouter(CoreIdentityAddress(payload + kCoreIdentityRouter));
    SetVersionFirmware(CoreIdentityVersion(payload + kCoreIdentityFirmware));
    SetVersionPcb(CoreIdentityVersion(payload + kCoreIdentityPcb));
    SetVersionProtocol(CoreIdentityVersion(payload + kCoreIdentityProtocol));
    SetGpiInternal(payload + kCoreIdentityGpi, kCoreIdentityGpiSize);
    SetShowControlCount(ByteReadLe16(payload + kCoreIdentityShowControl));
}

// Stores the polled input values and fires the actions of those that changed. Both dcGpiGetAll and
// the discover reply end up here, and an unchanged value causes no action, however often it is
// polled.
void CCore::SetGpiInternal(const unsigned char* values, unsigned char length) {
    // Without this return, length - 1u below would wrap to a huge number, and count would become
    // the full number of inputs although no value arrived.
    if (length == 0) {
        return;
    }
    // The smaller of what the device has and what the payload holds. A length of 32 gives 31 / 2 +
    // 1 = 16 values; on a device with 8 inputs the count is 8.
    const unsigned count = std::min<unsigned>(GetNumberOfGpi(), (length - 1u) / kCoreReplyGpiValueSize + 1u);
    bool changed = false;
    for (unsigned gpi = 0; gpi < count; ++gpi) {
        const uint16_t value = ByteReadBe16(values + kCoreReplyGpiValueSize * gpi);
        if (value != m_gpi[gpi]) {
            // Runs before the new value is stored, so m_gpi still holds the previous value during
            // this call. Reversing the two lines would take that away.
            TriggerGpiAction(gpi, value, 0);
            m_gpi[gpi] = value;
            UpdateProxy(GetIndex(), static_cast<int>(gpi), TCmdCommand::ccGetGpi, CArg(static_cast<unsigned>(value)));
            changed = true;
        }
    }
    // Fired once after the loop, when all inputs hold their new values. Inside the loop it would
    // act on a half-updated set.
    if (changed) {
        TriggerGpiActionBinary();
    }
}

// Fires the actions again for the stored values, changed or not, and passes on the caller's depth;
// values from the device start at depth 0.
void CCore::RefreshGpi(unsigned depth) {
    for (unsigned gpi = 0; gpi < GetNumberOfGpi() && gpi < c_max_gpi; ++gpi) {
        TriggerGpiAction(gpi, m_gpi[gpi], depth);
    }
}

void CCore::SetGpiMode(unsigned gpi, const std::string& mode) {
    // Two limits: the inputs this device has and the size of the mode array. The index comes out
    // of a reply, so it has to pass both.
    if (gpi >= GetNumberOfGpi() || gpi >= m_gpi_mode.size()) {
        return;
    }
    // "analog" in any letter case becomes 'A'. All other texts, an empty one included, count as
    // digital.
    const char wanted = tvar::EqualsIC(mode, "analog") ? 'A' : 'D';
    // The mode is polled every slow cycle, so without this comparison listeners would be notified
    // each time.
    if (m_gpi_mode[gpi] != wanted) {
        m_gpi_mode[gpi] = wanted;
        Notify(ncCoreGpiMode);
    }
}

void CCore::SetGpoInternal(unsigned bits) {
    if (bits != m_gpo) {
        m_gpo = bits;
        Notify(ncCoreGpo);
    }
}

unsigned char* CCore::GetInputUniverseBuffer(unsigned universe) {
    // There is a single input universe, in line with GetNumberOfInputUniverses. Callers have to
    // handle the null pointer they get for any other index.
    return universe == 0 ? m_input_universe : nullptr;
}

unsigned CCore::GetNumberOfInputUniverses() const {
    return 1;
}
