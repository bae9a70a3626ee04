#include "engine/EngineTestEnvironment.h"
#include "engine/device/CoreNetSettings.h"

// Linked by the test programs of the device area and those above it.
namespace {

void SetUpDevices() {
    // Discovery and device broadcasts stay on loopback, at the discard port,
    // which no test listens on; tests of devices point them at the simulator.
    CCoreNetSettings& net = CCoreNetSettings::i_settings;
    net.discovery_port = CEngineTestEnvironment::c_unheard_port;
    net.discovery_destinations = {CIpAddress::c_local_host};
    net.discovery_local_broadcasts = false;
    net.broadcast_address = CIpAddress::c_local_host;
    net.broadcast_port = CEngineTestEnvironment::c_unheard_port;
}

void TearDownDevices() {}

[[maybe_unused]] const bool g_devices = CEngineTestEnvironment::AddAreaSetUp(&SetUpDevices, &TearDownDevices);

} // namespace
