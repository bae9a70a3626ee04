#include "proxy/PrxPersModel.h"

#include "proxy/PrxPersManufacturer.h"

CPrxPersModel::CPrxPersModel(CProxyPersonality* root, CPrxPersManufacturer* manufacturer)
    : CPrxPersMode(root, this), m_manufacturer(manufacturer) {
    m_recipient = TCmdRecepient::PersModel;
}

int CPrxPersModel::GetIndex() const {
    return m_manufacturer != nullptr ? m_manufacturer->IndexOf(this) : -1;
}

unsigned CPrxPersModel::SetIndex(CCmdItem& item) const {
    const unsigned level = m_manufacturer != nullptr ? m_manufacturer->SetIndex(item) : 1;
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPrxPersModel::Send(const CCmdMacro& macro) {
    if (m_manufacturer != nullptr) {
        m_manufacturer->Send(macro);
    }
}

void CPrxPersModel::InvalidateDigest() {
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_manufacturer != nullptr) {
        m_manufacturer->InvalidateDigest();
    }
}
