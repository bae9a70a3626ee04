#pragma once

#include "engine/network/NetTestSupport.h"
#include "engine/network/TestChild.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// tshark capturing on lo into a file the datagrams to one port, plus a probe
// port of its own by which the test learns that the capture has begun.
class CTestCapture {
public:
    CTestCapture(const std::string& file, uint16_t port) : CTestCapture(file, std::vector<uint16_t>{port}) {}
    // Datagrams to or from any of `ports`; `StopAfter` counts those sent to one.
    CTestCapture(const std::string& file, const std::vector<uint16_t>& ports)
        : m_ports(ports), m_probe_port(FreeUdpPort()),
          m_child({"tshark", "-i", "lo", "-l", "-P", "-T", "fields", "-e", "udp.dstport", "-w", file, "-f",
                   CaptureFilter(ports, m_probe_port)}) {}

    bool Started() const { return m_child.Started(); }
    // tshark needs a while before it captures (its first start on a busy
    // machine well over 20 s): true once a probe shows up.
    bool WaitCapturing() {
        for (int tries = 0; tries < 900; ++tries) {
            m_probe.SendTo(m_probe_port, "probe");
            if (!m_child.Read(100).empty()) {
                return true;
            }
        }
        return false;
    }
    // Waits until tshark has listed `count` datagrams to the ports, or for
    // about 20 s, then stops it: what it has not seen may miss the file.
    // It lists each datagram by its destination port alone: a summary line
    // names the ports only where no dissector claims the datagram.
    void StopAfter(size_t count) {
        size_t seen = 0;
        for (int tries = 0; tries < 100 && seen < count; ++tries) {
            for (const std::string& line : TestChildLines(m_child.Read(200))) {
                seen += ToOnePort(line) ? 1 : 0;
            }
        }
        m_child.Stop();
    }

private:
    static std::string CaptureFilter(const std::vector<uint16_t>& ports, uint16_t probe) {
        std::string filter = "udp port " + std::to_string(probe);
        for (uint16_t port : ports) {
            filter += " or udp port " + std::to_string(port);
        }
        return filter;
    }
    bool ToOnePort(const std::string& line) const {
        const size_t end = line.find_last_not_of(" \r");
        const std::string port = end == std::string::npos ? std::string() : line.substr(0, end + 1);
        for (uint16_t wanted : m_ports) {
            if (port == std::to_string(wanted)) {
                return true;
            }
        }
        return false;
    }

    std::vector<uint16_t> m_ports;
    uint16_t m_probe_port;
    CTestUdpSocket m_probe;
    CTestChild m_child;
};

// The first ArtDmx packet's channel values from tshark's detail view: rows
// "  N:  v v ...".
inline std::vector<int> ArtCapturedValues(const std::string& text) {
    std::vector<int> values;
    bool inside = false;
    for (const std::string& line : TestChildLines(text)) {
        if (line.rfind("DMX Channels", 0) == 0) {
            inside = values.empty();
            continue;
        }
        const size_t colon = line.find(':');
        if (!inside || colon == std::string::npos || line.find_first_not_of(" 0123456789") != colon) {
            continue;
        }
        std::istringstream in(line.substr(colon + 1));
        for (int v; in >> v;) {
            values.push_back(v);
        }
    }
    return values;
}
