#include "proxy/cue/PrxCueChange.h"

#include "base/Hash.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/cue/PrxCueTree.h"

CPrxCueChange::CPrxCueChange(CPrxCueStream* stream) : CBaseCueChange(atParked), m_stream(stream) {}

int CPrxCueChange::GetIndex() const {
    return m_stream != nullptr ? m_stream->IndexOf(this) : -1;
}

void CPrxCueChange::InitializeCommand(CCmdItem& item) const {
    if (m_stream != nullptr) {
        m_stream->InitializeCommand(item);
    }
    item.SetRecepient(c_recipient);
    item.SetIndexSubSubSub(GetIndex());
}

void CPrxCueChange::Send(const CCmdMacro& macro) const {
    if (m_stream != nullptr) {
        m_stream->Send(macro);
    }
}

bool CPrxCueChange::TakeOwn(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient || PrxCueTakeReport(*this, item, requests)) {
        return true;
    }
    if (item.GetCommand() != TCmdCommand::GetArgument) {
        return false;
    }
    if (PrxCueStore(m_argument, item.GetArgument1())) {
        Notify(ncArgument);
    }
    return true;
}

void CPrxCueChange::Notify(unsigned code) {
    CSubject::Notify(code);
    if (code == ncAttributeBase && m_stream != nullptr) {
        m_stream->RefreshAttributes();
    }
}

void CPrxCueChange::SetArgument(const CArg& value) {
    if (value == m_argument) {
        return;
    }
    CCmdItem item = PrxCueItem(*this, TCmdCommand::ccSetArgument);
    item.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxCueChange::SetPaletteIndex(int index) {
    if (index == m_palette_index) {
        return;
    }
    CCmdItem item = PrxCueItem(*this, TCmdCommand::ccSetPaletteIndex);
    item.SetArgument1(CArg(static_cast<float>(index)));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxCueChange::InvalidateDigest() {
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_stream != nullptr) {
        m_stream->InvalidateDigest();
    }
}

CDigest CPrxCueChange::CalculateDigest() const {
    CHash hash;
    hash.Input(static_cast<int>(m_attribute));
    m_argument.FeedHash(hash);
    return hash.Get();
}
