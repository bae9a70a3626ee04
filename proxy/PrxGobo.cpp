/*
 * Asks the library for position and tag prefix on each call, while the upper-cased key is fixed at
 * construction.
 */
#include "proxy/PrxGobo.h"

#include "base/Tvar.h"
#include "proxy/PrxGoboLibrary.h"

CPrxGobo::CPrxGobo(CPrxGoboLibrary* library, const std::filesystem::path& file)
    : CBaseGobo(file), m_library(library), m_key(tvar::ToUpperAscii(GetLabel())) {}

int CPrxGobo::GetIndex() const {
    return m_library != nullptr ? m_library->IndexOf(this) : -1;
}

std::string CPrxGobo::GetTag() const {
    if (m_library == nullptr) {
        return std::string();
    }
    return tvar::ToUpperAscii(m_library->GetPrefix() + GetLabel());
}
