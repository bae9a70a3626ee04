#pragma once

#include "app/MirrorTable.h"
#include "base/MidiMessage.h"

#include <deque>

// What the MIDI manager shares with its GUI mirror: the receiving
// indicator and the two monitors of the newest messages, newest first.
class CBaseMidiManager {
public:
    static constexpr unsigned c_max_devices = 2;
    static constexpr unsigned c_max_monitor = 20;

    CBaseMidiManager(const CBaseMidiManager&) = delete;
    CBaseMidiManager& operator=(const CBaseMidiManager&) = delete;

    bool GetReceiving() const { return m_receiving; }
    unsigned GetCountMonitorIn() const { return static_cast<unsigned>(m_monitor_in.size()); }
    unsigned GetCountMonitorOut() const { return static_cast<unsigned>(m_monitor_out.size()); }
    // The n-th newest message (0 the newest); an empty one past the end.
    CMidiMessage GetItemMonitorIn(unsigned n) const {
        return n < m_monitor_in.size() ? m_monitor_in[n] : CMidiMessage();
    }
    CMidiMessage GetItemMonitorOut(unsigned n) const {
        return n < m_monitor_out.size() ? m_monitor_out[n] : CMidiMessage();
    }

    // The counts of the slots, ports and maps, which each end keeps in
    // lists of its own, the receiving indicator, and the monitor sizes,
    // which the engine reports unasked whenever they change, so that only a
    // general refresh asks for them. A code no row names asks for all.
    static const CMirrorTable<CBaseMidiManager>& MirrorTable() {
        using B = CBaseMidiManager;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorCountRow<B>(ncList, TCmdCommand::GetCount),
            MirrorCountRow<B>(ncMidiInputs, TCmdCommand::GetCountInput),
            MirrorCountRow<B>(ncMidiOutputs, TCmdCommand::GetCountOutput),
            MirrorCountRow<B>(ncMidiMaps, TCmdCommand::GetCountMap),
            MirrorMember<&B::m_receiving>(ncMidiReceiving, TCmdCommand::GetReceiving),
            MirrorCountRow<B>(ncAll, TCmdCommand::ccGetCountMonitorIn),
            MirrorCountRow<B>(ncAll, TCmdCommand::ccGetCountMonitorOut),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CBaseMidiManager() = default;
    ~CBaseMidiManager() = default;

    bool m_receiving = false;
    std::deque<CMidiMessage> m_monitor_in;
    std::deque<CMidiMessage> m_monitor_out;
};
