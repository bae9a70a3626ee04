#pragma once

#include <cstdint>
#include <string>

// IPv4 address with a UDP port, compared by value.
class CIpAddress {
public:
    static const CIpAddress c_local_host;
    static const char* const c_regex_pattern;
    static const char* const c_regex_pattern_with_port;

    CIpAddress() = default;
    explicit CIpAddress(const std::string& text);

    uint32_t GetIp() const;
    void SetIp(uint32_t ip);

    uint16_t GetPort() const { return m_port; }
    void SetPort(uint16_t port) { m_port = port; }

    std::string GetV4() const;
    std::string GetString() const;
    std::string GetStringOptionalPort() const;

    bool Parse(const std::string& text);
    bool SetV4(const std::string& text);

    static bool Validate(const std::string& text);
    static bool EqualsIgnoringPort(const CIpAddress& a, const CIpAddress& b);
    static CIpAddress CreateMask(const CIpAddress& address);
    static CIpAddress GetMaskedBroadcast(const CIpAddress& address, const CIpAddress& mask);

    bool operator==(const CIpAddress& other) const;
    bool operator!=(const CIpAddress& other) const { return !(*this == other); }
    bool operator<(const CIpAddress& other) const { return GetIp() < other.GetIp(); }

private:
    uint8_t m_octets[4] = {0, 0, 0, 0};
    uint16_t m_port = 0;
};
