#pragma once

#include "base/IpAddress.h"

class CCoreManager;

// One of the maker's network devices as the engine sees it. So far only what
// the universes use: the device's address, which of its DMX outputs this
// program masters, and the hand-over of output levels; the link, the record
// and the device types complete it.
class CCore {
public:
    static constexpr unsigned c_max_outputs = 4;

    CCore(CCoreManager* manager, const CIpAddress& address);
    virtual ~CCore();
    CCore(const CCore&) = delete;
    CCore& operator=(const CCore&) = delete;

    // Device address and command port.
    const CIpAddress& GetIp() const { return m_ip; }

    // Hands the device 512 levels for one output; each device type copies
    // them into its output buffer and arms its send. The base has no output.
    virtual void SetUniverseOut(unsigned output, unsigned char* levels);

    // Whether the device takes the levels of that output from this program.
    // Outputs the device does not have are ignored.
    virtual void SetEnableMaster(unsigned output, bool master);
    bool GetEnableMaster(unsigned output) const { return output < c_max_outputs && m_enable_master[output]; }

protected:
    CCoreManager* m_manager;

private:
    CIpAddress m_ip;
    bool m_enable_master[c_max_outputs] = {false, false, false, false};
};
