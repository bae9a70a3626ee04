/*
 * Runs one playback strip: four levels and four buttons bound to the playback it currently shows.
 * Data flows both ways. Update compares the playback with the strip's cached copies and reports
 * the differences, while levels and buttons from outside are cached, reported and passed on to the
 * playback. What the secondary button does depends on the programmer's mode buttons, and a long
 * hold can replace the normal release. Level and button changes are raised as action events under
 * the strip's own index and, for fader and button strips, again under a position in the playback
 * grid.
 */
#include "engine/dashboard/DashboardPlayback.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EventSink.h"
#include "engine/cue/BasePlaybackManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/cue/SelectionPlayback.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/programmer/Programmer.h"

#include "base/ActionTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Within -1..1; the infinities go to the ends.
float DashboardPlaybackClamp(float value) {
    return std::clamp(value, -1.0f, 1.0f);
}

// The playback grid's source beside a strip's own, none for the others.
TActionSource DashboardPlaybackGridSource(TActionSource own) {
    // Only fader and button strips have a grid counterpart. For the rest asUnknown tells the
    // callers to skip the second event.
    if (own == asDashboardPlaybackFader) {
        return asDashboardPlaybackFaderGrid;
    }
    return own == asDashboardPlaybackButton ? asDashboardPlaybackButtonGrid : asUnknown;
}

} // namespace

CDashboardPlayback::CDashboardPlayback(CDashboardBank* bank, const SDashboardContext* context, TPlaybackType type)
    : CEnginePart(bank,
                  type == ptFader ? TCmdRecepient::DashboardPlaybackFader : TCmdRecepient::DashboardPlaybackButton),
      CBaseDashboardPlayback(type), m_bank(bank) {
    if (context != nullptr) {
        m_programmer_dashboard = context->programmer_dashboard;
        m_display = context->display;
        m_grid = context->fixture_grid;
        m_playbacks = context->playbacks;
        m_programmer = context->programmer;
        m_events = context->events;
        m_command_line = context->command_line;
        m_selection = context->selection_playback;
        m_cuelists = context->selection_cuelist;
    }
}

CDashboardPlayback::~CDashboardPlayback() = default;

void CDashboardPlayback::Receive(const CCmdItem& item) {
    static constexpr auto c_strip_commands = CDashboardReplies::Rows<CDashboardPlayback>({
        {TCmdCommand::SetLevel, &CDashboardReplies::SetLevel<CDashboardPlayback, TDashPlaybackLevel>},
        {TCmdCommand::ccSetDown, &CDashboardReplies::SetDown<CDashboardPlayback, TDashPlaybackButton>},
    });
    CDashboardReplies::Serve<CDashboardPlayback>(*this, MirrorTable(), c_strip_commands, item);
}

int CDashboardPlayback::GetIndex() const {
    // Without a bank the index is -1. Callers that need an unsigned number turn a negative index
    // into 0.
    return m_bank != nullptr ? m_bank->IndexOf(this) : -1;
}

unsigned CDashboardPlayback::GetRelativeIndex() const {
    constexpr unsigned size = CBasePlaybackManager::c_bank_size;
    const unsigned page = m_bank != nullptr ? m_bank->GetPage() : 0u;
    const int index = GetIndex();
    // The position repeats every eight pages. Strip 3 on page 9 gives (9 * size + 3) % (8 * size)
    // = size + 3, the same as strip 3 on page 1, with pages counted from 0.
    return (page * size + static_cast<unsigned>(index >= 0 ? index : 0)) % (8 * size);
}

TActionSource CDashboardPlayback::GetActionSource() const {
    switch (m_type) {
    case ptFader:
        return asDashboardPlaybackFader;
    case ptButton:
        return asDashboardPlaybackButton;
    case ptGlobal:
        return asDashboardPlaybackGlobal;
    default:
        return asUnknown;
    }
}

// ---------------------------------------------------------------- the playback shown

void CDashboardPlayback::SetPlayback(CPlayback* playback) {
    if (playback == m_playback) {
        return;
    }
    // Set before Update, which reads the new playback through this member. With null, Update
    // returns at once and the cached label, state and levels stay as they were.
    m_playback = playback;
    Update();
    // Pickup belongs to the previous playback. Dropping it means that input through
    // SetIntensityPickup must first come close to the new intensity before it can move it, so the
    // level does not jump on a page change.
    SetPickup(false);
}

// Each value is compared with its cached copy and reported only when it differs, so calling this
// repeatedly on an unchanged playback sends nothing. The cache is written before the report.
void CDashboardPlayback::Update() {
    if (m_playback == nullptr) {
        return;
    }
    const int index = GetIndex();
    if (m_playback->GetLabel() != m_label) {
        m_label = m_playback->GetLabel();
        UpdateProxy(index, TCmdCommand::GetLabel, CArg(m_label));
    }
    // A playback without a cuelist counts as psUnknown, whatever state it gives itself.
    const TPlayState state = m_playback->GetCuelist() != nullptr ? m_playback->GetState() : psUnknown;
    if (state != m_state) {
        m_state = state;
        Notify(ncState);
        TriggerActionsState(GetActionSource());
    }
    // The order must match TDashPlaybackLevel, because the loop index is cast to that type.
    // Swapping two entries would show one level under the name of another and write it back there.
    const float levels[c_levels] = {m_playback->GetIntensity(), m_playback->GetSpeed(), m_playback->GetAttack(),
                                    m_playback->GetFxRate()};
    for (unsigned l = 0; l < c_levels; ++l) {
        const float value = DashboardPlaybackClamp(levels[l]);
        if (value != m_levels[l]) {
            const TDashPlaybackLevel level = static_cast<TDashPlaybackLevel>(l);
            // ChangeLevel also sends the clamped value back to the playback. With the strip at 0.2
            // and a playback speed of 1.5, the strip stores 1 and the playback is set to 1.
            ChangeLevel(level, value);
            TriggerActions(level);
        }
    }
    if (m_playback->GetStepCount() != m_cue_count) {
        m_cue_count = m_playback->GetStepCount();
        UpdateProxy(index, TCmdCommand::GetCount, CArg(m_cue_count));
    }
    if (m_playback->GetStepIndex() != m_cue_index) {
        m_cue_index = m_playback->GetStepIndex();
        UpdateProxy(index, TCmdCommand::ccGetIndex, CArg(m_cue_index));
    }
    if (m_playback->GetCueNumber() != m_cue_number) {
        m_cue_number = m_playback->GetCueNumber();
        UpdateProxy(index, TCmdCommand::ccGetNumber, CArg(m_cue_number));
    }
}

// ---------------------------------------------------------------- levels

void CDashboardPlayback::SetLevel(TDashPlaybackLevel level, float value) {
    // Not a number would pass every clamp and differ on every call.
    if (level >= c_levels || std::isnan(value)) {
        return;
    }
    value = DashboardPlaybackClamp(value);
    if (value == m_levels[level]) {
        return;
    }
    // Must come before TriggerActions, which reads the level back from the strip rather than
    // taking it as an argument.
    ChangeLevel(level, value);
    TriggerActions(level);
}

void CDashboardPlayback::SetIntensityPickup(float value) {
    if (std::isnan(value)) {
        return;
    }
    // Input is ignored until it comes within 0.05 of the current level, and from then on it is
    // followed freely. With the strip at 0.50, an input of 0.30 does nothing, 0.46 picks up and
    // sets 0.46, and a later 0.90 is taken as it is. The distance is measured before clamping, so
    // 1.03 picks up a strip at 1 and is then clamped to it.
    if (std::fabs(m_levels[dplIntensity] - value) < 0.05f) {
        SetPickup(true);
    }
    if (!m_pickup) {
        return;
    }
    value = DashboardPlaybackClamp(value);
    if (value != m_levels[dplIntensity]) {
        ChangeLevel(dplIntensity, value);
        TriggerActions(dplIntensity);
    }
}

void CDashboardPlayback::SetPickup(bool pickup) {
    if (pickup == m_pickup) {
        return;
    }
    // The state is kept even without an event sink; only the report is skipped.
    m_pickup = pickup;
    if (m_events == nullptr) {
        return;
    }
    const int index = GetIndex();
    RaiseEvent(GetActionSource(), attPickup, CArg(static_cast<unsigned>(index >= 0 ? index : 0)), CArg(pickup));
}

// Shared path for every level change. It raises no action event itself, so each caller follows it
// with TriggerActions, and callers have already clamped the value and checked that it differs.
void CDashboardPlayback::ChangeLevel(TDashPlaybackLevel level, float value) {
    m_levels[level] = value;
    Notify(ncMasterBase + static_cast<unsigned>(level));
    ApplyLevel(level, value);
}

void CDashboardPlayback::ApplyLevel(TDashPlaybackLevel level, float value) {
    // With no playback the level lives on the strip alone.
    if (m_playback == nullptr) {
        return;
    }
    switch (level) {
    case dplIntensity:
        m_playback->SetIntensity(value);
        break;
    case dplSpeed:
        m_playback->SetSpeed(value);
        break;
    case dplAttack:
        m_playback->SetAttack(value);
        break;
    case dplFxRate:
        m_playback->SetFxRate(value);
        break;
    }
}

// ---------------------------------------------------------------- buttons

void CDashboardPlayback::SetDown(TDashPlaybackButton button, bool down) {
    if (button >= c_buttons || m_down[button] == down) {
        return;
    }
    // The base call stores the down state, which both the hold timers and TriggerActions read back
    // afterwards.
    CBaseDashboardPlayback::SetDown(button, down);
    m_hold_timers.Start(button);
    if (m_bank != nullptr) {
        m_bank->WakeStrips();
    }
    Notify(ncButtonPressedBase + static_cast<unsigned>(button));
    // With no playback the button does nothing to a cuelist, but the press is still notified and
    // its event raised below.
    if (m_playback != nullptr) {
        const bool shift = IsOn(dpbShift);
        switch (button) {
        case dpbPrimair:
            if (down) {
                // A new press clears the mark of an earlier long press. If this hold becomes a
                // long one, the mark is set again and the release below is swallowed, so the
                // playback does not also get a normal release.
                m_long_press = false;
                m_playback->SetButtonPrimair(true, shift);
            } else if (!m_long_press) {
                m_playback->SetButtonPrimair(false, shift);
            }
            break;
        case dpbSecundair:
            SetDownSecundary(down);
            break;
        case dpbTertiair:
            // In these three modes the tertiary button acts like the secondary one, including its
            // wait for the release. Otherwise it works on the press and its release is not passed
            // on.
            if (IsOn(dpbRelease) || IsOn(dpbEdit) || IsOn(dpbRename)) {
                SetDownSecundary(down);
            } else if (down) {
                m_playback->SetButtonTertiair(true, shift);
            }
            break;
        case dpbQuadruple:
            if (down) {
                m_playback->SetButtonQuadruple(true, shift);
            }
            break;
        }
    }
    TriggerActions(button);
}

void CDashboardPlayback::SetDownSecundary(bool down) {
    // The press only arms the button and the work is done on release, because until then it is not
    // known whether the hold will turn into a long press.
    if (down) {
        m_long_press = false;
        return;
    }
    if (m_long_press || m_playback == nullptr) {
        return;
    }
    const bool shift = IsOn(dpbShift);
    // The first mode that is on wins, so Release goes before Record, Load and the others. Record
    // and HandleLoad decide for themselves when their mode ends, since they may first have to wait
    // for an answer.
    if (IsOn(dpbRelease)) {
        m_playback->Release();
        SwitchOff(dpbRelease);
    } else if (IsOn(dpbRecord)) {
        Record();
    } else if (IsOn(dpbLoad)) {
        HandleLoad(m_grid, m_programmer_dashboard, m_selection, m_programmer, m_playback);
    } else if (IsOn(dpbKnockout)) {
        if (m_programmer != nullptr) {
            m_programmer->Delete(m_playback);
        }
        SwitchOff(dpbKnockout);
    } else if (IsOn(dpbEdit)) {
        Select();
        if (m_display != nullptr) {
            const int index = GetIndex();
            m_display->SetPlaybackSelection(m_type, static_cast<unsigned>(index >= 0 ? index : 0));
            m_display->AddWindow(ddwPlayback);
        }
        SwitchOff(dpbEdit);
    } else if (IsOn(dpbRename)) {
        Select();
        const int number = static_cast<int>(m_bank != nullptr ? m_bank->GetPage() : 0u) + 1;
        if (m_display != nullptr) {
            // The sign tells the strip type and the size the page. Page 2 counted from 0 gives 3
            // for a fader and -3 for a button strip. Adding 1 keeps page 0 distinct, as 0 and -0
            // would be the same number.
            m_display->Rename("playback", m_type == ptFader ? number : -number, m_playback->GetIndex());
        }
        SwitchOff(dpbRename);
    } else if (IsOn(dpbDump)) {
        Select();
        Dump();
    } else {
        // With no mode on, the playback hears only of the release; the press is not passed to it.
        m_playback->SetButtonSecundair(false, shift);
    }
}

// Relies on m_playback being set, which SetDownSecundary has checked.
void CDashboardPlayback::Record() {
    // While the cuelist manager is the open window, Record assigns the first selected cuelist
    // instead of storing the programmer. With nothing selected there, nothing happens and Record
    // stays on for another try.
    if (m_display != nullptr && m_display->GetWindow() == ddwCuelistManager) {
        const CCuelist* cuelist = m_cuelists != nullptr ? m_cuelists->GetItem(0) : nullptr;
        if (cuelist != nullptr) {
            m_playback->Assign(cuelist);
            SwitchOff(dpbRecord);
        }
        return;
    }
    if (m_programmer == nullptr || m_programmer->Empty()) {
        return;
    }
    if (m_playback->GetCuelist() == nullptr) {
        // The programmer switches Record off and beeps itself.
        if (m_programmer->Record(m_playback)) {
            SwitchOff(dpbRecord);
        }
    } else if (m_grid != nullptr && m_grid->GetQueryRecord()) {
        m_grid->ReplyQueryRecord(qrAppend, -1);
    } else if (m_grid != nullptr) {
        Select();
        m_grid->SetQueryRecord(true);
    }
}

// Works on its arguments alone and touches no strip state. A playback that is null or has no
// cuelist ends the call with Load still on.
void CDashboardPlayback::HandleLoad(CDashboardFixture* grid, CDashboardProgrammer* modes, CSelectionPlayback* selection,
                                    CProgrammer* programmer, CPlayback* playback) {
    const CCuelist* cuelist = playback != nullptr ? playback->GetCuelist() : nullptr;
    if (cuelist == nullptr) {
        return;
    }
    // With fewer than two cues there is nothing to choose, so index 0 is loaded without a question
    // and Load goes off. From two cues on the user is asked, and a second press while that
    // question is open answers it with load.
    if (cuelist->GetCountCue() < 2) {
        if (programmer != nullptr) {
            programmer->Load(cuelist, 0);
        }
        if (modes != nullptr) {
            modes->SetOn(dpbLoad, false);
        }
    } else if (grid != nullptr && grid->GetQueryLoad()) {
        grid->ReplyQueryLoad(qrLoad, -1);
    } else if (grid != nullptr) {
        // The record question is closed first so that it is not open together with the load
        // question. The playback is selected before the load question opens.
        grid->SetQueryRecord(false);
        if (selection != nullptr) {
            selection->Set(playback);
        }
        grid->SetQueryLoad(true);
    }
}

void CDashboardPlayback::Dump() {
    if (m_command_line == nullptr) {
        return;
    }
    const unsigned page = m_bank != nullptr ? m_bank->GetPage() : 0u;
    // The longest text is 25 characters: two letters, ten page digits, the dot, eleven for a
    // signed index and the space. With the terminator it fits in the buffer.
    char text[32];
    // Page and index are shown counted from 1. A fader strip on page 0 with playback index 4 feeds
    // "PF1.5 ", and the closing space separates it from what is entered next.
    std::snprintf(text, sizeof(text), "P%c%u.%d ", m_type == ptFader ? 'F' : 'B', page + 1, m_playback->GetIndex() + 1);
    m_command_line->Feed(text);
}

void CDashboardPlayback::Select() {
    if (m_selection != nullptr && m_playback != nullptr) {
        m_selection->Set(m_playback);
    }
}

bool CDashboardPlayback::IsOn(unsigned mode) const {
    // Without a programmer dashboard every mode reads as off, so buttons fall back to their plain
    // action.
    return m_programmer_dashboard != nullptr && m_programmer_dashboard->GetOn(static_cast<TDashProgButton>(mode));
}

void CDashboardPlayback::SwitchOff(unsigned mode) {
    if (m_programmer_dashboard != nullptr) {
        m_programmer_dashboard->SetOn(static_cast<TDashProgButton>(mode), false);
    }
}

// ---------------------------------------------------------------- long press

void CDashboardPlayback::OnClock(float delta) {
    // The first function tells whether a button is still held. The second takes the elapsed time
    // off its timer and reports a long press once the timer reaches zero or less.
    m_hold_timers.OnClock([this](unsigned b) { return m_down[b]; },
                          [this, delta](unsigned b, float& timer) {
                              timer -= delta;
                              if (timer <= 0.0f) {
                                  OnLongTimeDown(static_cast<TDashPlaybackButton>(b));
                              }
                          });
}

void CDashboardPlayback::OnLongTimeDown(TDashPlaybackButton button) {
    if (m_playback == nullptr) {
        return;
    }
    TPlaybackFunction function = pfNone;
    switch (button) {
    case dpbPrimair:
        function = m_playback->GetFunctionButtonPrimair();
        break;
    case dpbSecundair:
        function = m_playback->GetFunctionButtonSecundair();
        break;
    case dpbTertiair:
        function = m_playback->GetFunctionButtonTertiair();
        break;
    case dpbQuadruple:
        function = m_playback->GetFunctionButtonQuadruple();
        break;
    }
    // Only buttons assigned to go plus or go minus have a long press, which releases the playback.
    // The mark makes the following primary or secondary release do nothing more to it; for other
    // functions the hold ends as a normal release.
    if (function == pfGoPlus || function == pfGoMinus) {
        m_playback->Release();
        m_long_press = true;
    }
}

// ---------------------------------------------------------------- reports and events

void CDashboardPlayback::Notify(unsigned code) {
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// Uses m_events unchecked, so every caller tests it first. The trigger value says which strip or
// grid position is meant, and the value carries the new state.
void CDashboardPlayback::RaiseEvent(TActionSource source, unsigned type, const CArg& triggerValue, const CArg& value) {
    CActionTrigger trigger(static_cast<TActionTriggerType>(type), afChange);
    trigger.SetValue(triggerValue);
    m_events->OnEvent(source, trigger, value, 0);
}

void CDashboardPlayback::TriggerActions(TDashPlaybackButton button) {
    if (m_events == nullptr) {
        return;
    }
    // Adding the button number relies on the trigger types following each other in button order.
    const unsigned type = button < c_buttons ? attButtonPrimair + static_cast<unsigned>(button) : attTypeUnknown;
    const int index = GetIndex();
    const CArg down(GetDown(button));
    RaiseEvent(GetActionSource(), type, CArg(static_cast<unsigned>(index >= 0 ? index : 0)), down);
    const TActionSource grid = DashboardPlaybackGridSource(GetActionSource());
    if (grid != asUnknown) {
        // The second event carries the position within the eight pages instead of the index in the
        // bank, so actions can be bound to either.
        RaiseEvent(grid, type, CArg(GetRelativeIndex()), down);
    }
}

void CDashboardPlayback::TriggerActions(TDashPlaybackLevel level) {
    if (m_events == nullptr) {
        return;
    }
    const unsigned type = level < c_levels ? attLevelPrimair + static_cast<unsigned>(level) : attTypeUnknown;
    const int index = GetIndex();
    CArg value(GetLevel(level));
    RaiseEvent(GetActionSource(), type, CArg(static_cast<unsigned>(index >= 0 ? index : 0)), value);
    const TActionSource grid = DashboardPlaybackGridSource(GetActionSource());
    if (grid != asUnknown) {
        if (level == dplFxRate) {
            // The lower bound is widened for the grid event only; the strip's own event has
            // already gone out with the value as it was.
            value.SetMin(-1.0f);
        }
        RaiseEvent(grid, type, CArg(GetRelativeIndex()), value);
    }
}

void CDashboardPlayback::TriggerActionsState(TActionSource source) {
    if (m_events == nullptr) {
        return;
    }
    const int index = GetIndex();
    // As a play state, so that pad and LED tasks read it as one.
    RaiseEvent(source, attState, CArg(static_cast<unsigned>(index >= 0 ? index : 0)), CArg(m_state));
}

// Raises the events for every button and level from the stored values, whether or not they
// changed. The play state and pickup are not included.
void CDashboardPlayback::TriggerActionsRelative() {
    for (unsigned b = 0; b < c_buttons; ++b) {
        TriggerActions(static_cast<TDashPlaybackButton>(b));
    }
    for (unsigned l = 0; l < c_levels; ++l) {
        TriggerActions(static_cast<TDashPlaybackLevel>(l));
    }
}
