#include "proxy/PrxPersMode.h"

#include "proxy/PrxPersModel.h"

CPrxPersMode::CPrxPersMode(CProxyPersonality* root, CPrxPersModel* model) : CPrxPersSub(root, model) {
    m_recipient = TCmdRecepient::PersMode;
}

int CPrxPersMode::GetIndex() const {
    return -1;
}

unsigned CPrxPersMode::SetIndex(CCmdItem& item) const {
    const unsigned level = m_model != nullptr ? m_model->SetIndex(item) : 2;
    item.SetIndex(level, GetIndex());
    return level + 1;
}
