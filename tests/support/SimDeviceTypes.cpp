#include "SimDeviceTypes.h"

namespace {

constexpr uint16_t c_sim_types_mac = 0;
constexpr uint16_t c_sim_types_subnet = 3;
constexpr uint16_t c_sim_types_router = 5;
constexpr uint16_t c_sim_types_pcb = 10;
constexpr uint16_t c_sim_types_serial = 11;
constexpr uint16_t c_sim_types_protocol = 204;
constexpr uint16_t c_sim_types_dhcp = 234;
constexpr unsigned c_sim_types_panel = 13;

} // namespace

void CSimDeviceTypes::SetIdentity(CSimDevice& device, const std::string& label) {
    const uint8_t mac[6] = {0x00, 0x50, 0xC2, 0x12, 0x34, static_cast<uint8_t>(device.GetType())};
    device.SetProperty(c_get_label, 0, CSimPayload::Text(label));
    device.SetProperty(c_sim_types_mac, 0, CSimPayload::Mac(mac));
    device.SetProperty(c_sim_types_subnet, 0, CSimPayload::Ip(255, 0, 0, 0));
    device.SetProperty(c_sim_types_router, 0, CSimPayload::Ip(127, 0, 0, 1));
    device.SetProperty(c_sim_types_pcb, 0, CSimPayload::Version(2, 1));
    device.SetProperty(c_sim_types_protocol, 0, CSimPayload::Version(0, 6));
    device.SetProperty(c_sim_types_serial, 0, CSimPayload::Unsigned(4242));
    device.SetProperty(c_sim_types_dhcp, 0, CSimPayload::Unsigned(1));
    if (device.GetType() == c_sim_types_panel) {
        device.SetProperty(c_get_firmware, 0, CSimPayload::Bytes({1, 8, 25}));
    } else {
        device.SetProperty(c_get_firmware, 0, CSimPayload::Version(1, 30));
    }
}

void CSimDeviceTypes::SetDmxDirection(CSimDevice& device, const std::string& text, bool terminated) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    if (terminated) {
        bytes.push_back(0);
    }
    device.SetProperty(c_dmx_direction, 0, CSimPayload::Bytes(bytes));
}

bool CSimDeviceTypes::PushSerial(CSimDevice& device, const std::vector<uint8_t>& bytes) {
    return device.Push(CSimDatagram::Plain(c_serial_in, 0, 0, 0, bytes));
}

std::vector<std::vector<uint8_t>> CSimDeviceTypes::GetDmxDatagrams(const CSimDevice& device) {
    std::vector<std::vector<uint8_t>> found;
    for (const CSimReceived& received : device.GetReceived()) {
        if (received.valid && !received.datagram.text && received.datagram.type == c_dmx_out) {
            found.push_back(received.bytes);
        }
    }
    return found;
}
