/*
 * Holds what makes an action fire: a type, a flank and a value, with their names, their XML form
 * and the test of a stored trigger against an event. The Set methods mark the trigger as modified
 * and notify its owner when something really changes, whereas the Store calls used by constructors
 * and assignments do neither here. Load sets the type first, because the type decides how the
 * value's text is read. Match compares by the kind of value held and remembers the time of the
 * last clock event it looked at.
 */
#include "engine/common/ActionTrigger.h"

#include "app/App.h"
#include "base/DateAndTime.h"
#include "base/MidiAddress.h"
#include "base/NotifyCode.h"
#include "base/Timecode.h"
#include "base/Tvar.h"
#include "base/WeekdayAndTime.h"

#include <cstdio>
#include <string>

#include <tinyxml.h>

namespace {

// Indexed by the type's number, in both directions. The assertion below checks the count only, so
// two names that change places go unnoticed by the compiler.
const char* const c_strings_trigger_type[] = {"Unsigned",
                                              "State",
                                              "WeekdayAndTime",
                                              "DateAndTime",
                                              "Sunrise",
                                              "Sunset",
                                              "Timecode",
                                              "TC",
                                              "Art-Net",
                                              "String",
                                              "Message",
                                              "Receiving",
                                              "Page",
                                              "Page0",
                                              "Page1",
                                              "Page2",
                                              "Page3",
                                              "Page4",
                                              "Page5",
                                              "Page6",
                                              "Page7",
                                              "Page down",
                                              "Page up",
                                              "ButtonPrimair",
                                              "ButtonSecundair",
                                              "ButtonTertiair",
                                              "ButtonQuadruple",
                                              "LevelPrimair",
                                              "LevelSecundair",
                                              "LevelTertiair",
                                              "LevelQuadruple",
                                              "Channel",
                                              "Binary",
                                              "Startup",
                                              "Shutdown",
                                              "Pickup",
                                              "BPM",
                                              "Release",
                                              "Knockout",
                                              "Rename",
                                              "Dump",
                                              "Shift",
                                              "Edit",
                                              "Load",
                                              "Record",
                                              "Highlight",
                                              "Blind",
                                              "",
                                              "Clear",
                                              "PageBeam",
                                              "PagePosition",
                                              "PageColourMix",
                                              "PageColourFix",
                                              "PageGobo",
                                              "PageCustom",
                                              "PageMisc",
                                              "PageFrame",
                                              "ReleaseOn",
                                              "KnockoutOn",
                                              "RenameOn",
                                              "DumpOn",
                                              "ShiftOn",
                                              "EditOn",
                                              "LoadOn",
                                              "RecordOn",
                                              "HighlightOn",
                                              "BlindOn",
                                              "SwapOn",
                                              "ClearOn",
                                              "Beam-On",
                                              "Position-On",
                                              "ColourMix-On",
                                              "ColourFix-On",
                                              "Gobo-On",
                                              "Custom-On",
                                              "Misc-On",
                                              "Frame-On",
                                              "Tap",
                                              "Break",
                                              "BreakOn",
                                              "Key '0'",
                                              "Key '1'",
                                              "Key '2'",
                                              "Key '3'",
                                              "Key '4'",
                                              "Key '5'",
                                              "Key '6'",
                                              "Key '7'",
                                              "Key '8'",
                                              "Key '9'",
                                              "Back",
                                              "All",
                                              "Minus",
                                              "Plus",
                                              "Thru",
                                              "Full",
                                              "At",
                                              "Enter",
                                              "Period",
                                              "CommandLine",
                                              "WheelActive",
                                              "WheelLabel",
                                              "WheelValue",
                                              "Intensity",
                                              "Speed",
                                              "Attack",
                                              "Flash",
                                              "Go+",
                                              "Go-",
                                              "ShortDown",
                                              "LongDown",
                                              "Active",
                                              "Selection",
                                              "Unknown"};
static_assert(std::size(c_strings_trigger_type) == attTypeUnknown + 1);

const char* const c_strings_flank[] = {"Change", "Down", "Up", "Unknown"};
const char* const c_strings_gpi[] = {"Port 1", "Port 2", "Port 3", "Port 4", "Port 5",
                                     "Port 6", "Port 7", "Port 8", "Byte",   "Unknown"};

// The name at `index` of a table whose last entry is the unknown one.
template <size_t N> std::string NameOf(const char* const (&names)[N], uint32_t index) {
    // A number outside the table gives an empty text, not the unknown name: with the four flank
    // names, 3 gives "Unknown" and 4 gives nothing.
    return index < N ? names[index] : "";
}

// The first name before the unknown one that equals `text` ignoring case,
// else the unknown one's index.
template <size_t N> uint32_t IndexOf(const char* const (&names)[N], const std::string& text) {
    // The callers cast the position to their enumeration, so each table must follow the order of
    // its enumeration. The last name isn't compared, since a text equal to it ends at the same
    // result.
    for (uint32_t i = 0; i + 1 < N; ++i) {
        if (tvar::EqualsIC(text, names[i])) {
            return i;
        }
    }
    return N - 1;
}

// The types whose text is an unsigned number or a cue number.
bool ReadsNumber(TActionTriggerType type) {
    // The two ranges lean on the order of the enumeration: a type inserted between their ends is
    // read as a number too.
    return type == attUnsigned || type == attState || (type >= attButtonPrimair && type <= attBinary) ||
           type == attPickup || type == attRelease || (type >= attIntensity && type <= attLongDown);
}

// An unsigned trigger value packs a cue number as number * 8 + point.
CCueNumber UnpackCueNumber(unsigned packed) {
    // For example 43 becomes cue 5.3: 43 / 8 is 5 and the remainder is 3. The point is therefore 0
    // to 7.
    return CCueNumber(static_cast<uint16_t>(packed / 8), static_cast<uint16_t>(packed % 8));
}

CTime TimeOfDayNow() {
    CDateAndTime now;
    // When the clock can't be read, the result is a default time.
    return CApp::ReadClock(now) ? now.GetTime() : CTime();
}

} // namespace

std::string CBaseActionTrigger::TypeToString(TActionTriggerType type) {
    return NameOf(c_strings_trigger_type, type);
}

TActionTriggerType CBaseActionTrigger::StringToType(const std::string& text) {
    return static_cast<TActionTriggerType>(IndexOf(c_strings_trigger_type, text));
}

std::string CBaseActionTrigger::FlankToString(TActionFlank flank) {
    return NameOf(c_strings_flank, flank);
}

TActionFlank CBaseActionTrigger::StringToFlank(const std::string& text) {
    return static_cast<TActionFlank>(IndexOf(c_strings_flank, text));
}

std::string CBaseActionTrigger::GpioToString(TActionTriggerGpi gpi) {
    return NameOf(c_strings_gpi, gpi);
}

TActionTriggerGpi CBaseActionTrigger::StringToGpio(const std::string& text) {
    return static_cast<TActionTriggerGpi>(IndexOf(c_strings_gpi, text));
}

uint32_t CBaseActionTrigger::MidiKeyOf(const CArg& value) {
    if (value.GetType() != arMidiAddress) {
        return 0;
    }
    const CMidiAddress address = value;
    // The bit 0x10000 keeps the key of a MIDI address apart from 0, even for message type 0 and
    // index 0. Message type 2 with index 5 gives 0x10205. Match leaves out its key test when
    // either key is 0.
    return 0x10000u | (static_cast<uint32_t>(address.GetMessageType()) << 8) | address.GetIndex();
}

// Asks whether this trigger, as the event, has reached the stored one. The flanks must be equal
// here; afChange is no wildcard as it is in Match. The types must be equal too, except that an
// attTimecodeTime event may meet a stored attTC, though not the other way round.
bool CBaseActionTrigger::operator>=(const CBaseActionTrigger& stored) const {
    const bool timecode_on_tc = m_type == attTimecodeTime && stored.m_type == attTC;
    if ((m_type != stored.m_type && !timecode_on_tc) || m_flank != stored.m_flank) {
        return false;
    }
    // LoadText stores a plain time for attTimecodeTime, so the stored side may hold a time while
    // the event holds a timecode. The time is converted to a timecode to compare like with like.
    if (m_value.GetType() == arTimecode && stored.m_value.GetType() == arTime) {
        return m_value.GetTimecode() >= CTimecode(stored.m_value.GetTime());
    }
    return m_value >= stored.m_value;
}

// Stores a value only; the stamp starts as a default time, without a look at the clock.
CActionTrigger::CActionTrigger(unsigned value) : m_stamp() {
    StoreValue(CArg(value));
}

CActionTrigger::CActionTrigger(const CDateAndTime& moment) {
    *this = moment;
}

CActionTrigger::CActionTrigger(const CWeekdayAndTime& moment) {
    *this = moment;
}

CActionTrigger::CActionTrigger(const CMidiAddress& address) : m_stamp() {
    *this = address;
}

// The copy stands on its own: with no owner its changes are reported to nobody, and with asUnknown
// as enforcer neither its type nor its value is restricted. The stamp is the present time, so a
// copied clock trigger refuses an event of the very second in which it was made.
CActionTrigger::CActionTrigger(const CActionTrigger& other)
    : CBaseActionTrigger(other), m_owner(nullptr), m_modified(false), m_enforcer(asUnknown) {
    StampNow();
}

// Takes over type, flank and value, but keeps its own owner, enforcer and modified mark, and the
// owner isn't notified. The stamp is renewed even on self-assignment.
CActionTrigger& CActionTrigger::operator=(const CActionTrigger& other) {
    if (this != &other) {
        CBaseActionTrigger::operator=(other);
    }
    StampNow();
    return *this;
}

// This and the assignments below set type, flank and value together, without notifying the owner
// or setting the modified mark. They leave the stamp alone.
CActionTrigger& CActionTrigger::operator=(const CDateAndTime& moment) {
    StoreType(attDateAndTime);
    StoreFlank(afDown);
    StoreValue(CArg(moment));
    return *this;
}

CActionTrigger& CActionTrigger::operator=(const CWeekdayAndTime& moment) {
    StoreType(attWeekdayAndTime);
    StoreFlank(afDown);
    StoreValue(CArg(moment));
    return *this;
}

CActionTrigger& CActionTrigger::operator=(const CTimecode& timecode) {
    StoreType(attTC);
    // As a stored trigger, afChange lets Match accept an event of whatever flank. As an event it
    // fits only a stored trigger that has afChange as well, unlike the afDown of the other
    // assignments.
    StoreFlank(afChange);
    StoreValue(CArg(timecode));
    return *this;
}

CActionTrigger& CActionTrigger::operator=(const CMidiAddress& address) {
    StoreType(attMessage);
    StoreFlank(afDown);
    StoreValue(CArg(address));
    return *this;
}

void CActionTrigger::StampNow() {
    m_stamp = TimeOfDayNow();
}

void CActionTrigger::Notify(unsigned code) const {
    if (m_owner != nullptr) {
        m_owner->OnTriggerChanged(code);
    }
}

void CActionTrigger::SetType(TActionTriggerType type) {
    // The same type again must not reset the value, so it returns before the defaults below are
    // stored.
    if (type == GetType()) {
        return;
    }
    StoreType(type);
    // Match chooses its comparison by the kind of value stored, so these types start with a value
    // of the kind they need. The types not listed keep the value they had.
    switch (type) {
    case attWeekdayAndTime:
        StoreValue(CArg(CWeekdayAndTime()));
        break;
    case attDateAndTime: {
        CDateAndTime now;
        CApp::ReadClock(now);
        CDateAndTime today;
        // Only the date is taken from the clock; the time of day stays that of a default
        // CDateAndTime.
        today.SetDate(now.GetDate());
        StoreValue(CArg(today));
        break;
    }
    case attString:
        StoreValue(CArg(std::string()));
        break;
    case attChannel:
    case attShortDown:
    case attLongDown:
        StoreValue(CArg(1u));
        break;
    case attBinary:
        StoreValue(CArg(0u));
        break;
    default:
        break;
    }
    m_modified = true;
    // One notice covers both changes: the default value was stored without an ncValue of its own.
    Notify(ncType);
}

void CActionTrigger::SetFlank(TActionFlank flank) {
    if (flank == GetFlank()) {
        return;
    }
    StoreFlank(flank);
    m_modified = true;
    Notify(ncFlank);
}

void CActionTrigger::SetValue(const CArg& value) {
    CArg limited(value);
    // The limit comes before the comparison, so that a value cut back to the present one counts as
    // no change. With 7 stored and a limit of 7, setting 12 neither marks nor notifies.
    SetValueBoundsCheck(limited);
    if (limited == ReadValue()) {
        return;
    }
    StoreValue(limited);
    m_modified = true;
    Notify(ncValue);
}

void CActionTrigger::SetValueBoundsCheck(CArg& value) const {
    // Only these two sources have a limit, and only for unsigned values; a cue number passes
    // unchanged.
    const bool strips = m_enforcer == asDashboardPlaybackFader || m_enforcer == asDashboardPlaybackButton;
    if (strips && value.GetType() == arUnsigned && value.GetUnsigned() > 7) {
        value = 7u;
    }
}

// Besides recording the source, this moves the trigger to the source's starting type at once.
// Where that differs from the current type, SetType may replace the value and notifies the owner,
// so a value meant to stay has to be set afterwards.
void CActionTrigger::SetTypeEnforcer(TActionSource source) {
    m_enforcer = source;
    switch (source) {
    case asSystem:
        SetType(attStartup);
        break;
    case asScheduler:
        SetType(attWeekdayAndTime);
        break;
    case asUdp:
    case asOsc:
    case asSerial:
        SetType(attString);
        break;
    default:
        SetType(attUnsigned);
        break;
    }
}

// Corrects the caller's variable and leaves the trigger itself alone. A type the source can't have
// becomes its starting type: under asScheduler, attStartup turns into attWeekdayAndTime. Sources
// without a case accept each type as it is.
void CActionTrigger::ForceType(TActionTriggerType& type) const {
    switch (m_enforcer) {
    case asSystem:
        type = type == attStartup || type == attShutdown ? type : attStartup;
        break;
    case asScheduler:
        // The range relies on the enumeration keeping the clock types next to each other, from
        // attWeekdayAndTime to attSunset.
        type = type >= attWeekdayAndTime && type <= attSunset ? type : attWeekdayAndTime;
        break;
    case asUdp:
    case asOsc:
    case asSerial:
        type = attString;
        break;
    default:
        break;
    }
}

// This trigger is the stored one and `event` the offered one; the two can't be exchanged, because
// flank and MIDI key are judged from the stored side. It isn't const, since a clock comparison
// moves the stamp.
bool CActionTrigger::Match(const CActionTrigger& event) {
    // Two different MIDI addresses rule each other out early. A key of 0 on either side leaves the
    // decision to the values, and attReceiving takes messages from other addresses too.
    if (GetMidiKey() != event.GetMidiKey() && GetMidiKey() != 0 && event.GetMidiKey() != 0 &&
        GetType() != attReceiving) {
        return false;
    }
    if (GetFlank() != afChange && GetFlank() != event.GetFlank()) {
        return false;
    }
    if (GetType() != event.GetType()) {
        return false;
    }
    // For these two the event itself is the answer; the stored value plays no part.
    if (GetType() == attSunrise || GetType() == attSunset) {
        return true;
    }
    const CArg& stored = ReadValue();
    const CArg& offered = event.ReadValue();
    bool values = false;
    switch (stored.GetType()) {
    case arUnsigned:
        // A number and a cue number can meet from either side, so the unsigned one is unpacked
        // first: a stored 43 fits an offered cue 5.3. The case below does the same the other way
        // round.
        values = offered.GetType() == arCueNumber ? offered == CArg(UnpackCueNumber(stored.GetUnsigned()))
                                                  : stored == offered;
        break;
    case arCueNumber:
        values = offered.GetType() == arUnsigned ? stored == CArg(UnpackCueNumber(offered.GetUnsigned()))
                                                 : stored == offered;
        break;
    case arDateAndTime:
    case arWeekdayAndTime: {
        const CTime time = offered.GetTime();
        // A second event with the same hour, minute and second is refused, so repeated clock
        // events within one second can't fire the trigger twice. If 12:00:00 arrives twice, the
        // first is compared and the second fails here.
        if (time.GetHour() == m_stamp.GetHour() && time.GetMinute() == m_stamp.GetMinute() &&
            time.GetSecond() == m_stamp.GetSecond()) {
            values = false;
            break;
        }
        // Set before the comparison, so an event that doesn't fit uses up its second as well.
        m_stamp = time;
        values = stored.CompareX(offered);
        break;
    }
    default:
        values = stored.CompareX(offered);
        break;
    }
    // With attReceiving it is enough that something arrives; the value is ignored once flank and
    // type have passed.
    return GetType() == attReceiving || values;
}

// Triggers of different type or flank have no order: neither is less than the other.
bool CActionTrigger::operator<(const CActionTrigger& other) const {
    return GetType() == other.GetType() && GetFlank() == other.GetFlank() && ReadValue() < other.ReadValue();
}

void CActionTrigger::Save(TiXmlElement* element) {
    if (element == nullptr) {
        // Returning here leaves the modified mark set, since nothing was written.
        return;
    }
    element->SetAttribute("type", TypeToString(GetType()));
    element->SetAttribute("flank", FlankToString(GetFlank()));
    // The element takes ownership of the new text node and deletes it along with itself.
    element->LinkEndChild(new TiXmlText(ReadValue().SaveToString()));
    m_modified = false;
}

void CActionTrigger::SaveFlankOnly(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("flank", FlankToString(GetFlank()));
    m_modified = false;
}

void CActionTrigger::Load(TiXmlNode* node) {
    // ToElement gives null for a node that is no element, such as a comment, and the trigger then
    // stays as it is.
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // The type has to come before the text, as SetType may replace the value and LoadText chooses
    // its reading by type. An unrecognised name becomes the unknown type, which ForceType may
    // still replace. Without the attribute the present type is kept.
    if (const char* type = element->Attribute("type")) {
        TActionTriggerType parsed = StringToType(type);
        ForceType(parsed);
        SetType(parsed);
    }
    // "specifier" is the flank's older name.
    const char* flank = element->Attribute("flank");
    if (flank == nullptr) {
        flank = element->Attribute("specifier");
    }
    if (flank != nullptr) {
        SetFlank(StringToFlank(flank));
    }
    // Without text the value stays as the type change left it.
    if (const char* text = element->GetText()) {
        LoadText(text);
    }
}

void CActionTrigger::LoadText(const std::string& text) {
    const TActionTriggerType type = GetType();
    if (ReadsNumber(type)) {
        unsigned number = 0;
        unsigned point = 0;
        char rest = 0;
        // A lone dash stands for no number and leaves the value unchanged.
        if (text == "-") {
            return;
        }
        // The %c catches anything behind the number, so the count of matches tells whether the
        // whole text was used. "5.3" gives 2 and becomes cue 5.3, "12" fails here and becomes the
        // unsigned 12 below. "5.3x" and "70000.1" fail both tests and change nothing; the limit of
        // 0xFFFF keeps the casts from cutting digits off.
        if (std::sscanf(text.c_str(), "%u.%u%c", &number, &point, &rest) == 2 && number <= 0xFFFF && point <= 0xFFFF) {
            StoreValue(CArg(CCueNumber(static_cast<uint16_t>(number), static_cast<uint16_t>(point))));
        } else if (std::sscanf(text.c_str(), "%u%c", &number, &rest) == 1) {
            StoreValue(CArg(number));
        }
        return;
    }
    switch (type) {
    case attWeekdayAndTime: {
        CWeekdayAndTime moment;
        moment.ParseTechnical(text.c_str());
        StoreValue(CArg(moment));
        break;
    }
    case attDateAndTime: {
        CDateAndTime moment;
        CDate date;
        date.Load(text);
        CTime time;
        const size_t blank = text.find(' ');
        // The time begins after the first blank. Without a blank the whole text is offered to both
        // the date and the time.
        time.Load(blank == std::string::npos ? text : text.substr(blank + 1));
        moment.SetDate(date);
        moment.SetTime(time);
        StoreValue(CArg(moment));
        break;
    }
    case attTimecodeTime: {
        CTime time;
        time.Load(text);
        StoreValue(CArg(time));
        break;
    }
    case attTC: {
        CTimecode timecode;
        // A text that can't be parsed leaves the earlier value in place, whereas the time above is
        // stored whatever Load made of it.
        if (timecode.Parse(text)) {
            StoreValue(CArg(timecode));
        }
        break;
    }
    case attString:
        StoreValue(CArg(text));
        break;
    case attMessage: {
        CMidiAddress address;
        address.Load(text);
        StoreValue(CArg(address));
        break;
    }
    // The remaining types take no value from the text.
    default:
        break;
    }
}
