#include "proxy/PrxGobo.h"

#include "base/Tvar.h"
#include "proxy/PrxGoboLibrary.h"

int CPrxGobo::GetIndex() const {
    return m_library != nullptr ? m_library->IndexOf(this) : -1;
}

std::string CPrxGobo::GetTag() const {
    if (m_library == nullptr) {
        return std::string();
    }
    return tvar::ToUpperAscii(m_library->GetPrefix() + GetLabel());
}
