/*
 * Turns button presses, mirror commands and clock ticks into programmer modes, page changes and
 * wheel contents. SetDown reports a press or release and then runs that button's step, which
 * usually ends in SetOn, where modes exclude one another. Commands arrive through Receive and
 * Process and use the same setters, so both paths notify the mirror alike. Page and programmer
 * changes only set the dirty flag; OnClock then refreshes the button states and gathers all wheel
 * values in one walk. SetManagers has to run before the engine objects can be reached, and after
 * ClearManagers the null checks turn the calls to them into no-ops.
 */
#include "engine/dashboard/DashboardProgrammer.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/cue/SelectionCue.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/programmer/SelectionPalette.h"

#include "base/ActionTypes.h"

namespace {

// Float cycles never add up to the hold time exactly: without this a hold of
// forty 25 ms cycles could miss a whole second by a rounding rest.
constexpr float c_prog_hold_rest = 1e-6f;

// The modes a mode turned on ends, in this order; only buttons below
// Highlight end others.
struct SProgExcluded {
    TDashProgButton buttons[5];
    // Slots past the count are zero, and zero is the number of Release, so a loop over the whole
    // array would end Release by mistake.
    unsigned count;
};
// Indexed by button number, so the rows must stay in the enum's order. Dump and Shift have empty
// rows because they end no other mode.
const SProgExcluded c_prog_excluded[dpbHighlight] = {
    {{dpbKnockout, dpbLoad, dpbRecord, dpbRename}, 4},             // Release
    {{dpbRelease, dpbLoad, dpbRecord, dpbRename}, 4},              // Knockout
    {{dpbEdit, dpbRelease, dpbKnockout, dpbLoad, dpbRecord}, 5},   // Rename
    {{}, 0},                                                       // Dump
    {{}, 0},                                                       // Shift
    {{dpbRename, dpbRelease, dpbKnockout, dpbLoad, dpbRecord}, 5}, // Edit
    {{dpbRelease, dpbKnockout, dpbRecord, dpbRename}, 4},          // Load
    {{dpbRelease, dpbLoad, dpbKnockout, dpbRename}, 4},            // Record
};

// The object the display renames for the window it shows.
struct SProgRenameRow {
    TDashDisplayWindow window;
    const char* object;
};
// A window without a row here makes the Rename button toggle Rename mode instead.
const SProgRenameRow c_prog_rename_rows[] = {
    {ddwGroup, "group"}, {ddwPalette, "palette"}, {ddwCuelist, "cuelist"}, {ddwCue, "cue"}, {ddwAction, "action"},
};

// ppNone follows the last page, so its number is also the page count.
constexpr unsigned c_prog_pages = ppNone;

} // namespace

// Press and release of buttons 0 to 11; page buttons are handled apart.
const CDashboardProgrammer::SButtonSteps CDashboardProgrammer::c_button_steps[] = {
    {&CDashboardProgrammer::PressRelease, &CDashboardProgrammer::ReleaseRelease},
    {&CDashboardProgrammer::PressKnockout, nullptr},
    {&CDashboardProgrammer::DoRename, nullptr},
    {&CDashboardProgrammer::DoDump, nullptr},
    {&CDashboardProgrammer::PressShift, &CDashboardProgrammer::ReleaseShift},
    {&CDashboardProgrammer::DoEdit, nullptr},
    {&CDashboardProgrammer::DoLoad, nullptr},
    {&CDashboardProgrammer::DoRecord, nullptr},
    {&CDashboardProgrammer::PressHighlight, &CDashboardProgrammer::ReleaseHighlight},
    {&CDashboardProgrammer::PressBlind, nullptr},
    {&CDashboardProgrammer::PressSwap, nullptr},
    {&CDashboardProgrammer::PressClear, nullptr},
};

// Keeps only a pointer to the context, which SetManagers reads later, so the context must outlive
// that call. The engine objects stay null and the wheel list empty until then.
CDashboardProgrammer::CDashboardProgrammer(const SDashboardContext& context)
    : CEnginePart(context.root, TCmdRecepient::DashboardProgrammer), m_context(&context) {}

CDashboardProgrammer::~CDashboardProgrammer() = default;

// A negative index is turned away before the cast, since -1 would become a huge unsigned number;
// GetItem catches the indexes that are too high.
void CDashboardProgrammer::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::DashboardProgrammer) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::DashboardProgWheel && item.GetIndex() >= 0) {
        if (CDashboardProgWheel* wheel = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            wheel->Receive(item);
        }
    }
}

// A further command needs a row here and a static handler that takes the dashboard and the
// replies.
void CDashboardProgrammer::Process(const CCmdItem& item) {
    static constexpr auto c_commands = CDashboardReplies::Rows<CDashboardProgrammer>({
        {TCmdCommand::SetValue, &CDashboardProgrammer::ReceiveSetValue},
        {TCmdCommand::ccSetWheel, &CDashboardProgrammer::ReceiveSetWheel},
        {TCmdCommand::ccSetPage, &CDashboardProgrammer::ReceiveSetPage},
        {TCmdCommand::ccSetDown, &CDashboardReplies::SetDown<CDashboardProgrammer, TDashProgButton>},
    });
    CDashboardReplies::Serve<CDashboardProgrammer>(*this, MirrorTable(), c_commands, item);
}

// Knockout takes precedence over the value: the attribute leaves the programmer, the argument is
// ignored and the mode ends after this one use. Otherwise index -1 goes to the programmer's
// SetValue, while 0 and up names one selected sub by its position; lower indexes do nothing.
void CDashboardProgrammer::ReceiveSetValue(CDashboardProgrammer& dashboard, CDashboardReplies& replies) {
    const CCmdItem& item = replies.GetItem();
    CProgrammer* programmer = dashboard.m_programmer;
    const uint32_t attribute_number = replies.GetNumber();
    // atParked is no attribute; larger numbers name none either.
    if (programmer == nullptr || !replies.HasArguments(2) || attribute_number >= atParked) {
        return;
    }
    const auto attribute = static_cast<TAttribute>(attribute_number);
    if (dashboard.GetOn(dpbKnockout)) {
        programmer->Clear(attribute);
        dashboard.SetOn(dpbKnockout, false);
    } else if (item.GetIndex() == -1) {
        programmer->SetValue(attribute, item.GetArgument2());
    } else if (item.GetIndex() >= 0 && dashboard.m_selection != nullptr) {
        programmer->SetAttribute(dashboard.m_selection->GetItemFixtureSub(static_cast<unsigned>(item.GetIndex())),
                                 attribute, item.GetArgument2());
    }
}

void CDashboardProgrammer::ReceiveSetWheel(CDashboardProgrammer& dashboard, CDashboardReplies& replies) {
    const CCmdItem& item = replies.GetItem();
    CDashboardProgWheel* wheel =
        item.GetIndex() >= 0 ? dashboard.GetItem(static_cast<unsigned>(item.GetIndex())) : nullptr;
    // The argument is checked before it is read; an item without one leaves the wheel as it is.
    if (wheel != nullptr && replies.HasArguments(1)) {
        wheel->Set(item.GetArgument1());
    }
}

void CDashboardProgrammer::ReceiveSetPage(CDashboardProgrammer& dashboard, CDashboardReplies& replies) {
    if (replies.HasArguments(1)) {
        const uint32_t page = replies.GetNumber();
        // Clamped while still an unsigned number, so a huge value ends on the last page whatever
        // the cast to the enum would make of it.
        dashboard.SetPage(static_cast<TProgrammerPage>(page < c_prog_pages ? page : c_prog_pages - 1));
    }
}

// Copies the context's pointers first, because the steps below already raise events through them.
// It lays out the page itself, as SetPage returns early when the page has not changed. A second
// call rebinds and lays out again but keeps the existing wheels.
void CDashboardProgrammer::SetManagers() {
    m_cues = m_context->cues;
    m_playbacks = m_context->playbacks;
    m_events = m_context->events;
    m_programmer = m_context->programmer;
    m_command_line = m_context->command_line;
    m_display = m_context->display;
    m_fixture_grid = m_context->fixture_grid;
    m_selection_palette = m_context->selection_palette;
    m_selection_cuelist = m_context->selection_cuelist;
    m_selection_cue = m_context->selection_cue;
    m_selection_group = m_context->selection_group;
    m_selection = m_context->selection;
    UpdatePageButtons();
    if (m_wheels.empty()) {
        AddWheels();
    }
    // Has to follow AddWheels, since it fills only wheels that are in the list.
    InitializeWheels();
    m_dirty = true;
}

void CDashboardProgrammer::AddWheels() {
    for (unsigned i = 0; i < c_wheels; ++i) {
        m_wheels.push_back(std::make_unique<CDashboardProgWheel>(this));
    }
}

// Modes, page and wheel layout stay as they are; only the pointers go, so a later SetManagers
// carries on from the same state.
void CDashboardProgrammer::ClearManagers() {
    m_cues = nullptr;
    m_playbacks = nullptr;
    m_events = nullptr;
    m_programmer = nullptr;
    m_command_line = nullptr;
    m_display = nullptr;
    m_fixture_grid = nullptr;
    m_selection_palette = nullptr;
    m_selection_cuelist = nullptr;
    m_selection_cue = nullptr;
    m_selection_group = nullptr;
    m_selection = nullptr;
}

// Long presses run before the refresh, so a change they make to the dirty flag is served in the
// same tick.
void CDashboardProgrammer::OnClock(float delta) {
    m_hold_timers.OnClock([this](unsigned b) { return m_down[b]; },
                          [this, delta](unsigned b, float& timer) {
                              timer -= delta;
                              // The small limit replaces a test against zero: a rest of 0.0000004
                              // s already counts as run out, so the long press does not wait for
                              // another cycle.
                              if (timer < c_prog_hold_rest) {
                                  timer = 0.0f;
                                  OnLongTimeDown(static_cast<TDashProgButton>(b));
                              }
                          });
    if (m_dirty) {
        UpdateProgrammer();
    }
}

void CDashboardProgrammer::OnLongTimeDown(TDashProgButton button) {
    switch (button) {
    case dpbRelease:
        // Tells ReleaseRelease that this press is used up; without it, letting go would toggle
        // Release on again right after it was ended below.
        m_release_held = true;
        if (m_playbacks != nullptr) {
            m_playbacks->StopAll();
        }
        SetOn(dpbRelease, false);
        break;
    case dpbShift:
        // Shift was already toggled by the press, so the flag only has to make ReleaseShift switch
        // it off. Highlight works the same way.
        m_shift_held = true;
        break;
    case dpbHighlight:
        m_highlight_held = true;
        break;
    default:
        // No other button has a long press.
        break;
    }
}

// The listeners hear of the press before its step runs, so they see the button go down before any
// mode changes as a result.
void CDashboardProgrammer::SetDown(TDashProgButton button, bool down) {
    if (button >= c_buttons || m_down[button] == down) {
        return;
    }
    // The qualified name is needed: a plain SetDown would call this override again.
    CBaseDashboardProgrammer::SetDown(button, down);
    // Runs for releases too; the predicate given in OnClock tells the timers which buttons are
    // down.
    m_hold_timers.Start(button);
    // The code is base plus button number, so button 3 sends ncButtonPressedBase + 3. These codes
    // and the action types must follow the button order without gaps.
    Notify(ncButtonPressedBase + static_cast<unsigned>(button));
    TriggerAction(static_cast<TActionTriggerType>(attRelease + static_cast<unsigned>(button)), down);
    // Page buttons act on the press alone and must leave here, because the step table has no rows
    // for them.
    if (button >= dpbPageBeam) {
        if (down) {
            PressPage(static_cast<TProgrammerPage>(button - dpbPageBeam));
        }
        return;
    }
    const TButtonStep step = down ? c_button_steps[button].press : c_button_steps[button].release;
    if (step != nullptr) {
        (this->*step)();
    }
}

// Each button that really changes sends its own notification and action event. The state is stored
// first, so a repeated call for the same value ends at the check above it.
void CDashboardProgrammer::SetOn(TDashProgButton button, bool on) {
    if (button >= c_buttons || m_on[button] == on) {
        return;
    }
    m_on[button] = on;
    Notify(ncButtonOnBase + static_cast<unsigned>(button));
    TriggerAction(static_cast<TActionTriggerType>(attReleaseOn + static_cast<unsigned>(button)), on);
    // The mode changes even when the selection or programmer is not bound; then only the effect on
    // that object is left out.
    if (button == dpbHighlight && m_selection != nullptr) {
        m_selection->SetHighlight(on);
    } else if (button == dpbBlind && m_programmer != nullptr) {
        m_programmer->SetBlind(on);
    }
    // Also guards the table below, which has no rows from Highlight upwards.
    if (!on || button >= dpbHighlight) {
        return;
    }
    const SProgExcluded& excluded = c_prog_excluded[button];
    for (unsigned i = 0; i < excluded.count; ++i) {
        // Goes just one level deep, since a call that turns a mode off returns before it gets
        // here. Turning Load on while Record is on first reports Load on, then Record off.
        SetOn(excluded.buttons[i], false);
    }
}

void CDashboardProgrammer::SetActive(TDashProgButton button, bool active) {
    if (button >= c_buttons || m_active[button] == active) {
        return;
    }
    m_active[button] = active;
    Notify(ncGridActiveBase + static_cast<unsigned>(button));
    // PressClear never toggles a mode, so Clear's place among the "on" events carries its active
    // state instead.
    if (button == dpbClear) {
        TriggerAction(static_cast<TActionTriggerType>(attReleaseOn + static_cast<unsigned>(dpbClear)), active);
    }
}

// The new page is stored before the buttons and wheels are updated, as both read it back. Labels
// and attributes change at once, while the wheel values follow on the next clock.
void CDashboardProgrammer::SetPage(TProgrammerPage page) {
    if (page < ppBeam) {
        page = ppBeam;
    } else if (page >= ppNone) {
        page = ppFrame;
    }
    if (page == m_page) {
        return;
    }
    m_page = page;
    UpdateProxy(TCmdCommand::ccGetPage, CArg(static_cast<unsigned>(page)));
    UpdatePageButtons();
    InitializeWheels();
    m_dirty = true;
}

// Wraps round, unlike SetPage, which clamps: after ppFrame comes ppBeam.
void CDashboardProgrammer::IncrementPage() {
    SetPage(m_page >= ppFrame ? ppBeam : static_cast<TProgrammerPage>(m_page + 1));
}

void CDashboardProgrammer::DecrementPage() {
    SetPage(m_page <= ppBeam ? ppFrame : static_cast<TProgrammerPage>(m_page - 1));
}

// Lights exactly the current page's button. Going from page 2 to 5 changes two buttons, 2 off and
// then 5 on; going from 5 to 2 lights 2 before 5 goes dark, because the walk runs upwards.
void CDashboardProgrammer::UpdatePageButtons() {
    for (unsigned k = 0; k < c_prog_pages; ++k) {
        SetOn(static_cast<TDashProgButton>(dpbPageBeam + k), static_cast<unsigned>(m_page) == k);
    }
}

void CDashboardProgrammer::UpdateProgrammer() {
    UpdateProgrammerPages();
    UpdateProgrammerWheels();
    // Cleared even if no programmer is bound, so that the clock can rest; SetManagers sets it
    // again.
    m_dirty = false;
}

void CDashboardProgrammer::UpdateProgrammerPages() {
    if (m_programmer == nullptr) {
        return;
    }
    for (unsigned k = 0; k < c_prog_pages; ++k) {
        SetActive(static_cast<TDashProgButton>(dpbPageBeam + k),
                  m_programmer->ContainsSelection(static_cast<TProgrammerPage>(k)));
    }
    // Clear looks at the whole programmer, whereas a page button depends on what ContainsSelection
    // reports for its page.
    SetActive(dpbClear, !m_programmer->Empty());
}

void CDashboardProgrammer::UpdateProgrammerWheels() {
    if (m_programmer == nullptr || m_selection == nullptr) {
        return;
    }
    // Must come first: the loop below takes a wheel's value count as the sign that it is active.
    CollectWheelValues();
    // The first selected sub speaks for the whole selection, so all wheels get its personality;
    // with nothing there they get a default one.
    const CFixtureSub* first = m_selection->GetItemFixtureSub(0);
    const CPersonality personality = first != nullptr ? first->GetPersonality() : CPersonality();
    for (unsigned i = 0; i < m_wheels.size(); ++i) {
        CDashboardProgWheel& wheel = *m_wheels[i];
        const TAttribute attribute = wheel.GetAttribute();
        // The selected subs that hold the attribute are those whose values
        // the wheel just collected.
        wheel.SetActive(wheel.GetCount() != 0);
        wheel.SetEnabled(GetEnabledOnce(i));
        wheel.SetPersonality(personality);
        if (attribute >= atCustom1 && attribute <= atCustom8) {
            // Custom attributes take their names from the selection, so this replaces the label
            // the page layout gave.
            wheel.SetLabel(m_selection->GetCustomLabel(attribute));
        }
        wheel.EndValues();
    }
}

bool CDashboardProgrammer::GetEnabledOnce(unsigned wheel) const {
    // Wheels that share attribute and range (a frame's blades, a
    // position's axes) share the answer: ask the selection once for them.
    const TAttribute attribute = m_wheels[wheel]->GetAttribute();
    const TRangeType range = GetRangeType(attribute, wheel);
    for (unsigned earlier = 0; earlier < wheel; ++earlier) {
        // Earlier wheels already hold this refresh's answer, which is why the caller must go in
        // wheel order. Two wheels with the same attribute and range cost one query; colour-mix
        // wheels 0 to 9 have different ranges, so each asks for itself.
        if (m_wheels[earlier]->GetAttribute() == attribute && GetRangeType(attribute, earlier) == range) {
            return m_wheels[earlier]->GetEnabled();
        }
    }
    return m_selection->GetEnabled(attribute, range);
}

void CDashboardProgrammer::CollectWheelValues() {
    // Which wheels show each attribute: one walk through the streams serves
    // them all, with one selection lookup per stream.
    uint16_t wheels_of[atParked] = {};
    for (unsigned i = 0; i < m_wheels.size(); ++i) {
        // Every wheel is emptied, even one without an attribute, so that no values of the previous
        // page or selection stay behind.
        m_wheels[i]->BeginValues();
        const TAttribute attribute = m_wheels[i]->GetAttribute();
        if (attribute >= 0 && attribute < atParked) {
            // One bit per wheel: if wheels 0 and 2 show the same attribute, its mask is 5. The 16
            // bits have room for the 14 wheels; more than 16 would need a wider type.
            wheels_of[attribute] = static_cast<uint16_t>(wheels_of[attribute] | (1u << i));
        }
    }
    const unsigned count = m_programmer->GetCount();
    for (unsigned s = 0; s < count; ++s) {
        const CProgrammerStream* stream = m_programmer->GetItem(s);
        if (!m_selection->IsSelected(stream->GetFixtureSub())) {
            continue;
        }
        for (unsigned c = 0; c < stream->GetCount(); ++c) {
            const CProgrammerChange* change = stream->GetItem(c);
            const TAttribute attribute = change->GetAttribute();
            unsigned mask = attribute >= 0 && attribute < atParked ? wheels_of[attribute] : 0u;
            if (mask == 0) {
                continue;
            }
            const CArg whole = change->GetArgument();
            // With mask 5, wheel 0 gets the value, wheel 1 is passed over, wheel 2 gets it, and
            // the loop ends as the mask reaches zero. Each wheel takes its own part from the same
            // whole value.
            for (unsigned w = 0; mask != 0; ++w, mask >>= 1) {
                if ((mask & 1u) != 0) {
                    m_wheels[w]->AddValue(whole, w);
                }
            }
        }
    }
}

void CDashboardProgrammer::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::DashboardProgrammer, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

CDashboardProgWheel* CDashboardProgrammer::GetItem(unsigned wheel) const {
    return wheel < m_wheels.size() ? m_wheels[wheel].get() : nullptr;
}

CDashboardProgWheel* CDashboardProgrammer::GetItemByOffset(unsigned position) const {
    // Added in 64 bits so that a signed offset and an unsigned position cannot wrap; offset 3 and
    // position 1 give wheel 4.
    const int64_t wheel = static_cast<int64_t>(m_wheel_offset) + position;
    return wheel >= 0 && wheel < static_cast<int64_t>(m_wheels.size()) ? m_wheels[static_cast<size_t>(wheel)].get()
                                                                       : nullptr;
}

unsigned CDashboardProgrammer::IndexOf(const CDashboardProgWheel* wheel) const {
    for (unsigned i = 0; i < m_wheels.size(); ++i) {
        if (m_wheels[i].get() == wheel) {
            return i;
        }
    }
    return static_cast<unsigned>(-1);
}

// The delta counts wheels, not windows. From offset 3 with window 3, a delta of 3 gives offset 6
// and makes wheels 6 to 8 ready. If the window then becomes 4, offset 6 is no multiple of it, so a
// delta of 4 leads to offset 4 and a delta of -4 is bounded to 0.
void CDashboardProgrammer::IncrementWheelOffset(int delta, unsigned window) {
    if (window == 0) {
        return;
    }
    // Stored before the bounds are applied, because they are worked out from it.
    m_wheel_window = window;
    // A window whose size changed snaps back to the first window in the
    // direction of travel.
    m_wheel_offset = static_cast<unsigned>(m_wheel_offset) % window == 0 ? m_wheel_offset + delta : delta;
    ForceBoundsWheelOffset();
    for (unsigned i = 0; i < m_wheels.size(); ++i) {
        const auto wheel = static_cast<int64_t>(i);
        m_wheels[i]->SetWheelReady(m_wheel_offset <= wheel && wheel < int64_t{m_wheel_offset} + window);
    }
}

// With 8 wheels and a window of 3 the highest offset is 7 / 3 * 3 = 6; with 6 wheels it is 3, not
// 6, thanks to the minus one. The first case avoids a division by zero and also catches a page
// without wheels, where the subtraction would wrap.
void CDashboardProgrammer::ForceBoundsWheelOffset() {
    // The last window that still starts on a wheel of the page.
    const unsigned highest = m_wheel_window == 0 || m_wheel_window >= m_wheel_count
                                 ? 0
                                 : (m_wheel_count - 1) / m_wheel_window * m_wheel_window;
    // Tested before the cast below, which would turn a negative offset into a huge one and send it
    // to the last window.
    if (m_wheel_offset < 0) {
        m_wheel_offset = 0;
    } else if (static_cast<unsigned>(m_wheel_offset) > highest) {
        m_wheel_offset = static_cast<int>(highest);
    }
}

// Goes through all wheels, not just the page's own, so the rest get the empty layout. The count is
// set before the bounds, which pull back an offset that is too high for a shorter page.
void CDashboardProgrammer::InitializeWheels() {
    for (unsigned i = 0; i < m_wheels.size(); ++i) {
        const CDashboardProgWheel::SLayout layout = CDashboardProgWheel::GetLayout(m_page, i);
        m_wheels[i]->SetLabel(layout.label);
        m_wheels[i]->SetAttribute(layout.attribute);
    }
    m_wheel_count = CDashboardProgWheel::GetLayoutCount(m_page);
    ForceBoundsWheelOffset();
}

// Colour-mix wheel 0 gives 16, wheel 3 gives 22 and wheel 9 gives 34; its later wheels and all
// other attributes give 63. The results are cast unchecked, so they depend on the numbering of
// TRangeType.
TRangeType CDashboardProgrammer::GetRangeType(TAttribute attribute, unsigned wheel) {
    if (attribute == atColourRgb && wheel <= 9) {
        return static_cast<TRangeType>(16 + 2 * wheel);
    }
    return static_cast<TRangeType>(63);
}

// ---------------------------------------------------------------- buttons

void CDashboardProgrammer::PressRelease() {
    m_release_held = false;
}

// Release toggles on letting go, not on the press, so a long press can stop the playbacks without
// first switching the mode on.
void CDashboardProgrammer::ReleaseRelease() {
    if (!m_release_held) {
        ToggleOn(dpbRelease);
    }
}

void CDashboardProgrammer::PressShift() {
    m_shift_held = false;
    ToggleOn(dpbShift);
}

// A short press leaves the mode as the press toggled it; after a long one it ends off, whichever
// state it had before.
void CDashboardProgrammer::ReleaseShift() {
    if (m_shift_held) {
        SetOn(dpbShift, false);
    }
}

void CDashboardProgrammer::PressHighlight() {
    m_highlight_held = false;
    ToggleOn(dpbHighlight);
}

void CDashboardProgrammer::ReleaseHighlight() {
    if (m_highlight_held) {
        SetOn(dpbHighlight, false);
    }
}

// Leaves the button's active state alone; that follows with the next refresh.
void CDashboardProgrammer::PressClear() {
    if (m_programmer != nullptr) {
        m_programmer->Clear();
    }
}

// Knockout turns the page button into a clear of that page: the shown page stays, and the mode
// ends even when no programmer is bound.
void CDashboardProgrammer::PressPage(TProgrammerPage page) {
    if (GetOn(dpbKnockout)) {
        if (m_programmer != nullptr) {
            m_programmer->Clear(page);
        }
        SetOn(dpbKnockout, false);
        return;
    }
    SetPage(page);
}

void CDashboardProgrammer::DoRename() {
    const TDashDisplayWindow window = m_display != nullptr ? m_display->GetWindow() : ddwNone;
    for (const SProgRenameRow& row : c_prog_rename_rows) {
        if (row.window == window) {
            // The display cannot be null here, as a missing one gives ddwNone, which has no row in
            // the table.
            m_display->Rename(row.object, -1, -1);
            return;
        }
    }
    ToggleOn(dpbRename);
}

void CDashboardProgrammer::DoDump() {
    // Read before the toggle, so the text is fed only when Dump goes on, not when it ends.
    if (!GetOn(dpbDump) && m_command_line != nullptr) {
        m_command_line->Feed("DUMP ");
    }
    ToggleOn(dpbDump);
}

void CDashboardProgrammer::DoEdit() {
    const TDashDisplayWindow window = m_display != nullptr ? m_display->GetWindow() : ddwNone;
    if (window == ddwCuelistManager || window == ddwCuelist) {
        m_display->Edit();
        return;
    }
    ToggleOn(dpbEdit);
}

// Tries the shown window first, then the Memories tabs, and toggles Load mode only if neither
// takes the press. In a cuelist or cue window the press is used up even when no cue is selected.
void CDashboardProgrammer::DoLoad() {
    if (m_display != nullptr) {
        const TDashDisplayWindow window = m_display->GetWindow();
        if (window == ddwCuelist || window == ddwCue) {
            CCue* cue = m_selection_cue != nullptr ? m_selection_cue->GetItem(0) : nullptr;
            if (cue != nullptr && m_programmer != nullptr) {
                m_programmer->Load(cue);
            }
            return;
        }
        if (m_display->GetOn(ddbMemories) && LoadFromMemories()) {
            return;
        }
    }
    // Still the old state: if Load is on, this press ends it, and the fixture grid's load query
    // ends with it.
    if (GetOn(dpbLoad) && m_fixture_grid != nullptr) {
        m_fixture_grid->SetQueryLoad(false);
    }
    ToggleOn(dpbLoad);
}

// The caller has already checked the display. True means that the tab took the press, not that
// something was loaded.
bool CDashboardProgrammer::LoadFromMemories() {
    if (m_display->GetOn(ddbTab0)) {
        // The cue comes from the first selected cuelist's own cue index; a negative index means
        // there is none to load.
        CCuelist* cuelist = m_selection_cuelist != nullptr ? m_selection_cuelist->GetItem(0) : nullptr;
        CCue* cue = cuelist != nullptr && cuelist->GetCueIndex() >= 0
                        ? cuelist->GetItemCue(static_cast<unsigned>(cuelist->GetCueIndex()))
                        : nullptr;
        if (cue != nullptr && m_programmer != nullptr) {
            m_programmer->Load(cue);
        }
        return true;
    }
    if (m_display->GetOn(ddbTab1)) {
        return true;
    }
    if (m_display->GetOn(ddbTab2)) {
        const CPalette* palette = m_selection_palette != nullptr ? m_selection_palette->GetItem(0) : nullptr;
        if (palette != nullptr && m_programmer != nullptr) {
            m_programmer->Load(palette);
        }
        return true;
    }
    return false;
}

// An empty programmer always gets to the toggle. With content in a cuelist or cue window Record
// mode stays untouched, and AddAndStore runs only if no cuelist is selected.
void CDashboardProgrammer::DoRecord() {
    const bool full = m_programmer != nullptr && !m_programmer->Empty();
    const TDashDisplayWindow window = m_display != nullptr ? m_display->GetWindow() : ddwNone;
    if ((window == ddwCuelist || window == ddwCue) && full) {
        const bool selected = m_selection_cuelist != nullptr && m_selection_cuelist->GetItem(0) != nullptr;
        if (!selected && m_cues != nullptr) {
            m_cues->AddAndStore("");
        }
        return;
    }
    if (full && m_display != nullptr && m_display->GetOn(ddbMemories) && m_display->GetOn(ddbTab1) &&
        m_selection != nullptr && m_selection->GetCount() != 0) {
        return;
    }
    ToggleOn(dpbRecord);
}

// Without an event sink the action is dropped, not kept for later.
void CDashboardProgrammer::TriggerAction(TActionTriggerType type, bool value) {
    if (m_events == nullptr) {
        return;
    }
    CActionTrigger trigger(type, afChange);
    m_events->OnEvent(asDashboardProgrammer, trigger, CArg(value), 0);
}
