/*
 * Runs one cue of a cuelist, whose streams are matched to the cuelist's targets by index. Run adds
 * each delta to the position, loads the streams once the delay is over, drops those that finish
 * and ends the cue when the remaining time is used up. m_streams owns the streams, while m_filled
 * lists those with changes and m_running those still fading, so a removed stream has to leave all
 * three. Edits arrive as command items through Receive and Process, or from the programmer through
 * Merge and Knockout.
 */
#include "engine/cue/Cue.h"

#include "base/Hash.h"
#include "engine/action/Action.h"
#include "engine/common/Options.h"
#include "engine/core/Engine.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerStream.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>

CCue::CCue(CCuelist* cuelist, unsigned streamCount, TCmdRecepient recipient, CEngine* engine)
    : CEnginePart(cuelist, recipient), m_engine(engine), m_cuelist(cuelist) {
    // Without an engine the options and the programmer are not fetched, and the times keep their
    // own defaults.
    if (m_engine != nullptr) {
        m_options = m_engine->GetOptions();
        m_programmer = m_engine->GetProgrammer();
    }
    // A new cue begins with the delay and fades last set by the operator, which SetTime stores in
    // the options.
    if (m_options != nullptr) {
        m_delay = m_options->GetDelay();
        m_fade_in = m_options->GetFadeIn();
        m_fade_out = m_options->GetFadeOut();
    }
    m_streams.reserve(streamCount);
    for (unsigned i = 0; i < streamCount; ++i) {
        m_streams.Add(std::make_unique<CCueStream>(this, GetStreamRecipient()))->SetIndex(static_cast<int>(i));
    }
    // The run copies the streams into this list: its room is made here, not
    // in the engine cycle.
    m_running.reserve(m_streams.capacity());
    m_action = std::make_unique<CAction>(this, m_engine != nullptr ? &m_engine->GetActionContext() : nullptr);
    RecomputeRemaining();
}

CCue::~CCue() {
    // Sent first, while the streams and the action still exist.
    Notify(ncRelease);
    // Both lists hold plain pointers into m_streams, so they are emptied before the streams are
    // destroyed.
    m_running.clear();
    m_filled.clear();
    m_streams.ClearReverse();
    if (m_engine != nullptr) {
        m_engine->RemoveFromSystem(this);
    }
    m_action.reset();
}

TCmdRecepient CCue::GetStreamRecipient() const {
    return GetRecipient() == TCmdRecepient::CueGlobal ? TCmdRecepient::CueStreamGlobal : TCmdRecepient::CueStream;
}

// In a chase, the attack splits the step between delay and fade: a step of 2 with an attack of
// 0.25 gives a delay of 0.5 and a fade of 1.5. The cuelist needs no null check here, as GetChase
// is false without one.
CTime CCue::GetDelay() const {
    if (GetChase()) {
        return CTime(static_cast<double>(GetChaseDuration()) * static_cast<double>(m_cuelist->GetAttack()));
    }
    return m_delay;
}

CTime CCue::GetFadeIn() const {
    if (GetChase()) {
        return CTime(static_cast<double>(GetChaseDuration()) * (1.0 - static_cast<double>(m_cuelist->GetAttack())));
    }
    return m_fade_in;
}

CTime CCue::GetFadeOut() const {
    return GetChase() ? GetFadeIn() : m_fade_out;
}

// The fades run side by side after the delay, so the longer one counts: delay 1, fade in 2 and
// fade out 5 give 6. The wait is not included, as Reset puts it below position zero.
CTime CCue::GetDuration() const {
    return GetDelay() + std::max(GetFadeIn(), GetFadeOut());
}

int CCue::GetIndex() const {
    return m_cuelist != nullptr ? m_cuelist->IndexOf(this) : -1;
}

int CCue::GetCuelistIndex() const {
    return m_cuelist != nullptr ? m_cuelist->GetIndex() : -1;
}

bool CCue::GetChase() const {
    return m_cuelist != nullptr && m_cuelist->GetChase();
}

float CCue::GetChaseDuration() const {
    return m_cuelist != nullptr ? m_cuelist->GetChaseDuration() : 0.0f;
}

// Stream i drives target i of the cuelist; this shared index is the only tie between the two.
// Gives null without a cuelist or for a negative index.
CCueTarget* CCue::GetTarget(int index) const {
    return m_cuelist != nullptr && index >= 0 ? m_cuelist->GetItemTarget(static_cast<unsigned>(index)) : nullptr;
}

CCueStream* CCue::GetItem(unsigned index) const {
    return m_streams.GetItem(index);
}

int CCue::IndexOf(const CCueStream* stream) const {
    return m_streams.IndexOf(stream);
}

// atParked stands for "no attribute" when the index is past the end.
TAttribute CCue::GetItemAttribute(unsigned index) const {
    return index < m_attributes.size() ? m_attributes[index] : atParked;
}

CCueChange* CCue::GetFirst(TAttribute attribute) const {
    for (const CCueStream* stream : m_streams) {
        CCueChange* change = stream->GetItemAttribute(attribute);
        if (change != nullptr) {
            return change;
        }
    }
    return nullptr;
}

bool CCue::Contains(TAttribute attribute, unsigned index) const {
    return index < m_streams.size() && m_streams[index]->Contains(attribute);
}

CCueStream* CCue::Add(bool silent) {
    CCueStream* stream = m_streams.Add(std::make_unique<CCueStream>(this, GetStreamRecipient()));
    // A new stream is modified, even one added silently.
    MarkStreamModified();
    stream->SetIndex(static_cast<int>(m_streams.size() - 1));
    // Room for all streams at once, so that the assign in Run does not allocate.
    m_running.reserve(m_streams.capacity());
    if (!silent) {
        Notify(ncList);
        MarkModified();
    }
    return stream;
}

void CCue::Remove(CCueStream* stream) {
    // Take hands over the ownership, so the stream lives on until the pointer lists have dropped
    // it. Null means it is not one of this cue's streams, and nothing changes.
    std::unique_ptr<CCueStream> gone = m_streams.Take(stream);
    if (gone == nullptr) {
        return;
    }
    std::erase(m_running, stream);
    std::erase(m_filled, stream);
    // Closes the gap in the indices: when 1 leaves 0 to 3, the old 2 and 3 become 1 and 2.
    for (size_t i = 0; i < m_streams.size(); ++i) {
        m_streams[i]->SetIndex(static_cast<int>(i));
    }
    gone.reset();
    Notify(ncList);
    MarkModified();
}

void CCue::Remove(unsigned index) {
    if (index < m_streams.size()) {
        Remove(m_streams[index]);
    }
}

// Empties the streams but keeps them, so their indices go on matching the targets.
void CCue::Clear(bool silent) {
    if (m_streams.empty()) {
        return;
    }
    for (CCueStream* stream : m_streams) {
        stream->Clear();
    }
    RefreshAttributes();
    if (!silent) {
        Notify(ncList);
        MarkModified();
    }
}

// Rebuilds the attributes of the cue, each kept once in the order first met, and the list of
// streams with changes, then passes the refresh on to the cuelist. It has to follow any gain or
// loss of changes, because Run, ResetStreams and AcquireStartValue go by m_filled.
void CCue::RefreshAttributes() {
    m_attributes.clear();
    m_filled.clear();
    // Room for exactly the streams with changes: a show holds a thousand
    // cues, whose lists would keep up to twice that grown one by one.
    const auto filled = static_cast<size_t>(
        std::count_if(m_streams.begin(), m_streams.end(), [](const CCueStream* s) { return s->GetCount() > 0; }));
    m_filled.reserve(filled);
    for (CCueStream* stream : m_streams) {
        if (stream->GetCount() > 0) {
            m_filled.push_back(stream);
        }
        stream->VisitAttributes([this](TAttribute attribute) {
            if (std::find(m_attributes.begin(), m_attributes.end(), attribute) == m_attributes.end()) {
                m_attributes.push_back(attribute);
            }
        });
    }
    if (m_cuelist != nullptr) {
        m_cuelist->RefreshAttributes();
    }
}

// GetModified also counts the streams and the action, so the notice is sent only when the whole
// cue was unmodified until now.
void CCue::MarkModified() {
    if (!GetModified()) {
        m_modified = true;
        Notify(ncModified);
    }
}

// A position below zero adds to the time left: with a duration of 6 and a position of -2, 8
// remain.
void CCue::RecomputeRemaining() {
    m_remaining = GetDuration().CastToDouble() - m_position.CastToDouble();
}

namespace {

CTime NotNegative(const CTime& time) {
    return time < CTime() ? CTime() : time;
}

} // namespace

void CCue::SetLabel(const std::string& label) {
    // An equal value ends here, so it neither marks the show as changed nor sends anything to the
    // mirror.
    if (label == m_label) {
        return;
    }
    m_label = label;
    MarkModified();
    UpdateProxy(GetCuelistIndex(), GetIndex(), TCmdCommand::GetLabel, CArg(m_label));
}

void CCue::SetNumber(const CCueNumber& number) {
    if (number == m_number) {
        return;
    }
    m_number = number;
    MarkModified();
    UpdateProxy(GetCuelistIndex(), GetIndex(), TCmdCommand::ccGetNumber, CArg(m_number));
}

void CCue::SetLink(const CCueNumber& link) {
    if (link == m_link) {
        return;
    }
    m_link = link;
    MarkModified();
    UpdateProxy(GetCuelistIndex(), GetIndex(), TCmdCommand::ccGetLink, CArg(m_link));
}

void CCue::SetCondition(TCueCondition condition) {
    if (condition == m_condition) {
        return;
    }
    m_condition = condition;
    MarkModified();
    // The condition decides whether the start position includes the wait, so a cue that is not
    // running starts over. A running cue keeps its position.
    if (m_state != csRunning) {
        Reset();
    }
    Notify(ncCondition);
}

void CCue::SetWait(const CTime& time) {
    const CTime wait = NotNegative(time);
    if (wait != m_wait) {
        m_wait = wait;
        if (m_state != csRunning) {
            Reset();
        }
        MarkModified();
        Notify(ncWait);
        RecomputeRemaining();
    }
    // The options take the wait even when this cue already had it, unlike the delay and fades,
    // which are remembered only on a change.
    if (m_options != nullptr) {
        m_options->SetWait(wait);
    }
}

// A cue time set by the operator also becomes the default for new cues.
void CCue::SetTime(CTime CCue::*field, unsigned code, void (COptions::*remember)(const CTime&), const CTime& time,
                   bool silent) {
    // Common to the three setters below: field is the time to store, code its notice and remember
    // the matching setter of the options. A negative time becomes zero.
    const CTime value = NotNegative(time);
    if (value != this->*field) {
        this->*field = value;
        // A silent call only stores the value; it does not mark the cue, notify or set a new
        // default.
        if (!silent) {
            MarkModified();
            Notify(code);
            if (m_options != nullptr) {
                (m_options->*remember)(value);
            }
        }
    }
    RecomputeRemaining();
}

void CCue::SetDelay(const CTime& time, bool silent) {
    SetTime(&CCue::m_delay, ncDelay, &COptions::SetDelay, time, silent);
}

void CCue::SetFadeIn(const CTime& time, bool silent) {
    SetTime(&CCue::m_fade_in, ncFadeIn, &COptions::SetFadeIn, time, silent);
}

void CCue::SetFadeOut(const CTime& time, bool silent) {
    SetTime(&CCue::m_fade_out, ncFadeOut, &COptions::SetFadeOut, time, silent);
}

void CCue::SetPosition(const CTime& time) {
    if (time == m_position) {
        return;
    }
    m_position = time;
    // Run ends the cue by the remaining time, so that has to follow each jump of the position.
    RecomputeRemaining();
    Notify(NotifyAttribute(atPosition));
}

// Sends only on a change, so Run can call it every cycle without flooding the mirror.
void CCue::SetState(TCueState state) {
    if (state == m_state) {
        return;
    }
    m_state = state;
    UpdateProxy(GetCuelistIndex(), GetIndex(), TCmdCommand::GetState, CArg(m_state));
}

bool CCue::GetModified() const {
    return m_modified || m_streams_modified || (m_action != nullptr && m_action->GetModified());
}

// Clearing reaches down to the streams and the action, because GetModified counts them and would
// stay true otherwise. Setting touches only the cue's own flag.
void CCue::SetModified(bool modified) {
    if (modified == GetModified()) {
        return;
    }
    m_modified = modified;
    if (!modified) {
        m_streams_modified = false;
        for (CCueStream* stream : m_streams) {
            stream->SetModified(false);
        }
        if (m_action != nullptr) {
            m_action->SetModified(false);
        }
    }
    Notify(ncModified);
}

void CCue::Reset() {
    m_state = csIdle;
    Notify(ncState);
    // Unless the cue halts, its wait lies before zero: a wait of 3 starts it at -3, and the delay
    // begins to count when the position reaches zero.
    m_position = m_condition != ccHalt ? CTime() - m_wait : CTime();
    Notify(NotifyAttribute(atPosition));
    ResetStreams();
    RecomputeRemaining();
}

void CCue::ResetStreams() {
    // A stream without changes only keeps whether it entered, and only
    // while it runs.
    for (CCueStream* stream : m_filled) {
        stream->Reset();
    }
    for (CCueStream* stream : m_running) {
        if (stream->GetCount() == 0) {
            stream->Reset();
        }
    }
}

// The time left falls by each delta as it comes, the position by the delta
// rounded to a millisecond: the time can run out while the position is a
// little short of the fades' end, and a change left there would hold a
// fade's last step for good. Whatever still runs takes its end now.
void CCue::FinishStreams() {
    if (m_running.empty()) {
        return;
    }
    // The end is never before the position already reached. With a duration of 6 and a position of
    // 5.999, the streams run once more at 6.
    const CTime end = std::max(m_position, GetDuration());
    const SCueTiming timing = SCueTiming::Make(end.CastToDouble(), GetDelay(), GetFadeIn(), GetFadeOut());
    for (CCueStream* stream : m_running) {
        stream->Run(timing, GetTarget(stream->GetIndex()));
    }
}

// Advances the cue by one delta. The order matters: time first, then the delay gate, the loading
// of the streams, their run, the finish and last the action. A delta of zero leaves the position
// alone but still runs the streams.
void CCue::Run(double delta, float /*level*/) {
    m_remaining -= delta;
    if (delta > 0.0) {
        m_position += CTime(delta);
        Notify(NotifyAttribute(atPosition));
    }
    // Nothing starts and the state stays as it is until the delay has passed. With a wait of 2 and
    // a delay of 1, the position has to go from -2 to 1 first.
    if (m_position < GetDelay()) {
        return;
    }
    // A cue whose streams finished before its time ran out must not start
    // them again: only a cue that enters its run loads them.
    const bool entering = m_state == csIdle || m_state == csFinished;
    // Arms the action again, so that it fires once for each entry into the cue.
    if (entering) {
        m_action_done = false;
    }
    SetState(csRunning);
    if (m_running.empty() && entering) {
        // Within the room made when the streams were added. A stream
        // without changes has nothing to run, unless the first cue gives it
        // tracked changes.
        if (GetIndex() == 0) {
            m_running.assign(m_streams.begin(), m_streams.end());
        } else {
            m_running.assign(m_filled.begin(), m_filled.end());
        }
        // Set directly, so no update goes to the mirror for it. It is not an entering state, so
        // the next call does not load the streams again.
        m_state = csStarted;
    }
    const SCueTiming timing = SCueTiming::Make(m_position.CastToDouble(), GetDelay(), GetFadeIn(), GetFadeOut());
    // Last first; the finished ones leave in one pass, as erasing each at
    // once moves the rest of a long list every time.
    bool finished = false;
    for (size_t i = m_running.size(); i-- > 0;) {
        PrefetchAhead(i);
        // A reference to the slot, so that a finished stream is blanked in the list itself and the
        // erase after the loop finds it.
        CCueStream*& stream = m_running[i];
        if (stream->Run(timing, GetTarget(stream->GetIndex())) == csFinished) {
            stream = nullptr;
            finished = true;
        }
    }
    if (finished) {
        std::erase(m_running, nullptr);
    }
    // The time ends the cue, not an empty list: a cue whose streams all finish early still lasts
    // its full duration.
    if (m_remaining <= 0.0) {
        FinishStreams();
        SetState(csFinished);
    }
    // Comes after the streams, so in the call that enters the cue they have taken their first step
    // before the action executes.
    if (!m_action_done) {
        if (m_action != nullptr) {
            m_action->Execute(CArg(true), 0);
        }
        m_action_done = true;
    }
}

void CCue::PrefetchAhead(size_t position) const {
    // Three steps, as each object is found only through the one before: the
    // stream furthest ahead, then the changes and target of a nearer one,
    // then that target's values, each far enough ahead for memory that
    // other cores keep busy. The run goes from the last stream down, and
    // those below the position are all still listed.
    constexpr size_t c_stream = 24;
    // At position 30 this fetches the stream at 6, the changes and target of the one at 14 and the
    // target values of the one at 22. A list of eight streams or fewer gets no prefetch at all.
    constexpr size_t c_parts = 16;
    constexpr size_t c_values = 8;
    if (position >= c_stream) {
        m_running[position - c_stream]->PrefetchRunParts();
    }
    if (position >= c_parts) {
        const CCueStream* stream = m_running[position - c_parts];
        stream->PrefetchChanges();
        if (const CCueTarget* target = GetTarget(stream->GetIndex())) {
            target->PrefetchOwnParts();
        }
    }
    if (position >= c_values) {
        if (const CCueTarget* target = GetTarget(m_running[position - c_values]->GetIndex())) {
            target->PrefetchValues();
        }
    }
}

// Only ever shortens the time left: with 6 remaining, a new duration of 4 leaves 4, while a
// duration of 9 leaves 6. PrepareTimeRemaining instead works it out anew from the position.
void CCue::RefreshTimings() {
    const double duration = GetDuration().CastToDouble();
    if (duration < m_remaining) {
        m_remaining = duration;
    }
}

void CCue::PrepareTimeRemaining() {
    RecomputeRemaining();
}

void CCue::AcquireStartValue() {
    // A stream without changes has no start to take.
    for (CCueStream* stream : m_filled) {
        CCueTarget* target = GetTarget(stream->GetIndex());
        if (target != nullptr) {
            stream->AcquireStartValue(target);
        }
    }
}

void CCue::KillChange(const CCueTarget* target, TAttribute attribute) {
    for (CCueStream* stream : m_streams) {
        // The null check is needed because GetTarget gives null for a stream without a target,
        // which would otherwise match a null argument.
        if (target != nullptr && GetTarget(stream->GetIndex()) == target) {
            stream->KillChange(attribute);
        }
    }
}

void CCue::RefreshOutput() {
    for (CCueStream* stream : m_streams) {
        CCueTarget* target = GetTarget(stream->GetIndex());
        if (target != nullptr) {
            stream->RefreshOutput(target);
        }
    }
}

void CCue::Release(const CPaletteChange* change) {
    if (change == nullptr) {
        return;
    }
    for (CCueStream* stream : m_streams) {
        stream->Release(change);
    }
}

void CCue::RefreshActionReferences() {
    if (m_action != nullptr) {
        m_action->RefreshReferences();
    }
}

// Looks the target up by the sub-fixture and adds one under its label if there is none. It uses
// the cuelist unchecked; ForProgrammerStreams makes sure there is one.
CCueTarget* CCue::FindOrAddTarget(CFixtureSub* sub) {
    CCueTarget* target = m_cuelist->GetItemTarget(sub);
    return target != nullptr ? target : m_cuelist->AddTarget(sub->GetLabel(), false);
}

// Pairs each programmer stream that has a sub-fixture with the cue's stream of the same target
// index, and hands both to visit. The target is found or added in either case; add only decides
// whether a missing stream is created or the pair is skipped.
template <class TVisit> void CCue::ForProgrammerStreams(bool add, TVisit&& visit) {
    if (m_programmer == nullptr || m_cuelist == nullptr) {
        return;
    }
    for (unsigned s = 0; s < m_programmer->GetCount(); ++s) {
        const CProgrammerStream* source = m_programmer->GetItem(s);
        CFixtureSub* sub = source != nullptr ? source->GetFixtureSub() : nullptr;
        if (sub == nullptr) {
            continue;
        }
        const int index = m_cuelist->IndexOf(FindOrAddTarget(sub));
        CCueStream* stream = index >= 0 ? GetItem(static_cast<unsigned>(index)) : nullptr;
        if (stream == nullptr && add) {
            stream = Add(false);
        }
        if (stream != nullptr) {
            visit(*source, *stream);
        }
    }
    // Refreshed once after all the streams, not for each change.
    if (m_cuelist->GetState() == psPaused) {
        m_cuelist->RefreshOutput();
    }
}

void CCue::Merge() {
    ForProgrammerStreams(true, [](const CProgrammerStream& source, CCueStream& stream) {
        for (unsigned c = 0; c < source.GetCount(); ++c) {
            const CProgrammerChange* from = source.GetItem(c);
            CCueChange* change = stream.Add(from->GetAttribute(), false);
            // A change taken from a palette is stored as the palette's index, any other as its
            // plain value.
            if (from->GetPalette() != nullptr) {
                change->SetPaletteIndex(from->GetPaletteIndex());
            } else {
                change->SetArgument(from->GetArgument());
            }
        }
    });
}

// The reverse of Merge: takes out just the attributes the programmer holds for a fixture and
// leaves the stream's others in place.
void CCue::Knockout() {
    ForProgrammerStreams(false, [](const CProgrammerStream& source, CCueStream& stream) {
        for (unsigned c = 0; c < source.GetCount(); ++c) {
            stream.Remove(source.GetItem(c)->GetAttribute());
        }
    });
}

namespace {

std::string NumberText(const CCueNumber& number) {
    // Two 32-bit numbers of ten digits, the point and the closing null need 22 characters, so the
    // text always fits.
    char text[32];
    std::snprintf(text, sizeof(text), "%u.%u", static_cast<unsigned>(number.GetMajor()),
                  static_cast<unsigned>(number.GetMinor()));
    return text;
}

} // namespace

void CCue::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("number", NumberText(m_number));
    if (!m_label.empty()) {
        element->SetAttribute("label", m_label);
    }
    element->SetAttribute("condition", ConditionToString(m_condition));
    element->SetAttribute("wait", m_wait.GetString());
    // The stored fields are written, not the getters' values, so the times of a running chase
    // never replace the cue's own in the show.
    element->SetAttribute("delay", m_delay.GetString());
    element->SetAttribute("fade_in", m_fade_in.GetString());
    element->SetAttribute("fade_out", m_fade_out.GetString());
    if (m_link.GetMajor() != 0) {
        element->SetAttribute("link", NumberText(m_link));
    }
    // Empty streams are written too. Load matches stream elements to streams by their order alone,
    // so leaving one out would shift all that follow.
    for (CCueStream* stream : m_streams) {
        auto* child = new TiXmlElement("stream");
        // The parent element owns the child from here on, so it is not deleted in this method.
        element->LinkEndChild(child);
        stream->Save(child);
    }
    if (m_action != nullptr && m_action->GetCount() > 0) {
        auto* child = new TiXmlElement("action");
        element->LinkEndChild(child);
        m_action->Save(child);
    }
}

// Fills the streams the cue already has and adds none, so they must exist before the call. The old
// changes are cleared first, even when the node is null or not an element. Fields are set
// directly, without the setters' notices, modified flag or new defaults.
void CCue::Load(TiXmlNode* node) {
    if (!m_streams.empty()) {
        for (CCueStream* stream : m_streams) {
            stream->Clear();
        }
        RefreshAttributes();
    }
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* text = element->Attribute("condition")) {
        m_condition = StringToCondition(text);
    }
    if (const char* text = element->Attribute("wait")) {
        m_wait.Load(text);
    }
    LoadTimes(*element, m_delay, m_fade_in, m_fade_out);
    if (const char* text = element->Attribute("label")) {
        m_label = text;
    }
    if (const char* text = element->Attribute("number")) {
        m_number = CCueNumber(std::string(text));
    }
    if (const char* text = element->Attribute("link")) {
        m_link = CCueNumber(std::string(text));
    }
    unsigned stream_index = 0;
    bool any_stream = false;
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (child->ToElement() == nullptr) {
            continue;
        }
        const std::string name = child->Value();
        if (name == "stream") {
            // The index moves on with each stream element, matched or not: with two streams and
            // three elements, the third is ignored.
            CCueStream* stream = GetItem(stream_index++);
            if (stream != nullptr) {
                stream->Load(child, false);
                any_stream = true;
            }
        } else if (name == "action" && m_action != nullptr) {
            m_action->Load(child, 0);
        }
    }
    // One refresh for all the loaded streams, as each goes through the whole cue and on to the
    // cuelist.
    if (any_stream) {
        RefreshAttributes();
    }
    // The times above were stored without their setters, so the time left is still that of the old
    // ones.
    RecomputeRemaining();
}

// Sends a notice upwards, addressed by the cuelist's and the cue's index, with the code telling
// what changed. Both indices are -1 without a cuelist.
void CCue::Notify(unsigned code) {
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetIndex(GetCuelistIndex());
    item.SetIndexSub(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// Routes an item by its recipient. Items for a stream or for one of its changes both go to the
// stream named by the third index, which sorts them further; a negative index or one without a
// stream is dropped.
void CCue::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::Cue:
    case TCmdRecepient::CueGlobal:
        Process(item);
        break;
    case TCmdRecepient::CueStream:
    case TCmdRecepient::CueChange:
    case TCmdRecepient::CueStreamGlobal:
    case TCmdRecepient::CueChangeGlobal: {
        const int index = item.GetIndexSubSub();
        CCueStream* stream = index >= 0 ? GetItem(static_cast<unsigned>(index)) : nullptr;
        if (stream != nullptr) {
            stream->Receive(item);
        }
        break;
    }
    case TCmdRecepient::CueAction:
    case TCmdRecepient::CueActionTask:
        if (m_action != nullptr) {
            m_action->Receive(item);
        }
        break;
    default:
        break;
    }
}

void CCue::Process(const CCmdItem& item) {
    CCmdItem reply;
    // The table shared with the mirror goes first. The count and the state, for which it holds no
    // value, are answered further down.
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    const CArg& argument = item.GetArgument1();
    const TCmdCommand command = item.GetCommand();
    switch (command) {
    case TCmdCommand::GetCount:
        SendReply(item, CArg(GetCount()));
        return;
    case TCmdCommand::ccDigest:
        SendReply(item, CArg(GetDigest()));
        return;
    case TCmdCommand::SetLabel:
        SetLabel(argument.GetString());
        return;
    case TCmdCommand::GetState:
        SendReply(item, CArg(m_state));
        return;
    case TCmdCommand::SetCondition:
        SetCondition(static_cast<TCueCondition>(argument));
        return;
    case TCmdCommand::ccSetPosition:
        SetPosition(argument.GetTime());
        return;
    case TCmdCommand::SetWait:
        SetWait(argument.GetTime());
        return;
    case TCmdCommand::SetDelay:
        SetDelay(argument.GetTime(), false);
        return;
    case TCmdCommand::SetFadeIn:
        SetFadeIn(argument.GetTime(), false);
        return;
    case TCmdCommand::SetFadeOut:
        SetFadeOut(argument.GetTime(), false);
        return;
    case TCmdCommand::AddAttribute: {
        const unsigned attribute = argument.GetUnsigned();
        // The number comes from a command item, so it is checked before the cast: only values
        // below atParked name a single attribute.
        if (attribute < static_cast<unsigned>(atParked)) {
            for (CCueStream* stream : m_streams) {
                stream->Add(static_cast<TAttribute>(attribute), false);
            }
        }
        return;
    }
    case TCmdCommand::RemoveAttribute: {
        const unsigned value = argument.GetUnsigned();
        // 60 would stop every attribute of the targets.
        if (value >= static_cast<unsigned>(atParked)) {
            return;
        }
        const TAttribute attribute = static_cast<TAttribute>(value);
        for (unsigned i = 0; i < m_streams.size(); ++i) {
            m_streams[i]->Remove(attribute);
            // The target's attribute is stopped only when the cuelist no longer contains it at
            // this index, so what another cue still uses is left alone.
            if (m_cuelist != nullptr && !m_cuelist->Contains(attribute, i)) {
                CCueTarget* target = m_cuelist->GetItemTarget(i);
                if (target != nullptr) {
                    target->Stop(attribute);
                }
            }
        }
        return;
    }
    case TCmdCommand::ccAddChange: {
        // Here the third index carries the attribute, the first argument the target's label and
        // the second the value. A label without a target gets a new one, and the stream is looked
        // up only after that.
        const int attribute = item.GetIndexSubSub();
        if (m_cuelist == nullptr || attribute < 0 || attribute >= static_cast<int>(atParked)) {
            return;
        }
        const std::string label = argument.GetString();
        CCueTarget* target = m_cuelist->GetItemTarget(label);
        if (target == nullptr) {
            target = m_cuelist->AddTarget(label, false);
        }
        const int index = m_cuelist->IndexOf(target);
        CCueStream* stream = index >= 0 ? GetItem(static_cast<unsigned>(index)) : nullptr;
        if (stream != nullptr) {
            stream->Add(static_cast<TAttribute>(attribute), false)->SetArgument(item.GetArgument2());
        }
        return;
    }
    default:
        break;
    }
    if (command == TCmdCommand::ccSetLink) {
        SetLink(static_cast<CCueNumber>(argument));
    } else if (command == TCmdCommand::ccSetNumber) {
        SetNumber(static_cast<CCueNumber>(argument));
    }
}

// The order of the inputs is part of the result, so whoever compares digests has to feed the same
// values in the same order. The times are the stored ones, not those of a chase.
CDigest CCue::CalculateDigest() const {
    CHash hash;
    hash.Input(m_position);
    hash.Input(m_wait);
    hash.Input(m_delay);
    hash.Input(m_fade_in);
    hash.Input(m_fade_out);
    hash.Input(static_cast<unsigned>(m_condition));
    hash.Input(m_label);
    for (CCueStream* stream : m_streams) {
        hash.Input(stream->GetDigest());
    }
    return hash.Get();
}

// Strictly ascending: equal numbers give false both ways, as the standard sort functions require.
// Neither pointer may be null.
bool SortOnCueNumber(const CCue* a, const CCue* b) {
    return b->GetNumber() > a->GetNumber();
}
