/*
 * Mirrors the single label that a cuelist's target carries, and reaches the engine through the
 * cuelist. Reports and differing digests become requests for the label, while SetLabel only sends
 * and leaves the stored label as it is. The position is looked up in the cuelist on each call, so
 * it stays right when targets before this one go.
 */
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
    Send(PrxCueSetMacro(PrxCueItem(*this, TCmdCommand::SetLabel), CArg(label), CArg(m_label)));
}

void CPrxCueTarget::AddUndos(CCmdMacro& /*macro*/) const {}

void CPrxCueTarget::Send(const CCmdMacro& macro) const {
    if (m_cuelist != nullptr) {
        m_cuelist->Send(macro);
    }
}

bool CPrxCueTarget::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient) {
        return true;
    }
    if (item.GetCommand() == TCmdCommand::ccDigest) {
        if (PrxCueDigestDiffers(item, *this)) {
            // Rewritten as a report with code 0, a differing digest takes the same path as a
            // change report.
            PrxCueAskRows(MirrorTable(), PrxCueReportAll(item), requests);
        }
        return true;
    }
    return PrxCueAskRows(MirrorTable(), item, requests);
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
