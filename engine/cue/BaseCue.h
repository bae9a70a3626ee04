#pragma once

#include "app/MirrorTable.h"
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
    // Where the cue stands while it runs.
    const CTime& GetPosition() const { return m_position; }

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for all of them. The count is the stream
    // list's, which each end keeps its own way. The state is no row: a full
    // refresh has never asked for it, only its own code does.
    static const CMirrorTable<CBaseCue>& MirrorTable() {
        using B = CBaseCue;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncList, C::GetCount, SMirrorRow::c_no_set, arUnsigned}},
            MirrorMember<&B::m_position>(ncAttributeBase, C::GetPosition, C::ccSetPosition),
            MirrorMember<&B::m_condition>(ncCondition, C::GetCondition, C::SetCondition),
            MirrorMember<&B::m_wait>(ncWait, C::GetWait, C::SetWait),
            MirrorMember<&B::m_delay>(ncDelay, C::GetDelay, C::SetDelay),
            MirrorMember<&B::m_fade_in>(ncFadeIn, C::GetFadeIn, C::SetFadeIn),
            MirrorMember<&B::m_fade_out>(ncFadeOut, C::GetFadeOut, C::SetFadeOut),
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
            MirrorMember<&B::m_link>(ncCueLink, C::ccGetLink, C::ccSetLink),
            MirrorMember<&B::m_number>(ncCueNumber, C::ccGetNumber, C::ccSetNumber),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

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
    CTime m_position;
};
