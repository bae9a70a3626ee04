#pragma once

#include "app/MirrorTable.h"

#include <string>

// What a group member shares with its GUI mirror: the label of the fixture
// or cell it names.
class CBaseGroupMember {
public:
    const std::string& GetLabel() const { return m_label; }

    // The one value the mirror keeps; every code asks for it.
    static const CMirrorTable<CBaseGroupMember>& MirrorTable() {
        using B = CBaseGroupMember;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, TCmdCommand::GetLabel, TCmdCommand::SetLabel),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CBaseGroupMember() = default;
    CBaseGroupMember(const CBaseGroupMember&) = default;
    CBaseGroupMember& operator=(const CBaseGroupMember&) = default;
    ~CBaseGroupMember() = default;

    std::string m_label;
};
