/*
 * Turns presses on a grid of buttons into operations on the playback behind each one. Commands
 * enter through Receive; SetDown records the press and, on release, passes the playback to Act,
 * which picks the operation from the programmer's modes. OnClock shares m_long_press with SetDown,
 * so a hold that has released the playback keeps the later button release from acting as well. The
 * managers are null until SetManagers and again after ClearManagers; a press is then still stored
 * and reported but reaches no playback.
 */
#include "engine/dashboard/DashboardPlaybackGrid.h"

#include "engine/common/EngineRoot.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/cue/SelectionPlayback.h"
#include "engine/dashboard/BaseDashboardPlaybackButtonGrid.h"
#include "engine/dashboard/BaseDashboardPlaybackFaderGrid.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/programmer/Programmer.h"

#include <cstdio>

// Only the address of the context is kept, since the managers are read from it later in
// SetManagers; the context must therefore still exist at that call.
template <class TBase, class TButton>
CDashboardPlaybackGrid<TBase, TButton>::CDashboardPlaybackGrid(const SDashboardContext& context,
                                                               TCmdRecepient recipient, TPlaybackType type)
    : CEnginePart(context.root, recipient), m_context(&context), m_type(type) {}

template <class TBase, class TButton> CDashboardPlaybackGrid<TBase, TButton>::~CDashboardPlaybackGrid() = default;

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::Receive(const CCmdItem& item) {
    static constexpr auto c_playback_grid_commands = CDashboardReplies::Rows<CDashboardPlaybackGrid>({
        {TCmdCommand::GetLabel,
         [](CDashboardPlaybackGrid& grid, CDashboardReplies& replies) {
             replies.AddSecond(CArg(grid.GetLabel(static_cast<TButton>(replies.GetNumber()))));
         }},
        {TCmdCommand::GetActive,
         [](CDashboardPlaybackGrid& grid, CDashboardReplies& replies) {
             replies.AddSecond(CArg(grid.GetActive(static_cast<TButton>(replies.GetNumber()))));
         }},
        {TCmdCommand::ccGetOn, &CDashboardReplies::GetOn<CDashboardPlaybackGrid, TButton>},
        {TCmdCommand::ccGetDown, &CDashboardReplies::GetDown<CDashboardPlaybackGrid, TButton>},
        {TCmdCommand::ccSetDown, &CDashboardReplies::SetDown<CDashboardPlaybackGrid, TButton>},
    });
    CDashboardReplies::Dispatch<CDashboardPlaybackGrid>(*this, c_playback_grid_commands, item);
}

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::SetManagers() {
    m_programmer_dashboard = m_context->programmer_dashboard;
    m_display = m_context->display;
    m_grid = m_context->fixture_grid;
    m_playbacks = m_context->playbacks;
    m_programmer = m_context->programmer;
    m_command_line = m_context->command_line;
    m_selection = m_context->selection_playback;
    m_cuelists = m_context->selection_cuelist;
}

// Without m_playbacks, GetPlayback answers null, so from here on SetDown and OnClock stop before
// they touch a playback.
template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::ClearManagers() {
    m_programmer_dashboard = nullptr;
    m_display = nullptr;
    m_grid = nullptr;
    m_playbacks = nullptr;
    m_programmer = nullptr;
    m_command_line = nullptr;
    m_selection = nullptr;
    m_cuelists = nullptr;
}

template <class TBase, class TButton>
CPlayback* CDashboardPlaybackGrid<TBase, TButton>::GetPlayback(TButton button) const {
    return m_playbacks != nullptr && button < c_buttons ? m_playbacks->GetItemPlayback(m_type, button) : nullptr;
}

// ---------------------------------------------------------------- press, release and hold

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::SetDown(TButton button, bool down) {
    // A repeated press is dropped here, so it cannot restart the hold timer or send a second
    // notification.
    if (button >= c_buttons || this->m_down[button] == down) {
        return;
    }
    m_hold_timers.Start(button);
    this->m_down[button] = down;
    Notify(ncButtonPressedBase + static_cast<unsigned>(button));
    CPlayback* playback = GetPlayback(button);
    if (playback == nullptr) {
        return;
    }
    if (down) {
        // A new press forgets the previous hold; otherwise, after one long press, short presses of
        // this button would have no effect.
        m_long_press[button] = false;
    } else if (!m_long_press[button]) {
        Act(playback);
    }
}

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::OnClock(float delta) {
    m_hold_timers.OnClock([this](unsigned b) { return this->m_down[b]; },
                          [this, delta](unsigned b, float& timer) {
                              timer -= delta;
                              // Zero counts as expired: with 0.25 s left, a delta of 0.25 leaves 0
                              // and the playback is released in this same call.
                              if (timer > 0.0f) {
                                  return;
                              }
                              if (CPlayback* playback = GetPlayback(static_cast<TButton>(b))) {
                                  playback->Release();
                                  m_long_press[b] = true;
                              }
                          });
}

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::Act(CPlayback* playback) {
    // The order is the priority when several modes are on: with Release and Shift both on, the
    // playback is released and Shift is not looked at. Release, Knockout and Edit are switched off
    // after one use, Record only once its helper succeeds, while Load, Dump and Shift are not
    // switched off here.
    if (IsOn(dpbRelease)) {
        playback->Release();
        SwitchOff(dpbRelease);
    } else if (IsOn(dpbRecord)) {
        Record(playback);
    } else if (IsOn(dpbLoad)) {
        Load(playback);
    } else if (IsOn(dpbKnockout)) {
        if (m_programmer != nullptr) {
            m_programmer->Delete(playback);
        }
        SwitchOff(dpbKnockout);
    } else if (IsOn(dpbEdit)) {
        Select(playback);
        if (m_display != nullptr) {
            m_display->AddWindow(ddwPlayback);
        }
        SwitchOff(dpbEdit);
    } else if (IsOn(dpbDump)) {
        Select(playback);
        Dump(playback);
    } else if (IsOn(dpbShift)) {
        playback->GoBack();
    } else {
        playback->GoForward();
    }
}

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::Record(CPlayback* playback) {
    // With the cuelist manager open, Record assigns the first selected cuelist instead of
    // recording; with none selected the mode stays on for another try.
    if (m_display != nullptr && m_display->GetWindow() == ddwCuelistManager) {
        const CCuelist* cuelist = m_cuelists != nullptr ? m_cuelists->GetItem(0) : nullptr;
        if (cuelist != nullptr) {
            playback->Assign(cuelist);
            SwitchOff(dpbRecord);
        }
    } else if (playback->GetCuelist() == nullptr) {
        // The programmer switches Record off and beeps itself, and with
        // nothing to record leaves both alone.
        if (m_programmer != nullptr && m_programmer->Record(playback)) {
            SwitchOff(dpbRecord);
        }
    } else if (m_grid != nullptr && m_grid->GetQueryRecord()) {
        // The first release opens the question; while it is open, the next release on a playback
        // that has a cuelist answers it with append.
        m_grid->ReplyQueryRecord(qrAppend, -1);
    } else if (m_grid != nullptr) {
        // SetQueryRecord takes no playback, so the selection is set first and already points to
        // this one when the question opens.
        Select(playback);
        m_grid->SetQueryRecord(true);
    }
}

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::Load(CPlayback* playback) {
    if (playback->GetCuelist() == nullptr || m_grid == nullptr) {
        return;
    }
    if (m_grid->GetQueryLoad()) {
        m_grid->ReplyQueryLoad(qrLoad, -1);
        return;
    }
    // An open record question is closed first, so that this method does not leave both questions
    // open at once.
    m_grid->SetQueryRecord(false);
    Select(playback);
    m_grid->SetQueryLoad(true);
}

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::Dump(CPlayback* playback) {
    if (m_command_line == nullptr) {
        return;
    }
    char text[16];
    // The number is shown from 1: index 4 gives "PF5 " on a fader grid and "PB5 " on a button
    // grid. Sixteen bytes hold even an eleven-character int with its prefix, blank and terminator,
    // 15 in all.
    std::snprintf(text, sizeof(text), "P%c%d ", m_type == ptFader ? 'F' : 'B', playback->GetIndex() + 1);
    m_command_line->Feed(text);
}

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::Select(CPlayback* playback) {
    if (m_selection != nullptr) {
        m_selection->Set(playback);
    }
}

// Without a programmer dashboard all modes read as off, so Act falls through to GoForward.
template <class TBase, class TButton> bool CDashboardPlaybackGrid<TBase, TButton>::IsOn(unsigned mode) const {
    return m_programmer_dashboard != nullptr && m_programmer_dashboard->GetOn(static_cast<TDashProgButton>(mode));
}

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::SwitchOff(unsigned mode) {
    if (m_programmer_dashboard != nullptr) {
        m_programmer_dashboard->SetOn(static_cast<TDashProgButton>(mode), false);
    }
}

// ---------------------------------------------------------------- states nothing sets

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::SetOn(TButton button, bool on) {
    if (button >= c_buttons || this->m_on[button] == on) {
        return;
    }
    this->m_on[button] = on;
    Notify(ncButtonOnBase + static_cast<unsigned>(button));
}

template <class TBase, class TButton>
void CDashboardPlaybackGrid<TBase, TButton>::SetActive(TButton button, bool active) {
    if (button >= c_buttons || this->m_active[button] == active) {
        return;
    }
    this->m_active[button] = active;
    Notify(ncGridActiveBase + static_cast<unsigned>(button));
}

template <class TBase, class TButton>
void CDashboardPlaybackGrid<TBase, TButton>::SetLabel(TButton button, const std::string& text) {
    if (button >= c_buttons || this->m_labels[button] == text) {
        return;
    }
    this->m_labels[button] = text;
    Notify(ncLabel + static_cast<unsigned>(button));
}

template <class TBase, class TButton> void CDashboardPlaybackGrid<TBase, TButton>::Notify(unsigned code) {
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// The member bodies are in this source file, so other files can link only against the
// instantiations named here; a grid with another base or button type needs its own line.
template class CDashboardPlaybackGrid<CBaseDashboardPlaybackButtonGrid, TDashPlaybackButtonGrid>;
template class CDashboardPlaybackGrid<CBaseDashboardPlaybackFaderGrid, TDashPlaybackFaderGrid>;
