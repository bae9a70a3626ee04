#pragma once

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

protected:
    std::string m_label;
    TMatrixMapping m_matrix_mapping = mmUnknown;
    uint32_t m_matrix_width = 0;
};
