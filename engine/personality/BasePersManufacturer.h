#pragma once

#include "app/MirrorTable.h"

#include <string>

enum TPersManufacturerState : unsigned {
    pmsNotLoaded = 0,
    pmsLoaded = 1,
};

// What a manufacturer of the personality library shares with its GUI
// mirror: its label, its user flag, whether its models are loaded and its
// modified flag (the engine answers that one from its models as well).
class CBasePersManufacturer {
public:
    const std::string& GetLabel() const { return m_label; }
    bool GetUser() const { return m_user; }

    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for all of them. The model list is the
    // mirror's own item.
    static const CMirrorTable<CBasePersManufacturer>& MirrorTable() {
        using B = CBasePersManufacturer;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            // The engine's flag also rises with any model's.
            {{ncModified, C::ccGetModified, SMirrorRow::c_no_set, arBool},
             nullptr,
             [](B& state, const CArg& value) {
                 return MirrorStoreChanged(state.m_modified, static_cast<bool>(value));
             }},
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
            MirrorMember<&B::m_state>(ncState, C::GetState),
            MirrorMember<&B::m_user>(ncUser, C::GetUser),
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    explicit CBasePersManufacturer(bool modified) : m_modified(modified) {}

    std::string m_label;
    TPersManufacturerState m_state = pmsNotLoaded;
    bool m_modified;
    bool m_user = false;
};
