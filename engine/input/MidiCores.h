#pragma once

#include <string>
#include <vector>

class CCore;
class CIpAddress;

// The maker's network devices that carry MIDI, as the MIDI slots use them:
// a slot names such a device by its address. The device manager fills it
// in. Engine thread.
class CMidiCores {
public:
    // Appends the address of every device that takes MIDI in (`input`) or
    // sends it out, in the device list's order.
    virtual void AppendMidiAddresses(bool input, std::vector<std::string>& names) const = 0;
    // The device of that address, the port aside, among the types that host
    // MIDI ports; null for none.
    virtual CCore* GetCoreWithMidiCapabilities(const CIpAddress& address) const = 0;
    // Queues one MIDI message of `count` bytes at the device.
    virtual void SendMidi(CCore& device, const unsigned char* bytes, unsigned count) = 0;
    // The address a slot names the device by.
    virtual std::string GetMidiAddress(const CCore& device) const = 0;

protected:
    ~CMidiCores() = default;
};
