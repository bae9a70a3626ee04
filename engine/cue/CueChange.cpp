/*
 * Moves one attribute of one target from a start value to a goal while its cue runs, and keeps
 * that goal in step with edits, files and commands. The goal is the change's own argument, or the
 * value of a palette when an index is set and resolves. A run needs its start value acquired
 * first; each cycle then turns the elapsed time into an SCueTiming, plans the fade if no plan is
 * held, and writes a blended or final value to the target. Whatever alters the start, the goal or
 * the attribute has to drop that plan through ForgetFade. Edits made through the setters also
 * notify upwards and mark the stream modified.
 */
#include "engine/cue/CueChange.h"

#include "base/Hash.h"
#include "base/Prefetch.h"
#include "engine/cue/BaseCue.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueContext.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

CCueChange::CCueChange(CCueStream* stream, TAttribute attribute, TCmdRecepient recipient)
    : CEnginePart(stream, recipient), CBaseCueChange(atParked), m_stream(stream) {
    // The base was built for no attribute, so the signed range is not applied.
    m_attribute = attribute;
    m_start_colour = CArg().GetColour(0);
    // Has to follow the assignment of m_attribute: while that is still atParked no start value
    // would be made.
    PrepareStartValue();
}

void CCueChange::SetAttribute(TAttribute attribute) {
    m_attribute = attribute;
    ForgetFade();
    PrepareStartValue();
}

// Mixing colours start from m_start_colour and a parked attribute has nothing to fade, so neither
// gets a heap value. Making it here usually spares AcquireStartValue the allocation when a cue
// starts.
void CCueChange::PrepareStartValue() {
    if (m_start_value == nullptr && m_attribute != atParked && !IsMixedColour()) {
        m_start_value = std::make_unique<CArg>();
    }
}

const CArg& CCueChange::GetStartValue() const {
    static const CArg c_none;
    return m_start_value != nullptr ? *m_start_value : c_none;
}

CCueChange::~CCueChange() {
    Notify(ncRelease);
}

int CCueChange::GetIndex() const {
    return m_stream != nullptr ? m_stream->IndexOf(this) : -1;
}

// Only the turn to modified travels up to the stream; clearing the flag stays local. A change that
// is already modified does not tell its stream again, so whoever clears the stream's flag must
// clear those of its changes too.
void CCueChange::SetModified(bool modified) {
    if (modified == m_modified) {
        return;
    }
    m_modified = modified;
    if (modified && m_stream != nullptr) {
        m_stream->SetModified(true);
    }
}

void CCueChange::MarkModified() {
    if (!m_modified) {
        SetModified(true);
    }
}

// Reading never allocates: changes without times of their own share one default object.
// EditOwnTimes is the only way to get a writable one.
const CCueChange::SOwnTimes& CCueChange::OwnTimes() const {
    static const SOwnTimes c_defaults;
    return m_times != nullptr ? *m_times : c_defaults;
}

CCueChange::SOwnTimes& CCueChange::EditOwnTimes() {
    if (m_times == nullptr) {
        m_times = std::make_unique<SOwnTimes>();
    }
    return *m_times;
}

CPaletteManager* CCueChange::GetPalettes() const {
    const CCue* cue = m_stream != nullptr ? m_stream->GetCue() : nullptr;
    const SCueContext* context = cue != nullptr ? cue->GetContext() : nullptr;
    return context != nullptr ? context->palettes : nullptr;
}

// Inside a stream the stream's times drive the run. The change's own times count here only when it
// has no stream, yet they are still stored, saved and reported by Receive.
CTime CCueChange::GetDelay() const {
    return m_stream != nullptr ? m_stream->GetDelay() : OwnTimes().delay;
}

CTime CCueChange::GetFadeIn() const {
    return m_stream != nullptr ? m_stream->GetFadeIn() : OwnTimes().fade_in;
}

CTime CCueChange::GetFadeOut() const {
    return m_stream != nullptr ? m_stream->GetFadeOut() : OwnTimes().fade_out;
}

void CCueChange::SetOwnTime(CTime SOwnTimes::*field, unsigned code, const CTime& time) {
    // Compared against the defaults when no times exist, so setting a default value allocates
    // nothing and sends nothing.
    if (time != OwnTimes().*field) {
        EditOwnTimes().*field = time;
        Notify(code);
        // The file keeps them: an edit the next save would miss is lost.
        MarkModified();
    }
}

void CCueChange::SetDelay(const CTime& time) {
    SetOwnTime(&SOwnTimes::delay, ncDelay, time);
}

void CCueChange::SetFadeIn(const CTime& time) {
    SetOwnTime(&SOwnTimes::fade_in, ncFadeIn, time);
}

void CCueChange::SetFadeOut(const CTime& time) {
    SetOwnTime(&SOwnTimes::fade_out, ncFadeOut, time);
}

// Setting a value also unlinks the palette, even when the value itself is unchanged. With palette
// 4 set and an equal value passed, only ncPaletteIndex is sent; with a different value both
// notifications go out.
void CCueChange::SetArgument(const CArg& value) {
    if (value != m_argument) {
        m_argument = value;
        ForgetFade();
        Notify(ncArgument);
        MarkModified();
    }
    if (m_palette_index != -1) {
        m_palette_index = -1;
        ForgetFade();
        Notify(ncPaletteIndex);
        MarkModified();
    }
}

// Leaves m_argument alone, so the change can return to its own value when the palette gives none.
void CCueChange::SetPaletteIndex(int index) {
    if (index != m_palette_index) {
        m_palette_index = index;
        ForgetFade();
        Notify(ncPaletteIndex);
        MarkModified();
    }
}

// Yields null for a negative index, a missing context or palette, or a palette without this
// attribute. With fallBack the palette picks its best stream for the fixture sub; without it, only
// what GetItem returns for that sub counts.
const CPaletteChange* CCueChange::ResolvePalette(int index, bool fallBack) const {
    const CPaletteManager* palettes = index >= 0 ? GetPalettes() : nullptr;
    if (palettes == nullptr) {
        return nullptr;
    }
    const CPalette* palette = palettes->GetItem(static_cast<unsigned>(index));
    if (palette == nullptr) {
        return nullptr;
    }
    const CFixtureSub* sub = m_stream != nullptr ? m_stream->GetFixtureSub() : nullptr;
    const CPaletteStream* stream = fallBack ? palette->GetBestItem(sub) : palette->GetItem(sub);
    return stream != nullptr ? stream->GetItemByAttribute(m_attribute) : nullptr;
}

// Uses the lookup without fallback. If it finds nothing the link stays as it is; otherwise
// SetArgument stores the value and drops the index.
void CCueChange::ConvertPaletteToReal() {
    const CPaletteChange* change = ResolvePalette(m_palette_index, false);
    if (change != nullptr) {
        SetArgument(change->GetArgument());
    }
}

const CPaletteChange* CCueChange::PaletteIndexToPaletteChange(int index) const {
    return ResolvePalette(index, true);
}

CArg CCueChange::GetTargetValue() const {
    if (m_palette_index != -1) {
        const CPaletteChange* change = ResolvePalette(m_palette_index, true);
        if (change != nullptr) {
            return change->GetArgument();
        }
    }
    return m_argument;
}

// Arms the change for another run: the next one kills the competing change again and plans afresh.
// A kill lasts until this is called.
void CCueChange::Reset() {
    m_first_run = true;
    ForgetFade();
    m_killed = false;
}

void CCueChange::Kill() {
    m_killed = true;
}

bool CCueChange::DoFade() const {
    if (IsSwitchedWheel(m_attribute)) {
        return false;
    }
    switch (m_attribute) {
    case atShutter:
    case atLampOn:
    case atLampOff:
    case atReset:
    case atLad:
    case atStandAlone:
    case atDisplay:
    case atMacro:
    case atParked:
        return false;
    default:
        // The range check also refuses attribute numbers outside the known ones, which then jump.
        return m_attribute >= atPosition && m_attribute < atParked;
    }
}

void CCueChange::AcquireStartValue(const CCueTarget* target) {
    if (target == nullptr) {
        return;
    }
    // The direction of a fade depends on the start value, so a plan made from the old start can't
    // be kept.
    ForgetFade();
    if (IsMixedColour()) {
        // A target without a value leaves the start as it was.
        target->AcquireStartColour(m_attribute, m_start_colour);
        return;
    }
    if (m_start_value == nullptr) {
        m_start_value = std::make_unique<CArg>();
    }
    target->AcquireStartValue(m_attribute, *m_start_value);
}

// Writes the goal at once, whatever the timing says.
void CCueChange::RefreshOutput(CCueTarget* target) {
    if (target == nullptr || m_stream == nullptr || m_stream->GetCue() == nullptr ||
        m_stream->GetCue()->GetCuelist() == nullptr) {
        return;
    }
    target->SetValue(m_attribute, GetTargetValue());
}

namespace {

// How far into a fade the time is; false outside it or for no fade at all.
bool CueChangeFraction(const CTime& t, const CTime& fade, float& fraction) {
    // At t equal to the fade the fade is over, and a zero fade never begins, which also rules out
    // a division by zero. One second into a four second fade gives 0.25.
    if (t < fade && fade > CTime()) {
        fraction = static_cast<float>(t.CastToDouble() / fade.CastToDouble());
        return true;
    }
    return false;
}

} // namespace

// Both fades count from the end of the delay. With time 3, delay 1, fade-in 4 and fade-out 2, t is
// 2: in is 0.5, the fade-out has just ended and faded_in is still false.
SCueTiming SCueTiming::Make(double time, const CTime& delay, const CTime& fadeIn, const CTime& fadeOut) {
    SCueTiming timing;
    CTime t(time);
    if (t < delay) {
        return timing;
    }
    timing.waiting = false;
    t -= delay;
    timing.fading_in = CueChangeFraction(t, fadeIn, timing.in);
    timing.fading_out = CueChangeFraction(t, fadeOut, timing.out);
    timing.faded_in = t >= fadeIn;
    return timing;
}

TCueState CCueChange::Run(double time, CCueTarget* target, float /*level*/) {
    if (m_killed) {
        return csFinished;
    }
    if (m_stream == nullptr || target == nullptr) {
        return csRunning;
    }
    return Run(SCueTiming::Make(time, GetDelay(), GetFadeIn(), GetFadeOut()), target);
}

// Works out once per fade what would otherwise be tested every cycle. Needs m_stream, which Run
// checks beforehand. A palette goal is not stored here but read each cycle, so an edit of the
// palette shows during the fade.
void CCueChange::PlanFade() {
    const CCue* cue = m_stream->GetCue();
    m_outputs = cue != nullptr && cue->GetCuelist() != nullptr;
    m_rising = true;
    if (!DoFade()) {
        m_fade = TFade::Jump;
    } else if (IsMixedColour() && m_palette_index == -1) {
        m_fade = TFade::Colour;
        m_goal_colour = m_argument.GetColour(0);
    } else {
        m_fade = TFade::Value;
        // Positions and mixing colours have no up or down and take the fade-in time. A level going
        // from 0.2 to 0.8 takes the fade-in, one from 0.8 to 0.2 the fade-out; equal values count
        // as falling.
        m_rising = IsMixedColour() || GetStartValue() < m_argument || m_attribute == atPosition;
    }
}

void CCueChange::PrefetchRunParts() const {
    PrefetchLine(&m_attribute);
    // Fetches everything from m_start_colour up to and including m_running, so it relies on the
    // declaration order of the members. What a run reads should lie between these two, and
    // m_running must stay the later one, or the size wraps around.
    const char* from = reinterpret_cast<const char*>(&m_start_colour);
    const char* to = reinterpret_cast<const char*>(&m_running + 1);
    PrefetchRange(from, static_cast<size_t>(to - from));
}

TCueState CCueChange::Run(const SCueTiming& timing, CCueTarget* target) {
    if (m_killed) {
        return csFinished;
    }
    if (timing.waiting || m_stream == nullptr || target == nullptr) {
        return csRunning;
    }
    // Reached only after the delay, so whatever holds this attribute on the target is left in
    // control until then. Done once per Reset.
    if (m_first_run) {
        const CCue* cue = m_stream->GetCue();
        CCuelist* cuelist = cue != nullptr ? cue->GetCuelist() : nullptr;
        if (cuelist != nullptr) {
            cuelist->KillActiveChange(target, m_attribute, cue);
        }
        m_first_run = false;
    }
    if (m_fade == TFade::Unknown) {
        PlanFade();
    }
    // A fade that is over, or a jump, falls through to the final value below.
    if (m_fade != TFade::Jump && (m_rising ? timing.fading_in : timing.fading_out)) {
        const float r = m_rising ? timing.in : timing.out;
        if (!m_outputs) {
            return csRunning;
        }
        // A pixel show's changes are nearly all mixing colours: the blend
        // goes into the target as a colour, without a value built or read.
        if (m_fade == TFade::Colour) {
            target->SetColour(m_attribute, m_start_colour.Interpolate(m_goal_colour, r));
        } else {
            FadeValue(*target, r);
        }
        return csRunning;
    }
    // The final value is written every cycle until the change finishes. The change's own argument
    // is passed directly because GetTargetValue returns a copy.
    if (m_outputs) {
        if (m_palette_index != -1) {
            target->SetValue(m_attribute, GetTargetValue());
        } else {
            target->SetValue(m_attribute, m_argument);
        }
    }
    // The fade-in time decides the end, for falling and jumping changes too. With fade-in 4 and
    // fade-out 2 a falling level reaches its goal at 2 and finishes at 4. With a fade-out of 6 the
    // branch above keeps it running until 6.
    return timing.faded_in ? csFinished : csRunning;
}

void CCueChange::FadeValue(CCueTarget& target, float r) const {
    // Without a palette the change's own value is used where it is.
    std::optional<CArg> from_palette;
    if (m_palette_index != -1) {
        from_palette = GetTargetValue();
    }
    const CArg& target_value = from_palette ? *from_palette : m_argument;
    if (IsMixedColour()) {
        target.SetColour(m_attribute, m_start_colour.Interpolate(target_value.GetColour(0), r));
        return;
    }
    if (target_value.GetType() == arFloat || target_value.GetType() == arCoordinate) {
        // Levels and positions blend as they are, as CArg's own arithmetic
        // would.
        BlendInto(target, target_value, r);
        return;
    }
    CArg value = GetStartValue();
    // The start takes the type of the goal first, so that the subtraction below works on two
    // values of one kind.
    value.SetType(target_value.GetType());
    if (target_value.GetType() == arShape) {
        // Shape, speed and phase jump; the rest of the FX fades.
        CFx fx = value;
        const CFx goal = target_value;
        fx.SetShape(goal.GetShape());
        fx.SetSpeed(goal.GetSpeed());
        fx.SetPhase(goal.GetPhase());
        value = CArg(fx);
    }
    // Start plus r times the difference: from 10 to 30 at r 0.25 the step is 20, then 5, and the
    // result 15.
    CArg step(target_value);
    step -= value;
    step *= r;
    value += step;
    target.SetValue(m_attribute, value);
}

// Expects a float or coordinate goal; whatever is not a float is handled as a coordinate.
void CCueChange::BlendInto(CCueTarget& target, const CArg& goal, float r) const {
    const CArg& start = GetStartValue();
    if (goal.GetType() == arFloat) {
        const float from = static_cast<float>(start);
        float step = static_cast<float>(goal) - from;
        step *= r;
        target.SetLevel(m_attribute, from + step);
        return;
    }
    const CCoordinate from = static_cast<CCoordinate>(start);
    CCoordinate step = static_cast<CCoordinate>(goal);
    step -= from;
    step *= r;
    CCoordinate value = from;
    value += step;
    target.SetPosition(m_attribute, value);
}

void CCueChange::Load(TiXmlNode* node) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // The fields below are assigned directly, without the setters, so loading neither notifies nor
    // marks the change modified. The plan therefore has to be dropped here.
    ForgetFade();
    if (const char* name = element->Attribute("attribute")) {
        SetAttribute(StringToAttribute(name));
    }
    if (const char* palette = element->Attribute("palette")) {
        int index = -1;
        // The %i format also accepts hexadecimal and octal text: "010" reads as 8. Text that is no
        // number leaves the index as it was.
        if (std::sscanf(palette, "%i", &index) == 1) {
            m_palette_index = index;
        }
    }
    if (element->Attribute("delay") != nullptr || element->Attribute("fade_in") != nullptr ||
        element->Attribute("fade_out") != nullptr) {
        SOwnTimes& times = EditOwnTimes();
        CBaseCue::LoadTimes(*element, times.delay, times.fade_in, times.fade_out);
    }
    for (TiXmlNode* child = node->FirstChild("argument"); child != nullptr; child = child->NextSibling("argument")) {
        if (child->ToElement() != nullptr) {
            m_argument.Load(child);
        }
    }
}

void CCueChange::Save(TiXmlElement* element) {
    if (element != nullptr) {
        element->SetAttribute("attribute", AttributeToString(m_attribute));
        if (m_palette_index != -1) {
            element->SetAttribute("palette", m_palette_index);
        }
        // Only a change whose own times were ever set: a show holds hundreds
        // of thousands of changes at the defaults.
        if (m_times != nullptr) {
            element->SetAttribute("delay", m_times->delay.GetString());
            element->SetAttribute("fade_in", m_times->fade_in.GetString());
            element->SetAttribute("fade_out", m_times->fade_out.GetString());
        }
        // Also under a palette, which the change falls back to its own value
        // without; a file of an earlier version gave it none.
        if (m_palette_index == -1 || m_argument.GetType() != arUnknown) {
            m_argument.Save(element);
        }
    }
    m_modified = false;
}

// Addresses the change by its path of indices: cuelist, cue, stream, change. A missing cuelist or
// cue gives -1, and a change without a stream sends nothing.
void CCueChange::Notify(unsigned code) {
    if (m_stream == nullptr) {
        return;
    }
    const CCue* cue = m_stream->GetCue();
    const CCuelist* cuelist = cue != nullptr ? cue->GetCuelist() : nullptr;
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetIndex(cuelist != nullptr ? cuelist->GetIndex() : -1);
    item.SetIndexSub(cue != nullptr ? cue->GetIndex() : -1);
    item.SetIndexSubSub(m_stream->GetIndex());
    item.SetIndexSubSubSub(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

namespace {

// A palette index carried as a float: truncated; false for a value that
// names no index at all.
bool FloatToIndex(float value, int& index) {
    if (!std::isfinite(value)) {
        return false;
    }
    // Values between -1 and 0 truncate to 0, so -0.5 names the first palette while -1 and below
    // mean none.
    if (value <= -1.0f) {
        index = -1;
    } else if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        // As a float the largest int rounds up to 2147483648, so the comparison catches every
        // value whose cast would overflow.
        index = std::numeric_limits<int>::max();
    } else {
        index = static_cast<int>(value);
    }
    return true;
}

} // namespace

void CCueChange::Receive(const CCmdItem& item) {
    CCmdItem reply;
    // The mirror table gets each command first; the switch sees only what it does not answer.
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::GetDelay:
        // Replies with the change's own time, which may differ from the stream's time that
        // GetDelay returns.
        SendReply(item, CArg(GetOwnDelay()));
        return;
    case TCmdCommand::SetDelay:
        SetDelay(argument.GetTime());
        return;
    case TCmdCommand::GetFadeIn:
        SendReply(item, CArg(GetOwnFadeIn()));
        return;
    case TCmdCommand::SetFadeIn:
        SetFadeIn(argument.GetTime());
        return;
    case TCmdCommand::GetFadeOut:
        SendReply(item, CArg(GetOwnFadeOut()));
        return;
    case TCmdCommand::SetFadeOut:
        SetFadeOut(argument.GetTime());
        return;
    case TCmdCommand::ccSetArgument:
        SetArgument(argument);
        return;
    case TCmdCommand::ccDigest:
        SendReply(item, CArg(GetDigest()));
        return;
    default:
        break;
    }
    int index = -1;
    if (item.GetCommand() == TCmdCommand::ccSetPaletteIndex && FloatToIndex(static_cast<float>(argument), index)) {
        SetPaletteIndex(index);
    }
}

// Covers the attribute and the own argument. Changes that differ only in palette index or times
// share a digest.
CDigest CCueChange::CalculateDigest() const {
    CHash hash;
    hash.Input(static_cast<int>(m_attribute));
    m_argument.FeedHash(hash);
    return hash.Get();
}
