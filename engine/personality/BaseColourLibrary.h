#pragma once

#include "app/MirrorTable.h"

#include <string>

// What a colour library shares with its GUI mirror beside its list of
// colours: its label, compared without regard to letter case.
class CBaseColourLibrary {
public:
    const std::string& GetLabel() const { return m_label; }

    // The values the mirror keeps, and the count of colours, which each end
    // keeps in its own list. A code no row names asks for every row.
    static const CMirrorTable<CBaseColourLibrary>& MirrorTable() {
        using B = CBaseColourLibrary;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorCountRow<B>(ncList, TCmdCommand::GetCount),
            MirrorMember<&B::m_label>(ncLabel, TCmdCommand::GetLabel, TCmdCommand::SetLabel),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CBaseColourLibrary() = default;
    explicit CBaseColourLibrary(const std::string& label) : m_label(label) {}

    std::string m_label;
};
