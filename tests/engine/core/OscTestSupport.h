#pragma once

#include "engine/action/OscRemote.h"
#include "engine/core/UdpTextTestSupport.h"
#include "engine/network/OscManager.h"

#include <cstdint>
#include <cstring>
#include <string>

// OSC 1.0 pieces built by hand, independent of the codec under test.

// The text, a zero byte and zero bytes up to a multiple of 4.
inline std::string OscPadded(const std::string& text) {
    std::string padded = text + std::string(1, '\0');
    padded.resize((padded.size() + 3) / 4 * 4, '\0');
    return padded;
}

inline std::string OscInt(uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    return std::string(bytes, 4);
}

inline std::string OscFloat(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return OscInt(bits);
}

// A message: the address, the tags after their ",", then the argument bytes.
inline std::string OscMessage(const std::string& address, const std::string& tags, const std::string& data = "") {
    return OscPadded(address) + OscPadded("," + tags) + data;
}

// A bundle of the elements, each behind its size, with a time tag of 1
// ("now").
inline std::string OscBundle(const std::vector<std::string>& elements) {
    std::string bundle = OscPadded("#bundle") + OscInt(0) + OscInt(1);
    for (const std::string& element : elements) {
        bundle += OscInt(static_cast<uint32_t>(element.size())) + element;
    }
    return bundle;
}

// The text servers' test engine with the OSC server at hand.
class OscTestBase : public UdpTextTestBase {
protected:
    COscManager& Osc() { return *m_engine.GetOscManager(); }
    COscRemote& Remote() { return *m_engine.GetOscRemote(); }

    // The OSC server's reports since the last call.
    std::vector<CCmdItem> OscReports() {
        std::vector<CCmdItem> items;
        for (const CCmdItem& item : Reports()) {
            if (item.GetRecepient() == TCmdRecepient::OscManager) {
                items.push_back(item);
            }
        }
        return items;
    }

    void ClearForwards() {
        while (Options().GetCountForwardOsc() > 0) {
            Options().RemoveForwardOsc(0);
        }
        Options().SetForwardOsc(false);
    }
    void AddForward(const std::string& destination) {
        Options().AddForwardOsc();
        Options().SetOutputIpOsc(Options().GetCountForwardOsc() - 1, CIpAddress(destination));
    }
    static std::string Loopback(uint16_t port) { return "127.0.0.1:" + std::to_string(port); }
};
