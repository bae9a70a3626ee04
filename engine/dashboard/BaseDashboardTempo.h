#pragma once

#include "app/MirrorEntries.h"

#include <bitset>
#include <cstdint>

// The tempo dashboard's buttons: tap (lit by the beat pulse) and break.
enum TDashTempoButton : uint32_t {
    dtbTap = 0,
    dtbBreak = 1,
};

// The tempo dashboard's one level.
enum TDashTempoLevel : uint32_t { dtlLevel = 0 };

// What the tempo dashboard shares with its GUI mirror: the two buttons (lit
// and held), its level, and the beat synthesiser's tempo, beat number and
// MIDI clock mode as last seen. Buttons and levels that do not exist read as
// off and 0.
class CBaseDashboardTempo {
public:
    static constexpr unsigned c_buttons = 2;

    bool GetOn(TDashTempoButton button) const { return button < c_buttons && m_on[button]; }
    bool GetDown(TDashTempoButton button) const { return button < c_buttons && m_down[button]; }
    float GetLevel(TDashTempoLevel level) const { return level == dtlLevel ? m_level : 0.0f; }
    uint32_t GetBpm() const { return m_bpm; }
    uint32_t GetBeatNumber() const { return m_beat_number; }
    bool GetMidi() const { return m_midi; }

    // Here only the held flag; the engine object and the mirror add the press.
    virtual void SetDown(TDashTempoButton button, bool down) {
        if (button < c_buttons) {
            m_down[button] = down;
        }
    }

    // The values the mirror keeps, in the order a code 0 asks for them; the
    // tempo, beat and MIDI flag are also sent unasked when they change.
    static const CMirrorEntries<CBaseDashboardTempo>& MirrorTable() {
        using B = CBaseDashboardTempo;
        using C = TCmdCommand;
        using A = SMirrorEntry<B>::TAsked;
        static constexpr SMirrorEntry<B> c_entries[] = {
            MirrorEntryMember<&B::m_bpm>(ncBeatDuration, C::GetBpm, C::ccSetBpm),
            MirrorEntryMember<&B::m_midi>(ncMidiClock, C::ccGetMidi),
            MirrorEntryMember<&B::m_beat_number>(ncIndex, C::ccGetIndex),
            MirrorEntrySet<&B::GetOn, &B::m_on>(ncButtonOnBase, C::ccGetOn),
            MirrorEntrySet<&B::GetDown, &B::m_down>(ncButtonPressedBase, C::ccGetDown, C::ccSetDown),
            MirrorEntrySet<&B::GetLevel, &B::m_level>(ncMasterBase, C::GetLevel, C::SetLevel, A::OnItsCode),
        };
        static constexpr CMirrorEntries<B> c_table(c_entries);
        return c_table;
    }

protected:
    ~CBaseDashboardTempo() = default;

    std::bitset<c_buttons> m_on;
    std::bitset<c_buttons> m_down;
    float m_level = 1.0f;
    uint32_t m_bpm = 0;
    uint32_t m_beat_number = 0;
    bool m_midi = false;
};
