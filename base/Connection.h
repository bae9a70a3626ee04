/*
 * Pairs an address with an output index as a plain value that can be copied, compared, sorted and
 * put into text and back.
 */
#pragma once

#include "base/IpAddress.h"

#include <cstdint>
#include <string>

// One DMX output of a network device: the device's address and the output index.
class CConnection {
public:
    CConnection() = default;
    explicit CConnection(const CIpAddress& address) : m_ip(address) {}
    explicit CConnection(const std::string& text);

    const CIpAddress& GetIp() const { return m_ip; }
    void SetIp(const CIpAddress& address) { m_ip = address; }

    uint16_t GetUniverse() const { return m_universe; }
    void SetUniverse(uint16_t universe) { m_universe = universe; }

    std::string GetString() const;
    // Returns the result of parsing the address alone; the index may change whatever that result
    // is.
    bool Parse(const std::string& text);

    bool operator==(const CConnection& other) const;
    bool operator!=(const CConnection& other) const { return !(*this == other); }
    bool operator<(const CConnection& other) const;

private:
    CIpAddress m_ip;
    // Counts from 0, which GetString shows as A.
    uint16_t m_universe = 0;
};
