#pragma once

#include "engine/cue/BasePlayback.h"

#include <cstdint>
#include <string>

// The fields of a playback bank that the engine bank and its GUI mirror
// share.
class CBasePlaybackBank {
public:
    static constexpr uint32_t c_number_of_playbacks = 8;

    explicit CBasePlaybackBank(TPlaybackType type) : m_type(type) {}

    TPlaybackType GetType() const { return m_type; }
    const std::string& GetLabel() const { return m_label; }

protected:
    TPlaybackType m_type;
    std::string m_label;
};
