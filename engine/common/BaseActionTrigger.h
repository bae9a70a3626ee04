#pragma once

#include "app/Arg.h"

#include <cstdint>
#include <string>

// The kind of event a trigger stands for. The names are the show file's and
// the GUI's (TypeToString).
enum TActionTriggerType : uint32_t {
    attUnsigned = 0,
    attState = 1,
    attWeekdayAndTime = 2,
    attDateAndTime = 3,
    attSunrise = 4,
    attSunset = 5,
    // A time of day stored, reached by timecode events ("Timecode").
    attTimecodeTime = 6,
    // A timecode stored ("TC").
    attTC = 7,
    attArtNet = 8,
    attString = 9,
    attMessage = 10,
    attReceiving = 11,
    attButtonPrimair = 23,
    attButtonSecundair = 24,
    attButtonTertiair = 25,
    attButtonQuadruple = 26,
    attLevelPrimair = 27,
    attChannel = 31,
    attBinary = 32,
    attStartup = 33,
    attShutdown = 34,
    attBpm = 36,
    attRelease = 37,
    attTap = 77,
    attBreak = 78,
    attBreakOn = 79,
    // The command keypad's keys 0 to 18, then every change of the command
    // line's input.
    attKey0 = 80,
    attKey1 = 81,
    attKey2 = 82,
    attKey3 = 83,
    attKey4 = 84,
    attKey5 = 85,
    attKey6 = 86,
    attKey7 = 87,
    attKey8 = 88,
    attKey9 = 89,
    attKeyBack = 90,
    attKeyAll = 91,
    attKeyMinus = 92,
    attKeyPlus = 93,
    attKeyThru = 94,
    attKeyFull = 95,
    attKeyAt = 96,
    attKeyEnter = 97,
    attKeyPeriod = 98,
    attCommandLine = 99,
    attIntensity = 103,
    attSpeed = 104,
    attAttack = 105,
    attFlash = 106,
    attGoPlus = 107,
    attGoMinus = 108,
    attShortDown = 109,
    attLongDown = 110,
    // No event of its own: a control that does not exist.
    attTypeUnknown = 113,
    // A wheel's or grid button's new label; a grid taken for or out of the
    // universal selection ("Selection").
    attWheelLabel = 101,
    attUniversalSelection = 112,
    // The programmer dashboard: button n's on state is attReleaseOn + n
    // (its held state attRelease + n); a wheel's active flag and values.
    attReleaseOn = 57,
    attWheelActive = 100,
    attWheelValue = 102,
    // The dashboard banks: every page change ("Page" with the page + 1, then
    // "Page0" to "Page7", true for the page shown) and the two bank buttons;
    // the strips' levels beyond the first and the pick-up of an external
    // fader.
    attPage = 12,
    attPage0 = 13,
    attPageDown = 21,
    attPageUp = 22,
    attLevelSecundair = 28,
    attLevelTertiair = 29,
    attLevelQuadruple = 30,
    attPickup = 35,
    attPage1 = 14,
    attPage2 = 15,
    attPage3 = 16,
    attPage4 = 17,
    attPage5 = 18,
    attPage6 = 19,
    attPage7 = 20,
    attKnockout = 38,
    attRename = 39,
    attDump = 40,
    attShift = 41,
    attEdit = 42,
    attLoad = 43,
    attRecord = 44,
    attHighlight = 45,
    attBlind = 46,
    // A valid number whose name is empty.
    attSwap = 47,
    attClear = 48,
    attPageBeam = 49,
    attPagePosition = 50,
    attPageColourMix = 51,
    attPageColourFix = 52,
    attPageGobo = 53,
    attPageCustom = 54,
    attPageMisc = 55,
    attPageFrame = 56,
    attKnockoutOn = 58,
    attRenameOn = 59,
    attDumpOn = 60,
    attShiftOn = 61,
    attEditOn = 62,
    attLoadOn = 63,
    attRecordOn = 64,
    attHighlightOn = 65,
    attBlindOn = 66,
    attSwapOn = 67,
    attClearOn = 68,
    attBeamOn = 69,
    attPositionOn = 70,
    attColourMixOn = 71,
    attColourFixOn = 72,
    attGoboOn = 73,
    attCustomOn = 74,
    attMiscOn = 75,
    attFrameOn = 76,
    attActive = 111,
};

// The edge of an event.
enum TActionFlank : uint32_t {
    afChange = 0,
    afDown = 1,
    afUp = 2,
    afUnknown = 3,
};

// A GPI trigger's port.
enum TActionTriggerGpi : uint32_t {
    atgPort1 = 0,
    atgPort8 = 7,
    atgByte = 8,
    atgUnknown = 9,
};

// The data a trigger shares with its GUI mirror: which event, which edge,
// the value it carries and the instance of the source that raised it. The
// setters only store here; the engine's trigger adds its rules.
class CBaseActionTrigger {
public:
    TActionTriggerType GetType() const { return m_type; }
    TActionFlank GetFlank() const { return m_flank; }
    CArg GetValue() const { return m_value; }
    // Without a copy, for the matching of every event.
    const CArg& ReadValue() const { return m_value; }
    CArg GetIdentifier() const { return m_identifier; }
    // The message type and index of a MIDI address value, 0 for any other
    // value: two addresses whose keys differ never match, whatever their
    // channels, so that matching can pass over them cheaply.
    uint32_t GetMidiKey() const { return m_midi_key; }

    virtual void SetType(TActionTriggerType type) { m_type = type; }
    virtual void SetFlank(TActionFlank flank) { m_flank = flank; }
    virtual void SetValue(const CArg& value) { StoreValue(value); }
    virtual void SetIdentifier(const CArg& identifier) { m_identifier = identifier; }

    // Type, flank and value; the identifier is not compared.
    bool operator==(const CBaseActionTrigger& other) const {
        return m_type == other.m_type && m_flank == other.m_flank && m_value == other.m_value;
    }
    bool operator!=(const CBaseActionTrigger& other) const { return !(*this == other); }
    // Whether this timecode event has reached the trigger `stored`: a
    // "Timecode" event also reaches a "TC" trigger of the same flank.
    bool operator>=(const CBaseActionTrigger& stored) const;

    // Above 113 the empty text.
    static std::string TypeToString(TActionTriggerType type);
    // Ignores case; the first of 0 to 112 that matches in full, else 113, so
    // the empty text gives 47.
    static TActionTriggerType StringToType(const std::string& text);
    // Above 3 the empty text.
    static std::string FlankToString(TActionFlank flank);
    // Ignores case; 3 when nothing matches.
    static TActionFlank StringToFlank(const std::string& text);
    // Above 9 the empty text.
    static std::string GpioToString(TActionTriggerGpi gpi);
    // Ignores case; 9 when nothing matches.
    static TActionTriggerGpi StringToGpio(const std::string& text);

protected:
    // Copies never go through a base pointer; a trigger is held by value.
    ~CBaseActionTrigger() = default;
    CBaseActionTrigger() = default;
    CBaseActionTrigger(const CBaseActionTrigger&) = default;
    CBaseActionTrigger& operator=(const CBaseActionTrigger&) = default;

    // For the engine's trigger: stores without its rules.
    void StoreType(TActionTriggerType type) { m_type = type; }
    void StoreFlank(TActionFlank flank) { m_flank = flank; }
    void StoreValue(const CArg& value) {
        m_value = value;
        m_midi_key = MidiKeyOf(m_value);
    }

private:
    static uint32_t MidiKeyOf(const CArg& value);

    TActionTriggerType m_type = attUnsigned;
    TActionFlank m_flank = afDown;
    CArg m_value;
    uint32_t m_midi_key = 0;
    CArg m_identifier{0u};
};
