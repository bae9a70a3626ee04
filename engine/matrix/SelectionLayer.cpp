#include "engine/matrix/SelectionLayer.h"
#include "engine/core/Engine.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"

CSelectionLayer::CSelectionLayer(CEngine* engine)
    : CBaseSelection<CMatrixLayer>(engine, TCmdRecepient::SelectionLayer, c_max_items) {}

CSelectionLayer::~CSelectionLayer() = default;

void CSelectionLayer::SetManagers(CEngine* engine) {
    m_matrix = engine != nullptr ? engine->GetMatrix() : nullptr;
}

void CSelectionLayer::ClearManagers() {
    m_matrix = nullptr;
}

void CSelectionLayer::Receive(const CCmdItem& item) {
    ReceiveCommon(
        item,
        [&](TCmdCommand) -> CMatrixLayer* {
            return m_matrix != nullptr
                       ? selection::AtLevel(item.GetIndex(), [this](unsigned i) { return m_matrix->GetItemLayer(i); })
                       : nullptr;
        },
        [](CCmdItem& reply, const CMatrixLayer* layer) {
            reply.SetIndexSub(layer->GetIndex());
            return true;
        });
}
