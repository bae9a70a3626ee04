#pragma once

#include "proxy/PrxSelectionLocal.h"
#include "proxy/matrix/PrxMatrixMember.h"

#include <cstdint>

class CProxyLantara;
class CPrxMatrix;

// A GUI-only selection of matrix members; the engine never sees it. The
// layout view selects all members and steps through them with its keys.
class CPrxSelectionMatrixMember : public CPrxSelectionLocal<CPrxMatrixMember> {
public:
    static constexpr uint32_t c_limit = 512;

    // The matrix mirror is the root's at this moment: the root makes it
    // first.
    explicit CPrxSelectionMatrixMember(CProxyLantara* root);

    CPrxMatrix* GetMatrix() const { return m_matrix; }
    // Every member mirror in matrix order, as far as the limit allows.
    void All();
    // The member after (before) the first selected one, wrapping at the
    // ends; from an empty selection the first (last) member. Only the first
    // selected member counts: the step leaves that one member selected.
    // Nothing without a matrix or without members.
    void Next();
    void Previous();

private:
    void Step(bool forward);

    CPrxMatrix* m_matrix;
};
