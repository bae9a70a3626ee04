/*
 * Holds the application's settings, keeps them in options.xml and answers the commands that read
 * or set them, driven by one table with a row per setting. A setter of a table value and a set
 * command both compare, store and then pass through Changed, which applies the value, reports it
 * and marks the settings modified. Loading resets first, then finds the row for each element of
 * the file; saving walks the rows in table order. The menus, MIDI slots, audio input and forward
 * lists have code of their own. SetManagers must run before a load or save can reach the audio
 * input.
 */
#include "engine/common/Options.h"

#include "app/App.h"
#include "app/LanguageManager.h"
#include "app/Subject.h"
#include "base/Tvar.h"
#include "base/XmlDepthScan.h"
#include "engine/common/ActionNames.h"
#include "engine/common/AudioInSettings.h"
#include "engine/common/CommonContext.h"
#include "engine/common/CueGeneratorOrder.h"
#include "engine/common/EngineHost.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/PatternType.h"
#include "engine/common/PlaybackType.h"
#include "engine/common/TimecodeSource.h"

#include <tinyxml.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unistd.h>
#include <utility>
#include <variant>

namespace {

const char* const c_options_log_source = "Options";
const char* const c_options_file_name = "options.xml";
const char* const c_options_default_show = "show01.xml";
// The generator attribute that stands for all attributes.
const TAttribute c_options_all_attributes = TAttribute(60);

// The generator's two values for an attribute; false for the attributes that
// keep whatever values were there.
bool OptionsGeneratorDefaults(TAttribute attribute, CArg& argument1, CArg& argument2) {
    const CColour8 white(255, 255, 255, 255);
    switch (attribute) {
    // These four lie inside the range 3 to 59 of the default branch, so without their own cases
    // they would be given 1.0 and 0.0. Returning false leaves both arguments untouched.
    case 4:
    case 7:
    case 15:
    case 51:
        return false;
    // Switch-like values, with the low one first: false, then true. The numeric groups below run
    // the other way, from 1 to 0.
    case 5:
    case 41:
    case 42:
    case 43:
    case 46:
    case 47:
    case 48:
        argument1 = CArg(false);
        argument2 = CArg(true);
        return true;
    case 14:
        argument1 = CArg(white);
        argument2 = CArg(CColour8(0, 0, 0, 255));
        return true;
    // White is the second value here, while attribute 14 above has it first.
    case 16:
    case 17:
    case 18:
    case 19:
        argument1 = CArg(CColour8(255, 0, 0, 255));
        argument2 = CArg(white);
        return true;
    // The literals are unsigned on purpose: the argument carries its type along, and these
    // attributes get whole numbers where the default branch gives floats.
    case 27:
    case 29:
    case 31:
    case 36:
    case 50:
        argument1 = CArg(1u);
        argument2 = CArg(0u);
        return true;
    default:
        // Takes what the cases above leave of 3 to 59. Attribute 3, the default of the settings
        // table, gives 1.0 and 0.0; 60, which stands for all attributes, and anything below 3
        // change nothing.
        if (attribute >= 3 && attribute <= 59) {
            argument1 = CArg(1.0f);
            argument2 = CArg(0.0f);
            return true;
        }
        return false;
    }
}

// The text of an element whose first child is text; false otherwise.
bool OptionsElementText(TiXmlNode* node, std::string& text) {
    // Comments between the elements of the file are nodes too; ToElement gives null for them, so
    // they are passed over. An element written with an empty text has no child when read back, and
    // counts as having no text.
    TiXmlElement* element = node->ToElement();
    if (element == nullptr) {
        return false;
    }
    TiXmlNode* first = element->FirstChild();
    if (first == nullptr || first->ToText() == nullptr) {
        return false;
    }
    text = first->Value();
    return true;
}

// Whatever is not "on" means off, "true" and "1" included. A flag's text therefore never fails to
// read.
bool OptionsFlag(const std::string& text) {
    return tvar::EqualsIC(text, "on");
}

const char* OptionsOnOff(bool on) {
    return on ? "on" : "off";
}

// Writes the value only after a successful read, so the caller's own value survives a text without
// a number. A read of 4294967301 wraps to 5.
bool OptionsReadSigned32(const std::string& text, int32_t& value) {
    long long read = 0;
    if (!tvar::ReadLeadingInteger(text.c_str(), 10, read)) {
        return false;
    }
    // Wraps as a 32-bit reader would.
    value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(read)));
    return true;
}

// Negative numbers wrap as well: a read of -1 becomes 4294967295.
bool OptionsReadUnsigned32(const std::string& text, uint32_t& value) {
    long long read = 0;
    if (!tvar::ReadLeadingInteger(text.c_str(), 10, read)) {
        return false;
    }
    value = static_cast<uint32_t>(static_cast<unsigned long long>(read));
    return true;
}

bool OptionsReadFloat(const std::string& text, float& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtof leaves end at begin when it converts nothing, which is the one case refused; text
    // behind a number is ignored, so "1.5x" reads as 1.5. The decimal sign follows the process's C
    // locale, as it does in OptionsFloatText, so the file must be written and read under the same
    // one.
    const float read = std::strtof(begin, &end);
    if (end == begin) {
        return false;
    }
    value = read;
    return true;
}

std::string OptionsFloatText(float value) {
    char buffer[64];
    // Nine significant digits are enough for any float to read back as the same value. The default
    // latitude 52.22 is written as 52.2200012, and 0.25 stays 0.25.
    std::snprintf(buffer, sizeof buffer, "%.*g", 9, static_cast<double>(value));
    return buffer;
}

// LinkEndChild hands the node to its parent, which deletes it later; nothing made here may be
// deleted by hand. The parent must itself end up in the document.
void OptionsAddText(TiXmlElement* parent, const char* name, const std::string& text) {
    auto* element = new TiXmlElement(name);
    element->LinkEndChild(new TiXmlText(text.c_str()));
    parent->LinkEndChild(element);
}

// Writes the document to the file, checking every step, so that a full disk
// is reported and not taken for success.
bool OptionsWriteDocument(TiXmlDocument& document, const std::filesystem::path& file) {
    // Opening with "w" empties the file at once, which is why Save passes a temporary name and not
    // the settings file.
    FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) {
        return false;
    }
    bool written = document.SaveFile(out);
    // The call stands before "&& written" so that it runs even after an earlier step failed; the
    // other way round, a failed write would skip fclose and leave the file open. The flush has to
    // come before fsync, which covers only what the C library has already handed to the system.
    written = std::fflush(out) == 0 && written;
    written = fsync(fileno(out)) == 0 && written;
    written = std::fclose(out) == 0 && written;
    return written;
}

// ---------------------------------------------------------------- values by type
//
// A setting's type decides how it travels in a command argument and in the
// file; the atomic ones are read and written through their plain value.

template <class TStored> struct SOptionsPlain { using type = TStored; };
// Strips the atomic, so that the type tests further down see bool or TScreenSize, whether or not
// the member is shared between threads.
template <class TValue> struct SOptionsPlain<std::atomic<TValue>> { using type = TValue; };
template <class TStored> using TOptionsPlain = typename SOptionsPlain<TStored>::type;

template <class TValue> const TValue& OptionsValue(const TValue& stored) {
    return stored;
}
// Both overloads accept an atomic, and the more specialised one, this one, is chosen. It returns a
// copy because there is no plain object to refer to.
template <class TValue> TValue OptionsValue(const std::atomic<TValue>& stored) {
    return stored.load();
}

// Stores a value that differs from the stored one; false when it is the same.
// A NaN never equals, so it is always taken as a change.
template <class TStored, class TValue> bool OptionsStoreDifferent(TStored& stored, const TValue& value) {
    // The reports and the modified mark hang on this result. Setting a value that is already
    // stored therefore does nothing, which also ends a loop in which a listener writes the same
    // value back.
    if (OptionsValue(stored) == value) {
        return false;
    }
    stored = value;
    return true;
}

// The limit a setting's type puts on new values: a default time is never
// negative. Loading does not apply it.
template <class TValue> TValue OptionsLimited(const TValue& value) {
    // Change and ChangeFromArgument apply this before they compare, so a negative time given while
    // the stored one is already CTime() is no change. ChangeToDefault does not pass through here.
    // Other types have no limit: a latitude or scale is stored as given.
    if constexpr (std::is_same_v<TValue, CTime>) {
        return value.GetPositive() ? value : CTime();
    } else {
        return value;
    }
}

// Counterpart of CBaseOptions::FromArgument; the two must agree for every type. Enums, ports and
// signed numbers travel as unsigned: -5 goes out as 4294967291, and the cast on the other side
// makes it -5 again.
template <class TValue> CArg OptionsArgument(const TValue& value) {
    if constexpr (std::is_same_v<TValue, std::filesystem::path>) {
        return CArg(value.string());
    } else if constexpr (std::is_enum_v<TValue> || std::is_same_v<TValue, unsigned short> ||
                         std::is_same_v<TValue, int>) {
        return CArg(static_cast<unsigned>(value));
    } else {
        return CArg(value);
    }
}

TTimecodeSource OptionsTimecodeSource(const std::string& text) {
    // Any other name, "Art-Net" included, is the last source.
    for (uint32_t i = tsInternal; i < tsArtNet; ++i) {
        if (tvar::EqualsIC(text, c_timecode_source_names[i])) {
            return static_cast<TTimecodeSource>(i);
        }
    }
    return tsArtNet;
}

// Reads an element's text into the value; false leaves the setting as it is.
// A time is read over the stored one, which the value holds before.
template <class TValue> bool OptionsRead(const std::string& text, TValue& value) {
    // Chosen by the plain type at compile time, in step with OptionsText. A new type needs a
    // branch in both, or it is written to the file and not read from it.
    if constexpr (std::is_same_v<TValue, bool>) {
        value = OptionsFlag(text);
        return true;
    } else if constexpr (std::is_same_v<TValue, std::string> || std::is_same_v<TValue, std::filesystem::path>) {
        value = text;
        return true;
    } else if constexpr (std::is_same_v<TValue, unsigned short>) {
        int32_t number = 0;
        if (!OptionsReadSigned32(text, number)) {
            return false;
        }
        // Keeps the low 16 bits, as FromArgument does for a port from a command: 70000 in the file
        // becomes 4464, and -1 becomes 65535.
        value = static_cast<unsigned short>(number & 0xFFFF);
        return true;
    } else if constexpr (std::is_same_v<TValue, unsigned>) {
        return OptionsReadUnsigned32(text, value);
    } else if constexpr (std::is_same_v<TValue, int>) {
        int32_t number = 0;
        if (!OptionsReadSigned32(text, number)) {
            return false;
        }
        value = number;
        return true;
    } else if constexpr (std::is_same_v<TValue, float>) {
        return OptionsReadFloat(text, value);
    } else if constexpr (std::is_same_v<TValue, CTime>) {
        // Read over the stored time; a negative one stays as read.
        value.Load(text);
        return true;
    } else if constexpr (std::is_same_v<TValue, CDate>) {
        // Starts from a default date, in contrast to the time above, which is read over the value
        // it already holds.
        value = CDate();
        value.Load(text);
        return true;
    } else if constexpr (std::is_same_v<TValue, TTimecodeSource>) {
        // An unknown name does not fail here: it gives tsArtNet and so replaces the default. The
        // screen size below differs, since an unknown size leaves the setting alone.
        value = OptionsTimecodeSource(text);
        return true;
    } else if constexpr (std::is_same_v<TValue, TScreenSize>) {
        value = CApp::StringToScreenSize(text);
        // The value is overwritten even when the result is false. That does no harm because
        // LoadRow passes a local copy and stores it only on true.
        return value != ssUnknown;
    } else if constexpr (std::is_same_v<TValue, TAttribute>) {
        value = StringToAttribute(text);
        // Refuses the value that stands for all attributes, so the generator keeps the attribute
        // that the reset gave it.
        return value != c_options_all_attributes;
    } else if constexpr (std::is_same_v<TValue, TCueGeneratorOrder>) {
        value = StringToCueGeneratorOrder(text);
        return value != cgoUnknown;
    } else if constexpr (std::is_same_v<TValue, TActionSource>) {
        // For this type and the next three the result of the lookup is taken as it is, whatever
        // the name; there is no check that keeps the default.
        value = StringToActionSource(text);
        return true;
    } else if constexpr (std::is_same_v<TValue, TActionTaskType>) {
        value = StringToActionTaskType(text);
        return true;
    } else if constexpr (std::is_same_v<TValue, TActionTouchScreenType>) {
        value = StringToActionTouchScreenType(text);
        return true;
    } else if constexpr (std::is_same_v<TValue, TPatternType>) {
        value = StringToPatternType(text);
        return true;
    } else {
        // Not kept in the file.
        return false;
    }
}

template <class TValue> std::string OptionsText(const TValue& value) {
    // Must give text that OptionsRead takes back for the same type, since a saved file is read by
    // the same table.
    if constexpr (std::is_same_v<TValue, bool>) {
        return OptionsOnOff(value);
    } else if constexpr (std::is_same_v<TValue, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<TValue, std::filesystem::path>) {
        return value.string();
    } else if constexpr (std::is_same_v<TValue, unsigned short> || std::is_same_v<TValue, unsigned>) {
        return std::to_string(static_cast<unsigned>(value));
    } else if constexpr (std::is_same_v<TValue, int>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<TValue, float>) {
        return OptionsFloatText(value);
    } else if constexpr (std::is_same_v<TValue, CTime>) {
        return value.GetString();
    } else if constexpr (std::is_same_v<TValue, CDate>) {
        return value.Save();
    } else if constexpr (std::is_same_v<TValue, TTimecodeSource>) {
        // A source without a name is written as the last one, which reads back.
        return c_timecode_source_names[value <= tsArtNet ? value : tsArtNet];
    } else if constexpr (std::is_same_v<TValue, TScreenSize>) {
        return CApp::ScreenSizeToString(value);
    } else if constexpr (std::is_same_v<TValue, TAttribute>) {
        return AttributeToString(value);
    } else if constexpr (std::is_same_v<TValue, TCueGeneratorOrder>) {
        return CueGeneratorOrderToString(value);
    } else if constexpr (std::is_same_v<TValue, TActionSource>) {
        return ActionSourceToString(value);
    } else if constexpr (std::is_same_v<TValue, TActionTaskType>) {
        return ActionTaskTypeToString(value);
    } else if constexpr (std::is_same_v<TValue, TActionTouchScreenType>) {
        return ActionTouchScreenTypeToString(value);
    } else if constexpr (std::is_same_v<TValue, TPatternType>) {
        return PatternTypeToString(value);
    } else {
        // Reached for CArg, the type of the two generator arguments. Their rows have no element,
        // so no text is ever asked for, but the visit in SaveRow has to compile for every
        // alternative of the field.
        return std::string();
    }
}

template <class TValue> TValue OptionsDefault(double number, const char* text) {
    // One double in the table serves all numeric kinds: 1 turns a switch on, 7000 becomes a port,
    // 0.25 a scale and 3 an attribute. Texts and paths use the other argument, where null means
    // empty.
    if constexpr (std::is_same_v<TValue, bool>) {
        return number != 0.0;
    } else if constexpr (std::is_same_v<TValue, std::string> || std::is_same_v<TValue, std::filesystem::path>) {
        return text != nullptr ? TValue(text) : TValue();
    } else if constexpr (std::is_same_v<TValue, CTime>) {
        return CTime(number);
    } else if constexpr (std::is_arithmetic_v<TValue> || std::is_enum_v<TValue>) {
        return static_cast<TValue>(number);
    } else {
        // Types with neither a number nor a text, such as a date, start from their own default.
        return TValue();
    }
}

// A text is assigned in place, so a reset keeps the string's buffer.
template <class TStored> void OptionsStoreDefault(TStored& stored, double number, const char* text) {
    if constexpr (std::is_same_v<TStored, std::string>) {
        stored = text != nullptr ? text : "";
    } else {
        stored = OptionsDefault<TOptionsPlain<TStored>>(number, text);
    }
}

} // namespace

// ---------------------------------------------------------------- the settings table

struct COptions::SOptionRow {
    // How a change is reported: the default times and the ports mark the
    // settings modified before their code, the others after it; the
    // remembered choices go to the GUI as a get reply.
    enum TReport : uint8_t { rpCodeThenModified, rpModifiedThenCode, rpProxyThenModified, rpModifiedOnly };
    // How the file's text reaches the setting: stored, stored and handed on
    // (the sounds), or through the change that a setter makes.
    enum TLoad : uint8_t { ldStore, ldStoreApplied, ldChange };
    // How a reset gives the default: stored; through a change, in the step of
    // the reset that names it; or by the reset itself (values known only at
    // run time, and those without a default).
    enum TReset : uint8_t { rsStore, rsChange, rsNone };
    // Elements that are more than one value.
    enum TSection : uint8_t { scMenu, scMidi, scAudio, scForwardOsc, scForwardUdp };
    using TField =
        std::variant<TSection, bool COptions::*, std::atomic<bool> COptions::*, unsigned COptions::*,
                     unsigned short COptions::*, int COptions::*, float COptions::*, CTime COptions::*,
                     CDate COptions::*, std::string COptions::*, std::filesystem::path COptions::*,
                     std::atomic<TScreenSize> COptions::*, TAttribute COptions::*, TCueGeneratorOrder COptions::*,
                     TTimecodeSource COptions::*, TActionSource COptions::*, TActionTaskType COptions::*,
                     TActionTouchScreenType COptions::*, TPatternType COptions::*, CArg COptions::*>;
    // Command 0 is never a get or set of the settings.
    static constexpr TCmdCommand c_no_command = TCmdCommand::Notify;

    // Repeats the row's own index, which lets the build check that table and enum agree.
    TOptionSetting setting;
    // The alternative held tells the setting's type, and std::visit turns it back into typed code.
    // A member pointer names one value in COptions; a section tag means that LoadRow and SaveRow
    // handle the element by hand.
    TField field;
    // Empty when the setting is not an element of its own. Both names are
    // literals, so data() is the C string.
    std::string_view element = {};
    // The element's name in files of older versions.
    std::string_view older_element = {};
    // ByCommand finds the row by either command. A row reported with rpProxyThenModified needs its
    // get command too, because Changed sends the new value under it.
    TCmdCommand get = c_no_command;
    TCmdCommand set = c_no_command;
    // Not used by the rows reported with rpProxyThenModified or rpModifiedOnly, which leave it at
    // ncAll.
    unsigned code = ncAll;
    TReport report = rpCodeThenModified;
    TLoad load = ldStore;
    TReset reset = rsStore;
    // Read for switches, numbers, enums and times; default_text serves strings and paths. A row
    // with rsNone uses neither.
    double default_number = 0.0;
    const char* default_text = nullptr;
    // After the value is stored, before the report.
    void (COptions::*applied)() = nullptr;
    // After the report.
    void (COptions::*followed)() = nullptr;
};

// In the order of the file's elements; the settings without an element of
// their own come last.
enum COptions::TOptionSetting : unsigned {
    // Counts from 0 without gaps because the value is the index into c_rows. A new setting goes
    // into the same place in both lists, and that place also decides where its element stands in
    // the saved file.
    osShowFile,
    osMenu,
    osSounds,
    osKeyboard,
    osUdpPort,
    osOscPort,
    osCheckUpdates,
    osAutoSave,
    osCheckData,
    osUrlSyncServer,
    osColourMixHtp,
    os24HoursClock,
    osTrackCursor,
    osForceBindIp,
    osBindIp,
    osBankButton,
    osBankFader,
    osTimecodeSource,
    osLanguage,
    osMidi,
    osAudio,
    osTabColour,
    osTabOptions,
    osTabPlay,
    osScrollMonitor,
    osScreenSize,
    osGeneratorAttribute,
    osGeneratorOrder,
    osFanningScalePan,
    osFanningScaleTilt,
    osLastCheckUpdate,
    osLastCheckData,
    osRelease,
    osWait,
    osDelay,
    osFadeIn,
    osFadeOut,
    osLatitude,
    osLongitude,
    osUtc,
    osActionSource,
    osActionTaskType,
    osActionTouchScreenType,
    osPatternType,
    osForwardOscList,
    osForwardUdpList,
    osGeneratorArgument1,
    osGeneratorArgument2,
    osForwardOsc,
    osForwardUdp,
};

// The table is built at compile time and never changes. To add a setting, give COptions the
// member, then add the enum value and a row at the same position; a type new to the settings also
// needs an alternative in TField and branches in OptionsRead and OptionsText.
struct COptions::SOptionTable {
    using R = SOptionRow;
    using C = TCmdCommand;
    // Nothing uses the address; it is only kept in the file. The reserved top
    // level keeps it from ever naming a real host.
    static constexpr const char* c_default_url_sync_server = "http://sync.marrowfield.invalid:80/";

    // One setting a row, kept on its own lines.
    // clang-format off
    static constexpr SOptionRow c_rows[] = {
        {.setting = osShowFile, .field = &COptions::m_last_saved, .element = "show_file", .get = C::ccGetLastSaved,
         .set = C::ccSetLastSaved, .code = ncFilename, .reset = R::rsNone},
        {.setting = osMenu, .field = R::scMenu, .element = "menu", .reset = R::rsNone},
        {.setting = osSounds, .field = &COptions::m_audio_out_enabled, .element = "enable_sounds",
         .get = C::ccGetAudioOutEnabled, .set = C::ccSetAudioOutEnabled, .code = ncSounds, .load = R::ldStoreApplied,
         .default_number = 1, .applied = &COptions::ApplyAudioOutEnabled},
        {.setting = osKeyboard, .field = &COptions::m_keyboard, .element = "enable_keyboard",
         .get = C::ccGetEnableKeyboard, .set = C::ccSetEnableKeyboard, .code = ncAll, .default_number = 1},
        {.setting = osUdpPort, .field = &COptions::m_udp_port, .element = "udp_port", .get = C::ccGetUdpPort,
         .set = C::ccSetUdpPort, .code = ncUdpPort, .report = R::rpModifiedThenCode, .load = R::ldChange,
         .default_number = 7000},
        {.setting = osOscPort, .field = &COptions::m_osc_port, .element = "osc_port", .get = C::ccGetOscPort,
         .set = C::ccSetOscPort, .code = ncOscPort, .report = R::rpModifiedThenCode, .load = R::ldChange,
         .default_number = 8000},
        {.setting = osCheckUpdates, .field = &COptions::m_check_updates, .element = "check_updates",
         .get = C::ccGetCheckUpdates, .set = C::ccSetCheckUpdates, .code = ncCheckUpdates, .default_number = 1},
        {.setting = osAutoSave, .field = &COptions::m_auto_save, .element = "auto_save", .get = C::ccGetAutoSave,
         .set = C::ccSetAutoSave, .code = ncAutoSave, .default_number = 1},
        {.setting = osCheckData, .field = &COptions::m_check_data, .element = "check_data", .get = C::ccGetCheckData,
         .set = C::ccSetCheckData, .code = ncCheckData, .default_number = 1},
        {.setting = osUrlSyncServer, .field = &COptions::m_url_sync_server, .element = "url_sync_server",
         .default_text = c_default_url_sync_server},
        // Only read: no command sets it.
        {.setting = osColourMixHtp, .field = &COptions::m_colour_mix_htp, .element = "colour_mix_htp",
         .get = C::ccGetColourMixHtp, .default_number = 1},
        {.setting = os24HoursClock, .field = &COptions::m_24hours_clock, .element = "clock_24hours",
         .get = C::ccGet24HoursClock, .set = C::ccSet24HoursClock, .code = nc24HoursClock, .default_number = 1},
        {.setting = osTrackCursor, .field = &COptions::m_track_cursor, .element = "track_cursor",
         .get = C::ccGetTrackCursor, .set = C::ccSetTrackCursor, .code = ncTrackCursor, .default_number = 1},
        {.setting = osForceBindIp, .field = &COptions::m_force_bind_ip, .element = "bind_ip_override"},
        {.setting = osBindIp, .field = &COptions::m_bind_ip, .element = "bind_ip", .reset = R::rsNone},
        {.setting = osBankButton, .field = &COptions::m_bank_button, .element = "bank_button",
         .report = R::rpModifiedOnly},
        {.setting = osBankFader, .field = &COptions::m_bank_fader, .element = "bank_fader",
         .report = R::rpModifiedOnly},
        {.setting = osTimecodeSource, .field = &COptions::m_timecode_source, .element = "timecode_source",
         .report = R::rpModifiedOnly, .load = R::ldChange},
        // The language manager hears of a loaded language only when the
        // engine thread starts.
        {.setting = osLanguage, .field = &COptions::m_language, .element = "language", .get = C::ccGetLanguage,
         .set = C::ccSetLanguage, .code = ncLanguage, .reset = R::rsChange, .default_text = "English",
         .applied = &COptions::SelectLanguage},
        {.setting = osMidi, .field = R::scMidi, .element = "midi", .reset = R::rsNone},
        {.setting = osAudio, .field = R::scAudio, .element = "audio", .reset = R::rsNone},
        {.setting = osTabColour, .field = &COptions::m_tab_colour, .element = "tab_colour", .get = C::ccGetTabColour,
         .set = C::ccSetTabColour, .code = ncTabColour},
        {.setting = osTabOptions, .field = &COptions::m_tab_options, .element = "tab_options",
         .get = C::ccGetTabOptions, .set = C::ccSetTabOptions, .code = ncTabOptions},
        {.setting = osTabPlay, .field = &COptions::m_tab_play, .element = "tab_play", .get = C::ccGetTabPlay,
         .set = C::ccSetTabPlay, .code = ncTabPlay},
        {.setting = osScrollMonitor, .field = &COptions::m_scroll_monitor, .element = "scroll_monitor",
         .get = C::ccGetScrollMonitor, .set = C::ccSetScrollMonitor, .code = ncAll},
        {.setting = osScreenSize, .field = &COptions::m_screen_size, .element = "screen_size",
         .get = C::ccGetScreenSize, .set = C::ccSetScreenSize, .code = ncScreenSize, .default_number = ssWxga,
         .followed = &COptions::RestartScreen},
        {.setting = osGeneratorAttribute, .field = &COptions::m_generator_attribute, .element = "generator_attribute",
         .get = C::ccGetGeneratorAttribute, .set = C::ccSetGeneratorAttribute, .code = ncGeneratorAttribute,
         .load = R::ldChange, .reset = R::rsChange, .default_number = 3,
         .followed = &COptions::ApplyGeneratorDefaults},
        {.setting = osGeneratorOrder, .field = &COptions::m_generator_order, .element = "generator_order",
         .get = C::ccGetGeneratorOrder, .set = C::ccSetGeneratorOrder, .code = ncGeneratorOrder},
        {.setting = osFanningScalePan, .field = &COptions::m_fanning_scale_pan, .element = "fanning_scale_pan",
         .get = C::ccGetFanningScalePan, .set = C::ccSetFanningScalePan, .code = ncFanningPan,
         .default_number = 0.25},
        {.setting = osFanningScaleTilt, .field = &COptions::m_fanning_scale_tilt, .element = "fanning_scale_tilt",
         .get = C::ccGetFanningScaleTilt, .set = C::ccSetFanningScaleTilt, .code = ncFanningTilt},
        {.setting = osLastCheckUpdate, .field = &COptions::m_last_check_update, .element = "last_check_update",
         .get = C::ccGetLastCheckUpdate, .set = C::ccSetLastCheckUpdate, .code = ncLastCheckUpdate},
        {.setting = osLastCheckData, .field = &COptions::m_last_check_data, .element = "last_check_data",
         .get = C::ccGetLastCheckData, .set = C::ccSetLastCheckData, .code = ncLastCheckData},
        {.setting = osRelease, .field = &COptions::m_release, .element = "release", .get = C::ccGetReleaseTime,
         .set = C::ccSetReleaseTime, .code = ncRelease, .report = R::rpModifiedThenCode},
        {.setting = osWait, .field = &COptions::m_wait, .element = "wait", .get = C::GetWait, .set = C::SetWait,
         .code = ncWait, .report = R::rpModifiedThenCode},
        {.setting = osDelay, .field = &COptions::m_delay, .element = "delay", .get = C::GetDelay, .set = C::SetDelay,
         .code = ncDelay, .report = R::rpModifiedThenCode},
        {.setting = osFadeIn, .field = &COptions::m_fade_in, .element = "fade_in", .get = C::GetFadeIn,
         .set = C::SetFadeIn, .code = ncFadeIn, .report = R::rpModifiedThenCode, .default_number = 1},
        {.setting = osFadeOut, .field = &COptions::m_fade_out, .element = "fade_out", .get = C::GetFadeOut,
         .set = C::SetFadeOut, .code = ncFadeOut, .report = R::rpModifiedThenCode, .default_number = 1},
        {.setting = osLatitude, .field = &COptions::m_latitude, .element = "latitude", .code = ncLatitude,
         .default_number = 52.22},
        {.setting = osLongitude, .field = &COptions::m_longitude, .element = "longitude", .code = ncLongitude,
         .default_number = 4.53},
        {.setting = osUtc, .field = &COptions::m_utc, .element = "utc", .code = ncUtc, .default_number = 2},
        {.setting = osActionSource, .field = &COptions::m_action_source, .element = "action_source",
         .get = C::ccGetActionSource, .set = C::ccSetActionSource, .report = R::rpProxyThenModified},
        {.setting = osActionTaskType, .field = &COptions::m_action_task_type, .element = "action_task_type",
         .get = C::ccGetActionTaskType, .set = C::ccSetActionTaskType, .report = R::rpProxyThenModified},
        {.setting = osActionTouchScreenType, .field = &COptions::m_action_touch_screen_type,
         .element = "action_touch_screen_type", .get = C::ccGetActionTouchScreenType,
         .set = C::ccSetActionTouchScreenType, .report = R::rpProxyThenModified},
        {.setting = osPatternType, .field = &COptions::m_pattern_type, .element = "pattern_type",
         .get = C::ccGetPatternType, .set = C::ccSetPatternType, .report = R::rpProxyThenModified},
        {.setting = osForwardOscList, .field = R::scForwardOsc, .element = "forward_osc",
         .older_element = "output_ip_osc", .reset = R::rsNone},
        {.setting = osForwardUdpList, .field = R::scForwardUdp, .element = "forward_udp",
         .older_element = "output_ip_udp", .reset = R::rsNone},
        // Not in the file: after loading they follow the generator attribute.
        {.setting = osGeneratorArgument1, .field = &COptions::m_generator_argument1,
         .get = C::ccGetGeneratorArgument1, .set = C::ccSetGeneratorArgument1, .code = ncGeneratorArgument,
         .reset = R::rsNone},
        {.setting = osGeneratorArgument2, .field = &COptions::m_generator_argument2,
         .get = C::ccGetGeneratorArgument2, .set = C::ccSetGeneratorArgument2, .code = ncGeneratorArgument,
         .reset = R::rsNone},
        // In the file as an attribute of the list's element.
        {.setting = osForwardOsc, .field = &COptions::m_forward_osc, .get = C::ccGetForwardOsc,
         .set = C::ccSetForwardOsc, .code = ncForwardOsc},
        {.setting = osForwardUdp, .field = &COptions::m_forward_udp, .get = C::ccGetForwardUdp,
         .set = C::ccSetForwardUdp, .code = ncForwardUdp},
    };
    // clang-format on

    static constexpr bool c_rows_in_order = [] {
        // Change finds its row by the enum value and checks only the type. Without this test,
        // swapping two rows of one type, such as tab_colour and tab_play, would build and then
        // store one setting in the other's member.
        for (std::size_t i = 0; i < std::size(c_rows); ++i) {
            if (c_rows[i].setting != i) {
                return false;
            }
        }
        return true;
    }();
    static_assert(c_rows_in_order, "every setting's row sits at its own index");

    // The commands that address a row: the row's index plus one, 0 for none.
    // A command at or beyond the limit stops the build here.
    static constexpr std::size_t c_command_limit = 1024;
    static constexpr std::array<uint8_t, c_command_limit> c_rows_by_command = [] {
        // Starts at all zeros, so a command that no row names stays 0. The first row, at index 0,
        // is entered as 1 to keep it apart from that. With 50 rows the numbers fit in a byte; more
        // than 255 rows would not.
        std::array<uint8_t, c_command_limit> rows{};
        for (std::size_t i = 0; i < std::size(c_rows); ++i) {
            for (TCmdCommand command : {c_rows[i].get, c_rows[i].set}) {
                // Rows without a get or set carry c_no_command. Entering it would make command 0
                // look like a setting, the last such row winning.
                if (command != SOptionRow::c_no_command) {
                    rows[static_cast<std::size_t>(command)] = static_cast<uint8_t>(i + 1);
                }
            }
        }
        return rows;
    }();

    static const SOptionRow* ByCommand(TCmdCommand command) {
        const auto number = static_cast<std::size_t>(command);
        // The limit is tested first because the array has no entry for larger commands.
        if (number >= c_command_limit || c_rows_by_command[number] == 0) {
            return nullptr;
        }
        return &c_rows[c_rows_by_command[number] - 1];
    }

    static const SOptionRow* ByElement(std::string_view name) {
        for (const SOptionRow& row : c_rows) {
            // Rows without an element are passed over, so that an empty name cannot match them. An
            // older name leads to the same row: "output_ip_osc" is loaded as the OSC list and
            // saved again as "forward_osc".
            if (!row.element.empty() &&
                (name == row.element || (!row.older_element.empty() && name == row.older_element))) {
                return &row;
            }
        }
        return nullptr;
    }
};

// ---------------------------------------------------------------- changes

template <COptions::TOptionSetting setting, class TValue> void COptions::Change(const TValue& value) {
    // Row and member are fixed at compile time, so a setter costs no lookup. Naming a section row
    // here does not compile, since it has no member to store into.
    constexpr const SOptionRow& row = SOptionTable::c_rows[setting];
    constexpr auto member = std::get<row.field.index()>(row.field);
    static_assert(std::is_same_v<TOptionsPlain<std::remove_reference_t<decltype(this->*member)>>, TValue>,
                  "a setter passes its setting's own type");
    // Stored before Changed runs, because the hooks and the report read the member and not the
    // argument.
    if (OptionsStoreDifferent(this->*member, OptionsLimited(value))) {
        Changed(row);
    }
}

// The same path as Change for a row known only at run time, here from a command. The visit hands
// back whether the value differs, and the report follows outside it, once for any type.
void COptions::ChangeFromArgument(const SOptionRow& row, const CArg& value) {
    const bool changed = std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), SOptionRow::TSection>) {
                return false;
            } else {
                using TValue = TOptionsPlain<std::remove_reference_t<decltype(this->*member)>>;
                return OptionsStoreDifferent(this->*member, OptionsLimited(CBaseOptions::FromArgument<TValue>(value)));
            }
        },
        row.field);
    if (changed) {
        Changed(row);
    }
}

// Serves the rows marked rsChange, the language and the generator attribute. When the default is
// already stored nothing is applied or reported, which is why Reset first moves the attribute away
// from it.
void COptions::ChangeToDefault(const SOptionRow& row) {
    const bool changed = std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), SOptionRow::TSection>) {
                return false;
            } else {
                using TValue = TOptionsPlain<std::remove_reference_t<decltype(this->*member)>>;
                return OptionsStoreDifferent(this->*member,
                                             OptionsDefault<TValue>(row.default_number, row.default_text));
            }
        },
        row.field);
    if (changed) {
        Changed(row);
    }
}

// Every change of a table value that must be reported ends here, after it was stored. The order is
// fixed: the applied hook, the report, then the followed hook. SetModified sends its own report
// only when the mark flips, so a second change in a row sends the setting's code alone.
void COptions::Changed(const SOptionRow& row) {
    if (row.applied != nullptr) {
        (this->*row.applied)();
    }
    switch (row.report) {
    case SOptionRow::rpCodeThenModified:
        Notify(row.code);
        MarkModified();
        break;
    case SOptionRow::rpModifiedThenCode:
        MarkModified();
        Notify(row.code);
        break;
    case SOptionRow::rpProxyThenModified: {
        // Read back from the member, so that the report holds what was really stored. It goes out
        // under the row's get command, in the form a get reply has.
        CArg value;
        GetRowValue(row, value);
        UpdateProxy(row.get, value);
        MarkModified();
        break;
    }
    case SOptionRow::rpModifiedOnly:
        MarkModified();
        break;
    }
    // Runs last so that its own reports come after this one: for the generator attribute,
    // listeners get ncGeneratorAttribute before the ncGeneratorArgument of the values it brings
    // along.
    if (row.followed != nullptr) {
        (this->*row.followed)();
    }
}

void COptions::ApplyAudioOutEnabled() {
    // Called for a changed switch, for a loaded one and at each reset, so the host is told the
    // value even when it did not differ.
    CEngineHost::Get().SetAudioOutEnabled(m_audio_out_enabled);
}

void COptions::RestartScreen() {
    // A setter or a set command leads here. Loading and resetting store the size without hooks, so
    // they do not restart the screen.
    CEngineHost::Get().RestartScreen();
}

// Runs before the report of the new language. Without a language manager the label is stored and
// nothing else happens.
void COptions::SelectLanguage() {
    // The manager's write-through back to here finds the label stored.
    if (CLanguageManager* languages = CApp::GetLanguageManager()) {
        languages->SetSelected(m_language);
    }
}

void COptions::ApplyGeneratorDefaults() {
    CArg argument1;
    CArg argument2;
    // On false the attribute keeps the values that were set before. Otherwise both go through
    // Change, so a value that stays the same is not reported: between two attributes that both use
    // 1.0 and 0.0, nothing is sent.
    if (OptionsGeneratorDefaults(m_generator_attribute, argument1, argument2)) {
        Change<osGeneratorArgument1>(argument1);
        Change<osGeneratorArgument2>(argument2);
    }
}

// ---------------------------------------------------------------- life cycle

COptions::COptions(const SCommonContext& context)
    : CEnginePart(context.root, TCmdRecepient::Options), m_context(&context) {
    // Without a known data folder there is no file to read or write.
    const std::filesystem::path folder = CApp::GetPathApplicationData();
    if (!folder.empty()) {
        m_settings_file = folder / c_options_file_name;
    }
    // Gives every setting a value before a load is tried. It also marks the settings modified; a
    // successful Load clears that, while after a Load that found no file SaveIfModified writes one
    // with the defaults.
    Reset();
}

COptions::~COptions() {
    // Saves whether or not anything is marked modified. The audio input is asked for its values on
    // the way, so m_audio_in must by then be null or still alive.
    Save();
}

void COptions::SetManagers() {
    // Copies the pointer as the context has it now, so it has to be called again whenever the
    // context is refilled. While it is null, the audio input's settings are neither loaded nor
    // saved.
    m_audio_in = m_context->audio_in;
}

void COptions::SaveIfModified() {
    if (m_modified) {
        Save();
    }
}

// Reports a flip of the mark and nothing else; a run of changes would otherwise send ncModified
// for each of them.
void COptions::SetModified(bool modified) {
    if (modified == m_modified) {
        return;
    }
    m_modified = modified;
    Notify(ncModified);
}

void COptions::MarkModified() {
    SetModified(true);
}

// Sends the code without the value. The value itself is answered by Receive, through the row's get
// command.
void COptions::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Options, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void COptions::Reset() {
    // Comes first: it empties the two forward lists, which no row of the table resets. Most
    // switches it sets are stored again below from the table's defaults, so the two sets of
    // defaults have to agree.
    CBaseOptions::Reset();
    for (const SOptionRow& row : SOptionTable::c_rows) {
        // The rows skipped here are handled by name below or have no default. Those taken are
        // stored without any report; the ncAll at the end stands for all of them.
        if (row.reset != SOptionRow::rsStore) {
            continue;
        }
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), SOptionRow::TSection>) {
                    OptionsStoreDefault(this->*member, row.default_number, row.default_text);
                }
            },
            row.field);
    }
    // Known only at run time, so neither this path nor the address below can stand in the constant
    // table.
    m_last_saved = CApp::GetPathApplicationData() / c_options_default_show;
    m_bind_ip = CApp::GetItemIpAddress(0).GetV4();
    // From "all attributes" so that the change sets the generator's values.
    m_generator_attribute = c_options_all_attributes;
    // Going from 60 to 3 is a change in any case, so ApplyGeneratorDefaults runs and sets the
    // arguments to 1.0 and 0.0. Had the attribute been 3 already, the arguments would have kept
    // their old values.
    ChangeToDefault(SOptionTable::c_rows[osGeneratorAttribute]);
    m_midi_device1 = CBaseMidiDevice();
    m_midi_device2 = CBaseMidiDevice();
    // The sounds switch was stored by the loop without its hook, so the host has to be told here.
    ApplyAudioOutEnabled();
    // Fixes the number of menus at three. SetMenu, LoadMenu and SaveRow go by the size of this
    // list, so more menus need no change there.
    m_menus.assign(3, true);
    ChangeToDefault(SOptionTable::c_rows[osLanguage]);
    Notify(ncAll);
    // A reset counts as a change that wants saving. LoadOptions, which resets first, takes the
    // mark away at its end.
    MarkModified();
}

unsigned COptions::GetBank(TPlaybackType type) const {
    // Every type other than ptFader shares the button bank, here and in SetBank.
    return type == ptFader ? m_bank_fader : m_bank_button;
}

std::filesystem::path COptions::GetPathColours() {
    // This and the next three folders lie beside the binary and not in the data folder of the
    // settings. The path is only put together; whether it exists is not checked.
    return CApp::GetPathBinary() / "colours";
}

std::filesystem::path COptions::GetPathGlyphs() {
    return CApp::GetPathBinary() / "glyphs";
}

std::filesystem::path COptions::GetPathFixtures() {
    // The fixtures' folder is called "personalities" on disk.
    return CApp::GetPathBinary() / "personalities";
}

std::filesystem::path COptions::GetPathFirmwares() {
    return CApp::GetPathBinary() / "firmware";
}

// ---------------------------------------------------------------- setters

void COptions::SetRelease(const CTime& time) {
    // The setters down to SetLanguage name their row and leave the rest to Change: limit,
    // comparison, storing and report. For the five default times a negative value is stored as
    // CTime().
    Change<osRelease>(time);
}

void COptions::SetWait(const CTime& time) {
    Change<osWait>(time);
}

void COptions::SetDelay(const CTime& time) {
    Change<osDelay>(time);
}

void COptions::SetFadeIn(const CTime& time) {
    Change<osFadeIn>(time);
}

void COptions::SetFadeOut(const CTime& time) {
    Change<osFadeOut>(time);
}

void COptions::SetLatitude(float latitude) {
    // No range is checked for the position or for the offset in SetUtc. A caller that needs valid
    // degrees must see to it before the call.
    Change<osLatitude>(latitude);
}

void COptions::SetLongitude(float longitude) {
    Change<osLongitude>(longitude);
}

void COptions::SetUtc(int utc) {
    Change<osUtc>(utc);
}

void COptions::SetScreenSize(TScreenSize size) {
    // A new size also has the screen built again, after the change was reported.
    Change<osScreenSize>(size);
}

void COptions::SetUdpPort(unsigned short port) {
    // The modified mark is set before the port's code goes out, for both ports, in contrast to
    // most of the switches below.
    Change<osUdpPort>(port);
}

void COptions::SetOscPort(unsigned short port) {
    Change<osOscPort>(port);
}

void COptions::SetTimecodeSource(TTimecodeSource source) {
    // Has no code of its own, so a listener hears at most ncModified. The two banks behave the
    // same way.
    Change<osTimecodeSource>(source);
}

void COptions::SetTabColour(unsigned tab) {
    Change<osTabColour>(tab);
}

void COptions::SetTabOptions(unsigned tab) {
    Change<osTabOptions>(tab);
}

void COptions::SetTabPlay(unsigned tab) {
    Change<osTabPlay>(tab);
}

void COptions::SetScrollMonitor(unsigned scroll) {
    Change<osScrollMonitor>(scroll);
}

void COptions::Set24HoursClock(bool on) {
    Change<os24HoursClock>(on);
}

void COptions::SetTrackCursor(bool on) {
    Change<osTrackCursor>(on);
}

void COptions::SetGeneratorOrder(TCueGeneratorOrder order) {
    Change<osGeneratorOrder>(order);
}

void COptions::SetEnableKeyboard(bool on) {
    Change<osKeyboard>(on);
}

void COptions::SetCheckUpdates(bool on) {
    Change<osCheckUpdates>(on);
}

void COptions::SetAutoSave(bool on) {
    Change<osAutoSave>(on);
}

void COptions::SetCheckData(bool on) {
    Change<osCheckData>(on);
}

void COptions::SetForwardOsc(bool on) {
    Change<osForwardOsc>(on);
}

void COptions::SetForwardUdp(bool on) {
    Change<osForwardUdp>(on);
}

void COptions::SetFanningScalePan(float scale) {
    Change<osFanningScalePan>(scale);
}

void COptions::SetFanningScaleTilt(float scale) {
    Change<osFanningScaleTilt>(scale);
}

void COptions::SetAudioOutEnabled(bool on) {
    // The host is told before the report goes out.
    Change<osSounds>(on);
}

void COptions::SetLastCheckUpdate(const CDate& date) {
    Change<osLastCheckUpdate>(date);
}

void COptions::SetLastCheckData(const CDate& date) {
    Change<osLastCheckData>(date);
}

void COptions::SetGeneratorArgument1(const CArg& argument) {
    // A value set here lasts until the generator attribute changes to one that has defaults, or
    // until the next reset; it is not kept in the file.
    Change<osGeneratorArgument1>(argument);
}

void COptions::SetGeneratorArgument2(const CArg& argument) {
    Change<osGeneratorArgument2>(argument);
}

void COptions::SetLastSaved(const std::filesystem::path& path) {
    Change<osShowFile>(path);
}

void COptions::SetGeneratorAttribute(TAttribute attribute) {
    // Also replaces both generator arguments when the new attribute has defaults. To set all
    // three, set the attribute first.
    Change<osGeneratorAttribute>(attribute);
}

void COptions::SetLanguage(const std::string& label) {
    Change<osLanguage>(label);
}

void COptions::SetBank(TPlaybackType type, unsigned bank) {
    if (type == ptFader) {
        Change<osBankFader>(bank);
    } else {
        Change<osBankButton>(bank);
    }
}

void COptions::SetMenu(unsigned n, bool shown) {
    // Counts from 0, while the file counts from 1: menu 0 is saved as "tab1". An index past the
    // list is ignored, and so is a state that is already set.
    if (n >= m_menus.size() || m_menus[n] == shown) {
        return;
    }
    m_menus[n] = shown;
    MarkModified();
}

void COptions::SetMidiDevice(unsigned index, const CBaseMidiDevice& device) {
    // Index 0 is the first slot and any other number the second; there is no range check.
    CBaseMidiDevice& stored = index == 0 ? m_midi_device1 : m_midi_device2;
    if (!(device != stored)) {
        return;
    }
    // Takes over the three names through the slot's setters. Nothing but the modified mark is
    // reported.
    stored.SetInput(device.GetInput());
    stored.SetOutput(device.GetOutput());
    stored.SetMap(device.GetMap());
    MarkModified();
}

void COptions::SetActionTaskType(TActionTaskType type) {
    Change<osActionTaskType>(type);
}

void COptions::SetActionSource(TActionSource source) {
    Change<osActionSource>(source);
}

void COptions::SetActionTouchScreenType(TActionTouchScreenType type) {
    Change<osActionTouchScreenType>(type);
}

void COptions::SetPatternType(TPatternType type) {
    Change<osPatternType>(type);
}

// ---------------------------------------------------------------- forward lists

void COptions::AddForward(std::vector<CIpAddress>& list, TCmdCommand command) {
    // The new entry holds a default destination until SetForward fills it in, so adding one takes
    // two steps for the caller.
    list.emplace_back();
    // Sends the new length as if the count had been asked for.
    UpdateProxy(command, CArg(static_cast<unsigned>(list.size())));
    MarkModified();
}

void COptions::RemoveForward(std::vector<CIpAddress>& list, unsigned index, TCmdCommand command) {
    // Also stops an index of -1, which has become 4294967295 on its way here.
    if (index >= list.size()) {
        return;
    }
    // Later entries move down by one: after removing entry 0 of three, the old entry 1 is entry 0.
    // Indexes kept by a caller are out of date after this.
    list.erase(list.begin() + index);
    UpdateProxy(command, CArg(static_cast<unsigned>(list.size())));
    MarkModified();
}

void COptions::SetForward(std::vector<CIpAddress>& list, unsigned index, const CIpAddress& destination,
                          TCmdCommand command) {
    if (index >= list.size()) {
        return;
    }
    list[index] = destination;
    // Sent with its index, so that the receiver knows which entry it belongs to. There is no
    // comparison with the old destination: the same one set twice is reported twice.
    UpdateProxy(static_cast<int>(index), command, CArg(destination));
    MarkModified();
}

void COptions::AddForwardOsc() {
    // List and command belong together in this and the next five calls. The command names the
    // reply in which the change is reported, so an OSC change sent under a UDP command would
    // update the wrong list in a mirror.
    AddForward(m_forwards_osc, TCmdCommand::ccGetCountForwardOsc);
}

void COptions::AddForwardUdp() {
    AddForward(m_forwards_udp, TCmdCommand::ccGetCountForwardUdp);
}

void COptions::RemoveForwardOsc(unsigned index) {
    RemoveForward(m_forwards_osc, index, TCmdCommand::ccGetCountForwardOsc);
}

void COptions::RemoveForwardUdp(unsigned index) {
    RemoveForward(m_forwards_udp, index, TCmdCommand::ccGetCountForwardUdp);
}

void COptions::SetOutputIpOsc(unsigned index, const CIpAddress& destination) {
    SetForward(m_forwards_osc, index, destination, TCmdCommand::ccGetOutputIpOsc);
}

void COptions::SetOutputIpUdp(unsigned index, const CIpAddress& destination) {
    SetForward(m_forwards_udp, index, destination, TCmdCommand::ccGetOutputIpUdp);
}

// ---------------------------------------------------------------- commands

void COptions::GetRowValue(const SOptionRow& row, CArg& value) const {
    std::visit(
        [&](auto member) {
            // The generator arguments are arguments already and are passed on with the type they
            // hold. A section row matches neither branch and leaves the value as it came.
            if constexpr (std::is_same_v<decltype(member), CArg COptions::*>) {
                value = this->*member;
            } else if constexpr (!std::is_same_v<decltype(member), SOptionRow::TSection>) {
                value = OptionsArgument(OptionsValue(this->*member));
            }
        },
        row.field);
}

// Tries the table first and the forward lists after it. A set is stored and reported through
// Changed, a get is answered with the value, and a command that neither knows is dropped without a
// reply.
void COptions::Receive(const CCmdItem& item) {
    const TCmdCommand command = item.GetCommand();
    const SOptionRow* row = SOptionTable::ByCommand(command);
    // A set command needs no reply, and so neither value nor macro.
    if (row != nullptr && row->set == command) {
        ChangeFromArgument(*row, item.GetArgument1());
        return;
    }
    CArg value;
    if (row != nullptr) {
        GetRowValue(*row, value);
    } else if (!GetForwardList(item, value)) {
        SetForwardList(item);
        return;
    }
    // Starts as a copy of the request, so that it keeps the command and index the asker used; only
    // the first argument is replaced.
    CCmdItem reply(item);
    reply.SetArgument1(value);
    SendItem(reply);
}

bool COptions::GetForwardList(const CCmdItem& item, CArg& value) const {
    const TCmdCommand command = item.GetCommand();
    // An item without an index carries -1, which lies beyond every list.
    const auto index = static_cast<unsigned>(item.GetIndex());
    switch (command) {
    case TCmdCommand::ccGetCountForwardOsc:
        value = CArg(GetCountForwardOsc());
        return true;
    case TCmdCommand::ccGetOutputIpOsc:
        // An index past the end is answered with a default destination and not with silence.
        value = CArg(GetForwardOsc(index));
        return true;
    case TCmdCommand::ccGetCountForwardUdp:
        value = CArg(GetCountForwardUdp());
        return true;
    case TCmdCommand::ccGetOutputIpUdp:
        value = CArg(GetForwardUdp(index));
        return true;
    default:
        // Tells Receive to try the commands that change the lists; the value is untouched.
        return false;
    }
}

void COptions::SetForwardList(const CCmdItem& item) {
    const TCmdCommand command = item.GetCommand();
    // The cast turns a missing index, -1, into 4294967295, which the range checks of the list
    // methods refuse. Adding needs no index.
    const auto index = static_cast<unsigned>(item.GetIndex());
    switch (command) {
    case TCmdCommand::ccAddForwardOsc:
        AddForwardOsc();
        break;
    case TCmdCommand::ccRemoveForwardOsc:
        RemoveForwardOsc(index);
        break;
    case TCmdCommand::ccSetOutputIpOsc:
        SetOutputIpOsc(index, item.GetArgument1().GetIp());
        break;
    case TCmdCommand::ccAddForwardUdp:
        AddForwardUdp();
        break;
    case TCmdCommand::ccRemoveForwardUdp:
        RemoveForwardUdp(index);
        break;
    case TCmdCommand::ccSetOutputIpUdp:
        SetOutputIpUdp(index, item.GetArgument1().GetIp());
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- settings file

bool COptions::Load() {
    std::error_code error;
    // A path that cannot be examined counts as missing.
    if (m_settings_file.empty() || !std::filesystem::exists(m_settings_file, error) || error) {
        CApp::Log(c_options_log_source, "No options file found", 1);
        return false;
    }
    TiXmlDocument document(m_settings_file.c_str());
    if (std::string reason; !CXmlDepthScan::LoadDocument(m_settings_file, document, reason)) {
        CApp::Log(c_options_log_source, "Failed to open file", 1);
        return false;
    }
    // The settings sit in "options" inside the root "orvel", the two names that Save writes.
    TiXmlNode* root = document.FirstChild("orvel");
    TiXmlNode* options = root != nullptr ? root->FirstChild("options") : nullptr;
    // Up to this point nothing has been reset, so a load that fails leaves the settings in memory
    // as they were.
    if (options == nullptr) {
        return false;
    }
    LoadOptions(options);
    return true;
}

void COptions::LoadOptions(TiXmlNode* node) {
    if (node == nullptr) {
        return;
    }
    // Gives the defaults to whatever the file does not mention, so that nothing of the earlier
    // settings is left among the loaded ones.
    Reset();
    // Follows the order of the file and not of the table. Names without a row are skipped, and
    // when a plain setting appears twice the later one wins.
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (const SOptionRow* row = SOptionTable::ByElement(child->Value())) {
            LoadRow(*row, child);
        }
    }
    // Most rows were stored without a report, so one code stands for the whole load.
    Notify(ncAll);
    // Has to come last: the reset and the rows loaded as a change have set the mark. What is in
    // memory now came from the file, so there is nothing to save.
    SetModified(false);
}

void COptions::LoadRow(const SOptionRow& row, TiXmlNode* node) {
    // Sections come before the test for text, because their content lies in attributes and child
    // elements and that test would turn them away.
    if (const auto* section = std::get_if<SOptionRow::TSection>(&row.field)) {
        switch (*section) {
        case SOptionRow::scMenu:
            // The menus live in attributes; the element has no text.
            if (TiXmlElement* element = node->ToElement()) {
                LoadMenu(element);
            }
            break;
        case SOptionRow::scMidi:
            LoadMidi(node);
            break;
        case SOptionRow::scAudio:
            LoadAudio(node);
            break;
        case SOptionRow::scForwardOsc:
            LoadForwards(node, m_forwards_osc, m_forward_osc);
            break;
        case SOptionRow::scForwardUdp:
            LoadForwards(node, m_forwards_udp, m_forward_udp);
            break;
        }
        return;
    }
    // An element without text leaves its setting as it is.
    std::string text;
    if (!OptionsElementText(node, text)) {
        return;
    }
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), SOptionRow::TSection>) {
                using TValue = TOptionsPlain<std::remove_reference_t<decltype(this->*member)>>;
                // A separate value, so that a text that does not read leaves the member alone.
                TValue value{};
                if constexpr (std::is_same_v<TValue, CTime>) {
                    // A time is read over the stored one, which at this point is the default of
                    // the reset.
                    value = this->*member;
                }
                if (!OptionsRead(text, value)) {
                    return;
                }
                if (row.load == SOptionRow::ldChange) {
                    // The ports, the timecode source and the generator attribute take this way.
                    // For the attribute it matters most: its followed hook sets the two arguments,
                    // which the file does not hold.
                    if (OptionsStoreDifferent(this->*member, value)) {
                        Changed(row);
                    }
                    return;
                }
                this->*member = std::move(value);
                // Done for the sounds switch even if the value is the default again, so the host
                // always gets what was loaded.
                if (row.load == SOptionRow::ldStoreApplied && row.applied != nullptr) {
                    (this->*row.applied)();
                }
            }
        },
        row.field);
}

void COptions::SaveRow(const SOptionRow& row, TiXmlElement* options) {
    if (const auto* section = std::get_if<SOptionRow::TSection>(&row.field)) {
        switch (*section) {
        case SOptionRow::scMenu: {
            // The name can be passed as a C string because the table's elements are literals,
            // which end in a zero.
            auto* menu = new TiXmlElement(row.element.data());
            for (unsigned n = 0; n < m_menus.size(); ++n) {
                // The first menu is written as "tab1", the names LoadMenu looks for.
                menu->SetAttribute(("tab" + std::to_string(n + 1)).c_str(), OptionsOnOff(m_menus[n]));
            }
            options->LinkEndChild(menu);
            break;
        }
        case SOptionRow::scMidi: {
            auto* midi = new TiXmlElement(row.element.data());
            options->LinkEndChild(midi);
            SaveMidi(midi);
            break;
        }
        case SOptionRow::scAudio: {
            auto* audio = new TiXmlElement(row.element.data());
            options->LinkEndChild(audio);
            SaveAudio(audio);
            break;
        }
        case SOptionRow::scForwardOsc:
            SaveForwards(options, std::string(row.element), m_forwards_osc, m_forward_osc);
            break;
        case SOptionRow::scForwardUdp:
            SaveForwards(options, std::string(row.element), m_forwards_udp, m_forward_udp);
            break;
        }
        return;
    }
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), SOptionRow::TSection>) {
                // Save passes only rows that have an element. For the others data() would be null,
                // which cannot serve as a name.
                OptionsAddText(options, row.element.data(), OptionsText(OptionsValue(this->*member)));
            }
        },
        row.field);
}

void COptions::LoadMenu(TiXmlElement* element) {
    std::string log = "tab ";
    for (unsigned n = 0; n < m_menus.size(); ++n) {
        const std::string name = "tab" + std::to_string(n + 1);
        const char* value = element->Attribute(name.c_str());
        // A menu that the file does not name stays shown, as the reset left it, and adds no digit
        // to the log: with tab1 on, tab2 absent and tab3 off the log reads "tab 10".
        if (value != nullptr) {
            const bool shown = tvar::EqualsIC(value, "on");
            m_menus[n] = shown;
            log += shown ? "1" : "0";
        }
    }
    CApp::Log(c_options_log_source, log, 1);
}

void COptions::LoadMidi(TiXmlNode* node) {
    if (node == nullptr) {
        return;
    }
    for (TiXmlElement* device = node->FirstChildElement("device"); device != nullptr;
         device = device->NextSiblingElement("device")) {
        int index = -1;
        // A device without a whole number as its index is skipped, since there is no telling which
        // slot it means. Numbers other than 0 and 1 are ignored below.
        if (device->QueryIntAttribute("index", &index) != TIXML_SUCCESS) {
            continue;
        }
        if (index == 0) {
            LoadMididDevice(m_midi_device1, device);
        } else if (index == 1) {
            LoadMididDevice(m_midi_device2, device);
        }
    }
}

void COptions::LoadMididDevice(CBaseMidiDevice& device, TiXmlNode* node) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // A missing attribute keeps the name already in the slot, while an empty one clears it.
    if (const char* input = element->Attribute("input")) {
        device.SetInput(input);
    }
    if (const char* output = element->Attribute("output")) {
        device.SetOutput(output);
    }
    if (const char* map = element->Attribute("map")) {
        device.SetMap(map);
    }
}

void COptions::LoadAudio(TiXmlNode* node) {
    if (node == nullptr) {
        return;
    }
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        std::string text;
        // Children without text, comments among them, are passed over, so the other settings of
        // the section still load.
        if (!OptionsElementText(child, text)) {
            continue;
        }
        const std::string name = child->Value();
        if (name == "device_input") {
            long long device = 0;
            // Only a number that fits reaches the audio input.
            if (tvar::ReadLeadingInteger(text.c_str(), 0, device) && device >= INT_MIN && device <= INT_MAX &&
                m_audio_in != nullptr) {
                // The audio input keeps its own device and switch, so they are handed on and not
                // stored here.
                m_audio_in->SetDevice(static_cast<int>(device));
            }
        } else if (name == "enable_input") {
            if (m_audio_in != nullptr) {
                m_audio_in->SetEnabled(OptionsFlag(text));
            }
        } else if (name == "enable_output") {
            // The same switch as the element "enable_sounds": if a file holds both, the later one
            // wins. SaveAudio does not write this name.
            m_audio_out_enabled = OptionsFlag(text);
        }
    }
}

void COptions::LoadForwards(TiXmlNode* node, std::vector<CIpAddress>& list, bool& flag) const {
    // Emptied before anything is tested, so the list never mixes old destinations with those of
    // the file.
    list.clear();
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // Without the attribute the flag stays as it is, which after a reset is off. The text is
    // "true" or "false" here, not the "on" and "off" of the other switches.
    if (const char* forward = element->Attribute("forward")) {
        flag = tvar::EqualsIC(forward, "true");
    }
    // The names of the children do not matter, only their text.
    for (TiXmlNode* child = element->FirstChild(); child != nullptr; child = child->NextSibling()) {
        std::string text;
        CIpAddress destination;
        // A child that names no address is left out.
        if (OptionsElementText(child, text) && destination.Parse(text)) {
            list.push_back(destination);
        }
    }
}

bool COptions::Save() {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "no"));
    auto* root = new TiXmlElement("orvel");
    root->SetAttribute("application", CApp::ApplicationToString().c_str());
    const CVersion version = CApp::GetVersion();
    char text[64];
    std::snprintf(text, sizeof text, "%u.%u.%u", static_cast<unsigned>(version.GetMajor()),
                  static_cast<unsigned>(version.GetMinor()), static_cast<unsigned>(version.GetBuild()));
    root->SetAttribute("version", text);
    document.LinkEndChild(root);

    auto* options = new TiXmlElement("options");
    root->LinkEndChild(options);
    // The order of the table becomes the order of the elements, so that two saves of the same
    // settings give the same file.
    for (const SOptionRow& row : SOptionTable::c_rows) {
        if (!row.element.empty()) {
            SaveRow(row, options);
        }
    }

    bool saved = false;
    // Without a data folder the document is built but not written, and the result is false.
    if (!m_settings_file.empty()) {
        // Written beside the file and renamed over it, so the old file stays
        // whole until the new one is complete.
        std::filesystem::path temporary = m_settings_file;
        // Appends to the file name instead of adding a folder level, giving options.xml.tmp in the
        // same folder. Renaming within one folder stays on one file system, where the new file
        // takes the old one's place in a single step.
        temporary += ".tmp";
        std::error_code error;
        saved = OptionsWriteDocument(document, temporary);
        if (saved) {
            // Only after the data was written, flushed and synced; renaming earlier could put an
            // incomplete file in place of a good one.
            std::filesystem::rename(temporary, m_settings_file, error);
            saved = !error;
        }
        if (!saved) {
            // Clears away a half-written or unrenamed copy. Its error is ignored, as there may be
            // no such file.
            std::filesystem::remove(temporary, error);
        }
    }
    CApp::Log(c_options_log_source, (saved ? "Saved (" : "Failed to save (") + m_settings_file.string() + ")", 1);
    SetModified(false);
    return saved;
}

void COptions::SaveMidi(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    // The position in this array is the index written to the file, and LoadMidi maps 0 and 1 back
    // to the same slots.
    const CBaseMidiDevice* devices[] = {&m_midi_device1, &m_midi_device2};
    for (int index = 0; index < 2; ++index) {
        auto* device = new TiXmlElement("device");
        device->SetAttribute("index", index);
        SaveMidiDevice(*devices[index], device);
        element->LinkEndChild(device);
    }
}

void COptions::SaveMidiDevice(const CBaseMidiDevice& device, TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    // Empty names are written too, so that a slot without a port reads back as one.
    element->SetAttribute("input", device.GetInput().c_str());
    element->SetAttribute("output", device.GetOutput().c_str());
    element->SetAttribute("map", device.GetMap().c_str());
}

void COptions::SaveAudio(TiXmlElement* element) {
    // Without an audio input the section stays an empty element, and loading it changes nothing.
    if (element == nullptr || m_audio_in == nullptr) {
        return;
    }
    // A device of -1, none chosen, is written like any other number.
    OptionsAddText(element, "device_input", std::to_string(m_audio_in->GetDevice()));
    OptionsAddText(element, "enable_input", OptionsOnOff(m_audio_in->GetEnabled()));
}

void COptions::SaveForwards(TiXmlElement* element, const std::string& name, const std::vector<CIpAddress>& list,
                            bool flag) const {
    if (element == nullptr) {
        return;
    }
    auto* forwards = new TiXmlElement(name.c_str());
    // The on and off state travels on the list's element, because the forward flags have no
    // element of their own.
    forwards->SetAttribute("forward", flag ? "true" : "false");
    for (const CIpAddress& destination : list) {
        // One child for each destination, in list order, so the indexes are the same after a load
        // as long as each text parses. An empty list still writes its element and with it the
        // flag.
        OptionsAddText(forwards, "forward", destination.GetString());
    }
    element->LinkEndChild(forwards);
}
