#pragma once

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

protected:
    TTempoDivider m_tempo_divider = td1_1;
    TPrecedence m_precedence = prLtp;
    TClRepeat m_repeat = rpLoop;
    CTime m_release_time;
    std::string m_label;
    bool m_chase = false;
};
