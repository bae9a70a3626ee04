#include "proxy/PrxPersSub.h"

#include "proxy/PrxPersMode.h"
#include "proxy/PrxPersModel.h"

CPrxPersSub::CPrxPersSub(CProxyPersonality* root, CPrxPersModel* model)
    : m_root(root), m_model(model), m_recipient(TCmdRecepient::PersModelSub) {}

CPrxPersSub::CPrxPersSub(CProxyPersonality* root, CPrxPersModel* model, CPrxPersMode* mode)
    : m_root(root), m_model(model), m_mode(mode), m_recipient(TCmdRecepient::PersModeSub) {}

int CPrxPersSub::GetIndex() const {
    return -1;
}

unsigned CPrxPersSub::SetIndex(CCmdItem& item) const {
    unsigned level = 2;
    if (m_mode != nullptr) {
        level = m_mode->SetIndex(item);
    } else if (m_model != nullptr) {
        level = m_model->SetIndex(item);
    }
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPrxPersSub::Send(const CCmdMacro& macro) {
    if (m_model != nullptr) {
        m_model->Send(macro);
    }
}

void CPrxPersSub::InvalidateDigest() {
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_mode != nullptr) {
        m_mode->InvalidateDigest();
    } else if (m_model != nullptr) {
        m_model->InvalidateDigest();
    }
}
