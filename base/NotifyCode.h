#pragma once

#include "base/Attribute.h"

// What a change notice reports: the first argument of a command item with
// command Notify, and the code a proxy passes on to its observers. The
// numbers travel between the threads; gaps are codes nobody sends. The
// families from 500 up add a number to their base.
enum TNotifyCode : unsigned {
    ncAll = 0,              // anything may have changed: ask for everything
    ncNotes = 2,            // the notes text
    ncList = 3,             // the list of children
    ncModified = 4,         // the modified flag
    ncRelease = 6,          // being deleted: let go of it; of the settings: the release time
    ncState = 7,            // the run, play or load state
    ncGlobal = 9,           // the global cuelists were built anew
    ncFilename = 10,        // the show file name
    ncLoop = 11,            // the loop switch
    ncSpeed = 13,           // the speed
    ncTime = 14,            // the time of day
    ncAddress = 20,         // the DMX address
    ncType = 22,            // the type of a range; the timecode's frame rate
    ncMonitorUniverse = 23, // the universe a monitor shows
    ncPositionFlag = 24,    // an invert or swap flag of pan and tilt
    ncFadeIn = 26,          // the fade-in time
    ncFadeOut = 27,         // the fade-out time
    ncUser = 28,            // the user name
    ncTarget = 29,          // the list of targets
    ncPosition = 31,        // the position
    ncPersonality = 32,     // the personality in use
    ncListMode = 33,        // the list of modes
    ncSelection = 38,       // the selection
    ncDelay = 54,           // the delay time
    ncArgument = 56,        // the value
    ncAttack = 66,          // the attack level
    ncProgress = 71,        // the loading progress
    // The picture that ccGetImage asks for: a universe's channel occupancy,
    // the matrix's output frame.
    ncImage = 72,
    ncScreenSize = 73,   // the screen size
    ncPaletteIndex = 78, // the palette a value refers to
    ncCheckUpdates = 81, // the update check switch
    // The value that GetValue asks for: a pattern parameter's, an action
    // trigger's, a wheel's list of values; the start-up messages' finished flag.
    ncValue = 84,
    ncPrecedence = 83,          // the precedence
    ncListMember = 87,          // the list of matrix members
    ncListLayer = 88,           // the list of matrix layers
    ncCondition = 90,           // the start condition
    ncWait = 91,                // the wait time
    ncIndex = 92,               // the current step or cue; the tempo's beat
    ncClass = 96,               // the fixture class
    ncDate = 105,               // the date
    ncChase = 109,              // the chase switch
    ncRemoved = 113,            // one child was removed; the index says which
    ncTempoDivider = 116,       // the tempo divider
    ncClear = 117,              // everything is being cleared
    ncLanguage = 120,           // the language
    ncTabColour = 123,          // the tab shown on the colour page
    ncTabOptions = 124,         // the tab shown on the options page
    ncTabPlay = 125,            // the tab shown on the play page
    ncFanningPan = 126,         // the fanning scale of pan
    ncFanningTilt = 127,        // the fanning scale of tilt
    ncBeatDuration = 128,       // the length of a beat
    ncGeneratorArgument = 135,  // the cue generator's values
    ncGeneratorAttribute = 136, // the cue generator's attribute
    ncGeneratorOrder = 137,     // the cue generator's order
    ncCheckData = 138,          // the library check switch
    ncLastCheckUpdate = 139,    // the date of the last update check
    ncLastCheckData = 140,      // the date of the last library check
    ncListSub = 145,            // the list of sub-fixtures
    ncColourMixHtp = 147,       // the colour mix HTP switch
    ncFlash = 151,              // the flash or solo switch
    ncListRange = 155,          // the list of ranges
    ncOffset = 156,             // the offset
    ncMax = 157,                // the upper limit
    ncMin = 158,                // the lower limit
    nc24HoursClock = 159,       // the 24-hour clock switch
    ncFaderStart = 160,         // the fader start switch
    ncAlias = 161,              // the alias
    ncAngle = 162,              // the pan or tilt angle
    ncInsert = 163,             // one child was inserted; the index says where
    ncMaster = 177,             // a device's master address; a universe's master switch
    ncMatrixMapping = 181,      // the matrix mapping
    ncMatrixWidth = 182,        // the matrix width
    ncRestart = 183,            // the beat was restarted
    ncActionTaskType = 190,     // the remembered action task type
    ncPort = 193,               // a server's port
    ncReleaseTime = 196,        // the release time
    ncBackground = 197,         // the background switch
    ncUtc = 198,                // the offset from UTC
    ncLatitude = 200,           // the latitude
    ncLongitude = 201,          // the longitude
    ncListChange = 204,         // the list of changes
    ncSnap = 205,               // the beat snapped to the tempo
    ncVirtualDimmer = 206,      // the virtual dimmer switch
    ncArtNetIp = 207,           // the Art-Net address
    ncSubnet = 208,             // a device's subnet mask; a universe's Art-Net sub-net and universe
    ncOscPort = 216,            // the OSC port
    ncUdpPort = 217,            // the UDP port
    ncWidth = 251,              // the width
    ncHeight = 252,             // the height
    ncSunrise = 259,            // the time of sunrise
    ncSunset = 260,             // the time of sunset
    ncPatternType = 261,        // the remembered pattern type
    ncImportFilter = 264,       // the import filter
    ncCueNumber = 266,          // the number of the current cue
    ncForwardOsc = 267,         // the OSC forwarding
    ncForwardUdp = 268,         // the UDP forwarding
    ncActionSource = 269,       // the remembered action source
    ncTouchScreenType = 270,    // the remembered touch-screen action type
    ncMonitorIn = 273,          // new data on an input monitor
    ncTrackCursor = 281,        // the cursor tracking switch
    ncGoPlus = 285,             // a go forward
    ncGoMinus = 286,            // a go back
    ncAutoSave = 287,           // the auto-save switch
    ncRepeat = 291,             // what follows the last cue
    ncSounds = 296,             // the sounds switch
    ncAttributeBase = 500,      // plus an attribute: that attribute's value
    ncButtonOnBase = 600,       // plus a button: whether it is on
    ncButtonPressedBase = 700,  // plus a button: whether it is held down
    ncDisplayBase = 800,        // plus a display line: its text
    ncMasterBase = 900,         // plus a master level: its value
    ncGridActiveBase = 1000,    // plus a grid cell: whether it is active
    ncLabel = 1100,             // the label
    // A device's record.
    ncCoreFirmware = 175,  // the firmware version
    ncCorePcb = 176,       // the PCB version
    ncCoreGpo = 189,       // the output bits
    ncCoreMac = 209,       // the MAC address
    ncCorePcbSerial = 210, // the PCB serial
    ncCoreOem = 212,       // the brand variant
    ncCoreRouter = 222,    // the router
    ncCoreProtocol = 262,  // the protocol version
    ncCoreTimecode = 283,  // the timecode of input 1
    ncCoreError = 295,     // the device refused a recording
    ncCoreGpiMode = 308,   // the GPI modes
    ncLevel = 1200,        // a channel level
    // The UDP and OSC monitors.
    ncMonitorInRow = 271,  // one row of an input monitor was replaced
    ncMonitorOutRow = 272, // one row of an output monitor was replaced
    ncMonitorOut = 274,    // new data on an output monitor
    ncRotation = 191,      // the rotation
    ncPage = 171,          // the page a grid shows
    ncFolder = 104,        // the folder a file browser lists
    ncSize = 106,          // a file's size
    ncWindow = 119,        // the window the display shows
    ncRename = 187,        // a rename was asked for
    ncReadOnly = 304,      // a show file's read-only mark
    // The pixel matrix mirrors.
    ncMatrixIndicate = 153, // the identification switch
    ncMatrixFrame = 192,    // a new frame was rendered: ask for it
    ncMemberX = 253,        // a member's x
    ncMemberY = 254,        // a member's y
    ncFixtureLink = 265,    // the fixture mirror a member stands for
    ncLayerMask = 300,      // a layer's mask
    ncMatrixMix = 302,      // how the layers combine
    ncFixtureList = 15,     // a palette mirror's list of fixture labels is stale
    // The universe mirrors.
    ncEnabled = 19,       // an output protocol's switch; a programmer wheel's
    ncConnection = 67,    // the device output a universe goes to
    ncValidSubnet = 112,  // no other universe has the same Art-Net address
    ncsAcnUniverse = 301, // the sACN universe
    // The sync change list mirrors.
    ncSyncAction = 18,    // a change's action
    ncSyncCategory = 141, // a change's category
    ncSyncRevision = 142, // a change's revision
    ncSyncCheck = 143,    // a change's check mark
    ncSyncStatus = 144,   // the client's status
    // A recording device's clock and ports.
    ncCoreDmxInputPorts = 133,          // the ports configured as DMX inputs
    ncCoreCalibration = 219,            // the current clock calibration
    ncCoreRecommendedCalibration = 220, // a measurement recommended a calibration
    ncCoreCalibrationDone = 221,        // the calibration measurement ended
    // The personality wheels and sub-fixture definitions.
    ncListWheel = 152,      // the list of wheels
    ncListSlot = 154,       // the list of slots
    ncPart = 203,           // the attribute part of a wheel or slot
    ncChannelsStale = 1201, // the channel count must be worked out again (ncLevel follows)
    // The GUI mirrors' own codes and the engine's codes they tell apart.
    ncPersonalityRequest = 21, // a fixture mirror is to ask for its personality again
    ncButtonFunction = 39,     // a playback's primary or secondary button function
    ncStepIndex = 42,          // a playback's current step
    ncMidiClock = 45,          // the tempo's MIDI clock switch
    ncModelComplete = 69,      // a personality model mirror's digest equals the engine's: its content is complete
    // Cue codes whose fields the cue mirror does not keep; the cue lists
    // repaint the cue's row.
    ncCueRowA = 93,
    ncCueRowB = 94,
    ncCueRowC = 95,
    ncCaption = 130,        // a bank's or playback's shown text: the bank window's row, the playback view's label
    ncBundle = 164,         // a playback's bundle
    ncFilteredList = 263,   // the patch mirror's filtered list
    ncUniverseFilter = 264, // the patch mirror's universe filter (ncImportFilter's number)
    ncCueLink = 265,        // a cue's link (ncFixtureLink's number)
    ncQuery = 282,          // a dashboard grid's record or load question
    ncFxRate = 284,         // a playback's FX rate
    ncWheelReady = 303,     // a programmer wheel has its values
    ncCell = 15,            // a programmer stream's cell (ncFixtureList's number)
    ncActivity = 79,        // an action's or actionlist's activity pulse
    ncFlank = 185,          // a trigger's flank
    ncLearn = 186,          // an action's learn switch
    ncTriggerType = 188,    // a trigger's type
    ncColour = 517,         // an action's colour

    // A device's record, further values.
    ncCoreTracksInBackup = 202,    // a recording device's tracks are being written into a backup
    ncCoreType = 243,              // the device type
    ncCoreShowControlCount = 249,  // the number of show-control entries
    ncCoreRecordings = 295,        // the number of recordings (ncCoreError's number)
    ncCoreArtNetDestination = 298, // the Art-Net destination
    ncCoreDhcp = 305,              // the DHCP switch
    ncCoreCommunication = 306,     // the device answered
    ncCoreRtc = 307,               // the device's clock runs
    ncCorePassword = 309,          // the password protection
    ncCoreSlowDmx = 311,           // the slow DMX switch
    ncCoreGpi = 1500,              // a GPI value

    // The MIDI manager and its slots.
    ncMidiMaps = 122,    // the map library; a slot's map name
    ncMidiInputs = 256,  // the list of inputs; a slot's input name
    ncMidiOutputs = 257, // the list of outputs; a slot's output name

    // An actionlist's identifier and a MIDI-map list's channel.
    ncIdentifier = 258,
    ncMidiChannel = 1200,

    // An action task's function, feature and parameters.
    ncFunction = 39, // ncButtonFunction's number
    ncFeature = 184,
    ncParameter1 = 194,
    ncParameter2 = 195,

    // The audio input's device; the audio options page listens for it.
    ncAudioDevice = 242,

    // An actionlist's or the timecode manager's source; an actionlist's page
    // labels; an action's confirmation.
    ncSource = 16,
    ncPages = 52,
    ncConfirm = 167,

    // The MIDI manager's receiving indicator.
    ncMidiReceiving = 134,
};

// The code that reports a change of one fixture attribute.
constexpr unsigned NotifyAttribute(TAttribute attribute) {
    return ncAttributeBase + static_cast<unsigned>(attribute);
}
