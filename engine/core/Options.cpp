/*
 * Keeps the application's settings, answers commands about them and stores them as XML. Receive
 * tries Get first and falls back to Set, whose setters compare, store, announce and mark the
 * options modified. Loading resets to defaults before it reads the elements, so whatever the file
 * lacks keeps its default, and clears the modified flag at the end. Save builds a fresh document,
 * writes it to a temporary file and renames that over the old one. SetManagers has to run before
 * Load if the audio input settings are to reach their manager.
 */
#include "engine/core/Options.h"

#include "app/App.h"
#include "app/LanguageManager.h"
#include "app/Subject.h"
#include "base/Tvar.h"
#include "base/XmlDepthScan.h"
#include "engine/action/BaseAction.h"
#include "engine/action/BaseActionTask.h"
#include "engine/action/BaseActionlist.h"
#include "engine/core/Engine.h"
#include "engine/cue/BaseCuelistManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/BaseTimecodeManager.h"
#include "engine/input/TimecodeManager.h"
#include "engine/matrix/BasePattern.h"

#include <tinyxml.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace {

const char* const c_options_source = "Options";
// Joined to the application data folder in the constructor; Save appends ".tmp" to the same path
// for its temporary file.
const char* const c_settings_file = "options.xml";
// Reset joins it to the application data folder. With an empty folder path the result is the bare
// relative name show01.xml.
const char* const c_default_show = "show01.xml";
// Nothing uses the address; it is only kept in the file. The reserved top
// level keeps it from ever naming a real host.
const char* const c_default_url_sync_server = "http://sync.marrowfield.invalid:80/";

// A time whose GetPositive is false becomes a default CTime. SetTime compares after this step, so
// a second negative time equals the stored default and counts as no change.
CTime PositiveOrZero(const CTime& time) {
    return time.GetPositive() ? time : CTime();
}

// The generator's two values for an attribute; false for the attributes that
// keep whatever values were there.
bool GeneratorDefaults(TAttribute attribute, CArg& argument1, CArg& argument2) {
    const CColour8 white(255, 255, 255, 255);
    switch (attribute) {
    // These four lie inside the 3 to 59 range of the default branch, so they need their own case
    // to be kept out of it. Both arguments stay as the caller passed them.
    case 4:
    case 7:
    case 15:
    case 51:
        return false;
    // The first argument is false and the second true, the reverse of the 1-then-0 order in the
    // numeric groups below.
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
    case 16:
    case 17:
    case 18:
    case 19:
        argument1 = CArg(CColour8(255, 0, 0, 255));
        argument2 = CArg(white);
        return true;
    // Unsigned 1 and 0 here, against float 1.0 and 0.0 in the default branch; the literal's suffix
    // decides which kind of value the CArg is built from.
    case 27:
    case 29:
    case 31:
    case 36:
    case 50:
        argument1 = CArg(1u);
        argument2 = CArg(0u);
        return true;
    default:
        // Attribute 3, the one Reset picks, ends up here and gets 1.0 and 0.0. Attribute 60 is out
        // of range and returns false, so the arguments are left alone.
        if (attribute >= 3 && attribute <= 59) {
            argument1 = CArg(1.0f);
            argument2 = CArg(0.0f);
            return true;
        }
        return false;
    }
}

// The text of an element whose first child is text; false otherwise.
bool ElementText(TiXmlNode* node, std::string& text) {
    // Comments and other nodes that are not elements give null here, so LoadOptions can pass
    // whatever child it meets.
    TiXmlElement* element = node->ToElement();
    if (element == nullptr) {
        return false;
    }
    // In TinyXML an empty element has no child, so the result is false and the default from Reset
    // stays. A comment in front of the text has the same effect, since just the first child is
    // examined.
    TiXmlNode* first = element->FirstChild();
    if (first == nullptr || first->ToText() == nullptr) {
        return false;
    }
    text = first->Value();
    return true;
}

// Text that does not match "on" counts as off, so "true" or a misspelt word turns a setting off
// and does not keep its default. The forward lists use "true" and "false" and do not come through
// here.
bool Flag(const std::string& text) {
    return tvar::EqualsIC(text, "on");
}

const char* OnOff(bool on) {
    return on ? "on" : "off";
}

// A number at the start of the text, as the C readers take it (leading
// blanks and a sign; base 0 also reads "0x" and octal); false when no digit
// comes first. Values beyond 64 bits saturate.
bool ReadInteger(const std::string& text, int base, long long& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll stops at the first character that does not fit: "7000abc" gives 7000, while "abc"
    // leaves end at begin and is refused. value is written on success alone.
    const long long read = std::strtoll(begin, &end, base);
    if (end == begin) {
        return false;
    }
    value = read;
    return true;
}

// "4294967295" is read as 64 bits, cut to the low 32 and comes out as -1. A number beyond 64 bits
// saturates first; a huge positive one then has its low bits all set and also gives -1.
bool ReadSigned32(const std::string& text, int32_t& value) {
    long long read = 0;
    if (!ReadInteger(text, 10, read)) {
        return false;
    }
    // Wraps as a 32-bit reader would.
    value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(read)));
    return true;
}

// A minus sign is accepted and wraps, so "-1" becomes 4294967295. Text without a number returns
// false and leaves value as it was.
bool ReadUnsigned32(const std::string& text, uint32_t& value) {
    long long read = 0;
    if (!ReadInteger(text, 10, read)) {
        return false;
    }
    value = static_cast<uint32_t>(static_cast<unsigned long long>(read));
    return true;
}

bool ReadFloat(const std::string& text, float& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtof also accepts "inf" and "nan". It follows the decimal separator of the current C
    // locale, as snprintf in FloatText does, so writing and reading have to happen under the same
    // one.
    const float read = std::strtof(begin, &end);
    if (end == begin) {
        return false;
    }
    value = read;
    return true;
}

std::string FloatText(float value) {
    char buffer[64];
    // Nine significant digits are enough for a finite float to read back exactly. 52.22f becomes
    // "52.2200012", and strtof turns that into the same float; six digits could lose the last
    // bits.
    std::snprintf(buffer, sizeof buffer, "%.*g", 9, static_cast<double>(value));
    return buffer;
}

// TinyXML takes ownership of a linked node, so the parent frees the element and its text and
// nothing here deletes them. Characters such as & and < are escaped when the document is written.
void AddText(TiXmlElement* parent, const char* name, const std::string& text) {
    auto* element = new TiXmlElement(name);
    element->LinkEndChild(new TiXmlText(text.c_str()));
    parent->LinkEndChild(element);
}

void AddUnsigned(TiXmlElement* parent, const char* name, unsigned value) {
    AddText(parent, name, std::to_string(value));
}

// Writes the document to the file, checking every step, so that a full disk
// is reported and not taken for success.
bool WriteDocument(TiXmlDocument& document, const std::filesystem::path& file) {
    FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) {
        return false;
    }
    bool written = document.SaveFile(out);
    // The call stands before && written, so the flush, the sync and the close run even after an
    // earlier failure. The other way round, an error would skip fclose and leak the handle.
    written = std::fflush(out) == 0 && written;
    // fflush hands the C library's buffer to the kernel, and fsync has the kernel put it on disk.
    // Both must come before Save renames the file, or a power loss could leave the final name with
    // incomplete content.
    written = fsync(fileno(out)) == 0 && written;
    written = std::fclose(out) == 0 && written;
    return written;
}

} // namespace

// Leaves the options at their defaults and marked modified, since Reset ends that way. With no
// data folder m_settings_file stays empty, which makes Load and Save return false.
COptions::COptions(CEngine* engine) : CEnginePart(engine, TCmdRecepient::Options), m_engine(engine) {
    // Without a known data folder there is no file to read or write.
    const std::filesystem::path folder = CApp::GetPathApplicationData();
    if (!folder.empty()) {
        m_settings_file = folder / c_settings_file;
    }
    Reset();
}

// Saves whether or not anything is modified. SaveAudio then reads from m_audio_in, so a manager
// set through SetManagers has to be alive until this returns.
COptions::~COptions() {
    Save();
}

// Keeps a bare pointer and does not own the manager. With no engine it is null: LoadAudio then
// drops the input settings and SaveAudio leaves its element empty.
void COptions::SetManagers() {
    m_audio_in = m_engine != nullptr ? m_engine->GetAudioInManager() : nullptr;
}

void COptions::SaveIfModified() {
    if (m_modified) {
        Save();
    }
}

// Sends ncModified when the flag flips, not for each change. After a save the first changed
// setting raises it, and later ones add no further ncModified until the flag is cleared.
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

// Carries just the code of what changed, not the new value, so a listener that needs the value has
// to fetch it.
void COptions::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Options, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// Called by the constructor and again by LoadOptions, where it supplies the values for whatever
// the file lacks. Fields assigned directly here tell nobody, so one ncAll near the end covers
// them.
void COptions::Reset() {
    CBaseOptions::Reset();
    m_last_saved = CApp::GetPathApplicationData() / c_default_show;
    m_bind_ip = CApp::GetItemIpAddress(0).GetV4();
    m_keyboard = true;
    m_check_data = true;
    m_udp_port = 7000;
    m_osc_port = 8000;
    m_screen_size = ssWxga;
    m_force_bind_ip = false;
    m_bank_fader = 0;
    m_bank_button = 0;
    m_fanning_scale_pan = 0.25f;
    m_fanning_scale_tilt = 0.0f;
    m_timecode_source = tsInternal;
    m_tab_colour = 0;
    m_tab_options = 0;
    m_tab_play = 0;
    m_scroll_monitor = 0;
    m_last_check_update = CDate();
    m_last_check_data = CDate();
    // From "all attributes" so that the change sets the generator's values.
    m_generator_attribute = TAttribute(60);
    // Attribute 3 falls into the default branch of GeneratorDefaults, so the arguments end as 1.0
    // and 0.0. A plain assignment would change the attribute and leave edited arguments in place.
    SetGeneratorAttribute(TAttribute(3));
    m_colour_mix_htp = true;
    m_url_sync_server = c_default_url_sync_server;
    m_generator_order = cgoForward;
    m_release = CTime();
    m_wait = CTime();
    m_delay = CTime();
    m_fade_in = CTime(1.0);
    m_fade_out = CTime(1.0);
    m_midi_device1 = CBaseMidiDevice();
    m_midi_device2 = CBaseMidiDevice();
    m_latitude = 52.22f;
    m_longitude = 4.53f;
    m_utc = 2;
    m_action_source = TActionSource(0);
    m_action_task_type = TActionTaskType(0);
    m_action_touch_screen_type = TActionTouchScreenType(0);
    m_pattern_type = TPatternType(0);
    ApplyAudioOutEnabled();
    // The size set here bounds the other menu code: LoadMenu reads tab1 to tab3, Save writes the
    // same three, and SetMenu ignores an n of 3 or more.
    m_menus.assign(3, true);
    // Goes through the setter so that the language manager hears of a change. If the stored label
    // is already English, the setter returns at once and the manager is not called.
    SetLanguage("English");
    Notify(ncAll);
    // Defaults count as unsaved, so after a Load that finds no file SaveIfModified still has
    // something to write. LoadOptions clears the flag again once it has read its elements.
    MarkModified();
}

// ptFader has a bank of its own, and any other type shares the button bank. SetBank makes the same
// split, so the two have to change together.
unsigned COptions::GetBank(TPlaybackType type) const {
    return type == ptFader ? m_bank_fader : m_bank_button;
}

std::filesystem::path COptions::GetPathColours() {
    return CApp::GetPathBinary() / "colours";
}

std::filesystem::path COptions::GetPathGlyphs() {
    return CApp::GetPathBinary() / "glyphs";
}

std::filesystem::path COptions::GetPathFixtures() {
    return CApp::GetPathBinary() / "personalities";
}

std::filesystem::path COptions::GetPathFirmwares() {
    return CApp::GetPathBinary() / "firmware";
}

// ---------------------------------------------------------------- setters

void COptions::SetTime(CTime& stored, const CTime& time, unsigned code) {
    const CTime value = PositiveOrZero(time);
    if (value == stored) {
        return;
    }
    stored = value;
    // The modified flag goes up before the setting's own code is sent, as in SetPort, so a
    // listener to the code finds it already set. SetFlag and the helpers after it send the code
    // first.
    MarkModified();
    Notify(code);
}

void COptions::SetPort(unsigned short& stored, unsigned short port, unsigned code) {
    if (port == stored) {
        return;
    }
    stored = port;
    MarkModified();
    Notify(code);
}

// The caller passes the field itself by reference together with the code to announce, so one body
// serves many setters. An unchanged value leaves early; without that, a listener writing back the
// value it just received could set off another round of notifications.
void COptions::SetFlag(bool& stored, bool on, unsigned code) {
    if (on == stored) {
        return;
    }
    stored = on;
    Notify(code);
    MarkModified();
}

void COptions::SetUnsigned(unsigned& stored, unsigned value, unsigned code) {
    if (value == stored) {
        return;
    }
    stored = value;
    Notify(code);
    MarkModified();
}

void COptions::SetFloat(float& stored, float value, unsigned code) {
    // A NaN never equals, so it is always taken as a change.
    if (value == stored) {
        return;
    }
    stored = value;
    Notify(code);
    MarkModified();
}

void COptions::SetDate(CDate& stored, const CDate& date, unsigned code) {
    if (!(date != stored)) {
        return;
    }
    stored = date;
    Notify(code);
    MarkModified();
}

void COptions::SetGeneratorArgument(CArg& stored, const CArg& argument) {
    if (argument == stored) {
        return;
    }
    stored = argument;
    // Both arguments share this code, so a listener cannot tell from it which one changed and
    // should read both again.
    Notify(ncGeneratorArgument);
    MarkModified();
}

// Sends the new value under the matching Get command, so a receiver can treat it like the answer
// to a query. The action and pattern choices use this in place of an nc code; their setters have
// already compared and stored.
void COptions::ReportChoice(TCmdCommand command, uint32_t value) {
    UpdateProxy(command, CArg(static_cast<unsigned>(value)));
    MarkModified();
}

void COptions::SetRelease(const CTime& time) {
    SetTime(m_release, time, ncRelease);
}

void COptions::SetWait(const CTime& time) {
    SetTime(m_wait, time, ncWait);
}

void COptions::SetDelay(const CTime& time) {
    SetTime(m_delay, time, ncDelay);
}

void COptions::SetFadeIn(const CTime& time) {
    SetTime(m_fade_in, time, ncFadeIn);
}

void COptions::SetFadeOut(const CTime& time) {
    SetTime(m_fade_out, time, ncFadeOut);
}

void COptions::SetLatitude(float latitude) {
    SetFloat(m_latitude, latitude, ncLatitude);
}

void COptions::SetLongitude(float longitude) {
    SetFloat(m_longitude, longitude, ncLongitude);
}

// m_utc is a signed int and cannot bind to the unsigned reference of SetUnsigned, so the same
// steps are spelled out here.
void COptions::SetUtc(int utc) {
    if (utc == m_utc) {
        return;
    }
    m_utc = utc;
    Notify(ncUtc);
    MarkModified();
}

void COptions::SetUdpPort(unsigned short port) {
    SetPort(m_udp_port, port, ncUdpPort);
}

void COptions::SetOscPort(unsigned short port) {
    SetPort(m_osc_port, port, ncOscPort);
}

// Has no code of its own. The change shows outside through ncModified, and not even that if the
// options were already modified; SetBank, SetMenu and SetMidiDevice behave the same way.
void COptions::SetTimecodeSource(TTimecodeSource source) {
    if (source == m_timecode_source) {
        return;
    }
    m_timecode_source = source;
    MarkModified();
}

void COptions::SetTabColour(unsigned tab) {
    SetUnsigned(m_tab_colour, tab, ncTabColour);
}

void COptions::SetTabOptions(unsigned tab) {
    SetUnsigned(m_tab_options, tab, ncTabOptions);
}

void COptions::SetTabPlay(unsigned tab) {
    SetUnsigned(m_tab_play, tab, ncTabPlay);
}

// No separate code exists for this call, so it sends ncAll, as SetEnableKeyboard does, and
// listeners have to assume that anything may have changed.
void COptions::SetScrollMonitor(unsigned scroll) {
    SetUnsigned(m_scroll_monitor, scroll, ncAll);
}

void COptions::Set24HoursClock(bool on) {
    SetFlag(m_24hours_clock, on, nc24HoursClock);
}

void COptions::SetTrackCursor(bool on) {
    SetFlag(m_track_cursor, on, ncTrackCursor);
}

void COptions::SetGeneratorOrder(TCueGeneratorOrder order) {
    if (order == m_generator_order) {
        return;
    }
    m_generator_order = order;
    Notify(ncGeneratorOrder);
    MarkModified();
}

void COptions::SetEnableKeyboard(bool on) {
    SetFlag(m_keyboard, on, ncAll);
}

void COptions::SetCheckUpdates(bool on) {
    SetFlag(m_check_updates, on, ncCheckUpdates);
}

void COptions::SetAutoSave(bool on) {
    SetFlag(m_auto_save, on, ncAutoSave);
}

void COptions::SetCheckData(bool on) {
    SetFlag(m_check_data, on, ncCheckData);
}

void COptions::SetForwardOsc(bool on) {
    SetFlag(m_forward_osc, on, ncForwardOsc);
}

void COptions::SetForwardUdp(bool on) {
    SetFlag(m_forward_udp, on, ncForwardUdp);
}

void COptions::SetFanningScalePan(float scale) {
    SetFloat(m_fanning_scale_pan, scale, ncFanningPan);
}

void COptions::SetFanningScaleTilt(float scale) {
    SetFloat(m_fanning_scale_tilt, scale, ncFanningTilt);
}

void COptions::SetAudioOutEnabled(bool on) {
    if (on == m_audio_out_enabled) {
        return;
    }
    // Stored before the next call, which is given no value and so depends on the state kept in the
    // object.
    m_audio_out_enabled = on;
    ApplyAudioOutEnabled();
    Notify(ncSounds);
    MarkModified();
}

void COptions::SetLastCheckUpdate(const CDate& date) {
    SetDate(m_last_check_update, date, ncLastCheckUpdate);
}

void COptions::SetLastCheckData(const CDate& date) {
    SetDate(m_last_check_data, date, ncLastCheckData);
}

void COptions::SetGeneratorArgument1(const CArg& argument) {
    SetGeneratorArgument(m_generator_argument1, argument);
}

void COptions::SetGeneratorArgument2(const CArg& argument) {
    SetGeneratorArgument(m_generator_argument2, argument);
}

void COptions::SetLastSaved(const std::filesystem::path& path) {
    // Paths are compared part by part without looking at the disk, so "a/b" and "a/./b" count as
    // different.
    if (path == m_last_saved) {
        return;
    }
    m_last_saved = path;
    Notify(ncFilename);
    MarkModified();
}

void COptions::SetGeneratorAttribute(TAttribute attribute) {
    if (attribute == m_generator_attribute) {
        return;
    }
    m_generator_attribute = attribute;
    Notify(ncGeneratorAttribute);
    MarkModified();
    CArg argument1;
    CArg argument2;
    // The attribute has been announced before its arguments, so a listener to ncGeneratorAttribute
    // still sees the old pair. Going from 3 to 5 then stores false and true and sends
    // ncGeneratorArgument for each that differs. Going to 4 keeps the pair and sends no such code.
    if (GeneratorDefaults(attribute, argument1, argument2)) {
        SetGeneratorArgument1(argument1);
        SetGeneratorArgument2(argument2);
    }
}

void COptions::SetLanguage(const std::string& label) {
    if (label == m_language) {
        return;
    }
    m_language = label;
    // The manager's write-through back to here finds the label stored.
    if (CLanguageManager* languages = CApp::GetLanguageManager()) {
        languages->SetSelected(m_language);
    }
    Notify(ncLanguage);
    MarkModified();
}

void COptions::SetBank(TPlaybackType type, unsigned bank) {
    unsigned& stored = type == ptFader ? m_bank_fader : m_bank_button;
    if (bank == stored) {
        return;
    }
    stored = bank;
    MarkModified();
}

// n counts from 0 while the names in the file start at tab1, so n 2 is tab3.
void COptions::SetMenu(unsigned n, bool shown) {
    if (n >= m_menus.size() || m_menus[n] == shown) {
        return;
    }
    m_menus[n] = shown;
    MarkModified();
}

void COptions::SetMidiDevice(unsigned index, const CBaseMidiDevice& device) {
    // Index 0 is the first device and any other number the second, so 5 would write the second as
    // well. LoadMidi is stricter and skips indices other than 0 and 1.
    CBaseMidiDevice& stored = index == 0 ? m_midi_device1 : m_midi_device2;
    if (!(device != stored)) {
        return;
    }
    stored.SetInput(device.GetInput());
    stored.SetOutput(device.GetOutput());
    stored.SetMap(device.GetMap());
    MarkModified();
}

void COptions::SetActionTaskType(TActionTaskType type) {
    if (type == m_action_task_type) {
        return;
    }
    m_action_task_type = type;
    ReportChoice(TCmdCommand::ccGetActionTaskType, type);
}

void COptions::SetActionSource(TActionSource source) {
    if (source == m_action_source) {
        return;
    }
    m_action_source = source;
    ReportChoice(TCmdCommand::ccGetActionSource, source);
}

void COptions::SetActionTouchScreenType(TActionTouchScreenType type) {
    if (type == m_action_touch_screen_type) {
        return;
    }
    m_action_touch_screen_type = type;
    ReportChoice(TCmdCommand::ccGetActionTouchScreenType, type);
}

void COptions::SetPatternType(TPatternType type) {
    if (type == m_pattern_type) {
        return;
    }
    m_pattern_type = type;
    ReportChoice(TCmdCommand::ccGetPatternType, type);
}

// ---------------------------------------------------------------- forward lists

void COptions::AddForward(std::vector<CIpAddress>& list, TCmdCommand command) {
    // A default address is appended as a placeholder and the new count goes out: with two entries
    // before, the update carries 3. The address can then be filled in through SetForward with
    // index 2.
    list.emplace_back();
    UpdateProxy(command, CArg(static_cast<unsigned>(list.size())));
    MarkModified();
}

void COptions::RemoveForward(std::vector<CIpAddress>& list, unsigned index, TCmdCommand command) {
    // A command without an index carries -1, which arrives here as 4294967295 and fails this one
    // test, so negatives need no test of their own.
    if (index >= list.size()) {
        return;
    }
    // Entries behind the erased one move down: with three entries, removing index 0 turns the
    // former 1 into 0, and the count sent is 2. Indices held elsewhere are stale after this.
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
    // Carries the index along with the address, since the receiver has to know which entry
    // changed. The count stays the same and is not sent again.
    UpdateProxy(static_cast<int>(index), command, CArg(destination));
    MarkModified();
}

void COptions::AddForwardOsc() {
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

void COptions::Receive(const CCmdItem& item) {
    CCmdMacro macro;
    CArg value;
    // Get doubles as the test for a query: true means that value has been filled in. The reply is
    // a copy of the request with its first argument replaced, so the asker gets its own command
    // and index back and can match the answer.
    if (Get(item, value)) {
        CCmdItem reply(item);
        reply.SetArgument1(value);
        macro.Add(reply);
    } else {
        // A command that neither switch knows ends in the default branch of Set and is dropped
        // without a reply.
        Set(item);
    }
    if (macro.GetCount() > 0) {
        Send(macro);
    }
}

// Enumerations and ports are widened to unsigned and the path becomes a string to fit a CArg. A
// new query needs its case here: without one the result is false, Receive passes the item to Set,
// and no answer is sent.
bool COptions::Get(const CCmdItem& item, CArg& value) const {
    // An item without an index carries -1, which lies beyond every list.
    const auto index = static_cast<unsigned>(item.GetIndex());
    switch (item.GetCommand()) {
    case TCmdCommand::ccGetReleaseTime:
        value = CArg(m_release);
        return true;
    case TCmdCommand::GetWait:
        value = CArg(m_wait);
        return true;
    case TCmdCommand::GetDelay:
        value = CArg(m_delay);
        return true;
    case TCmdCommand::GetFadeIn:
        value = CArg(m_fade_in);
        return true;
    case TCmdCommand::GetFadeOut:
        value = CArg(m_fade_out);
        return true;
    case TCmdCommand::ccGetEnableKeyboard:
        value = CArg(m_keyboard);
        return true;
    case TCmdCommand::ccGetCheckUpdates:
        value = CArg(m_check_updates);
        return true;
    case TCmdCommand::ccGetLanguage:
        value = CArg(m_language);
        return true;
    case TCmdCommand::ccGetAutoSave:
        value = CArg(m_auto_save);
        return true;
    case TCmdCommand::ccGetUdpPort:
        value = CArg(static_cast<unsigned>(m_udp_port));
        return true;
    case TCmdCommand::ccGetOscPort:
        value = CArg(static_cast<unsigned>(m_osc_port));
        return true;
    case TCmdCommand::ccGetCheckData:
        value = CArg(m_check_data);
        return true;
    case TCmdCommand::ccGetLastCheckData:
        value = CArg(m_last_check_data);
        return true;
    case TCmdCommand::ccGetTabPlay:
        value = CArg(m_tab_play);
        return true;
    case TCmdCommand::ccGetTabColour:
        value = CArg(m_tab_colour);
        return true;
    case TCmdCommand::ccGetTabOptions:
        value = CArg(m_tab_options);
        return true;
    case TCmdCommand::ccGetScrollMonitor:
        value = CArg(m_scroll_monitor);
        return true;
    case TCmdCommand::ccGetActionTaskType:
        value = CArg(static_cast<unsigned>(m_action_task_type));
        return true;
    case TCmdCommand::ccGetPatternType:
        value = CArg(static_cast<unsigned>(m_pattern_type));
        return true;
    case TCmdCommand::ccGetActionSource:
        value = CArg(static_cast<unsigned>(m_action_source));
        return true;
    case TCmdCommand::ccGetActionTouchScreenType:
        value = CArg(static_cast<unsigned>(m_action_touch_screen_type));
        return true;
    case TCmdCommand::ccGetColourMixHtp:
        value = CArg(m_colour_mix_htp);
        return true;
    case TCmdCommand::ccGet24HoursClock:
        value = CArg(m_24hours_clock);
        return true;
    case TCmdCommand::ccGetScreenSize:
        value = CArg(static_cast<unsigned>(m_screen_size.load()));
        return true;
    case TCmdCommand::ccGetGeneratorAttribute:
        value = CArg(static_cast<unsigned>(m_generator_attribute));
        return true;
    case TCmdCommand::ccGetGeneratorArgument1:
        value = m_generator_argument1;
        return true;
    case TCmdCommand::ccGetGeneratorArgument2:
        value = m_generator_argument2;
        return true;
    case TCmdCommand::ccGetGeneratorOrder:
        value = CArg(static_cast<unsigned>(m_generator_order));
        return true;
    case TCmdCommand::ccGetLastSaved:
        value = CArg(m_last_saved.string());
        return true;
    case TCmdCommand::ccGetFanningScalePan:
        value = CArg(m_fanning_scale_pan);
        return true;
    case TCmdCommand::ccGetFanningScaleTilt:
        value = CArg(m_fanning_scale_tilt);
        return true;
    case TCmdCommand::ccGetLastCheckUpdate:
        value = CArg(m_last_check_update);
        return true;
    case TCmdCommand::ccGetCountForwardOsc:
        value = CArg(GetCountForwardOsc());
        return true;
    case TCmdCommand::ccGetForwardOsc:
        value = CArg(m_forward_osc);
        return true;
    case TCmdCommand::ccGetOutputIpOsc:
        value = CArg(GetForwardOsc(index));
        return true;
    case TCmdCommand::ccGetCountForwardUdp:
        value = CArg(GetCountForwardUdp());
        return true;
    case TCmdCommand::ccGetForwardUdp:
        value = CArg(m_forward_udp);
        return true;
    case TCmdCommand::ccGetOutputIpUdp:
        value = CArg(GetForwardUdp(index));
        return true;
    case TCmdCommand::ccGetTrackCursor:
        value = CArg(m_track_cursor);
        return true;
    case TCmdCommand::ccGetAudioOutEnabled:
        value = CArg(static_cast<bool>(m_audio_out_enabled));
        return true;
    default:
        return false;
    }
}

// Unpacks the first argument as the type the setter wants, so the sender has to pack the matching
// kind. Comparing, storing and announcing are left to the setters, and a repeated command is
// therefore harmless for plain values; the Add and Remove commands act each time.
void COptions::Set(const CCmdItem& item) {
    const CArg value = item.GetArgument1();
    const auto index = static_cast<unsigned>(item.GetIndex());
    switch (item.GetCommand()) {
    case TCmdCommand::ccSetReleaseTime:
        SetRelease(value.GetTime());
        break;
    case TCmdCommand::SetWait:
        SetWait(value.GetTime());
        break;
    case TCmdCommand::SetDelay:
        SetDelay(value.GetTime());
        break;
    case TCmdCommand::SetFadeIn:
        SetFadeIn(value.GetTime());
        break;
    case TCmdCommand::SetFadeOut:
        SetFadeOut(value.GetTime());
        break;
    case TCmdCommand::ccSetAutoSave:
        SetAutoSave(static_cast<bool>(value));
        break;
    case TCmdCommand::ccSetEnableKeyboard:
        SetEnableKeyboard(static_cast<bool>(value));
        break;
    case TCmdCommand::ccSetCheckUpdates:
        SetCheckUpdates(static_cast<bool>(value));
        break;
    case TCmdCommand::ccSetLanguage:
        SetLanguage(value.GetString());
        break;
    case TCmdCommand::ccSetUdpPort:
        // The mask keeps the low 16 bits: 70000 becomes 4464. Get reports the stored port, so an
        // asker sees the reduced number.
        SetUdpPort(static_cast<unsigned short>(value.GetUnsigned() & 0xFFFFu));
        break;
    case TCmdCommand::ccSetOscPort:
        SetOscPort(static_cast<unsigned short>(value.GetUnsigned() & 0xFFFFu));
        break;
    case TCmdCommand::ccSetCheckData:
        SetCheckData(static_cast<bool>(value));
        break;
    case TCmdCommand::ccSetLastCheckData:
        SetLastCheckData(value.GetDate());
        break;
    case TCmdCommand::ccSetTabPlay:
        SetTabPlay(value.GetUnsigned());
        break;
    case TCmdCommand::ccSetTabColour:
        SetTabColour(value.GetUnsigned());
        break;
    case TCmdCommand::ccSetTabOptions:
        SetTabOptions(value.GetUnsigned());
        break;
    case TCmdCommand::ccSetScrollMonitor:
        SetScrollMonitor(value.GetUnsigned());
        break;
    case TCmdCommand::ccSetActionTaskType:
        SetActionTaskType(TActionTaskType(value.GetUnsigned()));
        break;
    case TCmdCommand::ccSetPatternType:
        SetPatternType(TPatternType(value.GetUnsigned()));
        break;
    case TCmdCommand::ccSetActionSource:
        SetActionSource(TActionSource(value.GetUnsigned()));
        break;
    case TCmdCommand::ccSetActionTouchScreenType:
        SetActionTouchScreenType(TActionTouchScreenType(value.GetUnsigned()));
        break;
    case TCmdCommand::ccSet24HoursClock:
        Set24HoursClock(static_cast<bool>(value));
        break;
    case TCmdCommand::ccSetScreenSize:
        SetScreenSize(static_cast<TScreenSize>(value.GetUnsigned()));
        break;
    case TCmdCommand::ccSetGeneratorAttribute:
        SetGeneratorAttribute(static_cast<TAttribute>(value.GetUnsigned()));
        break;
    case TCmdCommand::ccSetGeneratorArgument1:
        // Passed on without picking a type, because the kind of value depends on the attribute:
        // GeneratorDefaults uses floats, unsigned numbers, booleans and colours.
        SetGeneratorArgument1(value);
        break;
    case TCmdCommand::ccSetGeneratorArgument2:
        SetGeneratorArgument2(value);
        break;
    case TCmdCommand::ccSetGeneratorOrder:
        SetGeneratorOrder(TCueGeneratorOrder(value.GetUnsigned()));
        break;
    case TCmdCommand::ccSetLastSaved:
        SetLastSaved(std::filesystem::path(value.GetString()));
        break;
    case TCmdCommand::ccSetFanningScalePan:
        SetFanningScalePan(static_cast<float>(value));
        break;
    case TCmdCommand::ccSetFanningScaleTilt:
        SetFanningScaleTilt(static_cast<float>(value));
        break;
    case TCmdCommand::ccSetLastCheckUpdate:
        SetLastCheckUpdate(value.GetDate());
        break;
    case TCmdCommand::ccSetForwardOsc:
        SetForwardOsc(static_cast<bool>(value));
        break;
    case TCmdCommand::ccAddForwardOsc:
        AddForwardOsc();
        break;
    case TCmdCommand::ccRemoveForwardOsc:
        RemoveForwardOsc(index);
        break;
    case TCmdCommand::ccSetOutputIpOsc:
        SetOutputIpOsc(index, value.GetIp());
        break;
    case TCmdCommand::ccSetForwardUdp:
        SetForwardUdp(static_cast<bool>(value));
        break;
    case TCmdCommand::ccAddForwardUdp:
        AddForwardUdp();
        break;
    case TCmdCommand::ccRemoveForwardUdp:
        RemoveForwardUdp(index);
        break;
    case TCmdCommand::ccSetOutputIpUdp:
        SetOutputIpUdp(index, value.GetIp());
        break;
    case TCmdCommand::ccSetTrackCursor:
        SetTrackCursor(static_cast<bool>(value));
        break;
    case TCmdCommand::ccSetAudioOutEnabled:
        SetAudioOutEnabled(static_cast<bool>(value));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- settings file

bool COptions::Load() {
    // The error_code form of exists reports trouble, such as a folder that may not be searched,
    // without throwing.
    std::error_code error;
    // A path that cannot be examined counts as missing.
    if (m_settings_file.empty() || !std::filesystem::exists(m_settings_file, error) || error) {
        CApp::Log(c_options_source, "No options file found", 1);
        return false;
    }
    TiXmlDocument document(m_settings_file.c_str());
    if (std::string reason; !CXmlDepthScan::LoadDocument(m_settings_file, document, reason)) {
        CApp::Log(c_options_source, "Failed to open file", 1);
        return false;
    }
    // Both names must match those Save writes. If either element is missing the method returns
    // before LoadOptions, so the current settings are not reset.
    TiXmlNode* root = document.FirstChild("orvel");
    TiXmlNode* options = root != nullptr ? root->FirstChild("options") : nullptr;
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
    // Has to come before the loop: it gives absent elements their defaults, and run later it would
    // wipe out values already read. It also gives m_menus the size LoadMenu works with.
    Reset();
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        // For a comment node TinyXML returns the comment's text here, not a tag. Such a node
        // normally matches none of the names and is then turned away by ElementText.
        const std::string name = child->Value();
        if (name == "midi") {
            LoadMidi(child);
        } else if (name == "audio") {
            LoadAudio(child);
        } else if (name == "forward_osc" || name == "output_ip_osc") {
            // Save writes the name forward_osc; output_ip_osc is accepted as well and read the
            // same way. The list is cleared on each call, so if a file has both, the later one
            // supplies the entries.
            LoadForwards(child, m_forwards_osc, m_forward_osc);
        } else if (name == "forward_udp" || name == "output_ip_udp") {
            LoadForwards(child, m_forwards_udp, m_forward_udp);
        } else if (name == "menu") {
            // The menus live in attributes; the element has no text.
            if (TiXmlElement* element = child->ToElement()) {
                LoadMenu(element);
            }
        } else {
            std::string text;
            if (ElementText(child, text)) {
                LoadElement(name, text);
            }
        }
    }
    // Fields that were assigned directly while reading have told nobody yet, so a single ncAll
    // covers them.
    Notify(ncAll);
    // Must come after the reading: Reset and the setters used on the way have marked the options
    // modified, though nobody edited anything.
    SetModified(false);
}

void COptions::LoadMenu(TiXmlElement* element) {
    std::string log = "tab ";
    // A missing attribute keeps the true from Reset and adds no digit to the log. With tab1 on,
    // tab3 off and no tab2, the line reads "tab 10".
    for (unsigned n = 0; n < m_menus.size(); ++n) {
        const std::string name = "tab" + std::to_string(n + 1);
        const char* value = element->Attribute(name.c_str());
        if (value != nullptr) {
            const bool shown = tvar::EqualsIC(value, "on");
            m_menus[n] = shown;
            log += shown ? "1" : "0";
        }
    }
    CApp::Log(c_options_source, log, 1);
}

// Many values are assigned past their setters, because LoadOptions sends one ncAll afterwards. A
// name not listed here is ignored, so a file with extra elements still loads. The names have to
// stay the same as those in Save, or a setting falls back to its default on the next load.
void COptions::LoadElement(const std::string& name, const std::string& text) {
    int32_t signed_number = 0;
    float real = 0.0f;
    if (name == "show_file") {
        m_last_saved = text;
    } else if (name == "enable_sounds") {
        m_audio_out_enabled = Flag(text);
        ApplyAudioOutEnabled();
    } else if (name == "enable_keyboard") {
        m_keyboard = Flag(text);
    } else if (name == "udp_port" || name == "osc_port") {
        // Without a number the port keeps the 7000 or 8000 from Reset. A number is cut to 16 bits
        // as in Set, so "-1" becomes 65535.
        if (ReadSigned32(text, signed_number)) {
            const bool udp = name == "udp_port";
            SetPort(udp ? m_udp_port : m_osc_port, static_cast<unsigned short>(signed_number & 0xFFFF),
                    udp ? ncUdpPort : ncOscPort);
        }
    } else if (name == "check_updates") {
        m_check_updates = Flag(text);
    } else if (name == "auto_save") {
        m_auto_save = Flag(text);
    } else if (name == "check_data") {
        m_check_data = Flag(text);
    } else if (name == "url_sync_server") {
        m_url_sync_server = text;
    } else if (name == "colour_mix_htp") {
        m_colour_mix_htp = Flag(text);
    } else if (name == "clock_24hours") {
        m_24hours_clock = Flag(text);
    } else if (name == "track_cursor") {
        m_track_cursor = Flag(text);
    } else if (name == "bind_ip_override") {
        m_force_bind_ip = Flag(text);
    } else if (name == "bind_ip") {
        m_bind_ip = text;
    } else if (name == "bank_button") {
        // The result can be ignored: on failure the reader leaves the field alone, and the 0 from
        // Reset stays. The other unsigned fields and the fanning scales rely on the same rule.
        ReadUnsigned32(text, m_bank_button);
    } else if (name == "bank_fader") {
        ReadUnsigned32(text, m_bank_fader);
    } else if (name == "timecode_source") {
        // Starts at the last source and searches the names before it, so text that matches none of
        // them gives tsArtNet. The loop therefore need not test that name.
        TTimecodeSource source = tsArtNet;
        for (uint32_t i = tsInternal; i < tsArtNet; ++i) {
            if (tvar::EqualsIC(text, CBaseTimecodeManager::c_strings_timecode_source[i])) {
                source = static_cast<TTimecodeSource>(i);
                break;
            }
        }
        SetTimecodeSource(source);
    } else if (name == "language") {
        m_language = text;
    } else if (name == "tab_colour") {
        ReadUnsigned32(text, m_tab_colour);
    } else if (name == "tab_options") {
        ReadUnsigned32(text, m_tab_options);
    } else if (name == "tab_play") {
        ReadUnsigned32(text, m_tab_play);
    } else if (name == "scroll_monitor") {
        ReadUnsigned32(text, m_scroll_monitor);
    } else if (name == "screen_size") {
        const TScreenSize size = CApp::StringToScreenSize(text);
        // A size that is not recognised keeps the ssWxga from Reset.
        if (size != ssUnknown) {
            m_screen_size = size;
        }
    } else if (name == "generator_attribute") {
        const TAttribute attribute = StringToAttribute(text);
        if (attribute != 60) {
            // Uses the setter because the file holds no generator arguments: the setter fills in
            // the pair that goes with the attribute. The value 60 is skipped above, which keeps
            // attribute 3 with 1.0 and 0.0.
            SetGeneratorAttribute(attribute);
        }
    } else if (name == "generator_order") {
        const TCueGeneratorOrder order = CBaseCuelistManager::StringToCueGeneratorOrder(text);
        if (order != cgoUnknown) {
            m_generator_order = order;
        }
    } else if (name == "fanning_scale_pan") {
        ReadFloat(text, m_fanning_scale_pan);
    } else if (name == "fanning_scale_tilt") {
        ReadFloat(text, m_fanning_scale_tilt);
    } else if (name == "last_check_update" || name == "last_check_data") {
        // The text is parsed into a fresh CDate, so nothing of the date stored before can carry
        // over.
        CDate date;
        date.Load(text);
        (name == "last_check_update" ? m_last_check_update : m_last_check_data) = date;
    } else if (name == "release") {
        m_release.Load(text);
    } else if (name == "wait") {
        m_wait.Load(text);
    } else if (name == "delay") {
        m_delay.Load(text);
    } else if (name == "fade_in") {
        m_fade_in.Load(text);
    } else if (name == "fade_out") {
        m_fade_out.Load(text);
    } else if (name == "latitude") {
        if (ReadFloat(text, real)) {
            m_latitude = real;
        }
    } else if (name == "longitude") {
        if (ReadFloat(text, real)) {
            m_longitude = real;
        }
    } else if (name == "utc") {
        if (ReadSigned32(text, signed_number)) {
            m_utc = signed_number;
        }
    } else if (name == "action_source") {
        m_action_source = CBaseActionlist::StringToSource(text);
    } else if (name == "action_task_type") {
        m_action_task_type = CBaseActionTask::StringToType(text);
    } else if (name == "action_touch_screen_type") {
        m_action_touch_screen_type = CBaseAction::StringToTouchScreenType(text);
    } else if (name == "pattern_type") {
        m_pattern_type = CBasePattern::StringToType(text);
    }
}

void COptions::LoadMidi(TiXmlNode* node) {
    if (node == nullptr) {
        return;
    }
    for (TiXmlElement* device = node->FirstChildElement("device"); device != nullptr;
         device = device->NextSiblingElement("device")) {
        int index = -1;
        // A device whose index is missing or not a number is skipped. Position in the file plays
        // no part, so the two may come in either order; if an index occurs twice, the later
        // element's attributes win.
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
    // TinyXML returns null for a missing attribute, and the field then keeps what it had. An
    // attribute that is present but empty is passed on as empty text.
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
        if (!ElementText(child, text)) {
            continue;
        }
        const std::string name = child->Value();
        if (name == "device_input") {
            // Base 0 reads "0x10" as 16 and "010" as 8. The 64-bit variable lets the range test
            // see numbers too large for an int before the cast could change them, and a saturated
            // value fails that test too.
            long long device = 0;
            // Only a number that fits reaches the audio input.
            if (ReadInteger(text, 0, device) && device >= INT_MIN && device <= INT_MAX && m_audio_in != nullptr) {
                m_audio_in->SetDevice(static_cast<int>(device));
            }
        } else if (name == "enable_input") {
            if (m_audio_in != nullptr) {
                m_audio_in->SetEnabled(Flag(text));
            }
        } else if (name == "enable_output") {
            m_audio_out_enabled = Flag(text);
        }
    }
}

void COptions::LoadForwards(TiXmlNode* node, std::vector<CIpAddress>& list, bool& flag) const {
    // Cleared before the null test, so the list ends up empty even when the node is no element.
    // Without this, a second element of the same kind would add to the entries of the first.
    list.clear();
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // Here the words are "true" and "false", not "on" and "off", matching SaveForwards. Without
    // the attribute, flag keeps its value.
    if (const char* forward = element->Attribute("forward")) {
        flag = tvar::EqualsIC(forward, "true");
    }
    // Children are judged by their text, whatever their tag, and keep their order. If one is
    // refused, the entries after it get an index one lower than their place in the file.
    for (TiXmlNode* child = element->FirstChild(); child != nullptr; child = child->NextSibling()) {
        std::string text;
        CIpAddress destination;
        // A child that names no address is left out.
        if (ElementText(child, text) && destination.Parse(text)) {
            list.push_back(destination);
        }
    }
}

// Builds the document from the current fields and does not merge it with the old file, so elements
// that are not written here disappear on saving. It does not look at the modified flag;
// SaveIfModified does.
bool COptions::Save() {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "no"));
    auto* root = new TiXmlElement("orvel");
    root->SetAttribute("application", CApp::ApplicationToString().c_str());
    const CVersion version = CApp::GetVersion();
    char text[64];
    // Three numbers of at most 10 digits, two dots and the end mark take 33 bytes at most, so the
    // buffer is large enough.
    std::snprintf(text, sizeof text, "%u.%u.%u", static_cast<unsigned>(version.GetMajor()),
                  static_cast<unsigned>(version.GetMinor()), static_cast<unsigned>(version.GetBuild()));
    root->SetAttribute("version", text);
    document.LinkEndChild(root);

    auto* options = new TiXmlElement("options");
    root->LinkEndChild(options);
    AddText(options, "show_file", m_last_saved.string());
    auto* menu = new TiXmlElement("menu");
    for (unsigned n = 0; n < m_menus.size(); ++n) {
        menu->SetAttribute(("tab" + std::to_string(n + 1)).c_str(), OnOff(m_menus[n]));
    }
    options->LinkEndChild(menu);
    AddText(options, "enable_sounds", OnOff(m_audio_out_enabled));
    AddText(options, "enable_keyboard", OnOff(m_keyboard));
    AddUnsigned(options, "udp_port", m_udp_port);
    AddUnsigned(options, "osc_port", m_osc_port);
    AddText(options, "check_updates", OnOff(m_check_updates));
    AddText(options, "auto_save", OnOff(m_auto_save));
    AddText(options, "check_data", OnOff(m_check_data));
    AddText(options, "url_sync_server", m_url_sync_server);
    AddText(options, "colour_mix_htp", OnOff(m_colour_mix_htp));
    AddText(options, "clock_24hours", OnOff(m_24hours_clock));
    AddText(options, "track_cursor", OnOff(m_track_cursor));
    AddText(options, "bind_ip_override", OnOff(m_force_bind_ip));
    AddText(options, "bind_ip", m_bind_ip);
    AddUnsigned(options, "bank_button", m_bank_button);
    AddUnsigned(options, "bank_fader", m_bank_fader);
    // A source without a name is written as the last one, which reads back.
    const uint32_t source = m_timecode_source <= tsArtNet ? m_timecode_source : tsArtNet;
    AddText(options, "timecode_source", CBaseTimecodeManager::c_strings_timecode_source[source]);
    AddText(options, "language", m_language);
    auto* midi = new TiXmlElement("midi");
    options->LinkEndChild(midi);
    SaveMidi(midi);
    auto* audio = new TiXmlElement("audio");
    options->LinkEndChild(audio);
    SaveAudio(audio);
    AddUnsigned(options, "tab_colour", m_tab_colour);
    AddUnsigned(options, "tab_options", m_tab_options);
    AddUnsigned(options, "tab_play", m_tab_play);
    AddUnsigned(options, "scroll_monitor", m_scroll_monitor);
    AddText(options, "screen_size", CApp::ScreenSizeToString(m_screen_size));
    AddText(options, "generator_attribute", AttributeToString(m_generator_attribute));
    AddText(options, "generator_order", CBaseCuelistManager::CueGeneratorOrderToString(m_generator_order));
    AddText(options, "fanning_scale_pan", FloatText(m_fanning_scale_pan));
    AddText(options, "fanning_scale_tilt", FloatText(m_fanning_scale_tilt));
    AddText(options, "last_check_update", m_last_check_update.Save());
    AddText(options, "last_check_data", m_last_check_data.Save());
    AddText(options, "release", m_release.GetString());
    AddText(options, "wait", m_wait.GetString());
    AddText(options, "delay", m_delay.GetString());
    AddText(options, "fade_in", m_fade_in.GetString());
    AddText(options, "fade_out", m_fade_out.GetString());
    AddText(options, "latitude", FloatText(m_latitude));
    AddText(options, "longitude", FloatText(m_longitude));
    AddText(options, "utc", std::to_string(m_utc));
    AddText(options, "action_source", CBaseActionlist::SourceToString(m_action_source));
    AddText(options, "action_task_type", CBaseActionTask::TypeToString(m_action_task_type));
    AddText(options, "action_touch_screen_type", CBaseAction::TouchScreenTypeToString(m_action_touch_screen_type));
    AddText(options, "pattern_type", CBasePattern::TypeToString(m_pattern_type));
    SaveForwards(options, "forward_osc", m_forwards_osc, m_forward_osc);
    SaveForwards(options, "forward_udp", m_forwards_udp, m_forward_udp);

    bool saved = false;
    // With no data folder the path is empty: nothing is written, saved stays false and the log
    // line shows empty brackets.
    if (!m_settings_file.empty()) {
        // Written beside the file and renamed over it, so the old file stays
        // whole until the new one is complete.
        std::filesystem::path temporary = m_settings_file;
        // The temporary options.xml.tmp lies in the same folder, so the rename does not have to
        // cross file systems, which it could not do.
        temporary += ".tmp";
        std::error_code error;
        saved = WriteDocument(document, temporary);
        if (saved) {
            // On POSIX systems this replaces the old file in one step, so another reader sees the
            // old content or the new, not a mix. The error_code form reports failure without
            // throwing, which matters because the destructor calls Save.
            std::filesystem::rename(temporary, m_settings_file, error);
            saved = !error;
        }
        if (!saved) {
            // Tries to clear away the temporary after a failed write or rename. saved already
            // holds the outcome, so an error from this call changes nothing.
            std::filesystem::remove(temporary, error);
        }
    }
    CApp::Log(c_options_source, (saved ? "Saved (" : "Failed to save (") + m_settings_file.string() + ")", 1);
    SetModified(false);
    return saved;
}

void COptions::SaveMidi(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    // The position in this array becomes the index attribute, which LoadMidi maps back: 0 to
    // m_midi_device1 and 1 to m_midi_device2. Swapping the entries would exchange the devices on
    // the next load.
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
    // The three attributes are written even when their text is empty, so LoadMididDevice finds
    // them and takes over the empty value too.
    element->SetAttribute("input", device.GetInput().c_str());
    element->SetAttribute("output", device.GetOutput().c_str());
    element->SetAttribute("map", device.GetMap().c_str());
}

void COptions::SaveAudio(TiXmlElement* element) {
    // Without an audio manager the element stays empty, and a later load then finds no input
    // settings to apply.
    if (element == nullptr || m_audio_in == nullptr) {
        return;
    }
    // to_string writes plain decimal without leading zeros, so the base 0 reading in LoadAudio
    // does not take the number for octal.
    AddText(element, "device_input", std::to_string(m_audio_in->GetDevice()));
    AddText(element, "enable_input", OnOff(m_audio_in->GetEnabled()));
}

void COptions::SaveForwards(TiXmlElement* element, const std::string& name, const std::vector<CIpAddress>& list,
                            bool flag) const {
    if (element == nullptr) {
        return;
    }
    auto* forwards = new TiXmlElement(name.c_str());
    // The attribute and the child elements share the name forward without clashing: the attribute
    // holds the flag, and each child holds one address.
    forwards->SetAttribute("forward", flag ? "true" : "false");
    for (const CIpAddress& destination : list) {
        AddText(forwards, "forward", destination.GetString());
    }
    element->LinkEndChild(forwards);
}
