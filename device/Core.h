#pragma once

#include "base/IpAddress.h"
#include "device/BaseCore.h"

#include <string>

class CCoreManager;

// One of the maker's network devices as the engine sees it. So far only what
// the universes use: the device record with its address, which of its DMX
// outputs this program masters, and the hand-over of output levels; the link
// and the device types complete it.
class CCore : public CBaseCore {
public:
    static constexpr unsigned c_max_outputs = 4;

    // A device of no known type.
    CCore(CCoreManager* manager, const CIpAddress& address);
    CCore(CCoreManager* manager, const CIpAddress& address, TCoreType type);
    ~CCore() override;
    CCore(const CCore&) = delete;
    CCore& operator=(const CCore&) = delete;

    // Hands the device 512 levels for one output; each device type copies
    // them into its output buffer and arms its send. The base has no output.
    virtual void SetUniverseOut(unsigned output, unsigned char* levels);

    // Whether the device takes the levels of that output from this program.
    // Outputs the device does not have are ignored.
    virtual void SetEnableMaster(unsigned output, bool master);
    bool GetEnableMaster(unsigned output) const { return output < c_max_outputs && m_enable_master[output]; }

    // The type's name as files, dialogs and logs show it; the OEM variants of
    // the application give the OEM names of types 0 to 7.
    static std::string TypeToString(TCoreType type);
    // Case-insensitive, blanks kept; 18 for any text it does not know. Not
    // the exact inverse of TypeToString.
    static TCoreType StringToType(const std::string& text);

protected:
    CCoreManager* m_manager;

private:
    bool m_enable_master[c_max_outputs] = {false, false, false, false};
};
