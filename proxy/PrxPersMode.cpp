#include "proxy/PrxPersMode.h"

#include "proxy/ProxyPersonality.h"
#include "proxy/PrxPersModel.h"
#include "proxy/PrxPersWheel.h"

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

std::unique_ptr<CPrxPersWheel> CPrxPersMode::CreateWheel() {
    CPrxGoboManager* gobos = m_root != nullptr ? m_root->GetGoboManager() : nullptr;
    if (m_recipient == TCmdRecepient::PersModel) {
        return std::make_unique<CPrxPersWheel>(gobos, m_model);
    }
    return std::make_unique<CPrxPersWheel>(gobos, this);
}
