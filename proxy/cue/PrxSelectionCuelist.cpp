/*
 * Gives the shared selection code its lookup from a cuelist position to the mirror there; without
 * a root there is no manager, and the lookup gives null.
 */
#include "proxy/cue/PrxSelectionCuelist.h"

#include "proxy/ProxyCue.h"
#include "proxy/cue/PrxCueManager.h"

CPrxSelectionCuelist::CPrxSelectionCuelist(CProxyCue* root)
    : CPrxSelection<CPrxCuelist>(root, TCmdRecepient::SelectionCuelist),
      m_manager(root != nullptr ? root->GetCueManager() : nullptr) {
    FollowList(m_manager);
}

CPrxCuelist* CPrxSelectionCuelist::ItemAt(unsigned index) const {
    return m_manager != nullptr ? m_manager->GetItem(index) : nullptr;
}
