/*
 * Keeps the changes of one programmer stream and the fixture or cell they belong to. The stream
 * answers a change report by asking for its count and cell; the count reply in turn makes each
 * change ask for its attribute and value, so a full refresh takes two rounds. Requests are added
 * to the macro handed in, which lets the programmer collect those of many streams. Edits and undo
 * items look for the attribute's change first and address the whole stream when there is none.
 */
#include "proxy/programmer/PrxProgrammerStream.h"

#include "proxy/ProxyCue.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/programmer/PrxProgrammer.h"

#include <memory>

// The fixture manager is fetched once, here. Without a root it stays null and no label ever
// resolves.
CPrxProgrammerStream::CPrxProgrammerStream(CPrxProgrammer* programmer, CProxyCue* root)
    : m_programmer(programmer), m_fixtures(root != nullptr ? root->GetFixtureManager() : nullptr) {}

CPrxProgrammerStream::~CPrxProgrammerStream() {
    m_changes.ClearReverse();
}

int CPrxProgrammerStream::GetIndex() const {
    return m_programmer != nullptr ? m_programmer->IndexOf(this) : -1;
}

void CPrxProgrammerStream::SetFixtureSub(const std::string& label) {
    if (ResolveCell(label)) {
        Notify(ncCell);
    }
}

// Compares mirrors and not labels: a new label that leads to the same mirror counts as no change,
// and so does an unknown label while no cell is held.
bool CPrxProgrammerStream::ResolveCell(const std::string& label) {
    CPrxFixtureSub* sub = m_fixtures != nullptr ? m_fixtures->GetItemAll(label) : nullptr;
    if (sub == m_sub) {
        return false;
    }
    m_sub = sub;
    return true;
}

std::string CPrxProgrammerStream::GetLabel() const {
    return m_sub != nullptr ? m_sub->GetLabel() : std::string();
}

void CPrxProgrammerStream::Release(const CPrxFixtureSub* sub) {
    // Without the null test, a stream that has no cell would match a null argument and tell its
    // observers of a change that did not happen.
    if (sub != nullptr && sub == m_sub) {
        m_sub = nullptr;
        Notify(ncCell);
    }
}

void CPrxProgrammerStream::InvalidateAttributes() {
    if (m_programmer != nullptr) {
        m_programmer->InvalidateAttributes();
    }
}

void CPrxProgrammerStream::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(GetIndex());
}

void CPrxProgrammerStream::Send(const CCmdMacro& macro) const {
    if (m_programmer != nullptr) {
        m_programmer->Send(macro);
    }
}

bool CPrxProgrammerStream::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient) {
        if (item.GetRecepient() == CPrxProgrammerChange::c_recipient) {
            // The sub-index picks the change; the main index has already led the item to this
            // stream.
            PassOn(item, item.GetIndexSub(), requests);
        }
        return true;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        // Whatever changed, both are asked for again.
        if (PrxCueCode(item) != ncRelease) {
            MirrorTable().AddRequests(ncAll, item, requests);
        }
        return true;
    case TCmdCommand::GetCount:
        if (MirrorFitsRow(MirrorTable(), item, m_counters)) {
            Resize(item, requests);
        }
        return true;
    case TCmdCommand::GetFixture:
        // The label is looked up only when the reply fits the row. Otherwise a reply of the wrong
        // kind could be taken for an unknown label and cost the stream its cell.
        if (MirrorFitsRow(MirrorTable(), item, m_counters) && ResolveCell(item.GetArgument1().GetString())) {
            Notify(ncCell);
        }
        return true;
    default:
        return false;
    }
}

void CPrxProgrammerStream::Resize(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned count = PrxCueCount(item);
    const bool changed = count != m_changes.GetCount();
    // From the front: the changes left move up and are asked again below
    // under their new positions.
    while (m_changes.GetCount() > count) {
        // From 4 changes to 3, the change at 1 moves to 0 and still shows its old attribute until
        // the replies to the questions below arrive.
        m_changes.RemoveAt(0);
    }
    m_changes.reserve(count);
    while (m_changes.GetCount() < count) {
        m_changes.Add(std::make_unique<CPrxProgrammerChange>(this));
    }
    CCmdItem report(CPrxProgrammerChange::c_recipient, TCmdCommand::Notify);
    // The stream's position comes from the reply itself and the sub-index from the loop: stream 2
    // with three changes asks for 2/0, 2/1 and 2/2.
    report.SetIndex(item.GetIndex());
    report.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    for (unsigned i = 0; i < count; ++i) {
        report.SetIndexSub(static_cast<int>(i));
        m_changes[i]->Receive(report, requests);
    }
    // A refresh with the same count stays silent here; each change tells its own observers if its
    // attribute or value turns out different.
    if (changed) {
        Notify(ncList);
    }
}

CCmdItem CPrxProgrammerStream::MakeItem(TCmdCommand command) const {
    CCmdItem item(c_recipient, command);
    InitializeCommand(item);
    return item;
}

void CPrxProgrammerStream::SetAttribute(TAttribute attribute, const CArg& value) {
    if (CPrxProgrammerChange* change = GetItemByAttribute(attribute)) {
        change->SetArgument(value);
        return;
    }
    CCmdItem item = MakeItem(TCmdCommand::Add);
    // There is no change position to name yet, so the sub-index carries the attribute: attribute
    // 12 with value 50 goes out as sub-index 12 and argument 50.
    item.SetIndexSub(static_cast<int>(attribute));
    item.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxProgrammerStream::Clear(TAttribute attribute) {
    CCmdMacro macro;
    // Only collects commands; the mirrored changes stay until the engine reports a new count. Each
    // item names its attribute and not a position, so one removal does not shift the target of the
    // next. With attributes 3, 7 and 9, passing 60 puts three Remove items in one macro, and
    // passing 7 just one.
    for (const CPrxProgrammerChange* change : m_changes) {
        if (attribute == atParked || change->GetAttribute() == attribute) {
            CCmdItem item = MakeItem(TCmdCommand::Remove);
            item.SetArgument1(CArg(static_cast<unsigned>(change->GetAttribute())));
            macro.Add(item);
        }
    }
    if (macro.GetCount() != 0) {
        Send(macro);
    }
}

// Must be called before the mirror takes in the new value, since the choice between restoring and
// removing rests on what the mirror holds now.
void CPrxProgrammerStream::SetAttributeUndo(CCmdMacro& macro, TAttribute attribute) const {
    if (const CPrxProgrammerChange* change = GetItemByAttribute(attribute)) {
        change->SetAttributeUndo(macro);
        return;
    }
    CCmdItem item = MakeItem(TCmdCommand::Remove);
    item.SetIndexSub(static_cast<int>(attribute));
    item.SetArgument1(CArg(static_cast<unsigned>(attribute)));
    macro.AddUndo(item);
}
