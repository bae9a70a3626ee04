#pragma once

#include "base/IpAddress.h"

#include <string>
#include <vector>

// A cache of local IPv4 addresses added by their text.
class CUtilsApplicationImpl {
public:
    CUtilsApplicationImpl() = default;
    virtual ~CUtilsApplicationImpl() = default;

    virtual void ExploreInShell(const std::string&) {}
    virtual void OpenInShell(const std::string&) {}

    // Adds an address unless it is loopback, unset, link-local, unreadable or cached.
    void AddNewIP(const std::string& text);
    bool IsLocalIpAddress(const CIpAddress& address) const;
    CIpAddress GetCashedIpAddress(unsigned index) const;
    unsigned GetCashedIpAddressCount() const { return static_cast<unsigned>(m_addresses.size()); }
    // Logs new addresses as detail (level 3) instead of level 0.
    void SetLogAsDetail(bool detail) { m_log_as_detail = detail; }

private:
    std::vector<CIpAddress> m_addresses;
    bool m_log_as_detail = false;
};
