/*
 * Drives one cuelist from a playback's level, speed, buttons and commands. The label is the
 * lasting link: Refresh looks it up in the cue manager and binds the cuelist, and DoNotify copies
 * the cuelist's state, cue count, attack and label back. Setters drop an unchanged value, store a
 * new one and then report it, which can raise action triggers and refresh the bank. Run is the
 * entry for each cycle: it moves the level first and then hands the cuelist its speed, effective
 * level and FX rate. A trigger may lead to the cuelist being unbound, so its pointer is tested
 * again after one is raised.
 */
#include "engine/cue/Playback.h"

#include "base/NumberText.h"
#include "base/Tvar.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/EventSink.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueContext.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/PlaybackBank.h"

#include <tinyxml.h>

#include <cstring>

namespace {

// NaN goes to the lower bound, so no setter ever stores it.
float Clamp(float value, float low, float high) {
    // The negated test is what catches NaN: a comparison with NaN is false, so a plain value < low
    // would let it through to the last return.
    if (!(value >= low)) {
        return low;
    }
    return value > high ? high : value;
}

std::string FormatFloat(float value) {
    return numbertext::FormatFixed(value, 6);
}

// False for a missing attribute as well as for text that does not parse. Load uses the value only
// on true, so one variable serves all its reads.
bool ReadFloatAttribute(const TiXmlElement* element, const char* name, float& value) {
    const char* text = element->Attribute(name);
    return text != nullptr && numbertext::ParseFloat(text, value);
}

} // namespace

// A null context is allowed: without a manager Refresh binds nothing, and without an event sink
// TriggerActions returns at once.
CPlayback::CPlayback(CPlaybackBank* bank, const SCueContext* context, TPlaybackType type, TCmdRecepient recipient)
    : CEnginePart(bank, recipient), CBasePlayback(type), m_bank(bank),
      m_cue_manager(context != nullptr ? context->cues : nullptr),
      m_events(context != nullptr ? context->events : nullptr) {}

CPlayback::~CPlayback() {
    if (m_cuelist != nullptr) {
        m_cuelist->Remove(m_type);
        m_cuelist = nullptr;
    }
    // SetSolo tells the bank of every change of solo; a playback that goes while its solo is on
    // reports the end here.
    if (m_solo && m_bank != nullptr) {
        m_bank->OnSoloChanged(false);
    }
}

// ---------------------------------------------------------------- identity

int CPlayback::GetIndex() const {
    // Looked up at each call and not stored, so it follows the playback's place. When it is
    // negative, Notify sends no message.
    return m_bank != nullptr ? m_bank->IndexOf(this) : -1;
}

bool CPlayback::HasContent() const {
    // Level, FX rate and button functions do not count: a playback where only these were changed
    // still reads as empty.
    return !m_label.empty() || m_bundle != c_default_bundle || m_speed != c_default_speed ||
           m_attack != c_default_attack || m_fader_start || m_background;
}

float CPlayback::DetermineIntensity() const {
    // The order decides. Its own solo beats being muted by another, and being muted beats flash.
    // With the fader at 0.3, flash gives 1, but while another solo mutes this bundle the result is
    // 0 even with flash held.
    if (m_solo) {
        return 1.0f;
    }
    if (m_bank != nullptr && m_bank->MutedByOtherSolo(m_bundle)) {
        return 0.0f;
    }
    return m_flash ? 1.0f : m_intensity;
}

unsigned CPlayback::PlayStateConvert(TPlayState state) {
    switch (state) {
    case psPlaying:
        return 1;
    case psPaused:
        return 3;
    case psReleasing:
        return 8;
    case psStopped:
        return 4;
    default:
        // Releasing shares its number with every state not listed, so the result cannot be turned
        // back into one state.
        return 8;
    }
}

// ---------------------------------------------------------------- binding

void CPlayback::Assign(const CCuelist* cuelist) {
    // A null cuelist gives an empty label, which is how a playback is unassigned.
    const std::string label = cuelist != nullptr ? cuelist->GetLabel() : std::string();
    // The same label does not mean that a cuelist is bound: a playback that held only the name may
    // find its list now.
    if (label == m_label) {
        Refresh(false);
        return;
    }
    // The old cuelist has to go first, since Refresh looks the new label up only while none is
    // bound.
    DetachCuelist();
    m_label = label;
    Notify(ncLabel);
    MarkModified();
    Refresh(false);
}

// Binds by label when nothing is bound, then takes over the cuelist's values. Quiet silences only
// the label notice; changes of state, count and attack are still reported.
void CPlayback::Refresh(bool quiet) {
    bool bound = false;
    if (m_cuelist == nullptr && m_cue_manager != nullptr && !m_label.empty()) {
        if (CCuelist* cuelist = m_cue_manager->GetItem(m_label)) {
            m_cuelist = cuelist;
            // Pairs with the Remove in DetachCuelist and the destructor. The cuelist stops when
            // the last playback lets go, so an unpaired call would stop it too early or keep it
            // held.
            m_cuelist->Add(m_type);
            bound = true;
        }
    }
    if (m_cuelist != nullptr) {
        TakeOverLabel(quiet);
        DoNotify(m_cuelist, ncAll);
        // Passing the beat resets every cue but the current one, so a list
        // already bound gets it again only when its tempo is another: an
        // unrelated edit must not upset a running list.
        if (m_cuelist != nullptr && m_bank != nullptr &&
            (bound || m_cuelist->GetBeatDuration() != m_bank->GetBeatDuration())) {
            m_cuelist->SetBeatDuration(m_bank->GetBeatDuration());
        }
    }
    Update(false);
}

void CPlayback::Remove(const CCuelist* cuelist) {
    if (cuelist == nullptr || cuelist != m_cuelist) {
        return;
    }
    // Only a global playback keeps its label here; the others lose name and binding together.
    if (m_type != ptGlobal) {
        Assign(nullptr);
        return;
    }
    // A global cuelist comes back under the same label when it is rebuilt.
    DetachCuelist();
    // Unknown differs from any real state, so binding the rebuilt cuelist makes MirrorState report
    // its state afresh.
    if (m_state != psUnknown) {
        m_state = psUnknown;
        Update(false);
        Notify(ncState);
    }
}

// Follows the cuelist's current cue into the step index and cue number, reporting each only when
// it changed, and refreshes the bank in any case. Notify calls the bank's Update and not this one,
// so reporting from here does not lead straight back.
void CPlayback::Update(bool /*full*/) {
    if (m_cuelist != nullptr) {
        // Before the first go a cuelist has no current cue: show the first.
        const int index = m_cuelist->GetCueIndex();
        const unsigned step = index > 0 ? static_cast<unsigned>(index) : 0u;
        if (step != m_step_index) {
            m_step_index = step;
            Notify(ncIndex);
        }
        // At index -1 the step reads 0 while the number is a default CCueNumber, so step 0 alone
        // does not tell that the first cue is current. At index 2 both come from the third cue.
        const CCue* cue = index >= 0 ? m_cuelist->GetItemCue(static_cast<unsigned>(index)) : nullptr;
        const CCueNumber number = cue != nullptr ? cue->GetNumber() : CCueNumber();
        if (number != m_cue_number) {
            m_cue_number = number;
            Notify(ncCueNumber);
        }
    }
    if (m_bank != nullptr) {
        m_bank->Update(this);
    }
}

void CPlayback::DoNotify(CCuelist* cuelist, unsigned code) {
    // Notices from a list that is no longer bound are dropped, so a late one cannot overwrite the
    // mirrored values.
    if (cuelist == nullptr || cuelist != m_cuelist) {
        return;
    }
    switch (code) {
    // Each of these tests the cuelist pointer itself, because the notices sent by the one before
    // may have unbound it.
    case ncAll:
        TakeOverLabel(false);
        MirrorState();
        MirrorCount();
        MirrorAttack();
        break;
    case ncList:
        MirrorCount();
        break;
    case ncState:
        MirrorState();
        break;
    case ncAttack:
        MirrorAttack();
        break;
    case ncLabel:
        TakeOverLabel(false);
        break;
    default:
        break;
    }
}

void CPlayback::Clear() {
    SetLabel(std::string(), false);
    SetFaderStart(false);
    SetBackground(false);
    SetBundle(c_default_bundle);
}

void CPlayback::DetachCuelist() {
    if (m_cuelist != nullptr) {
        CCuelist* cuelist = m_cuelist;
        // Cleared before the cuelist is told, so a notice that it sends while letting go no longer
        // matches in DoNotify.
        m_cuelist = nullptr;
        cuelist->Remove(m_type);
    }
}

void CPlayback::TakeOverLabel(bool quiet) {
    // The bound cuelist's label wins over the stored one. After a rename the old text would find
    // nothing at the next lookup, so the change counts as a modification even when quiet.
    if (m_cuelist == nullptr || m_cuelist->GetLabel() == m_label) {
        return;
    }
    m_label = m_cuelist->GetLabel();
    if (!quiet) {
        Notify(ncLabel);
    }
    MarkModified();
}

void CPlayback::MirrorState() {
    if (m_cuelist == nullptr) {
        return;
    }
    const TPlayState state = m_cuelist->GetState();
    if (state != m_state) {
        // Stored before anything is reported: a nested call then finds no difference and ends.
        m_state = state;
        Update(false);
        Notify(ncState);
    }
}

void CPlayback::MirrorCount() {
    if (m_cuelist != nullptr && m_cuelist->GetCountCue() != m_step_count) {
        m_step_count = m_cuelist->GetCountCue();
        Notify(ncList);
    }
}

void CPlayback::MirrorAttack() {
    if (m_cuelist == nullptr) {
        return;
    }
    // The clamped value is also written back when it is new to the playback: with 0.5 here and 1.4
    // in the cuelist, both end at 1.
    const float attack = Clamp(m_cuelist->GetAttack(), 0.0f, 1.0f);
    if (attack != m_attack) {
        m_attack = attack;
        Notify(ncAttack);
        MarkModified();
        if (m_cuelist != nullptr) {
            m_cuelist->SetAttack(attack);
        }
    }
}

// ---------------------------------------------------------------- settings

void CPlayback::SetIntensity(float intensity) {
    intensity = Clamp(intensity, 0.0f, 1.0f);
    if (intensity == m_intensity) {
        return;
    }
    // Both edges compare the old level with the new, so they are worked out before the member is
    // overwritten. From 0 to 0.2 is rising, 0.2 to 0.6 is neither, and 0.6 to 0 is falling unless
    // flash holds the playback up.
    const bool rising = m_intensity == 0.0f && intensity > 0.0f;
    const bool falling = m_intensity > 0.0f && intensity == 0.0f && !m_flash;
    m_intensity = intensity;
    MarkModified();
    Notify(NotifyAttribute(atDimmer));
    // Only a fader with fader start on turns these edges into a go or a release; for the others
    // the level is just a level.
    if (m_type != ptFader || !m_fader_start) {
        return;
    }
    if (falling && m_cuelist != nullptr) {
        ReleaseCuelist();
    }
    // Only a stopped list is started. One that is paused or still releasing stays as it is when
    // the fader comes up.
    if (rising && m_state == psStopped) {
        ReleaseBundle();
        GoForwardCuelist();
    }
}

void CPlayback::SetIntensityContinuous(TContinuousMode mode, float rate) {
    // Relies on cmBounce having the highest value of the valid modes.
    if (mode > cmBounce) {
        return;
    }
    // The first test is true only for NaN. NaN, infinite and huge rates become 0, with which Run
    // leaves the level where it is.
    if (!(rate == rate) || rate > 1e30f || rate < -1e30f) {
        rate = 0.0f;
    }
    if (mode == m_continuous_mode && rate == m_continuous_rate) {
        return;
    }
    m_continuous_mode = mode;
    m_continuous_rate = rate;
    // Every accepted bounce call turns the direction, also when only the rate changed while
    // already bouncing. A repeat with the same mode and rate has returned above.
    if (mode == cmBounce) {
        m_bounce_rising = !m_bounce_rising;
    }
}

void CPlayback::SetSpeed(float speed) {
    speed = Clamp(speed, -1.0f, 1.0f);
    if (speed == m_speed) {
        return;
    }
    m_speed = speed;
    MarkModified();
    Notify(ncSpeed);
}

void CPlayback::SetAttack(float attack) {
    attack = Clamp(attack, 0.0f, 1.0f);
    if (attack == m_attack) {
        return;
    }
    m_attack = attack;
    Notify(ncAttack);
    MarkModified();
    // Passed on after the member is set: if the cuelist reports the change back, MirrorAttack
    // finds the values equal and the exchange ends.
    if (m_cuelist != nullptr) {
        m_cuelist->SetAttack(attack);
    }
}

void CPlayback::SetFxRate(float rate) {
    rate = Clamp(rate, -1.0f, 1.0f);
    if (rate == m_fx_rate) {
        return;
    }
    m_fx_rate = rate;
    MarkModified();
    // Goes out through UpdateProxy under bank and slot, not through Notify, so an FX rate change
    // raises no action trigger of its own.
    UpdateProxy(m_bank != nullptr ? m_bank->GetIndex() : -1, GetIndex(), TCmdCommand::ccGetFxRate, CArg(rate));
    // MarkModified reaches the bank only when the flag turns, so the bank is refreshed here for
    // the later changes too.
    if (m_bank != nullptr) {
        m_bank->Update(this);
    }
}

void CPlayback::SetBundle(unsigned bundle) {
    if (bundle == m_bundle) {
        return;
    }
    m_bundle = bundle;
    UpdateProxy(m_bank != nullptr ? m_bank->GetIndex() : -1, GetIndex(), TCmdCommand::ccGetBundle, CArg(bundle));
    MarkModified();
}

void CPlayback::SetFaderStart(bool on) {
    if (on == m_fader_start) {
        return;
    }
    m_fader_start = on;
    Notify(ncFaderStart);
    MarkModified();
}

void CPlayback::SetBackground(bool on) {
    if (on == m_background) {
        return;
    }
    m_background = on;
    Notify(ncBackground);
    MarkModified();
}

void CPlayback::SetFunctionButtonPrimair(TPlaybackFunction function) {
    if (function == m_function_primair) {
        return;
    }
    m_function_primair = function;
    UpdateProxy(m_bank != nullptr ? m_bank->GetIndex() : -1, GetIndex(), TCmdCommand::ccGetFunctionPrimair,
                CArg(static_cast<unsigned>(function)));
    MarkModified();
}

void CPlayback::SetFunctionButtonSecundair(TPlaybackFunction function) {
    if (function == m_function_secundair) {
        return;
    }
    m_function_secundair = function;
    UpdateProxy(m_bank != nullptr ? m_bank->GetIndex() : -1, GetIndex(), TCmdCommand::ccGetFunctionSecundair,
                CArg(static_cast<unsigned>(function)));
    MarkModified();
}

void CPlayback::SetLabel(const std::string& label, bool quiet) {
    if (label == m_label) {
        return;
    }
    // Only the text changes here; binding is a separate step, which Load takes by calling Refresh
    // afterwards.
    m_label = label;
    if (!quiet) {
        Notify(ncLabel);
    }
    MarkModified();
}

void CPlayback::SetFlash(bool on) {
    if (on == m_flash) {
        return;
    }
    m_flash = on;
    Notify(ncFlash);
    if (on) {
        // With fader start on, a press starts a stopped list even when the fader is at 0.
        if (m_fader_start && m_state == psStopped) {
            ReleaseBundle();
            GoForwardCuelist();
        }
    } else if ((m_intensity == 0.0f || m_type != ptFader) && m_fader_start && m_cuelist != nullptr) {
        // A fader standing at 0.4 keeps its list running when flash ends; at 0 the list is
        // released. Other playback types release it whatever their level.
        ReleaseCuelist();
    }
}

void CPlayback::SetSolo(bool on) {
    if (on == m_solo) {
        return;
    }
    m_solo = on;
    // However the solo ends, the mark left by a flash press goes with it, so letting go of that
    // button later cannot end a solo that was started another way.
    if (!on) {
        m_solo_by_flash = false;
    }
    if (m_bank != nullptr) {
        m_bank->OnSoloChanged(on);
    }
    Notify(ncFlash);
    if (on) {
        if (m_fader_start && m_state == psStopped) {
            ReleaseBundle();
            GoForwardCuelist();
        }
    } else if (!m_flash && (m_intensity == 0.0f || m_type != ptFader) && m_fader_start && m_cuelist != nullptr) {
        // Not reached while flash is still held: the list then runs on, and SetFlash releases it
        // when flash ends.
        ReleaseCuelist();
    }
}

void CPlayback::SetState(TPlayState state) {
    if (state == m_state) {
        return;
    }
    m_state = state;
    Update(false);
    Notify(ncState);
}

void CPlayback::SetStepIndex(unsigned index) {
    if (index != m_step_index) {
        m_step_index = index;
        Notify(ncIndex);
    }
}

void CPlayback::SetStepCount(unsigned count) {
    if (count != m_step_count) {
        m_step_count = count;
        Notify(ncList);
    }
}

void CPlayback::SetCueNumber(const CCueNumber& number) {
    if (number != m_cue_number) {
        m_cue_number = number;
        Notify(ncCueNumber);
    }
}

void CPlayback::SetModified(bool modified) {
    if (modified != m_modified) {
        m_modified = modified;
        Notify(ncModified);
    }
}

void CPlayback::MarkModified() {
    // Reports only the first change since the flag was cleared, so a fader sweep sends one such
    // notice and not one per step.
    if (!m_modified) {
        m_modified = true;
        Notify(ncModified);
    }
}

// ---------------------------------------------------------------- transport

void CPlayback::ReleaseBundle() {
    if (m_bank != nullptr) {
        m_bank->ReleaseBundleSystemWide(m_bundle, this);
    }
}

void CPlayback::GoForwardCuelist() {
    if (m_cuelist != nullptr) {
        // Raised before the list moves. What it sets off may unbind the cuelist, hence the second
        // test of the pointer.
        TriggerActions(ncGoPlus);
        if (m_cuelist != nullptr) {
            m_cuelist->GoForward();
        }
    }
}

void CPlayback::GoBackCuelist() {
    if (m_cuelist != nullptr) {
        TriggerActions(ncGoMinus);
        if (m_cuelist != nullptr) {
            m_cuelist->GoBack();
        }
    }
}

void CPlayback::ReleaseCuelist() {
    if (m_cuelist != nullptr) {
        TriggerActions(ncRelease);
        if (m_cuelist != nullptr) {
            // Fades out over the cuelist's release time. StopInstantly skips both this fade and
            // the release trigger.
            m_cuelist->ReleasePre();
        }
    }
}

void CPlayback::GoForward() {
    // The bundle is released before this list starts, and m_cuelist is looked at only after that
    // release has run.
    ReleaseBundle();
    GoForwardCuelist();
}

void CPlayback::GoBack() {
    ReleaseBundle();
    GoBackCuelist();
}

void CPlayback::Start() {
    // Unlike GoForward this cannot step a list that is already playing, and it leaves a paused or
    // releasing one alone.
    if (m_state == psStopped) {
        GoForward();
    }
}

void CPlayback::Release() {
    ReleaseCuelist();
}

void CPlayback::StopInstantly() {
    if (m_cuelist != nullptr) {
        m_cuelist->ReleasePost();
    }
}

void CPlayback::Pause() {
    if (m_cuelist != nullptr) {
        m_cuelist->Pause();
    }
}

void CPlayback::Jump(unsigned index, bool skipFade) {
    // A jump releases the bundle as a go does, even with no cuelist bound, but raises no go
    // trigger.
    ReleaseBundle();
    if (m_cuelist != nullptr) {
        m_cuelist->Jump(index, skipFade);
    }
}

void CPlayback::Jump(const CCueNumber& number, bool skipFade) {
    ReleaseBundle();
    if (m_cuelist != nullptr) {
        m_cuelist->Jump(number, skipFade);
    }
}

void CPlayback::Jump(float fraction, bool skipFade) {
    if (m_cuelist == nullptr) {
        return;
    }
    const unsigned count = m_cuelist->GetCountCue();
    ReleaseBundle();
    // Out of 0..1 (or NaN) it stays within what an unsigned index can hold;
    // the cuelist ignores a position past its cues.
    const double position = static_cast<double>(fraction) * count;
    // With 8 cues, 0.5 gives 4, 0.99 gives 7 (7.92 cut down) and 1.0 gives 8, which is past the
    // last cue. NaN and negative positions fail both tests and stay at 0.
    unsigned index = 0;
    if (position >= static_cast<double>(count)) {
        index = count;
    } else if (position > 0.0) {
        index = static_cast<unsigned>(position);
    }
    if (m_cuelist != nullptr) {
        m_cuelist->Jump(index, skipFade);
    }
}

void CPlayback::TempoRestart() {
    if (m_cuelist != nullptr) {
        m_cuelist->TempoRestart();
    }
}

void CPlayback::SnapToStep(float step, unsigned stepNumber) {
    if (m_cuelist != nullptr) {
        m_cuelist->SnapToStep(step, stepNumber);
    }
}

void CPlayback::SetBeatDuration(float step) {
    if (m_cuelist != nullptr) {
        m_cuelist->SetBeatDuration(step);
    }
}

// ---------------------------------------------------------------- buttons

void CPlayback::SetButtonPrimair(bool pressed, bool modifier) {
    PerformFunction(m_function_primair, pressed, modifier);
}

void CPlayback::SetButtonSecundair(bool pressed, bool modifier) {
    PerformFunction(m_function_secundair, pressed, modifier);
}

void CPlayback::SetButtonTertiair(bool pressed, bool modifier) {
    PerformFunction(m_function_tertiair, pressed, modifier);
}

void CPlayback::SetButtonQuadruple(bool pressed, bool modifier) {
    PerformFunction(m_function_quadruple, pressed, modifier);
}

// Flash and solo follow the button down and up. Go plus acts when the button is let go, and the
// modifier at that moment turns it into a go back.
void CPlayback::PerformFunction(TPlaybackFunction function, bool pressed, bool modifier) {
    switch (function) {
    case pfFlash:
        if (!pressed) {
            // A momentary button: whatever the modifier does meanwhile, letting
            // go ends what the press started.
            const bool solo = m_solo_by_flash;
            // Copied and cleared before SetFlash, whose triggers may reach this playback again.
            // After a press with the modifier flash is normally off, so SetFlash returns at once
            // and SetSolo ends what was started.
            m_solo_by_flash = false;
            SetFlash(false);
            if (solo) {
                SetSolo(false);
            }
        } else if (modifier) {
            // A solo that was on before the press stays on when the button is let go. m_solo is
            // read again afterwards because the actions SetSolo sets off may have ended it.
            const bool was = m_solo;
            SetSolo(true);
            m_solo_by_flash = !was && m_solo;
        } else {
            SetFlash(true);
        }
        break;
    case pfSolo:
        SetSolo(pressed);
        break;
    case pfGoPlus:
        if (!pressed) {
            ReleaseBundle();
            if (modifier) {
                GoBackCuelist();
            } else {
                GoForwardCuelist();
            }
        }
        break;
    case pfGoMinus:
        ReleaseBundle();
        GoBackCuelist();
        break;
    case pfRelease:
        ReleaseCuelist();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- cycle

void CPlayback::Run(double delta, bool tempoBreak) {
    // The rate is level per unit of delta: a rate of 0.5 and a delta of 0.04 move the level by
    // 0.02.
    const double step = static_cast<double>(m_continuous_rate) * delta;
    switch (m_continuous_mode) {
    case cmIncrement: {
        // Kept unclamped, as SetIntensity does the clamping and the test below needs to see the
        // end reached. From 0.99 with a step of 0.02, 1.01 is stored as 1 and the mode turns off.
        const double level = m_intensity + step;
        SetIntensity(static_cast<float>(level));
        if (level >= 1.0) {
            m_continuous_mode = cmOff;
            m_continuous_rate = 0.0f;
        }
        break;
    }
    case cmDecrement: {
        const double level = m_intensity - step;
        SetIntensity(static_cast<float>(level));
        if (level <= 0.0) {
            m_continuous_mode = cmOff;
            m_continuous_rate = 0.0f;
        }
        break;
    }
    // Bounce does not end by itself; only the direction turns. From 0.98 with a step of 0.05 the
    // level stops at 1, and the next cycle brings it to 0.95.
    case cmBounce:
        if (m_bounce_rising) {
            const double level = m_intensity + step;
            SetIntensity(static_cast<float>(level));
            if (level >= 1.0) {
                m_bounce_rising = false;
            }
        } else {
            const double level = m_intensity - step;
            // On a fader with fader start on, arriving at 0 releases the list just as moving the
            // fader there does.
            SetIntensity(static_cast<float>(level));
            if (level <= 0.0) {
                m_bounce_rising = true;
            }
        }
        break;
    default:
        break;
    }
    // Run after the level has moved, so the cuelist gets this cycle's value. It is given the
    // effective level and not m_intensity, which is how solo, muting and flash take effect.
    if (m_cuelist != nullptr) {
        m_cuelist->Run(delta, m_speed, tempoBreak, DetermineIntensity(), m_fx_rate);
    }
}

// ---------------------------------------------------------------- events

void CPlayback::Notify(unsigned code) {
    // Triggers come first and need no place in a bank; the message below does.
    TriggerActions(code);
    const int index = GetIndex();
    // An index of 0 or more also means that m_bank is set, so it is used below without a test.
    if (index < 0) {
        return;
    }
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetIndex(m_bank->GetIndex());
    item.SetIndexSub(index);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
    m_bank->Update(this);
}

void CPlayback::TriggerActions(unsigned code) {
    if (m_events == nullptr) {
        return;
    }
    TActionTriggerType type;
    CArg value;
    // Set for speed, attack and level: a change of these raises a trigger only on a fader.
    bool fader_only = false;
    switch (code) {
    case ncRelease:
        type = attRelease;
        value = CArg(true);
        break;
    case ncState:
        type = attState;
        value = CArg(m_state);
        break;
    case ncSpeed:
        type = attSpeed;
        value = CArg(m_speed);
        fader_only = true;
        break;
    case ncAttack:
        type = attAttack;
        value = CArg(m_attack);
        fader_only = true;
        break;
    case ncFlash:
        type = attFlash;
        value = CArg(m_flash);
        break;
    case ncGoPlus:
        type = attGoPlus;
        value = CArg(true);
        break;
    case ncGoMinus:
        type = attGoMinus;
        value = CArg(true);
        break;
    // Works as a case label only while NotifyAttribute can be evaluated at compile time and its
    // result differs from the other codes here.
    case NotifyAttribute(atDimmer):
        type = attIntensity;
        value = CArg(m_intensity);
        fader_only = true;
        break;
    default:
        // Codes without a trigger, such as ncLabel and ncModified, end here, before type is read.
        return;
    }
    if (fader_only && m_type != ptFader) {
        return;
    }
    // Bank and slot; a part that is not known is 65535, as a number typed
    // without it reads.
    const int bank = m_bank != nullptr ? m_bank->GetIndex() : -1;
    const int slot = GetIndex();
    // Bank 2 and slot 5 give the place (2, 5); without a bank both parts are 65535. The upper test
    // on the bank is there because the cast to 16 bits would wrap, making 65536 read as bank 0.
    const CCueNumber place(bank >= 0 && bank < 65535 ? static_cast<uint16_t>(bank) : uint16_t(65535),
                           slot >= 0 ? static_cast<uint16_t>(slot) : uint16_t(65535));
    CActionTrigger trigger;
    trigger.SetType(type);
    trigger.SetValue(CArg(place));
    trigger.SetFlank(afChange);
    // Raised at the depth of the action task that caused it, so a loop of
    // actions moving playbacks ends at the actions' depth limit.
    m_events->OnEvent(m_type == ptFader ? asPlaybackFader : asPlaybackButton, trigger, value, m_events->GetDepth());
}

// ---------------------------------------------------------------- commands

void CPlayback::Receive(const CCmdItem& received) {
    CCmdItem reply;
    // The table comes first: a command that it answers does not reach the switch.
    if (MirrorTable().Answer(*this, received, reply)) {
        SendItem(reply);
        return;
    }
    const CArg& argument = received.GetArgument1();
    switch (received.GetCommand()) {
    // Level, speed, FX rate and button functions are not reset here.
    case TCmdCommand::Clear:
        Assign(nullptr);
        SetBundle(0);
        SetFaderStart(false);
        SetBackground(false);
        break;
    case TCmdCommand::SetSpeed:
        // The setter clamps, so a value outside -1 to 1 is stored as the nearer bound.
        SetSpeed(argument);
        break;
    case TCmdCommand::SetAttack:
        SetAttack(argument);
        break;
    case TCmdCommand::ccGetAssigned:
        SendReply(received, CArg(m_cuelist != nullptr));
        break;
    case TCmdCommand::ccSetBundle:
        SetBundle(static_cast<unsigned>(argument));
        break;
    case TCmdCommand::ccSetBackground:
        SetBackground(static_cast<bool>(argument));
        break;
    case TCmdCommand::ccSetFaderStart:
        SetFaderStart(static_cast<bool>(argument));
        break;
    case TCmdCommand::ccAssign:
        // A label for which the manager returns null unassigns the playback, as does having no
        // manager.
        Assign(m_cue_manager != nullptr ? m_cue_manager->GetItem(argument.GetString()) : nullptr);
        break;
    case TCmdCommand::ccSetFunctionPrimair:
        SetFunctionButtonPrimair(static_cast<TPlaybackFunction>(static_cast<unsigned>(argument)));
        break;
    case TCmdCommand::ccSetFunctionSecundair:
        SetFunctionButtonSecundair(static_cast<TPlaybackFunction>(static_cast<unsigned>(argument)));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- file

void CPlayback::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    // Most values are written only when they differ from a default, so a missing attribute has to
    // mean that default when the file is loaded.
    element->SetAttribute("index", GetIndex());
    // Only a fader's level is kept; other types write none.
    if (m_type == ptFader && m_intensity != 0.0f) {
        element->SetAttribute("level", FormatFloat(m_intensity));
    }
    if (m_speed != c_default_speed) {
        element->SetAttribute("speed", FormatFloat(m_speed));
    }
    if (m_attack != c_default_attack) {
        element->SetAttribute("attack", FormatFloat(m_attack));
    }
    if (m_fx_rate != 0.0f) {
        element->SetAttribute("fx_rate", FormatFloat(m_fx_rate));
    }
    if (m_fader_start) {
        element->SetAttribute("fader_start", "true");
    }
    if (m_background) {
        element->SetAttribute("background", "true");
    }
    if (m_bundle != 0) {
        element->SetAttribute("bundle", std::to_string(m_bundle));
    }
    // Load leaves a function alone when its attribute is missing, so the values tested here and
    // below have to be those a new playback starts with.
    if (m_function_primair != pfFlash) {
        element->SetAttribute("function_button_primair", FunctionToString(m_function_primair));
    }
    if (m_function_secundair != pfGoPlus) {
        element->SetAttribute("function_button_secundair", FunctionToString(m_function_secundair));
    }
    if (m_function_tertiair != i_default_button_tertiair) {
        element->SetAttribute("function_button_tertiair", FunctionToString(m_function_tertiair));
    }
    if (m_function_quadruple != i_default_button_quadruple) {
        element->SetAttribute("function_button_quadruple", FunctionToString(m_function_quadruple));
    }
    // The label is the element's text and not an attribute; Load accepts either.
    if (!m_label.empty()) {
        element->InsertEndChild(TiXmlText(m_label));
    }
}

void CPlayback::Load(TiXmlNode* node) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* text = element->Attribute("function_button_primair")) {
        SetFunctionButtonPrimair(StringToFunction(text));
    }
    if (const char* text = element->Attribute("function_button_secundair")) {
        SetFunctionButtonSecundair(StringToFunction(text));
    }
    // No setter changes these two; a file that holds them gets them back.
    if (const char* text = element->Attribute("function_button_tertiair")) {
        m_function_tertiair = StringToFunction(text);
    }
    if (const char* text = element->Attribute("function_button_quadruple")) {
        m_function_quadruple = StringToFunction(text);
    }
    // The attribute wins when both forms are present.
    if (const char* label = element->Attribute("label")) {
        SetLabel(label, false);
    } else if (const char* text = element->GetText()) {
        SetLabel(text, false);
    }
    // Binding comes before the values: it mirrors the cuelist's attack into the playback, and the
    // attack read below must be the one that stays.
    Refresh(true);
    float value = 0.0f;
    // The level is set before fader_start is read, so a raised fader does not start its list on
    // loading if fader start was off until then.
    if (ReadFloatAttribute(element, "level", value)) {
        SetIntensity(value);
    }
    // A second name for the level; with both present this one is applied last and wins.
    if (ReadFloatAttribute(element, "intensity", value)) {
        SetIntensity(value);
    }
    if (ReadFloatAttribute(element, "speed", value)) {
        SetSpeed(value);
    }
    // Written only when it is not the default; binding the cuelist above has
    // taken the cuelist's, which a file of an earlier version did not keep.
    SetAttack(ReadFloatAttribute(element, "attack", value) ? value : c_default_attack);
    if (ReadFloatAttribute(element, "fx_rate", value)) {
        SetFxRate(value);
    }
    if (const char* text = element->Attribute("fader_start")) {
        // Only the exact text "true" turns it on; any other text turns it off, while a missing
        // attribute changes nothing.
        SetFaderStart(std::strcmp(text, "true") == 0);
    }
    if (const char* text = element->Attribute("background")) {
        SetBackground(std::strcmp(text, "true") == 0);
    }
    int bundle = 0;
    // Text that does not parse or a negative number keeps the present bundle, so the cast to
    // unsigned never sees a value below 0.
    if (const char* text = element->Attribute("bundle");
        text != nullptr && tvar::ParseIndex(text, bundle) && bundle >= 0) {
        SetBundle(static_cast<unsigned>(bundle));
    }
}
