#include "app/Arg.h"

#include "base/NumberText.h"
#include "base/Tvar.h"

#include <tinyxml.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

const char* const c_type_names[] = {"Float",
                                    "Unsigned",
                                    "String",
                                    "Colour",
                                    "Play State",
                                    "Bool",
                                    "Coordinate",
                                    "Time",
                                    "MIDI Address",
                                    "Command",
                                    "Cue Condition",
                                    "Cue State",
                                    "Playback Function",
                                    "Shape",
                                    "Frame",
                                    "Date",
                                    "Date and Time",
                                    "Weekday and Time",
                                    "Tempo Divider",
                                    "Action",
                                    "Actionlist",
                                    "IpAddress",
                                    "Version",
                                    "Digest",
                                    "DmxAddress",
                                    "Range",
                                    "MacAddress",
                                    "Path",
                                    "Money",
                                    "Image",
                                    "Percentage",
                                    "Point",
                                    "Cue Number",
                                    "UDP Message",
                                    "MIDI Message",
                                    "Connection",
                                    "Timecode",
                                    "Unknown"};
static_assert(sizeof c_type_names / sizeof c_type_names[0] == arUnknown + 1);

// The parts of the value classes whose objects carry a table of virtual
// functions, kept as plain records.
struct SDateAndTime {
    CDate date;
    CTime time;
};

struct SWeekdayAndTime {
    CTime time;
    uint8_t mask = 0;
};

// Empty slots are all zero, unlike a default colour.
struct SColours {
    CColour16 slot[4] = {CColour16(0, 0, 0, 0), CColour16(0, 0, 0, 0), CColour16(0, 0, 0, 0), CColour16(0, 0, 0, 0)};
};

SDateAndTime Split(const CDateAndTime& moment) {
    return {moment.GetDate(), moment.GetTime()};
}

SWeekdayAndTime Split(const CWeekdayAndTime& moment) {
    return {moment.GetTime(), moment.GetDayMask()};
}

CDateAndTime Join(const SDateAndTime& parts) {
    CDateAndTime moment;
    moment.SetDate(parts.date);
    moment.SetTime(parts.time);
    return moment;
}

CWeekdayAndTime Join(const SWeekdayAndTime& parts) {
    CWeekdayAndTime moment;
    moment.SetTime(parts.time);
    for (int day = dwSunday; day <= dwSaturday; ++day) {
        moment.EnableDay(static_cast<TDayOfWeek>(day), (parts.mask & (1u << day)) != 0);
    }
    return moment;
}

bool IsEmpty(const CColour16& colour) {
    return colour == CColour16(0, 0, 0, 0);
}

// For the records made of floats and whole numbers only, which have no padding.
template <class T> bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

std::string Printf(const char* format, unsigned a, unsigned b) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// "%.0f%%" of the number times 100, the product formed in single precision.
std::string Percent(float number) {
    return numbertext::FormatFixed(static_cast<double>(number * 100.0f), 0) + "%";
}

// The storage text of a Float: the part before a "%" divided by 100, or the
// whole text.
bool ReadNumber(const std::string& text, float& value) {
    const size_t percent = text.find('%');
    if (percent == std::string::npos) {
        return numbertext::ParseFloat(text, value);
    }
    float number = 0.0f;
    if (!numbertext::ParseFloat(std::string_view(text).substr(0, percent), number)) {
        return false;
    }
    value = number / 100.0f;
    return true;
}

// Cuts `text` at each blank; a piece may be empty.
std::string_view NextPiece(std::string_view& rest, bool& more) {
    const size_t blank = rest.find(' ');
    const std::string_view piece = rest.substr(0, blank);
    more = blank != std::string_view::npos;
    rest = more ? rest.substr(blank + 1) : std::string_view();
    return piece;
}

} // namespace

// ---------------------------------------------------------------- storage

// Storage of another kind reads as the empty value: the type's default.
template <class T> T CArg::Read(TValueKind kind) const {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= c_value_size);
    if (m_kind != kind) {
        return T();
    }
    std::array<unsigned char, sizeof(T)> bytes;
    std::memcpy(bytes.data(), m_value, sizeof(T));
    return std::bit_cast<T>(bytes);
}

template <class T> void CArg::Store(TValueKind kind, const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= c_value_size);
    std::memset(m_value, 0, sizeof m_value);
    std::memcpy(m_value, &value, sizeof(T));
    m_kind = kind;
}

void CArg::ClearValue() {
    std::memset(m_value, 0, sizeof m_value);
    m_kind = vkNone;
}

void CArg::SetUnsigned(unsigned int value) {
    Store(vkUnsigned, value);
}

unsigned int CArg::GetUnsigned() const {
    return Read<unsigned int>(vkUnsigned);
}

CArg::operator bool() const {
    // The flag is the low byte of the shared number.
    return (GetUnsigned() & 0xFFu) != 0;
}

// ---------------------------------------------------------------- construction

CArg::CArg() = default;

CArg::CArg(TArgumentType type) : m_type(type) {}

CArg::CArg(float value) : m_type(arFloat), m_number(value) {}

CArg::CArg(double value) : m_type(arFloat), m_number(static_cast<float>(value)) {}

CArg::CArg(unsigned int value) : m_type(arUnsigned) {
    SetUnsigned(value);
}

CArg::CArg(bool value) : m_type(arBool) {
    SetUnsigned(value ? 1u : 0u);
}

CArg::CArg(const std::string& text) : m_type(arString), m_text(text) {}

CArg::CArg(const char* text) : m_type(arString), m_text(text ? text : "") {}

CArg::CArg(const std::filesystem::path& path) : m_type(arPath), m_path(path) {}

CArg::CArg(const CColour16& colour) : m_type(arColour) {
    SColours colours = Read<SColours>(vkColours);
    colours.slot[0] = colour;
    Store(vkColours, colours);
}

CArg::CArg(const CColour8& colour) : CArg(CColour16(colour)) {}

CArg::CArg(const CCoordinate& coordinate) : m_type(arCoordinate) {
    Store(vkCoordinate, coordinate);
}

CArg::CArg(const CTime& time) : m_type(arTime) {
    Store(vkTime, time);
}

CArg::CArg(const CMidiAddress& address) : m_type(arMidiAddress) {
    Store(vkMidiAddress, address);
}

CArg::CArg(const CFx& fx) : m_type(arShape) {
    Store(vkFx, fx);
}

CArg::CArg(const CFrame& frame) : m_type(arFrame) {
    Store(vkFrame, frame);
}

CArg::CArg(const CDate& date) : m_type(arDate) {
    Store(vkDate, date);
}

CArg::CArg(const CDateAndTime& moment) : m_type(arDateAndTime) {
    Store(vkDateAndTime, Split(moment));
}

CArg::CArg(const CWeekdayAndTime& moment) : m_type(arWeekdayAndTime) {
    Store(vkWeekdayAndTime, Split(moment));
}

CArg::CArg(const CIpAddress& address) : m_type(arIpAddress) {
    Store(vkIpAddress, address);
}

CArg::CArg(const CVersion& version) : m_type(arVersion) {
    Store(vkVersion, version);
}

CArg::CArg(const CDigest& digest) : m_type(arDigest) {
    Store(vkDigest, digest);
}

CArg::CArg(const CDmxAddress& address) : m_type(arDmxAddress) {
    Store(vkDmxAddress, address);
}

CArg::CArg(const CDmxRange& range) : m_type(arRange) {
    Store(vkRange, range);
}

CArg::CArg(const CMacAddress& address) : m_type(arMacAddress) {
    Store(vkMacAddress, address);
}

CArg::CArg(const CMoney& money) : m_type(arMoney) {
    Store(vkMoney, money);
}

CArg::CArg(const COrvelImage& image) : m_type(arImage), m_image(image) {}

CArg::CArg(const CPoint& point) : m_type(arPoint) {
    Store(vkPoint, point);
}

CArg::CArg(const CCueNumber& number) : m_type(arCueNumber) {
    Store(vkCueNumber, number);
}

CArg::CArg(const CUdpMessage& message) : m_type(arUdpMessage) {
    Store(vkUdpMessage, message);
}

CArg::CArg(const CMidiMessage& message) : m_type(arMidiMessage) {
    Store(vkMidiMessage, message);
}

CArg::CArg(const CConnection& connection) : m_type(arConnection) {
    Store(vkConnection, connection);
}

CArg::CArg(const CTimecode& timecode) : m_type(arTimecode) {
    Store(vkTimecode, timecode);
}

CArg::CArg(TPlayState state) : m_type(arPlayState) {
    SetUnsigned(state);
}

CArg::CArg(TPlaybackCommand command) : m_type(arCommand) {
    SetUnsigned(command);
}

CArg::CArg(TCueCondition condition) : m_type(arCueCondition) {
    SetUnsigned(condition);
}

CArg::CArg(TCueState state) : m_type(arCueState) {
    SetUnsigned(state);
}

CArg::CArg(TTempoDivider divider) : m_type(arTempoDivider) {
    SetUnsigned(divider);
}

CArg::CArg(CAction* action) : m_type(arAction), m_action(action) {}

CArg::CArg(const CArg& other) {
    CopyFrom(other);
}

CArg& CArg::operator=(const CArg& other) {
    if (this != &other) {
        CopyFrom(other);
    }
    return *this;
}

CArg::CArg(CArg&& other) noexcept {
    MoveFrom(other);
}

CArg& CArg::operator=(CArg&& other) noexcept {
    if (this != &other) {
        MoveFrom(other);
    }
    return *this;
}

void CArg::MoveFrom(CArg& other) noexcept {
    AssignFrom(std::move(other));
}

void CArg::CopyFrom(const CArg& other) {
    AssignFrom(other);
}

// Images can be megabytes: only the members the type uses are taken over;
// from an rvalue the texts are moved.
template <class A> void CArg::AssignFrom(A&& other) {
    m_type = other.m_type;
    switch (m_type) {
    case arString:
        m_text = std::forward<A>(other).m_text;
        return;
    case arAction:
    case arActionlist:
        m_action = other.m_action;
        m_actionlist = other.m_actionlist;
        m_text = std::forward<A>(other).m_text;
        return;
    case arPath:
        m_path = std::forward<A>(other).m_path;
        return;
    case arImage:
        m_image = other.m_image;
        return;
    case arUnsigned:
        m_text = std::forward<A>(other).m_text;
        break;
    default:
        break;
    }
    m_number = other.m_number;
    m_min = other.m_min;
    m_max = other.m_max;
    m_default = other.m_default;
    m_kind = other.m_kind;
    std::memcpy(m_value, other.m_value, sizeof m_value);
}

CArg& CArg::operator=(float value) {
    m_type = arFloat;
    m_number = value;
    return *this;
}

CArg& CArg::operator=(unsigned int value) {
    m_type = arUnsigned;
    SetUnsigned(value);
    return *this;
}

CArg& CArg::operator=(bool value) {
    m_type = arBool;
    SetUnsigned(value ? 1u : 0u);
    return *this;
}

CArg& CArg::operator=(const std::string& text) {
    m_type = arString;
    m_text = text;
    return *this;
}

CArg& CArg::operator=(const char* text) {
    return *this = std::string(text ? text : "");
}

CArg& CArg::operator=(const CColour16& colour) {
    m_type = arColour;
    SColours colours = Read<SColours>(vkColours);
    colours.slot[0] = colour;
    Store(vkColours, colours);
    return *this;
}

CArg& CArg::operator=(const CColour8& colour) {
    return *this = CColour16(colour);
}

CArg& CArg::operator=(const CCoordinate& coordinate) {
    m_type = arCoordinate;
    Store(vkCoordinate, coordinate);
    return *this;
}

CArg& CArg::operator=(const CPoint& point) {
    m_type = arPoint;
    Store(vkPoint, point);
    return *this;
}

CArg& CArg::operator=(const CTime& time) {
    m_type = arTime;
    Store(vkTime, time);
    return *this;
}

CArg& CArg::operator=(const CTimecode& timecode) {
    m_type = arTimecode;
    Store(vkTimecode, timecode);
    return *this;
}

CArg& CArg::operator=(const CDateAndTime& moment) {
    m_type = arDateAndTime;
    Store(vkDateAndTime, Split(moment));
    return *this;
}

CArg& CArg::operator=(const CIpAddress& address) {
    m_type = arIpAddress;
    Store(vkIpAddress, address);
    return *this;
}

CArg& CArg::operator=(const CWeekdayAndTime& moment) {
    m_type = arWeekdayAndTime;
    Store(vkWeekdayAndTime, Split(moment));
    return *this;
}

CArg& CArg::operator=(const CCueNumber& number) {
    m_type = arCueNumber;
    Store(vkCueNumber, number);
    return *this;
}

CArg& CArg::operator=(const CDate& date) {
    m_type = arDate;
    Store(vkDate, date);
    return *this;
}

CArg& CArg::operator=(const CFrame& frame) {
    m_type = arFrame;
    Store(vkFrame, frame);
    return *this;
}

void CArg::Clear(TArgumentType type) {
    m_type = type;
    m_number = 0.0f;
    m_min = 0.0f;
    m_max = 1.0f;
    m_default = 0.5f;
    m_actionlist = nullptr;
    m_action = nullptr;
    ClearValue();
}

bool CArg::SetType(TArgumentType type) {
    const bool changed = type != m_type;
    m_type = type;
    return changed;
}

// ---------------------------------------------------------------- reading

CColour16 CArg::GetColour(unsigned int index) const {
    if (index > 3) {
        return CColour16();
    }
    if (m_kind != vkColours) {
        return SColours().slot[index];
    }
    // Read on every colour refresh: only the slot asked for is copied.
    std::array<unsigned char, sizeof(CColour16)> bytes;
    std::memcpy(bytes.data(), m_value + offsetof(SColours, slot) + index * sizeof(CColour16), sizeof(CColour16));
    return std::bit_cast<CColour16>(bytes);
}

unsigned int CArg::GetCountColour() const {
    const SColours colours = Read<SColours>(vkColours);
    unsigned int count = 0;
    while (count < 4 && !IsEmpty(colours.slot[count])) {
        ++count;
    }
    return count;
}

void CArg::AddColour(const CColour16& colour) {
    m_type = arColour;
    SColours colours = Read<SColours>(vkColours);
    for (CColour16& slot : colours.slot) {
        if (IsEmpty(slot)) {
            slot = colour;
            break;
        }
    }
    Store(vkColours, colours);
}

CTime CArg::GetTime() const {
    if (m_type == arTimecode) {
        return CTime(GetTimecode());
    }
    return *this;
}

CArg::operator CTime() const {
    switch (m_type) {
    case arDateAndTime:
        return Read<SDateAndTime>(vkDateAndTime).time;
    case arWeekdayAndTime:
        return Read<SWeekdayAndTime>(vkWeekdayAndTime).time;
    default:
        return Read<CTime>(vkTime);
    }
}

CTimecode CArg::GetTimecode() const {
    return Read<CTimecode>(vkTimecode);
}

CDate CArg::GetDate() const {
    return Read<CDate>(vkDate);
}

CFrame CArg::GetFrame() const {
    return Read<CFrame>(vkFrame);
}

CIpAddress CArg::GetIp() const {
    return Read<CIpAddress>(vkIpAddress);
}

CArg::operator CDateAndTime() const {
    return Join(Read<SDateAndTime>(vkDateAndTime));
}

CArg::operator CWeekdayAndTime() const {
    return Join(Read<SWeekdayAndTime>(vkWeekdayAndTime));
}

CArg::operator CCoordinate() const {
    return Read<CCoordinate>(vkCoordinate);
}

CArg::operator CMoney() const {
    return Read<CMoney>(vkMoney);
}

CArg::operator CVersion() const {
    return Read<CVersion>(vkVersion);
}

CArg::operator CDigest() const {
    return Read<CDigest>(vkDigest);
}

CArg::operator CMacAddress() const {
    return Read<CMacAddress>(vkMacAddress);
}

CArg::operator CDmxRange() const {
    return Read<CDmxRange>(vkRange);
}

CArg::operator CDmxAddress() const {
    return Read<CDmxAddress>(vkDmxAddress);
}

CArg::operator CMidiAddress() const {
    return Read<CMidiAddress>(vkMidiAddress);
}

CArg::operator CMidiMessage() const {
    return Read<CMidiMessage>(vkMidiMessage);
}

CArg::operator CPoint() const {
    return Read<CPoint>(vkPoint);
}

CArg::operator CCueNumber() const {
    return Read<CCueNumber>(vkCueNumber);
}

CArg::operator CConnection() const {
    return Read<CConnection>(vkConnection);
}

CArg::operator CUdpMessage() const {
    return Read<CUdpMessage>(vkUdpMessage);
}

CArg::operator CFx() const {
    return Read<CFx>(vkFx);
}

// ---------------------------------------------------------------- comparison

CArg::TValueKind CArg::KindOf(TArgumentType type) {
    switch (type) {
    case arUnsigned:
    case arPlayState:
    case arBool:
    case arCommand:
    case arCueCondition:
    case arCueState:
    case arPlaybackFunction:
    case arTempoDivider:
        return vkUnsigned;
    case arColour:
        return vkColours;
    case arCoordinate:
        return vkCoordinate;
    case arTime:
        return vkTime;
    case arMidiAddress:
        return vkMidiAddress;
    case arShape:
        return vkFx;
    case arFrame:
        return vkFrame;
    case arDate:
        return vkDate;
    case arDateAndTime:
        return vkDateAndTime;
    case arWeekdayAndTime:
        return vkWeekdayAndTime;
    case arIpAddress:
        return vkIpAddress;
    case arVersion:
        return vkVersion;
    case arDigest:
        return vkDigest;
    case arDmxAddress:
        return vkDmxAddress;
    case arRange:
        return vkRange;
    case arMacAddress:
        return vkMacAddress;
    case arMoney:
        return vkMoney;
    case arPoint:
        return vkPoint;
    case arCueNumber:
        return vkCueNumber;
    case arUdpMessage:
        return vkUdpMessage;
    case arMidiMessage:
        return vkMidiMessage;
    case arConnection:
        return vkConnection;
    case arTimecode:
        return vkTimecode;
    default:
        return vkNone;
    }
}

// Field by field, as the bytes of the value would compare if the records had
// no padding and no caches.
bool CArg::SameValue(TValueKind kind, const CArg& other) const {
    switch (kind) {
    case vkNone:
        return true;
    case vkUnsigned:
        return GetUnsigned() == other.GetUnsigned();
    case vkColours: {
        const SColours a = Read<SColours>(vkColours);
        const SColours b = other.Read<SColours>(vkColours);
        for (int i = 0; i < 4; ++i) {
            if (!(a.slot[i] == b.slot[i])) {
                return false;
            }
        }
        return true;
    }
    case vkCoordinate:
        return SameBytes(Read<CCoordinate>(kind), other.Read<CCoordinate>(kind));
    case vkTime:
        return Read<CTime>(kind) == other.Read<CTime>(kind);
    case vkMidiAddress:
        return Read<CMidiAddress>(kind) == other.Read<CMidiAddress>(kind);
    case vkFx:
        return SameBytes(Read<CFx>(kind), other.Read<CFx>(kind));
    case vkFrame:
        return SameBytes(Read<CFrame>(kind), other.Read<CFrame>(kind));
    case vkDate:
        // The cached weekday takes no part.
        return Read<CDate>(kind) == other.Read<CDate>(kind);
    case vkDateAndTime: {
        const SDateAndTime a = Read<SDateAndTime>(kind);
        const SDateAndTime b = other.Read<SDateAndTime>(kind);
        return a.date == b.date && a.time == b.time;
    }
    case vkWeekdayAndTime: {
        const SWeekdayAndTime a = Read<SWeekdayAndTime>(kind);
        const SWeekdayAndTime b = other.Read<SWeekdayAndTime>(kind);
        return a.mask == b.mask && a.time == b.time;
    }
    case vkIpAddress:
        return Read<CIpAddress>(kind) == other.Read<CIpAddress>(kind);
    case vkVersion:
        return Read<CVersion>(kind) == other.Read<CVersion>(kind);
    case vkDigest:
        return Read<CDigest>(kind) == other.Read<CDigest>(kind);
    case vkDmxAddress:
        return Read<CDmxAddress>(kind) == other.Read<CDmxAddress>(kind);
    case vkRange:
        return Read<CDmxRange>(kind) == other.Read<CDmxRange>(kind);
    case vkMacAddress:
        return Read<CMacAddress>(kind) == other.Read<CMacAddress>(kind);
    case vkMoney:
        return SameBytes(Read<CMoney>(kind), other.Read<CMoney>(kind));
    case vkPoint:
        return Read<CPoint>(kind) == other.Read<CPoint>(kind);
    case vkCueNumber:
        return Read<CCueNumber>(kind) == other.Read<CCueNumber>(kind);
    case vkUdpMessage:
        return Read<CUdpMessage>(kind) == other.Read<CUdpMessage>(kind);
    case vkMidiMessage: {
        // The time counts too, unlike in the message's own comparison.
        const CMidiMessage a = Read<CMidiMessage>(kind);
        const CMidiMessage b = other.Read<CMidiMessage>(kind);
        return a == b && a.GetTime() == b.GetTime();
    }
    case vkConnection: {
        // The port counts too.
        const CConnection a = Read<CConnection>(kind);
        const CConnection b = other.Read<CConnection>(kind);
        return a.GetIp() == b.GetIp() && a.GetUniverse() == b.GetUniverse();
    }
    case vkTimecode:
        return GetTimecode() == other.GetTimecode();
    }
    return false;
}

bool CArg::ValueEquals(const CArg& other) const {
    const TValueKind kind = KindOf(m_type);
    if (kind != vkNone) {
        return SameValue(kind, other);
    }
    // Unknown holds no value of its own: what was left in the storage decides.
    return m_kind == other.m_kind && SameValue(m_kind, other);
}

bool CArg::operator==(const CArg& other) const {
    if (m_type != other.m_type) {
        return false;
    }
    switch (m_type) {
    case arFloat:
    case arPercentage:
        return m_number == other.m_number;
    case arUnsigned:
    case arPlayState:
    case arCommand:
    case arCueCondition:
    case arCueState:
    case arPlaybackFunction:
    case arTempoDivider:
        return GetUnsigned() == other.GetUnsigned();
    case arString:
    case arAction:
    case arActionlist:
        return m_text == other.m_text;
    case arBool:
        return bool(*this) == bool(other);
    case arPath:
        return m_path == other.m_path;
    case arImage:
        return m_image == other.m_image;
    default:
        return ValueEquals(other);
    }
}

bool CArg::operator==(float value) const {
    return m_type == arFloat && m_number == value;
}

bool CArg::operator==(unsigned int value) const {
    return m_type == arUnsigned && GetUnsigned() == value;
}

bool CArg::operator==(bool value) const {
    return m_type == arBool && bool(*this) == value;
}

bool CArg::operator==(const CColour16& colour) const {
    return m_type == arColour && GetColour(0) == colour;
}

bool CArg::operator==(const CCoordinate& coordinate) const {
    return m_type == arCoordinate && Read<CCoordinate>(vkCoordinate) == coordinate;
}

bool CArg::operator==(const std::string& text) const {
    return m_type == arString && m_text == text;
}

bool CArg::operator==(const char* text) const {
    return *this == std::string(text ? text : "");
}

bool CArg::operator<(const CArg& other) const {
    switch (m_type) {
    case arFloat:
    case arPercentage:
        return m_number < other.m_number;
    case arUnsigned:
    case arCommand:
    case arCueCondition:
    case arCueState:
    case arPlaybackFunction:
    case arTempoDivider:
        return GetUnsigned() < other.GetUnsigned();
    case arString:
        return m_text < other.m_text;
    case arColour:
        return GetColour(0).GetGrayScale() < other.GetColour(0).GetGrayScale();
    case arBool:
        return !bool(*this) && bool(other);
    case arTime:
        return Read<CTime>(vkTime) < (other.m_type == arTimecode ? other.GetTime() : other.Read<CTime>(vkTime));
    case arMidiAddress:
        return Read<CMidiAddress>(vkMidiAddress) < other.Read<CMidiAddress>(vkMidiAddress);
    case arShape:
        return Read<CFx>(vkFx) < other.Read<CFx>(vkFx);
    case arFrame:
        return GetFrame() < other.GetFrame();
    case arDate:
        return static_cast<unsigned int>(GetDate()) < static_cast<unsigned int>(other.GetDate());
    case arTimecode:
        return GetTimecode() < other.GetTimecode();
    case arUnknown:
        return true;
    default:
        return false;
    }
}

bool CArg::operator>(const CArg& other) const {
    switch (m_type) {
    case arFloat:
    case arPercentage:
        return m_number > other.m_number;
    case arUnsigned:
    case arCommand:
    case arCueCondition:
    case arCueState:
    case arPlaybackFunction:
    case arTempoDivider:
        return GetUnsigned() > other.GetUnsigned();
    case arString:
        return m_text > other.m_text;
    case arColour:
        return GetColour(0).GetGrayScale() > other.GetColour(0).GetGrayScale();
    case arBool:
        return bool(*this) && !bool(other);
    case arTime:
        return Read<CTime>(vkTime) > (other.m_type == arTimecode ? other.GetTime() : other.Read<CTime>(vkTime));
    case arShape:
        return Read<CFx>(vkFx) > other.Read<CFx>(vkFx);
    case arFrame:
        return GetFrame() > other.GetFrame();
    case arDate:
        return static_cast<unsigned int>(GetDate()) > static_cast<unsigned int>(other.GetDate());
    case arTimecode:
        return GetTimecode() > other.GetTimecode();
    case arVersion:
        return Read<CVersion>(vkVersion) > other.Read<CVersion>(vkVersion);
    case arAction:
    case arActionlist:
    case arUnknown:
        return true;
    default:
        // Coordinates have no order, like every type not named here.
        return false;
    }
}

bool CArg::CompareX(const CArg& other) const {
    if (m_type != other.m_type) {
        return false;
    }
    switch (m_type) {
    case arMidiAddress:
        return Read<CMidiAddress>(vkMidiAddress).CompareX(other.Read<CMidiAddress>(vkMidiAddress));
    case arDateAndTime:
        return Join(Read<SDateAndTime>(vkDateAndTime)).CompareX(Join(other.Read<SDateAndTime>(vkDateAndTime)));
    case arWeekdayAndTime:
        return Join(Read<SWeekdayAndTime>(vkWeekdayAndTime))
            .CompareX(Join(other.Read<SWeekdayAndTime>(vkWeekdayAndTime)));
    default:
        return *this == other;
    }
}

// ---------------------------------------------------------------- arithmetic

CArg& CArg::operator+=(const CArg& other) {
    switch (m_type) {
    case arFloat:
    case arPercentage:
    case arUnknown:
        m_number += other.m_number;
        break;
    case arUnsigned:
        SetUnsigned(GetUnsigned() + other.GetUnsigned());
        break;
    case arColour: {
        CColour16 first = GetColour(0);
        first += other.GetColour(0);
        *this = first;
        break;
    }
    case arCoordinate: {
        CCoordinate coordinate = Read<CCoordinate>(vkCoordinate);
        coordinate += other.Read<CCoordinate>(vkCoordinate);
        Store(vkCoordinate, coordinate);
        break;
    }
    case arTime: {
        CTime time = Read<CTime>(vkTime);
        time += other.m_type == arTimecode ? other.GetTime() : other.Read<CTime>(vkTime);
        Store(vkTime, time);
        break;
    }
    case arShape: {
        CFx fx = Read<CFx>(vkFx);
        fx += other.Read<CFx>(vkFx);
        Store(vkFx, fx);
        break;
    }
    case arFrame: {
        CFrame frame = GetFrame();
        frame += other.GetFrame();
        Store(vkFrame, frame);
        break;
    }
    case arTimecode: {
        CTimecode timecode = GetTimecode();
        timecode += other.GetTimecode();
        Store(vkTimecode, timecode);
        break;
    }
    default:
        break;
    }
    return *this;
}

CArg& CArg::operator-=(const CArg& other) {
    switch (m_type) {
    case arFloat:
    case arPercentage:
        m_number -= other.m_number;
        break;
    case arUnsigned:
        SetUnsigned(GetUnsigned() - other.GetUnsigned());
        break;
    case arColour: {
        CColour16 first = GetColour(0);
        first -= other.GetColour(0);
        *this = first;
        break;
    }
    case arCoordinate: {
        CCoordinate coordinate = Read<CCoordinate>(vkCoordinate);
        coordinate -= other.Read<CCoordinate>(vkCoordinate);
        Store(vkCoordinate, coordinate);
        break;
    }
    case arTime: {
        CTime time = Read<CTime>(vkTime);
        time -= other.m_type == arTimecode ? other.GetTime() : other.Read<CTime>(vkTime);
        Store(vkTime, time);
        break;
    }
    case arShape: {
        CFx fx = Read<CFx>(vkFx);
        fx -= other.Read<CFx>(vkFx);
        Store(vkFx, fx);
        break;
    }
    case arFrame: {
        CFrame frame = GetFrame();
        frame -= other.GetFrame();
        Store(vkFrame, frame);
        break;
    }
    case arTimecode: {
        CTimecode timecode = GetTimecode();
        timecode -= other.GetTimecode();
        Store(vkTimecode, timecode);
        break;
    }
    default:
        break;
    }
    return *this;
}

namespace {

// Truncated toward zero; what lies outside the unsigned range (and not a
// number) is limited to it instead of being undefined.
unsigned int TruncateToUnsigned(float value) {
    if (!(value > 0.0f)) {
        return 0;
    }
    if (value >= 4294967296.0f) {
        return 4294967295u;
    }
    return static_cast<unsigned int>(value);
}

} // namespace

CArg& CArg::operator*=(float factor) {
    switch (m_type) {
    case arFloat:
    case arPercentage:
        m_number *= factor;
        break;
    case arUnsigned:
        SetUnsigned(TruncateToUnsigned(static_cast<float>(GetUnsigned()) * factor));
        break;
    case arColour: {
        CColour16 first = GetColour(0);
        first *= factor;
        *this = first;
        break;
    }
    case arCoordinate: {
        CCoordinate coordinate = Read<CCoordinate>(vkCoordinate);
        coordinate *= factor;
        Store(vkCoordinate, coordinate);
        break;
    }
    case arShape: {
        CFx fx = Read<CFx>(vkFx);
        fx *= factor;
        Store(vkFx, fx);
        break;
    }
    case arFrame: {
        CFrame frame = GetFrame();
        frame *= factor;
        Store(vkFrame, frame);
        break;
    }
    case arBool:
        if (bool(*this) && !(factor >= 0.5f)) {
            SetUnsigned(0);
        }
        break;
    default:
        break;
    }
    return *this;
}

CArg& CArg::operator/=(float divisor) {
    switch (m_type) {
    case arFloat:
    case arPercentage:
        m_number /= divisor;
        break;
    case arUnsigned:
        SetUnsigned(TruncateToUnsigned(static_cast<float>(GetUnsigned()) / divisor));
        break;
    case arColour: {
        CColour16 first = GetColour(0);
        first /= divisor;
        *this = first;
        break;
    }
    case arCoordinate: {
        CCoordinate coordinate = Read<CCoordinate>(vkCoordinate);
        coordinate /= divisor;
        Store(vkCoordinate, coordinate);
        break;
    }
    case arShape: {
        CFx fx = Read<CFx>(vkFx);
        fx /= divisor;
        Store(vkFx, fx);
        break;
    }
    case arFrame: {
        CFrame frame = GetFrame();
        frame /= divisor;
        Store(vkFrame, frame);
        break;
    }
    case arBool:
        if (bool(*this) && !(divisor <= 0.5f)) {
            SetUnsigned(0);
        }
        break;
    default:
        break;
    }
    return *this;
}

// ---------------------------------------------------------------- type names

std::string CArg::TypeToString(TArgumentType type) {
    return type <= arUnknown ? c_type_names[type] : "";
}

TArgumentType CArg::StringToType(const std::string& name) {
    for (uint32_t i = 0; i < arUnknown; ++i) {
        if (tvar::EqualsIC(name, c_type_names[i])) {
            return static_cast<TArgumentType>(i);
        }
    }
    return arUnknown;
}

// ---------------------------------------------------------------- text forms

std::string CArg::GetLabel() const {
    switch (m_type) {
    case arFloat:
    case arPercentage:
        return Percent(m_number);
    case arUnsigned:
    case arCueCondition:
    case arCueState:
    case arPlaybackFunction:
    case arTempoDivider:
        return std::to_string(GetUnsigned());
    case arString:
    case arAction:
    case arActionlist:
        return m_text;
    case arColour:
        return GetColour(0).GetString();
    case arBool:
        return bool(*this) ? "On" : "Off";
    case arCoordinate: {
        const CCoordinate coordinate = Read<CCoordinate>(vkCoordinate);
        return Percent(coordinate.GetX()) + " : " + Percent(coordinate.GetY());
    }
    case arTime:
        return Read<CTime>(vkTime).GetStringSmart();
    case arMidiAddress:
        return Read<CMidiAddress>(vkMidiAddress).GetLabelShort();
    case arShape:
        return std::to_string(static_cast<uint32_t>(Read<CFx>(vkFx).GetShape()));
    case arFrame:
        return GetFrame().GetString();
    case arDate:
        return GetDate().Save();
    case arDateAndTime:
        return Join(Read<SDateAndTime>(vkDateAndTime)).GetString();
    case arWeekdayAndTime:
        return Join(Read<SWeekdayAndTime>(vkWeekdayAndTime)).GetString();
    case arIpAddress:
        return GetIp().GetString();
    case arVersion: {
        const CVersion version = Read<CVersion>(vkVersion);
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());
        return buffer;
    }
    case arDigest:
        return Read<CDigest>(vkDigest).GetString();
    case arDmxAddress: {
        const CDmxAddress address = Read<CDmxAddress>(vkDmxAddress);
        return Printf("%u:%u", address.universe + 1u, address.address);
    }
    case arMacAddress:
        return Read<CMacAddress>(vkMacAddress).GetString();
    case arPath:
        return m_path.string();
    case arCueNumber: {
        const CCueNumber number = Read<CCueNumber>(vkCueNumber);
        return Printf("%u.%u", number.GetMajor(), number.GetMinor());
    }
    case arTimecode:
        return GetTimecode().GetString();
    case arUnknown:
        return "-";
    default:
        // Play State, Command, Range, Money, Image, Point, the messages,
        // Connection and numbers beyond the table have no label.
        return std::string();
    }
}

std::string CArg::SaveToString() const {
    switch (m_type) {
    case arFloat:
    case arPercentage:
        return numbertext::FormatFixed(m_number, 4);
    case arPlayState:
        return std::to_string(GetUnsigned());
    case arColour: {
        std::string text = GetColour(0).GetStringRgbcwau();
        for (unsigned i = 1; i < 4; ++i) {
            const CColour16 colour = GetColour(i);
            if (IsEmpty(colour)) {
                break;
            }
            text += ' ';
            text += colour.GetStringRgbcwau();
        }
        return text;
    }
    case arCoordinate: {
        std::string text;
        Read<CCoordinate>(vkCoordinate).Print(text);
        return text;
    }
    case arTime:
        return Read<CTime>(vkTime).GetString();
    case arMidiAddress:
        return Read<CMidiAddress>(vkMidiAddress).GetLabel();
    case arShape:
        return Read<CFx>(vkFx).SaveToString();
    default:
        return GetLabel();
    }
}

void CArg::LoadFromString(const std::string& text) {
    switch (m_type) {
    case arFloat:
    case arPercentage:
        ReadNumber(text, m_number);
        break;
    case arUnsigned:
    case arCueCondition:
    case arCueState:
    case arPlaybackFunction:
    case arTempoDivider: {
        uint32_t number = 0;
        if (numbertext::ParseUnsigned(text, number)) {
            SetUnsigned(number);
        }
        break;
    }
    case arString:
    case arAction:
    case arActionlist:
        m_text = text;
        break;
    case arColour: {
        // Up to four colours, as many as the storage text holds.
        SColours colours = Read<SColours>(vkColours);
        std::string_view rest(text);
        bool more = true;
        for (unsigned i = 0; i < 4 && more; ++i) {
            const std::string_view piece = NextPiece(rest, more);
            if (!piece.empty()) {
                colours.slot[i].Parse(std::string(piece));
            }
        }
        Store(vkColours, colours);
        break;
    }
    case arBool:
        SetUnsigned(tvar::EqualsIC(text, "on") ? 1u : 0u);
        break;
    case arCoordinate: {
        CCoordinate coordinate = Read<CCoordinate>(vkCoordinate);
        float x = 0.0f;
        const char* rest = numbertext::ScanFloat(text.c_str(), x);
        if (rest) {
            coordinate.SetX(x);
            float y = 0.0f;
            if (numbertext::ScanFloat(rest, y)) {
                coordinate.SetY(y);
            }
        }
        Store(vkCoordinate, coordinate);
        break;
    }
    case arTime: {
        CTime time = Read<CTime>(vkTime);
        time.Load(text);
        Store(vkTime, time);
        break;
    }
    case arMidiAddress: {
        CMidiAddress address = Read<CMidiAddress>(vkMidiAddress);
        address.Load(text);
        Store(vkMidiAddress, address);
        break;
    }
    case arShape: {
        CFx fx = Read<CFx>(vkFx);
        fx.LoadFromString(text);
        Store(vkFx, fx);
        break;
    }
    case arFrame: {
        CFrame frame = GetFrame();
        frame.Load(text);
        Store(vkFrame, frame);
        break;
    }
    case arDate: {
        CDate date = GetDate();
        date.Load(text);
        Store(vkDate, date);
        break;
    }
    case arDateAndTime: {
        CDateAndTime moment = Join(Read<SDateAndTime>(vkDateAndTime));
        moment.Parse(text.c_str());
        Store(vkDateAndTime, Split(moment));
        break;
    }
    case arWeekdayAndTime: {
        CWeekdayAndTime moment = Join(Read<SWeekdayAndTime>(vkWeekdayAndTime));
        moment.ParseTechnical(text.c_str());
        Store(vkWeekdayAndTime, Split(moment));
        break;
    }
    case arIpAddress: {
        CIpAddress address = GetIp();
        address.Parse(text);
        Store(vkIpAddress, address);
        break;
    }
    case arVersion:
        Store(vkVersion, CVersion(text));
        break;
    case arDigest: {
        CDigest digest = Read<CDigest>(vkDigest);
        digest.Parse(text);
        Store(vkDigest, digest);
        break;
    }
    case arDmxAddress: {
        CDmxAddress address = Read<CDmxAddress>(vkDmxAddress);
        address.Load(text);
        Store(vkDmxAddress, address);
        break;
    }
    case arMacAddress: {
        CMacAddress address = Read<CMacAddress>(vkMacAddress);
        address.Parse(text);
        Store(vkMacAddress, address);
        break;
    }
    case arPath:
        m_path = text;
        break;
    case arCueNumber:
        Store(vkCueNumber, CCueNumber(text));
        break;
    case arTimecode: {
        CTimecode timecode = GetTimecode();
        timecode.Parse(text);
        Store(vkTimecode, timecode);
        break;
    }
    default:
        // Play State, Command, Range, Money, Image, Point, the messages,
        // Connection and Unknown are never read from text.
        break;
    }
}

void CArg::Save(TiXmlElement* parent) const {
    if (!parent) {
        return;
    }
    TiXmlElement* element = new TiXmlElement("argument");
    element->SetAttribute("type", TypeToString(m_type));
    if (m_type == arShape) {
        Read<CFx>(vkFx).Save(element);
    } else {
        element->LinkEndChild(new TiXmlText(SaveToString()));
    }
    parent->LinkEndChild(element);
}

void CArg::Load(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    const char* name = element->Attribute("type");
    if (!name) {
        return;
    }
    const TArgumentType type = StringToType(name);
    if (type == arUnknown) {
        return;
    }
    m_type = type;
    if (type == arShape) {
        CFx fx = Read<CFx>(vkFx);
        fx.Load(element);
        Store(vkFx, fx);
        return;
    }
    if (const char* text = element->GetText()) {
        LoadFromString(text);
    }
}
