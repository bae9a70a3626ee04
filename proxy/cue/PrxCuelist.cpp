/*
 * Mirrors one cuelist: its settings, its cues and its targets. Items from the engine either
 * concern the cuelist itself or are passed down by their second index, and the requests they cause
 * are gathered in one macro. Count replies resize the two lists, whose members are then asked
 * about again by position. Edits do not touch the mirror: they build macros, many with their undo
 * taken from the values mirrored at that moment, and send them through the manager. Stream i of a
 * cue belongs to target i, so targets have to be in place before cue contents that refer to them.
 */
#include "proxy/cue/PrxCuelist.h"

#include "base/Tvar.h"
#include "proxy/clipboard/PrxClipCue.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCueTree.h"

#include <algorithm>
#include <memory>

CPrxCuelist::CPrxCuelist(CPrxCueManager* manager, TCmdRecepient recipient)
    : CBaseCuelist(std::string()), m_manager(manager), m_recipient(recipient) {}

CPrxCuelist::~CPrxCuelist() {
    // The cues go first because their streams take their labels from the targets; an observer told
    // of a cue's end can still read them.
    m_cues.ClearReverse();
    m_targets.ClearReverse();
}

int CPrxCuelist::GetIndex() const {
    // A cuelist made for another recipient has no position in the manager's list and answers -1,
    // which then also goes into the items it addresses.
    return m_manager != nullptr && m_recipient == TCmdRecepient::CueList ? m_manager->IndexOf(this) : -1;
}

unsigned CPrxCuelist::GetCountAttribute() const {
    // The list is rebuilt on demand, in the order in which the cues first bring each attribute. If
    // cue 0 has attributes 4 and 7 and cue 1 has 7 and 2, the result is 4, 7, 2.
    if (m_attributes_stale) {
        m_attributes.clear();
        for (const CPrxCue* cue : m_cues) {
            for (unsigned i = 0; i < cue->GetCountAttribute(); ++i) {
                const TAttribute attribute = cue->GetItemAttribute(i);
                if (std::find(m_attributes.begin(), m_attributes.end(), attribute) == m_attributes.end()) {
                    m_attributes.push_back(attribute);
                }
            }
        }
        m_attributes_stale = false;
    }
    return static_cast<unsigned>(m_attributes.size());
}

TAttribute CPrxCuelist::GetItemAttribute(unsigned index) const {
    // The count call is more than a range check: it brings m_attributes up to date, so it has to
    // run before the list is indexed.
    return index < GetCountAttribute() ? m_attributes[index] : atParked;
}

void CPrxCuelist::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(GetIndex());
}

void CPrxCuelist::Send(const CCmdMacro& macro) const {
    if (m_manager != nullptr) {
        m_manager->Send(macro);
    }
}

// True means the item was dealt with or dropped; false leaves a command to the cuelist that has no
// case here to the caller.
bool CPrxCuelist::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    const TCmdRecepient recipient = item.GetRecepient();
    if (recipient != c_recipient) {
        ReceiveChild(item, requests);
        return true;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const unsigned code = PrxCueCode(item);
        // The loop code is the engine's own bookkeeping: it asks nothing.
        if (code == ncRelease) {
            // A release is passed on to this mirror's observers and asks the engine for nothing.
            Notify(ncRelease);
        } else if (code != ncLoop) {
            PrxCueAskRows(MirrorTable(), item, requests);
        }
        return true;
    }
    case TCmdCommand::GetCount:
        ResizeCues(item, requests);
        return true;
    case TCmdCommand::GetCountTarget:
        ResizeTargets(item, requests);
        return true;
    case TCmdCommand::ccDigest:
        if (PrxCueDigestDiffers(item, *this)) {
            PrxCueAskRows(MirrorTable(), PrxCueReportAll(item), requests);
        }
        return true;
    case TCmdCommand::ccGetIndex:
        if (PrxCueStore(m_cue_index, item.GetArgument1().GetUnsigned())) {
            Notify(ncIndex);
        }
        return true;
    default:
        return false;
    }
}

void CPrxCuelist::ReceiveChild(const CCmdItem& item, CCmdMacro& requests) {
    // The second index is a position in the cues or in the targets, depending on the recipient. A
    // negative one is dropped before the cast could make it a huge position. The item is passed on
    // unchanged, so that the receiver can read the deeper indices.
    if (item.GetIndexSub() < 0) {
        return;
    }
    const auto sub = static_cast<unsigned>(item.GetIndexSub());
    switch (item.GetRecepient()) {
    case TCmdRecepient::Cue:
    case TCmdRecepient::CueStream:
    case TCmdRecepient::CueChange:
    case TCmdRecepient::CueAction:
    case TCmdRecepient::CueActionTask:
        if (CPrxCue* cue = GetItemCue(sub)) {
            cue->Receive(item, requests);
        }
        return;
    case TCmdRecepient::CueTarget:
        if (CPrxCueTarget* target = GetItemTarget(sub)) {
            target->Receive(item, requests);
        }
        return;
    default:
        return;
    }
}

void CPrxCuelist::ResizeCues(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned count = PrxCueCount(item);
    const bool shrunk = count < m_cues.GetCount();
    const bool changed = count != m_cues.GetCount();
    // Cues are dropped from the front, so the remaining ones may now stand for other engine cues.
    // All of them are therefore made to ask again below, also when the count has not changed.
    while (m_cues.GetCount() > count) {
        m_cues.RemoveAt(0);
    }
    m_cues.reserve(count);
    while (m_cues.GetCount() < count) {
        m_cues.Add(std::make_unique<CPrxCue>(this));
    }
    // This report is not sent to the engine. It is handed to each cue as if it had come from
    // there, with code 0, and what the cue asks in reply joins the same requests.
    CCmdItem report(CPrxCue::c_recipient, TCmdCommand::Notify);
    report.SetIndex(GetIndex());
    report.SetArgument1(CArg(0u));
    for (unsigned i = 0; i < count; ++i) {
        report.SetIndexSub(static_cast<int>(i));
        m_cues[i]->Receive(report, requests);
    }
    // Removed cues may take attributes with them, whereas growing the list takes none away.
    if (shrunk) {
        RefreshAttributes();
    }
    if (changed) {
        Notify(ncList);
    }
}

void CPrxCuelist::ResizeTargets(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned count = PrxCueCount(item);
    const bool changed = count != m_targets.GetCount();
    while (m_targets.GetCount() > count) {
        m_targets.RemoveAt(0);
    }
    while (m_targets.GetCount() < count) {
        m_targets.Add(std::make_unique<CPrxCueTarget>(this));
    }
    // Even with an equal count the targets may have changed, so each is asked for its digest, and
    // only those that differ go on to ask for their label.
    CCmdItem request(CPrxCueTarget::c_recipient, TCmdCommand::ccDigest);
    request.SetIndex(GetIndex());
    for (unsigned i = 0; i < count; ++i) {
        request.SetIndexSub(static_cast<int>(i));
        requests.Add(request);
    }
    if (changed) {
        Notify(ncTarget);
    }
}

void CPrxCuelist::RefreshAttributes() {
    // Only marked here, so many changes in a row cost one rebuild at the next read. The mark comes
    // before the notice because an observer may read the list at once.
    m_attributes_stale = true;
    Notify(ncAttributeBase);
}

void CPrxCuelist::SendSet(TCmdCommand command, const CArg& value, const CArg& current) const {
    Send(PrxCueSetMacro(PrxCueItem(*this, command), value, current));
}

void CPrxCuelist::SendCommand(TCmdCommand command, const CArg& value, int sub) const {
    CCmdItem item = PrxCueItem(*this, command);
    item.SetIndexSub(sub);
    item.SetArgument1(value);
    // The macro gets no undo item, so commands sent this way cannot be taken back through it.
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxCuelist::SetLabel(const std::string& label) {
    // Unlike the setters below, this one does not compare first: setting the current label again
    // still sends a macro.
    SendSet(TCmdCommand::SetLabel, CArg(label), CArg(m_label));
}

void CPrxCuelist::SetRepeat(TClRepeat repeat) {
    if (repeat != m_repeat) {
        SendSet(TCmdCommand::ccSetRepeat, CArg(static_cast<unsigned>(repeat)), CArg(static_cast<unsigned>(m_repeat)));
    }
}

void CPrxCuelist::SetPrecedence(TPrecedence precedence) {
    if (precedence != m_precedence) {
        SendSet(TCmdCommand::ccSetPrecedence, CArg(static_cast<unsigned>(precedence)),
                CArg(static_cast<unsigned>(m_precedence)));
    }
}

void CPrxCuelist::SetChase(bool chase) {
    if (chase != m_chase) {
        SendSet(TCmdCommand::ccSetChase, CArg(chase), CArg(m_chase));
    }
}

void CPrxCuelist::SetReleaseTime(const CTime& time) {
    if (time != m_release_time) {
        SendSet(TCmdCommand::ccSetReleaseTime, CArg(time), CArg(m_release_time));
    }
}

void CPrxCuelist::AddCue(bool store) {
    SendInsert(GetCountCue(), store);
}

void CPrxCuelist::InsertCue(unsigned position) {
    SendInsert(position, false);
}

void CPrxCuelist::SendInsert(unsigned position, bool store) {
    CCmdItem item = PrxCueItem(*this, TCmdCommand::Add);
    item.SetIndexSub(static_cast<int>(position));
    item.SetArgument1(CArg(store));
    CCmdMacro macro;
    macro.Add(item);
    // Past the end the engine appends: the new cue stands at the count.
    const unsigned landing = std::min(position, GetCountCue());
    item.SetCommand(TCmdCommand::Remove);
    item.SetIndexSub(static_cast<int>(landing));
    item.SetArgument1(CArg(landing));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxCuelist::AddCue(const CPrxClipCue& snapshot, int position) {
    const unsigned count = GetCountCue();
    // Worked out before anything is sent because the later items must name the new cue's position.
    // With 4 cues, -1 and 9 both give 4, while 2 stays 2.
    const unsigned landing =
        position < 0 || static_cast<unsigned>(position) > count ? count : static_cast<unsigned>(position);
    CCmdItem item = PrxCueItem(*this, TCmdCommand::Add);
    item.SetIndexSub(static_cast<int>(landing));
    item.SetArgument1(CArg(false));
    CCmdMacro macro;
    macro.Add(item);
    // The targets come before the changes: StreamMap gives positions that exist only once these
    // items have been carried out.
    item.SetCommand(TCmdCommand::AddTarget);
    for (unsigned i = 0; i < snapshot.GetCount(); ++i) {
        item.SetArgument1(CArg(snapshot.GetItem(i)->GetLabel()));
        macro.Add(item);
    }
    snapshot.SetChanges(macro, GetIndex(), static_cast<int>(landing));
    snapshot.SetCommands(macro, static_cast<unsigned>(GetIndex()), landing, StreamMap(snapshot));
    item.SetCommand(TCmdCommand::Remove);
    item.SetArgument1(CArg(landing));
    macro.AddUndo(item);
    Send(macro);
}

// Gives, for each stream of the copy, the target position it will have in this cuelist. With
// targets A and B here and copied labels B, C, c, A, the map is 1, 2, 2, 0. This rests on the
// engine appending a target for a new label and adding none for a label it already has, ASCII case
// aside.
std::vector<unsigned> CPrxCuelist::StreamMap(const CPrxClipCue& snapshot) const {
    std::vector<unsigned> map;
    map.reserve(snapshot.GetCount());
    // Labels the paste adds, in the order their AddTarget items come.
    std::vector<std::string_view> added;
    for (unsigned i = 0; i < snapshot.GetCount(); ++i) {
        const std::string& label = snapshot.GetItem(i)->GetLabel();
        map.push_back(LabelPosition(label, added));
    }
    return map;
}

unsigned CPrxCuelist::LabelPosition(std::string_view label, std::vector<std::string_view>& added) const {
    for (unsigned t = 0; t < m_targets.GetCount(); ++t) {
        if (tvar::EqualsIC(m_targets[t]->GetLabel(), label)) {
            return t;
        }
    }
    for (unsigned k = 0; k < added.size(); ++k) {
        if (tvar::EqualsIC(added[k], label)) {
            return m_targets.GetCount() + k;
        }
    }
    // A label seen for the first time takes the next place after the present targets, and is
    // remembered so that a repeat of it gets the same place.
    added.push_back(label);
    return m_targets.GetCount() + static_cast<unsigned>(added.size() - 1);
}

void CPrxCuelist::Remove(const std::vector<CPrxCue*>& cues) {
    // Removing in click order would remove a cue that moved up into a
    // position, and undoing in it would put cues back on wrong places.
    std::vector<unsigned> positions;
    for (const CPrxCue* cue : cues) {
        const int position = IndexOf(cue);
        // Cues that are not in this list are left out.
        if (position >= 0) {
            positions.push_back(static_cast<unsigned>(position));
        }
    }
    // Sorting comes first because unique drops only neighbouring duplicates; a cue given twice
    // must not lead to two removals at its position.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.empty()) {
        return;
    }
    CCmdItem item = PrxCueItem(*this, TCmdCommand::Remove);
    CCmdMacro macro;
    // For cues at 1 and 3 the removals run 3, 1, so the first does not shift the second. The undo
    // runs 1, 3: by the time 3 is put back, the cues before it are in place again.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        item.SetArgument1(CArg(*it));
        macro.Add(item);
    }
    item.SetCommand(TCmdCommand::Add);
    item.SetArgument1(CArg(false));
    for (unsigned position : positions) {
        item.SetIndexSub(static_cast<int>(position));
        macro.AddUndo(item);
        // The contents follow directly after the Add that makes their cue, and are read from the
        // mirror while it still holds the cue.
        m_cues[position]->AddUndos(macro, GetIndex(), static_cast<int>(position));
    }
    Send(macro);
}

void CPrxCuelist::AddCueUndos(CCmdMacro& macro) const {
    CCmdItem item = PrxCueItem(*this, TCmdCommand::Add);
    // Ascending order matters: cue i goes back in when the i cues before it are already there.
    for (unsigned i = 0; i < m_cues.GetCount(); ++i) {
        item.SetIndexSub(static_cast<int>(i));
        macro.AddUndo(item);
        m_cues[i]->AddUndos(macro, GetIndex(), static_cast<int>(i));
    }
}

void CPrxCuelist::ClearCue() {
    CCmdMacro macro;
    macro.Add(PrxCueItem(*this, TCmdCommand::Clear));
    // The undo is collected before sending, since the replies to the clear will empty the mirror
    // it is read from.
    AddCueUndos(macro);
    Send(macro);
}

void CPrxCuelist::AddTarget(const std::string& label) {
    CCmdItem item = PrxCueItem(*this, TCmdCommand::AddTarget);
    item.SetArgument1(CArg(label));
    CCmdMacro macro;
    macro.Add(item);
    // The undo reuses the item with its label, so the target is taken out by name and needs no
    // position.
    item.SetCommand(TCmdCommand::RemoveTarget);
    macro.AddUndo(item);
    Send(macro);
}

void CPrxCuelist::Remove(const std::vector<CPrxCueTarget*>& targets) {
    CCmdMacro macro;
    CCmdItem item = PrxCueItem(*this, TCmdCommand::RemoveTarget);
    for (const CPrxCueTarget* target : targets) {
        if (target != nullptr) {
            // The same item serves removal and undo in turn, so the command has to be set back at
            // the start of each round.
            item.SetCommand(TCmdCommand::RemoveTarget);
            item.SetArgument1(CArg(target->GetLabel()));
            macro.Add(item);
            item.SetCommand(TCmdCommand::AddTarget);
            macro.AddUndo(item);
            target->AddUndos(macro);
        }
    }
    // With no targets, or only null ones, no empty macro is sent.
    if (macro.GetCount() != 0) {
        Send(macro);
    }
}

void CPrxCuelist::ClearTarget() {
    SendCommand(TCmdCommand::ClearTarget, CArg());
}

void CPrxCuelist::Jump(unsigned position) {
    SendCommand(TCmdCommand::ccJump, CArg(position));
}

void CPrxCuelist::SetNumberOnCurrentSelection(const CCueNumber& number) {
    SendCommand(TCmdCommand::ccSetNumber, CArg(number));
}

void CPrxCuelist::AddUndos(CCmdMacro& macro) const {
    AddUndos(macro, GetIndex());
}

void CPrxCuelist::AddUndos(CCmdMacro& macro, int index) const {
    // Built by hand because PrxCueItem would write the present position. The index given is where
    // the cuelist will stand when the undo runs, which may be another.
    CCmdItem item(c_recipient, TCmdCommand::SetLabel);
    item.SetIndex(index);
    const auto add = [&macro, &item](TCmdCommand command, const CArg& value) {
        item.SetCommand(command);
        item.SetArgument1(value);
        macro.AddUndo(item);
    };
    add(TCmdCommand::SetLabel, CArg(m_label));
    add(TCmdCommand::ccSetRepeat, CArg(static_cast<unsigned>(m_repeat)));
    add(TCmdCommand::ccSetPrecedence, CArg(static_cast<unsigned>(m_precedence)));
    add(TCmdCommand::ccSetChase, CArg(m_chase));
    add(TCmdCommand::ccSetReleaseTime, CArg(m_release_time));
    // Targets are added back before the cues, in their old order, so that the streams of each cue
    // meet the targets they belonged to.
    for (const CPrxCueTarget* target : m_targets) {
        add(TCmdCommand::AddTarget, CArg(target->GetLabel()));
        target->AddUndos(macro);
    }
    // Appended one after the other, cue i of the new cuelist is this one's.
    for (unsigned i = 0; i < m_cues.GetCount(); ++i) {
        // False asks for a plain new cue without storing anything into it; its contents come from
        // the items that follow.
        add(TCmdCommand::Add, CArg(false));
        m_cues[i]->AddUndos(macro, index, static_cast<int>(i));
    }
}
