#pragma once

#include "base/IpAddress.h"
#include "base/Version.h"

#include <string>

// One device that answered the identify request, as its reply describes it:
// queued by discovery until the engine thread creates or refreshes its
// device object.
struct CDevice {
    // The device's address and command port.
    CIpAddress address;
    CVersion version;
    // The reply's device-type text.
    std::string type;
};
