/*
 * Ties the selection to the root's action manager mirror, which is both the list it follows and
 * its index lookup; without a root every lookup is null.
 */
#include "proxy/action/PrxSelectionActionlist.h"

#include "proxy/ProxyCue.h"
#include "proxy/action/PrxActionManager.h"

CPrxSelectionActionlist::CPrxSelectionActionlist(CProxyCue* root)
    : CPrxSelection<CPrxActionlist>(root, TCmdRecepient::SelectionActionlist),
      m_manager(root != nullptr ? root->GetActionManager() : nullptr) {
    FollowList(m_manager);
}

CPrxActionlist* CPrxSelectionActionlist::ItemAt(unsigned index) const {
    return m_manager != nullptr ? m_manager->GetItem(index) : nullptr;
}
