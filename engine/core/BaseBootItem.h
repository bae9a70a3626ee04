#pragma once

#include "app/MirrorTable.h"

#include <string>

// What a start-up message shares with its GUI mirror: its text.
class CBaseBootItem {
public:
    const std::string& GetLabel() const { return m_label; }

    // The text; a code no row names asks for it too.
    static const CMirrorTable<CBaseBootItem>& MirrorTable() {
        using B = CBaseBootItem;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, TCmdCommand::GetLabel),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CBaseBootItem() = default;
    explicit CBaseBootItem(const std::string& label) : m_label(label) {}
    ~CBaseBootItem() = default;

    std::string m_label;
};
