#include "proxy/programmer/PrxSelectionFixtureItem.h"

#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "proxy/ProxyCue.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"

CPrxSelectionFixtureItem::CPrxSelectionFixtureItem(CProxyCue* root)
    : CPrxSelectionFixtureItem(root, root != nullptr ? root->GetSelectionFixture() : nullptr) {}

CPrxSelectionFixtureItem::CPrxSelectionFixtureItem(CProxyCue* root, CPrxSelectionFixture* selection)
    : m_selection(selection), m_fixture_manager(root != nullptr ? root->GetFixtureManager() : nullptr), m_root(root) {}

int CPrxSelectionFixtureItem::GetIndex() const {
    return m_selection != nullptr ? m_selection->IndexOf(this) : -1;
}

void CPrxSelectionFixtureItem::Receive(const CCmdItem& item) {
    CCmdItem request(item);
    request.ClearArguments();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        if (item.GetArgument1().GetUnsigned() == ncRelease) {
            Notify(ncRelease);
        } else {
            request.SetCommand(TCmdCommand::GetLabel);
            Send(request);
        }
        break;
    case TCmdCommand::GetLabel:
        m_label = item.GetArgument1().GetString();
        Resolve();
        break;
    case TCmdCommand::ccDigest:
        // Worked out afresh: a rename of the mirror does not reach the
        // cached digest.
        if (static_cast<CDigest>(item.GetArgument1()) != CalculateDigest()) {
            request.SetCommand(TCmdCommand::GetLabel);
            Send(request);
        }
        break;
    default:
        break;
    }
}

void CPrxSelectionFixtureItem::Refresh() {
    if (m_fixture_manager != nullptr) {
        Resolve();
    }
}

void CPrxSelectionFixtureItem::Resolve() {
    CPrxFixtureSub* sub = m_fixture_manager != nullptr ? m_fixture_manager->GetItemAll(m_label) : nullptr;
    if (sub == m_sub) {
        return;
    }
    CPrxFixtureSub* previous = m_sub;
    m_sub = sub;
    if (m_selection != nullptr) {
        m_selection->Watch(previous, m_sub);
    }
    Notify(ncAll);
    if (m_selection != nullptr) {
        m_selection->Notify(ncList);
    }
}

void CPrxSelectionFixtureItem::Clear() {
    CPrxFixtureSub* previous = m_sub;
    m_label.clear();
    m_sub = nullptr;
    if (m_selection != nullptr && previous != nullptr) {
        m_selection->Watch(previous, nullptr);
    }
    InvalidateDigest();
}

void CPrxSelectionFixtureItem::Send(const CCmdItem& request) {
    CCmdMacro macro;
    macro.Add(request);
    if (m_selection != nullptr) {
        m_selection->Send(macro);
    }
}

void CPrxSelectionFixtureItem::InvalidateDigest() {
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_selection != nullptr) {
        m_selection->InvalidateDigest();
    }
}

CDigest CPrxSelectionFixtureItem::CalculateDigest() const {
    CHash hash;
    hash.Input(m_sub != nullptr ? m_sub->GetLabel() : std::string());
    return hash.Get();
}
