#include "proxy/cue/PrxCueTarget.h"

#include "base/Hash.h"
#include "proxy/cue/PrxCueTree.h"
#include "proxy/cue/PrxCuelist.h"

int CPrxCueTarget::GetIndex() const {
    return m_cuelist != nullptr ? m_cuelist->IndexOf(this) : -1;
}

void CPrxCueTarget::InitializeCommand(CCmdItem& item) const {
    item.SetRecepient(c_recipient);
    item.SetIndex(m_cuelist != nullptr ? m_cuelist->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
}

void CPrxCueTarget::SetLabel(const std::string& label) {
    if (m_cuelist != nullptr) {
        m_cuelist->Send(PrxCueSetMacro(PrxCueItem(*this, TCmdCommand::SetLabel), CArg(label), CArg(m_label)));
    }
}

void CPrxCueTarget::AddUndos(CCmdMacro& /*macro*/) const {}

void CPrxCueTarget::Receive(const CCmdItem& item) {
    CCmdMacro requests;
    Receive(item, requests);
    if (requests.GetCount() != 0 && m_cuelist != nullptr) {
        m_cuelist->Send(requests);
    }
}

void CPrxCueTarget::Receive(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const unsigned code = PrxCueCode(item);
        if (code != ncModified && code != ncRelease) {
            PrxCueAsk(item, TCmdCommand::GetLabel, requests);
        }
        return;
    }
    case TCmdCommand::GetLabel:
        if (item.GetArgument1().GetType() == arString && PrxCueStore(m_label, item.GetArgument1().GetString())) {
            Notify(ncLabel);
        }
        return;
    case TCmdCommand::ccDigest:
        if (PrxCueDigestDiffers(item, *this)) {
            Receive(PrxCueReportAll(item), requests);
        }
        return;
    default:
        return;
    }
}

CDigest CPrxCueTarget::CalculateDigest() const {
    CHash hash;
    hash.Input(m_label);
    return hash.Get();
}

void CPrxCueTarget::InvalidateDigest() {
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_cuelist != nullptr) {
        m_cuelist->InvalidateDigest();
    }
}
