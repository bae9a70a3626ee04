#include "engine/matrix/MatrixLayer.h"

CMatrixLayer::CMatrixLayer(CEnginePart* parent) : CEnginePart(parent, TCmdRecepient::MatrixLayer) {}

CMatrixLayer::~CMatrixLayer() = default;

void CMatrixLayer::Receive(const CCmdItem& /*item*/) {}
