#pragma once

#include "SimDevice.h"

#include "engine/device/CoreNetSettings.h"

// Points the device code's discovery and broadcasts at one simulated device
// for the lifetime of the object, then restores what the test environment set.
class CSimNetSettingsScope {
public:
    explicit CSimNetSettingsScope(const CSimDevice& device) : m_saved(CCoreNetSettings::i_settings) {
        CCoreNetSettings& net = CCoreNetSettings::i_settings;
        CIpAddress address = device.GetAddress();
        net.discovery_port = address.GetPort();
        address.SetPort(0);
        net.discovery_destinations = {address};
        net.discovery_local_broadcasts = false;
        net.broadcast_address = address;
        net.broadcast_port = 0;
    }
    ~CSimNetSettingsScope() { CCoreNetSettings::i_settings = m_saved; }
    CSimNetSettingsScope(const CSimNetSettingsScope&) = delete;
    CSimNetSettingsScope& operator=(const CSimNetSettingsScope&) = delete;

private:
    CCoreNetSettings m_saved;
};
