#pragma once

#include "engine/device/CoreCommand.h"

#include <string>

// The one DMX port of an Ombra or a Bramble: the levels the linked show
// universe last handed over, when to send them, and whether the device has
// the port set as an input. Engine thread only.
class CSingleUniverseOutput {
public:
    static constexpr unsigned c_channels = 512;
    // Without changes the levels go again after this long.
    static constexpr float c_refresh = 1.0f;

    // Keeps the 512 levels and arms the send for the next cycle.
    void SetLevels(const unsigned char* levels);
    // One engine cycle: true when a send is due now. A due send restarts the
    // refresh time whether or not the caller may send.
    bool Tick(float delta);
    // 182 DmxOutputSetUniverse in one 512-byte block: the 521-byte datagram.
    CCoreCommand GetDatagram() const;
    const unsigned char* GetLevels() const { return m_levels; }

    // "Input" or "I" in any case means input, any other text output; true
    // when that changed the direction.
    bool SetDirection(const std::string& text);
    bool IsInput() const { return m_input; }

private:
    unsigned char m_levels[c_channels] = {};
    float m_timer = 0.0f;
    bool m_input = false;
};
