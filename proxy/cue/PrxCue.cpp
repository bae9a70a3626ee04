/*
 * Mirrors one cue with its settings, state, action and list of streams. TakeOwn passes stream and
 * action reports down and answers the cue's own: a change code or a differing digest adds requests
 * to the caller's macro, and a count reply resizes the stream list. Setters send a command through
 * the cuelist and leave the mirror alone. The attributes of the streams are gathered on demand
 * into a list that stays valid until RefreshAttributes marks it stale.
 */
#include "proxy/cue/PrxCue.h"

#include "base/Hash.h"
#include "proxy/action/PrxAction.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/cue/PrxCuelist.h"

#include <algorithm>

// The action gets a pointer to a cue still under construction, so its constructor may keep the
// pointer but must not use the cue through it.
CPrxCue::CPrxCue(CPrxCuelist* cuelist) : m_cuelist(cuelist), m_action(std::make_unique<CPrxAction>(this)) {
    m_condition = ccUnknown;
    m_state = static_cast<TCueState>(4);
}

CPrxCue::~CPrxCue() {
    // Done in the body, while the cue's members still exist, because the streams were made with a
    // pointer to this cue.
    m_streams.ClearReverse();
}

int CPrxCue::GetIndex() const {
    return m_cuelist != nullptr ? m_cuelist->IndexOf(this) : -1;
}

TAttribute CPrxCue::GetItemAttribute(unsigned index) const {
    const std::vector<TAttribute>& attributes = Attributes();
    return index < attributes.size() ? attributes[index] : atParked;
}

void CPrxCue::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(m_cuelist != nullptr ? m_cuelist->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
}

void CPrxCue::Send(const CCmdMacro& macro) const {
    if (m_cuelist != nullptr) {
        m_cuelist->Send(macro);
    }
}

bool CPrxCue::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::Cue:
        break;
    case TCmdRecepient::CueStream:
    case TCmdRecepient::CueChange:
        if (item.GetIndexSubSub() >= 0) {
            // A report for a stream not yet in the list is dropped; the count reply that creates
            // the stream also asks for its digest.
            if (CPrxCueStream* stream = GetItem(static_cast<unsigned>(item.GetIndexSubSub()))) {
                stream->Receive(item, requests);
            }
        }
        return true;
    case TCmdRecepient::CueAction:
    case TCmdRecepient::CueActionTask:
        m_action->Receive(item);
        return true;
    default:
        return true;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        AskFor(PrxCueCode(item), item, requests);
        return true;
    case TCmdCommand::GetCount:
        Resize(item, requests);
        return true;
    case TCmdCommand::ccDigest:
        if (PrxCueDigestDiffers(item, *this)) {
            AskFor(ncAll, PrxCueReportAll(item), requests);
        }
        return true;
    case TCmdCommand::GetState:
        // CalculateDigest does not hash the state, so a matching digest says nothing about it;
        // ncState asks for it separately.
        if (item.GetArgument1().GetType() != arCueState) {
            ++m_counters.wrong_kind;
        } else if (PrxCueStore(m_state, static_cast<TCueState>(item.GetArgument1()))) {
            Notify(ncState);
        }
        return true;
    default:
        return false;
    }
}

void CPrxCue::AskFor(unsigned code, const CCmdItem& report, CCmdMacro& requests) const {
    if (code == ncModified || code == ncRelease) {
        return;
    }
    if (code == ncState) {
        PrxCueAsk(report, TCmdCommand::GetState, requests);
        return;
    }
    MirrorTable().AddRequests(code, report, requests);
    // The action's count is requested when everything is wanted and also when the table does not
    // name the code, so an unknown code asks for too much rather than too little.
    if (code == ncAll || !MirrorTable().Names(code)) {
        CCmdItem request(report);
        request.ClearArguments();
        request.SetRecepient(TCmdRecepient::CueAction);
        request.SetCommand(TCmdCommand::GetCount);
        requests.Add(request);
    }
}

void CPrxCue::Resize(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned count = PrxCueCount(item);
    const bool shrunk = count < m_streams.GetCount();
    const bool changed = count != m_streams.GetCount();
    while (m_streams.GetCount() > count) {
        // Going from 5 streams to 3 removes the first two, and the survivors move down to indexes
        // 0 to 2. The loop below therefore asks for the digest of each stream, not only of new
        // ones.
        m_streams.RemoveAt(0);
    }
    m_streams.reserve(count);
    while (m_streams.GetCount() < count) {
        m_streams.Add(std::make_unique<CPrxCueStream>(this));
    }
    CCmdItem request(CPrxCueStream::c_recipient, TCmdCommand::ccDigest);
    InitializeCommand(request);
    // InitializeCommand has just set the cue's own recipient, so the stream's must be set again
    // after it.
    request.SetRecepient(CPrxCueStream::c_recipient);
    for (unsigned i = 0; i < count; ++i) {
        request.SetIndexSubSub(static_cast<int>(i));
        requests.Add(request);
    }
    // New streams are empty; only going ones can take attributes away.
    if (shrunk) {
        RefreshAttributes();
    }
    if (changed) {
        Notify(ncList);
    }
}

void CPrxCue::RefreshAttributes() {
    // Marked before anybody is told, so that a cuelist or observer that reads the attributes at
    // once gets them rebuilt.
    m_attributes_stale = true;
    if (m_cuelist != nullptr) {
        m_cuelist->RefreshAttributes();
    }
    Notify(ncAttributeBase);
}

const std::vector<TAttribute>& CPrxCue::Attributes() const {
    if (m_attributes_stale) {
        m_attributes.clear();
        for (const CPrxCueStream* stream : m_streams) {
            stream->VisitAttributes([this](TAttribute attribute) {
                // Keeps the first occurrence only: streams giving 1, 2 and then 2, 3 yield 1, 2, 3
                // in that order.
                if (std::find(m_attributes.begin(), m_attributes.end(), attribute) == m_attributes.end()) {
                    m_attributes.push_back(attribute);
                }
            });
        }
        m_attributes_stale = false;
    }
    return m_attributes;
}

void CPrxCue::SendSet(TCmdCommand command, const CArg& value, const CArg& current) const {
    Send(PrxCueSetMacro(PrxCueItem(*this, command), value, current));
}

void CPrxCue::SetLabel(const std::string& label) {
    SendSet(TCmdCommand::SetLabel, CArg(label), CArg(m_label));
}

void CPrxCue::SetCondition(TCueCondition condition) {
    if (condition != m_condition) {
        SendSet(TCmdCommand::SetCondition, CArg(condition), CArg(m_condition));
    }
}

void CPrxCue::SetWait(const CTime& time) {
    if (time != m_wait) {
        SendSet(TCmdCommand::SetWait, CArg(time), CArg(m_wait));
    }
}

void CPrxCue::SetDelay(const CTime& time) {
    if (time != m_delay) {
        SendSet(TCmdCommand::SetDelay, CArg(time), CArg(m_delay));
    }
}

void CPrxCue::SetFadeIn(const CTime& time) {
    SendSet(TCmdCommand::SetFadeIn, CArg(time), CArg(m_fade_in));
}

void CPrxCue::SetFadeOut(const CTime& time) {
    SendSet(TCmdCommand::SetFadeOut, CArg(time), CArg(m_fade_out));
}

void CPrxCue::SetLink(const CCueNumber& link) {
    SendSet(TCmdCommand::ccSetLink, CArg(link), CArg(m_link));
}

void CPrxCue::Add(TAttribute attribute) {
    CCmdItem item = PrxCueItem(*this, TCmdCommand::AddAttribute);
    item.SetArgument1(CArg(static_cast<unsigned>(attribute)));
    CCmdMacro macro;
    macro.Add(item);
    item.SetCommand(TCmdCommand::RemoveAttribute);
    macro.AddUndo(item);
    Send(macro);
}

void CPrxCue::Remove(TAttribute attribute) {
    CCmdItem item = PrxCueItem(*this, TCmdCommand::RemoveAttribute);
    item.SetArgument1(CArg(static_cast<unsigned>(attribute)));
    CCmdMacro macro;
    macro.Add(item);
    item.SetCommand(TCmdCommand::AddAttribute);
    macro.AddUndo(item);
    Send(macro);
}

void CPrxCue::AddUndos(CCmdMacro& macro) const {
    AddUndos(macro, m_cuelist != nullptr ? m_cuelist->GetIndex() : -1, GetIndex());
}

// The place is passed in, so the undo items can address a position other than the present one. Six
// settings come first, then one item per change: two streams with 2 and 3 changes give 11 items in
// all.
void CPrxCue::AddUndos(CCmdMacro& macro, int cuelist, int cue) const {
    CCmdItem item(c_recipient, TCmdCommand::SetCondition);
    item.SetIndex(cuelist);
    item.SetIndexSub(cue);
    const auto add = [&macro, &item](TCmdCommand command, const CArg& value) {
        item.SetCommand(command);
        item.SetArgument1(value);
        macro.AddUndo(item);
    };
    add(TCmdCommand::SetCondition, CArg(m_condition));
    add(TCmdCommand::SetWait, CArg(m_wait));
    add(TCmdCommand::SetDelay, CArg(m_delay));
    add(TCmdCommand::SetFadeIn, CArg(m_fade_in));
    add(TCmdCommand::SetFadeOut, CArg(m_fade_out));
    add(TCmdCommand::SetLabel, CArg(m_label));
    item.SetCommand(TCmdCommand::ccAddChange);
    for (const CPrxCueStream* stream : m_streams) {
        item.SetArgument1(CArg(stream->GetLabel()));
        for (unsigned i = 0; i < stream->GetCount(); ++i) {
            const CPrxCueChange* change = stream->GetItem(i);
            // For ccAddChange this index holds the attribute, not the position of a stream; the
            // stream is named by its label in argument 1.
            item.SetIndexSubSub(static_cast<int>(change->GetAttribute()));
            item.SetArgument2(change->GetArgument());
            macro.AddUndo(item);
        }
    }
}

// The result is compared with the digest the engine reports, so a field moved, added or left out
// here alone would make the two differ, and each digest report would ask for everything again.
CDigest CPrxCue::CalculateDigest() const {
    CHash hash;
    hash.Input(m_position);
    hash.Input(m_wait);
    hash.Input(m_delay);
    hash.Input(m_fade_in);
    hash.Input(m_fade_out);
    hash.Input(static_cast<unsigned>(m_condition));
    hash.Input(m_label);
    for (CPrxCueStream* stream : m_streams) {
        hash.Input(stream->GetDigest());
    }
    return hash.Get();
}

void CPrxCue::InvalidateDigest() {
    // A stale cue has already passed the mark up; stopping here spares the cuelist a call for each
    // further change.
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_cuelist != nullptr) {
        m_cuelist->InvalidateDigest();
    }
}
