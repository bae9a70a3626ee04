/*
 * Keeps one universe of levels and paces its sending: SetLevels arms the timer, even for null,
 * which keeps the old levels, and Tick reports when GetDatagram is due.
 */
#include "engine/device/SingleUniverseOutput.h"

#include "base/Tvar.h"

#include <cstring>

void CSingleUniverseOutput::SetLevels(const unsigned char* levels) {
    if (levels != nullptr) {
        std::memcpy(m_levels, levels, c_channels);
    }
    m_timer = c_refresh;
}

bool CSingleUniverseOutput::Tick(float delta) {
    // The call that reaches the limit still returns false: with steps of 0.5 from zero, the third
    // call returns true.
    if (m_timer < c_refresh) {
        m_timer += delta;
        return false;
    }
    m_timer = 0.0f;
    return true;
}

CCoreCommand CSingleUniverseOutput::GetDatagram() const {
    CCoreCommand command;
    command.type = dcDmxOutputSetUniverse;
    // The length byte counts 512-byte blocks.
    command.length = 1;
    std::memcpy(command.data, m_levels, c_channels);
    return command;
}

bool CSingleUniverseOutput::SetDirection(const std::string& text) {
    const bool input = tvar::EqualsIC(text, "Input") || tvar::EqualsIC(text, "I");
    if (input == m_input) {
        return false;
    }
    m_input = input;
    return true;
}
