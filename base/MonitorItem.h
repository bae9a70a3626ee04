#pragma once

#include <cstdint>

// One cell of a DMX channel monitor: the channel's value, how brightly the
// cell shows a recent change (255 fading to 0), the channel (from 0) and the
// universe shown (-1 when none).
class CMonitorItem {
public:
    CMonitorItem() = default;

    // A cell repaints only when its record differs in this sense; the
    // universe takes no part.
    bool operator!=(const CMonitorItem& other) const {
        return value != other.value || highlight != other.highlight || channel != other.channel;
    }

    uint8_t value = 0;
    uint8_t highlight = 0;
    uint32_t channel = 0;
    int32_t universe = -1;
};
