#pragma once

class CIpAddress;
class CUniverseDevice;

// Where the universes find the device their connection names: the device
// manager fills it in. Engine thread.
class CUniverseDevices {
public:
    // The first device whose IPv4 address equals the given one, the port
    // not compared; null for none. Valid until the devices next change.
    virtual CUniverseDevice* FindUniverseDevice(const CIpAddress& address) const = 0;

protected:
    // Virtual, as the device manager has no other virtual function and is
    // deleted as itself.
    virtual ~CUniverseDevices() = default;
};
