#pragma once

#include "proxy/Selection.h"

#include <cstdint>

class CProxyLantara;
class CPrxMatrixMember;

// A GUI-only selection of matrix members; the engine never sees it.
class CPrxSelectionMatrixMember : public CSelection<CPrxMatrixMember> {
public:
    static constexpr uint32_t c_limit = 512;

    explicit CPrxSelectionMatrixMember(CProxyLantara* root);
};
