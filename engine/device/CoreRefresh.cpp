// The device object's engine cycle: the refresh cycles that poll the device,
// the master claim and release, and the transfer states.
#include "engine/device/Core.h"

#include "app/App.h"
#include "base/DateAndTime.h"

#include <cstdio>

namespace {

// RefreshSlow and RefreshMedium split on this version. Below it a device is asked for its identity
// item by item in the slow cycle. From it on the medium cycle sends dcOrvelDiscover, whose one
// reply carries most of those items.
const CVersion kCoreRefreshNewProtocol(0, 4, 0);
const CVersion kCoreRefreshOsVersionFirmware(1, 26, 5);
constexpr unsigned kCoreRefreshMasterPayload = 6;
constexpr unsigned kCoreRefreshSecondsPerMinute = 60;

// Packs device types into one bit each, so a row can name several types and be tested with a
// single AND. Types with the values 2 and 5 give 0x24. Each TCoreType value used here must stay
// below 32, because a wider shift of 1u is undefined.
constexpr uint32_t CoreRefreshTypes(std::initializer_list<TCoreType> types) {
    uint32_t mask = 0;
    for (TCoreType type : types) {
        mask |= 1u << type;
    }
    return mask;
}

// With every bit set the type test passes for each device, so such a row depends on the firmware
// and master conditions alone.
constexpr uint32_t c_core_refresh_all = 0xFFFFFFFFu;

// One request of a refresh cycle: the types that send it, from which
// firmware, and whether it stops while this computer masters the device.
struct CCoreRefreshRow {
    uint32_t types;
    TCoreCommand command;
    // Inclusive lower bound: a row with {1, 5, 0} already applies to firmware 1.5.0.
    CVersion firmware;
    // When true, the row pauses while MyMaster() holds and resumes by itself on the first cycle
    // after that.
    bool unless_mastered_here;
};

// The identity every device below protocol 0.4 is asked for in the slow
// cycle, and the Vennix3 on every protocol.
const CCoreRefreshRow c_core_refresh_identity[] = {
    {c_core_refresh_all, dcGetVersionFirmware, {}, false},
    {c_core_refresh_all, dcGetVersionPcb, {}, false},
    {c_core_refresh_all, dcGetVersionOperatingSystem, kCoreRefreshOsVersionFirmware, false},
    {c_core_refresh_all, dcGetMac, {}, false},
    {c_core_refresh_all, dcGetSubnet, {}, false},
    {c_core_refresh_all, dcGetRouter, {}, false},
    {c_core_refresh_all, dcGetLabel, {}, false},
    {c_core_refresh_all, dcGetPcbSerial, {}, false},
    {c_core_refresh_all, dcGetVersionProtocol, {}, false},
};

// Below protocol 0.4 the identity follows the OEM variant, and the
// recorders' date and memories follow it.
const CCoreRefreshRow c_core_refresh_slow_oem[] = {
    {c_core_refresh_all, dcGetOem, {}, false},
};
const CCoreRefreshRow c_core_refresh_slow_recorders[] = {
    {CoreRefreshTypes({dtVennix1, dtTrellis, dtVennix2, dtVennix3}), dcGetDate, {}, false},
    {CoreRefreshTypes({dtVennix1, dtTrellis, dtVennix2, dtVennix3}), dcRecorderGetMemories, {}, false},
};

// The complete slow cycle of dtPennantTouch, since RefreshSlow returns right after running it.
const CCoreRefreshRow c_core_refresh_slow_pennant[] = {
    {c_core_refresh_all, dcGetLabel, {}, false},
    {c_core_refresh_all, dcGetVersionFirmware, {}, false},
};

// Types whose GPI modes are polled, and from which firmware.
const CCoreRefreshRow c_core_refresh_gpi_modes[] = {
    {CoreRefreshTypes({dtVennix2}), dcGpiGetMode, {1, 5, 0}, false},
    {CoreRefreshTypes({dtBramble1, dtBramble2, dtVennix3, dtOmbra}), dcGpiGetMode, {}, false},
};

// Only the time is polled at this pace on old protocols; the date and the memories of the same
// types sit in the slow table. The new protocol polls all three in the medium cycle.
const CCoreRefreshRow c_core_refresh_medium_old[] = {
    {CoreRefreshTypes({dtVennix1, dtTrellis, dtVennix2, dtVennix3}), dcGetTime, {}, false},
};

// The Art-Net destination: polled by these types on every protocol.
const CCoreRefreshRow c_core_refresh_artnet[] = {
    {CoreRefreshTypes({dtQuillon}), dcSettingsGetArtnetDestination, {1, 14, 0}, false},
    {CoreRefreshTypes({dtBramble1}), dcSettingsGetArtnetDestination, {1, 31, 0}, false},
    {CoreRefreshTypes({dtVennix1}), dcSettingsGetArtnetDestination, {1, 77, 0}, false},
};

// Vennix1 is not in this mask, so rows that also serve it have to add it, as the time, date and
// memories rows below do.
constexpr uint32_t c_core_refresh_recorders = CoreRefreshTypes({dtTrellis, dtVennix2, dtVennix3});
constexpr uint32_t c_core_refresh_dmx_boxes = CoreRefreshTypes({dtBramble2, dtQuillon2});
constexpr uint32_t c_core_refresh_skarn = CoreRefreshTypes({dtSkarn1, dtSkarn2});

// The first row is written as a complement: every type except the listed ones sends
// dcOrvelDiscover, so a newly added type is included unless it is named there. Vennix3 is
// excluded, which is why RefreshSlow asks for its identity on every protocol. Where a command has
// several rows, their type sets do not overlap; each type meets one firmware limit per command.
// Keep it so when adding a row, or the lower limit would win.
const CCoreRefreshRow c_core_refresh_medium_new[] = {
    {~CoreRefreshTypes({dtBramble2Tester, dtTrellisTester, dtVennix2Tester, dtPennantTouch, dtVennix3, dtOmbraTester}),
     dcOrvelDiscover,
     {},
     false},
    {CoreRefreshTypes({dtVennix1}) | c_core_refresh_recorders, dcGetTime, {}, false},
    {CoreRefreshTypes({dtVennix1}) | c_core_refresh_recorders, dcGetDate, {}, false},
    {CoreRefreshTypes({dtVennix1}) | c_core_refresh_recorders, dcRecorderGetMemories, {}, false},
    {c_core_refresh_recorders | c_core_refresh_dmx_boxes | c_core_refresh_skarn | CoreRefreshTypes({dtWelkin, dtOmbra}),
     dcGetDhcp,
     {},
     false},
    {c_core_refresh_recorders | c_core_refresh_dmx_boxes | CoreRefreshTypes({dtOmbra}), dcGetDmxSlow, {}, false},
    {c_core_refresh_skarn, dcGetDmxSlow, {1, 27, 0}, false},
    {c_core_refresh_recorders | c_core_refresh_dmx_boxes | c_core_refresh_skarn | CoreRefreshTypes({dtWelkin, dtOmbra}),
     dcSettingsGetArtnetDestination,
     {},
     false},
    {c_core_refresh_recorders | c_core_refresh_dmx_boxes | CoreRefreshTypes({dtBramble1}),
     dcSettingsGetDmxDirection,
     {},
     false},
    {CoreRefreshTypes({dtOmbra}), dcSettingsGetDmxDirection, {1, 4, 0}, false},
    {CoreRefreshTypes({dtWelkin}), dcGpiGetAll, {}, false},
    {CoreRefreshTypes({dtVennix2, dtTrellis}), dcGetPasswordProtected, {1, 22, 0}, false},
    {CoreRefreshTypes({dtWelkin}), dcGetPasswordProtected, {1, 4, 0}, false},
    {CoreRefreshTypes({dtBramble2, dtQuillon2, dtOmbra}), dcGetPasswordProtected, {}, false},
    {CoreRefreshTypes({dtVennix3}), dcGetPasswordProtected, {1, 11, 0}, false},
};

// The GPI input rows pause while this computer is master; the GPO and timecode rows carry on.
// Firmware limits differ per command: a Vennix1 at 1.40 is polled for its inputs, but for timecode
// only from 1.90.
const CCoreRefreshRow c_core_refresh_fast[] = {
    {CoreRefreshTypes({dtVennix1}), dcGpiGetAll, {1, 40, 0}, true},
    {CoreRefreshTypes({dtVennix1}), dcGetTimecode, {1, 90, 0}, false},
    {CoreRefreshTypes({dtVennix2}), dcGpiGetAll, {1, 5, 0}, true},
    {CoreRefreshTypes({dtVennix2}), dcGetTimecode, {1, 6, 0}, false},
    {CoreRefreshTypes({dtBramble1, dtBramble2}), dcGpoGetAll, {}, false},
    {CoreRefreshTypes({dtBramble1}), dcGpiGetAll, {1, 8, 0}, true},
    {CoreRefreshTypes({dtBramble2, dtQuillon, dtDorrit, dtQuillon2, dtWelkin, dtVennix3}), dcGpiGetAll, {}, true},
    {CoreRefreshTypes({dtTrellis}), dcGetTimecode, {1, 9, 0}, false},
    {CoreRefreshTypes({dtWelkin, dtVennix3}), dcGetTimecode, {}, false},
};

// Hands every row that applies to the device to poll, in table order.
template <std::size_t N, class TPoll>
void CoreRefreshRun(const CCoreRefreshRow (&table)[N], const CBaseCore& core, TPoll&& poll) {
    for (const CCoreRefreshRow& row : table) {
        // A Vennix2 at firmware 1.5 shows all three tests on the fast table: its dcGpiGetAll row
        // passes at exactly 1.5, its dcGetTimecode row fails because it needs 1.6, and once
        // MyMaster() is true the first row drops out as well, leaving nothing to poll.
        if ((row.types & (1u << core.GetCoreType())) != 0 && core.GetVersionFirmware() >= row.firmware &&
            !(row.unless_mastered_here && core.MyMaster())) {
            poll(row.command);
        }
    }
}

} // namespace

// Builds a request without payload; index1 matters only for indexed commands such as dcGpiGetMode.
// It goes through AddToOutgoingDataOnce because the cycles offer the same requests over and over.
void CCore::Poll(TCoreCommand command, uint16_t index1) {
    CCoreCommand request;
    request.type = command;
    request.index1 = index1;
    AddToOutgoingDataOnce(request);
}

void CCore::RefreshSlow() {
    // The early return also skips the GPI modes, the calibration progress and the master claim
    // below.
    if (m_type == dtPennantTouch) {
        CoreRefreshRun(c_core_refresh_slow_pennant, *this, [this](TCoreCommand command) { Poll(command); });
        return;
    }
    // Independent of the protocol check that follows, because the medium table never discovers
    // this type.
    if (m_type == dtVennix3) {
        CoreRefreshRun(c_core_refresh_identity, *this, [this](TCoreCommand command) { Poll(command); });
    }
    if (!(m_version_protocol >= kCoreRefreshNewProtocol)) {
        const auto poll = [this](TCoreCommand command) { Poll(command); };
        CoreRefreshRun(c_core_refresh_slow_oem, *this, poll);
        CoreRefreshRun(c_core_refresh_identity, *this, poll);
        CoreRefreshRun(c_core_refresh_slow_recorders, *this, poll);
    }
    // Not run through CoreRefreshRun, since a matching row needs one request per input, with the
    // input number in index1. This loop does not read unless_mastered_here, so setting it in that
    // table would have no effect.
    for (const CCoreRefreshRow& row : c_core_refresh_gpi_modes) {
        if ((row.types & (1u << m_type)) != 0 && m_version_firmware >= row.firmware) {
            for (unsigned gpi = 0; gpi < GetNumberOfGpi(); ++gpi) {
                Poll(dcGpiGetMode, static_cast<uint16_t>(gpi));
            }
        }
    }
    if (m_state == dsCalibration) {
        CDateAndTime now;
        CApp::ReadClock(now);
        char text[32];
        // Whole minutes, rounded down: 119 seconds since the calibration start show as "(1 min)".
        // The text moves on only when a slow cycle runs.
        std::snprintf(text, sizeof text, "(%d min)",
                      static_cast<int>(now.GetTime().GetSecondsLapsed(m_calibration_start) /
                                       static_cast<int64_t>(kCoreRefreshSecondsPerMinute)));
        SetProgress(std::string(text));
    }
    // This computer claims the device while it drives an output or a trigger
    // listens to it.
    if (CApp::i_application == apLantaraPro && IsMastered()) {
        // The claim is a dcSetMaster without payload and is repeated each slow cycle while
        // IsMastered() holds. ReleaseMaster sends the same command with a zero payload, so the
        // payload is what tells the two apart.
        Poll(dcSetMaster);
    }
}

// The protocol selects exactly one of the two tables, while the Art-Net table runs after either.
// Its types do not occur in the Art-Net row of the new table, so no device is asked twice.
void CCore::RefreshMedium() {
    if (!(m_version_protocol >= kCoreRefreshNewProtocol)) {
        CoreRefreshRun(c_core_refresh_medium_old, *this, [this](TCoreCommand command) { Poll(command); });
    } else {
        CoreRefreshRun(c_core_refresh_medium_new, *this, [this](TCoreCommand command) { Poll(command); });
    }
    CoreRefreshRun(c_core_refresh_artnet, *this, [this](TCoreCommand command) { Poll(command); });
}

void CCore::RefreshFast() {
    CoreRefreshRun(c_core_refresh_fast, *this, [this](TCoreCommand command) { Poll(command); });
}

void CCore::ReleaseMaster() {
    // Gives up the claim only when nothing here needs the device any more and MyMaster() still
    // reports this computer as master. The IsMastered() test is the opposite of the one in
    // RefreshSlow, so claim and release cannot both apply at the same moment.
    if (CApp::i_application != apLantaraPro || IsMastered() || !MyMaster()) {
        return;
    }
    CCoreCommand release;
    release.type = dcSetMaster;
    const unsigned char zeros[kCoreRefreshMasterPayload] = {};
    release.SetData(zeros, kCoreRefreshMasterPayload);
    AddToOutgoingDataOnce(release);
}

void CCore::RunRefreshCycles(float delta) {
    DetermineIfRtcIsRunning(delta);
    m_timer_slow += delta;
    if (m_timer_slow > c_refresh_cycle_slow) {
        // Subtracting the interval instead of zeroing the timer keeps the remainder, so the
        // average pace does not drift: with an interval of 2 and a timer at 2.3, 0.3 counts
        // towards the next run. A long delta still gives one run per call, and the backlog is
        // worked off in the following calls.
        m_timer_slow -= c_refresh_cycle_slow;
        RefreshSlow();
    }
    // Checked on every call rather than on a timer, so a release need not wait for the next slow
    // cycle.
    ReleaseMaster();
    m_timer_medium += delta;
    if (m_timer_medium > c_refresh_cycle_medium) {
        m_timer_medium -= c_refresh_cycle_medium;
        RefreshMedium();
    }
    m_timer_fast += delta;
    if (m_timer_fast > c_refresh_cycle_fast) {
        m_timer_fast -= c_refresh_cycle_fast;
        RefreshFast();
    }
}

void CCore::OnClock(float delta) {
    // Comes before the switch, so a state set by this call already decides which branch runs in
    // the same tick.
    TakeFirmwareFile();
    switch (m_state) {
    case dsIdle:
    case dsCalibration:
    case dsUpgradePrepare:
        RunRefreshCycles(delta);
        break;
    // All remaining states count as transfer states. The refresh timers stand still meanwhile and
    // continue from their old values afterwards.
    default:
        RunTransfer(delta);
        break;
    }
    // Needed in both branches, as polls and transfers alike depend on the device's replies.
    ReadIncomingData();
    if (m_action_manager != nullptr) {
        OnClockInputs(delta);
    }
    RunDelayedRestore(delta);
}
