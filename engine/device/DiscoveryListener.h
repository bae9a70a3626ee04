#pragma once

class CCore;

// Told of each device that discovery finds, so that whatever names devices
// by address can count it as used; the action area fills it in. Engine
// thread, under the device manager's list lock.
class CDiscoveryListener {
public:
    virtual void NotifyNewIdentifer(CCore* device) = 0;

protected:
    ~CDiscoveryListener() = default;
};
