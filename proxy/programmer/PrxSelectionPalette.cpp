#include "proxy/programmer/PrxSelectionPalette.h"

#include "proxy/ProxyCue.h"
#include "proxy/programmer/PrxPaletteManager.h"

CPrxSelectionPalette::CPrxSelectionPalette(CProxyCue* root)
    : CPrxSelection<CPrxPalette>(root, TCmdRecepient::SelectionPalette),
      m_manager(root != nullptr ? root->GetPaletteManager() : nullptr) {}

void CPrxSelectionPalette::Receive(const CCmdItem& item) {
    ReceiveFromEngine(item, [this](unsigned index) -> CPrxPalette* {
        return m_manager != nullptr ? m_manager->GetItem(index) : nullptr;
    });
}
