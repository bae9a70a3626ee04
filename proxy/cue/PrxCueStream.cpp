/*
 * Keeps a local list of changes in step with the engine's stream and sends edits towards it. A
 * count reply resizes the list and has every change asked for its digest; a stream digest that
 * differs asks for the count again, so differences are traced downwards. Edits leave as items
 * through the cue, and the list itself grows or shrinks only on a count reply. Attribute queries
 * are worked out from the changes on each call, while attribute news and stale digests climb to
 * the cue.
 */
#include "proxy/cue/PrxCueStream.h"

#include "base/AttributeListing.h"
#include "base/Hash.h"
#include "proxy/clipboard/PrxClipCueChange.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueTarget.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/programmer/PrxPalette.h"

#include <algorithm>
#include <memory>

// A cue appends its streams: the first guess is the place at the end.
CPrxCueStream::CPrxCueStream(CPrxCue* cue) : m_cue(cue), m_index_hint(cue != nullptr ? cue->GetCount() : 0) {}

CPrxCueStream::~CPrxCueStream() {
    // Cleared in the body rather than left to member destruction, so the changes go while the
    // stream they point back to is still whole.
    m_changes.ClearReverse();
}

int CPrxCueStream::GetIndex() const {
    if (m_cue == nullptr) {
        return -1;
    }
    // The hint is believed only when the cue still holds this very stream there, so an outdated
    // one costs a search but gives no wrong answer. Say the hint is 5 and two streams before it
    // have gone: the test fails, the search finds 3, and 3 is remembered.
    if (m_cue->GetItem(m_index_hint) == this) {
        return static_cast<int>(m_index_hint);
    }
    const int index = m_cue->IndexOf(this);
    if (index >= 0) {
        m_index_hint = static_cast<unsigned>(index);
    }
    return index;
}

CPrxCueChange* CPrxCueStream::GetItemByAttribute(TAttribute attribute) const {
    const auto found = std::find_if(m_changes.begin(), m_changes.end(), [attribute](const CPrxCueChange* change) {
        return change->GetAttribute() == attribute;
    });
    return found != m_changes.end() ? *found : nullptr;
}

bool CPrxCueStream::ListsAttribute(size_t position) const {
    return ListsAttributeAt(m_changes, position);
}

unsigned CPrxCueStream::GetCountAttribute() const {
    unsigned count = 0;
    VisitAttributes([&count](TAttribute) { ++count; });
    return count;
}

TAttribute CPrxCueStream::GetItemAttribute(unsigned index) const {
    TAttribute found = atParked;
    VisitAttributes([&found, &index](TAttribute attribute) {
        // The index counts down to the wanted attribute. With index 1, the first visit makes it 0,
        // the second matches, and it then wraps to the largest unsigned value, so later visits do
        // not match. Out of range, atParked stays.
        if (index-- == 0) {
            found = attribute;
        }
    });
    return found;
}

std::string CPrxCueStream::GetLabel() const {
    const CPrxCuelist* cuelist = m_cue != nullptr ? m_cue->GetCuelist() : nullptr;
    const int index = GetIndex();
    // A stream has no name of its own and borrows the one of the target at its position. The sign
    // test must come before the cast, which would turn -1 into a huge position.
    const CPrxCueTarget* target =
        cuelist != nullptr && index >= 0 ? cuelist->GetItemTarget(static_cast<unsigned>(index)) : nullptr;
    return target != nullptr ? target->GetLabel() : std::string("unknown");
}

void CPrxCueStream::InitializeCommand(CCmdItem& item) const {
    if (m_cue != nullptr) {
        m_cue->InitializeCommand(item);
    }
    // Set after the cue has filled in its part, so the item addresses the stream whatever
    // recipient was put there before.
    item.SetRecepient(c_recipient);
    item.SetIndexSubSub(GetIndex());
}

void CPrxCueStream::Send(const CCmdMacro& macro) const {
    if (m_cue != nullptr) {
        m_cue->Send(macro);
    }
}

const CMirrorTable<CPrxCueStream>& CPrxCueStream::MirrorTable() {
    static constexpr SMirrorField<CPrxCueStream> c_fields[] = {
        {{ncList, TCmdCommand::GetCount, SMirrorRow::c_no_set, arUnsigned}},
    };
    static constexpr CMirrorTable<CPrxCueStream> c_table(c_fields,
                                                         CMirrorTable<CPrxCueStream>::TUnknownCode::AsksEverything);
    return c_table;
}

// True means the item was dealt with or dropped. False hands it back to the caller: that is any
// command to the stream other than a report, a digest or a count reply.
bool CPrxCueStream::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() == CPrxCueChange::c_recipient) {
        if (item.GetIndexSubSubSub() >= 0) {
            if (CPrxCueChange* change = GetItem(static_cast<unsigned>(item.GetIndexSubSubSub()))) {
                change->Receive(item, requests);
            }
        }
        return true;
    }
    if (item.GetRecepient() != c_recipient || PrxCueTakeReport(*this, item, requests)) {
        return true;
    }
    if (item.GetCommand() != TCmdCommand::GetCount) {
        return false;
    }
    Resize(item, requests);
    return true;
}

void CPrxCueStream::Resize(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned count = PrxCueCount(item);
    const bool changed = count != m_changes.GetCount();
    // With 5 changes and a count of 3, the first two go and the rest move down to 0 to 2, where
    // they may stand for other engine changes than before. That is why every change is asked for
    // its digest below, not just the new ones, and even when the count is the same.
    while (m_changes.GetCount() > count) {
        m_changes.RemoveAt(0);
    }
    m_changes.reserve(count);
    while (m_changes.GetCount() < count) {
        m_changes.Add(std::make_unique<CPrxCueChange>(this));
    }
    CCmdItem request(CPrxCueChange::c_recipient, TCmdCommand::ccDigest);
    InitializeCommand(request);
    // InitializeCommand has just written the stream's own recipient; only its index path is wanted
    // here.
    request.SetRecepient(CPrxCueChange::c_recipient);
    request.SetCommand(TCmdCommand::ccDigest);
    for (unsigned i = 0; i < count; ++i) {
        request.SetIndexSubSubSub(static_cast<int>(i));
        requests.Add(request);
    }
    if (changed) {
        RefreshAttributes();
        Notify(ncList);
    }
}

void CPrxCueStream::RefreshAttributes() {
    // The cue is refreshed before this stream's observers are told, so an observer that turns to
    // the cue does not get ahead of it.
    if (m_cue != nullptr) {
        m_cue->RefreshAttributes();
    }
    Notify(ncAttributeBase);
}

void CPrxCueStream::SendAdd(TCmdCommand command, TAttribute attribute, const CArg& value) {
    CCmdMacro macro;
    AddItem(macro, command, attribute, value);
    Send(macro);
}

void CPrxCueStream::AddItem(CCmdMacro& macro, TCmdCommand command, TAttribute attribute, const CArg& value) const {
    CCmdItem item = PrxCueItem(*this, command);
    item.SetArgument1(CArg(static_cast<unsigned>(attribute)));
    item.SetArgument2(value);
    macro.Add(item);
}

void CPrxCueStream::Add(TAttribute attribute, const CArg& value) {
    if (CPrxCueChange* change = GetItemByAttribute(attribute)) {
        change->SetArgument(value);
    } else {
        // No local change is made here. Until the engine's answer brings one, the lookup finds
        // nothing and another call for the attribute sends Add again.
        SendAdd(TCmdCommand::Add, attribute, value);
    }
}

void CPrxCueStream::Add(TAttribute attribute, const CPrxPalette* palette) {
    // A palette outside a manager has no index to refer to.
    if (palette == nullptr || palette->GetIndex() < 0) {
        return;
    }
    if (CPrxCueChange* change = GetItemByAttribute(attribute)) {
        change->SetPaletteIndex(palette->GetIndex());
    } else {
        SendAdd(TCmdCommand::ccAddPalette, attribute, CArg(static_cast<float>(palette->GetIndex())));
    }
}

void CPrxCueStream::Add(const CPrxClipCueChange& snapshot) {
    CPrxCueChange* change = GetItemByAttribute(snapshot.GetAttribute());
    if (change == nullptr) {
        // The value makes the change; the palette reference follows by the
        // stream's palette command, which gives the change it.
        CCmdMacro macro;
        AddItem(macro, TCmdCommand::Add, snapshot.GetAttribute(), snapshot.GetArgument());
        // An index of -1 means the copied change had no palette. With palette 3 the macro holds
        // two items, Add with the value and then ccAddPalette with 3.
        if (snapshot.GetPaletteIndex() != -1) {
            AddItem(macro, TCmdCommand::ccAddPalette, snapshot.GetAttribute(),
                    CArg(static_cast<float>(snapshot.GetPaletteIndex())));
        }
        Send(macro);
    } else if (snapshot.GetPaletteIndex() == -1) {
        change->SetArgument(snapshot.GetArgument());
    } else {
        change->SetPaletteIndex(snapshot.GetPaletteIndex());
    }
}

CDigest CPrxCueStream::CalculateDigest() const {
    CHash hash;
    // The order of the changes counts, so the same changes in another order would normally give
    // another digest.
    for (CPrxCueChange* change : m_changes) {
        hash.Input(change->GetDigest());
    }
    return hash.Get();
}

void CPrxCueStream::InvalidateDigest() {
    // A stale stream is taken to have told the cue already, so the climb stops here and a burst of
    // edits does not walk up again for each one.
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_cue != nullptr) {
        m_cue->InvalidateDigest();
    }
}
