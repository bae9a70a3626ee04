#pragma once

#include "base/Time.h"

#include <cstdint>
#include <string>

// Importance of a log entry: 0 is the most important, 3 per-message detail.
using TLogLevel = int32_t;

// One entry of the log.
class CLogItem {
public:
    CLogItem() = default;
    CLogItem(const CTime& time, const std::string& source, const std::string& message, TLogLevel level)
        : m_message(message), m_source(source), m_time(time), m_level(level) {}

    const CTime& GetTime() const { return m_time; }
    const std::string& GetMessage() const { return m_message; }
    const std::string& GetSource() const { return m_source; }
    TLogLevel GetLevel() const { return m_level; }

private:
    std::string m_message;
    std::string m_source;
    CTime m_time;
    TLogLevel m_level = 1;
};
