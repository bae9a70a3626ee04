/*
 * Keeps the selection of matrix layers by giving the shared selection code two callbacks, one that
 * finds a layer and one that addresses it in a reply. SetManagers must run before items can find a
 * layer.
 */
#include "engine/matrix/SelectionLayer.h"
#include "engine/common/EngineRoot.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixContext.h"
#include "engine/matrix/MatrixLayer.h"

CSelectionLayer::CSelectionLayer(const SMatrixContext& context)
    : CBaseSelection<CMatrixLayer>(context.root, TCmdRecepient::SelectionLayer, c_max_items), m_context(&context) {}

CSelectionLayer::~CSelectionLayer() = default;

void CSelectionLayer::SetManagers() {
    // Read here and not in the constructor, so the context must hold its matrix before this call.
    m_matrix = m_context->matrix;
}

void CSelectionLayer::ClearManagers() {
    m_matrix = nullptr;
}

void CSelectionLayer::Receive(const CCmdItem& item) {
    ReceiveCommon(
        item,
        [&](TCmdCommand) -> CMatrixLayer* {
            // The command plays no part in the lookup. Without a matrix there is no layer to find.
            return m_matrix != nullptr
                       ? selection::AtLevel(item.GetIndex(), [this](unsigned i) { return m_matrix->GetItemLayer(i); })
                       : nullptr;
        },
        [](CCmdItem& reply, const CMatrixLayer* layer) {
            // A reply names the layer by its position, in the sub-index.
            reply.SetIndexSub(layer->GetIndex());
            return true;
        });
}
