#pragma once

#include "app/MirrorTable.h"
#include "base/Attribute.h"

#include <cstdint>
#include <string>

// What the engine's mode and its GUI mirror share: the mode's name and the
// layout of its cells when the fixture is a matrix.
class CBasePersonalityMode {
public:
    static constexpr unsigned c_max_subs = 512;

    const std::string& GetLabel() const { return m_label; }
    TMatrixMapping GetMatrixMappingMethod() const { return m_matrix_mapping; }
    // 0: derived from the model.
    uint32_t GetMatrixWidth() const { return m_matrix_width; }

    // The values the mirror keeps, and the wheel and sub-fixture counts,
    // which each end keeps in its own lists. The matrix layout also travels
    // as one reply of both values, and a full refresh asks for that, for the
    // label and for the counts.
    static const CMirrorTable<CBasePersonalityMode>& MirrorTable() {
        using B = CBasePersonalityMode;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
            MirrorCountRow<B>(ncListWheel, C::GetCountWheel),
            MirrorCountRow<B>(ncListSub, C::GetCountSub),
            MirrorMember<&B::m_matrix_mapping>(ncMatrixMapping, C::ccGetMatrixMapping, C::ccSetMatrixMapping),
            MirrorMember<&B::m_matrix_width>(ncMatrixWidth, C::ccGetMatrixWidth, C::ccSetMatrixWidth),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

protected:
    std::string m_label;
    TMatrixMapping m_matrix_mapping = mmUnknown;
    uint32_t m_matrix_width = 0;
};
