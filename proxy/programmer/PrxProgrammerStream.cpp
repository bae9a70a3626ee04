#include "proxy/programmer/PrxProgrammerStream.h"

#include "proxy/ProxyCue.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/programmer/PrxProgrammer.h"

#include <memory>

CPrxProgrammerStream::CPrxProgrammerStream(CPrxProgrammer* programmer, CProxyCue* root)
    : m_programmer(programmer), m_fixtures(root != nullptr ? root->GetFixtureManager() : nullptr) {}

CPrxProgrammerStream::~CPrxProgrammerStream() {
    m_changes.ClearReverse();
}

int CPrxProgrammerStream::GetIndex() const {
    return m_programmer != nullptr ? m_programmer->IndexOf(this) : -1;
}

int CPrxProgrammerStream::IndexOf(TAttribute attribute) const {
    for (unsigned i = 0; i < m_changes.GetCount(); ++i) {
        if (m_changes[i]->GetAttribute() == attribute) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CPrxProgrammerChange* CPrxProgrammerStream::GetItemByAttribute(TAttribute attribute) const {
    const int index = IndexOf(attribute);
    return index >= 0 ? m_changes[static_cast<size_t>(index)] : nullptr;
}

void CPrxProgrammerStream::SetFixtureSub(const std::string& label) {
    CPrxFixtureSub* sub = m_fixtures != nullptr ? m_fixtures->GetItemAll(label) : nullptr;
    if (sub != m_sub) {
        m_sub = sub;
        Notify(ncCell);
    }
}

std::string CPrxProgrammerStream::GetLabel() const {
    return m_sub != nullptr ? m_sub->GetLabel() : std::string();
}

void CPrxProgrammerStream::Release(const CPrxFixtureSub* sub) {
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

void CPrxProgrammerStream::Receive(const CCmdItem& item) {
    CCmdMacro requests;
    Receive(item, requests);
    if (requests.GetCount() != 0) {
        Send(requests);
    }
}

void CPrxProgrammerStream::Receive(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() == c_recipient) {
        Process(item, requests);
    } else if (item.GetRecepient() == CPrxProgrammerChange::c_recipient && item.GetIndexSub() >= 0) {
        if (CPrxProgrammerChange* change = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
            change->Receive(item, requests);
        }
    }
}

void CPrxProgrammerStream::Process(const CCmdItem& item, CCmdMacro& requests) {
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        if (PrxCueCode(item) != ncRelease) {
            PrxCueAsk(item, TCmdCommand::GetCount, requests);
            PrxCueAsk(item, TCmdCommand::GetFixture, requests);
        }
        return;
    case TCmdCommand::GetCount:
        Resize(item, requests);
        return;
    case TCmdCommand::GetFixture:
        SetFixtureSub(item.GetArgument1().GetString());
        return;
    default:
        return;
    }
}

void CPrxProgrammerStream::Resize(const CCmdItem& item, CCmdMacro& requests) {
    const unsigned count = PrxCueCount(item);
    const bool changed = count != m_changes.GetCount();
    // From the front: the changes left move up and are asked again below
    // under their new positions.
    while (m_changes.GetCount() > count) {
        m_changes.RemoveAt(0);
    }
    m_changes.reserve(count);
    while (m_changes.GetCount() < count) {
        m_changes.Add(std::make_unique<CPrxProgrammerChange>(this));
    }
    CCmdItem report(CPrxProgrammerChange::c_recipient, TCmdCommand::Notify);
    report.SetIndex(item.GetIndex());
    report.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    for (unsigned i = 0; i < count; ++i) {
        report.SetIndexSub(static_cast<int>(i));
        m_changes[i]->Receive(report, requests);
    }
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
    item.SetIndexSub(static_cast<int>(attribute));
    item.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxProgrammerStream::Clear(TAttribute attribute) {
    CCmdMacro macro;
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
