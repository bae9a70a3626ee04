/*
 * Turns requests for all groups, or for the next or previous one, into positions in the manager
 * mirror and hands the groups found there to Set; without a manager, as after a null root, the
 * selection stays as it is.
 */
#include "proxy/programmer/PrxSelectionGroup.h"

#include "proxy/ProxyCue.h"
#include "proxy/PrxSelectionStep.h"
#include "proxy/programmer/PrxGroupManager.h"

#include <vector>

CPrxSelectionGroup::CPrxSelectionGroup(CProxyCue* root)
    : CPrxSelection<CPrxGroup>(root, TCmdRecepient::SelectionGroup),
      m_manager(root != nullptr ? root->GetGroupManager() : nullptr) {
    FollowList(m_manager);
}

void CPrxSelectionGroup::All() {
    if (m_manager == nullptr) {
        return;
    }
    std::vector<CPrxGroup*> groups;
    groups.reserve(m_manager->GetCount());
    for (unsigned i = 0; i < m_manager->GetCount(); ++i) {
        groups.push_back(m_manager->GetItem(i));
    }
    Set(groups);
}

void CPrxSelectionGroup::Next() {
    Step(true);
}

void CPrxSelectionGroup::Previous() {
    Step(false);
}

void CPrxSelectionGroup::Step(bool forward) {
    if (m_manager == nullptr) {
        return;
    }
    const CPrxGroup* first = GetItem(0);
    // -1 tells the step that there is no first entry to start from. With four groups and the one
    // at position 3 selected first, a forward step wraps to 0.
    const long at = PrxSelectionStep(first != nullptr ? m_manager->IndexOf(first) : -1, m_manager->GetCount(), forward);
    if (at < 0) {
        return;
    }
    if (const CPrxGroup* group = m_manager->GetItem(static_cast<unsigned>(at))) {
        Set(group);
    }
}

CPrxGroup* CPrxSelectionGroup::ItemAt(unsigned index) const {
    return m_manager != nullptr ? m_manager->GetItem(index) : nullptr;
}
