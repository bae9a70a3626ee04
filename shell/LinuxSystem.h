#pragma once

#include <string>
#include <vector>

class CCommandRunner;

// The record of one network interface: the IPv4 address it carries as
// text, its kernel name and its six-byte hardware address. A lookup that
// finds nothing leaves the record as it was. Not shared between threads.
class CLinuxSystem {
public:
    // The tool that changes an interface's address.
    static const std::string i_ifconfig;

    CLinuxSystem() = default;
    // An empty record, then UpdateNetworkInterface(ipAddress).
    explicit CLinuxSystem(const std::string& ipAddress);

    // Fills the record from the interface that carries the dotted address;
    // when several do, the last one listed wins.
    void UpdateNetworkInterface(const std::string& ipAddress);
    // Each refreshes the record for the application's first address first.
    std::string GetIpAddress();
    std::string GetInterfaceName();
    std::vector<unsigned char> GetMacAddress();
    // Only a dotted IPv4 address without a port; it goes, through the
    // privileged tool, to the interface that carries the application's
    // first address now, and to no interface when none does.
    void SetIpAddress(const std::string& address, CCommandRunner& runner);

    // The record as it stands, without a refresh.
    const std::string& GetRecordIpAddress() const { return m_ip_address; }
    const std::string& GetRecordInterfaceName() const { return m_interface_name; }
    const std::vector<unsigned char>& GetRecordMacAddress() const { return m_hardware_address; }

    // The application's first address as "%u.%u.%u.%u"; 0.0.0.0 without one.
    static std::string FirstAddressText();

private:
    void Refresh() { UpdateNetworkInterface(FirstAddressText()); }

    std::string m_ip_address;
    std::string m_interface_name;
    std::vector<unsigned char> m_hardware_address;
};
