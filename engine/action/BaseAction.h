#pragma once

#include "base/Colour8.h"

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
    // The control the action shows as on a touch panel.
    TActionTouchScreenType GetType() const { return m_type; }
    void SetType(TActionTouchScreenType type) { m_type = type; }
    CColour8 GetColour() const { return m_colour; }
    void SetColour(const CColour8& colour) { m_colour = colour; }
    // The panel asks before it performs the action.
    bool GetConfirm() const { return m_confirm; }
    void SetConfirm(bool confirm) { m_confirm = confirm; }

    // Above 16 the empty text.
    static std::string TouchScreenTypeToString(TActionTouchScreenType type);
    // Ignores case; 16 when nothing matches.
    static TActionTouchScreenType StringToTouchScreenType(const std::string& text);

private:
    std::string m_label;
    TActionTouchScreenType m_type = tstUnknown;
    CColour8 m_colour;
    bool m_confirm = false;
};
