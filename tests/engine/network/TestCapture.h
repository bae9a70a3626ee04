#pragma once

#include "engine/network/NetTestSupport.h"
#include "engine/network/TestChild.h"

#include <cstdint>
#include <string>

// tshark capturing on lo into a file the datagrams to one port, plus a probe
// port of its own by which the test learns that the capture has begun.
class CTestCapture {
public:
    CTestCapture(const std::string& file, uint16_t port)
        : m_port(port), m_probe_port(FreeUdpPort()),
          m_child({"tshark", "-i", "lo", "-l", "-P", "-w", file, "-f",
                   "udp port " + std::to_string(port) + " or udp port " + std::to_string(m_probe_port)}) {}

    bool Started() const { return m_child.Started(); }
    // tshark needs a while before it captures: true once a probe shows up.
    bool WaitCapturing() {
        for (int tries = 0; tries < 200; ++tries) {
            m_probe.SendTo(m_probe_port, "probe");
            if (!m_child.Read(100).empty()) {
                return true;
            }
        }
        return false;
    }
    // Waits until tshark has listed `count` datagrams to the port, or for
    // about 20 s, then stops it: what it has not seen may miss the file.
    void StopAfter(size_t count) {
        const std::string to_port = "→ " + std::to_string(m_port);
        size_t seen = 0;
        for (int tries = 0; tries < 100 && seen < count; ++tries) {
            for (const std::string& line : TestChildLines(m_child.Read(200))) {
                seen += line.find(to_port) != std::string::npos ? 1 : 0;
            }
        }
        m_child.Stop();
    }

private:
    uint16_t m_port;
    uint16_t m_probe_port;
    CTestUdpSocket m_probe;
    CTestChild m_child;
};
