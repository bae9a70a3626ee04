#pragma once

#include <cstdint>
#include <string>

// How an action shows on a touch panel; 16 is a plain action.
enum TActionTouchScreenType : uint32_t {
    tstButton = 0,
    tstButtonM = 1,
    tstButtonL = 2,
    tstFaderHorizontal = 3,
    tstFader = 4,
    tstFaderVerticalMedium = 5,
    tstAxis = 6,
    tstPageBreak = 7,
    tstColourPicker8 = 8,
    tstColourPicker16 = 9,
    tstHeader2 = 10,
    tstHeader3 = 11,
    tstClock = 12,
    tstDummy = 13,
    tstDummy5 = 14,
    tstDummy10 = 15,
    tstUnknown = 16
};

// The data an action shares with its GUI mirror.
class CBaseAction {
public:
    std::string GetLabel() const { return m_label; }
    void SetLabel(const std::string& label) { m_label = label; }

    // Above 16 the empty text.
    static std::string TouchScreenTypeToString(TActionTouchScreenType type);
    // Ignores case; 16 when nothing matches.
    static TActionTouchScreenType StringToTouchScreenType(const std::string& text);

private:
    std::string m_label;
};
