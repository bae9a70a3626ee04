/*
 * Keeps the changes that one cue makes to one target, loads and saves them, and plays them in
 * time. Load and Add fill the list, and Run starts its changes together and steps them cycle by
 * cycle until none is left. A running count has to agree with the running flags of the listed
 * changes, since a run ends on that count. In the first cue Run also plays tracked changes, which
 * are kept apart from the list and bring attributes the cue does not set to their defaults. Edits
 * pass up to the cue as refreshed attribute lists, a notification and a modified mark.
 */
#include "engine/cue/CueStream.h"

#include "base/AttributeDefault.h"
#include "base/AttributeListing.h"
#include "base/Hash.h"
#include "base/Prefetch.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "engine/fixture/FixtureSub.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <limits>

CCueStream::CCueStream(CCue* cue, TCmdRecepient recipient) : CEnginePart(cue, recipient), m_cue(cue) {}

CCueStream::CCueStream(CCue* cue, TCmdRecepient recipient, CFixtureSub* sub) : CEnginePart(cue, recipient), m_cue(cue) {
    // The rare part is allocated only for a real sub, so a null one costs nothing and leaves
    // GetFixtureSub to ask the cuelist.
    if (sub != nullptr) {
        Rare().fixture_sub = sub;
    }
}

CCueStream::~CCueStream() {
    // Sent first, while the stream still has its changes and can name its cuelist, cue and index.
    Notify(ncRelease);
    m_running = 0;
    m_changes.ClearReverse();
    if (m_rare != nullptr) {
        m_rare->running.Clear();
        m_rare->spare.Clear();
    }
}

// Allocates on first use. Code that only reads tests m_rare instead, so that asking a stream never
// makes it grow.
CCueStream::SRare& CCueStream::Rare() {
    if (m_rare == nullptr) {
        m_rare = std::make_unique<SRare>();
    }
    return *m_rare;
}

CCuelist* CCueStream::GetCueList() const {
    return m_cue != nullptr ? m_cue->GetCuelist() : nullptr;
}

bool CCueStream::GetChase() const {
    return m_cue != nullptr && m_cue->GetChase();
}

float CCueStream::GetChaseDuration() const {
    return m_cue != nullptr ? m_cue->GetChaseDuration() : 0.0f;
}

CTime CCueStream::GetDelay() const {
    return m_cue != nullptr ? m_cue->GetDelay() : CTime();
}

CTime CCueStream::GetFadeIn() const {
    return m_cue != nullptr ? m_cue->GetFadeIn() : CTime();
}

CTime CCueStream::GetFadeOut() const {
    return m_cue != nullptr ? m_cue->GetFadeOut() : CTime();
}

// A sub given at construction wins; otherwise it is that of the cuelist target at the stream's own
// index. Null when there is no cuelist, the index is negative or the target is missing.
CFixtureSub* CCueStream::GetFixtureSub() const {
    if (m_rare != nullptr && m_rare->fixture_sub != nullptr) {
        return m_rare->fixture_sub;
    }
    const CCuelist* cuelist = GetCueList();
    const CCueTarget* target =
        cuelist != nullptr && m_index >= 0 ? cuelist->GetItemTarget(static_cast<unsigned>(m_index)) : nullptr;
    return target != nullptr ? target->GetFixtureSub() : nullptr;
}

CCueChange* CCueStream::GetItem(unsigned index) const {
    return m_changes.GetItem(index);
}

int CCueStream::IndexOf(const CCueChange* change) const {
    return m_changes.IndexOf(change);
}

CCueChange* CCueStream::GetItemAttribute(TAttribute attribute) const {
    for (CCueChange* change : m_changes) {
        if (change->GetAttribute() == attribute) {
            return change;
        }
    }
    return nullptr;
}

bool CCueStream::ListsAttribute(size_t position) const {
    return ListsAttributeAt(m_changes, position);
}

TAttribute CCueStream::AttributeAt(size_t position) const {
    return m_changes[position]->GetAttribute();
}

unsigned CCueStream::GetCountAttribute() const {
    unsigned count = 0;
    for (size_t i = 0; i < m_changes.size(); ++i) {
        count += ListsAttribute(i) ? 1 : 0;
    }
    return count;
}

// The index counts down on listed positions only, because the test before it short-circuits. With
// index 1 the first listed change lowers it to 0 and the second is returned; past the end the
// answer is atParked.
TAttribute CCueStream::GetItemAttribute(unsigned index) const {
    for (size_t i = 0; i < m_changes.size(); ++i) {
        if (ListsAttribute(i) && index-- == 0) {
            return m_changes[i]->GetAttribute();
        }
    }
    return atParked;
}

std::vector<TAttribute> CCueStream::GetAttributes() const {
    std::vector<TAttribute> attributes;
    VisitAttributes([&attributes](TAttribute attribute) { attributes.push_back(attribute); });
    return attributes;
}

// These indices address the tracked changes, not those of GetItem, and hold only until the next
// Run, which takes finished ones out.
CCueChange* CCueStream::GetItemTracked(unsigned index) const {
    return m_rare != nullptr ? m_rare->running.GetItem(index) : nullptr;
}

// Changes of a global stream carry the global recipient, so their messages stay apart from those
// of regular cuelists.
TCmdRecepient CCueStream::GetChangeRecipient() const {
    return GetRecipient() == TCmdRecepient::CueStreamGlobal ? TCmdRecepient::CueChangeGlobal : TCmdRecepient::CueChange;
}

std::unique_ptr<CCueChange> CCueStream::MakeChange(TAttribute attribute) {
    return std::make_unique<CCueChange>(this, attribute, GetChangeRecipient());
}

CCueChange* CCueStream::AddChange(TAttribute attribute) {
    // A new change is modified, and so its stream, quietly: GetModified
    // reads only the stream's own flag.
    m_modified = true;
    if (m_cue != nullptr) {
        m_cue->MarkStreamModified();
    }
    return m_changes.Add(MakeChange(attribute));
}

// The attribute lists are refreshed before the notification goes out, so whoever reads them in
// response finds the edit in them.
void CCueStream::EditDone() {
    RefreshAttributes();
    Notify(ncList);
    SetModified(true);
}

// An attribute already present gives back its existing change, with nothing sent. Silent drops the
// notification and the cue's SetModified, but AddChange still marks the stream itself.
CCueChange* CCueStream::Add(TAttribute attribute, bool silent) {
    CCueChange* change = GetItemAttribute(attribute);
    if (change != nullptr) {
        return change;
    }
    change = AddChange(attribute);
    RefreshAttributes();
    if (!silent) {
        Notify(ncList);
        SetModified(true);
    }
    return change;
}

void CCueStream::Remove(CCueChange* change) {
    // Out of the list before it goes, so that its release names no index.
    std::unique_ptr<CCueChange> gone = m_changes.Take(change);
    if (gone == nullptr) {
        return;
    }
    // Without this a run could not end: with two changes running, removing one and finishing the
    // other would leave the count at 1.
    if (gone->GetRunning()) {
        --m_running;
    }
    gone.reset();
    EditDone();
}

void CCueStream::Remove(TAttribute attribute) {
    Remove(GetItemAttribute(attribute));
}

// An already empty stream is neither notified nor marked modified. Tracked changes are left to
// finish.
void CCueStream::Clear() {
    if (m_changes.empty()) {
        return;
    }
    m_running = 0;
    m_changes.ClearReverse();
    EditDone();
}

bool CCueStream::GetModified() const {
    return m_modified;
}

// True travels up to the cue, false travels down to the changes; clearing the flag here leaves the
// cue's own flag alone.
void CCueStream::SetModified(bool modified) {
    m_modified = modified;
    if (modified) {
        if (m_cue != nullptr) {
            m_cue->MarkStreamModified();
            m_cue->SetModified(true);
        }
    } else {
        for (CCueChange* change : m_changes) {
            change->SetModified(false);
        }
    }
}

void CCueStream::Reset() {
    // Lets a later Run start the changes again, provided that m_running is zero by then.
    m_entered = false;
    for (CCueChange* change : m_changes) {
        change->Reset();
    }
}

// Visits the whole list, whereas GetItemAttribute stops at its first match.
void CCueStream::KillChange(TAttribute attribute) {
    for (CCueChange* change : m_changes) {
        if (change->GetAttribute() == attribute) {
            change->Kill();
        }
    }
}

void CCueStream::AcquireStartValue(const CCueTarget* target) {
    for (CCueChange* change : m_changes) {
        change->AcquireStartValue(target);
    }
}

void CCueStream::RefreshOutput(CCueTarget* target) {
    if (target == nullptr) {
        return;
    }
    for (CCueChange* change : m_changes) {
        change->RefreshOutput(target);
    }
}

void CCueStream::Release(const CPaletteChange* /*change*/) {}

void CCueStream::RefreshAttributes() {
    if (m_cue != nullptr) {
        m_cue->RefreshAttributes();
    }
}

// The rare part must exist before the call, as its spare list is read without a test.
std::unique_ptr<CCueChange> CCueStream::MakeTracked(TAttribute attribute, const CArg& value) {
    // A tracked change never takes a start value, so one that ran before is
    // as new once reset; only a value of the same type is assigned exactly.
    COwningList<CCueChange>& spare = m_rare->spare;
    for (size_t i = spare.size(); i-- > 0;) {
        if (spare[i]->GetAttribute() == attribute && spare[i]->GetArgument().GetType() == value.GetType()) {
            std::unique_ptr<CCueChange> change = spare.Take(i);
            change->Reset();
            change->StoreArgument(value);
            return change;
        }
    }
    std::unique_ptr<CCueChange> change = MakeChange(attribute);
    // The proxies do not mirror tracked changes.
    change->StoreArgument(value);
    return change;
}

// Adds a tracked change with the default value for every attribute that the cuelist uses on this
// target and this stream does not set. If the cuelist uses two attributes here and the stream sets
// one, the other gets one.
void CCueStream::ResetTrackedChanges() {
    const CCuelist* cuelist = GetCueList();
    if (cuelist == nullptr || m_index < 0) {
        return;
    }
    const CFixtureSub* sub = GetFixtureSub();
    const TFixtureClass fixture_class =
        sub != nullptr ? sub->GetPersonality().GetClass() : static_cast<TFixtureClass>(18);
    for (int a = atPosition; a < atParked; ++a) {
        const TAttribute attribute = static_cast<TAttribute>(a);
        if (!cuelist->Contains(attribute, static_cast<unsigned>(m_index)) || Contains(attribute)) {
            continue;
        }
        CArg value;
        GetDefault(fixture_class, attribute, value);
        Rare().running.Add(MakeTracked(attribute, value));
    }
}

// Covers the bytes from m_index to the end of m_rare, so it depends on the order in which the
// class declares its members. With m_index after m_rare the difference would turn negative and the
// size huge.
void CCueStream::PrefetchRunParts() const {
    const char* from = reinterpret_cast<const char*>(&m_index);
    const char* to = reinterpret_cast<const char*>(&m_rare + 1);
    PrefetchRange(from, static_cast<size_t>(to - from));
}

void CCueStream::PrefetchChanges() const {
    for (const CCueChange* change : m_changes) {
        change->PrefetchRunParts();
    }
}

TCueState CCueStream::Run(double time, CCueTarget* target, float /*level*/) {
    return Run(SCueTiming::Make(time, GetDelay(), GetFadeIn(), GetFadeOut()), target);
}

// Returns csStarted from the call that enters, csRunning while work remains and csFinished once
// nothing runs, even if that is the entering call. An empty stream without tracked changes
// therefore finishes at once. A null target prevents entry.
TCueState CCueStream::Run(const SCueTiming& timing, CCueTarget* target) {
    TCueState result = csRunning;
    // Entered once per run of the cue: a stream whose own changes are done,
    // or that has none, would otherwise add its tracked changes again in
    // every cycle of the first cue.
    if (target != nullptr && m_running == 0 && !m_entered) {
        m_entered = true;
        for (CCueChange* change : m_changes) {
            change->SetRunning(true);
        }
        // Equals the number of flags just set; the count has to fit into 16 bits.
        m_running = static_cast<uint16_t>(m_changes.size());
        if (m_cue != nullptr && m_cue->GetIndex() == 0) {
            ResetTrackedChanges();
        }
        result = csStarted;
    }
    // Last first, as the changes were always run. Running a change never
    // adds or removes one, so the list is read once.
    const auto first = m_changes.begin();
    // The count ends the walk early: if only the last of five changes still runs and it finishes
    // now, the other four are not visited.
    for (auto at = m_changes.end(); at != first && m_running > 0;) {
        CCueChange* change = *--at;
        if (change->GetRunning() && change->Run(timing, target) == csFinished) {
            change->SetRunning(false);
            --m_running;
        }
    }
    const size_t tracked = m_rare != nullptr ? m_rare->running.size() : 0;
    // Downwards, because Take removes entries during the walk: whatever moves into the gap at i
    // has already been run in this cycle.
    for (size_t i = tracked; i-- > 0;) {
        if (m_rare->running[i]->Run(timing, target) == csFinished) {
            // Kept for the next run; a spare list never outgrows the
            // attributes, one change each.
            m_rare->spare.Add(m_rare->running.Take(i));
        }
    }
    if (m_running == 0 && (m_rare == nullptr || m_rare->running.empty())) {
        // Reset only when the tracked changes are done too; if they outlast the stream's own, the
        // flag keeps those from starting again.
        m_entered = false;
        return csFinished;
    }
    return result;
}

void CCueStream::Load(TiXmlNode* node, bool refreshCue) {
    if (node == nullptr) {
        return;
    }
    for (TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        // Not through Add: its refresh visits every stream of the cue per
        // change, and the lists are refreshed once below.
        CCueChange* change = GetItemAttribute(atParked);
        if (change == nullptr) {
            change = AddChange(atParked);
        }
        change->Load(child);
    }
    // A caller that passes false has to refresh the cue's attributes itself, for instance once
    // after several streams.
    if (refreshCue) {
        RefreshAttributes();
    }
}

bool SortLT(const CCueChange* a, const CCueChange* b) {
    return *a < *b;
}

// Sorts the stream's own list, even for a null element, so an index taken before a save may name
// another change afterwards.
void CCueStream::Save(TiXmlElement* element) {
    // Called through a lambda: SortLT has overloads for other types in other
    // headers, which a batch of sources may see together.
    m_changes.Sort([](const CCueChange* a, const CCueChange* b) { return SortLT(a, b); });
    if (element == nullptr) {
        return;
    }
    for (CCueChange* change : m_changes) {
        auto* child = new TiXmlElement("change");
        // The element owns the child from here on and deletes it with itself.
        element->LinkEndChild(child);
        change->Save(child);
    }
}

// The indices spell out the path from the top: stream 3 of cue 2 in cuelist 5 sends 5, 2, 3. A
// missing cuelist or cue sends -1.
void CCueStream::Notify(unsigned code) {
    const CCuelist* cuelist = GetCueList();
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetIndex(cuelist != nullptr ? cuelist->GetIndex() : -1);
    item.SetIndexSub(m_cue != nullptr ? m_cue->GetIndex() : -1);
    item.SetIndexSubSub(m_index);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CCueStream::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::CueStream:
    case TCmdRecepient::CueStreamGlobal:
        Process(item);
        break;
    case TCmdRecepient::CueChange:
    case TCmdRecepient::CueChangeGlobal: {
        const int index = item.GetIndexSubSubSub();
        // A negative index is refused before the cast, which would turn it into a huge unsigned
        // one.
        CCueChange* change = index >= 0 ? GetItem(static_cast<unsigned>(index)) : nullptr;
        if (change != nullptr) {
            change->Receive(item);
        }
        break;
    }
    default:
        break;
    }
}

namespace {

// An attribute number from a command; false beyond the real attributes.
bool ToAttribute(const CArg& argument, TAttribute& attribute) {
    const unsigned value = argument.GetUnsigned();
    if (value >= static_cast<unsigned>(atParked)) {
        return false;
    }
    attribute = static_cast<TAttribute>(value);
    return true;
}

} // namespace

void CCueStream::Process(const CCmdItem& item) {
    const TCmdCommand command = item.GetCommand();
    TAttribute attribute = atParked;
    if (command == TCmdCommand::GetCount) {
        SendReply(item, CArg(GetCount()));
    } else if (command == TCmdCommand::ccDigest) {
        SendReply(item, CArg(GetDigest()));
    } else if (command == TCmdCommand::Add) {
        if (ToAttribute(item.GetArgument1(), attribute)) {
            // For an attribute the stream already has, this replaces the argument of the existing
            // change.
            Add(attribute, false)->SetArgument(item.GetArgument2());
        }
    } else if (command == TCmdCommand::ccAddPalette) {
        const float value = item.GetArgument2();
        // NaN and infinity are dropped here, as neither can be converted to an index.
        if (!ToAttribute(item.GetArgument1(), attribute) || !std::isfinite(value)) {
            return;
        }
        int index = -1;
        // Converting a float beyond the int range is undefined, so large values are clamped first.
        // The limit itself rounds up to 2147483648 as a float, hence the >=.
        if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
            index = std::numeric_limits<int>::max();
        } else if (value > -1.0f) {
            // Truncates towards zero: 4.7 gives 4 and -0.5 gives 0, while -1 and below keep the -1
            // set above.
            index = static_cast<int>(value);
        }
        Add(attribute, false)->SetPaletteIndex(index);
    }
}

// Takes the changes in list order and leaves tracked ones out, so playing a cue does not by itself
// add to the digest.
CDigest CCueStream::CalculateDigest() const {
    CHash hash;
    for (CCueChange* change : m_changes) {
        hash.Input(change->GetDigest());
    }
    return hash.Get();
}
