#include "engine/programmer/SelectionPalette.h"
#include "engine/core/Engine.h"
#include "engine/programmer/PaletteManager.h"

CSelectionPalette::CSelectionPalette(CEngine* engine)
    : CSelectionSlots(engine, TCmdRecepient::SelectionPalette, static_cast<uint32_t>(CPaletteManager::c_max_items)),
      m_engine(engine) {}

CSelectionPalette::~CSelectionPalette() = default;

void CSelectionPalette::SetManagers() {
    m_manager = m_engine != nullptr ? m_engine->GetPaletteManager() : nullptr;
}
