#pragma once

#include <cstdint>
#include <string>

// Where an input event comes from; an actionlist listens to one source.
enum TActionSource : uint32_t {
    asScheduler = 4,
    asSystem = 5,
    asNone = 30,
};

// The data an actionlist shares with its GUI mirror.
class CBaseActionlist {
public:
    std::string GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }

private:
    std::string m_label;
};
