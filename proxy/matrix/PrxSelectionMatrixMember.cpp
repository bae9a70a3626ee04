/*
 * Selects matrix members by handing mirrors to Set, all in one call or a single one found by Step.
 */
#include "proxy/matrix/PrxSelectionMatrixMember.h"

#include "proxy/ProxyLantara.h"
#include "proxy/matrix/PrxMatrix.h"

#include <vector>

CPrxSelectionMatrixMember::CPrxSelectionMatrixMember(CProxyLantara* root)
    : CPrxSelectionLocal<CPrxMatrixMember>(c_limit), m_matrix(root != nullptr ? root->GetMatrix() : nullptr) {}

void CPrxSelectionMatrixMember::All() {
    if (m_matrix == nullptr) {
        return;
    }
    std::vector<CPrxMatrixMember*> members;
    members.reserve(m_matrix->GetCountMember());
    for (unsigned i = 0; i < m_matrix->GetCountMember(); ++i) {
        members.push_back(m_matrix->GetItemMember(i));
    }
    Set(members);
}

void CPrxSelectionMatrixMember::Next() {
    Step(true);
}

void CPrxSelectionMatrixMember::Previous() {
    Step(false);
}

void CPrxSelectionMatrixMember::Step(bool forward) {
    if (m_matrix == nullptr) {
        return;
    }
    // Signed, so that the position before the first member can be told apart as a negative number.
    const long count = static_cast<long>(m_matrix->GetCountMember());
    const CPrxMatrixMember* first = GetItem(0);
    long at = forward ? 0 : count - 1;
    if (first != nullptr) {
        // A member the matrix no longer lists reads as position -1, so Next
        // starts at the first member and Previous at the last.
        at = static_cast<long>(m_matrix->IndexOf(first)) + (forward ? 1 : -1);
        // With 5 members, Next from 4 reaches 5 and wraps to 0, and Previous from 0 reaches -1 and
        // wraps to 4.
        if (forward && at >= count) {
            at = 0;
        } else if (!forward && at < 0) {
            at = count - 1;
        }
    }
    // Previous in a matrix without members ends at -1, which the cast below would turn into a huge
    // index; Next ends at 0 and is stopped by the null member.
    if (at < 0) {
        return;
    }
    if (CPrxMatrixMember* member = m_matrix->GetItemMember(static_cast<unsigned>(at))) {
        Set(member, false);
    }
}
