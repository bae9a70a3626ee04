#pragma once

#include "app/MirrorTable.h"

#include <string>

// What a cue target shares with its GUI mirror: the label of the fixture it
// drives.
class CBaseCueTarget {
public:
    const std::string& GetLabel() const { return m_label; }

    // The one value the mirror keeps; every code asks for it.
    static const CMirrorTable<CBaseCueTarget>& MirrorTable() {
        using B = CBaseCueTarget;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, TCmdCommand::GetLabel, TCmdCommand::SetLabel),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    explicit CBaseCueTarget(const std::string& label = std::string()) : m_label(label) {}
    CBaseCueTarget(const CBaseCueTarget&) = default;
    CBaseCueTarget& operator=(const CBaseCueTarget&) = default;
    ~CBaseCueTarget() = default;

    std::string m_label;
};
