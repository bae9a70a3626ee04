/*
 * Resolves palette positions through the manager mirror fetched once at construction; a null root
 * leaves no manager, and every position then gives null.
 */
#include "proxy/programmer/PrxSelectionPalette.h"

#include "proxy/ProxyCue.h"
#include "proxy/programmer/PrxPaletteManager.h"

CPrxSelectionPalette::CPrxSelectionPalette(CProxyCue* root)
    : CPrxSelection<CPrxPalette>(root, TCmdRecepient::SelectionPalette),
      m_manager(root != nullptr ? root->GetPaletteManager() : nullptr) {}

CPrxPalette* CPrxSelectionPalette::ItemAt(unsigned index) const {
    return m_manager != nullptr ? m_manager->GetItem(index) : nullptr;
}
