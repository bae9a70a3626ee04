/*
 * Keeps the tempo section and the beat synthesiser in step in both directions. Commands and button
 * presses go to the synthesiser, whose state Update copies back, reporting and raising events for
 * what changed. The setters compare with the stored value first, which stops the two from calling
 * each other without end. SetManagers fetches the synthesiser and the event sink from the context;
 * while they are null, button changes are still reported to the mirror but move no tempo and raise
 * no event.
 */
#include "engine/dashboard/DashboardTempo.h"

#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/EventSink.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/fixture/BeatSynthesiser.h"

#include "base/ActionTypes.h"

namespace {

// Float cycles never add up to the hold time exactly: without this a hold of
// forty 25 ms cycles could miss a whole second by a rounding rest.
constexpr float c_tempo_hold_rest = 1e-6f;

} // namespace

CDashboardTempo::CDashboardTempo(const SDashboardContext& context)
    : CEnginePart(context.root, TCmdRecepient::DashboardTempo), m_context(&context) {}

CDashboardTempo::~CDashboardTempo() = default;

void CDashboardTempo::Receive(const CCmdItem& item) {
    static constexpr auto c_tempo_commands = CDashboardReplies::Rows<CDashboardTempo>({
        {TCmdCommand::ccSetBpm, &CDashboardTempo::ReceiveSetBpm},
        {TCmdCommand::SetLevel, &CDashboardReplies::SetLevel<CDashboardTempo, TDashTempoLevel>},
        {TCmdCommand::ccSetDown, &CDashboardReplies::SetDown<CDashboardTempo, TDashTempoButton>},
    });
    CDashboardReplies::Serve<CDashboardTempo>(*this, MirrorTable(), c_tempo_commands, item);
}

void CDashboardTempo::SetManagers() {
    m_events = m_context->events;
    m_beat = m_context->beat;
}

void CDashboardTempo::ClearManagers() {
    m_events = nullptr;
    m_beat = nullptr;
}

void CDashboardTempo::OnClock(float delta) {
    m_hold_timers.OnClock([this](unsigned b) { return m_down[b]; },
                          [this, delta](unsigned b, float& timer) {
                              timer -= delta;
                              // Setting the timer to 0 makes the long press fire once per press: a
                              // rest such as 0.0000005 would still be above 0, and CHoldTimers
                              // would call the step again in the next cycle.
                              if (timer < c_tempo_hold_rest) {
                                  timer = 0.0f;
                                  OnLongTimeDown(static_cast<TDashTempoButton>(b));
                              }
                          });
}

void CDashboardTempo::OnLongTimeDown(TDashTempoButton button) {
    if (button == dtbTap && m_beat != nullptr) {
        // Press already called SetMidi(false) when the hold began, so unless the mode changed
        // since, this switches it on.
        m_beat->SetMidi(!m_beat->GetMidi());
    }
}

void CDashboardTempo::SetDown(TDashTempoButton button, bool down) {
    if (button >= c_buttons || m_down[button] == down) {
        return;
    }
    CBaseDashboardTempo::SetDown(button, down);
    // Started on release as well, where it has no effect until the next press sets it again, since
    // only held buttons are counted down.
    m_hold_timers.Start(button);
    Notify(ncButtonPressedBase + static_cast<unsigned>(button));
    if (down) {
        Press(button);
    }
    TriggerActions(ConvertToTriggerType(button), CArg(down));
}

void CDashboardTempo::Update() {
    if (m_beat == nullptr) {
        return;
    }
    SetOn(dtbTap, m_beat->GetPulse());
    SetOn(dtbBreak, m_beat->GetBreak());
    SetBpm(m_beat->GetBpm());
    // Stored before it is handed back, so that the beat synthesiser's own
    // update, should it come, finds nothing left to do.
    if (m_beat->GetMidi() != m_midi) {
        m_midi = m_beat->GetMidi();
        m_beat->SetMidi(m_midi);
        UpdateProxy(TCmdCommand::ccGetMidi, CArg(m_midi));
    }
    SetBeatNumber(m_beat->GetBeatNumber());
}

// Records and announces a tempo without passing it to the synthesiser. A tempo asked for by the
// mirror goes through ReceiveSetBpm instead and comes back here by way of Update.
void CDashboardTempo::SetBpm(uint32_t bpm) {
    if (bpm == m_bpm) {
        return;
    }
    m_bpm = bpm;
    UpdateProxy(TCmdCommand::GetBpm, CArg(bpm));
    TriggerActions(attBpm, CArg(bpm));
}

// Raises no event, unlike a new tempo: the beat number goes to the mirror only.
void CDashboardTempo::SetBeatNumber(uint32_t beat) {
    if (beat == m_beat_number) {
        return;
    }
    m_beat_number = beat;
    UpdateProxy(TCmdCommand::ccGetIndex, CArg(beat));
}

void CDashboardTempo::SetMidi(bool midi) {
    if (midi == m_midi) {
        return;
    }
    // Stored first: the beat synthesiser updates this dashboard at once.
    m_midi = midi;
    if (m_beat != nullptr) {
        m_beat->SetMidi(midi);
    }
    UpdateProxy(TCmdCommand::ccGetMidi, CArg(midi));
}

void CDashboardTempo::SetLevel(TDashTempoLevel level, float value) {
    if (level != dtlLevel || value == m_level) {
        return;
    }
    m_level = value;
    Notify(ncMasterBase + static_cast<unsigned>(level));
    TriggerActions(ConvertToTriggerType(level), CArg(value));
}

void CDashboardTempo::SetOn(TDashTempoButton button, bool on) {
    if (button >= c_buttons || m_on[button] == on) {
        return;
    }
    m_on[button] = on;
    Notify(ncButtonOnBase + static_cast<unsigned>(button));
    if (button == dtbBreak) {
        // Has its own trigger type, so that a change of the break state can be told from a press
        // of the break button, which raises attBreak.
        TriggerActions(attBreakOn, CArg(on));
    }
}

void CDashboardTempo::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::DashboardTempo, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

TActionTriggerType CDashboardTempo::ConvertToTriggerType(TDashTempoButton button) {
    switch (button) {
    case dtbTap:
        return attTap;
    case dtbBreak:
        return attBreak;
    default:
        return attTypeUnknown;
    }
}

TActionTriggerType CDashboardTempo::ConvertToTriggerType(TDashTempoLevel level) {
    return level == dtlLevel ? attLevelPrimair : attTypeUnknown;
}

void CDashboardTempo::Press(TDashTempoButton button) {
    if (m_beat == nullptr) {
        return;
    }
    if (button == dtbTap) {
        // A tap takes the tempo back from MIDI clock before it counts.
        m_beat->SetMidi(false);
        m_beat->SetTapButtonDown(true);
    } else if (button == dtbBreak) {
        // Flips the synthesiser's state and leaves m_on alone: the lamp follows through Update.
        m_beat->SetBreak(!m_beat->GetBreak());
    }
}

void CDashboardTempo::TriggerActions(TActionTriggerType type, const CArg& value) {
    if (m_events == nullptr) {
        return;
    }
    CActionTrigger trigger(type, afChange);
    m_events->OnEvent(asDashboardTempo, trigger, value, 0);
}

void CDashboardTempo::ReceiveSetBpm(CDashboardTempo& tempo, CDashboardReplies& replies) {
    // The argument check has to come first: without argument 1 GetNumber gives c_none, and
    // 4294967295 would be set as the tempo.
    if (replies.HasArguments(1) && tempo.m_beat != nullptr) {
        tempo.m_beat->SetBpm(replies.GetNumber());
    }
}
