/*
 * Keeps a link in one of two states, a handle with an empty label or a label without a handle, and
 * moves between them so that Release followed by Refresh can find the same sub-fixture by its
 * label.
 */
#include "engine/action/ActionTargetLink.h"

#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureSub.h"

#include "base/Tvar.h"

bool CActionTargetLink::operator==(const CActionTargetLink& other) const {
    if (m_handle != nullptr) {
        return m_handle == other.m_handle;
    }
    return tvar::EqualsIC(m_label, other.m_label);
}

std::string CActionTargetLink::GetLabel() const {
    return m_handle != nullptr ? m_handle->GetLabel() : m_label;
}

void CActionTargetLink::SetHandle(CFixtureSub* handle) {
    if (handle == m_handle) {
        return;
    }
    m_handle = handle;
    m_label.clear();
    Notify(ncAll);
}

void CActionTargetLink::SetLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    m_handle = nullptr;
    Notify(ncAll);
}

void CActionTargetLink::Refresh(const CFixtureManager* fixtures) {
    if (m_handle != nullptr || fixtures == nullptr) {
        return;
    }
    if (CFixtureSub* found = fixtures->GetItemAll(m_label)) {
        m_handle = found;
        m_label.clear();
        Notify(ncAll);
    }
}

void CActionTargetLink::Release() {
    if (m_handle == nullptr) {
        return;
    }
    // The label has to be read before the handle is dropped, so the sub-fixture must still be
    // alive here.
    m_label = m_handle->GetLabel();
    m_handle = nullptr;
    Notify(ncAll);
}
