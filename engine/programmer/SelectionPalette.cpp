/*
 * Binds the generic slot selection to the palettes, with the bank's size as its maximum and the
 * manager taken from the context.
 */
#include "engine/programmer/SelectionPalette.h"
#include "engine/common/EngineRoot.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/ProgrammerContext.h"

CSelectionPalette::CSelectionPalette(const SProgrammerContext& context)
    : CSelectionSlots(context.root, TCmdRecepient::SelectionPalette,
                      static_cast<uint32_t>(CPaletteManager::c_max_items)),
      m_context(&context) {}

CSelectionPalette::~CSelectionPalette() = default;

void CSelectionPalette::SetManagers() {
    // Until this runs, All, Next and Previous do nothing.
    m_manager = m_context->palettes;
}
