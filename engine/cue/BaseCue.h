#pragma once

#include "base/CueNumber.h"
#include "base/CueTypes.h"
#include "base/Time.h"

#include <string>

class TiXmlElement;

// The fields of a cue that the engine cue, its GUI mirror and its clipboard
// snapshot share. The setters belong to those classes; none of them is
// deleted through this base.
class CBaseCue {
public:
    const std::string& GetLabel() const { return m_label; }
    CCueNumber GetNumber() const { return m_number; }
    // Major N selects the N-th cue of the list; major 0 is no link.
    CCueNumber GetLink() const { return m_link; }
    CTime GetWait() const { return m_wait; }
    // A chasing cuelist derives these from its step.
    virtual CTime GetDelay() const { return m_delay; }
    virtual CTime GetFadeIn() const { return m_fade_in; }
    virtual CTime GetFadeOut() const { return m_fade_out; }
    TCueCondition GetCondition() const { return m_condition; }
    TCueState GetState() const { return m_state; }

    // "" beyond the table, 3 is "Unknown".
    static std::string ConditionToString(TCueCondition condition);
    // Ignoring case; 3 when no name matches.
    static TCueCondition StringToCondition(const std::string& text);
    // The "delay", "fade_in" and "fade_out" attributes, which a cue and a cue
    // change store alike; an absent one leaves its time as it was.
    static void LoadTimes(const TiXmlElement& element, CTime& delay, CTime& fadeIn, CTime& fadeOut);

protected:
    CBaseCue() = default;
    CBaseCue(const CBaseCue&) = default;
    CBaseCue& operator=(const CBaseCue&) = default;
    ~CBaseCue() = default;

    std::string m_label;
    CCueNumber m_number;
    CCueNumber m_link;
    CTime m_wait;
    CTime m_delay;
    CTime m_fade_in;
    CTime m_fade_out;
    TCueCondition m_condition = ccHalt;
    TCueState m_state = csIdle;
};
