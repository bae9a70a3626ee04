#pragma once

#include "app/MirrorTable.h"
#include "base/CueTypes.h"
#include "base/Time.h"

#include <cstdint>
#include <string>

// The fields of a cuelist that the engine cuelist and its GUI mirror share.
// The setters belong to those classes.
class CBaseCuelist {
public:
    // The cue selection's maximum and the bound of cue parameters; adding
    // cues does not check it.
    static constexpr uint32_t c_max_cues = 1024;

    explicit CBaseCuelist(const std::string& label) : m_label(label) {}

    TTempoDivider GetTempoDivider() const { return m_tempo_divider; }
    TPrecedence GetPrecedence() const { return m_precedence; }
    TClRepeat GetRepeat() const { return m_repeat; }
    CTime GetReleaseTime() const { return m_release_time; }
    const std::string& GetLabel() const { return m_label; }
    bool GetChase() const { return m_chase; }
    TPlayState GetState() const { return m_state; }

    // Each ToString gives "" for a value beyond its table; each StringTo
    // ignores case and gives the table's "Unknown" value when nothing matches.
    static std::string PlayStateToString(TPlayState state);
    static TPlayState StringToPlayState(const std::string& text);
    static std::string TempoDividerToString(TTempoDivider divider);
    static TTempoDivider StringToTempoDivider(const std::string& text);
    // The chase step in eighths of a beat; 2 beyond the table.
    static uint32_t GetTempoDividerValue(TTempoDivider divider);
    static std::string PrecedenceToString(TPrecedence precedence);
    static TPrecedence StringToPrecedence(const std::string& text);
    // 4 is written "Off" and so reads back as 3.
    static std::string RepeatToString(TClRepeat repeat);
    static TClRepeat StringToRepeat(const std::string& text);

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for all of them. The counts are the cue and
    // target lists', and the running cue's index each end keeps its own way.
    static const CMirrorTable<CBaseCuelist>& MirrorTable() {
        using B = CBaseCuelist;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
            {{ncList, C::GetCount, SMirrorRow::c_no_set, arUnsigned}},
            {{ncTarget, C::GetCountTarget, SMirrorRow::c_no_set, arUnsigned}},
            MirrorMember<&B::m_release_time>(ncReleaseTime, C::ccGetReleaseTime, C::ccSetReleaseTime),
            {{ncIndex, C::ccGetIndex, SMirrorRow::c_no_set, arUnsigned}},
            MirrorMember<&B::m_repeat>(ncRepeat, C::ccGetRepeat, C::ccSetRepeat),
            MirrorMember<&B::m_precedence>(ncPrecedence, C::ccGetPrecedence, C::ccSetPrecedence),
            MirrorMember<&B::m_chase>(ncChase, C::ccGetChase, C::ccSetChase),
            MirrorMember<&B::m_state>(ncState, C::GetState),
            MirrorMember<&B::m_tempo_divider>(ncTempoDivider, C::ccGetTempoDivider),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    TTempoDivider m_tempo_divider = td1_1;
    TPrecedence m_precedence = prLtp;
    TClRepeat m_repeat = rpLoop;
    CTime m_release_time;
    std::string m_label;
    bool m_chase = false;
    TPlayState m_state = psStopped;
};
