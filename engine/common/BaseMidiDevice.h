#pragma once

#include "app/MirrorTable.h"

#include <string>

// One MIDI slot: the names of its input and output ports and of its MIDI map.
class CBaseMidiDevice {
public:
    virtual void SetInput(const std::string& name) { m_input = name; }
    virtual void SetOutput(const std::string& name) { m_output = name; }
    virtual void SetMap(const std::string& name) { m_map = name; }

    std::string GetInput() const { return m_input; }
    std::string GetOutput() const { return m_output; }
    std::string GetMap() const { return m_map; }

    bool operator==(const CBaseMidiDevice& other) const {
        return m_input == other.m_input && m_output == other.m_output && m_map == other.m_map;
    }
    bool operator!=(const CBaseMidiDevice& other) const { return !(*this == other); }

    // The three names as the slot's mirror keeps them; a set goes through
    // the slot's own setter, which opens and binds. A code no row names
    // asks for all three.
    static const CMirrorTable<CBaseMidiDevice>& MirrorTable() {
        using B = CBaseMidiDevice;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_input>(ncMidiInputs, C::GetInput, C::SetInput),
            MirrorMember<&B::m_output>(ncMidiOutputs, C::GetOutput, C::SetOutput),
            MirrorMember<&B::m_map>(ncMidiMaps, C::GetMap, C::SetMap),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

private:
    std::string m_input;
    std::string m_output;
    std::string m_map;
};
