/*
 * Stores the selected layers as plain pointers for callers to edit.
 */
#include "engine/programmer/SelectionLayer.h"
#include "engine/core/Engine.h"

CSelectionLayer::CSelectionLayer(CEngine* engine) : CEnginePart(engine, TCmdRecepient::SelectionLayer) {}

CSelectionLayer::~CSelectionLayer() = default;

void CSelectionLayer::Receive(const CCmdItem& /*item*/) {}

void CSelectionLayer::SetManagers(CEngine* /*engine*/) {}

void CSelectionLayer::ClearManagers() {}

std::vector<CMatrixLayer*>& CSelectionLayer::GetLayers() {
    // The list itself, not a copy: callers' edits take effect without any report from here.
    return m_layers;
}
