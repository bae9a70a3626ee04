/*
 * Resolves selected positions to layer mirrors of the matrix fetched once at construction; without
 * a matrix each lookup gives null.
 */
#include "proxy/matrix/PrxSelectionLayer.h"

#include "proxy/ProxyLantara.h"
#include "proxy/matrix/PrxMatrix.h"

CPrxSelectionLayer::CPrxSelectionLayer(CProxyLantara* root)
    : CPrxSelection<CPrxMatrixLayer>(root, TCmdRecepient::SelectionLayer),
      m_matrix(root != nullptr ? root->GetMatrix() : nullptr) {}

CPrxMatrixLayer* CPrxSelectionLayer::ItemAt(unsigned index) const {
    return m_matrix != nullptr ? m_matrix->GetItemLayer(index) : nullptr;
}
