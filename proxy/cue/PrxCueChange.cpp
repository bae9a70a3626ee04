#include "proxy/cue/PrxCueChange.h"

#include "base/Hash.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/cue/PrxCueTree.h"

namespace {
constexpr SPrxCueAsk c_prx_cue_change_asks[] = {
    {ncArgument, TCmdCommand::GetArgument},
    {ncPaletteIndex, TCmdCommand::ccGetPaletteIndex},
};
constexpr TCmdCommand c_prx_cue_change_all[] = {TCmdCommand::GetAttribute, TCmdCommand::GetArgument,
                                                TCmdCommand::ccGetPaletteIndex};
} // namespace

CPrxCueChange::CPrxCueChange(CPrxCueStream* stream) : CBaseChange(atParked), m_stream(stream) {}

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

void CPrxCueChange::Receive(const CCmdItem& item) {
    CCmdMacro requests;
    Receive(item, requests);
    if (requests.GetCount() != 0) {
        Send(requests);
    }
}

void CPrxCueChange::Receive(const CCmdItem& item, CCmdMacro& requests) {
    if (item.GetRecepient() != c_recipient) {
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const unsigned code = PrxCueCode(item);
        if (code != ncModified && code != ncRelease) {
            PrxCueAskFor(item, code, c_prx_cue_change_asks, c_prx_cue_change_all, requests);
        }
        return;
    }
    case TCmdCommand::GetAttribute:
        StoreAttribute(item.GetArgument1());
        return;
    case TCmdCommand::GetArgument:
        if (PrxCueStore(m_argument, item.GetArgument1())) {
            Notify(ncArgument);
        }
        return;
    case TCmdCommand::ccGetPaletteIndex:
        // The engine sends it as a float; a fraction is cut off.
        if (PrxCueStore(m_palette_index, static_cast<int>(static_cast<float>(item.GetArgument1())))) {
            Notify(ncPaletteIndex);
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

void CPrxCueChange::StoreAttribute(const CArg& value) {
    const unsigned number = value.GetUnsigned();
    if (number > static_cast<unsigned>(atParked) || number == static_cast<unsigned>(m_attribute)) {
        return;
    }
    m_attribute = static_cast<TAttribute>(number);
    Notify(ncAttributeBase);
    if (m_stream != nullptr) {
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
