#pragma once

#include "base/ActionTypes.h"

#include <cstdint>
#include <string>

// The data an actionlist shares with its GUI mirror.
class CBaseActionlist {
public:
    std::string GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }

    // 28, 29 and values above 30 have an empty name.
    static std::string SourceToString(TActionSource source);
    // Ignores case; "Touch Screen" is an older name of source 0; 30 when
    // nothing matches.
    static TActionSource StringToSource(const std::string& text);

private:
    std::string m_label;
};
