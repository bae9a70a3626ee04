#pragma once

#include "app/MirrorEntries.h"
#include "base/Colour8.h"
#include "base/CueNumber.h"
#include "base/CueTypes.h"
#include "engine/cue/BasePlayback.h"

#include <bitset>
#include <cstdint>
#include <string>

// The four buttons of a playback strip; any other value is none.
enum TDashPlaybackButton : uint32_t {
    dpbPrimair = 0,   // Flash by default
    dpbSecundair = 1, // Go+ by default
    dpbTertiair = 2,  // Go- by default
    dpbQuadruple = 3, // Release by default
};

// The four levels of a playback strip; any other value is none.
enum TDashPlaybackLevel : uint32_t {
    dplIntensity = 0,
    dplSpeed = 1,
    dplAttack = 2,
    dplFxRate = 3,
};

// What a playback strip shares with its GUI mirror: its buttons (on and
// held), its four levels within -1..1, and the label, play state and cue
// position of the playback it shows. Nothing sets the on states; buttons and
// levels that do not exist read as off and 0.
class CBaseDashboardPlayback {
public:
    static constexpr unsigned c_buttons = 4;
    static constexpr unsigned c_levels = 4;

    explicit CBaseDashboardPlayback(TPlaybackType type) : m_type(type) {}

    bool GetOn(TDashPlaybackButton button) const { return button < c_buttons && m_on[button]; }
    bool GetDown(TDashPlaybackButton button) const { return button < c_buttons && m_down[button]; }
    float GetLevel(TDashPlaybackLevel level) const { return level < c_levels ? m_levels[level] : 0.0f; }
    const std::string& GetLabel() const { return m_label; }
    TPlaybackType GetType() const { return m_type; }
    TPlayState GetState() const { return m_state; }
    const CCueNumber& GetCueNumber() const { return m_cue_number; }
    uint32_t GetCueIndex() const { return m_cue_index; }
    uint32_t GetCueCount() const { return m_cue_count; }
    CColour8 GetColour() const { return StateToColour(GetState()); }

    // Green playing, yellow paused, orange releasing, red stopped, grey for
    // anything else.
    static CColour8 StateToColour(TPlayState state);
    // Playing or paused.
    static bool GetActive(TPlayState state) { return state == psPlaying || state == psPaused; }
    static bool GetInactive(TPlayState state) { return state > psPaused; }

    // Here only the held flag; the engine object adds the press.
    virtual void SetDown(TDashPlaybackButton button, bool down) {
        if (button < c_buttons) {
            m_down[button] = down;
        }
    }

    // The values the mirror keeps, in the order a code 0 asks for them; the
    // cue count and position are sent unasked.
    static const CMirrorEntries<CBaseDashboardPlayback>& MirrorTable() {
        using B = CBaseDashboardPlayback;
        using C = TCmdCommand;
        using A = SMirrorEntry<B>::TAsked;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntryMember<&B::m_label>(ncLabel, C::GetLabel),
            MirrorEntrySet<&B::GetOn, &B::m_on>(ncButtonOnBase, C::ccGetOn),
            MirrorEntrySet<&B::GetDown, &B::m_down>(ncButtonPressedBase, C::ccGetDown, C::ccSetDown),
            // A strip's state travels as a number, not as a play state.
            {{ncState, C::GetState, SMirrorRow::c_no_set, arUnsigned},
             0,
             A::Always,
             [](const B& strip, unsigned) { return CArg(static_cast<unsigned>(strip.m_state)); },
             [](B& strip, unsigned, const CArg& value) {
                 return MirrorStoreChanged(strip.m_state, static_cast<TPlayState>(value.GetUnsigned()));
             }},
            MirrorEntrySet<&B::GetLevel, &B::m_levels>(ncMasterBase, C::GetLevel, C::SetLevel, A::OnItsCode),
            MirrorEntryPushed(MirrorEntryMember<&B::m_cue_count>(ncList, C::GetCount)),
            MirrorEntryPushed(MirrorEntryMember<&B::m_cue_index>(ncIndex, C::ccGetIndex)),
            MirrorEntryPushed(MirrorEntryMember<&B::m_cue_number>(ncCueNumber, C::ccGetNumber)),
        };
        static constexpr CMirrorEntries<B> c_table(c_entries);
        return c_table;
    }

protected:
    ~CBaseDashboardPlayback() = default;

    std::bitset<c_buttons> m_on;
    std::bitset<c_buttons> m_down;
    float m_levels[c_levels] = {};
    std::string m_label;
    TPlaybackType m_type;
    TPlayState m_state = psUnknown;
    CCueNumber m_cue_number;
    uint32_t m_cue_index = 0;
    uint32_t m_cue_count = 0;
};
