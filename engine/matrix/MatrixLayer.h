#pragma once

#include "app/EnginePart.h"

// One layer of the pixel matrix.
class CMatrixLayer : public CEnginePart {
public:
    explicit CMatrixLayer(CEnginePart* parent);
    ~CMatrixLayer() override;
    CMatrixLayer(const CMatrixLayer&) = delete;
    CMatrixLayer& operator=(const CMatrixLayer&) = delete;

    void Receive(const CCmdItem& item) override;
};
