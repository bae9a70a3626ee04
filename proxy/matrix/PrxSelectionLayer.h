#pragma once

#include "app/CmdItem.h"
#include "proxy/PrxSelection.h"
#include "proxy/matrix/PrxMatrixLayer.h"

class CProxyLantara;
class CPrxMatrix;

// The GUI-side mirror of the engine's selection of matrix layers (recipient
// 150), its entries the layer mirrors of the matrix mirror. GUI thread only.
class CPrxSelectionLayer : public CPrxSelection<CPrxMatrixLayer> {
public:
    // The matrix mirror is the root's at this moment: the root makes it
    // first.
    explicit CPrxSelectionLayer(CProxyLantara* root);

    CPrxMatrix* GetMatrix() const { return m_matrix; }

protected:
    // A position names the layer mirror at the engine's layer index.
    CPrxMatrixLayer* ItemAt(unsigned index) const override;

private:
    CPrxMatrix* m_matrix;
};
