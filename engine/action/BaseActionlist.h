#pragma once

#include <cstdint>
#include <string>

// Where the events of an actionlist come from.
enum TActionSource : uint32_t {
    asPennant = 0,
    asDmxInput = 1,
    asArtNet = 2,
    asMidi = 3,
    asScheduler = 4,
    asSystem = 5,
    asGpi = 6,
    asUdp = 7,
    asOsc = 8,
    asSerial = 9,
    asTimecode = 10,
    asPlaybackFader = 26,
    asPlaybackButton = 27,
    asUnknown = 30
};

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
