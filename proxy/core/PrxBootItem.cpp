/*
 * Mirrors the label of one start-up message and keeps its digest in step with the engine's.
 * Reports come down from the manager's list; in TakeOwn a digest that differs makes the item send
 * its own label request through the manager. The index in that request is looked up in the list at
 * each call, so it moves when earlier items go.
 */
#include "proxy/core/PrxBootItem.h"

#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "proxy/core/PrxBootManager.h"

CPrxBootItem::CPrxBootItem(CPrxBootManager* parent) : m_parent(parent) {}

bool CPrxBootItem::TakeOwn(const CCmdItem& item) {
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        return value.GetType() == arUnsigned && (value.GetUnsigned() == ncModified || value.GetUnsigned() == ncRelease);
    case TCmdCommand::ccDigest:
        if (value.GetType() == arDigest && static_cast<CDigest>(value) != GetDigest()) {
            CCmdMacro requests;
            requests.Add(LabelRequest());
            Send(requests);
        }
        return true;
    default:
        return false;
    }
}

int CPrxBootItem::GetIndex() const {
    return m_parent != nullptr ? m_parent->IndexOf(this) : -1;
}

CCmdItem CPrxBootItem::LabelRequest() const {
    CCmdItem request(TCmdRecepient::BootItem, TCmdCommand::GetLabel);
    request.SetIndex(GetIndex());
    return request;
}

void CPrxBootItem::Send(const CCmdMacro& macro) {
    if (m_parent != nullptr) {
        m_parent->Send(macro);
    }
}

void CPrxBootItem::InvalidateDigest() {
    // A stale item has already passed the mark on, so the manager is not told again until the
    // digest is next calculated.
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_parent != nullptr) {
        m_parent->InvalidateDigest();
    }
}

CDigest CPrxBootItem::CalculateDigest() const {
    CHash hash;
    hash.Input(m_label);
    return hash.Get();
}
