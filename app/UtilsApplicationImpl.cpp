#include "app/UtilsApplicationImpl.h"

#include "app/App.h"
#include "base/Tvar.h"

#include <algorithm>

void CUtilsApplicationImpl::AddNewIP(const std::string& text) {
    if (text == "127.0.0.1" || text == "0.0.0.0") {
        return;
    }
    if (text.size() >= 7 && tvar::EqualsIC(std::string_view(text).substr(0, 7), "169.254")) {
        return;
    }
    CIpAddress address;
    if (!address.Parse(text)) {
        return;
    }
    if (std::find(m_addresses.begin(), m_addresses.end(), address) != m_addresses.end()) {
        return;
    }
    m_addresses.push_back(address);
    CApp::Log("CUtilsApplicationImpl", "Found local IP: " + text, m_log_as_detail ? 3 : 0);
}

bool CUtilsApplicationImpl::IsLocalIpAddress(const CIpAddress& address) const {
    return std::any_of(m_addresses.begin(), m_addresses.end(), [&address](const CIpAddress& cached) {
        return CIpAddress::EqualsIgnoringPort(cached, address);
    });
}

CIpAddress CUtilsApplicationImpl::GetCashedIpAddress(unsigned index) const {
    return index < m_addresses.size() ? m_addresses[index] : CIpAddress();
}
