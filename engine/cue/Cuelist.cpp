/*
 * Plays an ordered list of cues against one shared list of targets. Stream i of a cue belongs to
 * target i, so adding or removing a target here also edits every cue. Jump and the Go methods fill
 * the list of running cues; Run advances them, picks successors through DetermineNextCue and then
 * refreshes target output. A list ends in two steps: ReleasePre fades to default values with a cue
 * built for the purpose, and ReleasePost stops everything. Attribute queries are answered from
 * caches that edits mark stale and the next query rebuilds.
 */
#include "engine/cue/Cuelist.h"

#include "app/App.h"
#include "base/AttributeDefault.h"
#include "base/NumberText.h"
#include "base/Tvar.h"
#include "engine/common/EngineRoot.h"
#include "engine/common/Options.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueContext.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/SelectionCue.h"
#include "engine/fixture/FixtureSub.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <unordered_set>

namespace {

// The defaults of a target without a fixture sub.
constexpr TFixtureClass c_unknown_class = static_cast<TFixtureClass>(18);

} // namespace

// Context and options may each be null; the selection and the release time then keep their initial
// values. With options present, the release time last stored there becomes this list's starting
// value.
CCuelist::CCuelist(const SCueContext* context, CCueManager* manager, CFixtureManager* fixtures, COptions* options,
                   const std::string& label, TCmdRecepient recipient)
    : CEnginePart(manager, recipient), CBaseCuelist(label), m_context(context), m_manager(manager),
      m_fixtures(fixtures), m_options(options) {
    if (m_context != nullptr) {
        m_selection = m_context->selection_cue;
    }
    if (m_options != nullptr) {
        m_release_time = m_options->GetRelease();
    }
}

// The notice goes out while the list is still whole. After that, raw pointers go before what they
// point at: m_active and m_pending_start before the cues, the record of changed targets before the
// targets.
CCuelist::~CCuelist() {
    Notify(ncRelease);
    m_active.clear();
    m_pending_start = nullptr;
    m_cues.ClearReverse();
    ForgetChangedTargets();
    m_targets.ClearReverse();
    m_release_cue.reset();
    if (m_context != nullptr) {
        m_context->root->RemoveFromSystem(this);
    }
}

// The recipient kind follows the list's own: a CueList has Cue children, and any other kind gets
// CueGlobal. AddTarget makes the same distinction for targets.
TCmdRecepient CCuelist::GetCueRecipient() const {
    return GetRecipient() == TCmdRecepient::CueList ? TCmdRecepient::Cue : TCmdRecepient::CueGlobal;
}

// Global and ordinary lists are counted separately by the manager, so an index means something
// only together with the recipient kind. Without a manager the result is -1.
int CCuelist::GetIndex() const {
    if (m_manager == nullptr) {
        return -1;
    }
    return GetRecipient() == TCmdRecepient::CueListGlobal ? m_manager->IndexOfGlobal(this) : m_manager->IndexOf(this);
}

CCue* CCuelist::GetItemCue(unsigned index) const {
    return m_cues.GetItem(index);
}

int CCuelist::IndexOf(const CCue* cue) const {
    return m_cues.IndexOf(cue);
}

// The first match wins, and null means no target has the label. The AddTarget command relies on
// that null to avoid adding a label twice.
CCueTarget* CCuelist::GetItemTarget(const std::string& label) const {
    for (CCueTarget* target : m_targets) {
        if (tvar::EqualsIC(target->GetLabel(), label)) {
            return target;
        }
    }
    return nullptr;
}

// A null sub is not rejected: it finds the first target that has no fixture sub.
CCueTarget* CCuelist::GetItemTarget(const CFixtureSub* sub) const {
    for (CCueTarget* target : m_targets) {
        if (target->GetFixtureSub() == sub) {
            return target;
        }
    }
    return nullptr;
}

int CCuelist::IndexOf(const CCueTarget* target) const {
    return m_targets.IndexOf(target);
}

// An index past the end yields atParked, so callers need no bounds check of their own.
TAttribute CCuelist::GetItemAttribute(unsigned index) const {
    const std::vector<TAttribute>& attributes = GetAttributes();
    return index < attributes.size() ? attributes[index] : atParked;
}

bool CCuelist::Contains(TAttribute attribute) const {
    const std::vector<TAttribute>& attributes = GetAttributes();
    return std::find(attributes.begin(), attributes.end(), attribute) != attributes.end();
}

// Answers from one 64-bit mask per target: attribute 5 is bit 5 of that target's mask. The masks
// are rebuilt here when an edit has marked them stale.
bool CCuelist::Contains(TAttribute attribute, unsigned target) const {
    const auto bit = static_cast<unsigned>(attribute);
    // Shifting a 64-bit value by 64 or more is undefined, so attributes numbered that high are not
    // in the masks and each cue is asked directly.
    if (bit >= 64) {
        return std::any_of(m_cues.begin(), m_cues.end(),
                           [&](const CCue* cue) { return cue->Contains(attribute, target); });
    }
    if (!m_target_attributes_known) {
        RebuildTargetAttributes();
    }
    // The size test must come first; a target index beyond the list then simply contains nothing.
    return target < m_target_attributes.size() && ((m_target_attributes[target] >> bit) & 1u) != 0;
}

// Collects, for each target position, the attributes of that position's stream in every cue. It is
// const because it only fills the cache, which const queries trigger.
void CCuelist::RebuildTargetAttributes() const {
    m_target_attributes.assign(m_targets.size(), 0);
    for (const CCue* cue : m_cues) {
        // The smaller of the two counts keeps i valid both as a stream index in the cue and as an
        // index into the masks.
        const unsigned count = std::min<unsigned>(cue->GetCount(), GetCountTarget());
        for (unsigned i = 0; i < count; ++i) {
            const CCueStream* stream = cue->GetItem(i);
            for (unsigned c = 0; c < stream->GetCount(); ++c) {
                const auto bit = static_cast<unsigned>(stream->GetItem(c)->GetAttribute());
                if (bit < 64) {
                    m_target_attributes[i] |= uint64_t{1} << bit;
                }
            }
        }
    }
    m_target_attributes_known = true;
}

void CCuelist::RefreshAttributes() {
    // Every edit of a stream lands here; the list is rebuilt once, when next
    // asked for.
    m_attributes_known = false;
    // The level attribute is chosen from the attribute list, so it goes stale together with it.
    m_level_attribute_known = false;
    m_target_attributes_known = false;
}

// Attributes are listed once each, in order of first appearance through the cues. That order is
// visible outside: GetItemAttribute indexes it and GetLevelAttribute falls back to its first
// entry.
void CCuelist::RebuildAttributes() const {
    m_attributes.clear();
    for (const CCue* cue : m_cues) {
        for (unsigned i = 0; i < cue->GetCountAttribute(); ++i) {
            const TAttribute attribute = cue->GetItemAttribute(i);
            if (std::find(m_attributes.begin(), m_attributes.end(), attribute) == m_attributes.end()) {
                m_attributes.push_back(attribute);
            }
        }
    }
    m_attributes_known = true;
}

// The reference points at the cache itself. Code that edits cues while walking the attributes can
// trigger a rebuild under its own loop and has to copy the vector first, as CreateReleaseCue does.
const std::vector<TAttribute>& CCuelist::GetAttributes() const {
    if (!m_attributes_known) {
        RebuildAttributes();
    }
    return m_attributes;
}

unsigned CCuelist::GetCountAttribute() const {
    return static_cast<unsigned>(GetAttributes().size());
}

// Picks the first attribute of a fixed ranking that the list contains, and remembers it until the
// next edit. A list with atIris and atPosition gives atPosition, which ranks higher. If none of
// the ranked ones occurs, the first attribute in the list serves, or atParked for an empty list.
TAttribute CCuelist::GetLevelAttribute() {
    if (m_level_attribute_known) {
        return m_level_attribute;
    }
    m_level_attribute_known = true;
    for (const TAttribute attribute : {atDimmer, atColourRgb, atColourCmy, atShape, atPosition, atIris}) {
        if (Contains(attribute)) {
            m_level_attribute = attribute;
            return m_level_attribute;
        }
    }
    m_level_attribute = GetAttributes().empty() ? atParked : GetAttributes().front();
    return m_level_attribute;
}

// Adds up the cues as if they ran one after another; cues that run side by side through ccWait
// still count in full.
CTime CCuelist::GetDuration() const {
    CTime total;
    for (const CCue* cue : m_cues) {
        total += cue->GetDuration();
    }
    return total;
}

CCue* CCuelist::GetItemActive(unsigned index) const {
    return index < m_active.size() ? m_active[index] : nullptr;
}

CCue* CCuelist::GetCurrentCue() const {
    return m_cue_index >= 0 ? GetItemCue(static_cast<unsigned>(m_cue_index)) : nullptr;
}

bool CCuelist::IsActive(const CCue* cue) const {
    return std::find(m_active.begin(), m_active.end(), cue) != m_active.end();
}

// Settings

void CCuelist::MarkModified() {
    // GetModified also counts modified cues, so once a cue is modified this neither sets the
    // list's own flag nor sends ncModified again.
    if (!GetModified()) {
        m_modified = true;
        Notify(ncModified);
    }
}

void CCuelist::SetLabel(const std::string& label) {
    if (label != m_label) {
        m_label = label;
        MarkModified();
        Notify(ncLabel);
    }
}

void CCuelist::SetChase(bool chase) {
    if (chase != m_chase) {
        m_chase = chase;
        Notify(ncChase);
        MarkModified();
    }
}

void CCuelist::SetRepeat(TClRepeat repeat) {
    if (repeat != m_repeat) {
        m_repeat = repeat;
        Notify(ncRepeat);
        MarkModified();
    }
}

void CCuelist::SetPrecedence(TPrecedence precedence) {
    if (precedence != m_precedence) {
        m_precedence = precedence;
        // A running list's entries in the pipes carry the old precedence
        // until its targets send again.
        for (CCueTarget* target : m_targets) {
            target->Invalidate();
        }
        Notify(ncPrecedence);
        MarkModified();
    }
}

void CCuelist::SetAttack(float attack) {
    if (attack != m_attack) {
        m_attack = attack;
        Notify(ncAttack);
        MarkModified();
    }
}

void CCuelist::SetReleaseTime(const CTime& time, bool quiet) {
    // Negative times are raised to zero before the comparison, so setting -1 on a list that
    // already has zero changes nothing and sends nothing.
    const CTime release = time < CTime() ? CTime() : time;
    if (release == m_release_time) {
        return;
    }
    m_release_time = release;
    // A quiet change touches this list alone. Otherwise the value is also written to the options,
    // where the constructor of the next list picks it up.
    if (quiet) {
        return;
    }
    MarkModified();
    Notify(ncReleaseTime);
    if (m_options != nullptr) {
        m_options->SetRelease(release);
    }
}

void CCuelist::SetTempoDivider(TTempoDivider divider) {
    // Run calls this on every pass. Without the early return, RefreshCueTimings would reset the
    // cues that are not current each time.
    if (divider == m_tempo_divider) {
        return;
    }
    // Dividing by the old factor gives back the beat, and the new factor scales it up again. Going
    // from a factor of 1 to one of 4 turns a chase duration of 0.5 into 2.0.
    m_chase_duration = m_chase_duration / static_cast<float>(GetTempoDividerValue(m_tempo_divider)) *
                       static_cast<float>(GetTempoDividerValue(divider));
    m_tempo_divider = divider;
    RefreshCueTimings();
    Notify(ncTempoDivider);
}

void CCuelist::SetBeatDuration(float step) {
    m_beat_duration = step;
    // The chase step is the beat times the divider's factor: a beat of 0.5 with a factor of 4
    // gives 2.0. SetTempoDivider and SnapToStep keep the same relation.
    m_chase_duration = static_cast<float>(GetTempoDividerValue(m_tempo_divider)) * step;
    RefreshCueTimings();
}

void CCuelist::SetState(TPlayState state) {
    if (state != m_state) {
        m_state = state;
        Notify(ncState);
    }
}

void CCuelist::SetCueIndex(int index) {
    if (index != m_cue_index) {
        m_cue_index = index;
        Notify(ncIndex);
    }
}

bool CCuelist::GetModified() const {
    if (m_modified) {
        return true;
    }
    return std::any_of(m_cues.begin(), m_cues.end(), [](const CCue* cue) { return cue->GetModified(); });
}

void CCuelist::SetModified(bool modified) {
    if (modified == GetModified()) {
        return;
    }
    // Setting the flag concerns the list alone, but clearing it must reach every cue, because
    // GetModified would otherwise still find a modified one and report true.
    m_modified = modified;
    if (!modified) {
        for (CCue* cue : m_cues) {
            cue->SetModified(false);
        }
    }
    Notify(ncModified);
}

// Cues

CCue* CCuelist::AddCue(unsigned position, bool merge, bool quiet) {
    // The cue is made with a stream count equal to the number of targets, which keeps streams and
    // targets aligned. The raw pointer is kept because ownership moves into m_cues below.
    auto made = std::make_unique<CCue>(this, GetCountTarget(), GetCueRecipient(), m_context);
    CCue* cue = made.get();
    // Any position at or past the end appends; Append passes the largest unsigned value for that
    // purpose.
    if (position < m_cues.size()) {
        m_cues.Insert(position, std::move(made));
        // At the front there is no previous cue to number from, so a cue inserted there keeps the
        // number it was made with.
        if (position > 0) {
            const CCueNumber previous = m_cues[position - 1]->GetNumber();
            // The new cue takes the previous number with its minor part raised by one, and
            // followers that collide are pushed along. Inserting at position 1 into 1.0, 1.1, 1.2,
            // 2.0 gives 1.0, 1.1, 1.2, 1.3, 2.0: the old 1.1 becomes 1.2 and the old 1.2 becomes
            // 1.3, while 2.0 does not collide and stays.
            CCueNumber last(previous.GetMajor(), static_cast<uint16_t>(previous.GetMinor() + 1));
            cue->SetNumber(last);
            for (size_t i = position + 1; i < m_cues.size(); ++i) {
                if (m_cues[i]->GetNumber() != last) {
                    continue;
                }
                last = CCueNumber(last.GetMajor(), static_cast<uint16_t>(m_cues[i]->GetNumber().GetMinor() + 1));
                m_cues[i]->SetNumber(last);
            }
        }
    } else {
        // An appended cue gets the next whole number: 1.0 in an empty list, 4.0 after 3.2.
        const CCueNumber number = m_cues.empty()
                                      ? CCueNumber(1, 0)
                                      : CCueNumber(static_cast<uint16_t>(m_cues.back()->GetNumber().GetMajor() + 1), 0);
        m_cues.Add(std::move(made));
        cue->SetNumber(number);
    }
    m_target_attributes_known = false;
    if (!quiet) {
        Notify(ncList);
        MarkModified();
    }
    // Merging comes last, when the cue already stands in the list with its number.
    if (merge) {
        cue->Merge();
    }
    return cue;
}

CCue* CCuelist::Append() {
    return AddCue(std::numeric_limits<unsigned>::max(), true, false);
}

CCue* CCuelist::Insert() {
    // -1 reads as past the end: the new cue is appended.
    return AddCue(static_cast<unsigned>(m_cue_index), true, false);
}

void CCuelist::Merge(int position) {
    // A negative position means the current cue, or the first one when there is no current cue.
    // Replace follows the same rule.
    const int chosen = position >= 0 ? position : std::max(m_cue_index, 0);
    CCue* cue = GetItemCue(static_cast<unsigned>(chosen));
    if (cue != nullptr) {
        cue->Merge();
    }
}

void CCuelist::Replace(int position) {
    const int chosen = position >= 0 ? position : std::max(m_cue_index, 0);
    CCue* cue = GetItemCue(static_cast<unsigned>(chosen));
    if (cue == nullptr) {
        return;
    }
    cue->Clear(false);
    cue->Merge();
    // Must follow Merge: right after Clear the cue's streams are empty, and targets used by this
    // cue alone would look unused and be removed.
    CleanUpTargets();
}

void CCuelist::Knockout() {
    CCue* cue = GetCurrentCue();
    if (cue != nullptr) {
        cue->Knockout();
    }
}

void CCuelist::Remove(CCue* cue) {
    const int position = m_cues.IndexOf(cue);
    // Covers both null and a cue of another list; nothing is stopped or announced for those.
    if (cue == nullptr || position < 0) {
        return;
    }
    // Playback stops whichever cue is being removed. This runs while the cue is still in the list,
    // since ReleasePost walks all cues to reset them.
    ReleasePost();
    // Run may have been asked to remove it from inside a cue's action.
    m_active.erase(std::remove(m_active.begin(), m_active.end(), cue), m_active.end());
    if (m_pending_start == cue) {
        m_pending_start = nullptr;
    }
    // Out of the list before it goes, so that its release names no index.
    m_cues.Take(static_cast<size_t>(position)).reset();
    RefreshAttributes();
    Notify(ncList);
    MarkModified();
}

void CCuelist::ClearCues() {
    if (m_cues.empty()) {
        return;
    }
    if (m_state != psStopped) {
        // ReleasePost resets the cues, so it has to run before they are destroyed.
        ReleasePost();
    }
    // Both members hold plain pointers into m_cues and must be emptied before the cues go.
    m_active.clear();
    m_pending_start = nullptr;
    m_cues.ClearReverse();
    RefreshAttributes();
    Notify(ncList);
    // A cleared list must be saved as such, or it comes back after a restart.
    MarkModified();
}

void CCuelist::SortCues() {
    m_cues.Sort(SortOnCueNumber);
    m_target_attributes_known = false;
    Notify(ncList);
}

void CCuelist::RefreshActionReferences() {
    for (CCue* cue : m_cues) {
        cue->RefreshActionReferences();
    }
}

void CCuelist::Release(const CPaletteChange* change) {
    if (change == nullptr) {
        return;
    }
    for (CCue* cue : m_cues) {
        cue->Release(change);
    }
}

void CCuelist::Renumber(const CCueNumber& first) {
    if (m_selection == nullptr) {
        return;
    }
    CCueNumber number = first;
    for (CCue* cue : m_selection->GetCues()) {
        // Numbers given to another list's cues would leave that list unsorted.
        if (cue == nullptr || cue->GetCuelist() != this) {
            continue;
        }
        // A first number with a minor part counts on in minors, a whole one in majors. Starting at
        // 5.1 gives 5.1, 5.2, 5.3; starting at 5.0 gives 5.0, 6.0, 7.0.
        cue->SetNumber(number);
        number = number.GetMinor() != 0 ? CCueNumber(number.GetMajor(), static_cast<uint16_t>(number.GetMinor() + 1))
                                        : CCueNumber(static_cast<uint16_t>(number.GetMajor() + 1), 0);
    }
    // CueNumberToIndex takes the first cue whose number is high enough, which is right only while
    // the list is in number order.
    SortCues();
}

// Targets

CCueTarget* CCuelist::AddTarget(const std::string& label, bool quiet) {
    const TCmdRecepient recipient =
        GetRecipient() == TCmdRecepient::CueList ? TCmdRecepient::CueTarget : TCmdRecepient::CueTargetGlobal;
    CCueTarget* target = m_targets.Add(std::make_unique<CCueTarget>(this, label, recipient, m_fixtures));
    m_target_attributes_known = false;
    // A new target is changed without being listed.
    m_output_all = true;
    // The buffer keeps at least one slot per target and grows by doubling to avoid frequent
    // reallocation: with four slots in use, the fifth target brings it to max(5, 8) = 8.
    if (m_changed_targets.size() < m_targets.size()) {
        m_changed_targets.resize(std::max<size_t>(m_targets.size(), 2 * m_changed_targets.size()));
    }
    target->Refresh(false);
    if (!quiet) {
        Notify(ncTarget);
        MarkModified();
    }
    // Every cue gains a stream at the end, just as the target was added at the end, so that equal
    // indices keep belonging together.
    for (CCue* cue : m_cues) {
        cue->Add(false);
    }
    return target;
}

CCueTarget* CCuelist::AddTarget(const CFixtureSub* sub, bool quiet) {
    // Only the sub's label is passed on; a null sub adds nothing and returns null.
    return sub == nullptr ? nullptr : AddTarget(sub->GetLabel(), quiet);
}

// The common part of Remove and RemoveDuplicateTargets. The position must be valid, and the caller
// decides whether to notify and mark the list modified.
void CCuelist::RemoveTargetAt(size_t position) {
    // The record of changed targets holds plain pointers, one of which may be the target about to
    // be destroyed.
    ForgetChangedTargets();
    // Out of the list before it goes, so that its release names no index.
    m_targets.Take(position).reset();
    // Each cue, and the release cue if one is running, drops the stream at the same position.
    // Skipping one would leave its later streams driving the wrong targets.
    for (CCue* cue : m_cues) {
        cue->Remove(static_cast<unsigned>(position));
    }
    if (m_release_cue != nullptr) {
        m_release_cue->Remove(static_cast<unsigned>(position));
    }
    RefreshAttributes();
}

void CCuelist::Remove(CCueTarget* target) {
    const int position = IndexOf(target);
    if (target == nullptr || position < 0) {
        return;
    }
    RemoveTargetAt(static_cast<size_t>(position));
    Notify(ncTarget);
    MarkModified();
}

void CCuelist::ClearTargets() {
    if (m_targets.empty()) {
        return;
    }
    // As with a single removal, the recorded pointers must go before the targets they point at.
    ForgetChangedTargets();
    m_targets.ClearReverse();
    for (CCue* cue : m_cues) {
        cue->Clear(false);
        // Clearing empties the streams but keeps them; a target added later
        // would find another target's stream at its index.
        while (cue->GetCount() > 0) {
            cue->Remove(cue->GetCount() - 1);
        }
    }
    // A running release keeps its time and then stops the list.
    if (m_release_cue != nullptr) {
        while (m_release_cue->GetCount() > 0) {
            m_release_cue->Remove(m_release_cue->GetCount() - 1);
        }
    }
    RefreshAttributes();
    Notify(ncTarget);
}

void CCuelist::CleanUpTargets() {
    // Walking from the end keeps the positions still to be visited valid: removing target 3 of 0
    // to 4 moves 4 down to 3, which has already been checked. A target is kept as soon as one cue
    // has a change in its stream.
    for (size_t p = m_targets.size(); p-- > 0;) {
        const bool used = std::any_of(m_cues.begin(), m_cues.end(), [p](const CCue* cue) {
            const CCueStream* stream = cue->GetItem(static_cast<unsigned>(p));
            return stream != nullptr && stream->GetCount() > 0;
        });
        if (!used) {
            Remove(m_targets[p]);
        }
    }
}

void CCuelist::RemoveDuplicateTargets() {
    if (m_targets.size() < 2) {
        return;
    }
    // A search of a list of labels per target made refreshing a long list
    // quadratic. The views point into targets that stay.
    std::unordered_set<std::string_view> labels;
    labels.reserve(m_targets.size());
    for (size_t p = m_targets.size(); p-- > 0;) {
        // Going backwards, the last target with a label stays and earlier ones are removed. Labels
        // A, B, A leave B, A: position 2 claims A, position 1 claims B, and position 0 finds A
        // taken.
        if (!labels.insert(m_targets[p]->GetLabel()).second) {
            RemoveTargetAt(p);
        }
    }
}

void CCuelist::Refresh(const CFixtureSub* sub, bool quiet) {
    for (CCueTarget* target : m_targets) {
        // A null sub refreshes every target. Targets that have no sub are refreshed whichever sub
        // is given.
        if (sub == nullptr || target->GetFixtureSub() == nullptr || target->GetFixtureSub() == sub) {
            target->Refresh(quiet);
        }
    }
    // The sweep comes last so that it compares the labels as they stand after the refresh.
    RemoveDuplicateTargets();
}

void CCuelist::Release(const CFixtureSub* sub) {
    for (CCueTarget* target : m_targets) {
        if (target->GetFixtureSub() == sub) {
            target->Release();
        }
    }
}

void CCuelist::Release(const std::unordered_set<const CFixtureSub*>& subs) {
    for (CCueTarget* target : m_targets) {
        // Targets without a sub are skipped even if the set should contain null. One pass over the
        // targets serves the whole group of subs.
        if (target->GetFixtureSub() != nullptr && subs.count(target->GetFixtureSub()) != 0) {
            target->Release();
        }
    }
}

void CCuelist::ReleaseTargets() {
    for (CCueTarget* target : m_targets) {
        if (CFixtureSub* sub = target->GetFixtureSub(); sub != nullptr) {
            // A sub that stays (a matrix layer's) keeps no pipe to a target
            // that no longer reaches it.
            sub->ClearPipe(target, atParked);
            target->Release();
        }
    }
}

// Playbacks

void CCuelist::Add(TPlaybackType type) {
    // Duplicates are kept on purpose of counting: the vector holds one entry per Add call, and
    // Remove takes out one entry at a time.
    m_playback_types.push_back(type);
}

void CCuelist::Remove(TPlaybackType type) {
    const auto found = std::find(m_playback_types.begin(), m_playback_types.end(), type);
    if (found != m_playback_types.end()) {
        m_playback_types.erase(found);
    }
    // When the last playback is gone the list stops at once, without the release fade. With two
    // entries of one type, the first removal leaves it running and the second stops it.
    if (m_playback_types.empty()) {
        ReleasePost();
    }
}

// Show file

void CCuelist::Save(TiXmlElement* element) {
    // The head must be written first, because it creates the "cues" element that SaveCue looks
    // for.
    SaveHead(element);
    for (unsigned i = 0; i < m_cues.size(); ++i) {
        SaveCue(i, element);
    }
}

void CCuelist::SaveHead(TiXmlElement* element) const {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("label", m_label);
    // These three flags repeat what "repeat" says. Load falls back on them only when "repeat" is
    // absent.
    element->SetAttribute("loop", tvar::BoolText(m_repeat == rpLoop));
    element->SetAttribute("bounce", tvar::BoolText(m_repeat == rpBounce));
    element->SetAttribute("random", tvar::BoolText(m_repeat == rpRandom));
    element->SetAttribute("repeat", RepeatToString(m_repeat));
    element->SetAttribute("precedence", PrecedenceToString(m_precedence));
    element->SetAttribute("chase", tvar::BoolText(m_chase));
    element->SetAttribute("release_time", m_release_time.GetString());
    // The playbacks take their attack from the list when they bind it.
    if (m_attack != 0.0f) {
        element->SetAttribute("attack", numbertext::FormatFixed(m_attack, 6));
    }
    auto* targets = new TiXmlElement("targets");
    // Linking hands the element to its parent, which deletes it along with itself, so nothing here
    // is freed by hand.
    element->LinkEndChild(targets);
    for (const CCueTarget* target : m_targets) {
        auto* child = new TiXmlElement("target");
        targets->LinkEndChild(child);
        target->Save(child);
    }
    element->LinkEndChild(new TiXmlElement("cues"));
}

void CCuelist::SaveCue(unsigned index, TiXmlElement* element) const {
    // Without the element that SaveHead creates, or with an index past the end, nothing is
    // written.
    TiXmlNode* cues = element != nullptr ? element->LastChild("cues") : nullptr;
    if (cues == nullptr || index >= m_cues.size()) {
        return;
    }
    auto* child = new TiXmlElement("cue");
    cues->LinkEndChild(child);
    m_cues[index]->Save(child);
}

// Finds a label the manager does not know yet. An untaken label comes back as it is; "Intro", if
// taken, becomes "Intro - Copy", then "Intro - Copy (2)" and so on. Without a manager the result
// is an empty string.
std::string CCuelist::FreeLabel(const std::string& label) const {
    if (m_manager == nullptr) {
        return std::string();
    }
    const auto taken = [this](const std::string& text) { return m_manager->GetItem(text) != nullptr; };
    char buffer[512];
    if (label.empty()) {
        for (int i = 1;; ++i) {
            // The label is empty in this branch, so only the number is left: 01, then 02, up to
            // the first that is free.
            std::snprintf(buffer, sizeof buffer, "%s%02i", label.c_str(), i);
            if (!taken(buffer)) {
                return buffer;
            }
        }
    }
    if (!taken(label)) {
        return label;
    }
    std::string candidate = label + " - Copy";
    for (int i = 2; taken(candidate); ++i) {
        candidate = label + " - Copy (" + std::to_string(i) + ")";
    }
    return candidate;
}

void CCuelist::Load(TiXmlNode* node) {
    if (node == nullptr) {
        return;
    }
    if (const TiXmlElement* element = node->ToElement()) {
        const char* label = element->Attribute("label");
        // A label equal to the list's own is left alone; otherwise the list would find itself in
        // the manager and be renamed to a copy.
        if (label != nullptr && m_label != label) {
            m_label = FreeLabel(label);
        }
        const char* loop_text = element->Attribute("loop");
        const bool loop = loop_text == nullptr || tvar::IsTrue(loop_text);
        const bool bounce = tvar::IsTrue(element->Attribute("bounce"));
        const bool random = tvar::IsTrue(element->Attribute("random"));
        if (const char* chase = element->Attribute("chase")) {
            m_chase = tvar::IsTrue(chase);
        }
        if (const char* release = element->Attribute("release_time")) {
            m_release_time.Load(release);
        }
        const char* repeat = element->Attribute("repeat");
        if (repeat != nullptr) {
            m_repeat = StringToRepeat(repeat);
        }
        if (const char* precedence = element->Attribute("precedence")) {
            m_precedence = StringToPrecedence(precedence);
        }
        // A share of the chase step: beyond it a cue's delay would pass its
        // step, or be negative.
        const char* attack_text = element->Attribute("attack");
        if (float attack = 0.0f; attack_text != nullptr && numbertext::ParseFloat(attack_text, attack)) {
            m_attack = std::clamp(attack, 0.0f, 1.0f);
        }
        if (repeat == nullptr) {
            // Loop outranks bounce, and bounce outranks random. A missing "loop" was read as true
            // above, so an element with none of these attributes loads as rpLoop.
            m_repeat = loop ? rpLoop : bounce ? rpBounce : random ? rpRandom : rpOff;
        }
    } else {
        m_repeat = rpLoop;
    }
    // Children are handled in document order. SaveHead puts the targets before the cues, so each
    // cue is made when the target count is already known.
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (child->ToElement() == nullptr) {
            continue;
        }
        const std::string name = child->Value();
        if (name == "targets") {
            LoadTargets(child);
        } else if (name == "cues") {
            LoadCues(child);
        }
    }
    // The settings above were written straight into the members without their setters, so this
    // single notice stands for all of them.
    Notify(ncAll);
}

void CCuelist::LoadTargets(TiXmlNode* node) {
    if (node == nullptr) {
        return;
    }
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        // A comment or text would become a target without a label and shift
        // the streams of every cue off their targets.
        if (child->ToElement() == nullptr) {
            continue;
        }
        // The target goes into the list quietly and without a label, and then reads its contents
        // from its own element.
        AddTarget(std::string(), true)->Load(child);
    }
    // Duplicates already in the file go before the refresh; the second sweep catches labels that
    // the refresh may have made equal.
    RemoveDuplicateTargets();
    for (CCueTarget* target : m_targets) {
        target->Refresh(true);
    }
    RemoveDuplicateTargets();
}

void CCuelist::LoadCues(TiXmlNode* node) {
    if (node == nullptr) {
        return;
    }
    CCueNumber next(1, 0);
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (child->ToElement() == nullptr) {
            continue;
        }
        // Adding at the current count appends. Nothing is merged, since the contents come from the
        // file.
        CCue* cue = AddCue(GetCountCue(), false, true);
        cue->Load(child);
        // A major part of 0 counts as having no number, and the cue takes the next whole number
        // after the one before it. A cue 2.0 followed by one without a number gives 2.0 and 3.0.
        if (cue->GetNumber().GetMajor() == 0) {
            cue->SetNumber(next);
        }
        next = CCueNumber(static_cast<uint16_t>(cue->GetNumber().GetMajor() + 1), 0);
    }
    SortCues();
}

// Commands

void CCuelist::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::CueList:
    case TCmdRecepient::CueListGlobal:
        Process(item);
        return;
    case TCmdRecepient::Cue:
    case TCmdRecepient::CueStream:
    case TCmdRecepient::CueChange:
    case TCmdRecepient::CueGlobal:
    case TCmdRecepient::CueStreamGlobal:
    case TCmdRecepient::CueChangeGlobal:
    case TCmdRecepient::CueAction:
    case TCmdRecepient::CueActionTask: {
        const int index = item.GetIndexSub();
        // The sign is tested before the cast, because -1 as unsigned would turn into a huge index.
        // Commands for streams, changes and actions go to the cue as well, which passes them on by
        // itself.
        CCue* cue = index >= 0 ? GetItemCue(static_cast<unsigned>(index)) : nullptr;
        if (cue != nullptr) {
            cue->Receive(item);
        }
        return;
    }
    case TCmdRecepient::CueTarget:
    case TCmdRecepient::CueTargetGlobal: {
        const int index = item.GetIndexSub();
        CCueTarget* target = index >= 0 ? GetItemTarget(static_cast<unsigned>(index)) : nullptr;
        if (target != nullptr) {
            target->Receive(item);
        }
        return;
    }
    default:
        return;
    }
}

void CCuelist::Process(const CCmdItem& item) {
    CCmdItem reply;
    // The table gets the first try; a command it answers is finished and never reaches the switch.
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    const CArg& argument = item.GetArgument1();
    const TCmdCommand command = item.GetCommand();
    switch (command) {
    case TCmdCommand::GetCount:
        SendReply(item, CArg(GetCountCue()));
        return;
    case TCmdCommand::Clear:
        ClearCues();
        return;
    case TCmdCommand::SetLabel:
        SetLabel(argument.GetString());
        return;
    case TCmdCommand::Add:
        // A sub-index of -1 turns into the largest unsigned value here, which AddCue takes as
        // appending.
        AddCue(static_cast<unsigned>(item.GetIndexSub()), static_cast<bool>(argument), false);
        return;
    case TCmdCommand::Remove:
        Remove(GetItemCue(argument.GetUnsigned()));
        return;
    case TCmdCommand::ccSetReleaseTime:
        SetReleaseTime(argument.GetTime(), false);
        return;
    case TCmdCommand::GetCountTarget:
        SendReply(item, CArg(GetCountTarget()));
        return;
    case TCmdCommand::ClearTarget:
        ClearTargets();
        return;
    case TCmdCommand::AddTarget:
        if (GetItemTarget(argument.GetString()) == nullptr) {
            AddTarget(argument.GetString(), false);
        }
        return;
    case TCmdCommand::RemoveTarget:
        // A string names the target by its label, any other argument type by its index.
        Remove(argument.GetType() == arString ? GetItemTarget(argument.GetString())
                                              : GetItemTarget(argument.GetUnsigned()));
        return;
    case TCmdCommand::ccJump:
        // A string is read as a cue number, anything else as a zero-based position, so the
        // unsigned value 3 means the fourth cue.
        if (argument.GetType() == arString) {
            Jump(CCueNumber(argument.GetString()), false);
        } else {
            Jump(argument.GetUnsigned(), false);
        }
        return;
    case TCmdCommand::ccGetIndex:
        // With no current cue, the -1 goes out as the largest unsigned value.
        SendReply(item, CArg(static_cast<unsigned>(m_cue_index)));
        return;
    case TCmdCommand::ccSetChase:
        SetChase(static_cast<bool>(argument));
        return;
    default:
        break;
    }
    if (command == TCmdCommand::ccSetNumber) {
        Renumber(static_cast<CCueNumber>(argument));
    } else if (command == TCmdCommand::ccSetRepeat) {
        SetRepeat(static_cast<TClRepeat>(argument.GetUnsigned()));
    } else if (command == TCmdCommand::ccSetPrecedence) {
        SetPrecedence(static_cast<TPrecedence>(argument.GetUnsigned()));
    } else if (command == TCmdCommand::ccSetTempoDivider && argument.GetUnsigned() < tdUnknown) {
        // A pasted cuelist brings its divider, which show files do not keep.
        SetTempoDivider(static_cast<TTempoDivider>(argument.GetUnsigned()));
    }
}

void CCuelist::Notify(unsigned code) {
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    // Looked up on every call, so the notice carries the list's present place in its manager, or
    // -1 without one.
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// Run

TTempoDivider FloatToDivider(float speed) {
    // Bounds such as 0.6 have no exact float form, so these are compared in double. The float 0.6f
    // widens to slightly more than 0.6 and selects td2_1, where a float comparison would give
    // td1_1. Speeds from 0.4 to just under 0.6, the middle included, give td1_1.
    const double wide = speed;
    if (speed > 0.5f) {
        if (wide > 0.9) {
            return td8_1;
        }
        if (speed > 0.75f) {
            return td4_1;
        }
        return wide > 0.6 ? td2_1 : td1_1;
    }
    if (wide < 0.1) {
        return td1_8;
    }
    if (speed < 0.25f) {
        return td1_4;
    }
    return wide < 0.4 ? td1_2 : td1_1;
}

// Speed 0.5 is neutral. Above it the factor climbs linearly to 10, below it falls linearly towards
// 0: 1.0 gives 10 times the time, 0.75 gives 5.5 times, 0.25 gives half.
double CCuelist::ApplySpeed(double time, double speed) {
    const auto narrow = static_cast<float>(speed);
    double result = time;
    if (narrow > 0.5f) {
        result = time * ((speed - 0.5) * 2.0 * 9.0 + 1.0);
    } else if (narrow < 0.5f) {
        result = time * 2.0 * speed;
    }
    // The floor keeps time moving a little even at speed 0, so that a running cue still comes to
    // its end.
    return std::max(result, 0.001);
}

void CCuelist::Run(double delta, float speed, bool tempoBreak, float level, float fxRate) {
    // Further calls do nothing until the flag has been cleared, so a list reached by several
    // callers in one cycle advances once.
    if (m_has_run) {
        return;
    }
    m_has_run = true;
    // The divider follows the speed on every pass, so a value set in another way holds until the
    // next one.
    SetTempoDivider(FloatToDivider(speed));
    switch (m_state) {
    case psPlaying:
        // A chase holds its step while the tempo breaks.
        if (!(tempoBreak && m_chase)) {
            // For a chase the speed already acts through the divider, so its time is passed on
            // unscaled; scaling it here too would count the speed twice.
            RunActiveCues(m_chase ? delta : ApplySpeed(delta, speed), level);
        }
        break;
    case psReleasing:
        // A release goes on during a tempo break, even for a chase.
        RunActiveCues(m_chase ? delta : ApplySpeed(delta, speed), level);
        break;
    default:
        break;
    }
    // Runs in every state, so changes made to a paused or stopped list still reach the targets.
    DoOutputTargets(level, fxRate);
    if (m_pending_start != nullptr) {
        // The successor chosen in RunActiveCues takes its start values only now, after the
        // finished cue's last step has gone through the output.
        m_pending_start->AcquireStartValue();
        m_pending_start = nullptr;
    }
}

void CCuelist::RunActiveCues(double delta, float level) {
    // Newest first; cues that start meanwhile wait for the next cycle, and a
    // stop or release that empties the list ends the step.
    for (size_t i = m_active.size(); i-- > 0;) {
        if (i >= m_active.size()) {
            break;
        }
        CCue* cue = m_active[i];
        cue->Run(delta, level);
        const TCueState state = cue->GetState();
        if (state == csStarted) {
            // A list that is fading out starts no further cues.
            if (m_state == psReleasing) {
                continue;
            }
            CCue* next = DetermineNextCue(cue);
            if (next != nullptr && !IsActive(next) && next->GetCondition() == ccWait && !m_chase) {
                m_active.push_back(next);
            }
        } else if (state == csFinished) {
            // Because the walk runs backwards, erasing here moves only entries that were already
            // visited or were added during this pass.
            m_active.erase(m_active.begin() + static_cast<std::ptrdiff_t>(i));
            cue->Reset();
            CCue* next = DetermineNextCue(cue);
            // Reached twice at the end of a list. First the last cue has no successor and
            // ReleasePre starts the fade; later the release cue itself finishes, finds none
            // either, and ReleasePost stops the list.
            if (next == nullptr) {
                if (m_release_cue != nullptr) {
                    ReleasePost();
                } else {
                    ReleasePre();
                }
            } else if (IsActive(next)) {
                // Started with it by the Wait condition.
            } else if ((next->GetCondition() == ccWait || next->GetCondition() == ccFollow || m_chase) &&
                       !m_went_back) {
                // The next cue follows by itself through its condition or because the list is a
                // chase, unless GoBack was the last command.
                m_active.push_back(next);
                m_pending_start = next;
                SetCueIndex(IndexOf(next));
            } else if (m_active.empty()) {
                // The next cue needs a go, and nothing else is running any more. Clearing the flag
                // lets cues follow on again afterwards.
                SetState(psPaused);
                m_went_back = false;
            }
        }
    }
}

CCue* CCuelist::DetermineNextCue(const CCue* cue) {
    if (m_state == psReleasing || cue == nullptr) {
        return nullptr;
    }
    const auto count = static_cast<unsigned>(m_cues.size());
    const unsigned link = cue->GetLink().GetMajor();
    // A link outranks the repeat mode and names a position counted from 1, not a cue number: link
    // 3 leads to m_cues[2]. Zero or a value beyond the list means no link.
    if (link >= 1 && link <= count) {
        return m_cues[link - 1];
    }
    const int found = IndexOf(cue);
    // A cue outside the list, such as the release cue, has no successor. Past this point the list
    // holds at least one cue.
    if (found < 0) {
        return nullptr;
    }
    const auto position = static_cast<unsigned>(found);
    switch (m_repeat) {
    case rpLoop:
        return position + 1 < count ? m_cues[position + 1] : m_cues.front();
    case rpOff:
    case rpUnknown:
        return position + 1 < count ? m_cues[position + 1] : nullptr;
    case rpRandom: {
        // A single cue has no other position to draw.
        if (count == 1) {
            return m_cues.front();
        }
        unsigned drawn = position;
        // Draws again until the position differs from the current one; this ends only because the
        // list has at least two cues here.
        while (drawn == position) {
            drawn = static_cast<unsigned>(std::rand()) % count;
        }
        return m_cues[drawn];
    }
    case rpBounce:
        if (count == 1) {
            return m_cues.front();
        }
        // Runs up the list and back without repeating the end cues: three cues play as 0, 1, 2, 1,
        // 0, 1. The direction flips at either end as the neighbour is returned, and asking again
        // for the same cue gives the same answer. The single-cue case above keeps count - 2 and
        // index 1 valid.
        if (m_bounce_direction == 0) {
            if (position + 1 < count) {
                return m_cues[position + 1];
            }
            m_bounce_direction = 1;
            return m_cues[count - 2];
        }
        if (position > 0) {
            return m_cues[position - 1];
        }
        m_bounce_direction = 0;
        return m_cues[1];
    default:
        return nullptr;
    }
}

void CCuelist::GoForward() {
    if (m_state == psStopped) {
        // A stopped list starts at its first cue. A releasing list ignores the command, and any
        // other jumps to the cue that would have followed by itself.
        Jump(0u, false);
    } else if (m_state != psReleasing) {
        const CCue* current = GetCurrentCue();
        if (current == nullptr) {
            // Its cues were deleted or replaced meanwhile.
            Jump(0u, false);
        } else if (const CCue* next = DetermineNextCue(current)) {
            Jump(static_cast<unsigned>(IndexOf(next)), false);
        }
    }
    m_went_back = false;
}

void CCuelist::GoBack() {
    // From the first cue, or with no current cue, only a looping list goes anywhere, namely to its
    // last cue.
    if (m_cue_index > 0) {
        Jump(static_cast<unsigned>(m_cue_index - 1), false);
    } else if (m_repeat == rpLoop && !m_cues.empty()) {
        Jump(GetCountCue() - 1, false);
    }
    // Makes RunActiveCues pause after this cue instead of following on; GoForward lifts it.
    m_went_back = true;
}

void CCuelist::Jump(unsigned position, bool skipFade) {
    // Also catches the results of CueNumberToIndex when no cue matches, and leaves playback as it
    // was.
    if (position >= m_cues.size()) {
        return;
    }
    CApp::Log("Cuelist", "Cuelist \"" + GetLabel() + "\" jumps to cue " + std::to_string(position + 1), 3);
    SetCueIndex(static_cast<int>(position));
    m_active.clear();
    unsigned index = position;
    // The count bounds the walk: if every cue has ccWait, each is started once and the loop ends
    // instead of going round for ever.
    for (size_t started = 0; started < m_cues.size(); ++started) {
        CCue* cue = m_cues[index];
        // Starting at the end of the delay lets a jump act at once. With a delay of 2 seconds and
        // a fade-in of 3, the cue starts at 2, or at 5 when the fade is skipped.
        CTime start = cue->GetDelay();
        if (skipFade) {
            start += cue->GetFadeIn();
        }
        cue->SetPosition(start);
        m_active.push_back(cue);
        if (cue->GetCondition() != ccWait) {
            break;
        }
        index = (index + 1) % static_cast<unsigned>(m_cues.size());
    }
    m_cues[position]->AcquireStartValue();
    SetState(psPlaying);
    for (CCueTarget* target : m_targets) {
        target->PrioritizePipe();
    }
}

void CCuelist::Jump(const CCueNumber& number, bool skipFade) {
    Jump(CueNumberToIndex(number), skipFade);
}

// Gives the first cue at or above the number: among 1.0, 2.0 and 3.0, a search for 2.5 finds index
// 2. Above the last number it returns the count, which Jump ignores. The cues must be in number
// order.
unsigned CCuelist::CueNumberToIndex(const CCueNumber& number) const {
    for (unsigned i = 0; i < m_cues.size(); ++i) {
        if (m_cues[i]->GetNumber() >= number) {
            return i;
        }
    }
    return GetCountCue();
}

void CCuelist::Pause() {
    // The running cues stay in m_active; Run merely stops advancing them while output continues.
    SetState(psPaused);
}

// Builds a cue that takes every target to the default value of every attribute the list uses, over
// the release time. Two targets and three attributes make six changes. The caller owns the cue and
// must keep it alive while m_active points to it.
std::unique_ptr<CCue> CCuelist::CreateReleaseCue() {
    auto cue = std::make_unique<CCue>(this, GetCountTarget(), GetCueRecipient(), m_context);
    cue->SetDelay(CTime(), true);
    cue->SetFadeIn(m_release_time, true);
    cue->SetFadeOut(m_release_time, true);
    // Filling the cue reports back to this list; work from a copy.
    const std::vector<TAttribute> attributes = GetAttributes();
    for (unsigned t = 0; t < m_targets.size(); ++t) {
        const CFixtureSub* sub = m_targets[t]->GetFixtureSub();
        // The defaults depend on the fixture class; a target without a sub uses the substitute
        // class.
        const TFixtureClass fixture_class = sub != nullptr ? sub->GetPersonality().GetClass() : c_unknown_class;
        CCueStream* stream = cue->GetItem(t);
        for (const TAttribute attribute : attributes) {
            CArg value;
            GetDefault(fixture_class, attribute, value);
            stream->Add(attribute, true)->StoreArgument(value);
        }
    }
    return cue;
}

void CCuelist::ReleasePre() {
    if (m_state == psStopped) {
        return;
    }
    // Emptied first, as it may point at a release cue that the next line destroys. Calling this
    // during a release therefore starts the fade afresh.
    m_active.clear();
    m_release_cue.reset();
    m_release_cue = CreateReleaseCue();
    m_release_cue->AcquireStartValue();
    m_active.push_back(m_release_cue.get());
    SetState(psReleasing);
}

void CCuelist::ReleasePost() {
    if (m_release_cue != nullptr) {
        // The pointer leaves m_active before the cue it refers to is destroyed. This happens even
        // when the list is already stopped.
        m_active.erase(std::remove(m_active.begin(), m_active.end(), m_release_cue.get()), m_active.end());
        m_release_cue.reset();
    }
    if (m_state == psStopped) {
        return;
    }
    SetState(psStopped);
    // Set directly, so no ncIndex is sent along with the change of state.
    m_cue_index = 0;
    m_active.clear();
    for (CCueTarget* target : m_targets) {
        target->Stop();
    }
    for (CCue* cue : m_cues) {
        cue->Reset();
    }
}

void CCuelist::SnapToStep(float step, unsigned stepNumber) {
    if (m_state != psPlaying) {
        return;
    }
    const uint32_t factor = GetTempoDividerValue(m_tempo_divider);
    m_beat_duration = step;
    m_chase_duration = static_cast<float>(factor) * step;
    CCue* cue = GetCurrentCue();
    // With a factor of 4 only steps 0, 4, 8 and so on line up with the start of a chase step. The
    // beat and duration above are taken over on every step, chase or not.
    if (!m_chase || stepNumber % factor != 0 || cue == nullptr) {
        return;
    }
    float position = static_cast<float>(cue->GetPosition().CastToDouble());
    // Moves the cue halfway towards the nearer step boundary, which corrects drift without a
    // visible jump. With a duration of 2.0, position 1.6 becomes 1.8 and 0.4 becomes 0.2; a cue at
    // or past 2.0 is left alone.
    if (position > m_chase_duration * 0.5f) {
        if (position >= m_chase_duration) {
            return;
        }
        position += (m_chase_duration - position) * 0.5f;
    } else {
        position *= 0.5f;
    }
    cue->SetPosition(CTime(static_cast<double>(position)));
}

void CCuelist::TempoRestart() {
    if (m_state != psPlaying || !m_chase) {
        return;
    }
    // The stopped state makes GoForward take its path to the first cue. Unlike in ReleasePost, the
    // targets are not told to stop.
    SetState(psStopped);
    m_cue_index = 0;
    m_active.clear();
    for (CCue* cue : m_cues) {
        cue->Reset();
    }
    GoForward();
}

void CCuelist::KillActiveChange(const CCueTarget* target, TAttribute attribute, const CCue* cue) {
    // Only the most recently added running cue may take an attribute away from the others, and
    // with fewer than two cues running there is nothing to take.
    if (m_active.size() < 2 || m_active.back() != cue) {
        return;
    }
    // Stops one short of the end so that the newest cue keeps its own change.
    for (size_t i = 0; i + 1 < m_active.size(); ++i) {
        m_active[i]->KillChange(target, attribute);
    }
}

void CCuelist::RefreshOutput() {
    CCue* cue = GetCurrentCue();
    if (cue != nullptr) {
        cue->RefreshOutput();
    }
}

void CCuelist::DoOutputTargets(float level, float fxRate) {
    const SCueOutput output = SCueOutput::Of(this, level, fxRate);
    // Level and rate enter the output of every target, so a change in either refreshes them all;
    // otherwise only the recorded targets need it. Exact comparison suits here, as the question is
    // whether the same values came in again.
    if (m_output_all || level != m_output_level || fxRate != m_output_fx_rate) {
        m_output_all = false;
        m_output_level = level;
        m_output_fx_rate = fxRate;
        for (CCueTarget* target : m_targets) {
            target->RefreshOutput(output);
        }
    } else {
        // The targets stored into lie scattered in the heap: the one further
        // ahead is asked for, then a nearer one's values, far enough ahead
        // for memory that other cores keep busy.
        constexpr size_t c_target = 16;
        constexpr size_t c_values = 8;
        // At i = 0 this asks for the parts of target 16 and the values of target 8, so each target
        // has passed through both stages by its turn. The last entries simply have nothing left
        // ahead to fetch.
        for (size_t i = 0; i < m_changed_count; ++i) {
            if (i + c_target < m_changed_count) {
                m_changed_targets[i + c_target]->PrefetchOwnParts();
            }
            if (i + c_values < m_changed_count) {
                m_changed_targets[i + c_values]->PrefetchValues();
            }
            m_changed_targets[i]->RefreshOutput(output);
        }
    }
    // A full refresh covers the recorded targets too, so the record is emptied on either path.
    m_changed_count = 0;
}

void CCuelist::RefreshCueTimings() {
    const CCue* current = GetCurrentCue();
    for (CCue* cue : m_cues) {
        // Only the current cue works out its timings in place; the others, running or not, are
        // reset.
        if (cue == current) {
            cue->RefreshTimings();
        } else {
            cue->Reset();
        }
    }
}
