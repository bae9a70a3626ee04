#pragma once

#include "app/MirrorTable.h"
#include "engine/cue/BasePlayback.h"

#include <cstdint>
#include <string>

// The fields of a playback bank that the engine bank and its GUI mirror
// share.
class CBasePlaybackBank {
public:
    static constexpr uint32_t c_number_of_playbacks = 8;

    explicit CBasePlaybackBank(TPlaybackType type) : m_type(type) {}

    TPlaybackType GetType() const { return m_type; }
    const std::string& GetLabel() const { return m_label; }

    // The one value the mirror keeps; every code asks for it.
    static const CMirrorTable<CBasePlaybackBank>& MirrorTable() {
        using B = CBasePlaybackBank;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, TCmdCommand::GetLabel, TCmdCommand::SetLabel),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    TPlaybackType m_type;
    std::string m_label;
};
